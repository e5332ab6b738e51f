/*
 * Implements the content and behaviour of the dialog controls, with the state held in the object
 * and the on-screen peer told of changes. Setters that alter what is shown store the new value
 * first and then call PushToPeer with a code for what changed. Calls that imitate a person check
 * that the window is enabled, go through those same setters and notify the parent last, so a
 * handler reads the new state. In the other direction, setters such as SetMultiSelFromUser and
 * SetSelectionFromUser take over what the toolkit already shows and push nothing back. List boxes
 * and combo boxes share ListItems, which keeps the current selection on its row as rows come and
 * go. AdoptFrom copies the content of an old object of the same class before the base class does
 * its part.
 */
#include "framework/Controls.h"

#include "framework/Backend.h"
#include "platform/Letters.h"

#include <algorithm>
#include <cctype>

namespace fw {

namespace {

// Orders texts byte by byte with case folded; when one is the beginning of the other, the shorter
// comes first. "Ab" against "abc" gives -1, "AB" against "ab" gives 0.
int CompareNoCase(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The cast matters for bytes above 127: where char is signed they would be negative, which
        // std::tolower does not accept.
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The size test comes first so that a text shorter than the prefix is refused without a compare.
// An empty prefix matches every text.
bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

// Gives null when the old window is of another class; the AdoptFrom methods then skip their own
// fields and leave the rest to Wnd.
template <class T>
T* Same(Wnd& old)
{
    return dynamic_cast<T*>(&old);
}

}  // namespace

// ---- Button ----

bool Button::Create(const std::string& text, uint32_t style, const Rect& rect, Wnd* parent, int id, WndKind kind)
{
    return CreateCommon(kind, text, style, rect, parent, id);
}

// An unchanged value returns early, so clearing a whole radio group pushes only to the buttons
// whose state really changes.
void Button::SetCheck(int check)
{
    if (m_nCheck == check)
        return;
    m_nCheck = check;
    PushToPeer(ACheck);
}

void Button::Click()
{
    if (!IsWindowEnabled() || !IsWindowVisible())
        return;
    if (m_pPeer)
        m_pPeer->Click();  // the toolkit's button reports back through ClickedByUser
    else
        ClickedByUser();
}

// Reached from the toolkit's button when there is a peer and straight from Click when there is
// none, so the radio and check box logic is the same in both cases. Push buttons and group boxes
// go straight to the notification.
void Button::ClickedByUser()
{
    if (Kind() == WndKind::RadioButton) {
        // An auto radio button clears the others of its group: from the sibling that starts
        // the group (kGroup) up to the next one that starts another.
        if (Wnd* parent = GetParent()) {
            // Takes the parent's children in their stored order, which is what defines the groups.
            // With A (kGroup), B, C, D (kGroup), a click on C walks back to A, clears A and B, and
            // stops at D. If no earlier sibling has kGroup, the group begins at the first child.
            const auto& sibs = parent->Children();
            auto self = std::find(sibs.begin(), sibs.end(), this);
            if (self != sibs.end()) {
                auto first = self;
                while (first != sibs.begin() && !((*first)->GetStyle() & kGroup))
                    --first;
                for (auto it = first; it != sibs.end(); ++it) {
                    // The starting button carries kGroup itself, so it must be exempt or the loop
                    // would end before clearing anything.
                    if (it != first && ((*it)->GetStyle() & kGroup))
                        break;
                    // Siblings of other kinds may sit inside the group and are passed over. The
                    // kind is tested before the cast because static_cast does no check of its own.
                    if (*it != this && (*it)->Kind() == WndKind::RadioButton)
                        static_cast<Button*>(*it)->SetCheck(0);
                }
            }
        }
        SetCheck(1);
    } else if (Kind() == WndKind::CheckBox) {
        SetCheck(m_nCheck ? 0 : 1);
    }
    NotifyParent(Clicked);
}

// Only notifies: the check state stays as it is and the peer is not involved.
void Button::DoubleClick()
{
    if (!IsWindowEnabled() || !IsWindowVisible())
        return;
    NotifyParent(DoubleClicked);
}

void Button::AdoptFrom(Wnd& old)
{
    if (auto* o = Same<Button>(old))
        m_nCheck = o->m_nCheck;
    Wnd::AdoptFrom(old);
}

// ---- Static ----

bool Static::Create(const std::string& text, uint32_t style, const Rect& rect, Wnd* parent, int id)
{
    return CreateCommon(WndKind::StaticText, text, style, rect, parent, id);
}

void Static::SetIcon(int iconId)
{
    m_nIcon = iconId;
    PushToPeer(AIcon);
}

void Static::AdoptFrom(Wnd& old)
{
    if (auto* o = Same<Static>(old))
        m_nIcon = o->m_nIcon;
    Wnd::AdoptFrom(old);
}

// ---- Edit ----

bool Edit::Create(uint32_t style, const Rect& rect, Wnd* parent, int id)
{
    return CreateCommon(WndKind::Edit, "", style, rect, parent, id);
}

void Edit::SetLimitText(int maxChars)
{
    m_nLimit = maxChars;
    PushToPeer(ALimit);
}

// ModifyStyle takes the bits to remove first and the bits to add second. The flag lives in the
// window style alone, which is where IsReadOnly looks for it.
void Edit::SetReadOnly(bool readOnly)
{
    ModifyStyle(readOnly ? 0u : uint32_t(kReadOnly), readOnly ? uint32_t(kReadOnly) : 0u);
}

void Edit::SetSel(int start, int end)
{
    m_nSelStart = start;
    m_nSelEnd = end;
    PushToPeer(AEditSelection);
}

// Works on byte offsets cut to the text's length, with a negative one meaning the end, and accepts
// a selection given backwards. For "abcdef" with selection 4 to 2, inserting "X" gives "abXef" and
// leaves an empty selection at 3, just after the new text. No EditChange is sent, as this is the
// program's call and not a person's.
void Edit::ReplaceSel(const std::string& text)
{
    std::string t = GetWindowText();
    int len = int(t.size());
    int a = m_nSelStart < 0 ? len : std::min(m_nSelStart, len);
    int b = m_nSelEnd < 0 ? len : std::min(m_nSelEnd, len);
    if (b < a)
        std::swap(a, b);
    t.replace(size_t(a), size_t(b - a), text);
    m_nSelStart = m_nSelEnd = a + int(text.size());
    SetWindowText(t);
}

void Edit::UserType(const std::string& text)
{
    if (!IsWindowEnabled() || IsReadOnly())
        return;
    // Refused characters are dropped before the limit is applied, so they do not use it up: in a
    // number-only edit with limit 4, "1a2b3" becomes "123" and is not cut.
    std::string t;
    for (char c : text)
        if (!(GetStyle() & kNumber) || std::isdigit(static_cast<unsigned char>(c)))
            t += c;
    // The limit counts bytes, and one letter can take several. WholeLettersIn gives the length to
    // cut to, so that a letter is not split in the middle.
    if (m_nLimit > 0 && int(t.size()) > m_nLimit)
        t.resize(WholeLettersIn(t, size_t(m_nLimit)));
    SetWindowText(t);
    NotifyParent(EditChange);
}

void Edit::SetTextFromUser(const std::string& text) { StoreText(text); }

void Edit::AdoptFrom(Wnd& old)
{
    if (auto* o = Same<Edit>(old)) {
        m_nLimit = o->m_nLimit;
        m_nSelStart = o->m_nSelStart;
        m_nSelEnd = o->m_nSelEnd;
    }
    Wnd::AdoptFrom(old);
}

// ---- ListItems ----

int ListItems::Insert(int index, const std::string& text, bool sorted)
{
    if (sorted) {
        // The binary search relies on the rows already being in this order. upper_bound places a
        // text after its equals, so rows that differ only in case keep the order they were added
        // in: "PEAR" added to "apple", "Pear" gets index 2.
        auto it = std::upper_bound(items.begin(), items.end(), text,
                                   [](const std::string& t, const Item& i) { return CompareNoCase(t, i.text) < 0; });
        index = int(it - items.begin());
    } else if (index < 0 || index > int(items.size())) {
        index = int(items.size());
    }
    items.insert(items.begin() + index, Item{text});
    return index;
}

int ListItems::Insert(int index, const std::string& text, bool sorted, int& curSel)
{
    const int i = Insert(index, text, sorted);
    // A row inserted at or before the selected one moves it down by one: with row 2 selected,
    // inserting at 2 makes the selection 3. A selection of -1 is below every index and stays.
    if (curSel >= i)
        ++curSel;
    return i;
}

bool ListItems::Erase(int index, int& curSel)
{
    if (index < 0 || index >= int(items.size()))
        return false;
    // With row 3 selected, erasing row 1 moves the selection to 2, while erasing row 3 itself
    // clears it to -1 and does not pass it to a neighbour.
    items.erase(items.begin() + index);
    if (curSel == index)
        curSel = -1;
    else if (curSel > index)
        --curSel;
    return true;
}

// Starts at the row after `start` and looks at each row once, `start` itself last. With 3 rows and
// start 1 the order is 2, 0, 1; a start of -1 begins at row 0. An empty list never enters the
// loop, so there is no division by zero.
int ListItems::FindPrefix(int start, const std::string& prefix) const
{
    const int n = int(items.size());
    for (int k = 0; k < n; ++k) {
        const int i = (start + 1 + k + n) % n;
        if (StartsWithNoCase(items[size_t(i)].text, prefix))
            return i;
    }
    return -1;
}

// Walks the rows in the same order as FindPrefix, but the whole text must match, apart from case.
int ListItems::FindExact(int start, const std::string& text) const
{
    const int n = int(items.size());
    for (int k = 0; k < n; ++k) {
        const int i = (start + 1 + k + n) % n;
        if (CompareNoCase(items[size_t(i)].text, text) == 0)
            return i;
    }
    return -1;
}

// ---- ListBox ----

bool ListBox::Create(uint32_t style, const Rect& rect, Wnd* parent, int id)
{
    return CreateCommon(WndKind::ListBox, "", style, rect, parent, id);
}

int ListBox::AddString(const std::string& text)
{
    const int i = m_list.Insert(-1, text, (GetStyle() & kSort) != 0, m_nCurSel);
    PushToPeer(AItemInserted, i);
    return i;
}

int ListBox::InsertString(int index, const std::string& text)
{
    const int i = m_list.Insert(index, text, false, m_nCurSel);
    PushToPeer(AItemInserted, i);
    return i;
}

int ListBox::DeleteString(int index)
{
    if (!m_list.Erase(index, m_nCurSel))
        return LB_ERR;
    PushToPeer(AItemRemoved, index);
    return GetCount();
}

// Rows go straight into m_list, since AddString would push AItemInserted for each one. The single
// AItems push at the end covers the rows, the cleared selection and the reset top row.
void ListBox::ResetContent(const std::vector<std::string>& rows)
{
    m_list.items.clear();
    m_nCurSel = -1;
    m_nTop = 0;
    const bool sorted = (GetStyle() & kSort) != 0;
    for (const std::string& text : rows)
        m_list.Insert(-1, text, sorted, m_nCurSel);
    PushToPeer(AItems);
}

// An index of -1 is valid and clears the selection, yet it also returns LB_ERR, so the result
// alone does not tell clearing from a bad index.
int ListBox::SetCurSel(int index)
{
    if (index < -1 || index >= GetCount()) {
        m_nCurSel = -1;
        PushToPeer(ASelection);
        return LB_ERR;
    }
    m_nCurSel = index;
    // A multiple-selection list also keeps a flag on each row. These are brought in line here,
    // leaving `index` as the sole selected row, or none for -1.
    if (GetStyle() & kMultipleSel)
        for (size_t i = 0; i < m_list.items.size(); ++i)
            m_list.items[i].selected = int(i) == index;
    PushToPeer(ASelection);
    return index < 0 ? LB_ERR : index;
}

std::string ListBox::GetText(int index) const
{
    return index >= 0 && index < GetCount() ? m_list.items[size_t(index)].text : std::string();
}

int ListBox::GetText(int index, std::string& text) const
{
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    text = m_list.items[size_t(index)].text;
    return int(text.size());
}

int ListBox::GetTextLen(int index) const
{
    return index >= 0 && index < GetCount() ? int(m_list.items[size_t(index)].text.size()) : LB_ERR;
}

int ListBox::FindString(int start, const std::string& prefix) const { return m_list.FindPrefix(start, prefix); }
int ListBox::FindStringExact(int start, const std::string& text) const { return m_list.FindExact(start, text); }

int ListBox::SelectString(int start, const std::string& prefix)
{
    const int i = FindString(start, prefix);
    if (i >= 0)
        SetCurSel(i);
    return i;
}

int ListBox::SetItemData(int index, intptr_t data)
{
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    m_list.items[size_t(index)].data = data;
    return 0;
}

// A bad index gives LB_ERR, which is -1, so a row whose stored data is -1 reads the same.
intptr_t ListBox::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? m_list.items[size_t(index)].data : LB_ERR;
}

int ListBox::SetTopIndex(int index)
{
    // The lower bound of 1 on the count lets an empty list accept top index 0.
    if (index < 0 || index >= std::max(1, GetCount()))
        return LB_ERR;
    m_nTop = index;
    PushToPeer(APos);
    return 0;
}

// Multiple-selection lists answer from the flags on the rows, others from m_nCurSel, so the style
// decides which of the two is the selection.
int ListBox::GetSel(int index) const
{
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    if (GetStyle() & kMultipleSel)
        return m_list.items[size_t(index)].selected ? 1 : 0;
    return index == m_nCurSel ? 1 : 0;
}

// Works only on multiple-selection lists. A negative index sets or clears every row. m_nCurSel
// follows only when one particular row is being selected; deselecting or changing all rows leaves
// it where it was.
int ListBox::SetSel(int index, bool select)
{
    if (!(GetStyle() & kMultipleSel))
        return LB_ERR;
    if (index >= GetCount())
        return LB_ERR;
    for (size_t i = 0; i < m_list.items.size(); ++i)
        if (index < 0 || int(i) == index)
            m_list.items[i].selected = select;
    if (select && index >= 0)
        m_nCurSel = index;
    PushToPeer(ASelection);
    return 0;
}

int ListBox::GetSelCount() const
{
    if (!(GetStyle() & kMultipleSel))
        return LB_ERR;
    return int(
        std::count_if(m_list.items.begin(), m_list.items.end(), [](const ListItems::Item& i) { return i.selected; }));
}

// Serves both kinds of list and gives the rows in ascending order. A single-selection list yields
// at most one row.
std::vector<int> ListBox::GetSelItems() const
{
    std::vector<int> rows;
    for (size_t i = 0; i < m_list.items.size(); ++i)
        if ((GetStyle() & kMultipleSel) ? m_list.items[i].selected : int(i) == m_nCurSel)
            rows.push_back(int(i));
    return rows;
}

void ListBox::UserSelect(int index)
{
    if (!IsWindowEnabled() || index < 0 || index >= GetCount())
        return;
    SetCurSel(index);
    NotifyParent(SelChange, index);
}

// The parent gets SelChange from UserSelect first and DoubleClicked after it, when the row is
// already selected.
void ListBox::UserDoubleClick(int index)
{
    if (!IsWindowEnabled() || index < 0 || index >= GetCount())
        return;
    UserSelect(index);
    NotifyParent(DoubleClicked, index);
}

void ListBox::UserFocus()
{
    if (!IsWindowEnabled())
        return;
    SetFocus();
    // The qualifier is needed: inside the class, plain SetFocus names the member function called
    // just above, not the notification code.
    NotifyParent(fw::SetFocus);
}

// Replaces the whole set of row flags by `rows`, skipping indexes that do not exist. m_nCurSel is
// left alone.
void ListBox::SetMultiSelFromUser(const std::vector<int>& rows)
{
    for (auto& item : m_list.items)
        item.selected = false;
    for (int r : rows)
        if (r >= 0 && r < GetCount())
            m_list.items[size_t(r)].selected = true;
}

void ListBox::AdoptFrom(Wnd& old)
{
    if (auto* o = Same<ListBox>(old)) {
        m_list = o->m_list;
        m_nCurSel = o->m_nCurSel;
        m_nTop = o->m_nTop;
    }
    Wnd::AdoptFrom(old);
}

// ---- ComboBox ----

bool ComboBox::Create(uint32_t style, const Rect& rect, Wnd* parent, int id)
{
    // A style that names no combo type becomes a drop-down list, which has no edit field, so
    // HasEdit is false for it.
    if (!(style & (kSimple | kDropDown | kDropDownList)))
        style |= kDropDownList;
    return CreateCommon(WndKind::ComboBox, "", style, rect, parent, id);
}

int ComboBox::AddString(const std::string& text)
{
    const int i = m_list.Insert(-1, text, (GetStyle() & kSort) != 0, m_nCurSel);
    PushToPeer(AItemInserted, i);
    return i;
}

int ComboBox::InsertString(int index, const std::string& text)
{
    const int i = m_list.Insert(index, text, false, m_nCurSel);
    PushToPeer(AItemInserted, i);
    return i;
}

int ComboBox::DeleteString(int index)
{
    if (!m_list.Erase(index, m_nCurSel))
        return CB_ERR;
    PushToPeer(AItemRemoved, index);
    return GetCount();
}

// The edit text goes too, so nothing typed or picked earlier outlives the rows.
void ComboBox::ResetContent()
{
    m_list.items.clear();
    m_nCurSel = -1;
    m_strEdit.clear();
    PushToPeer(AItems);
}

// A bad index is treated as -1: the selection and the edit text are both cleared and CB_ERR comes
// back. A good one copies the row's text into the edit field, and the length limit does not apply
// to that copy.
int ComboBox::SetCurSel(int index)
{
    if (index < -1 || index >= GetCount())
        index = -1;
    m_nCurSel = index;
    m_strEdit = index >= 0 ? m_list.items[size_t(index)].text : std::string();
    PushToPeer(ASelection);
    return index < 0 ? CB_ERR : index;
}

std::string ComboBox::GetLBText(int index) const
{
    return index >= 0 && index < GetCount() ? m_list.items[size_t(index)].text : std::string();
}

int ComboBox::GetLBTextLen(int index) const
{
    return index >= 0 && index < GetCount() ? int(m_list.items[size_t(index)].text.size()) : CB_ERR;
}

int ComboBox::FindString(int start, const std::string& prefix) const { return m_list.FindPrefix(start, prefix); }
int ComboBox::FindStringExact(int start, const std::string& text) const { return m_list.FindExact(start, text); }

int ComboBox::SelectString(int start, const std::string& prefix)
{
    const int i = FindString(start, prefix);
    if (i >= 0)
        SetCurSel(i);
    return i;
}

int ComboBox::SetItemData(int index, intptr_t data)
{
    if (index < 0 || index >= GetCount())
        return CB_ERR;
    m_list.items[size_t(index)].data = data;
    return 0;
}

intptr_t ComboBox::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? m_list.items[size_t(index)].data : CB_ERR;
}

