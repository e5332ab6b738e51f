/*
 * Fills the six year fields of a contract offer from a setting, and judges an offer by salary
 * limits and payroll caps. FillOfferSetting overwrites the fields; QualifyUserOffer corrects them
 * in place and gathers a reason for each kind of change. The verdict rests on the copy in
 * OfferCheck, taken after surplus years are cut but before salaries are corrected, so a corrected
 * offer has to be submitted again. A field of 0 means no contract in that year and ends the offer.
 * Salaries and payroll are in $10,000 units while the owner cap is in $1,000, hence the factors of
 * 10 and 0.1 wherever they meet.
 */
#include "transactions/UserOffer.h"

#include <algorithm>
#include <vector>

#include "platform/Format.h"

namespace {
constexpr int kYears = 6;
constexpr double kBirdRaise = 1.125;
constexpr double kRaise = 1.1;

// The owner cap leaves room for a first-year salary of at most this.
int OwnerRoom(const OfferTerms& terms) { return static_cast<int>(terms.ownerCap * 0.1) - terms.office.payroll[1]; }
}  // namespace

// Each contract year adds a season of experience, up to 10: a player of 8 seasons gets the minimum
// for 8, 9 and 10 in years 1 to 3, and stays at 10 from year 4 on.
int OfferTerms::Minimum(int year) const { return CPlayer::MinimumSalary(std::min(player.yearsPro + year - 1, 10)); }

OfferSetting FillOfferSetting(OfferSetting setting, const OfferTerms& terms, int (&fields)[6])
{
    // Clearing first leaves the years a setting does not fill at 0, so the minimum and exception
    // settings give one-year offers.
    std::fill(std::begin(fields), std::end(fields), 0);
    switch (setting) {
    case OfferSetting::Normal: break;
    case OfferSetting::MinimumSalary: fields[0] = terms.Minimum(1); break;
    case OfferSetting::MinimumException: fields[0] = CFrontOffice::kMinimumExceptionSalary; break;
    case OfferSetting::MidLevelException: fields[0] = CFrontOffice::kMidLevelSalary; break;
    case OfferSetting::MaximumSalary: {
        const bool bird = terms.BirdRight();
        const double raise = bird ? kBirdRaise : kRaise;
        const int highest = CFrontOffice::MaximumSalary(terms.player.yearsPro);
        const int payroll = terms.office.payroll[1];
        int first = highest;
        if (first + payroll > terms.ownerCap * 0.1)
            first = OwnerRoom(terms);
        if (!bird && highest + payroll > terms.leagueCap)
            first = terms.leagueCap - payroll;
        // The caps leave less than his minimum, so the offer becomes one year at the minimum. The
        // caller must use the returned setting, because it is no longer the one passed in.
        if (first < terms.Minimum(1)) {
            fields[0] = terms.Minimum(1);
            return OfferSetting::MinimumSalary;
        }
        fields[0] = first;
        // Each raise starts from the truncated year before: 800 with Bird rights gives 900, 1012,
        // 1138. QualifyUserOffer carries the fractions and allows 1139 in year 4, so these figures
        // stay within its limits.
        for (int k = 1; k < CFrontOffice::LongestContract(terms.player.yearsPro); ++k)
            fields[k] = static_cast<int>(fields[k - 1] * raise);
        break;
    }
    }
    return setting;
}

