#include "game/Announcer.h"

#include "game/AnnouncerPhrases.h"
#include "model/Random.h"

#include <charconv>
#include <cstring>

namespace announcer {

namespace {

void AppendValue(std::string& out, const Args::Entry& e)
{
    char buf[64];
    switch (e.kind) {
    case 's': out.append(e.s); return;
    case 'd': {
        const auto r = std::to_chars(buf, buf + sizeof buf, e.n);
        out.append(buf, static_cast<std::size_t>(r.ptr - buf));
        return;
    }
    case 'f': {
        // to_chars, not printf: the decimal point must not follow the user's locale.
        const auto r = std::to_chars(buf, buf + sizeof buf, e.d, std::chars_format::fixed, 1);
        if (r.ec == std::errc())
            out.append(buf, static_cast<std::size_t>(r.ptr - buf));
        return;
    }
    default: return;
    }
}

}  // namespace

void Append(std::string& out, const char* text, const char* order, const Args& args)
{
    const char* p = text;
    while (*p) {
        const char* pct = std::strchr(p, '%');
        if (!pct) {
            out.append(p);
            return;
        }
        // Pointer and count, not an iterator pair: the pair goes through the general replace.
        out.append(p, static_cast<std::size_t>(pct - p));
        const int length = PlaceholderLength(pct);
        if (length == 0) {
            // Not a placeholder of ours: keep it as text ("%%" as one sign).
            out += '%';
            p = pct + (pct[1] == '%' ? 2 : 1);
            continue;
        }
        p = pct + length;
        if (*order) {
            if (const Args::Entry* e = args.Find(*order))
                AppendValue(out, *e);
            ++order;
        }
    }
}

void Append(std::string& out, const char* text, const Pieces& pieces, const char* order, const Args& args)
{
    for (int i = 0; i < pieces.holes; ++i) {
        if (pieces.text[i] > 0)
            out.append(text, pieces.text[i]);
        text += pieces.text[i] + pieces.hole[i];
        if (*order) {
            if (const Args::Entry* e = args.Find(*order))
                AppendValue(out, *e);
            ++order;
        }
    }
    if (pieces.text[pieces.holes] > 0)
        out.append(text, pieces.text[pieces.holes]);
}

namespace {

// The opening tap, by a private draw x.
const Row kJumpBall[] = {
    {OC(kLow, 0.25), "%s get the tip.\nIt's Controlled by %s.\n", "tp"},
    {OC(0.25, 0.5), "%s won the tip.\nIt's Controlled by %s.\n", "tp"},
    {OC(0.5, 0.75), "%s with control of the tip.\nIt's Controlled by %s.\n", "tp"},
    {OC(0.75, kHigh), "%s with control of the jump ball.\nIt's Controlled by %s.\n", "tp"},
};

}  // namespace

void ListCoreRows(std::vector<RowInfo>& out) { ANNOUNCER_ROWS(out, kJumpBall); }

}  // namespace announcer

using namespace announcer;

CAnnouncer::CAnnouncer() { Redraw(3); }

void CAnnouncer::Redraw(int count)
{
    m_dSel1 = RandomReal(1.0);
    m_dSel2 = RandomReal(1.0);
    if (count > 2)
        m_dSel3 = RandomReal(1.0);
}

std::string CAnnouncer::LastName(const std::string& fullName)
{
    const auto blank = fullName.find(' ');
    return blank == std::string::npos ? fullName : fullName.substr(blank + 1);
}

void CAnnouncer::DescribeJumpBall(std::string& out)
{
    const double x = RandomReal(1.0);
    Append(out, Pick(kJumpBall, x), Args().Str('t', m_strTeam).Str('p', m_strPlayer));
}
