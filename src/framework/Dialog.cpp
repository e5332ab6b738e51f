/*
 * Builds a dialog's controls from a template, runs it modally or not, and moves values between the
 * controls and the program's variables. The constructor makes the control objects; Realize later
 * places them in pixels, creates their windows and runs OnInitDialog once, which loads the values
 * through UpdateData(false). OK calls UpdateData(true), where a DataExchange method that refuses
 * an entry throws DataExchangeFailure, so UpdateData returns false and the dialog stays open.
 * Controls are found through m_byId, which Bind redirects from a template control to a member of
 * the dialog class. Scripts can take the place of the modal loop and the file dialog.
 */
#include "framework/Dialog.h"

#include "framework/Application.h"
#include "framework/Backend.h"
#include "framework/Help.h"
#include "platform/Format.h"
#include "platform/Letters.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace fw {

namespace {

// While set, DoModal calls this instead of showing a window.
ModalScript g_modalScript;
std::function<std::string(bool, const std::string&)> g_fileScript;

// Computes a * b / c rounded to nearest, halves away from zero, for a positive c. The product is
// 64-bit so that it cannot overflow: 7 * 6 / 4 is 10.5 and gives 11, and -7 gives -11.
int MulDiv(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    return int(p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c));
}

std::string Trim(const std::string& s)
{
    const char* ws = " \t\r\n\v\f";
    const size_t a = s.find_first_not_of(ws);
    if (a == std::string::npos)
        return std::string();
    const size_t b = s.find_last_not_of(ws);
    return s.substr(a, b - a + 1);
}

// Accepts a whole decimal number with blanks around it. On false, out may already have been
// overwritten, so callers parse into a local variable.
bool ParseLong(const std::string& text, long long& out)
{
    const std::string t = Trim(text);
    if (t.empty())
        return false;
    // strtoll sets errno only on overflow and never clears it, so an old error would otherwise
    // count as this one's.
    errno = 0;
    char* end = nullptr;
    out = std::strtoll(t.c_str(), &end, 10);
    // Stopping before the end of the text means trailing characters, as in "12x".
    return errno == 0 && end && *end == '\0';
}

