#pragma once
#include "framework/Types.h"

#include <initializer_list>
#include <string>
#include <vector>

// The program's resources as data: string table, menus, accelerator tables and toolbars by
// numeric id. Subsystems register their tables once at start-up (src/res); pictures (icons,
// bitmaps, cursors) are files embedded with the toolkit's resource system and found by id:
// ":/res/icon<id>.png", ":/res/bitmap<id>.png", ":/res/cursor<id>.png".
namespace fw {

// ---- String table ----
struct StringEntry {
    int id;
    std::string text;
};
// Adds (or replaces) entries. The framework's own standard strings are present from the start.
void RegisterStrings(std::initializer_list<StringEntry> entries);
void RegisterString(int id, const std::string& text);
// The string with that id; empty when there is none.
std::string LoadString(int id);
bool HasString(int id);
// Replaces %1 .. %9 in `text` by the arguments (as message boxes of the framework do).
std::string FormatMessage(const std::string& text, std::initializer_list<std::string> args);
// FormatMessage on the string-table entry `id`.
std::string FormatString(int id, std::initializer_list<std::string> args);

// ---- Menus ----
// One item of a menu bar or popup. A popup has children; a separator has neither id nor text.
// Text carries '&' before the mnemonic and, after a tab, the accelerator's text ("&Open\tF9").
struct MenuItem {
    std::string text;
    int id = 0;
    std::vector<MenuItem> popup = {};
    bool separator = false;
};
inline MenuItem MenuSeparator() { return MenuItem{"", 0, {}, true}; }
inline MenuItem Popup(std::string text, std::vector<MenuItem> items)
{
    return MenuItem{std::move(text), 0, std::move(items)};
}

struct MenuTemplate {
    int id = 0;
    std::vector<MenuItem> items;  // the popups of the menu bar, left to right
};
void RegisterMenu(const MenuTemplate& menu);
const MenuTemplate* FindMenu(int id);

// ---- Accelerators ----
struct Accelerator {
    int key;        // a Key value or an upper-case letter or digit
    int modifiers;  // KeyModifier bits
    int command;
};
struct AcceleratorTable {
    int id = 0;
    std::vector<Accelerator> entries;
};
void RegisterAccelerators(const AcceleratorTable& table);
const AcceleratorTable* FindAccelerators(int id);
// Readable key text for menus and tooltips: "Ctrl+F6", "Shift+F1", "F9".
std::string AcceleratorText(const Accelerator& accel);

// ---- Toolbars ----
// Buttons of `buttonSize` pixels; a command id of 0 is a separator. The images come from a
// bitmap strip (one image per button that is not a separator, left to right).
struct ToolbarTemplate {
    int id = 0;
    Size buttonSize{32, 32};
    std::vector<int> commands;
};
void RegisterToolbar(const ToolbarTemplate& toolbar);
const ToolbarTemplate* FindToolbar(int id);

// Prompt and tooltip of a command from its string ("prompt\ntooltip").
std::string CommandPrompt(int id);
std::string CommandToolTip(int id);

// Path of a picture in the embedded resources, by kind ("icon", "bitmap", "cursor") and id.
std::string ResourcePath(const char* kind, int id);

}  // namespace fw
