#pragma once
#include "framework/Dialog.h"
#include "framework/FrameWnd.h"
#include "framework/Wnd.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class CKorDoc;
class CKorView;

// The career run's answer to a dialog the program opens (created, driven as a person would,
// ended and destroyed): a career league with staffs, free agency and finances, a season of
// `games` games a team, every off-season stage decided by the computer. With `userTeam` the
// league's first team is the user's off the court, keeps its box scores and play-by-play and
// receives trade offers: each offer is declined and each of its draft turns takes the first
// prospect of the board. A contract negotiation (opened by `step`) is cancelled. `step` is called once the dialog is created (id 0) and after each
// button the script presses (its id). Returns its result.
using CareerDialogStep = std::function<void(fw::Dialog& d, int id)>;
int AnswerCareerDialog(fw::Dialog& d, int games, bool userTeam = false, const CareerDialogStep& step = {});

// The Play button's caption between games.
std::string StageCaption(CKorDoc& doc, CKorView& view);

// The text the screen shows once auto play has played the regular season to its end.
inline constexpr const char* kRegularSeasonOverText = "The regular season has ended.\nClick the Start Playoffs Button";

// Auto play, as a person plays a season: on to the regular season's end, turned on again each
// time it stops (a team that cannot take the court), `stopped` called at each such stop; false
// when the season did not end.
bool AutoPlayRegularSeason(CKorDoc& doc, CKorView& view, const std::function<void()>& stopped = {});
// Auto play through the playoffs to the champion and the Begin Offseason caption; false when
// it was not reached.
bool AutoPlayPlayoffs(CKorDoc& doc, CKorView& view);

// A career league made and played as a person plays it, headless: a 30-team league is created
// by Game/Create/Draft (Setup League with career play and a fictional draft, the League Draft
// run by the computer), its options set to staffs, free agency and finances, a season built by
// the Auto Scheduler; then each season is played by auto play, the playoffs to the end, and
// the off-season walked stage by stage by the Play button's captions. Every team is the
// computer's; every dialog the program opens is answered by the script below, and every
// question by the scripted prompt (its first button). The run seed is set for its lifetime.
// After every stage the program is closed (the league saved) and opened again, and must show
// the league as it was left.
class CareerRun {
public:
    static constexpr int kTeams = 30;
    // Headless: the document and view without windows. Windows: the view in a frame on the
    // toolkit (offscreen in tests), painted as the run goes, every dialog shown.
    enum class Screen { Headless, Windows };

    // `games`: the games each team plays in a season (82 by the Auto Scheduler's defaults; fewer
    // make a season of the conference games alone).
    // `userTeam`: the first team is the user's, as AnswerCareerDialog sets it up.
    CareerRun(unsigned seed, int games, bool userTeam = false, Screen screen = Screen::Headless);
    ~CareerRun();
    CareerRun(const CareerRun&) = delete;
    CareerRun& operator=(const CareerRun&) = delete;

    // Creation through the program's own commands; false (with failures reported) when it did
    // not end in a loaded career league with staffs, free agency and finances on.
    bool Create();

    // Called after every stage with the stage's name.
    std::function<void(const std::string& stage)> afterStage;
    // Called as AnswerCareerDialog's `step` on every dialog the run answers.
    CareerDialogStep dialogStep;
    // Closes and opens the program again after every stage, checking that nothing changes.
    bool reopenAfterStages = true;

    // The regular season by auto play, then the playoffs, to "Begin Offseason".
    void PlayRegularSeasonAndPlayoffs();
    // Every off-season stage the Play button offers, to the new season's "Play".
    void PlayOffseason();
    void PlaySeason()
    {
        PlayRegularSeasonAndPlayoffs();
        PlayOffseason();
    }

    // A command of the menus, or a click on the view's button `id`, routed as the window routes
    // it; true when something handled it.
    bool Run(int id, fw::Notification code = fw::Command);

    CKorDoc& Doc() { return *m_doc; }
    std::string Folder() const { return m_base.Folder(); }
    std::string Path(const std::string& extension) const;
    // Every file of the league with its bytes, by extension.
    std::map<std::string, std::string> LeagueFiles() const;
    // The Play button's caption.
    std::string Caption();
    // How often a kind of dialog was shown over the run.
    template <class Dlg>
    int Shown() const
    {
        const auto it = m_shown.find(typeid(Dlg).name());
        return it == m_shown.end() ? 0 : it->second;
    }
    // The Play button's captions pressed in the off-seasons, in order.
    const std::vector<std::string>& StagesPressed() const { return m_stages; }
    // Why auto play stopped before the end of a regular season, each time it did.
    const std::vector<std::string>& Stops() const { return m_stops; }
    ScriptedPrompt& Prompts() { return m_prompt; }

    static constexpr const char* kLeagueName = "career";

private:
    int Answer(fw::Dialog& d);
    void Press(const std::string& caption);
    void Stage(const std::string& stage);
    // The program's document and view (in their frame with windows), and their close, which
    // saves the league as the main window's does.
    void Open();
    void Close();
    // Closes the program and opens it again on the league: what it shows, the stage, the next
    // game and every league file must be as they were.
    void CloseAndReopen(const std::string& stage);

    // Rosters/Trade/Sign, answered by AnswerCareerDialog.
    void SignForUserTeam();

    int m_nGames;
    bool m_bUserTeam;
    Screen m_screen;
    LeagueFixture m_base;  // the open league the new one is created from, in the data folder
    ScriptedPrompt m_prompt;
    std::unique_ptr<CKorDoc> m_doc;
    std::unique_ptr<CKorView> m_view;
    std::unique_ptr<fw::FrameWnd> m_frame;
    std::map<std::string, int> m_shown;
    std::vector<std::string> m_stages;
    std::vector<std::string> m_stops;
};
