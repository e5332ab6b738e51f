// The check that comes before a league load touches anything: every file the load reads must
// be a readable file of the length its kind has, and what one file gives another as a count,
// a team number or a player id must lie in its range. A league that fails is refused whole,
// so the load never writes into it and the document keeps what it had.
#include "doc/KorDoc.h"

#include "files/BlankSizes.h"
#include "files/LargestSizes.h"
#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"
#include "files/StaffFile.h"
#include "model/LeagueLimits.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// The shortest each league file can be as the program writes it.
struct FileKind {
    const char* extension;
    long long length;
};
constexpr FileKind kFileKinds[] = {{".lge", kHeaderLength},
                                   {".dta", blank_size::kRosters},
                                   {".sch", kScheduleBlankSize},
                                   {".sta", blank_size::kStatistics},
                                   {".frn", blank_size::kFranchises},
                                   {".arf", blank_size::kPreviousFranchises},
                                   {".bud", blank_size::kBudgets},
                                   {".dub", blank_size::kPreviousBudgets},
                                   {".own", blank_size::kPicks},
                                   {".msc", blank_size::kContractRatings},
                                   {".csm", blank_size::kContractRatings},
                                   {".sal", blank_size::kContracts},
                                   {".fro", staff_file::kFileSize},
                                   {".car", 0},
                                   {".kie", blank_size::kProspects}};

constexpr int kCareerRecord = 2500;  // one record per id; record 0 holds the ids handed out
constexpr int kCareerCountWidth = 5;
constexpr int kStoredPlaces = 14;
constexpr int kFewestPlayers = 5;  // a side needs five to take the floor
constexpr int kGamesNamed = 5;     // impossible games listed in one message
constexpr int kFirstTeamTotals = 701;  // the teams' season totals follow the players

std::string Refusal(const std::string& path, const std::string& what)
{
    return Format("The file\n%s\n%s", path.c_str(), what.c_str());
}

// Readable (and, for the files every load writes, writable) regular file; empty when it is.
std::string AccessProblem(const std::string& path, bool written)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return Refusal(path, "is not a file.");
    try {
        CFileStream file(path, written ? CFileStream::ModeReadWrite : CFileStream::ModeRead);
    } catch (const CFileException& e) {
        return Refusal(path, Format("cannot be opened (%s).", e.Cause().c_str()));
    }
    return std::string();
}

bool IsFieldText(std::string_view field)
{
    for (const char c : field)
        if (c != ' ' && (c < '0' || c > '9'))
            return false;
    return true;
}

std::string GameName(int month, int day, int slot)
{
    return Format("month %d, day %d, game %d", month + 1, day + 1, slot + 1);
}

// The season grid's games: each names two different teams of the league, and no team plays
// twice on a day. Empty when every game can be played.
std::string ScheduleProblem(const std::string& path, int teams)
{
    const std::string bytes = ReadScheduleBytes(path);
    std::vector<std::string> bad;
    int more = 0;
    auto note = [&](const std::string& text) {
        if (static_cast<int>(bad.size()) < kGamesNamed)
            bad.push_back(text);
        else
            ++more;
    };
    for (int m = 0; m < kScheduleMonths; ++m)
        for (int d = 0; d < kScheduleDays; ++d) {
            int playing[kMaxTeams + 1] = {};
            for (int s = 0; s < kScheduleSlots; ++s) {
                const size_t at = SeasonCellOffset(m, d, s);
                const std::string_view cell =
                    at < bytes.size() ? std::string_view(bytes).substr(at, kScheduleCellSize) : std::string_view();
                if (!IsFieldText(cell)) {
                    note(GameName(m, d, s) + ": not a game");
                    continue;
                }
                const int code = SeasonCellAt(bytes, m, d, s).code;
                if (code == 0)
                    continue;
                const int visitor = code / 100;
                const int home = code % 100;
                if (visitor < 1 || visitor > teams || home < 1 || home > teams) {
                    note(Format("%s: team %d against team %d, but the league has %d teams", GameName(m, d, s).c_str(),
                                visitor, home, teams));
                } else if (visitor == home) {
                    note(Format("%s: team %d against itself", GameName(m, d, s).c_str(), visitor));
                } else {
                    for (const int team : {visitor, home})
                        if (playing[team]++ > 0)
                            note(Format("%s: team %d plays twice that day", GameName(m, d, s).c_str(), team));
                }
            }
        }
    if (PlayoffHeaderAt(bytes).started)
        for (int row = 0; row < kPlayoffRows; ++row)
            for (int series = 0; series < kPlayoffSeries; ++series) {
                const CPlayoffCell cell = PlayoffCellAt(bytes, row, series);
                if (cell.IsGame() && (cell.visitor > teams || cell.home > teams))
                    note(Format("playoff round %d, game %d, series %d: team %d against team %d, but the league has %d "
                                "teams",
                                row / kPlayoffGames + 1, row % kPlayoffGames + 1, series + 1, cell.visitor, cell.home,
                                teams));
            }
    if (bad.empty())
        return std::string();
    std::string list;
    for (const std::string& game : bad)
        list += "\n" + game;
    if (more > 0)
        list += Format("\nand %d more", more);
    return Refusal(path, "holds games that cannot be played:" + list);
}

