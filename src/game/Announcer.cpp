#include "game/Announcer.h"

#include "game/AnnouncerPhrases.h"
#include "model/Random.h"

#include <charconv>
#include <cstring>

namespace announcer {

namespace {

// A number's text; to_chars, not printf: the decimal point must not follow the user's locale.
void AppendNumber(std::string& out, const Args::Entry& e)
{
    char buf[64];
    if (e.kind == 'd') {
        const auto r = std::to_chars(buf, buf + sizeof buf, e.n);
        out.append(buf, static_cast<std::size_t>(r.ptr - buf));
    } else if (e.kind == 'f') {
        const auto r = std::to_chars(buf, buf + sizeof buf, e.d, std::chars_format::fixed, 1);
        if (r.ec == std::errc())
            out.append(buf, static_cast<std::size_t>(r.ptr - buf));
    }
}

// The value of the argument under key; nothing when the call names no such argument. Names,
// the most frequent values, are appended here without a call.
inline void AppendValue(std::string& out, const Args& args, char key)
{
    const Args::Entry* e = args.Find(key);
    if (!e)
        return;
    if (e->kind == 's')
        out.append(e->text, e->length);
    else
        AppendNumber(out, *e);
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
        if (*order)
            AppendValue(out, args, *order++);
    }
}

void Append(std::string& out, const char* text, const Pieces& pieces, const char* order, const Args& args)
{
    for (int i = 0; i < pieces.holes; ++i) {
        if (pieces.text[i] > 0)
            out.append(text, pieces.text[i]);
        text += pieces.text[i] + pieces.hole[i];
        if (*order)
            AppendValue(out, args, *order++);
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
