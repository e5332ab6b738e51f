#pragma once

// The one rounding of a real to a whole number used by the ratings and editors: the whole
// part toward zero, plus 1 only when the cut fraction is above one half. An exact half and
// every negative value go toward zero (2.5 -> 2, 2.51 -> 3, -2.7 -> -2).
int RoundHalfDown(double x);
