// A command of the screen that a file error abandons part way is taken back as it ends, in the
// files and in the program, and the screen shows the league read again, not the command's half.
#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "view/KorView.h"

#include "support/CommandNotify.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kHalfDone = 32920;

// Changes the league in the program, on the screen and in a file, then stops on a file error.
class CHalfDoneView : public CKorView {
public:
    CHalfDoneView();
    void OnHalfDone()
    {
        CKorDoc& doc = *GetDocument();
        doc.m_League.players[1].fullName = "Half Done";
        m_strScreenText = "Half done\n";
        CFileStream sch(doc.LeaguePath(".sch"), CFileStream::ModeReadWrite);
        sch.Write("half");
        sch.Close();
        throw CFileException(doc.LeaguePath(".sta"), "Input/output error");
    }
};
const fw::Handlers<CHalfDoneView> kHalfDoneHandlers{{kHalfDone, fw::Command, &CHalfDoneView::OnHalfDone}};
CHalfDoneView::CHalfDoneView() { AddHandlers(kHalfDoneHandlers); }

}  // namespace

TEST(CommandTakeBack, ACommandStoppedByAFileErrorIsTakenBackAndTheLeagueShownAnew)
{
    LeagueFixture league(4);
    league.RoundRobin(2);
    league.WriteAll();
    auto doc = std::make_unique<CKorDoc>();
    auto view = std::make_unique<CHalfDoneView>();
    view->SetDocument(doc.get());
    ASSERT_TRUE(league.LoadInto(*doc));
    view->ShowLoadedLeague();
    const std::string shown = view->m_strScreenText;
    const std::string name = doc->m_League.players[1].fullName;
    const std::string schedule = ReadWholeFile(league.Path(".sch"));
    ScriptedPrompt prompt;

    EXPECT_TRUE(view->OnCmdMsg(Command(kHalfDone)));
    ASSERT_EQ(prompt.texts.size(), 1u) << ::testing::PrintToString(prompt.texts);
    EXPECT_EQ(prompt.texts[0].rfind("A file error occurred while accessing " + league.Path(".sta"), 0), 0u)
        << prompt.texts[0];
    EXPECT_EQ(ReadWholeFile(league.Path(".sch")), schedule);
    EXPECT_EQ(doc->m_League.players[1].fullName, name) << "the league in the program keeps the command's half";
    EXPECT_EQ(view->m_strScreenText, shown) << "the screen shows the command's half";
}