void ComboBox::SetEditSel(int start, int end)
{
    m_nEditSelStart = start;
    m_nEditSelEnd = end;
    PushToPeer(AEditSelection);
}

void ComboBox::LimitText(int maxChars)
{
    m_nLimit = maxChars;
    PushToPeer(ALimit);
}

// Does nothing for a drop-down list, whose text is that of its selected row. The limit is applied
// here and so holds for text set by the program as well as typed; Edit applies its limit only in
// UserType.
void ComboBox::SetWindowText(const std::string& text)
{
    if (!HasEdit())
        return;
    m_strEdit =
        m_nLimit > 0 && int(text.size()) > m_nLimit ? text.substr(0, WholeLettersIn(text, size_t(m_nLimit))) : text;
    PushToPeer(AText);
}

std::string ComboBox::GetWindowText() const
{
    if (HasEdit())
        return m_strEdit;
    // With nothing selected this asks for row -1, which GetLBText answers with an empty text.
    return GetLBText(m_nCurSel);
}

// Sends two notifications in a fixed order, SelChange and then SelEndOk, both after the selection
// and edit text have been updated.
void ComboBox::UserSelect(int index)
{
    if (!IsWindowEnabled() || index < 0 || index >= GetCount())
        return;
    SetCurSel(index);
    NotifyParent(SelChange, index);
    NotifyParent(SelEndOk, index);
}

