#pragma once
#include "framework/Controls.h"
#include "framework/Wnd.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Dialogs from templates. A template is data: caption, size in dialog units, font and style,
// then one row per control. Dialog units become pixels as in classic desktop dialogs: x by the
// template font's average character width / 4, y by its height / 8.
namespace fw {

// Control kinds of template rows.
constexpr WndKind PushButton = WndKind::PushButton;
constexpr WndKind CheckBox = WndKind::CheckBox;
constexpr WndKind RadioButton = WndKind::RadioButton;
constexpr WndKind GroupBox = WndKind::GroupBox;
constexpr WndKind StaticText = WndKind::StaticText;
constexpr WndKind StaticIcon = WndKind::StaticIcon;  // text: the icon's resource id, "266"
constexpr WndKind EditBox = WndKind::Edit;
constexpr WndKind ListBoxCtl = WndKind::ListBox;
constexpr WndKind ComboBoxCtl = WndKind::ComboBox;
constexpr WndKind ListView = WndKind::ListView;  // report view
constexpr WndKind Slider = WndKind::Slider;
constexpr WndKind ProgressBar = WndKind::Progress;

// Dialog styles.
enum DialogStyle : uint32_t {
    kContextHelpButton = 1u << 0,  // "?" in the caption
    kSystemMenu = 1u << 1,
    kModalFrame = 1u << 2,
    kNoCaption = 1u << 3,  // a popup without caption
    kChildPage = 1u << 4,  // a property page (no frame of its own)
};

struct DialogFont {
    // A literal: the templates are static tables, and a string here made every table's static
    // initialiser a clean-up path that GCC could not follow.
    const char* face = "Arial";
    int points = 8;
};

// One control of a template: kind, id, x, y, width, height (dialog units), text, styles and,
// for list and combo boxes, the entries that come with the template.
struct ControlRow {
    WndKind kind;
    int id;
    int x, y, cx, cy;
    std::string text = {};
    uint32_t style = 0;
    std::vector<std::string> items = {};
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    Size size;  // dialog units
    DialogFont font;
    uint32_t style = 0;
    std::vector<ControlRow> controls;
};

// Base units of a font (average character width and height in pixels), as the backend
// measures them; without a backend the usual values of an 8-point sans-serif font.
Size DialogBaseUnits(const DialogFont& font);
// Dialog units to pixels with the given base units (rounded as the classic rule does).
Rect DialogUnitsToPixels(const Rect& dlu, Size baseUnits);

class Dialog;

// The refusal of a text longer than the `limit` bytes it is kept in: "Please enter no more than
// %1 characters." for plain text, a count of bytes for a text of letters that take more.
std::string TooLongMessage(const std::string& text, int limit);
// The refusal of a name the name rule does not take (FirstRefusedCharacter), `what` as "a team
// name": "Please enter `what` without control characters: ..." for a control character, "Please
// enter `what` without line or paragraph separators, direction controls or other invisible
// characters: ..." for the others, each ending with the character and where it stands ("this one
// holds U+2060 WORD JOINER, after "Ab"."); empty for a name it takes.
std::string NameCharacterRefusal(const std::string& name, const std::string& what);

// Raised inside DoDataExchange when a value fails; UpdateData catches it and returns false.
struct DataExchangeFailure {
    int controlId;
};

// Data exchange between a dialog's members and its controls (direction: m_bSaveAndValidate).
// A bad value shows the standard message, puts the focus on the control and stops the
// exchange (UpdateData returns false).
class DataExchange {
public:
    DataExchange(Dialog& dlg, bool saveAndValidate) : m_dlg(dlg), m_bSaveAndValidate(saveAndValidate) {}
    Dialog& m_dlg;
    bool m_bSaveAndValidate;

