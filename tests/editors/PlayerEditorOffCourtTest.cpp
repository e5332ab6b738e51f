// Edit Off Court Ratings opened from Create or Edit Players on a fixture league: the stored
// player goes in, the edited one comes back into the editor's copy, his contract record is
// written at once, and the editor's OK or Cancel decides the rest.
#include "seasondialogs/SeasonDialogsFixture.h"

#include "app/Resource.h"
#include "editors/OffCourtRatingsDlg.h"
#include "editors/PlayerEditorDlg.h"
#include "files/LeagueFile.h"
#include "platform/FileStream.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

using D = CPlayerEditorDlg;
using O = COffCourtRatingsDlg;

constexpr int kTeam = 1;
constexpr int kSlot = 3;

class PlayerEditorOffCourtTest : public DialogTest {
protected:
    LoadedLeague m_league;
    ScriptedPrompt m_prompt;
    CKorDoc& Doc() { return *m_league.doc; }
    const int m_nIndex = D::PlayerIndex(kTeam, kSlot);
    CPlayer& DocPlayer() { return Doc().m_League.players[m_nIndex]; }
    std::string File(const char* extension) { return ReadWholeFile(m_league.league.Path(extension)); }

    // Game/Player Editor with `editor` as the person at it and `offCourt` at every off-court
    // dialog it opens.
    void Run(const std::function<void(D&)>& editor, const std::function<void(O&)>& offCourt)
    {
        ModalScript script([&](fw::Dialog& d) {
            fw::Dialog* shown = &d;
            EXPECT_TRUE(shown->Create());
            if (auto* o = dynamic_cast<O*>(shown))
                offCourt(*o);
            else
                editor(dynamic_cast<D&>(d));
            const int result = shown->GetResult();
            shown->DestroyWindow();
            return result;
        });
        EXPECT_TRUE(Doc().OnCmdMsg(CommandOf(ID_GAME_PLAYER_EDITOR)));
    }
    static void ShowOurPlayer(D& dlg)
    {
        dlg.m_comboTeam.UserSelect(kTeam);
        dlg.m_listSlot.UserSelect(kSlot - 1);
    }
    static void Type(fw::Dialog& dlg, int id, const std::string& text) { dlg.Item<fw::Edit>(id).UserType(text); }
    // A four-year contract with a gap year, in its second year, for a nine-year veteran.
    static void NewContract(O& o)
    {
        Type(o, O::kYearsPro, "9");
        const char* amounts[] = {"500", "550", "0", "600", "0", "0"};
        for (int k = 0; k < 6; ++k)
            Type(o, O::kYear1 + k, amounts[k]);
        o.m_comboCurrentYear.UserSelect(2);
        o.PressButton(fw::IDOK);
    }
    // The contract record of our player as the contract file holds it now.
    CPlayer ContractRecord()
    {
        auto file = std::make_unique<CLeagueFile>();
        file->m_League = Doc().m_League;
        file->ReadContracts(m_league.league.Path(".sal"), false);
        return file->m_League.players[m_nIndex];
    }
};

auto ContractOf(const CPlayer& p)
{
    return std::tuple{p.yearsPro, p.contractYears, p.contractYear, std::to_array(p.salary)};
}

TEST_F(PlayerEditorOffCourtTest, TheEditedContractIsWrittenAtOnceAndSavedWithTheEditsNotYetStored)
{
    const std::string storedName = DocPlayer().GetName();
    Run(
        [&](D& dlg) {
            ShowOurPlayer(dlg);
            Type(dlg, D::kName, "Not Stored Yet");
            dlg.PressButton(D::kEditOffCourt);
            const CPlayer& edited = dlg.m_league.players[m_nIndex];
            EXPECT_EQ(edited.GetName(), storedName);  // the boxes are not stored by the way
            EXPECT_EQ(std::tuple(edited.contractYears, edited.contractTotal, edited.contractRemaining,
                                 edited.currentSalary, edited.contractEnds),
                      std::tuple(4, 1650, 1150, 550, false));
            EXPECT_TRUE(dlg.m_bContractRatingsChanged);
            EXPECT_EQ(ContractOf(ContractRecord()), ContractOf(edited));
            EXPECT_EQ(dlg.GetDlgItemText(D::kName), "Not Stored Yet");
            dlg.PressButton(fw::IDOK);
        },
        [&](O& o) {
            EXPECT_EQ(o.GetWindowText(), "Edit Contract and Off Court Ratings for " + storedName);
            NewContract(o);
        });
    // Both the name typed before and the contract edited reach the league and its files.
    EXPECT_EQ(DocPlayer().GetName(), "Not Stored Yet");
    EXPECT_EQ(DocPlayer().contractTotal, 1650);
    EXPECT_EQ(DocPlayer().salary[4], 600);
    auto file = std::make_unique<CLeagueFile>();
    file->m_League = Doc().m_League;
    file->ReadContractRatings(m_league.league.Path(".msc"), false);
    EXPECT_EQ(ContractOf(file->m_League.players[m_nIndex]), ContractOf(DocPlayer()));
    EXPECT_EQ(m_prompt.texts, std::vector<std::string>{"Are you sure you want to save the player data?"});
}

TEST_F(PlayerEditorOffCourtTest, CancelOfEitherDialogDropsTheEditsButNotTheWrittenRecord)
{
    const CPlayer before = DocPlayer();
    const std::string sal = File(".sal"), msc = File(".msc"), dta = File(".dta");
    int opened = 0;
    Run(
        [&](D& dlg) {
            ShowOurPlayer(dlg);
            dlg.PressButton(D::kEditOffCourt);  // cancelled
            EXPECT_FALSE(dlg.m_bContractRatingsChanged);
            EXPECT_EQ(ContractOf(dlg.m_league.players[m_nIndex]), ContractOf(before));
            EXPECT_EQ(File(".sal"), sal);
            dlg.PressButton(D::kEditOffCourt);  // confirmed
            EXPECT_NE(File(".sal"), sal);
            dlg.PressButton(fw::IDCANCEL);
        },
        [&](O& o) {
            Type(o, O::kTalent, "1");
            if (++opened == 1)
                o.PressButton(fw::IDCANCEL);
            else
                NewContract(o);
        });
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(ContractOf(DocPlayer()), ContractOf(before));
    EXPECT_EQ(DocPlayer().talent, before.talent);
    EXPECT_EQ(File(".msc"), msc);
    EXPECT_EQ(File(".dta"), dta);
    EXPECT_EQ(ContractOf(ContractRecord()), std::tuple(9, 4, 2, std::array{0, 500, 550, 0, 600, 0, 0}));
}

TEST_F(PlayerEditorOffCourtTest, AContractFileThatCannotBeWrittenIsReportedAndTheEditorStaysOpen)
{
    std::filesystem::remove(m_league.league.Path(".sal"));
    Run(
        [&](D& dlg) {
            ShowOurPlayer(dlg);
            dlg.PressButton(D::kEditOffCourt);
            ASSERT_EQ(m_prompt.texts.size(), 1u);
            EXPECT_NE(m_prompt.texts[0].find(".sal"), std::string::npos) << m_prompt.texts[0];
            EXPECT_EQ(dlg.GetResult(), 0);
            // The edit itself is kept, and OK saves it with the contract ratings.
            EXPECT_EQ(dlg.m_league.players[m_nIndex].contractTotal, 1650);
            EXPECT_TRUE(dlg.m_bContractRatingsChanged);
            dlg.PressButton(fw::IDCANCEL);
        },
        NewContract);
    EXPECT_FALSE(std::filesystem::exists(m_league.league.Path(".sal")));
}

}  // namespace