void ComboBox::UserType(const std::string& text)
{
    if (!IsWindowEnabled() || !HasEdit())
        return;
    SetWindowText(text);
    // Typed text belongs to no row, even if it equals one, so the selection is dropped before the
    // parent hears of the change.
    m_nCurSel = -1;
    NotifyParent(EditChange);
}

// Takes the index as the toolkit reports it. For an index that is no row, such as -1, the edit
// text stays as it was.
void ComboBox::SetSelFromUser(int index)
{
    m_nCurSel = index;
    if (index >= 0 && index < GetCount())
        m_strEdit = m_list.items[size_t(index)].text;
}

void ComboBox::AdoptFrom(Wnd& old)
{
    if (auto* o = Same<ComboBox>(old)) {
        m_list = o->m_list;
        m_nCurSel = o->m_nCurSel;
        m_strEdit = o->m_strEdit;
        m_nLimit = o->m_nLimit;
    }
    Wnd::AdoptFrom(old);
}

// ---- ListCtrl ----

bool ListCtrl::Create(uint32_t style, const Rect& rect, Wnd* parent, int id)
{
    // PreCreateWindow gets the style by reference, so a derived list can change it before the
    // window is made, or refuse creation by returning false.
    if (!PreCreateWindow(style))
        return false;
    return CreateCommon(WndKind::ListView, "", style, rect, parent, id);
}

