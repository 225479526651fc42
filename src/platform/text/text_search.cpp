#include "platform/text/text_search.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::text {

namespace {

bool isFullWidthLatin(unsigned char lead, unsigned char trail)
{
    return lead == 0x82 && ((trail >= 0x60 && trail <= 0x79) || (trail >= 0x81 && trail <= 0x9A));
}

bool isWordChar(std::string_view s, std::size_t p)
{
    if (p >= s.size())
        return false;
    const auto c = static_cast<unsigned char>(s[p]);
    if (charLengthAt(s, p) == 1)
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    const auto t = static_cast<unsigned char>(s[p + 1]);
    return isFullWidthLatin(c, t) || (c == 0x82 && t >= 0x4F && t <= 0x58);
}

// A character's bytes with the case folded away: upper-case ASCII and
// full-width letters to their lower case.
unsigned char foldSingle(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 0x20) : c; }
unsigned char foldTrail(unsigned char lead, unsigned char t)
{
    return lead == 0x82 && t >= 0x60 && t <= 0x79 ? static_cast<unsigned char>(t + 0x21) : t;
}

class Matcher {
public:
    Matcher(std::string_view text, std::string_view what, SearchOptions o) : s_(text), w_(what), o_(o)
    {
        for (std::size_t k = 0; k < w_.size(); k += charLengthAt(w_, k))
            lastChar_ = k;
    }

    // Whether an occurrence starts at the character boundary p, the
    // character before p being a word character or not.
    bool at(std::size_t p, bool wordBefore) const
    {
        if (p + w_.size() > s_.size() || !sameChars(p))
            return false;
        if (!o_.wholeWord)
            return true;
        const std::size_t end = p + w_.size();
        return !(wordBefore && isWordChar(s_, p)) && !(isWordChar(s_, p + lastChar_) && isWordChar(s_, end));
    }

    // The first occurrence from the character boundary q that ends at or
    // before to.
    std::size_t scan(std::size_t q, bool wordBefore, std::size_t to) const
    {
        to = std::min(to, s_.size());
        while (q + w_.size() <= to) {
            if (at(q, wordBefore))
                return q;
            wordBefore = isWordChar(s_, q);
            q += charLengthAt(s_, q);
        }
        return kNotFound;
    }

    // The first character boundary at or after from, and whether the
    // character before it is a word character. A line feed is never part
    // of a double-byte character, so the walk starts after the last one.
    std::pair<std::size_t, bool> boundary(std::size_t from) const
    {
        from = std::min(from, s_.size());
        const std::size_t lf = from == 0 ? kNotFound : s_.rfind('\n', from - 1);
        std::size_t q = lf == kNotFound ? 0 : lf + 1;
        bool wordBefore = false;
        while (q < from) {
            wordBefore = isWordChar(s_, q);
            q += charLengthAt(s_, q);
        }
        return {q, wordBefore};
    }

private:
    bool sameChars(std::size_t p) const
    {
        for (std::size_t k = 0; k < w_.size();) {
            const std::size_t n = charLengthAt(s_, p + k);
            if (n != charLengthAt(w_, k))
                return false;
            auto a = static_cast<unsigned char>(s_[p + k]);
            auto b = static_cast<unsigned char>(w_[k]);
            if (n == 1) {
                if (!o_.matchCase) {
                    a = foldSingle(a);
                    b = foldSingle(b);
                }
                if (a != b)
                    return false;
            } else {
                auto ta = static_cast<unsigned char>(s_[p + k + 1]);
                auto tb = static_cast<unsigned char>(w_[k + 1]);
                if (!o_.matchCase) {
                    ta = foldTrail(a, ta);
                    tb = foldTrail(b, tb);
                }
                if (a != b || ta != tb)
                    return false;
            }
            k += n;
        }
        return true;
    }

    std::string_view s_;
    std::string_view w_;
    SearchOptions o_;
    std::size_t lastChar_ = 0;
};

} // namespace

std::size_t findInRange(std::string_view text, std::string_view what, std::size_t from, std::size_t to,
                        SearchOptions options)
{
    if (what.empty() || from >= text.size())
        return kNotFound;
    const Matcher m(text, what, options);
    const auto [q, wordBefore] = m.boundary(from);
    return m.scan(q, wordBefore, to);
}

std::size_t findLastBefore(std::string_view text, std::string_view what, std::size_t to, SearchOptions options)
{
    if (what.empty())
        return kNotFound;
    const Matcher m(text, what, options);
    std::size_t last = kNotFound;
    std::size_t q = 0;
    bool wordBefore = false;
    for (;;) {
        const std::size_t found = m.scan(q, wordBefore, to);
        if (found == kNotFound)
            return last;
        last = found;
        // On one character after the occurrence's start.
        wordBefore = isWordChar(text, found);
        q = found + charLengthAt(text, found);
    }
}

ReplaceAllResult replaceAll(std::string_view text, std::string_view what, std::string_view with,
                            SearchOptions options)
{
    ReplaceAllResult r;
    const std::size_t n = text.size(), m = what.size(), w = with.size();
    const std::size_t first = findInRange(text, what, 0, n, options);
    if (first == kNotFound)
        return r;
    const Matcher old(text, what, options);
    // The new text is text[0, first) + out + text[i, ...); the last
    // replacement stands at out[p, p + w), the end of out.
    std::string& out = r.middle;
    std::size_t i = first, p = 0;
    const auto replaceAt = [&](std::size_t q) {
        out.append(text.substr(i, q - i));
        p = out.size();
        out.append(with);
        i = q + m;
        ++r.count;
    };
    replaceAt(first);
    for (;;) {
        // An occurrence that starts one position after the last start, up
        // to just after the inserted text: searched in the inserted text
        // joined to enough of the old text after it.
        std::string joint(out, p);
        joint.append(text.substr(i, std::min(m + 2, n - i)));
        const std::size_t q = findInRange(joint, what, 1, joint.size(), options);
        if (q != kNotFound && q <= w) {
            if (q + m > w) {
                // It takes old text along: what follows is found as before.
                out.resize(p + q);
                p = out.size();
                out.append(with);
                i += q + m - w;
                ++r.count;
                continue;
            }
            // Wholly inside the inserted text, it would come back for good:
            // the search goes on after the inserted text.
            if (findInRange(joint, what, w, joint.size(), options) == w) {
                replaceAt(i);
                continue;
            }
        }
        // No occurrence starts at i or before: on in the old text, whose
        // characters after i are as they were.
        if (i >= n)
            break;
        const std::size_t next = old.scan(i + charLengthAt(text, i), isWordChar(text, i), n);
        if (next == kNotFound)
            break;
        replaceAt(next);
    }
    r.first = first;
    r.end = i;
    return r;
}

} // namespace mirelo::text
