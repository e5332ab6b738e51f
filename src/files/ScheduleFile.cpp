/*
 * Reads and writes the schedule file as fixed-width text fields at computed offsets. Readers take
 * the whole file as one byte string and decode cells out of it, while writers open the file, seek
 * to a cell, round or section and overwrite just that span. Season fields are padded with blanks
 * and playoff fields with zero bytes, so the two sections have separate encoders. Each encoder
 * must produce exactly the width its offset function assumes, or the cells after it would shift.
 */
#include "files/ScheduleFile.h"

#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"

#include <algorithm>

std::string ReadScheduleBytes(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    const int64_t length = file.Length();
    // A negative length would turn into a huge size_t, so it is raised to 0 first.
    return file.Read(static_cast<size_t>(std::max<int64_t>(length, 0)));
}

void CreateBlankSchedule(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeCreate);
    file.Write(std::string(kScheduleBlankSize, ' '));
    file.Close();
}

bool HasPlayoffSection(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    // Strictly greater, because the flag byte itself sits at 72,000. A blank schedule of 64,000
    // bytes has no section.
    return file.Length() > kPlayoffFlagOffset;
}

CSeasonCell SeasonCellAt(std::string_view bytes, int month, int day, int slot)
{
    // Month, day and slot all count from 0 and are not checked here. Month 1, day 2, slot 3 gives
    // ((1 * 31 + 2) * 16 + 3) * 10 = 5,310: the code is at 5,310 and the result at 5,314.
    const size_t at = SeasonCellOffset(month, day, slot);
    return {IntAt(bytes, at, 4), IntAt(bytes, at + 4, 6)};
}

std::string EncodeSeasonCell(int code, int result) { return IntField(code, 4) + IntField(result, 6); }

void WriteSeasonCell(const std::string& path, int month, int day, int slot, int code, int result)
{
    // Without this check a bad index would still give an offset, that of another cell or of bytes
    // past the grid: day 31 of month 0 is day 0 of month 1.
    if (month < 0 || month >= kScheduleMonths || day < 0 || day >= kScheduleDays || slot < 0 || slot >= kScheduleSlots)
        return;
    // Read and write: the league journal reads what the cell held through the same descriptor.
    CFileStream file(path, CFileStream::ModeReadWrite);
    file.Seek(static_cast<int64_t>(SeasonCellOffset(month, day, slot)));
    file.Write(EncodeSeasonCell(code, result));
    file.CloseKeepingOpen();  // for the next game's result
}

void WriteSeasonGrid(const std::string& path, std::string_view gridBytes)
{
    CFileStream file(path, CFileStream::ModeWrite);
    // Longer input is cut at the grid's end so that it cannot run on into the bytes behind it;
    // shorter input rewrites only the leading cells.
    file.Write(gridBytes.substr(0, kSeasonGridBytes));
    file.Close();
}

void ResetScheduleResults(const std::string& path)
{
    // The codes are taken from this copy, so the grid is fully built before the file is opened for
    // writing.
    const std::string bytes = ReadScheduleBytes(path);
    const std::string grid = EncodeSeasonGrid([&](int m, int d, int s) { return SeasonCellAt(bytes, m, d, s).code; },
                                              [](int, int, int) { return 0; });
    CFileStream file(path, CFileStream::ModeReadWrite);
    // Cutting to 64,000 bytes removes the playoff section, so HasPlayoffSection turns false. The
    // grid then covers the first 59,520 bytes and leaves the rest of the file as it was.
    file.SetLength(kScheduleBlankSize);
    file.Seek(0);
    file.Write(grid);
    file.Close();
}

// ---- Playoff section ---------------------------------------------------------------------

std::string ZeroPaddedField(int value, int width)
{
    std::string field = Format("%d", value);
    // resize cuts as well as pads, which keeps the field at its width: 12 in width 3 becomes "12"
    // and one zero byte, while 123 in width 2 keeps only "12".
    field.resize(static_cast<size_t>(std::max(width, 0)), '\0');
    return field;
}

namespace {

std::string ZeroPaddedText(const std::string& text, int width)
{
    std::string field = text;
    field.resize(static_cast<size_t>(width), '\0');
    return field;
}

// 0 passes as the number of an empty cell; -1 marks a number out of range.
int TeamOrNone(int team) { return team >= 0 && team <= kMaxTeams ? team : -1; }

}  // namespace

CPlayoffHeader PlayoffHeaderAt(std::string_view bytes)
{
    CPlayoffHeader header;
    // The size is tested first, so a file without the section is never indexed past its end.
    header.started = bytes.size() > kPlayoffFlagOffset && bytes[kPlayoffFlagOffset] == 'Y';
    for (int r = 0; r < kPlayoffRounds; ++r)
        header.code[r] = TextAt(bytes, kPlayoffCodeOffset + 10 * r, 10);
    header.round = IntAt(bytes, kPlayoffRoundOffset, 1);
    header.rounds = IntAt(bytes, kPlayoffRoundCountOffset, 1);
    return header;
}