OfferCheck QualifyUserOffer(OfferSetting setting, const OfferTerms& terms, int (&fields)[6])
{
    OfferCheck out;
    // Why each changed field changed, for the message: the user sees only the new figures.
    std::vector<std::string> reasons;
    auto money = [](int amount) { return Format("%.2f million", amount * 0.01); };
    // The offer runs up to the first empty year.
    while (out.years < kYears && fields[out.years] != 0)
        ++out.years;
    bool dropped = false;
    for (int k = out.years; k < kYears; ++k) {
        dropped = dropped || fields[k] != 0;
        fields[k] = 0;
    }
    if (dropped)
        reasons.push_back(Format("the years after year %d are left out: the contract ends at its first empty year",
                                 out.years + 1));
    const int longest = CFrontOffice::LongestContract(terms.player.yearsPro);
    const bool tooLong = out.years > longest;
    if (tooLong) {
        std::fill(fields + longest, fields + kYears, 0);
        out.years = longest;
        reasons.push_back(Format("the years after year %d are left out: a player of %d seasons in the league "
                                 "signs for %d years at most",
                                 longest, terms.player.yearsPro, longest));
    }
    // Keeps the offer as submitted. The cap test near the end reads this copy, while the steps
    // between change only the fields.
    for (int k = 0; k < kYears; ++k) {
        out.salaries[k] = fields[k];
        out.total += fields[k];
    }

    // Must be worked out before the fields are corrected, or an offer raised to the minimum would
    // count as a minimum offer. Each filled year has to match the minimum of its own year exactly.
    bool minimumOffer = fields[0] == terms.Minimum(1);
    for (int k = 1; k < kYears; ++k)
        minimumOffer = minimumOffer && (fields[k] == 0 || fields[k] == terms.Minimum(k + 1));

    const int payroll = terms.office.payroll[1];
    const bool bird = terms.BirdRight();
    // The year 1 a changed offer may keep: what both caps leave (the league cap does not bind
    // with Bird rights).
    const int room = bird ? OwnerRoom(terms) : std::min(OwnerRoom(terms), terms.leagueCap - payroll);
    bool noRoom = false;
    bool cut = false;
    const size_t reasonsBeforeLimits = reasons.size();
    // Only the owner cap starts a cut, but the cut respects both caps. With an owner cap of 60000,
    // payroll 5500, league cap 5800 and no Bird rights, the owner room is 500 and the league room
    // 300, so an offer of 700 drops to 300 if his minimum allows it.
    if (fields[0] + payroll > terms.ownerCap * 0.1) {
        if (room >= terms.Minimum(1)) {
            fields[0] = room;
            cut = true;
            reasons.push_back(Format("year 1 is cut to %s, the room left under the %s", money(fields[0]).c_str(),
                                     room < OwnerRoom(terms) ? "league salary cap" : "owner designated salary cap"));
        } else {
            noRoom = true;  // not even his minimum fits: the offer becomes the minimum offer below
        }
    }
    const double raise = bird ? kBirdRaise : kRaise;
    const int highest = CFrontOffice::MaximumSalary(terms.player.yearsPro);
    int maximum[kYears];
    // The limits grow from year 1 as it now stands, after the cut and held to his maximum salary.
    // A cut in year 1 therefore lowers what the later years may pay.
    double r = std::max<double>(std::min(highest, fields[0]), terms.Minimum(1));
    maximum[0] = static_cast<int>(r);
    for (int k = 1; k < kYears; ++k) {
        // The fraction stays in r and only the stored limit is truncated, so rounding does not
        // build up from year to year.
        r = std::max<double>(r * raise, terms.Minimum(k + 1));
        maximum[k] = static_cast<int>(r);
    }

    // Stays true only while the submitted salaries meet the salary rules. A cut to fit the cap
    // does not clear it, so that case can still get the plain cap message.
    bool held = !tooLong;
    auto within = [&](int k) {
        // std::clamp needs a lower bound no greater than the upper, which the inner max ensures.
        // With a year 1 of 800 and Bird rights, a year 2 of 950 comes down to 900.
        const int bounded = std::clamp(fields[k], terms.Minimum(k + 1), std::max(maximum[k], terms.Minimum(k + 1)));
        if (bounded > fields[k])
            reasons.push_back(Format("year %d is raised to %s, his minimum salary", k + 1, money(bounded).c_str()));
        else if (bounded < fields[k] && k == 0)
            reasons.push_back(Format("year 1 is lowered to %s, the most a player of %d seasons may earn",
                                     money(bounded).c_str(), terms.player.yearsPro));
        else if (bounded < fields[k])
            reasons.push_back(Format("year %d is lowered to %s: a raise is at most %s a year", k + 1,
                                     money(bounded).c_str(), bird ? "12.5%" : "10%"));
        held = held && bounded == fields[k];
        fields[k] = bounded;
    };
    within(0);
    for (int k = 1; k < kYears; ++k)
        if (fields[k] != 0)
            within(k);
    // One pass from the front raises each year to the one before it, as often as needed.
    for (int k = 1; k < kYears; ++k)
        if (fields[k] != 0 && fields[k] < fields[k - 1]) {
            // Going forward, 500, 400, 450 becomes 500 in all three years. The raise cannot break
            // a limit, because the limits never fall from one year to the next.
            fields[k] = fields[k - 1];
            held = false;
            reasons.push_back(Format("year %d is raised to %s: no year may pay less than the year before", k + 1,
                                     money(fields[k]).c_str()));
        }

    // A changed offer must qualify when offered again: if the caps still refuse it, only the
    // minimum offer (which no cap refuses) is left.
    const auto capsRefuse = [&](int first) {
        // Multiplying by 10 in a wider type keeps the comparison in whole numbers and clear of int
        // overflow.
        const long long sum = static_cast<long long>(first) + payroll;
        return sum * 10 > terms.ownerCap || (!bird && sum > terms.leagueCap);
    };
    // Only a changed offer is tested again. One that met the salary rules and fails a cap without
    // being cut keeps its fields and is simply refused.
    if ((noRoom || cut || !held) && capsRefuse(fields[0])) {
        const bool owner = static_cast<long long>(fields[0] + payroll) * 10 > terms.ownerCap;
        held = false;
        // Reasons for dropped years come before this mark and are kept, since those years stay
        // dropped.
        reasons.resize(reasonsBeforeLimits);  // what the limits changed is overridden here
        // At least one year is written, so an empty offer also ends up with a minimum salary in
        // year 1.
        for (int k = 0; k < std::max(out.years, 1); ++k)
            fields[k] = terms.Minimum(k + 1);
        reasons.push_back(Format("every year is set to his minimum salary: a payroll of %s leaves no more room "
                                 "under the %s",
                                 money(payroll).c_str(), owner ? "owner designated salary cap" : "league salary cap"));
    }

    // Uses the submitted year 1, not the corrected field, so lowering the field does not make this
    // offer pass.
    const int total = out.salaries[0] + payroll;
    bool capPassed = false;
    // The owner cap is tested first and is the one reported when both caps are exceeded.
    if (static_cast<long long>(total) * 10 > terms.ownerCap)
        out.ownerFailure = true;
    else
        capPassed = bird || total <= terms.leagueCap;

    // Bird rights lift only the league cap, whereas a minimum offer and the minimum and exception
    // settings pass whatever the caps say. Normal and MaximumSalary have to earn acceptance
    // through the limits and caps.
    out.accepted = (held && capPassed) || minimumOffer || setting == OfferSetting::MinimumSalary ||
                   setting == OfferSetting::MinimumException || setting == OfferSetting::MidLevelException;
    if (out.accepted)
        return out;
    // Three refusals: the salaries were in order and only a cap failed; the caps were met and only
    // the salaries were wrong; or both failed.
    if (held)
        out.message = out.ownerFailure ? "Contract offer does not qualify under the owner designated salary cap"
                                       : "Contract offer does not qualify under the league salary cap";
    else if (capPassed)
        out.message = "Contract offer does not qualify.\nOffer has been changed to a qualifying offer";
    else {
        // Both at once: the cap, and the salary rules that changed the fields. The owner's cap
        // is in thousands, and reads as the Free Agency window shows it.
        const std::string cap =
            out.ownerFailure ? Format("%.2f million", terms.ownerCap * 0.001) : money(terms.leagueCap);
        out.message = Format("Contract offer does not qualify under the %s (%s): year 1 and the payroll come to "
                             "%s.\nThe offer has also been changed to meet the salary rules:",
                             out.ownerFailure ? "owner designated salary cap" : "league salary cap", cap.c_str(),
                             money(total).c_str());
    }
    for (const std::string& reason : reasons)
        out.message += "\n- " + reason;
    return out;
}
