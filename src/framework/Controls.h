#pragma once
#include "framework/Wnd.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Controls addressed by id: the object keeps its content (texts, rows, selection, check,
// range), so it can be filled before its window exists and read after the user changed it.
// Each control has a few "person" calls (Click, UserSelect, ...) that act as a person's input
// would, notification included: tests drive dialogs with them.
namespace fw {

// The state a button owner-draw routine is given.
struct DrawItemState {
    bool selected = false;  // pressed
    bool focused = false;
    bool disabled = false;
    bool hot = false;  // pointer over it
};

// Push button, check box, radio button or group box.
class Button : public Wnd {
public:
    Button() { SetKind(WndKind::PushButton); }
    // kind: PushButton (kDefault for the default button, kOwnerDraw to draw it yourself),
    // CheckBox, RadioButton or GroupBox.
    bool Create(const std::string& text, uint32_t style, const Rect& rect, Wnd* parent, int id,
                WndKind kind = WndKind::PushButton);
    void SetCheck(int check);  // 0 clear, 1 checked
    int GetCheck() const { return m_nCheck; }
    bool IsDefault() const { return (GetStyle() & kDefault) != 0; }
    bool IsPressed() const { return m_bPressed; }
    // Owner-drawn buttons draw themselves here (rect = client rectangle).
    virtual void DrawItem(DC& dc, const Rect& rect, const DrawItemState& state) {}
    // A person's click: nothing when disabled or hidden; an auto radio button checks itself
    // and clears the others of its group, a check box toggles; then Clicked goes to the parent.
    void Click();
    void DoubleClick();

    // backend: the toolkit's button was clicked (radio and check logic, then Clicked).
    void ClickedByUser();
    void SetPressedFlag(bool pressed) { m_bPressed = pressed; }
    void SetCheckFromUser(int check) { m_nCheck = check; }

protected:
    void AdoptFrom(Wnd& old) override;

private:
    int m_nCheck = 0;
    bool m_bPressed = false;
};

// Static text or static icon (text "#<id>" or SetIcon).
class Static : public Wnd {
public:
    Static() { SetKind(WndKind::StaticText); }
    bool Create(const std::string& text, uint32_t style, const Rect& rect, Wnd* parent, int id = IDC_STATIC);
    void SetIcon(int iconId);
    int GetIconId() const { return m_nIcon; }

protected:
    void AdoptFrom(Wnd& old) override;

private:
    friend class Dialog;
    int m_nIcon = 0;
};

class Edit : public Wnd {
public:
    Edit() { SetKind(WndKind::Edit); }
    bool Create(uint32_t style, const Rect& rect, Wnd* parent, int id);
    void SetLimitText(int maxChars);  // in the bytes a text is kept in; 0: no limit
    int GetLimitText() const { return m_nLimit; }
    void SetReadOnly(bool readOnly = true);
    bool IsReadOnly() const { return (GetStyle() & kReadOnly) != 0; }
    void SetSel(int start, int end);  // bytes of the text; start -1: none, end -1: to the end
    void GetSel(int& start, int& end) const
    {
        start = m_nSelStart;
        end = m_nSelEnd;
    }
    void ReplaceSel(const std::string& text);
    // A person typing: replaces the text (a number-only edit refuses other characters, the
    // limit cuts it) and sends EditChange. Nothing when read-only or disabled.
    void UserType(const std::string& text);

    // backend
    void SetTextFromUser(const std::string& text);

protected:
    void AdoptFrom(Wnd& old) override;

private:
    int m_nLimit = 0;
    int m_nSelStart = 0, m_nSelEnd = 0;
};

// One list of texts with item data, shared by list boxes and combo boxes.
struct ListItems {
    struct Item {
        std::string text;
        intptr_t data = 0;
        bool selected = false;  // multiple-selection list boxes
    };
    std::vector<Item> items;
    int Insert(int index, const std::string& text, bool sorted);
    // The same, keeping a current-selection index on its item.
    int Insert(int index, const std::string& text, bool sorted, int& curSel);
    // Removes item `index` (false when there is none), keeping `curSel` on its item or -1.
    bool Erase(int index, int& curSel);
    int FindPrefix(int start, const std::string& prefix) const;  // case-insensitive, wraps
    int FindExact(int start, const std::string& text) const;     // case-insensitive, wraps
};

constexpr int LB_ERR = -1;

class ListBox : public Wnd {
public:
    ListBox() { SetKind(WndKind::ListBox); }
    bool Create(uint32_t style, const Rect& rect, Wnd* parent, int id);
    int AddString(const std::string& text);                // sorted lists insert in order
    int InsertString(int index, const std::string& text);  // -1: at the end
    int DeleteString(int index);                           // the count left, LB_ERR for a bad index
    // Empties the list, then adds the rows in order (a sorted list sorts them), shown in one go:
    // the toolkit takes a long list whole much faster than row by row.
    void ResetContent(const std::vector<std::string>& rows = {});
    int GetCount() const { return int(m_list.items.size()); }
    int GetCurSel() const { return m_nCurSel; }
    int SetCurSel(int index);  // -1 clears; LB_ERR for a bad index
    std::string GetText(int index) const;
    int GetText(int index, std::string& text) const;
    int GetTextLen(int index) const;
    int FindString(int start, const std::string& prefix) const;
    int FindStringExact(int start, const std::string& text) const;
    int SelectString(int start, const std::string& prefix);
    int SetItemData(int index, intptr_t data);
    intptr_t GetItemData(int index) const;
    int GetTopIndex() const { return m_nTop; }
    int SetTopIndex(int index);
    // multiple selection
    int GetSel(int index) const;
    int SetSel(int index, bool select = true);  // -1: all
    int GetSelCount() const;
    std::vector<int> GetSelItems() const;
    const ListItems& Items() const { return m_list; }