// The files a load makes anew when they are missing, and the header. Made anew they hold
// blanks, defaults or a new draw: for a league that has played, none is what was lost but the
// season's record book while the season has no game yet (it holds the games' records alone).
constexpr std::string_view kMadeAnew[] = {".lge", ".dta", ".sch", ".sta", ".tra", ".rec", ".all",
                                          ".pbp", ".box", ".fro", ".fut", ".dub", ".arf", ".awa",
                                          ".frn", ".bud", ".own", ".car", ".msc", ".csm", ".sal", ".kie"};

// What a league is made of before its first game that a load cannot make again: the header, the
// rosters, the staff with its general managers, the cities and arenas. The rest it makes as it
// was then: blank logs, records and schedule, a new team's budgets and picks, and careers,
// contracts and ratings anew from the rosters (which the commands that take them away to have
// them remade rely on).
constexpr std::string_view kHeldBeforePlay[] = {".lge", ".dta", ".fro", ".frn"};

// A player in the rosters, free agents too.
bool HasPlayers(const std::string& roster)
{
    if (!CFileStream::Exists(roster))
        return false;
    auto file = std::make_unique<CLeagueFile>();
    file->ReadRosters(roster, 0);
    const CPlayer* players = file->m_League.players.get();
    for (int n = 1; n <= kLastFreeAgent; ++n)
        if (!players[n].fullName.empty())
            return true;
    return false;
}

// A file only a load makes is there: the league was set up whole, though it may not have played.
// Without its header, a load makes those files for a name that has no league too (blank rosters,
// a drawn staff), so players tell a league: the verdict is the same before a load and after it.
bool IsSetUp(const std::string& base)
{
    if (!CFileStream::Exists(base + ".lge"))
        return HasPlayers(base + ".dta");
    for (const char* extension : {".car", ".own", ".bud"})
        if (CFileStream::Exists(base + extension))
            return true;
    return false;
}

// A result in the season grid or a playoff section.
bool SeasonHasGames(const std::string& schedule)
{
    if (!CFileStream::Exists(schedule))
        return false;
    bool result = false;
    ForEachSeasonCell(ReadScheduleBytes(schedule), [&result](int, int, int, int, int points) {
        result = result || points > 0;
    });
    return result || HasPlayoffSection(schedule);
}

bool HasAwardSeason(const std::string& base)
{
    const std::string awards = base + ".awa";
    return CFileStream::Exists(awards) && CLeagueFile().ReadAwardsFirstSeason(awards) != 0;
}

// The histories a load never makes: the team history from the first closed season on (its
// awards are filed after it), the draft log from the first rookie draft on. A league without a
// hall of fame has no file of it, so its loss cannot be told.
std::string MissingHistory(const std::string& base)
{
    if (!HasAwardSeason(base))
        return std::string();
    if (!CFileStream::Exists(base + ".his"))
        return ".his";
    const int stage = CKorDoc::SavedStage(base);
    const bool drafted = stage == static_cast<int>(OffseasonStage::InSeason) ||
                         stage >= static_cast<int>(OffseasonStage::DraftHeld);
    if (drafted && !CFileStream::Exists(base + ".dra"))
        return ".dra";
    return std::string();
}

