#pragma once
#include "framework/DC.h"
#include "framework/Dialog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// What `dlg` prints on the one page of its printout when its button `print` is pressed.
inline std::vector<fw::DC::Drawn> PrintedPage(fw::Dialog& dlg, int print)
{
    TempDir dir;
    fw::SetPrintToPdf(dir.File("page.pdf"));
    fw::TakePrintedJobs();
    dlg.PressButton(print);
    auto jobs = fw::TakePrintedJobs();
    fw::SetPrintToPdf("");
    EXPECT_EQ(jobs.size(), 1u);
    return jobs.empty() ? std::vector<fw::DC::Drawn>{} : jobs[0];
}

// Where the figures of each printed line end, as the print's font draws them: the right end of
// every text on the line but the one that starts it (a row's name) when the line holds more than
// one. A row printed as one text gives the end of that text, its last figure's.
inline std::map<int, std::vector<int>> FigureEnds(const std::vector<fw::DC::Drawn>& drawn)
{
    std::map<int, std::vector<const fw::DC::Drawn*>> lines;
    for (const fw::DC::Drawn& d : drawn)
        lines[d.y].push_back(&d);
    std::map<int, std::vector<int>> ends;
    for (const auto& [y, texts] : lines) {
        const fw::DC::Drawn* first = texts.front();
        for (const fw::DC::Drawn* d : texts)
            if (d->x < first->x)
                first = d;
        for (const fw::DC::Drawn* d : texts)
            if (d != first || texts.size() == 1)
                ends[y].push_back(d->x + d->width);
    }
    return ends;
}

// Names of every kind of letter a league takes: Latin, Cyrillic, Greek, accented, CJK (two
// columns a letter in a fixed-pitch font, drawn narrower by a fallback font) and mixed.
inline const std::vector<std::string>& PrintedNameCases()
{
    static const std::vector<std::string> kNames = {
        "Tamsin Ridge",
        "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2",  // Иван Петров
        "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1",                                           // Αθήνα
        "Caf\xC3\xA9 \xC3\x89l\xC3\xA9phants",                                                // Café Éléphants
        "\xE6\x9D\xB1\xE4\xBA\xAC\xE3\x83\x89\xE3\x83\xA9\xE3\x82\xB4\xE3\x83\xB3\xE3\x82\xBA\xE5\x8C\x97"
        "\xE5\x8C\xBA\xE6\x9C\xAC",  // 東京ドラゴンズ北区本
        "\xE5\xA4\xA7\xE9\x98\xAA \xE3\x82\xBF\xE3\x82\xA4\xE3\x82\xAC\xE3\x83\xBC\xE3\x82\xB9",  // 大阪 タイガース
        "Seoul \xEC\x84\x9C\xEC\x9A\xB8 Stars",                                                   // Seoul 서울 Stars
    };
    return kNames;
}

// The texts of each printed line in the order drawn, where each starts and how wide it is.
struct PrintedLine {
    std::vector<std::string> texts;
    std::vector<int> starts;
    std::vector<int> widths;
};
inline std::map<int, PrintedLine> PrintedLines(const std::vector<fw::DC::Drawn>& drawn)
{
    std::map<int, PrintedLine> lines;
    for (const fw::DC::Drawn& d : drawn) {
        lines[d.y].texts.push_back(d.text);
        lines[d.y].starts.push_back(d.x);
        lines[d.y].widths.push_back(d.width);
    }
    return lines;
}