    // A person selecting row `index` (SelChange to the parent when the list notifies),
    // double-clicking it (selects it, then DoubleClicked), or clicking into the list (focus).
    void UserSelect(int index);
    void UserDoubleClick(int index);
    void UserFocus();

    // backend
    void SetSelFromUser(int index) { m_nCurSel = index; }
    void SetMultiSelFromUser(const std::vector<int>& rows);

protected:
    void AdoptFrom(Wnd& old) override;

private:
    ListItems m_list;
    int m_nCurSel = -1;
    int m_nTop = 0;
};

constexpr int CB_ERR = -1;

class ComboBox : public Wnd {
public:
    ComboBox() { SetKind(WndKind::ComboBox); }
    // style: kSimple, kDropDown or kDropDownList (the default), kSort.
    bool Create(uint32_t style, const Rect& rect, Wnd* parent, int id);
    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return int(m_list.items.size()); }
    int GetCurSel() const { return m_nCurSel; }
    int SetCurSel(int index);  // also puts the text in the edit field
    std::string GetLBText(int index) const;
    void GetLBText(int index, std::string& text) const { text = GetLBText(index); }
    int GetLBTextLen(int index) const;
    int FindString(int start, const std::string& prefix) const;
    int FindStringExact(int start, const std::string& text) const;
    int SelectString(int start, const std::string& prefix);
    int SetItemData(int index, intptr_t data);
    intptr_t GetItemData(int index) const;
    void LimitText(int maxChars);  // the edit field's, as an edit box's; 0: no limit
    int GetLimitText() const { return m_nLimit; }
    void SetEditSel(int start, int end);  // the edit field's, as an edit box's SetSel
    void GetEditSel(int& start, int& end) const
    {
        start = m_nEditSelStart;
        end = m_nEditSelEnd;
    }
    bool HasEdit() const { return (GetStyle() & (kSimple | kDropDown)) != 0; }
    // The edit field's text (the selected row's text for a drop-down list).
    void SetWindowText(const std::string& text) override;
    std::string GetWindowText() const override;
    const ListItems& Items() const { return m_list; }

    // A person picking row `index` from the list (SelChange), or typing in the edit field.
    void UserSelect(int index);
    void UserType(const std::string& text);

    // backend
    void SetSelFromUser(int index);
    void SetEditFromUser(const std::string& text) { m_strEdit = text; }

protected:
    void AdoptFrom(Wnd& old) override;

private:
    ListItems m_list;
    int m_nCurSel = -1;
    std::string m_strEdit;
    int m_nLimit = 0;
    int m_nEditSelStart = 0, m_nEditSelEnd = 0;
};

// A report-style list view: columns, rows with sub-items, colours, optional owner drawing.
enum ColumnFormat { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };
enum ListItemState : unsigned { LVIS_FOCUSED = 1, LVIS_SELECTED = 2, LVIS_DROPHILITED = 8 };
enum ItemRectKind { LVIR_BOUNDS = 0, LVIR_ICON = 1, LVIR_LABEL = 2 };

struct ListColumn {
    std::string text;
    int width = 50;
    int format = LVCFMT_LEFT;
};

// A column of a table written in code: its heading and width.
struct ColumnSpec {
    std::string_view heading;
    int width;
};

// What DrawItem is given for one row.
struct DrawRowInfo {
    int item = 0;
    Rect rect;           // the row's rectangle in the list's client coordinates
    unsigned state = 0;  // ListItemState bits
    bool listHasFocus = false;
};

class ListCtrl : public Wnd {
public:
    ListCtrl() { SetKind(WndKind::ListView); }
    bool Create(uint32_t style, const Rect& rect, Wnd* parent, int id);
    virtual bool PreCreateWindow(uint32_t& style) { return true; }  // adjust styles of Create

    int InsertColumn(int index, const std::string& heading, int format = LVCFMT_LEFT, int width = -1);
    bool DeleteColumn(int index);
    // Replaces every column by `columns`, in order, left-aligned.
    void SetColumns(std::span<const ColumnSpec> columns);
    int GetColumnCount() const { return int(m_columns.size()); }
    int GetColumnWidth(int column) const;
    bool SetColumnWidth(int column, int width);
    const ListColumn& GetColumn(int column) const { return m_columns.at(column); }