int ListCtrl::InsertColumn(int index, const std::string& heading, int format, int width)
{
    if (index < 0 || index > int(m_columns.size()))
        index = int(m_columns.size());
    // A negative width asks for one estimated from the heading: "Name" has 4 bytes and gets 8 * 4
    // + 12 = 44.
    if (width < 0)
        width = 8 * int(heading.size()) + 12;
    m_columns.insert(m_columns.begin() + index, ListColumn{heading, width, format});
    // Rows hold only as many texts as were set, and missing ones read as empty, so only rows
    // reaching past the new column need a gap: inserting at 1 turns a, b, c into a, empty, b, c.
    // At index 0 the texts stay put, so a row's first text always remains in the first column.
    for (Row& r : m_rows)
        if (int(r.texts.size()) > index && index > 0)
            r.texts.insert(r.texts.begin() + index, std::string());
    PushToPeer(AItems);
    return index;
}

// Takes the column's text out of each row as well, so the later texts move left together with
// their headings. Rows too short to have a text there are left alone.
bool ListCtrl::DeleteColumn(int index)
{
    if (index < 0 || index >= int(m_columns.size()))
        return false;
    m_columns.erase(m_columns.begin() + index);
    for (Row& r : m_rows)
        if (int(r.texts.size()) > index)
            r.texts.erase(r.texts.begin() + index);
    PushToPeer(AItems);
    return true;
}

