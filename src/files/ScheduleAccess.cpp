/*
 * Connects the league object to its schedule, header and staff files. Loading a schedule fills two
 * in-memory tables, game codes and results, that share one month, day and slot index. The other
 * methods work on the file their path names and leave those tables alone.
 */
#include "files/LeagueFile.h"

#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"
#include "files/StaffFile.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Prompt.h"

void CLeagueFile::ReadSchedule(const std::string& path)
{
    ForEachSeasonCell(ReadScheduleBytes(path), [this](int m, int d, int s, int code, int result) {
        m_nScheduleCodes[m][d][s] = code;
        m_nScheduleResults[m][d][s] = result;
    });
}

bool CLeagueFile::HasScheduleResults(const std::string& path)
{
    // One read serves the whole scan, which ends at the first positive result.
    const std::string bytes = ReadScheduleBytes(path);
    // The season grid's own dimensions, not the larger in-memory tables of this class.
    for (int m = 0; m < ::kScheduleMonths; ++m)
        for (int d = 0; d < ::kScheduleDays; ++d)
            for (int s = 0; s < ::kScheduleSlots; ++s)
                if (SeasonCellAt(bytes, m, d, s).result > 0)
                    return true;
    return false;
}

bool CLeagueFile::HasPlayoffSchedule(const std::string& path) { return HasPlayoffSection(path); }

int CLeagueFile::GetLeagueStartYear(const std::string& path)
{
    CLeagueHeader header;
    if (!ReadLeagueHeaderFile(path, header)) {
        Prompt("Go to League Edit to set up your new league", MbOkCancel);
        // The answer to the prompt is not looked at: 2000 is returned either way.
        return 2000;
    }
    return HeaderYearOr(header, 2000);
}

void CLeagueFile::SetLeagueStartYear(const std::string& path, int year) { WriteLeagueHeaderYear(path, year); }

void CLeagueFile::WriteOffseasonStage(const std::string& path, OffseasonStage stage)
{
    CFileStream file(path, CFileStream::ModeReadWrite);
    // The stage is two characters at 306,001, so the path must name the staff file, not the
    // schedule.
    WriteIntFieldAt(file, staff_file::kStage.offset, static_cast<int>(stage), staff_file::kStage.width);
    file.Close();
}