// What the off-season stages to come work from, from the stage that makes it to the last
// before training camp, which uses it up: the pool of the coming draft until the draft, the
// drafted camp after it, the finished season's averages throughout.
struct StageFile {
    OffseasonStage from, to;
    const char* extension;
};
constexpr StageFile kStageFiles[] = {
    {OffseasonStage::Begun, OffseasonStage::TradingHeld, ".roo"},
    {OffseasonStage::DraftHeld, OffseasonStage::ProposalsMade, ".cam"},
    {OffseasonStage::Begun, OffseasonStage::ProposalsMade, ".avg"},
};

// The first file the league's off-season stage needs that is not there; empty when none.
std::string MissingStageFile(const std::string& base)
{
    const int stage = CKorDoc::SavedStage(base);
    for (const StageFile& f : kStageFiles) {
        const std::string path = base + f.extension;
        if (stage >= static_cast<int>(f.from) && stage <= static_cast<int>(f.to) && !CFileStream::Exists(path) &&
            !std::filesystem::is_symlink(path))
            return f.extension;
    }
    return std::string();
}

// A game of this season, a game in the statistics, a season in the award history, or the
// team history or draft log a closed season leaves.
bool HasPlayed(const std::string& base)
{
    if (SeasonHasGames(base + ".sch"))
        return true;
    const std::string statistics = base + ".sta";
    if (CFileStream::Exists(statistics)) {
        auto file = std::make_unique<CLeagueFile>();
        file->ReadTeamTotals(statistics);
        for (int t = 0; t < kMaxTeams; ++t)
            if (file->m_League.players[kFirstTeamTotals + t].season.games > 0)
                return true;
    }
    if (HasAwardSeason(base))
        return true;
    return CFileStream::Exists(base + ".his") || CFileStream::Exists(base + ".dra");
}

}  // namespace