CPlayoffCell PlayoffCellAt(std::string_view bytes, int row, int series)
{
    CPlayoffCell cell;
    if (row < 0 || row >= kPlayoffRows || series < 0 || series >= kPlayoffSeries)
        return cell;
    const size_t at = PlayoffCellOffset(row, series);
    // Each side takes six bytes: team 2, points 3, series wins 1. The visitor starts at 0 and the
    // home side at 6.
    const int visitor = TeamOrNone(IntAt(bytes, at, 2));
    const int home = TeamOrNone(IntAt(bytes, at + 6, 2));
    // Both teams are checked before any member is set, so one bad number leaves the whole cell at
    // its zero defaults.
    if (visitor < 0 || home < 0)
        return cell;  // a team number no table can hold: no game
    cell.visitor = visitor;
    cell.visitorPoints = IntAt(bytes, at + 2, 3);
    cell.visitorWins = IntAt(bytes, at + 5, 1);
    cell.home = home;
    cell.homePoints = IntAt(bytes, at + 8, 3);
    cell.homeWins = IntAt(bytes, at + 11, 1);
    return cell;
}

std::string EncodePlayoffHeader(const CPlayoffHeader& header)
{
    // A header not started still needs its one flag byte; an empty string here would move every
    // later field down by one.
    std::string bytes = header.started ? "Y" : std::string(1, '\0');
    for (int r = 0; r < kPlayoffRounds; ++r)
        bytes += ZeroPaddedText(header.code[r], 10);
    bytes += ZeroPaddedField(header.round, 1);
    bytes += ZeroPaddedField(header.rounds, 1);
    // These three bytes fill 72,043 to 72,045, so the header ends right where the round grids
    // begin: 1 + 40 + 1 + 1 + 2 + 1 = 46.
    bytes += ZeroPaddedField(0, 2);
    bytes += ZeroPaddedField(0, 1);
    return bytes;
}

std::string EncodePlayoffCell(const CPlayoffCell& cell)
{
    return ZeroPaddedField(cell.visitor, 2) + ZeroPaddedField(cell.visitorPoints, 3) +
           ZeroPaddedField(cell.visitorWins, 1) + ZeroPaddedField(cell.home, 2) + ZeroPaddedField(cell.homePoints, 3) +
           ZeroPaddedField(cell.homeWins, 1);
}

void WritePlayoffHeader(const std::string& path, const CPlayoffHeader& header)
{
    CFileStream file(path, CFileStream::ModeWrite);
    const int64_t length = file.Length();
    if (length < kPlayoffFlagOffset) {
        // Nothing reads the bytes between the grid and the playoff section: zero bytes.
        file.Seek(length);
        // After a 64,000-byte file this writes 8,000 zero bytes, which brings the end to 72,000.
        file.Write(std::string(static_cast<size_t>(kPlayoffFlagOffset - length), '\0'));
    }
    file.Seek(kPlayoffFlagOffset);
    file.Write(EncodePlayoffHeader(header));
    file.Close();
}

void WritePlayoffRoundState(const std::string& path, int round, int rounds)
{
    CFileStream file(path, CFileStream::ModeWrite);
    file.Seek(kPlayoffRoundOffset);
    // The same five bytes that end EncodePlayoffHeader; the flag and the series codes before them
    // stay.
    file.Write(ZeroPaddedField(round, 1) + ZeroPaddedField(rounds, 1) + ZeroPaddedField(0, 2) + ZeroPaddedField(0, 1));
    file.Close();
}

void WritePlayoffRoundGrid(const std::string& path, int round,
                           const CPlayoffCell (&cells)[kPlayoffGames][kPlayoffSeries])
{
    // Rounds count from 1: round 2 starts at 72,046 + 672 = 72,718.
    if (round < 1 || round > kPlayoffRounds)
        return;
    std::string bytes;
    bytes.reserve(kPlayoffRoundSize);
    // Game rows outside and series inside, the order PlayoffCellOffset assumes, so the block can
    // go out in one write.
    for (int g = 0; g < kPlayoffGames; ++g)
        for (int k = 0; k < kPlayoffSeries; ++k)
            bytes += EncodePlayoffCell(cells[g][k]);
    CFileStream file(path, CFileStream::ModeWrite);
    file.Seek(static_cast<int64_t>(PlayoffRoundOffset(round)));
    file.Write(bytes);
    file.Close();
}

void WritePlayoffCell(const std::string& path, int row, int series, const CPlayoffCell& cell)
{
    // Rows run on through the rounds, seven to each: the first game of round 3 is row 14, at
    // 72,046 + 96 * 14 = 73,390.
    if (row < 0 || row >= kPlayoffRows || series < 0 || series >= kPlayoffSeries)
        return;
    CFileStream file(path, CFileStream::ModeWrite);
    file.Seek(static_cast<int64_t>(PlayoffCellOffset(row, series)));
    file.Write(EncodePlayoffCell(cell));
    file.Close();
}

CGameTeams DecodeGameCode(int code)
{
    CGameTeams teams;
    // 312 splits into visitor 3 and home 12. Each side is checked separately, so 1200 gives
    // visitor 12 and the default home team 2. Code 0 yields teams 1 and 2, so a caller must test
    // for "no game" on the code itself.
    const int visitor = code / 100;
    const int home = code % 100;
    if (visitor >= 1 && visitor <= kTeamTableSize)
        teams.visitor = visitor;
    if (home >= 1 && home <= kTeamTableSize)
        teams.home = home;
    return teams;
}