bool ParseReal(const std::string& text, double& out)
{
    const std::string t = Trim(text);
    if (t.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    // strtod also reads "inf" and "nan"; isfinite keeps them out, so the range checks compare real
    // numbers.
    return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

// Fifteen significant digits show 0.1 as 0.1, without the tail of its binary form.
std::string RealText(double v) { return Format("%.15g", v); }

}  // namespace

// The pixels that 4 horizontal and 8 vertical dialog units stand for. Without a toolkit they scale
// from 6 by 13 at 8 points: 10 points give 8 by 16.
Size DialogBaseUnits(const DialogFont& font)
{
    if (Backend* b = CurrentBackend())
        return b->BaseUnits(font);
    // An 8-point sans-serif font on a 96-dpi screen.
    return Size{(6 * font.points + 4) / 8, (13 * font.points + 4) / 8};
}

// The width and height are converted on their own rather than from the right and bottom edges, so
// controls of equal size stay equal wherever they stand. With a base 6 wide, left 7 and width 50
// give 11 and 75, so the right edge is 86.
Rect DialogUnitsToPixels(const Rect& dlu, Size base)
{
    const int x = MulDiv(dlu.left, base.cx, 4);
    const int y = MulDiv(dlu.top, base.cy, 8);
    return Rect{x, y, x + MulDiv(dlu.Width(), base.cx, 4), y + MulDiv(dlu.Height(), base.cy, 8)};
}

void SetModalScript(ModalScript script) { g_modalScript = std::move(script); }

void SetFileDialogScript(std::function<std::string(bool, const std::string&)> script)
{
    g_fileScript = std::move(script);
}

// Returns false and leaves result untouched when no path was chosen, which an empty path also
// means. The script takes precedence over the backend and is given only the direction and the
// filter.
bool FileDialog(bool open, const std::string& defaultExt, const std::string& initialName, const std::string& filter,
                FileDialogResult& result, Wnd* parent, const std::string& caption, const std::string& acceptLabel)
{
    std::string path;
    if (g_fileScript)
        path = g_fileScript(open, filter);
    else if (Backend* b = CurrentBackend()) {
        if (!b->FileDialog(open, defaultExt, initialName, filter, path, parent, caption, acceptLabel))
            return false;
    }
    if (path.empty())
        return false;
    result.path = path;
    // Either slash ends the folder, which keeps its last slash. "/a/b.tar.gz" gives folder "/a/",
    // name "b.tar.gz" and title "b.tar".
    const size_t slash = path.find_last_of("/\\");
    result.folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    result.name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = result.name.find_last_of('.');
    result.title = dot == std::string::npos ? result.name : result.name.substr(0, dot);
    return true;
}

// ---- DataExchange ----

namespace {

// A longer text of the program's own (a league named before the box had its limit) is shown
// whole, not cut, and taken back unchanged: only a text the person made is held to the limit.
int TextBoxLimit(const std::string& value, int limit) { return limit > 0 ? std::max(limit, int(value.size())) : limit; }

// A limit of zero or less means none. With a limit of 10 and a stored text of 14 bytes, the
// untouched text passes, but the same text edited down to 12 bytes is refused.
bool TypedPastLimit(const std::string& text, const std::string& value, int limit)
{
    return limit > 0 && int(text.size()) > limit && text != value;
}

}  // namespace

// The limit counts the bytes a text is kept in: one a character of plain text, two or more a
// letter of a UTF-8 text beyond A to Z, where a count of characters would not be the truth.
std::string TooLongMessage(const std::string& text, int limit)
{
    if (!HasWideLetters(text))
        return FormatMessage("Please enter no more than %1 characters.", {std::to_string(limit)});
    return FormatMessage("Please enter a shorter text: it is kept in %1 bytes, and this one takes %2, as each of its "
                         "letters other than A to Z takes two bytes or more.",
                         {std::to_string(limit), std::to_string(text.size())});
}

// Returns the message to show, or an empty string when the name has no refused character. It shows
// nothing itself; Name does that.
std::string NameCharacterRefusal(const std::string& name, const std::string& what)
{
    const RefusedCharacter refused = FirstRefusedCharacter(name);
    // Tested first, because the position and character are used below only for a real refusal.
    if (refused.fault == NameFault::None)
        return std::string();
    // A character not drawn is told by its code point and name, and by the letters before it.
    const std::string before = name.substr(0, WholeLettersIn(name, refused.at));
    const std::string place = Format("U+%04X ", static_cast<unsigned>(refused.c)) +
                              std::string(RefusedCharacterName(refused.c)) +
                              (before.empty() ? ", at the start" : ", after \"" + before + "\"");
    if (refused.fault == NameFault::ControlCharacter)
        return FormatMessage("Please enter %1 without control characters: this one holds %2.", {what, place});
    return FormatMessage("Please enter %1 without line or paragraph separators, direction controls or other "
                         "invisible characters: this one holds %2.",
                         {what, place});
}

// Does not return: the exception unwinds DoDataExchange up to UpdateData. Callers rely on this,
// since the line after a Fail call often stores the value that was just refused. The message comes
// first, and then the focus goes to the field with an Edit's text selected for retyping.
void DataExchange::Fail(int id, const std::string& message)
{
    Prompt(message, MbOk, MbIconWarning);
    if (Wnd* w = m_dlg.GetDlgItem(id)) {
        w->SetFocus();
        if (auto* e = dynamic_cast<Edit*>(w))
            e->SetSel(0, -1);
    }
    throw DataExchangeFailure{id};
}

// Runs in both directions of the exchange; after the first time Bind finds the control in place
// and does nothing.
void DataExchange::Control(int id, Wnd& control) { m_dlg.Bind(id, control); }

void DataExchange::Text(int id, std::string& value, int maxChars)
{
    Wnd* w = m_dlg.GetDlgItem(id);
    if (!w)
        return;
    // Only what a person can type is held to the length: a read-only field or a label shows
    // the program's whole text and never stops the dialog from closing. A typed field takes no
    // more than the limit; the check on saving catches a longer text put there some other way.
    auto* edit = dynamic_cast<Edit*>(w);
    auto* combo = dynamic_cast<ComboBox*>(w);
    const bool typed = (edit && !edit->IsReadOnly()) || (combo && combo->HasEdit());
    const int limit = typed ? maxChars : 0;
    if (m_bSaveAndValidate) {
        std::string t = w->GetWindowText();
        // The comparison needs the old value, so it comes before the assignment.
        if (TypedPastLimit(t, value, limit))
            Fail(id, TooLongMessage(t, limit));
        value = t;
    } else {
        // The limit is set before the text and raised to its length: a limit of 10 with a 14-byte
        // value becomes 14.
        if (edit)
            edit->SetLimitText(TextBoxLimit(value, limit));
        else if (combo)
            combo->LimitText(TextBoxLimit(value, limit));
        w->SetWindowText(value);
    }
}

void DataExchange::Int(int id, int& value)
{
    Wnd* w = m_dlg.GetDlgItem(id);
    if (!w)
        return;
    if (m_bSaveAndValidate) {
        long long v = 0;
        // Parsed as 64-bit so that a number too large for int, such as 3000000000, is seen and
        // refused instead of being cut.
        if (!ParseLong(w->GetWindowText(), v) || v < INT32_MIN || v > INT32_MAX)
            Fail(id, "Please enter an integer.");
        value = int(v);
    } else {
        w->SetWindowText(std::to_string(value));
    }
}

// The number is already in value when its range is checked, so a refused one stays there. The
// variable counts only when UpdateData returned true.
void DataExchange::Int(int id, int& value, int minValue, int maxValue)
{
    Int(id, value);
    if (m_bSaveAndValidate && (value < minValue || value > maxValue))
        Fail(id, FormatMessage("Please enter an integer between %1 and %2.",
                               {std::to_string(minValue), std::to_string(maxValue)}));
}

// True only when saving and the field still holds exactly the text of shown. It lets a stored
// number outside the permitted range pass as long as nobody edits it; when loading it returns
// false, so the normal path fills the field.
bool DataExchange::KeepsShown(int id, int& value, int shown) const
{
    Wnd* w = m_dlg.GetDlgItem(id);
    if (m_bSaveAndValidate && w && w->GetWindowText() == std::to_string(shown)) {
        value = shown;
        return true;
    }
    return false;
}

// With a range of 1 to 100 and 150 shown, leaving 150 is accepted, while typing 151 is refused.
void DataExchange::EditedInt(int id, int& value, int shown, int minValue, int maxValue)
{
    if (!KeepsShown(id, value, shown))
        Int(id, value, minValue, maxValue);
}

void DataExchange::EditedUInt(int id, int& value, int shown, unsigned minValue, unsigned maxValue)
{
    if (KeepsShown(id, value, shown))
        return;
    // Shown as the signed number it is: a damaged negative value must read back as shown.
    if (!m_bSaveAndValidate) {
        Int(id, value);
        return;
    }
    // A separate variable keeps value unchanged until the typed number has passed its range check.
    unsigned typed = 0;
    UInt(id, typed, minValue, maxValue);
    // A number above INT32_MAX that maxValue lets through is kept as the negative int with the
    // same bits.
    value = static_cast<int>(typed);
}

void DataExchange::UInt(int id, unsigned& value)
{
    Wnd* w = m_dlg.GetDlgItem(id);
    if (!w)
        return;
    if (m_bSaveAndValidate) {
        long long v = 0;
        const std::string t = Trim(w->GetWindowText());
        // The sign is tested by itself because "-0" parses to 0 and would pass the range test.
        // ParseLong refuses an empty text first, so t[0] is a real character. Zero is accepted.
        if (!ParseLong(t, v) || t[0] == '-' || v < 0 || v > UINT32_MAX)
            Fail(id, "Please enter a positive integer.");
        value = unsigned(v);
    } else {
        w->SetWindowText(std::to_string(value));
    }
}

void DataExchange::UInt(int id, unsigned& value, unsigned minValue, unsigned maxValue)
{
    UInt(id, value);
    if (m_bSaveAndValidate && (value < minValue || value > maxValue))
        Fail(id, FormatMessage("Please enter an integer between %1 and %2.",
                               {std::to_string(minValue), std::to_string(maxValue)}));
}

// The variable is assigned only after the text has parsed, so a refused entry leaves the old
// number.
void DataExchange::Real(int id, double& value)
{
    Wnd* w = m_dlg.GetDlgItem(id);
    if (!w)
        return;
    if (m_bSaveAndValidate) {
        double v = 0;
        if (!ParseReal(w->GetWindowText(), v))
            Fail(id, "Please enter a number.");
        value = v;
    } else {
        w->SetWindowText(RealText(value));
    }
}

void DataExchange::Real(int id, double& value, double minValue, double maxValue)
{
    Real(id, value);
    if (m_bSaveAndValidate && (value < minValue || value > maxValue))
        Fail(id, FormatMessage("Please enter a number between %1 and %2.", {RealText(minValue), RealText(maxValue)}));
}

// An id that is not a button leaves the variable as it was, in both directions.
void DataExchange::Check(int id, int& value)
{
    auto* b = dynamic_cast<Button*>(m_dlg.GetDlgItem(id));
    if (!b)
        return;
    if (m_bSaveAndValidate)
        value = b->GetCheck();
    else
        b->SetCheck(value);
}

void DataExchange::Check(int id, bool& value)
{
    int v = value ? 1 : 0;
    Check(id, v);
    // A nonzero check state counts as true.
    value = v != 0;
}

// The value is the position of the checked button among the radio buttons of its group, counted
// from 0, or -1 when none is checked. The group runs from firstId through the following siblings
// up to the next one with kGroup, so it depends on the order of the children.
void DataExchange::Radio(int firstId, int& value)
{
    Wnd* first = m_dlg.GetDlgItem(firstId);
    if (!first)
        return;
    const auto& sibs = m_dlg.Children();
    auto it = std::find(sibs.begin(), sibs.end(), first);
    int index = 0;
    if (m_bSaveAndValidate)
        value = -1;
    for (; it != sibs.end(); ++it) {
        // The first button is exempt, since it may carry kGroup itself and would end its own
        // group.
        if (it != std::find(sibs.begin(), sibs.end(), first) && ((*it)->GetStyle() & kGroup))
            break;
        // Other controls between the buttons take no number: with a label between the first and
        // second button, the second is still 1.
        if ((*it)->Kind() != WndKind::RadioButton)
            continue;
        auto* b = static_cast<Button*>(*it);
        if (m_bSaveAndValidate) {
            // The first checked button wins.
            if (b->GetCheck() && value < 0)
                value = index;
        } else {
            b->SetCheck(index == value ? 1 : 0);
        }
        ++index;
    }
}

void DataExchange::ComboIndex(int id, int& index)
{
    auto* c = dynamic_cast<ComboBox*>(m_dlg.GetDlgItem(id));
    if (!c)
        return;
    if (m_bSaveAndValidate)
        index = c->GetCurSel();
    else
        c->SetCurSel(index);
}

// Here the limit holds for a list without an edit field too: a chosen entry longer than maxChars
// is refused unless it equals the old value.
void DataExchange::ComboText(int id, std::string& value, int maxChars)
{
    auto* c = dynamic_cast<ComboBox*>(m_dlg.GetDlgItem(id));
    if (!c)
        return;
    if (m_bSaveAndValidate) {
        std::string t = c->GetWindowText();
        if (TypedPastLimit(t, value, maxChars))
            Fail(id, TooLongMessage(t, maxChars));
        value = t;
    } else {
        if (c->HasEdit()) {
            c->LimitText(TextBoxLimit(value, maxChars));
            c->SetWindowText(value);
        } else {
            // A list without an edit field cannot show free text, so the matching entry is
            // selected instead.
            c->SelectString(-1, value);
        }
    }
}

// Runs the length check of Text or ComboText, then the checks for a name. All work is done on a
// copy, so value keeps its old content when one of them throws.
void DataExchange::Name(int id, std::string& value, int maxChars, const std::string& what, const std::string& noName)
{
    std::string name = value;
    if (dynamic_cast<ComboBox*>(m_dlg.GetDlgItem(id)))
        ComboText(id, name, maxChars);
    else
        Text(id, name, maxChars);
    if (m_bSaveAndValidate) {
        // An empty noName means the caller accepts an empty or placeholder-like name as far as
        // this check goes.
        if (!noName.empty() && IsNoName(name))
            Fail(id, noName);
        if (const std::string refusal = NameCharacterRefusal(name, what); !refusal.empty()) {
            // Fail is not used here because it would select the whole text; GotoRefusedCharacter
            // selects just the character in question. The exception still stops the exchange in
            // the same way.
            Prompt(refusal, MbOk, MbIconWarning);
            m_dlg.GotoRefusedCharacter(id);
            throw DataExchangeFailure{id};
        }
        // Only a changed name goes through KeptName; one left alone stays byte for byte as it was
        // stored.
        if (name != value)
            name = KeptName(name);
        KnowName(name);
    }
    value = std::move(name);
}

void DataExchange::ListIndex(int id, int& index)
{
    auto* l = dynamic_cast<ListBox*>(m_dlg.GetDlgItem(id));
    if (!l)
        return;
    if (m_bSaveAndValidate)
        index = l->GetCurSel();
    else
        l->SetCurSel(index);
}

void DataExchange::SliderPos(int id, int& pos)
{
    auto* s = dynamic_cast<SliderCtrl*>(m_dlg.GetDlgItem(id));
    if (!s)
        return;
    if (m_bSaveAndValidate)
        pos = s->GetPos();
    else
        s->SetPos(pos);
}

// ---- Dialog ----

namespace {
// Stands in for a handler table in dialogs that have none. Answering false everywhere leaves
// commands to the defaults in Dialog::OnNotify.
class NoHandlers : public HandlerTable {
public:
    bool Dispatch(CmdTarget&, const Notify&) const override { return false; }
    bool Update(CmdTarget&, CmdUI&) const override { return false; }
    bool Has(int, Notification) const override { return false; }
};
const NoHandlers kNoHandlers;
}  // namespace

// The controls are built here, before any window exists, so a derived constructor can already
// reach them with GetDlgItem.
Dialog::Dialog(const DialogTemplate& tmpl, const HandlerTable& handlers, int helpTopic)
    : m_tmpl(tmpl), m_nHelpTopic(helpTopic)
{
    SetKind(WndKind::Dialog);
    SetId(tmpl.id);
    AddHandlers(handlers);
    m_strText = tmpl.caption;
    BuildControls();
}

Dialog::Dialog(const DialogTemplate& tmpl, int helpTopic) : Dialog(tmpl, kNoHandlers, helpTopic) {}

Dialog::~Dialog()
{
    DestroyWindow();
    // Bound member controls are gone already (members die before their base); own ones go now.
    for (auto& own : m_own)
        own->SetParentOnly(nullptr);
}

// Makes one object per known row, in template order, which Radio relies on. The rectangles are
// still in dialog units; Realize converts them to pixels.
void Dialog::BuildControls()
{
    for (const ControlRow& row : m_tmpl.controls) {
        std::unique_ptr<Wnd> ctl;
        switch (row.kind) {
        case WndKind::PushButton:
        case WndKind::CheckBox:
        case WndKind::RadioButton:
        case WndKind::GroupBox: ctl = std::make_unique<Button>(); break;
        case WndKind::StaticText:
        case WndKind::StaticIcon: {
            auto s = std::make_unique<Static>();
            // The icon's number is written in the row's text, with or without a leading '#': "#12"
            // and "12" both give 12. That text is then not passed on as the control's caption.
            if (row.kind == WndKind::StaticIcon)
                s->m_nIcon = std::atoi(row.text.c_str() + (row.text.size() && row.text[0] == '#' ? 1 : 0));
            ctl = std::move(s);
            break;
        }
        case WndKind::Edit: ctl = std::make_unique<Edit>(); break;
        case WndKind::ListBox: ctl = std::make_unique<ListBox>(); break;
        case WndKind::ComboBox: ctl = std::make_unique<ComboBox>(); break;
        case WndKind::ListView: ctl = std::make_unique<ListCtrl>(); break;
        case WndKind::Slider: ctl = std::make_unique<SliderCtrl>(); break;
        case WndKind::Progress: ctl = std::make_unique<ProgressCtrl>(); break;
        default: continue;
        }
        uint32_t style = row.style;
        // A combo box that names no type becomes a drop-down list.
        if (row.kind == WndKind::ComboBox && !(style & (kSimple | kDropDown | kDropDownList)))
            style |= kDropDownList;
        ctl->CreateCommon(row.kind, row.kind == WndKind::StaticIcon ? std::string() : row.text, style,
                          Rect{row.x, row.y, row.x + row.cx, row.y + row.cy}, this, row.id);
        if (auto* lb = dynamic_cast<ListBox*>(ctl.get()))
            for (const std::string& item : row.items)
                lb->AddString(item);
        if (auto* cb = dynamic_cast<ComboBox*>(ctl.get()))
            for (const std::string& item : row.items)
                cb->AddString(item);
        // IDC_STATIC is shared by labels that nobody looks up, so it gets no entry. For a repeated
        // id the first row keeps it.
        if (row.id != IDC_STATIC && !m_byId.count(row.id))
            m_byId[row.id] = ctl.get();
        m_own.push_back(std::move(ctl));
    }
}

Size Dialog::BaseUnits() const { return DialogBaseUnits(m_tmpl.font); }

Rect Dialog::MapDialogRect(const Rect& dlu) const { return DialogUnitsToPixels(dlu, BaseUnits()); }

Rect Dialog::RowRect(const ControlRow& row) const
{
    return DialogUnitsToPixels(Rect{row.x, row.y, row.x + row.cx, row.y + row.cy}, BaseUnits());
}

// Returns false without a toolkit. The rectangles must be stored before Wnd::Realize; a dialog or
// control that already has a window keeps the place it has.
bool Dialog::Realize()
{
    if (!CurrentBackend())
        return false;
    // Place every control by its row (dialog units to pixels with the template font).
    const Size base = BaseUnits();
    Rect client = DialogUnitsToPixels(Rect{0, 0, m_tmpl.size.cx, m_tmpl.size.cy}, base);
    if (!HasWindow())
        StoreRect(client);
    size_t i = 0;
    for (const ControlRow& row : m_tmpl.controls) {
        Wnd* w = i < m_own.size() ? m_own[i].get() : nullptr;
        ++i;
        if (row.id != IDC_STATIC) {
            // Goes through the map so that a member control installed by Bind is placed, and not
            // the template control it replaced.
            auto it = m_byId.find(row.id);
            if (it != m_byId.end())
                w = it->second;
        }
        if (w && !w->HasWindow())
            w->StoreRect(DialogUnitsToPixels(Rect{row.x, row.y, row.x + row.cx, row.y + row.cy}, base));
    }
    if (!Wnd::Realize())
        return false;
    // Comes after the windows exist, and once per run: DoModal and Create clear the flag.
    if (!m_bInitDone)
        RunInitDialog();
    return true;
}

void Dialog::RunInitDialog()
{
    // Set before the call, so that a Realize from inside OnInitDialog does not start it again.
    m_bInitDone = true;
    // False means that the override has set the focus itself; otherwise the first enabled, visible
    // tab stop that is not a label or group box gets it.
    if (OnInitDialog()) {
        for (Wnd* c : Children())
            if ((c->GetStyle() & kTabStop) && c->IsWindowEnabled() && c->IsWindowVisible() &&
                c->Kind() != WndKind::StaticText && c->Kind() != WndKind::GroupBox) {
                c->SetFocus();
                break;
            }
    }
}

int Dialog::DoModal()
{
    if (g_modalScript) {
        // Works on a copy, so the script may replace the global one or open further dialogs while
        // it runs.
        ModalScript script = g_modalScript;
        m_bInModal = true;
        // The script's return value is the result, even if EndDialog stored another one meanwhile.
        // No window is created and OnInitDialog is not run from here.
        m_nResult = script(*this);
        m_bInModal = false;
        return m_nResult;
    }
    if (!CurrentBackend())
        return -1;
    m_bCreated = true;
    // Stays the result if the loop ends without EndDialog.
    m_nResult = IDCANCEL;
    m_bInitDone = false;
    m_bEnded = false;
    // Set before Realize, because OnInitDialog may call EndDialog, which would otherwise treat the
    // dialog as modeless and hide it.
    m_bInModal = true;
    if (!Realize()) {
        m_bInModal = false;
        return -1;
    }
    // OnInitDialog may already have ended the dialog.
    if (!m_bEnded && m_pPeer)
        m_pPeer->RunModal();
    m_bInModal = false;
    DestroyWindow();
    m_bInitDone = false;
    return m_nResult;
}

// Shows the dialog without a loop and returns at once. m_bInModal stays false, so EndDialog hides
// the window rather than ending a loop.
bool Dialog::Create(Wnd* parent)
{
    (void)parent;
    if (!CurrentBackend())
        return false;
    m_bCreated = true;
    m_bInitDone = false;
    m_nResult = 0;
    if (!Realize())
        return false;
    ShowWindow(SW_SHOW);
    return true;
}

// Three cases: a modal dialog with a peer ends its loop, a modeless one is hidden, and a modal one
// without a peer only records the result.
void Dialog::EndDialog(int result)
{
    m_nResult = result;
    m_bEnded = true;
    if (m_bInModal && m_pPeer)
        m_pPeer->EndModal(result);
    else if (!m_bInModal)
        ShowWindow(SW_HIDE);
}

// The direction is true for controls to variables. Fields handled before a refused one have
// already been stored, so after false the variables may be partly new. Other exceptions, such as
// the one from Bind, pass through.
bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    try {
        DoDataExchange(dx);
    } catch (const DataExchangeFailure&) {
        return false;
    }
    return true;
}

