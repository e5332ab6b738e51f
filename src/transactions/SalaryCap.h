#pragma once
#include <cmath>

// The league salary cap in millions as the contract code counts it, in units of $10,000,
// truncated. A cap of whole hundredths comes out exact although the real holds it a hair
// below (32.05 gives 3205).
inline int SalaryCapUnits(double capMillions) { return static_cast<int>(std::floor(capMillions * 100 + 1e-6)); }
