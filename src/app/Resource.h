#pragma once
#include "framework/Types.h"

// Resource and command ids of the program: the menu, accelerator and toolbar of the main frame
// (resource 128), the pictures, and the commands that menus, keys and buttons send.

// ---- resources ----
constexpr int IDR_MAINFRAME = 128;  // menu, accelerators, toolbar, frame icon
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDB_SPLASH = 133;         // 520 x 317
constexpr int IDB_BACKGROUND = 289;     // 240 x 182, tiled over the game screen
constexpr int IDB_TOOLBAR = 363;        // 480 x 32: fifteen 32 x 32 images
constexpr int IDC_BUTTON_CURSOR = 106;  // the game screen buttons' cursor
constexpr int IDI_ABOUT = 249;

// Icons of the game screen buttons.
constexpr int IDI_DEPTH_CHARTS = 184;
constexpr int IDI_TRADING = 194;
constexpr int IDI_DEFENSE = 197;
constexpr int IDI_START_PLAYOFFS = 243;
constexpr int IDI_STATS_RATINGS = 244;
constexpr int IDI_SCHEDULE = 263;
constexpr int IDI_AUTO_PLAY = 364;
constexpr int IDI_SUBSTITUTE = 366;
constexpr int IDI_TIME_OUT = 367;
constexpr int IDI_STANDINGS = 368;
constexpr int IDI_OPTIONS = 372;

// Tooltips of the game screen buttons.
constexpr int IDS_TIP_PLAY = 61216;
constexpr int IDS_TIP_STATS_RATINGS = 61217;
constexpr int IDS_TIP_STANDINGS = 61218;
constexpr int IDS_TIP_TRADING = 61219;
constexpr int IDS_TIP_DEPTH_CHARTS = 61220;
constexpr int IDS_TIP_OPTIONS = 61221;
constexpr int IDS_TIP_SCHEDULE = 61222;
constexpr int IDS_TIP_START_PLAYOFFS = 61223;
constexpr int IDS_TIP_AUTO_PLAY = 61224;
constexpr int IDS_TIP_SUBSTITUTE = 61225;
constexpr int IDS_TIP_DEFENSE = 61226;
constexpr int IDS_TIP_TIME_OUT = 61227;

// ---- commands (menu items, keys, toolbar buttons) ----
constexpr int ID_GAME_PLAYER_EDITOR = 32771;
constexpr int ID_STATS_CURRENT_GAME = 32779;
constexpr int ID_ROSTERS_STATS_RATINGS = 32780;
constexpr int ID_GAME_CREATE_DRAFT = 32782;
constexpr int ID_GAME_OPEN = 32783;
constexpr int ID_SEASON_SCHEDULE = 32784;
constexpr int ID_GAME_TYPE = 32786;
constexpr int ID_SIMULATE_AUTO_PLAY = 32787;
constexpr int ID_GAME_EXIT_GAME = 32788;
constexpr int ID_SHOW_STATS_AFTER_GAME = 32789;
constexpr int ID_SELECT_TEAMS = 32790;
constexpr int ID_SUBSTITUTE = 32791;
constexpr int ID_SEASON_STANDINGS = 32792;
constexpr int ID_SEASON_TEAM_RESULTS = 32793;
constexpr int ID_STATS_LEADERS = 32794;
constexpr int ID_SIMULATE_AUTO_SPEED = 32807;
constexpr int ID_SEASON_PLAYOFF_RESULTS = 32808;
constexpr int ID_SEASON_TRANSACTIONS = 32812;
constexpr int ID_ROSTERS_TRADE_SIGN = 32813;
constexpr int ID_STATS_RECORDS = 32814;
constexpr int ID_VIEW_SAVED_PLAY_BY_PLAYS = 32818;
constexpr int ID_VIEW_SAVED_BOX_SCORES = 32819;
constexpr int ID_GAME_OPTIONS = 32821;
constexpr int ID_CAREER_ROOKIE_DRAFT_PREVIEW = 32823;
constexpr int ID_BEGIN_OFFSEASON = 32825;
constexpr int ID_SIMULATE_TRADING_PERIOD = 32826;
constexpr int ID_TRAINING_CAMP = 32827;
constexpr int ID_HISTORY_ROOKIE_DRAFTS = 32828;
constexpr int ID_HISTORY_CAREER_STATS = 32829;
constexpr int ID_HISTORY_TEAM_RESULTS = 32830;
constexpr int ID_HISTORY_HALL_OF_FAME = 32831;
constexpr int ID_GAME_RESET = 32832;
constexpr int ID_CAREER_TEAM_STAFFS = 32833;
constexpr int ID_ROSTERS_DEPTH_CHARTS = 32837;
constexpr int ID_CAREER_FREE_AGENT_PREVIEW = 32838;
constexpr int ID_FINANCES_BUDGET_SHEET = 32842;
constexpr int ID_GAME_CITY_EDITOR = 32843;
constexpr int ID_FINANCES_ARENAS_CITIES = 32844;
constexpr int ID_SIMULATE_DAY = 32846;
constexpr int ID_SIMULATE_WEEK = 32847;
constexpr int ID_SIMULATE_MONTH = 32849;
constexpr int ID_GAME_DELETE = 32850;
constexpr int ID_HISTORY_AWARDS = 32851;
constexpr int ID_STATS_AWARD_LEADERS = 32852;

// The strings, menu, accelerator table and toolbar of the main frame, registered with the
// framework once before the frame is made.
void RegisterAppResources();