// The map comes first because it knows the bound controls; the base class search covers ids that
// have no entry there.
Wnd* Dialog::GetDlgItem(int id) const
{
    auto it = m_byId.find(id);
    if (it != m_byId.end())
        return it->second;
    return Wnd::GetDlgItem(id);
}

// Lets a member of the dialog class take over a template control, including what AdoptFrom carries
// over. An id that the template lacks is a programming error and throws. The map does not own the
// control, which must live as long as the dialog uses it.
void Dialog::Bind(int id, Wnd& control)
{
    auto it = m_byId.find(id);
    if (it == m_byId.end())
        throw std::logic_error("no control " + std::to_string(id) + " in dialog template " + std::to_string(m_tmpl.id));
    if (it->second == &control)
        return;
    control.AdoptFrom(*it->second);
    it->second = &control;
}

void Dialog::SetDlgItemText(int id, const std::string& text)
{
    if (Wnd* w = GetDlgItem(id))
        w->SetWindowText(text);
}

std::string Dialog::GetDlgItemText(int id) const
{
    Wnd* w = GetDlgItem(id);
    return w ? w->GetWindowText() : std::string();
}

void Dialog::SetDlgItemInt(int id, int value) { SetDlgItemText(id, std::to_string(value)); }

void Dialog::CheckDlgButton(int id, int check)
{
    if (auto* b = dynamic_cast<Button*>(GetDlgItem(id)))
        b->SetCheck(check);
}

