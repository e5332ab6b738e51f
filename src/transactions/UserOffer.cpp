#include "transactions/UserOffer.h"

#include <algorithm>

namespace {
constexpr int kYears = 6;
constexpr double kBirdRaise = 1.125;
constexpr double kRaise = 1.1;

// The owner cap leaves room for a first-year salary of at most this.
int OwnerRoom(const OfferTerms& terms) { return static_cast<int>(terms.ownerCap * 0.1) - terms.office.payroll[1]; }
}  // namespace

int OfferTerms::Minimum(int year) const { return CPlayer::MinimumSalary(std::min(player.yearsPro + year - 1, 10)); }

OfferSetting FillOfferSetting(OfferSetting setting, const OfferTerms& terms, int (&fields)[6])
{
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
        if (first < terms.Minimum(1)) {
            fields[0] = terms.Minimum(1);
            return OfferSetting::MinimumSalary;
        }
        fields[0] = first;
        for (int k = 1; k < kYears; ++k)
            fields[k] = static_cast<int>(fields[k - 1] * raise);
        break;
    }
    }
    return setting;
}

OfferCheck QualifyUserOffer(OfferSetting setting, const OfferTerms& terms, int (&fields)[6])
{
    OfferCheck out;
    // The offer runs up to the first empty year.
    while (out.years < kYears && fields[out.years] != 0)
        ++out.years;
    for (int k = out.years; k < kYears; ++k)
        fields[k] = 0;
    for (int k = 0; k < kYears; ++k) {
        out.salaries[k] = fields[k];
        out.total += fields[k];
    }

    bool minimumOffer = fields[0] == terms.Minimum(1);
    for (int k = 1; k < kYears; ++k)
        minimumOffer = minimumOffer && (fields[k] == 0 || fields[k] == terms.Minimum(k + 1));

    const int payroll = terms.office.payroll[1];
    if (fields[0] + payroll > terms.ownerCap * 0.1)
        fields[0] = OwnerRoom(terms);
    const bool bird = terms.BirdRight();
    const double raise = bird ? kBirdRaise : kRaise;
    int maximum[kYears];
    double r =
        std::max<double>(std::min(CFrontOffice::MaximumSalary(terms.player.yearsPro), fields[0]), terms.Minimum(1));
    maximum[0] = static_cast<int>(r);
    for (int k = 1; k < kYears; ++k) {
        r = std::max<double>(r * raise, terms.Minimum(k + 1));
        maximum[k] = static_cast<int>(r);
    }

    bool held = true;
    auto within = [&](int k) {
        const int bounded = std::clamp(fields[k], terms.Minimum(k + 1), std::max(maximum[k], terms.Minimum(k + 1)));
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
            fields[k] = fields[k - 1];
            held = false;
        }

    const int total = out.salaries[0] + payroll;
    bool capPassed = false;
    if (static_cast<long long>(total) * 10 > terms.ownerCap)
        out.ownerFailure = true;
    else
        capPassed = bird || total <= terms.leagueCap;

    out.accepted = (held && capPassed) || minimumOffer || setting == OfferSetting::MinimumSalary ||
                   setting == OfferSetting::MinimumException || setting == OfferSetting::MidLevelException;
    if (out.accepted)
        return out;
    if (!held)
        out.message = capPassed ? "Contract offer does not qualify.\nOffer has been changed to a qualifying offer"
                                : "Contract offer does not qualify";
    else
        out.message = out.ownerFailure ? "Contract offer does not qualify under the owner designated salary cap"
                                       : "Contract offer does not qualify under the league salary cap";
    return out;
}
