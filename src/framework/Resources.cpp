/*
 * Holds strings, menus, accelerator tables and toolbars in one map each, keyed by id. The maps are
 * statics inside functions, made on first use, so registration works even during static
 * initialization. Registering an id again replaces its entry, and the Find functions return
 * pointers into the maps, or null for an unknown id. Message formatting and command prompts build
 * on LoadString.
 */
#include "framework/Resources.h"

#include <map>
#include <mutex>

namespace fw {

namespace {

std::map<int, std::string>& Strings()
{
    // The framework's own strings; the program adds its table at start-up.
    static std::map<int, std::string> table{
        {kStringIdleMessage, "For Help, press F1"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
        {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp"},
        {ID_HELP, "Display help for current task or command\nHelp"},
    };
    return table;
}

std::map<int, MenuTemplate>& Menus()
{
    static std::map<int, MenuTemplate> menus;
    return menus;
}

std::map<int, AcceleratorTable>& Accels()
{
    static std::map<int, AcceleratorTable> tables;
    return tables;
}

std::map<int, ToolbarTemplate>& Toolbars()
{
    static std::map<int, ToolbarTemplate> bars;
    return bars;
}

}  // namespace

void RegisterStrings(std::initializer_list<StringEntry> entries)
{
    // Later entries win, so the program can replace the framework's own strings.
    for (const StringEntry& e : entries)
        Strings()[e.id] = e.text;
}

void RegisterString(int id, const std::string& text) { Strings()[id] = text; }

std::string LoadString(int id)
{
    // An empty result can also be an entry with empty text; HasString tells the two apart. Using
    // find keeps a lookup from adding an entry.
    auto it = Strings().find(id);
    return it == Strings().end() ? std::string() : it->second;
}

bool HasString(int id) { return Strings().count(id) != 0; }

std::string FormatMessage(const std::string& text, std::initializer_list<std::string> args)
{
    std::string out;
    out.reserve(text.size() + 16);
    const std::string* arg = args.begin();
    const size_t count = args.size();
    for (size_t i = 0; i < text.size(); ++i) {
        // Only % with a digit from 1 to 9 is a placeholder; any other %, one at the very end
        // included, is copied. "%1 of %2%" with "3" and "5" gives "3 of 5%". Arguments are not
        // scanned again, so a "%1" inside a file name stays as it is.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t n = size_t(text[i + 1] - '1');
            // A placeholder without an argument vanishes from the text. Just one digit is read:
            // "%12" is the first argument followed by a 2.
            if (n < count)
                out += arg[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string FormatString(int id, std::initializer_list<std::string> args)
{
    return FormatMessage(LoadString(id), args);
}

void RegisterMenu(const MenuTemplate& menu) { Menus()[menu.id] = menu; }

const MenuTemplate* FindMenu(int id)
{
    auto it = Menus().find(id);
    return it == Menus().end() ? nullptr : &it->second;
}

void RegisterAccelerators(const AcceleratorTable& table) { Accels()[table.id] = table; }

const AcceleratorTable* FindAccelerators(int id)
{
    auto it = Accels().find(id);
    return it == Accels().end() ? nullptr : &it->second;
}

std::string AcceleratorText(const Accelerator& a)
{
    std::string s;
    if (a.modifiers & ModCtrl)
        s += "Ctrl+";
    if (a.modifiers & ModAlt)
        s += "Alt+";
    if (a.modifiers & ModShift)
        s += "Shift+";
    // Function keys are numbered from KeyF1, so KeyF1 + 5 reads "F6". A key without a branch here
    // is written as its character code, which suits letters and digits; another named key needs
    // its own branch.
    if (a.key >= KeyF1 && a.key <= KeyF12)
        s.append("F").append(std::to_string(a.key - KeyF1 + 1));
    else if (a.key == KeyDelete)
        s += "Del";
    else if (a.key == KeyInsert)
        s += "Ins";
    else if (a.key == KeyReturn)
        s += "Enter";
    else if (a.key == KeyEscape)
        s += "Esc";
    else
        s += char(a.key);
    return s;
}

void RegisterToolbar(const ToolbarTemplate& toolbar) { Toolbars()[toolbar.id] = toolbar; }

const ToolbarTemplate* FindToolbar(int id)
{
    auto it = Toolbars().find(id);
    return it == Toolbars().end() ? nullptr : &it->second;
}

std::string CommandPrompt(int id)
{
    const std::string s = LoadString(id);
    const size_t nl = s.find('\n');
    // Without a line break the whole string is the prompt, and CommandToolTip gives an empty text.
    return nl == std::string::npos ? s : s.substr(0, nl);
}

std::string CommandToolTip(int id)
{
    const std::string s = LoadString(id);
    const size_t nl = s.find('\n');
    // Only the first line break divides: a later one stays in the tooltip.
    return nl == std::string::npos ? std::string() : s.substr(nl + 1);
}

std::string ResourcePath(const char* kind, int id)
{
    // Only builds the name; whether such a picture is embedded is not checked here.
    return std::string(":/res/") + kind + std::to_string(id) + ".png";
}

}  // namespace fw