int Dialog::IsDlgButtonChecked(int id) const
{
    auto* b = dynamic_cast<Button*>(GetDlgItem(id));
    return b ? b->GetCheck() : 0;
}

// Acts on each button whose id lies in the range, both ends included. For 10 to 12 with checkId
// 11, buttons 10 and 12 are cleared; a checkId outside the range clears them all.
void Dialog::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (Wnd* c : Children())
        if (c->GetDlgCtrlID() >= firstId && c->GetDlgCtrlID() <= lastId)
            if (auto* b = dynamic_cast<Button*>(c))
                b->SetCheck(c->GetDlgCtrlID() == checkId ? 1 : 0);
}

void Dialog::GotoDlgCtrl(int id)
{
    if (Wnd* w = GetDlgItem(id))
        w->SetFocus();
}

// Selects the first refused character: at byte 3 with length 2 the selection runs from 3 to 5.
// With nothing refused it is 0 to -1, the whole text. A list without an edit field only gets the
// focus.
void Dialog::GotoRefusedCharacter(int id)
{
    GotoDlgCtrl(id);
    Wnd* box = GetDlgItem(id);
    auto* edit = dynamic_cast<Edit*>(box);
    auto* combo = dynamic_cast<ComboBox*>(box);
    if (!edit && !(combo && combo->HasEdit()))
        return;
    const RefusedCharacter refused = FirstRefusedCharacter(box->GetWindowText());
    const int start = refused.fault == NameFault::None ? 0 : int(refused.at);
    const int end = refused.fault == NameFault::None ? -1 : int(refused.at + refused.length);
    if (edit)
        edit->SetSel(start, end);
    else
        combo->SetEditSel(start, end);
}

