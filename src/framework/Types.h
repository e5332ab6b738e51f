#pragma once
#include <cstdint>
#include <string>

// Plain value types shared by every part of the framework. No toolkit type appears in any
// framework header: the Qt backend (framework/qt) is the only code that sees Qt.
namespace fw {

// A colour as red, green and blue bytes (red in the low byte, as colour references are
// stored in the program's data).
using Color = uint32_t;
constexpr Color Rgb(int r, int g, int b) { return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16); }
constexpr int RedOf(Color c) { return int(c & 0xFF); }
constexpr int GreenOf(Color c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return int((c >> 16) & 0xFF); }

// Colours the system would give a classic desktop program.
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kButtonFace = Rgb(212, 208, 200);
constexpr Color kButtonText = Rgb(0, 0, 0);
constexpr Color kButtonShadow = Rgb(128, 128, 128);
constexpr Color kButtonHighlight = Rgb(255, 255, 255);
constexpr Color kHighlight = Rgb(10, 36, 106);
constexpr Color kHighlightText = Rgb(255, 255, 255);
constexpr Color kGrayText = Rgb(128, 128, 128);
constexpr Color kWindowBack = Rgb(255, 255, 255);

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    bool operator==(const Size&) const = default;
};

// A rectangle by its edges; right and bottom lie just outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void Offset(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void Deflate(int dx, int dy)
    {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
    }
    Rect Intersect(const Rect& o) const;
    Rect Union(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

// Results of modal runs and message boxes.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDHELP = 9;
constexpr int IDC_STATIC = -1;  // control rows that need no id

// Standard command ids of the framework (menus, toolbar, accelerators).
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP_FINDER = 57667;
constexpr int ID_CONTEXT_HELP = 57669;
constexpr int ID_HELP = 57670;
constexpr int ID_DEFAULT_HELP = 57671;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;
constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;
constexpr int ID_SEPARATOR = 0;            // the status bar's message pane
constexpr int kStringAppTitle = 57344;     // string: the application title
constexpr int kStringIdleMessage = 57345;  // string: the status bar's idle text

// Keys of accelerators and key handlers: letters and digits are their upper-case characters.
enum Key : int {
    KeyBack = 0x08,
    KeyTab = 0x09,
    KeyReturn = 0x0D,
    KeyEscape = 0x1B,
    KeySpace = 0x20,
    KeyPrior = 0x21,
    KeyNext = 0x22,
    KeyEnd = 0x23,
    KeyHome = 0x24,
    KeyLeft = 0x25,
    KeyUp = 0x26,
    KeyRight = 0x27,
    KeyDown = 0x28,
    KeyInsert = 0x2D,
    KeyDelete = 0x2E,
    KeyApps = 0x5D,
    KeyF1 = 0x70,
    KeyF2,
    KeyF3,
    KeyF4,
    KeyF5,
    KeyF6,
    KeyF7,
    KeyF8,
    KeyF9,
    KeyF10,
    KeyF11,
    KeyF12,
};
enum KeyModifier : int { ModNone = 0, ModShift = 1, ModCtrl = 2, ModAlt = 4 };

// What a control tells its parent; the handler tables bind (id, notification) to members.
// Inside window classes write fw::SetFocus and fw::KillFocus: Wnd has members of those names.
enum Notification : int {
    Command,          // menu item, accelerator, toolbar button (and a button click)
    UpdateCommand,    // idle-time update of a command's menu item and toolbar button
    Clicked,          // button, check box, radio button
    DoubleClicked,    // button or list box double click
    SelChange,        // list box or combo box selection changed by the user
    SelEndOk,         // combo box list closed with a choice
    DropDown,         // combo box list about to open
    SetFocus,         // control gained the input focus
    KillFocus,        // control lost the input focus
    EditChange,       // edit (or combo edit field) text changed by the user
    ItemClick,        // list view: click on a row (item = row, -1 outside the rows)
    ItemDoubleClick,  // list view: double click on a row
    ItemChanged,      // list view: a row's selection changed
    ColumnClick,      // list view: click on a column heading (column = its index)
    SliderMove,       // slider moved (pos = new position)
    HelpRequest,      // F1 in the window (id = the dialog's or control's id)
    ContextMenu,      // right click or the context-menu key
};

}  // namespace fw
