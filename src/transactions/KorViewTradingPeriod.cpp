// Simulate/Trading Period: a burst of computer-to-computer trade attempts, in the season or
// before the rookie draft.
#include "view/KorView.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "platform/Progress.h"
#include "platform/Prompt.h"
#include "transactions/TransactionEngine.h"
#include "view/ProgressDlg.h"

namespace {

constexpr int kTradeAttempts = 500;

bool LeagueFileExists(const CKorDoc& doc, const char* extension)
{
    try {
        return CFileStream::Exists(doc.LeaguePath(extension));
    } catch (const CFileException&) {
        return false;  // a name that makes no path names no file
    }
}

}  // namespace

void CKorView::OnTradingPeriod() { StartTradingPeriod(); }

void CKorView::StartTradingPeriod()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    // Asked before the progress window is up: a window for a job not yet begun stood empty
    // under the question.
    if (Prompt("Are you sure you want to start a short trading period?\n(Trading periods usually occur in the "
               "offseason.)",
               MbYesNo, MbIconQuestion) != IdYes)
        return;
    CProgressDlg progress;
    progress.Open();
    ProgressMessage("Trading Period in Progress");
    ProgressRange(1, 10);

    auto engine = doc->NewTransactionEngine();
    for (int i = 1; i <= kTradeAttempts; ++i) {
        ProgressPos(i / 50 + 1);
        engine->m_nFactorSalaries = doc->m_bFactorSalaries;
        engine->m_nFreeAgency = doc->m_bFreeAgency;
        engine->ComputerTrade(doc->m_bReceiveTradeOffers);
    }
    doc->TakeBackLeague(*engine, true);
    engine.reset();
    doc->m_gameType = GameType::League;
    // Before the rookie draft the trading period leads straight to it.
    if (LeagueFileExists(*doc, ".roo")) {
        doc->m_stage = OffseasonStage::TradingHeld;
        ShowStageText();
    }
    RepaintTextBox();
}

void CKorView::OnUpdateTradingPeriod(fw::CmdUI& ui)
{
    const CKorDoc* doc = GetDocument();
    // Off between the rookie draft and the end of training camp.
    ui.Enable(doc && doc->m_bComputerTrading != 0 &&
              !(LeagueFileExists(*doc, ".cam") && !LeagueFileExists(*doc, ".roo")));
}

const fw::HandlerTable& CKorView::TradingPeriodHandlers()
{
    static const fw::Handlers<CKorView> kHandlers{
        {ID_SIMULATE_TRADING_PERIOD, fw::Command, &CKorView::OnTradingPeriod},
        {ID_SIMULATE_TRADING_PERIOD, fw::UpdateCommand, &CKorView::OnUpdateTradingPeriod},
    };
    return kHandlers;
}