void Dialog::PressButton(int id)
{
    if (auto* b = dynamic_cast<Button*>(GetDlgItem(id)))
        b->Click();
}

void Dialog::PressHelpKey() { OnKeyDown(KeyF1, ModNone); }

// An id of 0 asks for the menu of the dialog itself.
void Dialog::RequestContextMenu(int controlId)
{
    Notify n;
    n.id = controlId;
    n.code = ContextMenu;
    n.from = controlId ? GetDlgItem(controlId) : this;
    OnNotify(n);
}

// An override that does not call this must call UpdateData(false) itself, or the controls keep
// their template contents.
bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::OnOK()
{
    // The refusal has already been shown and the focus set, so the dialog just stays open.
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

// Looks for a topic here, then in the parent dialogs in turn, and shows the contents page when
// none has one.
bool Dialog::OnHelpInfo()
{
    if (m_nHelpTopic > 0) {
        ShowHelpTopic(m_nHelpTopic);
        return true;
    }
    if (Wnd* parent = GetParent())
        if (auto* d = dynamic_cast<Dialog*>(parent))
            return d->OnHelpInfo();
    ShowHelpContents();
    return true;
}

bool Dialog::OnContextMenu(Wnd*, Point)
{
    if (m_bContextMenuHelp && m_nHelpTopic > 0) {
        ShowHelpTopic(m_nHelpTopic);
        return true;
    }
    return false;
}

bool Dialog::OnNotify(const Notify& n)
{
    // The handler tables come first, so an entry for IDOK or IDCANCEL that handles the command
    // replaces OnOK or OnCancel.
    if (OnCmdMsg(n))
        return true;
    switch (n.code) {
    case Clicked:
    case Command:
        if (n.id == IDOK) {
            OnOK();
            return true;
        }
        if (n.id == IDCANCEL) {
            OnCancel();
            return true;
        }
        return false;
    case HelpRequest: return OnHelpInfo();
    case ContextMenu: return OnContextMenu(n.from, n.point);
    default: return false;
    }
}

bool Dialog::OnKeyDown(int key, int modifiers)
{
    if (key == KeyF1 && modifiers == ModNone) {
        Notify n;
        n.id = GetDlgCtrlID();
        n.code = HelpRequest;
        n.from = this;
        // Sent as a notification rather than calling OnHelpInfo, so a handler can answer it first.
        OnNotify(n);
        return true;
    }
    if (key == KeyApps || (key == KeyF10 && modifiers == ModShift)) {
        RequestContextMenu(0);
        return true;
    }
    // Acts like a click on Cancel, and works in a dialog that has no such button.
    if (key == KeyEscape) {
        Notify n;
        n.id = IDCANCEL;
        n.code = Clicked;
        OnNotify(n);
        return true;
    }
    if (key == KeyReturn) {
        // The first default push button among the children is pressed, then IDOK if there is none.
        // The key counts as handled even when neither exists.
        for (Wnd* c : Children())
            if (c->Kind() == WndKind::PushButton && (c->GetStyle() & kDefault)) {
                static_cast<Button*>(c)->Click();
                return true;
            }
        PressButton(IDOK);
        return true;
    }
    return false;
}

// A font set on the dialog wins over the template's. The height is negative, as a character
// height, and rounded: 8 points give (768 + 36) / 72 = 11, so -11.
FontSpec Dialog::EffectiveFont() const
{
    if (const Font* f = GetFont(); f && f->IsCreated())
        return f->Description();
    // Points on a 96-dpi screen, as a character height.
    return FontSpec{m_tmpl.font.face, -((m_tmpl.font.points * 96 + 36) / 72), 400};
}

void Dialog::OnCtlColor(Wnd& control, CtlColor& colors)
{
    // A dialog is the top of its controls' chain: the application's colours, then the report look.
    DefaultColors(control, colors);
    // Applied after the defaults, so these colours win.
    if (m_bReportColors) {
        colors.text = kBlack;
        if (control.Kind() == WndKind::ListBox || control.Kind() == WndKind::ComboBox)
            colors.background = Rgb(255, 255, 226);
    }
}

}  // namespace fw