    // Binds a member control object to the template's control `id` (it takes over the
    // control's content and window).
    void Control(int id, Wnd& control);
    // Text, at most maxChars bytes (the characters of plain text; a UTF-8 letter beyond A to Z
    // takes two or more): an editable box takes no more as it is typed, and saving refuses a
    // longer text ("Please enter no more than %1 characters.", or for a text of such letters a
    // message that counts bytes). A longer `value` the
    // program put there is shown whole and taken back unchanged. Read-only boxes and labels show
    // the whole text, unlimited.
    void Text(int id, std::string& value, int maxChars = 0);
    // Integers: "Please enter an integer." / "Please enter an integer between %1 and %2."
    void Int(int id, int& value);
    void Int(int id, int& value, int minValue, int maxValue);
    // The same, except that a field still reading `shown` (the number the program put there)
    // takes it unchecked: a figure the program computed may lie outside what a person may
    // type, and a field nobody changed must not trap the dialog.
    void EditedInt(int id, int& value, int shown, int minValue, int maxValue);
    // The same for a field read as unsigned ("Please enter a positive integer.").
    void EditedUInt(int id, int& value, int shown, unsigned minValue, unsigned maxValue);
    // Unsigned: "Please enter a positive integer."
    void UInt(int id, unsigned& value);
    void UInt(int id, unsigned& value, unsigned minValue, unsigned maxValue);
    // Reals: "Please enter a number." / "Please enter a number between %1 and %2."
    void Real(int id, double& value);
    void Real(int id, double& value, double minValue, double maxValue);
    void Check(int id, int& value);
    void Check(int id, bool& value);
    // Radio group starting at `firstId` (a row with kGroup): the index of the checked button, -1 none.
    void Radio(int firstId, int& value);
    void ComboIndex(int id, int& index);
    // A combo box's text; its edit field is limited as Text's box is.
    void ComboText(int id, std::string& value, int maxChars = 0);
    // A name the league keeps, in an edit box or a combo box's edit field, limited as there;
    // saving also refuses no name (IsNoName) with `noName`, the box's own words, and one the
    // name rule does not take (NameCharacterRefusal(what)), and `value` keeps what it had. A box
    // that may be left without a name has no `noName`. A name typed anew is kept as KeptName
    // has it; the name the program put there, unchanged.
    void Name(int id, std::string& value, int maxChars, const std::string& what, const std::string& noName = {});
    void ListIndex(int id, int& index);
    void SliderPos(int id, int& pos);

    // The standard failure: message, focus on the control, stop.
    [[noreturn]] void Fail(int id, const std::string& message);

private:
    // Saving, and the field still reads `shown`: value := shown.
    bool KeepsShown(int id, int& value, int shown) const;
};

// A dialog. Derive, pass the template, handler table and help topic, override OnInitDialog,
// OnOK, OnCancel and DoDataExchange. Run it modally (DoModal) or modelessly (Create).
//
// Buttons IDOK and IDCANCEL call OnOK and OnCancel unless the handler table names them; Escape
// and the close box are Cancel, Enter presses the default button. F1 and (unless switched
// off) a right click or the context-menu key open the help topic, unless the handler table has
// HelpRequest / ContextMenu rows. A helpTopic of 0 leaves F1 to the framework (help contents).
class Dialog : public Wnd {
public:
    Dialog(const DialogTemplate& tmpl, const HandlerTable& handlers, int helpTopic = 0);
    explicit Dialog(const DialogTemplate& tmpl, int helpTopic = 0);
    ~Dialog() override;

    // Modal run: makes the window, runs OnInitDialog, returns the code given to EndDialog
    // (IDOK, IDCANCEL, ...), or -1 when no window can be made (no toolkit running, and no
    // modal script installed: see SetModalScript).
    virtual int DoModal();
    // Modeless: makes and shows the window (OnInitDialog runs); false when it cannot.
    bool Create(Wnd* parent = nullptr);
    void EndDialog(int result);
    bool IsModalRunning() const { return m_bInModal; }
    int GetResult() const { return m_nResult; }

    // Members <-> controls; false when a value failed (message shown, focus on the control).
    bool UpdateData(bool saveAndValidate = true);

    // The control with that id (bound member or the dialog's own object); null when no row
    // has that id. Usable before the window exists.
    Wnd* GetDlgItem(int id) const override;
    template <class C>
    C& Item(int id) const;  // typed access; throws std::logic_error on a wrong kind or id
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    void SetDlgItemInt(int id, int value);
    void CheckDlgButton(int id, int check);
    int IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    void GotoDlgCtrl(int id);
    // The focus on the box `id`, its text's first character the name rule refuses selected (the
    // whole text when it holds none).
    void GotoRefusedCharacter(int id);

