#pragma once
// An input cut into a fixed number of pieces at its 0xFF bytes (a byte that
// never stands in CP932 text): the pieces past the last cut take the rest,
// and missing ones are empty.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::testing {

inline std::vector<std::string> piecesOf(std::string_view s, std::size_t count)
{
    std::vector<std::string> out(1);
    for (char c : s) {
        if (static_cast<unsigned char>(c) == 0xFF && out.size() < count)
            out.emplace_back();
        else
            out.back() += c;
    }
    out.resize(count);
    return out;
}

} // namespace mirelo::testing
