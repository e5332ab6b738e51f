#pragma once
#include <optional>
#include <string_view>

// Who runs a team, on the court (coaching) or off it (managing). League files and the
// dialogs' lists keep the texts "Player" and "Computer"; only the readers and writers of those
// files convert.
enum class TeamController {
    Computer,
    User,
};

constexpr bool IsUser(TeamController c) { return c == TeamController::User; }

constexpr TeamController Switched(TeamController c)
{
    return IsUser(c) ? TeamController::Computer : TeamController::User;
}

constexpr const char* ControllerText(TeamController c) { return IsUser(c) ? "Player" : "Computer"; }

// A list row of a controller that may be missing (no team, no label): blank when missing.
constexpr const char* ControllerText(const std::optional<TeamController>& c) { return c ? ControllerText(*c) : ""; }

// A stored controller text: "Play" or "Player" is the user, any other text the computer.
constexpr TeamController ControllerFromText(std::string_view text)
{
    return text == "Play" || text == "Player" ? TeamController::User : TeamController::Computer;
}

// The staff file's off-court flag: 1 is the user.
constexpr TeamController ControllerFromFlag(int flag)
{
    return flag == 1 ? TeamController::User : TeamController::Computer;
}