// Deleting the old columns also removes their texts from existing rows, so rows should be filled
// after this call. A negative width in a ColumnSpec gives the width estimated from the heading.
void ListCtrl::SetColumns(std::span<const ColumnSpec> columns)
{
    while (GetColumnCount() > 0)
        DeleteColumn(0);
    for (const ColumnSpec& column : columns)
        InsertColumn(GetColumnCount(), std::string(column.heading), LVCFMT_LEFT, column.width);
}

int ListCtrl::GetColumnWidth(int column) const
{
    return column >= 0 && column < int(m_columns.size()) ? m_columns[size_t(column)].width : 0;
}

bool ListCtrl::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= int(m_columns.size()))
        return false;
    m_columns[size_t(column)].width = width;
    PushToPeer(AItems);
    return true;
}

int ListCtrl::InsertItem(int index, const std::string& text)
{
    if (index < 0 || index > int(m_rows.size()))
        index = int(m_rows.size());
    Row row;
    row.texts.push_back(text);
    m_rows.insert(m_rows.begin() + index, std::move(row));
    // Focus is kept as an index and has to be moved by hand, whereas selection and item data are
    // stored in the row and travel with it.
    if (m_nFocus >= index)
        ++m_nFocus;
    PushToPeer(AItemInserted, index);
    return index;
}

