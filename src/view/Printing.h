#pragma once
#include <string>
#include <vector>

namespace fw {
class DC;
}

// The printer page of every printout: 1000 x 1000 logical units around the page centre, y up,
// text on its baseline. Set once a job, right after its first page is started.
void SetupPrintMapping(fw::DC& dc);

// Runs the print dialog and prints `lines` as document `document`: three columns of 76 lines a
// page, each column headed by `title`. A cancelled dialog prints nothing.
void PrintInColumns(const std::string& document, const std::string& title, const std::vector<std::string>& lines);