    const DialogTemplate& Template() const { return m_tmpl; }
    Size BaseUnits() const;  // of the template font
    Rect MapDialogRect(const Rect& dlu) const;
    int HelpTopic() const { return m_nHelpTopic; }
    void SetHelpTopic(int topic) { m_nHelpTopic = topic; }
    void SetContextMenuHelp(bool on) { m_bContextMenuHelp = on; }
    bool ContextMenuHelp() const { return m_bContextMenuHelp; }
    // The report look: black text; list boxes transparent on RGB(255,255,226).
    void UseReportColors(bool on = true) { m_bReportColors = on; }

    // Helps tests: a person pressing a button, pressing F1, asking for the context menu
    // (optionally over a control). Pressing a disabled or hidden button does nothing.
    void PressButton(int id);
    void PressHelpKey();
    void RequestContextMenu(int controlId = 0);

    // ---- overridables ----
    virtual bool OnInitDialog();  // the framework's step: UpdateData(false)
    virtual void OnOK();          // UpdateData(true), then EndDialog(IDOK)
    virtual void OnCancel();      // EndDialog(IDCANCEL)
    virtual void DoDataExchange(DataExchange& dx) {}
    // F1 / context menu when the handler table has no row for them; true: handled.
    virtual bool OnHelpInfo();
    virtual bool OnContextMenu(Wnd* control, Point screen);

    bool OnNotify(const Notify& n) override;
    void OnCtlColor(Wnd& control, CtlColor& colors) override;
    FontSpec EffectiveFont() const override;
    bool OnKeyDown(int key, int modifiers) override;
    bool Realize() override;

    // backend: the window was closed by the window manager (close box, Escape).
    void CloseRequested() { OnCancel(); }
    // Position in pixels of the template row (client coordinates).
    Rect RowRect(const ControlRow& row) const;
    void Bind(int id, Wnd& control);

protected:
    // Dialogs whose windows come from elsewhere (property pages) start their init here.
    void RunInitDialog();

private:
    friend class DataExchange;
    friend class PropertySheet;
    void BuildControls();
    void ClearRadioGroup(int id);
    friend class Button;

    const DialogTemplate& m_tmpl;
    int m_nHelpTopic = 0;
    bool m_bContextMenuHelp = true;
    bool m_bReportColors = false;
    bool m_bInModal = false;
    bool m_bInitDone = false;
    bool m_bEnded = false;
    int m_nResult = 0;
    std::vector<std::unique_ptr<Wnd>> m_own;  // controls made from the template
    std::map<int, Wnd*> m_byId;               // id -> current object (bound member or own)
};

template <class C>
C& Dialog::Item(int id) const
{
    C* c = dynamic_cast<C*>(GetDlgItem(id));
    if (!c)
        throw std::logic_error("dialog control " + std::to_string(id) + " is not of the asked kind");
    return *c;
}

// Modal runs in tests without a display: while a script is installed, DoModal calls it with
// the dialog instead of showing a window, and returns what it returns. The script may fill the
// dialog's members and controls. (Null removes it.)
using ModalScript = std::function<int(Dialog&)>;
void SetModalScript(ModalScript script);

// Opens a file dialog. filter: "League Files (*.lge)|*.lge|"; returns false on Cancel. An empty
// caption or accept label leaves the toolkit's own ("Open", "Save").
struct FileDialogResult {
    std::string path;    // full path
    std::string name;    // file name with extension
    std::string title;   // file name without folder and extension
    std::string folder;  // with its trailing separator
};
bool FileDialog(bool open, const std::string& defaultExt, const std::string& initialName, const std::string& filter,
                FileDialogResult& result, Wnd* parent = nullptr, const std::string& caption = {},
                const std::string& acceptLabel = {});
// Tests answer file dialogs with this (empty path: Cancel); null removes it.
void SetFileDialogScript(std::function<std::string(bool open, const std::string& filter)> script);

}  // namespace fw
