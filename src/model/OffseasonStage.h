#pragma once
#include <optional>
#include <string_view>

// How far the off-season has gone: each stage command, when its dialog ends with OK, sets the
// stage it completed. The staff file keeps the number; a number read that names no stage is
// kept as it is and written back unchanged.
enum class OffseasonStage : int {
    InSeason = 0,        // the season and the playoffs; again once training camp is over
    Begun = 1,           // Begin Offseason
    StaffsHired = 2,     // Staff Hiring
    TradingHeld = 3,     // a trading period before the rookie draft
    DraftHeld = 4,       // Rookie Draft
    FreeAgencyOver = 5,  // Free Agency
    PricesSet = 6,       // Prices
    ProposalsMade = 7,   // Proposals
};

// What the Play button runs next. Its caption names it and is the whole state of the
// off-season dispatch: the captions below are what the button shows.
enum class PlayStep {
    Play,  // the simulation loop
    BeginOffseason,
    StaffHiring,
    RookieDraft,
    FreeAgency,
    Prices,
    Proposals,
    TrainingCamp,
};

constexpr const char* PlayCaption(PlayStep step)
{
    switch (step) {
    case PlayStep::Play: return "Play";
    case PlayStep::BeginOffseason: return "Begin Offseason";
    case PlayStep::StaffHiring: return "Staff Hiring";
    case PlayStep::RookieDraft: return "Rookie Draft";
    case PlayStep::FreeAgency: return "Free Agency";
    case PlayStep::Prices: return "Prices";
    case PlayStep::Proposals: return "Proposals";
    case PlayStep::TrainingCamp: return "Training Camp";
    }
    return "";
}

// The step a caption names, matched exactly; none for any other text.
constexpr std::optional<PlayStep> PlayStepOf(std::string_view caption)
{
    for (PlayStep step : {PlayStep::Play, PlayStep::BeginOffseason, PlayStep::StaffHiring, PlayStep::RookieDraft,
                          PlayStep::FreeAgency, PlayStep::Prices, PlayStep::Proposals, PlayStep::TrainingCamp})
        if (caption == PlayCaption(step))
            return step;
    return std::nullopt;
}