bool ListCtrl::SetItemText(int item, int column, const std::string& text)
{
    if (item < 0 || item >= int(m_rows.size()) || column < 0)
        return false;
    auto& texts = m_rows[size_t(item)].texts;
    // The row grows to reach the column, with empty texts in between: setting column 3 on a row
    // with one text leaves columns 1 and 2 empty. The column need not exist yet.
    if (int(texts.size()) <= column)
        texts.resize(size_t(column) + 1);
    texts[size_t(column)] = text;
    PushToPeer(AItemChanged, item);
    return true;
}

std::string ListCtrl::GetItemText(int item, int column) const
{
    if (item < 0 || item >= int(m_rows.size()) || column < 0)
        return std::string();
    const auto& texts = m_rows[size_t(item)].texts;
    return column < int(texts.size()) ? texts[size_t(column)] : std::string();
}

bool ListCtrl::DeleteItem(int item)
{
    if (item < 0 || item >= int(m_rows.size()))
        return false;
    m_rows.erase(m_rows.begin() + item);
    if (m_nFocus == item)
        m_nFocus = -1;
    else if (m_nFocus > item)
        --m_nFocus;
    PushToPeer(AItemRemoved, item);
    return true;
}

bool ListCtrl::DeleteAllItems()
{
    m_rows.clear();
    m_nFocus = -1;
    PushToPeer(AItems);
    return true;
}

bool ListCtrl::SetItemData(int item, intptr_t data)
{
    if (item < 0 || item >= int(m_rows.size()))
        return false;
    m_rows[size_t(item)].data = data;
    return true;
}

intptr_t ListCtrl::GetItemData(int item) const
{
    return item >= 0 && item < int(m_rows.size()) ? m_rows[size_t(item)].data : 0;
}

// At most one row has the focus, so it is held in m_nFocus and not in the rows. The LVIS_FOCUSED
// bit is put together here on each request.
unsigned ListCtrl::GetItemState(int item, unsigned mask) const
{
    if (item < 0 || item >= int(m_rows.size()))
        return 0;
    unsigned s = m_rows[size_t(item)].state & ~unsigned(LVIS_FOCUSED);
    if (item == m_nFocus)
        s |= LVIS_FOCUSED;
    return s & mask;
}

// Changes only the bits named in `mask`, on one row or, with item -1, on all of them. State 0 with
// mask LVIS_SELECTED therefore deselects and leaves the focus alone.
bool ListCtrl::SetItemState(int item, unsigned state, unsigned mask)
{
    if (item >= int(m_rows.size()) || item < -1)
        return false;
    const bool single = (GetStyle() & kSingleSel) != 0;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        if (item != -1 && i != item) {
            // In a single-selection list, selecting one row takes the selection from all others in
            // the same pass.
            if (single && (mask & LVIS_SELECTED) && (state & LVIS_SELECTED))
                m_rows[size_t(i)].state &= ~unsigned(LVIS_SELECTED);
            continue;
        }
        Row& r = m_rows[size_t(i)];
        // The focus bit is kept out of the stored state. With state and mask both LVIS_SELECTED |
        // LVIS_FOCUSED (3), only 2 is stored here and m_nFocus takes the focus below.
        r.state = (r.state & ~(mask & ~unsigned(LVIS_FOCUSED))) | (state & mask & ~unsigned(LVIS_FOCUSED));
        if (mask & LVIS_FOCUSED) {
            if (state & LVIS_FOCUSED)
                m_nFocus = i;
            else if (m_nFocus == i)
                m_nFocus = -1;
        }
    }
    PushToPeer(ASelection);
    return true;
}

// Looks strictly after `start`, so -1 begins at row 0, and does not wrap. All bits of the mask
// must be set; a mask of 0 accepts any row. Passing each result back as `start` visits every
// match.
int ListCtrl::GetNextItem(int start, unsigned stateMask) const
{
    for (int i = std::max(0, start + 1); i < int(m_rows.size()); ++i)
        if (stateMask == 0 || (GetItemState(i, stateMask) & stateMask) == stateMask)
            return i;
    return -1;
}

int ListCtrl::GetSelectionMark() const { return GetNextItem(-1, LVIS_SELECTED); }

int ListCtrl::GetSelectedCount() const
{
    return int(
        std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return (r.state & LVIS_SELECTED) != 0; }));
}

bool ListCtrl::EnsureVisible(int item)
{
    if (item < 0 || item >= int(m_rows.size()))
        return false;
    // Nothing is stored for this: the row is only handed to the peer to scroll to.
    PushToPeer(APos, item);
    return true;
}

void ListCtrl::SetExtendedStyle(uint32_t ex)
{
    m_nExStyle = ex;
    PushToPeer(AStyle);
}

void ListCtrl::SetBkColor(Color c)
{
    m_bk = c;
    PushToPeer(AColors);
}

