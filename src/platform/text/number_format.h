#pragma once
// Decimal fractions as the class library reads and writes them, the same
// in every locale: the general format of at most 15 significant digits
// ("1.5", "-12", "0") and the reading of a typed fraction.

#include "platform/text/cp932.h"

#include <string>
#include <string_view>

namespace mirelo::text {

// The general format: the shortest of fixed and scientific notation with
// at most `digits` significant digits, no trailing zeros, no point for a
// whole number; scientific ("1.5E20", "1E-7") only where fixed notation
// would need more digits than that or the value is below 0.00001.
Bytes floatToStr(double value, int digits = 15);

// A typed fraction: blanks either side, a sign, digits with at most one
// point, an optional exponent. Anything else, and anything that does not
// fit a double, raises ConvertError.
double strToFloat(std::string_view s);

} // namespace mirelo::text
