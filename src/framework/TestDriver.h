#pragma once
#include "framework/Wnd.h"

#include <functional>
#include <string>
#include <vector>

// Helps tests drive what only the toolkit shows: message boxes of the toolkit prompt and
// pictures of windows. Implemented by the Qt backend; needs StartToolkitForTests().
namespace fw {

// Installs the toolkit's message-box prompt (RunApplication does this for the program).
void InstallToolkitPrompt();
// The text and caption of the message box now open (empty when none).
std::string ActiveMessageBoxText();
std::string ActiveMessageBoxCaption();
// Whether the active message box is narrower than its caption needs in the title bar.
bool ActiveMessageBoxCaptionCut();
// The width of the message box now open, with its frame (0 when none).
int ActiveMessageBoxWidth();
// Presses the button of the open message box that gives `answer` (IdOk, IdYes, ...).
bool AnswerActiveMessageBox(int answer);
// The caption, the accept button's text and the typed file name of the file dialog now open
// (empty when none), and its Cancel.
std::string ActiveFileDialogCaption();
std::string ActiveFileDialogAcceptText();
std::string ActiveFileDialogFileName();
bool CancelActiveFileDialog();
// A person choosing `path` (a program text) in the file dialog now open and accepting it.
bool ChooseInActiveFileDialog(const std::string& path);
// A person answering the open message box: a key pressed on it, or a mouse click on the button
// that gives `answer`, sent as the toolkit sends real input (through the application's input
// filter). False when no box is open or it has no such button.
bool PressKeyOnActiveMessageBox(int key);
bool ClickActiveMessageBoxButton(int answer);
// A person using a shown window: a mouse click on its control `id` (a button of a property
// sheet included), or a key pressed on the control that has the focus in it, sent as the toolkit
// sends real input (through the application's input filter). False when there is no such
// window or control.
bool ClickDlgItem(const Wnd& wnd, int id);
// The same at a point of the control `id`, given as fractions of its width and height: the
// click goes to whatever the window shows there, another control lying over it included.
bool ClickDlgItemAt(const Wnd& wnd, int id, double across, double down);
// The same on row `row` of the list box `id` of a window, where the list shows it now.
bool ClickListRow(const Wnd& wnd, int id, int row);
// A person typing `text` over the whole text of the edit box (or a combo box's edit field)
// `id` of a window, one key at a time as the toolkit sends keys. False without such a field.
bool TypeIntoDlgItem(const Wnd& wnd, int id, const std::string& text);
// A person pasting `text` through the clipboard, or pressing `key`, in that field with its caret
// at the end of its text. False without such a field.
bool PasteAtEndOfDlgItem(const Wnd& wnd, int id, const std::string& text);
bool PressKeyAtEndOfDlgItem(const Wnd& wnd, int id, int key);
// The same paste over the field's whole text, selected first.
bool PasteOverDlgItem(const Wnd& wnd, int id, const std::string& text);
// The text the toolkit shows in a control (an edit box, a label, a button), or the title it gives
// the window manager for a window; empty without one.
std::string ShownText(const Wnd& wnd);
// The part of an edit box's text (a combo box's edit field's) the toolkit shows selected.
std::string ShownSelection(const Wnd& wnd);
// The rows of a list box as the toolkit holds them to draw (a name of right-to-left letters
// isolated in them); empty without one.
std::vector<std::string> ShownRows(const Wnd& list);
// A program text as the toolkit lays it out on one line of a view, which reads left to right:
// its letters from the left end to the right (the marks that isolate a name take no room and
// are left out).
std::string DrawnLeftToRight(const std::string& text);
// Whether the toolkit shows a check box or radio button checked.
bool ShownChecked(const Wnd& wnd);
// The dialog or property sheet running modally on top (null when none, or when the top one is
// a message box).
Wnd* ActiveModalWindow();
bool PressKeyOnWindow(const Wnd& wnd, int key);
// A person opening the menu that holds item `id` of `frame` and choosing the item with the
// keyboard, through the toolkit's own menu. False when the frame has no such item, or when the
// menu did not outlive the handling of its own key.
bool ChooseMenuItemWithKeyboard(const Wnd& frame, int id);
// A text of a control shown in less room than it needs, in pixels: across for one line, down
// for a wrapped text (a list view's columns wider than its rows' area read "(columns)").
struct CutText {
    int id = 0;  // the control's id
    std::string text;
    int needed = 0;
    int room = 0;
};
// The cut texts of a shown window and its visible children: the caption of a top-level window
// in the window manager's title bar, static texts, buttons, group
// boxes, read-only one-line edit boxes, every row of list boxes (but those that scroll
// sideways) and combo boxes, and every cell and heading of list views as their own drawing code
// draws them. Widths count fractions of a pixel, as the toolkit does when it elides a text.
std::vector<CutText> CutTexts(const Wnd& wnd);
// The rows of the shown list views of a window that lie below their list's rows' area, for a
// screen whose lists must show all they hold without scrolling: one entry per list, its first
// hidden row's label, the rows' height and the room they have.
std::vector<CutText> HiddenRows(const Wnd& wnd);
// The shown list views of a window whose columns are wider than their rows' area, those that
// scroll sideways too, for a screen that must show every column at once: one entry per list,
// "(columns)", the columns' width and the room they have.
std::vector<CutText> HiddenColumns(const Wnd& wnd);
// What the shown list views of a window draw through their own drawing code, row after row:
// each text, and whether every letter of it is drawn (none is left an empty box for want of a
// glyph in the font it is drawn in and in the fonts that lend it theirs).
struct DrawnText {
    int id = 0;  // the list's id
    std::string text;
    bool whole = false;
};
std::vector<DrawnText> GridTexts(const Wnd& wnd);
// Whether a font of this machine has every letter of `text` (blanks aside).
bool MachineHasLetters(const std::string& text);
// Renders a window (with its children) into a PNG file.
bool GrabToPng(const Wnd& wnd, const std::string& path);
// The text a PDF file shows, page after page (text objects on separate lines), decoded with
// the file's own character maps: tests check what a printout holds.
std::string PdfText(const std::string& path);
// The title of the help window and the topic it shows (empty when it is not open).
std::string HelpWindowText();
// The text of the topic it shows, and the titles its contents list.
std::string HelpWindowBody();
std::vector<std::string> HelpWindowContents();
// How many titles of its contents list the open help window cuts for want of room.
int HelpWindowCutTitles();
// Whether the help window is open and takes input while a modal dialog is up (it does when no
// modal dialog is up).
bool HelpWindowUsable();

// While set, every warning the toolkit reports goes to `hook` instead of the error output
// (notices below warnings keep their way); null restores the toolkit's own handling. Works
// before the toolkit has started.
void SetToolkitWarningHook(std::function<void(const std::string& message)> hook);

}  // namespace fw