void ListCtrl::SetTextBkColor(Color c)
{
    m_textBk = c;
    PushToPeer(AColors);
}

void ListCtrl::SetTextColor(Color c)
{
    m_text = c;
    PushToPeer(AColors);
}

// Without a backend the height is estimated from the font: a height of -12 gives 12 + 2 + 1 = 15,
// and 18 with the 3 added for spacing. The result is never below 14.
int ListCtrl::GetRowHeight() const
{
    const FontSpec f = RowFont();
    int h;
    if (Backend* b = CurrentBackend())
        h = b->TextMetrics(f).cy;
    else
        h = f.height < 0 ? -f.height + (-f.height) / 6 + 1 : f.height;
    return std::max(h + 3, 14);
}

int ListCtrl::GetHeaderHeight() const { return 0; }

// The peer knows where the row really is. Without one, rows are stacked from 0 as if unscrolled:
// at height 18, row 2 runs from 36 to 54. The icon rectangle has no width, as rows have no icon.
Rect ListCtrl::GetItemRect(int item, int kind) const
{
    Rect bounds;
    if (m_pPeer) {
        bounds = m_pPeer->PartRect(item);
    } else {
        int width = 0;
        for (const ListColumn& c : m_columns)
            width += c.width;
        const int top = item * GetRowHeight();
        bounds = Rect{0, top, width, top + GetRowHeight()};
    }
    if (kind == LVIR_ICON)
        return Rect{bounds.left, bounds.top, bounds.left, bounds.bottom};
    if (kind == LVIR_LABEL)
        return Rect{bounds.left, bounds.top, bounds.left + GetColumnWidth(0), bounds.bottom};
    return bounds;
}

