#pragma once
// A slide pre-roll of captions of about a given size, as the ".sl1" load
// benchmarks read it: pages of a title line and eight text lines.

#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"

#include <string>
#include <vector>

namespace mirelo::testing {

// Pages of a title line and eight text lines, as a pre-roll of captions
// has them, up to about bytes bytes.
inline std::string preRollOf(std::size_t bytes)
{
    std::vector<std::string> lines;
    std::size_t size = 0;
    for (int page = 1; size < bytes; ++page) {
        const std::string title = text::sj("-") + std::to_string(page) + text::sj("ページ：") +
                                  ",,,,,,,,,0,0,0,0,,,,";
        lines.push_back(title);
        size += title.size() + 2;
        for (int r = 0; r < 8 && size < bytes; ++r) {
            const std::string record = text::sj("　本日は前ロールの表示テストです。行") + std::to_string(r) +
                                       (r == 0 ? ",,20,,,c,c,,,," : ",,r1,,,c,c,,,,");
            lines.push_back(record);
            size += record.size() + 2;
        }
    }
    std::string file = slides::slideFileText(lines);
    // The last line made up to the size asked for.
    if (file.size() < bytes)
        file.insert(file.size() - 2, std::string(bytes - file.size(), 'x'));
    return file;
}

} // namespace mirelo::testing