    int InsertItem(int index, const std::string& text);  // returns the row's index
    bool SetItemText(int item, int column, const std::string& text);
    std::string GetItemText(int item, int column) const;
    bool DeleteItem(int item);
    bool DeleteAllItems();
    int GetItemCount() const { return int(m_rows.size()); }
    bool SetItemData(int item, intptr_t data);
    intptr_t GetItemData(int item) const;
    unsigned GetItemState(int item, unsigned mask) const;
    bool SetItemState(int item, unsigned state, unsigned mask);
    int GetNextItem(int start, unsigned stateMask) const;  // next row after start with the state
    int GetSelectionMark() const;                          // first selected row, -1 when none
    int GetSelectedCount() const;
    bool EnsureVisible(int item);

    void SetExtendedStyle(uint32_t ex);
    uint32_t GetExtendedStyle() const { return m_nExStyle; }
    void SetBkColor(Color c);
    void SetTextBkColor(Color c);
    void SetTextColor(Color c);
    Color GetBkColor() const { return m_bk; }
    Color GetTextBkColor() const { return m_textBk; }
    Color GetTextColor() const { return m_text; }
    int GetRowHeight() const;  // from the font of the rows
    // The font the rows are drawn in (by default the list's own, or its dialog's).
    virtual FontSpec RowFont() const { return EffectiveFont(); }
    int GetHeaderHeight() const;
    // Rectangles of a row in the coordinates of the rows' area (below the headings): the whole
    // row, its icon (empty) or its first-column label.
    Rect GetItemRect(int item, int kind) const;

    // Draws one row. The default paints the row with the list's colours, the selection and
    // grid lines; owner-drawn lists (kOwnerDraw) override it.
    virtual void DrawItem(DC& dc, const DrawRowInfo& info);
    // A column whose texts may be cut so that the columns fit the rows' area; the cell's whole
    // text shown in a tip when its column cuts it (empty: no tip).
    virtual bool ColumnGivesWay(int column) const { return false; }
    virtual std::string CellTip(int item, int column) const { return {}; }
    // The rows' area changed its size (a scroll bar came or went, the list was resized).
    virtual void OnRowsAreaResized() {}

    // A person clicking row `item` (selects it; ItemClick), double-clicking it, or clicking
    // heading `column` (ColumnClick).
    void UserClickItem(int item);
    void UserDoubleClickItem(int item);
    void UserClickColumn(int column);

    // backend
    const std::vector<ListColumn>& Columns() const { return m_columns; }
    void SetSelectionFromUser(const std::vector<int>& rows, int focused);
    void SetColumnWidthFromUser(int column, int width)
    {
        if (column >= 0 && column < int(m_columns.size()))
            m_columns[size_t(column)].width = width;
    }
    int FocusedItem() const { return m_nFocus; }

protected:
    void AdoptFrom(Wnd& old) override;

private:
    struct Row {
        std::vector<std::string> texts;
        intptr_t data = 0;
        unsigned state = 0;
    };
    std::vector<ListColumn> m_columns;
    std::vector<Row> m_rows;
    uint32_t m_nExStyle = 0;
    Color m_bk = kWindowBack, m_textBk = kWindowBack, m_text = kBlack;
    int m_nFocus = -1;
};

class SliderCtrl : public Wnd {
public:
    SliderCtrl() { SetKind(WndKind::Slider); }
    bool Create(uint32_t style, const Rect& rect, Wnd* parent, int id);
    void SetRange(int minPos, int maxPos, bool redraw = false);
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    void SetPos(int pos);
    int GetPos() const { return m_nPos; }
    void SetTicFreq(int freq);
    int GetTicFreq() const { return m_nTicFreq; }
    void SetPageSize(int size) { m_nPage = size; }
    void SetLineSize(int size) { m_nLine = size; }
    // A person moving the thumb: SliderMove with the new position goes to the parent.
    void UserMove(int pos);

    // backend
    void SetPosFromUser(int pos) { m_nPos = pos; }

protected:
    void AdoptFrom(Wnd& old) override;

private:
    int m_nMin = 0, m_nMax = 100, m_nPos = 0, m_nTicFreq = 1, m_nPage = 10, m_nLine = 1;
};

class ProgressCtrl : public Wnd {
public:
    ProgressCtrl() { SetKind(WndKind::Progress); }
    bool Create(uint32_t style, const Rect& rect, Wnd* parent, int id);
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const
    {
        lower = m_nLower;
        upper = m_nUpper;
    }
    int SetPos(int pos);  // returns the previous position
    int GetPos() const { return m_nPos; }
    int SetStep(int step)
    {
        int o = m_nStep;
        m_nStep = step;
        return o;
    }
    int StepIt();
    int OffsetPos(int delta) { return SetPos(m_nPos + delta); }

protected:
    void AdoptFrom(Wnd& old) override;

private:
    int m_nLower = 0, m_nUpper = 100, m_nPos = 0, m_nStep = 10;
};

}  // namespace fw