void ListCtrl::DrawItem(DC& dc, const DrawRowInfo& info)
{
    // A selected row is highlighted only while the list has the focus, unless kShowSelAlways is
    // set. Without LVS_EX_FULLROWSELECT the highlight covers the first column alone.
    const bool selected = (info.state & LVIS_SELECTED) && (info.listHasFocus || (GetStyle() & kShowSelAlways));
    const bool fullRow = (m_nExStyle & LVS_EX_FULLROWSELECT) != 0;
    Rect row = info.rect;
    dc.FillSolidRect(row, m_textBk);
    const Font shown(RowFont());
    const Font* old = dc.SelectObject(&shown);
    // Without the transparent mode the text would paint its own background over the highlight.
    dc.SetBkMode(Transparent);
    int x = row.left;
    for (int c = 0; c < int(m_columns.size()); ++c) {
        const ListColumn& col = m_columns[size_t(c)];
        Rect cell{x, row.top, x + col.width, row.bottom};
        const bool hi = selected && (fullRow || c == 0);
        if (hi)
            dc.FillSolidRect(cell, kHighlight);
        dc.SetTextColor(hi ? kHighlightText : m_text);
        Rect text = cell;
        text.Deflate(3, 0);
        unsigned align = col.format == LVCFMT_RIGHT ? DT_RIGHT : col.format == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
        dc.DrawText(GetItemText(info.item, c), text,
                    align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        x += col.width;
        if (m_nExStyle & LVS_EX_GRIDLINES) {
            dc.SelectObject(Pen(Rgb(192, 192, 192)));
            // The line takes the last pixel inside the column, since x has already moved on to the
            // next one: a column from 0 to 50 gets it at 49.
            dc.MoveTo(x - 1, row.top);
            dc.LineTo(x - 1, row.bottom);
        }
    }
    if (m_nExStyle & LVS_EX_GRIDLINES) {
        dc.SelectObject(Pen(Rgb(192, 192, 192)));
        dc.MoveTo(row.left, row.bottom - 1);
        dc.LineTo(std::max(x, row.right), row.bottom - 1);
    }
    // The focus frame covers what the highlight would: all columns with full-row selection,
    // otherwise only the first.
    if ((info.state & LVIS_FOCUSED) && info.listHasFocus)
        dc.DrawFocusRect(Rect{row.left, row.top, fullRow ? x : row.left + GetColumnWidth(0), row.bottom});
    // The previous font goes back before `shown` is destroyed at the end of the function, so the
    // DC is not left with a font that is gone.
    dc.SelectObject(old);
}

void ListCtrl::UserClickItem(int item)
{
    if (!IsWindowEnabled())
        return;
    if (item >= 0 && item < GetItemCount()) {
        // All rows are deselected first, as SetItemState would do this by itself only in a
        // single-selection list. The parent then gets ItemChanged followed by ItemClick. A click
        // outside the rows sends only ItemClick with -1 and keeps the selection.
        SetItemState(-1, 0, LVIS_SELECTED);
        SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        NotifyParent(ItemChanged, item);
    } else {
        item = -1;
    }
    NotifyParent(ItemClick, item);
}

void ListCtrl::UserDoubleClickItem(int item)
{
    if (!IsWindowEnabled())
        return;
    UserClickItem(item);
    // The range is tested again because the handlers called during UserClickItem may have removed
    // rows; -1 is sent if the row no longer exists.
    NotifyParent(ItemDoubleClick, item >= 0 && item < GetItemCount() ? item : -1);
}

void ListCtrl::UserClickColumn(int column)
{
    if (!IsWindowEnabled() || column < 0 || column >= GetColumnCount())
        return;
    NotifyParent(ColumnClick, -1, column);
}

// Replaces the selection on all rows and skips indexes that do not exist. The focus index is taken
// as reported.
void ListCtrl::SetSelectionFromUser(const std::vector<int>& rows, int focused)
{
    for (Row& r : m_rows)
        r.state &= ~unsigned(LVIS_SELECTED);
    for (int i : rows)
        if (i >= 0 && i < int(m_rows.size()))
            m_rows[size_t(i)].state |= LVIS_SELECTED;
    m_nFocus = focused;
}

void ListCtrl::AdoptFrom(Wnd& old)
{
    if (auto* o = Same<ListCtrl>(old)) {
        m_columns = o->m_columns;
        m_rows = o->m_rows;
        m_nExStyle = o->m_nExStyle;
        m_bk = o->m_bk;
        m_textBk = o->m_textBk;
        m_text = o->m_text;
        m_nFocus = o->m_nFocus;
    }
    Wnd::AdoptFrom(old);
}

// ---- SliderCtrl ----

bool SliderCtrl::Create(uint32_t style, const Rect& rect, Wnd* parent, int id)
{
    return CreateCommon(WndKind::Slider, "", style, rect, parent, id);
}

void SliderCtrl::SetRange(int minPos, int maxPos, bool)
{
    m_nMin = minPos;
    m_nMax = maxPos;
    // std::clamp needs its lower bound first, so the ends are ordered here and a range given
    // backwards works too. A position outside the new range moves to the nearer end: 80 becomes 50
    // when the range shrinks to 0 to 50.
    m_nPos = std::clamp(m_nPos, std::min(m_nMin, m_nMax), std::max(m_nMin, m_nMax));
    PushToPeer(ARange);
}

void SliderCtrl::SetPos(int pos)
{
    m_nPos = std::clamp(pos, std::min(m_nMin, m_nMax), std::max(m_nMin, m_nMax));
    PushToPeer(APos);
}

void SliderCtrl::SetTicFreq(int freq)
{
    m_nTicFreq = freq;
    PushToPeer(ATicks);
}

void SliderCtrl::UserMove(int pos)
{
    if (!IsWindowEnabled())
        return;
    SetPos(pos);
    // Sends m_nPos and not `pos`, so the parent gets the position after clamping: moving to 130 in
    // a range of 0 to 100 reports 100.
    NotifyParent(SliderMove, -1, -1, m_nPos);
}

void SliderCtrl::AdoptFrom(Wnd& old)
{
    if (auto* o = Same<SliderCtrl>(old)) {
        m_nMin = o->m_nMin;
        m_nMax = o->m_nMax;
        m_nPos = o->m_nPos;
        m_nTicFreq = o->m_nTicFreq;
        m_nPage = o->m_nPage;
        m_nLine = o->m_nLine;
    }
    Wnd::AdoptFrom(old);
}

// ---- ProgressCtrl ----

bool ProgressCtrl::Create(uint32_t style, const Rect& rect, Wnd* parent, int id)
{
    return CreateCommon(WndKind::Progress, "", style, rect, parent, id);
}

void ProgressCtrl::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    m_nPos = std::clamp(m_nPos, std::min(lower, upper), std::max(lower, upper));
    PushToPeer(ARange);
}

// The previous position is returned even when the new one had to be clamped. OffsetPos relies on
// this clamping to stay in the range.
int ProgressCtrl::SetPos(int pos)
{
    const int old = m_nPos;
    m_nPos = std::clamp(pos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
    PushToPeer(APos);
    return old;
}

int ProgressCtrl::StepIt()
{
    const int old = m_nPos;
    int pos = m_nPos + m_nStep;
    // With range 0 to 100 and step 10, 95 goes to 105 and wraps to 5, while 90 goes to exactly 100
    // and stays there until the next step. The wrap is done once, so the clamp below catches a
    // step larger than the range: 250 from 0 wraps to 150 and ends at 100. A negative step does
    // not wrap but stops at the lower end.
    if (pos > m_nUpper)
        pos = m_nLower + (pos - m_nUpper);  // the bar wraps around as the common control does
    m_nPos = std::clamp(pos, m_nLower, m_nUpper);
    PushToPeer(APos);
    return old;
}

void ProgressCtrl::AdoptFrom(Wnd& old)
{
    if (auto* o = Same<ProgressCtrl>(old)) {
        m_nLower = o->m_nLower;
        m_nUpper = o->m_nUpper;
        m_nPos = o->m_nPos;
        m_nStep = o->m_nStep;
    }
    Wnd::AdoptFrom(old);
}

}  // namespace fw