std::string CKorDoc::LeagueLoadProblem()
{
    // Every path is built (and so checked) first.
    std::vector<std::pair<const FileKind*, std::string>> files;
    for (const FileKind& kind : kFileKinds)
        files.emplace_back(&kind, LeaguePath(kind.extension));

    // Nothing is read from a file longer than its kind can be: a damaged length would make
    // the readers take it whole into memory.
    for (int i = 0; i < CLeagueFile::kLeagueFileExtensionCount; ++i) {
        const std::string extension = CLeagueFile::kLeagueFileExtensions[i];
        const std::string path = LeaguePath(extension);
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            continue;
        const long long length = CFileStream::LengthOf(path);
        const long long largest = LargestLeagueFileSize(extension);
        if (largest >= 0 && length > largest)
            return Refusal(path, Format("is too long: %lld bytes where a league's has at most %lld.", length, largest));
    }

    // A league that has played, or was set up, is refused when a file is missing that a load
    // would make other than it was; only a new league has its files made.
    std::optional<bool> played, setUp;
    for (const std::string_view extension : kMadeAnew) {
        const std::string path = LeaguePath(std::string(extension));
        if (CFileStream::Exists(path) || std::filesystem::is_symlink(path))
            continue;
        if (!played)
            played = HasPlayed(LeaguePath(""));
        if (*played) {
            if (extension == ".rec" && !SeasonHasGames(LeaguePath(".sch")))
                continue;
            return Refusal(path, "is missing, but the league has played: a new one would lose what it held.");
        }
        if (!setUp)
            setUp = IsSetUp(LeaguePath(""));
        if (!*setUp)
            break;
        if (std::find(std::begin(kHeldBeforePlay), std::end(kHeldBeforePlay), extension) == std::end(kHeldBeforePlay))
            continue;
        return Refusal(path, "is missing, but the league has been set up: a new one would lose what it held.");
    }
    if (const std::string history = MissingHistory(LeaguePath("")); !history.empty())
        return Refusal(LeaguePath(history), "is missing, but the league has played the seasons it records.");
    if (const std::string stageFile = MissingStageFile(LeaguePath("")); !stageFile.empty())
        return Refusal(LeaguePath(stageFile), "is missing, but the off-season under way needs it for its stages to come.");

    for (const auto& [kind, path] : files) {
        const std::string ext = kind->extension;
        if (!CFileStream::Exists(path) && !std::filesystem::is_symlink(path))
            continue;
        if (std::string problem = AccessProblem(path, ext == ".car" || ext == ".fro"); !problem.empty())
            return problem;
        const long long length = CFileStream::LengthOf(path);
        if (length < kind->length)
            return Refusal(path, Format("is cut short: %lld bytes where a league's has %lld.", length, kind->length));
    }

    // Without a header the league is new: the load sets it up.
    CLeagueHeader header;
    const std::string headerPath = LeaguePath(".lge");
    if (!ReadLeagueHeaderFile(headerPath, header))
        return std::string();
    const int teams = header.teamCount;
    if (teams < 1)
        return Refusal(headerPath, "names no teams.");

    const std::string schedule = LeaguePath(".sch");
    if (CFileStream::Exists(schedule))
        if (std::string problem = ScheduleProblem(schedule, teams); !problem.empty())
            return problem;

    const std::string roster = LeaguePath(".dta");
    if (!CFileStream::Exists(roster))
        return std::string();
    // The load's own staging league: building a league for this costs more than the load.
    CLeagueFile& lf = StagingLeagueFile();
    lf.ReadRosters(roster, 0);
    const CPlayer* players = lf.m_League.players.get();

    // Teams without a single player are a league whose players are still to come; a league
    // with players needs enough on every team.
    bool anyPlayer = false;
    for (int n = 1; n <= kMaxTeams * kRosterPlaces && !anyPlayer; ++n)
        anyPlayer = !players[n].fullName.empty();
    if (anyPlayer)
        for (int t = 0; t < std::min(teams, kMaxTeams); ++t) {
            int named = 0;
            for (int k = 1; k <= kStoredPlaces; ++k)
                named += players[t * kRosterPlaces + k].fullName.empty() ? 0 : 1;
            if (named < kFewestPlayers)
                return Refusal(roster, Format("gives team %d (%s) %d players; a team needs at least %d.", t + 1,
                                              header.teams[t].name.c_str(), named, kFewestPlayers));
        }

    // Player ids index the career file: each must be one whose record the file holds (ids are
    // handed out with their records), so no damaged id ever makes it grow.
    const std::string career = LeaguePath(".car");
    if (!CFileStream::Exists(career))
        return std::string();
    const long long careerLength = CFileStream::LengthOf(career);
    const long long lastId = careerLength / kCareerRecord - 1;
    // The file's own count of the ids it handed out: a file shorter than their records is cut,
    // whatever the roster says.
    {
        CFileStream file(career, CFileStream::ModeRead);
        const long long handedOut = std::max(0, ParseIntField(file.Read(kCareerCountWidth)));
        if (careerLength < (handedOut + 1) * kCareerRecord)
            return Refusal(career, Format("is cut short: %lld bytes where the records of its %lld players need %lld.",
                                          careerLength, handedOut, (handedOut + 1) * kCareerRecord));
    }
    for (int n = 1; n <= kLastFreeAgent; ++n) {
        const CPlayer& p = players[n];
        if (p.fullName.empty() || p.id == 0)
            continue;
        if (p.id < 0 || p.id > lastId)
            return Refusal(roster, Format("gives %s the player id %d, but the career file holds ids 1 to %lld only.",
                                          p.fullName.c_str(), p.id, std::max(lastId, 0LL)));
    }
    return std::string();
}

int CKorDoc::SavedStage(const std::string& base)
{
    const std::string staff = base + ".fro";
    if (!CFileStream::Exists(staff))
        return 0;
    CFileStream file(staff, CFileStream::ModeRead);
    return ReadIntFieldAt(file, staff_file::kStage.offset, staff_file::kStage.width);
}
