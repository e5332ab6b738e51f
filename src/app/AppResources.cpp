/*
 * Builds the main window's fixed resources as tables in code and hands each to the framework:
 * strings, menu, keyboard shortcuts and toolbar. Command ids tie the tables together.
 * ID_GAME_OPEN, for instance, has a prompt and tooltip in the string table, a menu item, the F9
 * key and a toolbar button, so a change to one command usually touches several functions here.
 * RegisterAppResources is the single entry point; it runs the four table builders, which are
 * private to this file, and then registers the help topics.
 */
#include "app/HelpTopics.h"
#include "app/Resource.h"

#include "framework/Resources.h"

using namespace fw;

namespace {

// Registers two shapes of text under one id space. Most command entries hold a prompt and a
// tooltip in one string, split at the line break; the IDS_TIP entries are a tooltip alone and have
// no break. ID_BEGIN_OFFSEASON and ID_TRAINING_CAMP also have no break, so they supply a prompt
// and no tooltip part. When editing a command's text, keep the break, or the tooltip runs into the
// prompt.
void RegisterStringTable()
{
    // The IDR_MAINFRAME entry follows its own layout: seven fields parted by line breaks, where
    // position gives the meaning. The fields are "Kor", an empty one, "Kor", the file filter text,
    // ".lge", "lge" and "Kor Document". The doubled break is the empty second field; removing it
    // would move the filter from fourth place to third and shift all that follows. The extension
    // appears in the filter text and in the fifth and sixth fields, so a new extension means
    // changing all three. The same id also names the menu, accelerator and toolbar tables.
    RegisterStrings({
        {kStringAppTitle, "Corvane Basketball"},
        {kStringIdleMessage, "For Help, press F1"},
        {IDR_MAINFRAME, "Kor\n\nKor\nCorvane League Files (*.lge)\n.lge\nlge\nKor Document"},

        // Status-bar prompt, a line break, then the tooltip.
        {ID_GAME_OPEN, "Open an existing league\nOpen League"},
        {ID_GAME_CREATE_DRAFT, "Create a new league and draft its players\nCreate League "},
        {ID_GAME_RESET, "Reset the schedule, results and season statistics of the current league\nReset League"},
        {ID_GAME_DELETE, "Delete a league and all of its files\nDelete League"},
        {ID_GAME_TYPE, "Choose Game Type: exhibition, single team or league\nGame Type"},
        {ID_GAME_OPTIONS, "Set options for saving files\nOptions"},
        {ID_GAME_PLAYER_EDITOR, "Edit and create players for the current league\nEdit Players"},
        {ID_GAME_CITY_EDITOR, "Edit Stadium and City Attributes\nCity Editor"},
        {ID_GAME_EXIT_GAME, "Leave the game in progress\nExit Current Game"},
        {ID_APP_EXIT, "Save the league and quit Corvane Basketball\nExit"},
        {ID_SIMULATE_DAY, "Auto play the games of the next day\nSimulate Day"},
        {ID_SIMULATE_WEEK, "Auto play the games of the next seven days\nSimulate Week"},
        {ID_SIMULATE_MONTH, "Auto play the games of the next month\nSimulate Month"},
        {ID_SIMULATE_AUTO_PLAY, "Checked: Computer auto plays Unchecked: User plays\nAuto Play"},
        {ID_SIMULATE_AUTO_SPEED,
         "Adust speed of play by play descriptions during auto play\n Adjust play by play speed"},
        {ID_SIMULATE_TRADING_PERIOD, "Begin offseason trading period\nTrading Period"},
        {ID_ROSTERS_STATS_RATINGS, "View stats and ratings for all players and teams\nStats/Ratings"},
        {ID_ROSTERS_DEPTH_CHARTS, "Edit depth charts and player ratings for any team in current league\nDepth Charts"},
        {ID_ROSTERS_TRADE_SIGN, "Trade, sign and release players for the current league\nTrade/Sign"},
        {ID_STATS_CURRENT_GAME, "View current game stats and play by play descriptions\nGame Stats"},
        {ID_STATS_AWARD_LEADERS, "View current leaders for end of season awards\nAward Leaders"},
        {ID_STATS_LEADERS, "Display leaders for current league\nLeaders"},
        {ID_STATS_RECORDS, "View team and league records\nRecords"},
        {ID_SEASON_STANDINGS, "Display standings for current league\nStandings"},
        {ID_SEASON_SCHEDULE, "View scores and the schedule of the current league\nView League Schedule"},
        {ID_SEASON_TEAM_RESULTS, "Display schedule results for league teams\nTeam Results"},
        {ID_SEASON_TRANSACTIONS, "View league transactions and injuries\nLeague News"},
        {ID_SEASON_PLAYOFF_RESULTS, "Display results of playoff games\n Playoff Results"},
        {ID_CAREER_TEAM_STAFFS, "View and hire scout, coach and gm\nTeam Staffs"},
        {ID_CAREER_ROOKIE_DRAFT_PREVIEW, "Preview offseason rookie draft\nRookie Draft Preview"},
        {ID_CAREER_FREE_AGENT_PREVIEW,
         "Preview free agents to be and offer contracts during offseason\nFree Agent Preview"},
        {ID_FINANCES_BUDGET_SHEET, "View Team Revenues and Expenses\nBudget Sheet"},
        {ID_FINANCES_ARENAS_CITIES, "propose city moves and arena construction\nArenas/Cities"},
        {ID_HISTORY_CAREER_STATS, "View complete yearly stats for every player in league history\nCareer Stats"},
        {ID_HISTORY_ROOKIE_DRAFTS, "View yearly draft picks\nRookie Drafts"},
        {ID_HISTORY_TEAM_RESULTS, "View yearly results for every team in current league\nTeam Results"},
        {ID_HISTORY_HALL_OF_FAME, "View Hall of Fame inductees for current league.\nHall of Fame"},
        {ID_HISTORY_AWARDS, "View year by year end of season award history\nAwards"},
        {ID_VIEW_SAVED_BOX_SCORES, "View saved box scores\nSaved Box Scores"},
        {ID_VIEW_SAVED_PLAY_BY_PLAYS, "View saved play by play\nSaved Play by Plays"},
        {ID_SHOW_STATS_AFTER_GAME, "Checked: Automatically show stats after each game\nShow Stats After Game"},
        {ID_BEGIN_OFFSEASON, "End current season and begin offseason player aging and skill changes"},
        {ID_TRAINING_CAMP, "Go to training camp to finalize rosters before season play"},
        {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp"},

        // Tooltips of the game screen buttons.
        {IDS_TIP_PLAY, "Click to continue season or game"},
        {IDS_TIP_STATS_RATINGS, "Click to view stats, ratings and contracts"},
        {IDS_TIP_STANDINGS, "Click to view league standings"},
        {IDS_TIP_TRADING, "Click to trade, release or acquire players"},
        {IDS_TIP_DEPTH_CHARTS, "Click to view or edit depth charts"},
        {IDS_TIP_OPTIONS, "Click to set team control and options"},
        {IDS_TIP_SCHEDULE, "Click to view schedule and scores"},
        {IDS_TIP_START_PLAYOFFS, "Click to start the playoffs"},
        {IDS_TIP_AUTO_PLAY, "Click to toggle auto play mode on and off"},
        {IDS_TIP_SUBSTITUTE, "Click to sub players during games"},
        {IDS_TIP_DEFENSE, "Click to set defensive options during games"},
        {IDS_TIP_TIME_OUT, "Click to call time out during games"},
    });
}

// Registers the menu bar as nested popups whose leaves carry command ids. Choosing an item and
// pressing its shortcut lead to the same command because both tables use the same id.
// ID_SHOW_STATS_AFTER_GAME, ID_CONTEXT_HELP and a few others have no item here and are reached
// through the accelerators or the toolbar instead.
void RegisterMainMenu()
{
    // In each label, "&" marks the letter that picks the item from the keyboard, and the text
    // after the tab shows its shortcut. That text is display only: "&Open\tF9" works because
    // RegisterMainAccelerators binds F9 to ID_GAME_OPEN, so change both together. Marked letters
    // are unique within each popup and along the bar, which is why the mark often sits inside a
    // word: under Stats, Leaders uses "r", so Records uses "e". Check the neighbours before adding
    // an item, since a repeated letter no longer picks one item directly.
    RegisterMenu(
        MenuTemplate{IDR_MAINFRAME,
                     {
                         Popup("G&ame", {{"&Open\tF9", ID_GAME_OPEN},
                                         Popup("Create", {{"&Draft\tCtrl+F6", ID_GAME_CREATE_DRAFT}}),
                                         {"&Reset\tCtrl+R", ID_GAME_RESET},
                                         {"De&lete\tCtrl+E", ID_GAME_DELETE},
                                         MenuSeparator(),
                                         {"T&ype\tF2", ID_GAME_TYPE},
                                         {"O&ptions\tShift+F2", ID_GAME_OPTIONS},
                                         MenuSeparator(),
                                         {"Player &Editor\tCtrl+F3", ID_GAME_PLAYER_EDITOR},
                                         {"&City Editor", ID_GAME_CITY_EDITOR},
                                         MenuSeparator(),
                                         {"Exit &Game\tCtrl+F2", ID_GAME_EXIT_GAME},
                                         {"E&xit", ID_APP_EXIT}}),
                         Popup("Si&mulate", {{"&Day\tCtrl+D", ID_SIMULATE_DAY},
                                             {"&Week\tCtrl+W", ID_SIMULATE_WEEK},
                                             {"&Month\tCtrl+M", ID_SIMULATE_MONTH},
                                             {"Auto &Play\tF3", ID_SIMULATE_AUTO_PLAY},
                                             {"A&uto Speed\tF12", ID_SIMULATE_AUTO_SPEED},
                                             MenuSeparator(),
                                             {"T&rading Period", ID_SIMULATE_TRADING_PERIOD}}),
                         Popup("&Rosters", {{"&Stats/Ratings\tF7", ID_ROSTERS_STATS_RATINGS},
                                            {"De&pth Charts\tShift+F10", ID_ROSTERS_DEPTH_CHARTS},
                                            {"&Trade/Sign\tCtrl+F4", ID_ROSTERS_TRADE_SIGN}}),
                         Popup("&Stats", {{"&Current Game\tF6", ID_STATS_CURRENT_GAME},
                                          MenuSeparator(),
                                          {"&Award Leaders\tCtrl+A", ID_STATS_AWARD_LEADERS},
                                          {"Leade&rs\tF11", ID_STATS_LEADERS},
                                          {"R&ecords\tCtrl+F11", ID_STATS_RECORDS}}),
                         Popup("S&eason", {{"S&tandings\tF10", ID_SEASON_STANDINGS},
                                           {"S&chedule\tCtrl+F7", ID_SEASON_SCHEDULE},
                                           {"T&eam Results\tCtrl+F9", ID_SEASON_TEAM_RESULTS},
                                           {"Tr&ansactions\tCtrl+F10", ID_SEASON_TRANSACTIONS},
                                           {"&Playoff Results\tCtrl+F8", ID_SEASON_PLAYOFF_RESULTS}}),
                         Popup("&Career", {{"Team &Staffs", ID_CAREER_TEAM_STAFFS},
                                           {"R&ookie Draft Preview", ID_CAREER_ROOKIE_DRAFT_PREVIEW},
                                           {"&Free Agent Preview\tCtrl+F", ID_CAREER_FREE_AGENT_PREVIEW}}),
                         Popup("&Finances", {{"B&udget Sheet\tCtrl+B", ID_FINANCES_BUDGET_SHEET},
                                             {"&Arenas/Cities", ID_FINANCES_ARENAS_CITIES}}),
                         Popup("H&istory", {{"&Career Stats\tShift+F6", ID_HISTORY_CAREER_STATS},
                                            {"&Rookie Drafts\tShift+F7", ID_HISTORY_ROOKIE_DRAFTS},
                                            {"&Team  Results\tShift+F8", ID_HISTORY_TEAM_RESULTS},
                                            {"&Hall of Fame\tShift+F9", ID_HISTORY_HALL_OF_FAME},
                                            {"&Awards\tCtrl+H", ID_HISTORY_AWARDS}}),
                         Popup("&View", {{"Sa&ved Box Scores\tShift+F3", ID_VIEW_SAVED_BOX_SCORES},
                                         {"S&aved Play by Plays\tShift+F4", ID_VIEW_SAVED_PLAY_BY_PLAYS},
                                         MenuSeparator(),
                                         {"&Toolbar", ID_VIEW_TOOLBAR},
                                         {"&Status Bar", ID_VIEW_STATUS_BAR}}),
                         Popup("&Help", {{"&Help Topics", ID_HELP_FINDER}, {"&About Corvane...", ID_APP_ABOUT}}),
                     }});
}

// Binds key and modifier pairs to command ids. Each shortcut printed in a menu label has its row
// here, in menu order, and the rows after them serve commands that have no menu item. Items such
// as City Editor and Trading Period show no shortcut and so have no row.
void RegisterMainAccelerators()
{
    // Used just for the Shift+F5 row below. The value has to stay equal to the command the button
    // sends; if one changes alone, the key and the button stop doing the same thing.
    constexpr int kDefense = 121;  // the Defense button's command
    // A key means nothing without its modifier, and no pair occurs twice. F3 shows how they share
    // a key: plain F3 toggles auto play, Ctrl+F3 opens the player editor and Shift+F3 shows saved
    // box scores. Before adding a row, look for the pair in the whole list, not just near the
    // related commands, because rows for one key are scattered. Letter keys are written as capital
    // characters, function keys as named constants.
    RegisterAccelerators(AcceleratorTable{IDR_MAINFRAME,
                                          {
                                              {KeyF9, ModNone, ID_GAME_OPEN},
                                              {KeyF6, ModCtrl, ID_GAME_CREATE_DRAFT},
                                              {'R', ModCtrl, ID_GAME_RESET},
                                              {'E', ModCtrl, ID_GAME_DELETE},
                                              {KeyF2, ModNone, ID_GAME_TYPE},
                                              {KeyF2, ModShift, ID_GAME_OPTIONS},
                                              {KeyF3, ModCtrl, ID_GAME_PLAYER_EDITOR},
                                              {KeyF2, ModCtrl, ID_GAME_EXIT_GAME},
                                              {'D', ModCtrl, ID_SIMULATE_DAY},
                                              {'W', ModCtrl, ID_SIMULATE_WEEK},
                                              {'M', ModCtrl, ID_SIMULATE_MONTH},
                                              {KeyF3, ModNone, ID_SIMULATE_AUTO_PLAY},
                                              {KeyF12, ModNone, ID_SIMULATE_AUTO_SPEED},
                                              {KeyF7, ModNone, ID_ROSTERS_STATS_RATINGS},
                                              {KeyF10, ModShift, ID_ROSTERS_DEPTH_CHARTS},
                                              {KeyF4, ModCtrl, ID_ROSTERS_TRADE_SIGN},
                                              {KeyF6, ModNone, ID_STATS_CURRENT_GAME},
                                              {'A', ModCtrl, ID_STATS_AWARD_LEADERS},
                                              {KeyF11, ModNone, ID_STATS_LEADERS},
                                              {KeyF11, ModCtrl, ID_STATS_RECORDS},
                                              {KeyF10, ModNone, ID_SEASON_STANDINGS},
                                              {KeyF7, ModCtrl, ID_SEASON_SCHEDULE},
                                              {KeyF9, ModCtrl, ID_SEASON_TEAM_RESULTS},
                                              {KeyF10, ModCtrl, ID_SEASON_TRANSACTIONS},
                                              {KeyF8, ModCtrl, ID_SEASON_PLAYOFF_RESULTS},
                                              {'F', ModCtrl, ID_CAREER_FREE_AGENT_PREVIEW},
                                              {'B', ModCtrl, ID_FINANCES_BUDGET_SHEET},
                                              {KeyF6, ModShift, ID_HISTORY_CAREER_STATS},
                                              {KeyF7, ModShift, ID_HISTORY_ROOKIE_DRAFTS},
                                              {KeyF8, ModShift, ID_HISTORY_TEAM_RESULTS},
                                              {KeyF9, ModShift, ID_HISTORY_HALL_OF_FAME},
                                              {'H', ModCtrl, ID_HISTORY_AWARDS},
                                              {KeyF3, ModShift, ID_VIEW_SAVED_BOX_SCORES},
                                              {KeyF4, ModShift, ID_VIEW_SAVED_PLAY_BY_PLAYS},
                                              // Keys without a menu item.
                                              {KeyF1, ModNone, ID_HELP},
                                              {KeyF1, ModShift, ID_CONTEXT_HELP},
                                              {KeyF4, ModNone, ID_SHOW_STATS_AFTER_GAME},
                                              {KeyF5, ModNone, ID_SUBSTITUTE},
                                              {KeyF5, ModShift, kDefense},
                                          }});
}

// Registers the toolbar under the same id as the menu. Its buttons are a selection of existing
// commands, so it introduces no command of its own, and every one of them has a string entry with
// a tooltip part after the break.
void RegisterMainToolbar()
{
    // The ids are listed in button order, which differs from menu order: Exit Current Game, for
    // example, comes before Create League. A command added here also needs a prompt and tooltip in
    // RegisterStringTable, or its button has no text to show.
    RegisterToolbar(ToolbarTemplate{
        IDR_MAINFRAME,
        {32, 32},
        {ID_GAME_OPEN, ID_GAME_TYPE, ID_SIMULATE_AUTO_PLAY, ID_SHOW_STATS_AFTER_GAME, ID_GAME_EXIT_GAME,
         ID_GAME_CREATE_DRAFT, ID_GAME_PLAYER_EDITOR, ID_STATS_CURRENT_GAME, ID_ROSTERS_STATS_RATINGS, ID_STATS_LEADERS,
         ID_SEASON_STANDINGS, ID_SEASON_SCHEDULE, ID_SEASON_TEAM_RESULTS, ID_SEASON_TRANSACTIONS, ID_CONTEXT_HELP}});
}

}  // namespace

// Takes no arguments and returns nothing, so a caller gets no result to check. It keeps no record
// of having run; a second call would submit every table again.
void RegisterAppResources()
{
    // The four builders share no variables and none reads what another registered; they agree only
    // through the ids written in their tables.
    RegisterStringTable();
    RegisterMainMenu();
    RegisterMainAccelerators();
    RegisterMainToolbar();
    // Help topics are defined outside these tables, but are registered here so that one call
    // covers them too.
    RegisterProgramHelpTopics();
}
