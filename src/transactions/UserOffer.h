#pragma once
#include "model/Player.h"
#include "transactions/FrontOffice.h"

#include <string>

// The rules a user's contract offer in free agency must meet: the settings that fill the offer,
// and the check of an offer written by hand against the minimum and maximum salaries, the
// raises and the league and owner caps. Money in $10,000 units, the owner cap in $1,000.
enum class OfferSetting : int {
    Normal = 0,
    MinimumSalary = 1,
    MinimumException = 2,
    MidLevelException = 3,
    MaximumSalary = 4,
};

struct OfferTerms {
    const CPlayer& player;
    const CFrontOffice& office;  // payroll[1] is next season's committed payroll
    int team = 0;
    int leagueCap = 0;
    int ownerCap = 0;

    // He has Bird rights with this team: his flag is set and he last played for it.
    bool BirdRight() const { return player.hasBirdRights && player.previousTeam == team; }
    // His minimum salary in contract year k = 1..6.
    int Minimum(int year) const;
};

// The six year fields of a setting other than Normal; the returned setting is the one that
// holds (Maximum Salary falls back to Minimum Salary when the caps leave less than the minimum).
OfferSetting FillOfferSetting(OfferSetting setting, const OfferTerms& terms, int (&fields)[6]);

struct OfferCheck {
    bool accepted = false;
    std::string message;  // empty when accepted
    int years = 0;
    int total = 0;
    int salaries[6] = {};  // contract years 1..6
    bool ownerFailure = false;
};

// "Offer Contract": the fields are cut after the first 0 and brought within the limits (the
// user sees them changed); the offer as submitted is then tested against the caps.
OfferCheck QualifyUserOffer(OfferSetting setting, const OfferTerms& terms, int (&fields)[6]);
