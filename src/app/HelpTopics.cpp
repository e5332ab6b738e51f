/*
 * Holds the program's help texts as one constant table and hands that table to the fw help system.
 * Each entry joins a number, a window title and the body text that explains the window to the
 * player. One function builds the table the first time it is asked for and returns the same table
 * on every later call; the other fetches it through that function and passes it on for
 * registration. Nothing is registered just by loading the program or by reading the table, so the
 * registering function has to run before the help system can receive these topics from here.
 */
#include "app/HelpTopics.h"

// Gives read access to the whole topic table without copying it. The reference points to a
// function-local static, so it stays valid after the return and until static objects are destroyed
// at program exit; code that runs later than that, such as the destructor of a static built before
// the table, must not use it. The const result means a caller who wants to sort, filter or extend
// the topics has to work on a copy. The entries come back in the order they are written, so a
// lookup by number has to compare the numbers.
const std::vector<fw::HelpTopic>& ProgramHelpTopics()
{
    // Built once, when control first passes here; the language makes concurrent first calls wait
    // for it. Numbers are unique but neither contiguous nor sorted (46 is followed by 37, and 5
    // stands near the end), so number and index differ: entry 6 sits at index 3. Keep a number
    // when moving its entry, and give a new entry an unused one. Adjacent literals merge with
    // nothing between them: "any two teams of the " plus "league for a game" needs that trailing
    // space, and \n\n starts a paragraph. Limits quoted in the prose, such as fourteen roster
    // places, are plain text and must be updated by hand when a rule changes.
    static const std::vector<fw::HelpTopic> kTopics{
        {1, "Select Type of Game",
         "Chooses which games the Play button plays. Exhibition Game lets you pick any two teams of the "
         "league for a game that counts for nothing; League Game plays the league's schedule in date "
         "order; Single Team Schedule plays only the games of one team, chosen in the next window.\n\n"
         "The window also shows the open league (with \"playoffs\" after its name once the playoffs "
         "have begun) and the next scheduled game. While the playoffs run, League Game stays checked "
         "and OK keeps playing them."},
        {2, "Game Statistics",
         "The box score of the game in progress or just finished. The visiting and home buttons show "
         "each team's record and points and switch between the two boxes; the home box shows first. "
         "Each player's minutes, shots, rebounds, assists, steals, turnovers, blocks, fouls and points "
         "are listed with a \"true\" figure that weighs all of them against what an average player "
         "gives in the same minutes. The team's line comes last.\n\n"
         "Click a column's heading to sort the players by it: names and positions in alphabetical "
         "order, figures from the highest down. Scoring shows the points of each quarter (and of "
         "overtime), or the running total when cumulative is chosen; below it, each team's shooting "
         "percentages. Play by Play lists the game's commentary so far; Print prints both boxes on "
         "one page."},
        {3, "Statistics and Ratings",
         "Lists the players and teams of the league. Choose the league or one team at the top left; "
         "a team's won-lost record shows below it. Category picks what the list shows: Simulated, "
         "the statistics of the games played this season; Playoffs, those of the playoff games; "
         "Actual, the statistics the players brought into the league (not in a career league); "
         "Ratings, each player's ratings as his team's scout sees them, with his game ratings; "
         "Contracts, age, years in the league (R for a rookie) and the salaries of the coming "
         "seasons in millions.\n\n"
         "View shows the players (with the team's totals and its opponents' totals when one team is "
         "chosen), or the totals of the teams' offenses or defenses. Position lists one position "
         "only. Click a column's heading to sort by it: figures from the highest down, names in "
         "alphabetical order; Low to High turns the order around. The order stays when you switch "
         "to another category.\n\n"
         "Double-click a player for his report. Print prints the first 50 rows on one page. "
         "Nothing you do here changes the league."},
        {6, "League Draft",
         "Deals the players of a new league out to its teams: fourteen rounds of one pick per team. "
         "Before the first pick, double-click two teams of the Draft Order to swap them, or press "
         "Random once for a random order. Click the line under the order to switch the selected team "
         "between Player and Computer; this works during the draft too.\n\n"
         "Draft lets the computer teams pick in turn, by need: a starter at every position, then a "
         "backup at every position, then the best players left. It stops at the end of the round or "
         "at a team you control: choose a player in one of the six lists and press its Draft Player "
         "button, then Draft again. With Reverse draft order every other round checked, the even "
         "rounds run from the last team to the first.\n\n"
         "OK saves the draft once ten rounds are complete: the drafted players make the rosters and "
         "the best 96 left become free agents. Cancel drops every choice."},
        {7, "League Leaders",
         "Ranks the league's players by the statistic chosen under Select Stat: games, the per-game "
         "figures and shooting percentages, the overall values (mvp, makes players better, true "
         "ratings mvp), assists per turnover, defense and the eight offensive and defensive "
         "ratings. A statistic marked with * is counted per 48 minutes; without the mark the same "
         "rating is weighted by the minutes played over the season.\n\n"
         "Category chooses the statistics: simulated (this season's games), actual (the players' "
         "real statistics, not offered in a career league) or playoff. View shows players, or the "
         "teams' totals (team offense) and their opponents' totals (team defense); Position Group "
         "limits the players to one position. Per-game figures and percentages list only players "
         "who reached a minimum for the games their team has played, scaled from an 82-game "
         "season, and nobody whose figure is zero.\n\n"
         "Double-click a player to open his player report."},
        {8, "Setup League",
         "Arranges a league before it is created or changed. Type a team's name or pick one from "
         "Select Teams and press Add to League; Delete from League takes the selected team out. "
         "Click the Control line to switch the selected team between Player (you coach it) and "
         "Computer. Edit Team Name and Save Changes rename it.\n\n"
         "To place a team in a division, select it in Current Teams and click into the division's "
         "list; a double click takes a team out again. A division holds at most eight teams. "
         "Playoffs offers the qualification rules the divisions allow, and each round then offers "
         "its series lengths.\n\n"
         "OK asks before it overwrites a league of the same name, then writes the league's files. "
         "Import takes cities and arenas from another league's franchise file.\n\n"
         "A league that has played keeps its teams, their names and divisions and its league style, "
         "under a new league name too (the note at the bottom says so): Add to League, Delete from "
         "League and Save Changes are off. The controllers, the conference and division names, the "
         "playoff rules, the year and the options can still change."},
        {9, "League Scores and Schedule",
         "Shows the season one day at a time: choose the month and the day at the bottom. The "
         "day's games stand in rows, the visiting team, both scores and the home team, and the "
         "Double Click column says who coaches each game. Teams Not Scheduled lists the teams "
         "without a game that day.\n\n"
         "Until the first game has been played you can build the schedule by hand: select teams "
         "in Teams Not Scheduled and press Add to Visitor or Add to Home; a visitor and a home "
         "team in the same row make a game. Click a team and then another in the Visitor or Home "
         "column to swap them. Remove Game From Schedule puts the selected teams back. Auto "
         "Schedule makes a whole season from the day shown.\n\n"
         "Double-click a game's control to switch it between Player and Computer as long as it "
         "has not been played. Reset Season clears every result, so that the season starts "
         "again; the league's files are reset only when you leave with Exit. Exit saves the "
         "schedule (it asks first while the schedule can still be edited); Cancel leaves "
         "everything as it was."},
        {10, "League Standings",
         "Shows the standings of one conference or division at a time: choose it in the list on the "
         "left. Teams are ranked by winning percentage, then by the difference of wins and losses, "
         "then by their record inside the division or conference, and two teams with the same record "
         "by the games between them. Games behind are counted from the leader.\n\n"
         "Click a team to see its record against every other team; double-click it to open its "
         "schedule results. Print sends the shown standings to the printer."},
        {11, "Substitute Players",
         "Shows both teams of the game in progress: press a team's button to switch. The roster "
         "lists each player with his position and a mark when he is tired (t), fouled out (*) or "
         "injured (i). Click a player to see his ratings, his statistical ratings as his team's "
         "scout reads them (attempts and percentages, rebounds, assists, steals, turnovers and "
         "blocks; a higher figure is always better) and what he has done in this game, stamina "
         "included.\n\n"
         "To change the five on court, select a slot in the Lineup and double-click the player who "
         "should take it. Changes are possible while play is stopped or after a time-out; a player "
         "who fouled out, is injured or already on court cannot go in. The Auto Substitution boxes "
         "let the computer make each team's changes from now on.\n\n"
         "OK plays the new lineups from the next possession (it refuses a lineup with a fouled-out "
         "or injured player); Cancel changes nothing. When one of your players fouls out or is "
         "hurt and you cancel, the computer sends in his replacement."},
        {12, "Team by Team Schedule Results",
         "Lists every regular-season game of the chosen team in date order: the date, the opponent "
         "(\"@\" before a team it visits), the score from its side, win or loss, and its record after "
         "the game. Choose another team in the list at the top.\n\n"
         "Print sends the list to the printer, in columns under the team's name."},
        {13, "Select Teams for Exhibition Game",
         "Picks the visiting and the home team of an exhibition game, which is played but stored "
         "nowhere. Computer Visitor and Computer Home let the computer coach a side; Home Court "
         "Advantage gives the home team its usual edge; Swap Home and Visitor exchanges the two teams "
         "chosen. OK sets the game up."},
        {14, "Trade Sign and Release Players",
         "Builds trades between two teams and signs and releases players. Choose the two teams at the "
         "top; select a player or a draft pick and press its Add button to put it into the trade "
         "(five things a side at most); double-click a row of the trade to take it out again. Below, "
         "the salaries each side gives, whether they qualify under the salary cap (within 15 percent "
         "plus 100,000 of each other, or both payrolls under the cap) and each payroll after the "
         "trade.\n\n"
         "Attempt Trade puts the trade to the teams. A computer team takes it only when its general "
         "manager finds his roster at least 4 percent better and yours at least 1 percent weaker, "
         "picks and contracts counted; it never takes a player out for five games or more. A computer "
         "team fills missing positions from the free agents, and so does one of yours with the "
         "Assistant GM on (Game Options) when the other side is the computer's; teams release "
         "whoever is past the fourteenth player. No team may hold more than six picks of a year.\n\n"
         "On the right, Select Team chooses the team that signs and releases; click its Team Control "
         "line to switch it between Player and Computer while this window is open. Sign puts the "
         "selected free agent into the team's first open place (fourteen at most; one without a "
         "contract gets one season at the minimum), Release sends the selected player to the free "
         "agents, his salary still on the team's payroll. Recommend Player searches the league.\n\n"
         "OK keeps every trade, signing and release; Cancel undoes them all and removes them from the "
         "transaction log. During the playoffs no trades are made, and after the staff hiring of "
         "the off-season nothing can be changed here."},
        {15, "Set Play by Play Speed",
         "Sets how fast the commentary runs while auto play or a simulation plays games. Move the "
         "slider to the left to read every play at leisure, to the right to let the games run "
         "quickly. No Play by Play (Final Scores Only) skips the commentary and the screen's lists "
         "altogether and shows each game's final score: the fastest way through a season.\n\n"
         "OK keeps the new speed; Cancel leaves the speed as it was. The speed is remembered from "
         "one session to the next."},
        {16, "Playoff Results",
         "Tells the playoffs as they stand, round by round and game by game: each game's matchup with "
         "both teams' season records, the winner and the margin in words, and how the series stands "
         "after it. A decided series, a completed round and the champion are announced in lines of "
         "their own.\n\n"
         "Print sends the report to the printer, three columns a page under the league's title. "
         "Exit closes the window. The report is read from the league's files when the window opens; "
         "nothing in the league changes."},
        {17, "Defensive Assignments",
         "Sets how a team defends. The window opens on the team without the ball; the team buttons "
         "switch between the two defences, and changes to both are kept until you leave.\n\n"
         "The Player list shows the attackers on court and the Defender list who guards each one. To "
         "change a matchup, select the attacker, then double-click the defender who should take "
         "him: the two defenders trade their men. For each matchup choose an assignment: normal, "
         "outside (keep him from shooting from outside), drive, post, or double (send help). The "
         "rating lists below show the attackers' offensive and the defenders' defensive ratings; "
         "double-click a row for the player's report.\n\n"
         "OK plays the new matchups and assignments from the next possession; Cancel discards every "
         "change of both teams."},
        {18, "Call Timeout",
         "Calls a time-out for either team: press the team's button, which also shows how many full "
         "and 20-second time-outs it has left. Check 20 second time out first to call a short one. "
         "While the ball is live only the team that has it may call; at a stoppage both can.\n\n"
         "A full time-out gives every player on both teams some of his energy back, a 20-second one "
         "a little less; no one gets more than he started the game with. After a time-out you may "
         "substitute before the next possession, and no further time-out can be called until it "
         "has been played. A team with none of the asked kind left gets nothing: asking for a "
         "20-second one never takes a full one. Cancel calls nothing."},
        {19, "Game Options",
         "Decides which teams you control and how the league plays. Choose a team in Select Team; "
         "the boxes below it then belong to that team. Player Coaches All Games lets you coach its "
         "games; Player Controls Off Court Decisions gives you its contracts, trades, staff and "
         "prices. Save Box Scores and Save Play by Play keep those records of its games; Display "
         "Box Score After Game shows the game statistics when its games end; Receive Trade Offers "
         "lets computer teams propose trades to it.\n\n"
         "Use staff of currently selected team has every team's ratings read by that team's scout; "
         "Do not use staffs gives every team plain staff members. Three Pointers off takes the "
         "three-point shot out of the game, and with it the free throws on fouled threes. The "
         "Scoring slider sets how high the scores run. Computer Trading lets computer teams trade "
         "among themselves during the season. The injury box tells you when a player of your teams "
         "is out for at least the given number of games. The Assistant GM acts in trades with "
         "computer teams only: when such a trade leaves one of your teams without two players at a "
         "position, he signs the best free agents who play it; without him a computer team's "
         "offer that would leave your team short is not made. Factor Salaries in Trades, Finances, "
         "Free Agency and the Salary Cap (35.5 to 1035.49 million) set the money side of the league.\n\n"
         "OK stores the options in the league's files; Cancel leaves them as they were."},
        {21, "All Time Records",
         "Shows the three best marks of a single game in points, rebounds, assists, steals and blocks, "
         "with the players who set them. Choose the whole league or one of its teams in the Select list.\n\n"
         "Current Season holds the marks since this season began, All Time those of every season the "
         "league has played; under each, season shows league games and playoffs the playoff games. "
         "While the playoffs run, the window opens on this season's playoff marks. Changing the list "
         "keeps the choice of marks and the other way round. Nothing in the league changes."},
        {22, "Player Transaction and Injury Log",
         "Lists this season's trades, signings, releases and injuries in the order they happened. "
         "Transactions shows the trades (one row for each player who changed teams: the team that "
         "gave him up, the player and the team that took him) and the free agents signed and the "
         "players released; Injuries shows each injury that keeps a player out for two games or more, "
         "with the games he will miss.\n\n"
         "Choose the league's name under Select for every team, or one team for its own moves. The "
         "window opens on the injuries of your first team. Nothing in the league changes."},
        {23, "Saved Box Scores",
         "Shows the box scores kept for a team's games. Choose the team under Select Team; its saved "
         "games are listed with the date, both teams and their points and whether it won or lost, the "
         "latest game selected. Click a game to see its box score from the chosen team's side; Visitor "
         "and Home show either side of the same game.\n\n"
         "Each row gives a player's minutes, field goals, free throws and three-pointers made and tried, "
         "offensive and all rebounds, assists, steals, turnovers, blocks, fouls and points; the last row "
         "holds the team's totals. Print sends both boxes of the selected game to the printer. Box "
         "scores are kept only for the teams whose options ask for them."},
        {24, "View Saved Play by Play Logs",
         "Shows the commentary kept for a team's games. Choose the team under Select Team; its saved "
         "games are listed with the date, both teams and their points and whether it won or lost, the "
         "latest game selected. Click a game to read its play by play, sentence by sentence.\n\n"
         "Print sends the commentary of the selected game to the printer, three columns a page under "
         "the game's date, teams and score. Play by play is kept only for the teams whose options ask "
         "for it, and only the first part of a long game fits."},
        {25, "Current Game Play by Play",
         "Lists the commentary of the game in progress or just finished, play by play, with the "
         "clock and the score after every play that changed it. Print sends it to the printer in "
         "three columns a page."},
        {26, "Player Ratings",
         "How one team's scout sees the player. The top line gives his position, age and the game "
         "ratings of his offense and defense outside, driving, in the post and in transition, as they "
         "are. Below them, his shooting (two-point, free-throw and three-point attempts and "
         "percentages) and his other skills (offensive and defensive rebounds, assists, steals, care "
         "with the ball and blocks) from 0 to 99, and his talent, skill and intangibles: "
         "these are the scout's reading, so a scout with a poor eye for a skill misjudges it, and "
         "the scouts of two teams can see the same player differently.\n\n"
         "The report below compares him, as the scout sees him, with the average player of his "
         "position: his worth now and, when the scout expects more, where his career is headed, "
         "then his scoring, shooting, passing, rebounding, ball handling and defense. The button "
         "above the report names the scout (or coach) and opens his profile; it is not shown when "
         "the league plays without staffs."},
        {27, "Trade Proposal",
         "A computer team offers your team a trade. Players Offered shows what each team would give: "
         "players with their position, age, salary and injury games, and a draft pick as its year and "
         "round, with the team whose pick it is when it is not the giving team's own. Rosters shows both "
         "teams as they are now. Standings opens the league standings on the team that proposes.\n\n"
         "Accept makes the trade, Decline turns it down; each asks first. The computer general managers "
         "fill any gaps the trade leaves in their rosters from the free agents."},
        {30, "Rookie Draft",
         "Holds the yearly draft of the prospects: two rounds of one pick per team. The teams that "
         "missed the playoffs pick first, from the worst record up; the Draft Order list shows every "
         "pick with the team that owns it, so traded picks are honoured. Before the first pick you "
         "may press Draft Lottery once, which draws the first three picks among the non-playoff teams "
         "with the chances shown, or Randomly Sort for a random order.\n\n"
         "Begin Draft lets the computer teams pick as their scouts see the class. When a team you "
         "control is on the clock, choose a prospect in the list and press Draft Selected Player, or "
         "click the Team Control line to hand the team to the computer and press Resume Draft. Select "
         "a team to see the class through its scout's eyes and its camp roster; click a column heading "
         "to sort the list.\n\n"
         "Save Draft, enabled after the last pick, sends the rookies to their teams' training camps "
         "and the undrafted prospects to the free agents. Outside the draft the window previews next "
         "year's class and only Exit closes it."},
        {36, "Auto Scheduler",
         "Makes a whole regular season. Choose how many games each team plays against every "
         "team of its own division, against every other team of its own conference and against "
         "every team of the other conference, and the number of games each team plays in all. "
         "The games still missing to that number are filled with games against teams of the "
         "same conference. A number below the games the first three choices already give is "
         "raised to them.\n\n"
         "Create places the games day by day from the day the schedule window shows, never on "
         "a day the calendar does not have and never two games of one team on a day, and then "
         "returns to the schedule. When the choices cannot be met, or the games do not fit by "
         "the end of September, it says so and nothing changes."},
        {38, "Team Staffs",
         "Lists the scouts, coaches and general managers of every team together with the free "
         "candidates. Choose the kind with View Ratings; for coaches, Coaches View switches between "
         "their scouting eye and their development and coaching ratings. Click a column heading to "
         "sort by it; double-click a person for the complete profile. Select Team picks the team whose "
         "staff is highlighted, and a click on its Control line switches who hires for it while the "
         "window is open.\n\n"
         "In the off-season the hiring period runs here. View Firings shows who is fired, who retires "
         "and who resigns. For a team you control, highlight a free candidate and press Offer Job to "
         "Highlighted Candidate; one offer per job between passes. Begin Hirings and Continue Hirings "
         "let the candidates answer, one pass at a time: the most attractive offer wins, and the "
         "computer fills its own teams' open jobs. Once no job is open, End Hiring Period writes the "
         "new staffs; Cancel Changes throws the whole period away. Outside the hiring period the "
         "window only shows, and Exit closes it."},
        {39, "Staff Member Profile",
         "Shows one staff member: his record with the teams he worked for (wins, losses, winning "
         "percentage, playoff seasons and championships), loyalty and personality, and how well he "
         "judges talent, skill, intangibles and each part of the game on a scale of 1 to 7. A general "
         "manager also shows how much he drafts by need; a coach also shows how he develops players "
         "and his offensive and defensive coaching on a scale of 1 to 5. Exit closes the window."},
        {40, "Edit Depth Charts",
         "Sets, team by team, who plays where. Choose a team in Select Team; its first fourteen "
         "players are listed. For each position (pg, sg, sf, pf, c) give a player 1st to 4th, ok "
         "(he may play there after the ranked players) or no. The active list decides whether he "
         "takes part in games at all.\n\n"
         "Changes of several teams are kept while you switch between them. Player Report shows "
         "the player's report; Edit Ratings opens his ratings. OK keeps every change for the next "
         "game and the next save; Cancel drops them all, rating edits included."},
        {41, "Edit Ratings",
         "Edits one player's name, position, age, game ratings (1 to 9; clutch and consistency 1 to "
         "3) and his twelve statistical ratings (0 to 100). The list beside shows what an average "
         "player of each position gets.\n\n"
         "Games and Avg Min say how much he plays. From them and the ratings, Calculate works out "
         "his statistics anew and rates his game ratings from them; Set Ratings to Position "
         "Averages gives him the averages of his position. OK keeps the player, his statistics "
         "worked out from what the boxes hold; Cancel leaves him as he was."},
        {43, "Budget Sheet",
         "Compares the money of every team this season. View switches the list between expenses, "
         "revenues, attendance and the city attributes; click a column heading to sort by it. The "
         "list below shows the selected team this season and last. Double-click a team for its City "
         "Profile. Salary and salaries are what a season paid its players, so far for the season "
         "under way; the payroll of the contracts to come is under Contracts in Stats/Ratings.\n\n"
         "For a team you control, set the ticket, suite, club seat and concession prices in whole "
         "dollars; a click on its Team Control line lets you set a computer team's prices while the "
         "window is open. The prices are kept when you press OK, which appears only at the "
         "off-season's Prices stage; at any other time the window only shows, and Exit closes it."},
        {44, "City Profile",
         "Shows one franchise, this season against the last: its expenses, its revenues with its "
         "prices and values, its attendance against the arena's seats, suites, club seats and "
         "parking, and the ratings of its city. Exit closes the window."},
        {45, "Move Team / Construct Arena",
         "Once a year, in the Proposals stage of the off-season, a team may ask its own city for a "
         "new arena or ask a city without a team to take it in. The list shows every city with its "
         "fan support, political support, interest, competition, economy, cost of living and "
         "population; double-click a league team's city for its City Profile.\n\n"
         "Select your team and the city, set the arena's capacity, club seats and suites, the "
         "construction cost and the share the city pays, and press Submit Proposal; the city says "
         "at once whether it will consider it. The construction cost never falls below what the "
         "arena needs; Team Cost shows your share. Each team proposes once a stage, and not while "
         "a project runs or for fifteen years after one ends. Click the Team Control line to let "
         "the computer propose and set prices for a team.\n\n"
         "View Final City Decisions lets the computer propose for the other teams and the cities "
         "choose: each city goes to the best proposal it considers. A granted project takes several "
         "seasons, during which the team pays its share game by game; then the team has its new "
         "arena, or plays in its new city. While it is built, Status gives its site and the years "
         "left, counted from a season's Proposals stage, and the arena fields show the arena "
         "approved. Once the decisions are shown, OK closes the year (also "
         "when none of your teams may propose); outside the off-season's Proposals stage the "
         "window only shows, and Exit closes it."},
        {46, "Arena/City Editor",
         "Changes the arena and the city of any of the hundred city slots. Select Team picks the "
         "slot by its city; Team shows the league team playing there, or None. Set the arena's name, "
         "capacity, suites, club seats and parking spots, its value, the team value and the prices "
         "in whole dollars, and the city's name and its seven ratings from 1 to 7. Suites are held to "
         "one for every 40 seats, club seats and parking spots to half the capacity. A figure you do "
         "not change is kept as it stands. OK saves every slot you changed; Cancel keeps none of "
         "them."},
        {37, "Training Camp",
         "The last step of the off-season. Every team has come to camp with up to twenty players; "
         "choose a team in Select Roster to View to see its players as its coach rates them. Click a "
         "column heading to sort by it: Player puts them back in the coach's order. Players who "
         "retired or are no longer good enough to play are listed under Released Players.\n\n"
         "For a team you control, select a player and press Release Player to let him go to the free "
         "agents; a click on the Team Control line lets you release from a computer team as well. A "
         "team keeps at least five players. Double-click a player for his scouting report.\n\n"
         "Finalize Team Rosters puts every team in order by position and value: each keeps its first "
         "twelve, the others join the free agents. Hall of Fame Selections then elects the greats "
         "among the players who left. End Training Camp writes the new rosters and the Hall of Fame "
         "and readies the new season. Cancel Training Camp changes nothing; the camp can be held "
         "again."},
        {32, "Player Career Stats",
         "Shows the career of any player of the league's history. Select Year lists the years of "
         "the saved rookie drafts; Select Player lists the players whose first season was that "
         "year (the first year's players in alphabetical order, the rookies of later years in the "
         "order they came into the league). The table has a row for every season he played and a "
         "career row below; click a column's heading to sort the seasons by it, years and teams "
         "in order, figures from the highest down. Below, his draft selection with his years in "
         "the league, and every award he won. Exit closes the window."},
        {34, "Team Year by Year Results",
         "Shows one team's result of every finished season of the league: its record and, when "
         "it reached the playoffs, the last series it played. Choose the team in Select Team; the "
         "latest season is selected. Below, the team's championships, the finals it played and "
         "its playoff appearances are counted. Exit closes the window."},
        {35, "Hall of Fame Inductees",
         "Lists every player elected to the league's Hall of Fame, oldest election first: his "
         "position, his name and the year he was elected. Players are elected at training camp, "
         "among those who left the league, for a long career as a starter with years of high "
         "scoring, rebounding or passing. The latest inductee is selected when the window opens; "
         "double-click a player to see his career year by year. Exit closes the window.\n\n"
         "Previous Rookie Drafts shows the log of a saved rookie draft, pick by pick. Choose the "
         "draft under Select Year; the latest is shown when the window opens."},
        {42, "Free Agency Period",
         "Plays out the off-season's free agency. Select Negotiating Team picks the team you bid for; "
         "click its Control line to let the computer bid for it instead while the window is open. "
         "The list shows the players with their contracts, what they ask for and whom they agreed "
         "with; View Players and Position Group choose who is listed, a click on a column heading "
         "sorts by it and Rankings orders the players by the value your team's staff sees in them.\n\n"
         "Select a free agent and press Negotiate Contract to make an offer. Only a team's last offer "
         "counts: a new offer withdraws the team's earlier ones. An offer is registered when its first "
         "year pays at least what the player asks of your team, less the part he gives in; he gives "
         "in a tenth more each day, so after ten days any offer is registered.\n\n"
         "Cap rules: a team may sign a player only while its payroll with the offer stays under the "
         "league salary cap, unless it holds the player's Bird rights (three seasons with the team). "
         "Over the cap a team may still sign a player for the minimum salary, once a season under the "
         "Mid Level Exception (2.25 million) and after that once under the Minimum Exception (1.1 "
         "million). With finances on, the owner's salary cap also limits the payroll.\n\n"
         "Begin Free Agency Period runs the first day, Continue the next one; the players then weigh "
         "their offers and sign. Complete Free Agency Period runs the remaining days until the period is "
         "over and saves the signings. Cancel keeps nothing. Before the rookie "
         "draft the window is the Free Agent End of Season Preview, which only shows."},
        {47, "Negotiate Contract",
         "Writes one offer to one free agent. On the left what matters to the player and how much; on "
         "the right the three teams he would most like to join and whether he has Bird rights.\n\n"
         "Enter the salary of each year (100 is one million); the offer ends at the first empty "
         "year. Or choose a setting: Maximum Salary offers the most the rules allow, Minimum Salary "
         "the least, the two exceptions one season at their fixed amounts.\n\n"
         "Offer Contract checks the offer: each year pays at least the player's minimum and no more "
         "than the maximum for his seasons in the league (9.66, 11.59 or 14 million in the first "
         "year), rising at most 10 percent a year (12.5 percent with Bird rights) and never falling. "
         "An offer that breaks a rule is changed and shown again; one that breaks a salary cap is "
         "refused with a message. Cancel makes no offer."},
        {5, "Create or Edit Players",
         "Creates and edits the players of any team or of the free-agent pool. Choose a team (or Free "
         "Agents) under Select and a slot in the Slot list: a team has slots 1 to 14, the pool 1 to "
         "96. Edit the player's name, position, age, his base statistics (games, minutes and the "
         "totals), his game ratings (1 to 9 for offense and defense, 1 to 3 for clutch and "
         "consistency), his ranks in the depth chart and whether he is active. The player is kept "
         "when you choose another slot or team; a box out of its range is named, set back and "
         "selected, and the slot stays.\n\n"
         "Calculate rates the offense and defense from the statistics entered. Clear empties the "
         "slot. Edit Off Court Ratings opens the player's contract and off-court ratings. Reset "
         "Rosters brings back the rosters the league was created with and erases the careers; it "
         "reaches the files only with OK.\n\n"
         "OK saves every player, with each team player's supporting-cast rating worked out afresh "
         "from his team-mates. Cancel drops the changes."},
        {49, "Edit Contract and Off Court Ratings",
         "Edits what the player brings off the court. Years Pro (0 to 20) are his seasons in the "
         "league, Bird Years (0 to 20) his seasons with his team. Talent, Skill and Intangibles (1 "
         "to 5) are his career projections; the six contract factors (1 to 5) say how much the coach, "
         "loyalty, playing time, security, tradition and winning weigh when he chooses a team.\n\n"
         "Contract holds the salary of each year, 0 to 2000 (100 is one million); a year of 0 is "
         "unpaid, and the contract lasts to the last paid year. Current Contract Year is the season "
         "he is in now. A ticked Randomize box leaves the values of its group to the program when it "
         "makes the league's players.\n\n"
         "OK keeps the player, his contract length, total, remaining amount and current salary "
         "worked out from the years, and writes his contract at once; Cancel leaves him as he was."},
    };
    // Returns the static object itself, so two calls give references to the same vector and
    // addresses of its entries can be compared or kept between calls. After the first call this
    // costs only the check that the table is already built. Returning by reference is sound only
    // because the table is static: as an ordinary local it would be destroyed here and leave the
    // caller with a dangling reference.
    return kTopics;
}

// Passes the complete table in one call, so a topic added to the list above is included without
// any change here. If the table has not been requested before, the argument is what builds it, and
// it is finished before the registration starts; no separate setup step is needed. The vector
// handed over has static lifetime, so it outlives this call and remains readable until static
// objects are destroyed at exit.
void RegisterProgramHelpTopics() { fw::RegisterHelpTopics(ProgramHelpTopics()); }
