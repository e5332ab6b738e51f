#pragma once

// The one rounding of a real to a whole number used by the ratings and editors: the whole
// part toward zero, plus 1 only when the cut fraction is above one half. An exact half and
// every negative value go toward zero (2.5 -> 2, 2.51 -> 3, -2.7 -> -2).
int RoundHalfDown(double x);

// The whole part of x toward zero, held inside the int range (NaN reads 0), so a figure out of
// range is never converted with undefined behaviour.
int WholePart(double x);
