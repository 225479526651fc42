#pragma once
// Bands of a frame cache's stack: spans of pixel lines [from, to) that a
// line start must draw again. Both frame caches gather them per row and
// draw only what they cover.

#include <algorithm>
#include <vector>

namespace mirelo::caption {

// Sorted, overlapping or touching ones merged, clipped to 0..length; empty
// ones go. Span is any type with int members from and to.
template <typename Span>
std::vector<Span> mergedBands(std::vector<Span> spans, int length)
{
    std::vector<Span> out;
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    for (Span s : spans) {
        s.from = std::max(0, s.from);
        s.to = std::min(length, s.to);
        if (s.to <= s.from)
            continue;
        if (!out.empty() && s.from <= out.back().to)
            out.back().to = std::max(out.back().to, s.to);
        else
            out.push_back(s);
    }
    return out;
}

// The pixel lines the bands cover.
template <typename Span>
int bandsLength(const std::vector<Span>& spans)
{
    int n = 0;
    for (const Span& s : spans)
        n += s.to - s.from;
    return n;
}

} // namespace mirelo::caption
