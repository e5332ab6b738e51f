/*
 * Converts a league header between its 4,004-byte form and CLeagueHeader, and checks or patches
 * header files on disk. EncodeLeagueHeader and ParseLeagueHeader mirror each other field by field
 * over the same offsets, so a layout change has to be made in both. Whole-file reading, writing
 * and the load check go through that pair, while the year, controller and trading writers replace
 * one field of an existing file. Default group names are filled in separately, on a structure
 * already in memory.
 */
#include "files/LeagueHeader.h"

#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

// Callers lay the result over a two-byte slot, so its length has to be exactly 2. The pushed zero
// byte ends a short number and the resize drops it from a longer one: 7 becomes its digit and a
// zero byte, 32 just its two digits. Values must fit two characters.
std::string TwoByteNumberField(int value)
{
    std::string field = Format("%d", value);
    field.push_back('\0');
    field.resize(2, '\0');
    return field;
}

std::string EncodeLeagueHeader(const CLeagueHeader& header)
{
    std::string bytes(kHeaderLength, '\0');
    const CLeagueStructure& s = header.structure;
    PutText(bytes, kHeaderRule, s.qualifier, 32);
    for (int r = 0; r < 4; ++r)
        PutText(bytes, kHeaderRoundFormat + 8 * r, s.roundFormat[r], 8);
    for (int c = 0; c < 2; ++c)
        PutText(bytes, kHeaderConference + 16 * c, s.conference[c], 16);
    for (int d = 0; d < 4; ++d)
        PutText(bytes, kHeaderDivision + 16 * d, s.division[d], 16);
    const int count = std::clamp(header.teamCount, 0, kMaxTeams);
    for (int i = 0; i < count; ++i) {
        const CLeagueHeaderTeam& t = header.teams[i];
        // For i = 1 the entry starts at 160 + 72 = 232, with the controller at 264, the conference
        // at 272 and the division at 288.
        const size_t at = kHeaderTeamEntry + kHeaderEntrySize * i;
        PutText(bytes, at, t.name, 32);
        PutText(bytes, at + kHeaderEntryController, t.controller, 8);
        PutText(bytes, at + kHeaderEntryConference, t.conference, 16);
        PutText(bytes, at + kHeaderEntryDivision, t.division, 16);
    }
    PutInt(bytes, kHeaderYear, header.year, 4);
    // Replacing two bytes with two keeps every later offset in place.
    bytes.replace(kHeaderCareer, 2, TwoByteNumberField(header.careerLeague));
    bytes.replace(kHeaderTrading, 2, TwoByteNumberField(header.trading));
    bytes.replace(kHeaderInjuries, 2, TwoByteNumberField(header.injuries));
    bytes.replace(kHeaderTeamCount, 2, TwoByteNumberField(header.teamCount));
    return bytes;
}

CLeagueHeader ParseLeagueHeader(std::string_view bytes)
{
    // Starting from a fresh header leaves the entries from teamCount on empty.
    CLeagueHeader header;
    CLeagueStructure& s = header.structure;
    // A damaged count must never index past the team table.
    header.teamCount = std::clamp(IntAt(bytes, kHeaderTeamCount, 2), 0, kMaxTeams);
    s.qualifier = TextAt(bytes, kHeaderRule, 32);
    for (int r = 0; r < 4; ++r)
        s.roundFormat[r] = TextAt(bytes, kHeaderRoundFormat + 8 * r, 8);
    for (int c = 0; c < 2; ++c)
        s.conference[c] = TextAt(bytes, kHeaderConference + 16 * c, 16);
    for (int d = 0; d < 4; ++d)
        s.division[d] = TextAt(bytes, kHeaderDivision + 16 * d, 16);
    for (int i = 0; i < header.teamCount; ++i) {
        CLeagueHeaderTeam& t = header.teams[i];
        const size_t at = kHeaderTeamEntry + kHeaderEntrySize * i;
        t.name = TextAt(bytes, at, 32);
        t.controller = TextAt(bytes, at + kHeaderEntryController, 8);
        t.conference = TextAt(bytes, at + kHeaderEntryConference, 16);
        t.division = TextAt(bytes, at + kHeaderEntryDivision, 16);
    }
    header.year = IntAt(bytes, kHeaderYear, 4);
    header.careerLeague = IntAt(bytes, kHeaderCareer, 2);
    header.trading = IntAt(bytes, kHeaderTrading, 2);
    header.injuries = IntAt(bytes, kHeaderInjuries, 2);
    return header;
}

bool ReadLeagueHeaderFile(const std::string& path, CLeagueHeader& header)
{
    if (!CFileStream::Exists(path))
        return false;
    CFileStream file(path, CFileStream::ModeRead);
    const std::string bytes = file.Read(static_cast<size_t>(kHeaderLength));
    header = ParseLeagueHeader(bytes);
    return true;
}

std::string LeagueHeaderFileProblem(const std::string& path)
{
    // With an error_code the check returns false on failure instead of throwing; Exists then picks
    // between the two messages.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return CFileStream::Exists(path) ? "is not a file." : "is not there.";
    CFileStream file(path, CFileStream::ModeRead);
    // Checked before parsing, because ParseLeagueHeader accepts short input and would turn missing
    // bytes into blank fields.
    if (file.Length() != kHeaderLength)
        return Format("is not %d bytes long, as a league's header is.", kHeaderLength);
    const CLeagueHeader header = ParseLeagueHeader(file.Read(static_cast<size_t>(kHeaderLength)));
    if (header.teamCount < 1)
        return "names no teams.";
    for (int t = 0; t < header.teamCount && t < kMaxTeams; ++t)
        if (header.teams[t].name.empty())
            return Format("names no team %d.", t + 1);
    return std::string();
}

void WriteLeagueHeaderFile(const std::string& path, const CLeagueHeader& header)
{
    CFileStream file(path, CFileStream::ModeCreate);
    file.Write(EncodeLeagueHeader(header));
    file.Close();
}

void WriteLeagueHeaderYear(const std::string& path, int year)
{
    CFileStream file(path, CFileStream::ModeWrite);
    WriteIntFieldAt(file, kHeaderYear, year, 4);
    file.Close();
}

void WriteLeagueHeaderController(const std::string& path, int team, const std::string& controller)
{
    // Teams count from 0 here. A team of -1 would put the controller at 160 - 72 + 32 = 120, among
    // the division names.
    if (team < 0 || team >= kMaxTeams)
        return;
    CFileStream file(path, CFileStream::ModeWrite);
    WriteTextFieldAt(file, kHeaderTeamEntry + kHeaderEntrySize * team + kHeaderEntryController, controller, 8);
    file.Close();
}

void WriteLeagueHeaderTrading(const std::string& path, int trading)
{
    CFileStream file(path, CFileStream::ModeWrite);
    file.Seek(kHeaderTrading);
    // Same zero-ended form as in EncodeLeagueHeader, so a patched field matches one written with
    // the whole file.
    file.Write(TwoByteNumberField(trading));
    file.Close();
}

void ApplyDefaultGroupNames(CLeagueStructure& structure)
{
    static const char* const kConferences[2] = {"Eastern", "Western"};
    static const char* const kDivisions[4] = {"Atlantic", "Central", "Midwest", "Pacific"};
    // Names are filled one by one, so a stored name stays even when its neighbour is blank.
    for (int c = 0; c < 2; ++c)
        if (structure.conference[c].empty())
            structure.conference[c] = kConferences[c];
    for (int d = 0; d < 4; ++d)
        if (structure.division[d].empty())
            structure.division[d] = kDivisions[d];
}
