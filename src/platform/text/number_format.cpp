/*
 * Turns doubles into decimal text and back. floatToStr lets snprintf round the value and then
 * arranges the digits itself, plain or with a capital E. strToFloat checks the syntax by hand
 * before from_chars reads the value, and refuses bad text with a ConvertError that carries the
 * text as it was given.
 */
#include "platform/text/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace mirelo::text {

Bytes floatToStr(double value, int digits)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    // Catches -0.0 as well, which would otherwise print with a sign.
    if (value == 0)
        return "0";
    digits = digits < 1 ? 1 : (digits > 17 ? 17 : digits);
    // The digits and the exponent of the value rounded to `digits`.
    char buffer[64];
    // Rounding happens here, carry included: 9.996 to 3 digits gives 1.00e+01, which comes out as
    // 10.
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    std::string e(buffer);
    const std::size_t ePos = e.find('e');
    const int exponent = std::atoi(e.c_str() + ePos + 1);
    std::string mantissa = e.substr(0, ePos);
    const bool negative = mantissa.front() == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string significant;
    for (const char c : mantissa)
        if (c != '.')
            significant += c;
    while (significant.size() > 1 && significant.back() == '0')
        significant.pop_back();

    std::string out = negative ? "-" : "";
    // To 3 digits, 1234 becomes 1.23E3. To 15, 0.00001 stays plain and 0.000001 becomes 1E-6.
    if (exponent >= digits || exponent < -5) {
        out += significant.substr(0, 1);
        if (significant.size() > 1)
            out += "." + significant.substr(1);
        out += "E" + std::to_string(exponent);
        return out;
    }
    if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
        return out;
    }
    // The number of digits before the point: 1234.5 has exponent 3, so 4 of its digits 12345 come
    // first. 1200 has only 12 left after trimming and is filled up with zeros.
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (significant.size() <= whole) {
        out += significant + std::string(whole - significant.size(), '0');
        return out;
    }
    out += significant.substr(0, whole) + "." + significant.substr(whole);
    return out;
}

double strToFloat(std::string_view s)
{
    const auto fail = [&]() -> double { throw ConvertError(Bytes(s)); };
    std::size_t from = 0, to = s.size();
    while (from < to && s[from] == ' ')
        ++from;
    while (to > from && s[to - 1] == ' ')
        --to;
    std::string t(s.substr(from, to - from));
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.erase(0, 1);
    }
    std::size_t i = 0, digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i, ++digits;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
            ++digits;
    // Digits on either side of the point count, so ".5" and "5." pass and "." fails. This also
    // keeps out "inf" and "nan", which from_chars would read.
    if (digits == 0)
        return fail();
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && t[i] == '+')
            t.erase(i, 1);
        else if (i < t.size() && t[i] == '-')
            ++i;
        const std::size_t at = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        if (i == at)
            return fail();
    }
    if (i != t.size())
        return fail();
    double v = 0;
    // The sign was taken off above because from_chars accepts no leading plus. A value too large
    // for a double, such as 1e999, fails here.
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v))
        return fail();
    return negative ? -v : v;
}

} // namespace mirelo::text
