/*
 * Builds the lines of a SAMI caption file from caret lines in one pass. The fixed head comes
 * first, then each line is split into its first two fields and becomes a caption start, a visible
 * text or nothing, and three closing lines end the file. The start time of the last page is
 * carried along so that a page without a usable time can follow it. Fields are cut on character
 * boundaries and markup characters are escaped on the way.
 */
#include "slide-editor/caret/sami.h"

#include "platform/text/cp932.h"
#include "suite/slides/time_texts.h"

namespace mirelo::slide_editor::caret {

using text::sj;

namespace {

// A field cut to kSamiFieldBytes, never inside a double-byte character.
std::string_view bounded(std::string_view field)
{
    if (field.size() <= kSamiFieldBytes)
        return field;
    std::size_t end = 0;
    while (end < kSamiFieldBytes) {
        // Stepping by whole characters keeps the cut clean: with a lead byte at offset 254 the
        // field ends at 254 bytes, not 255.
        const std::size_t step = text::isLeadByte(field[end]) ? 2 : 1;
        if (end + step > kSamiFieldBytes)
            break;
        end += step;
    }
    return field.substr(0, end);
}

struct Fields {
    std::string_view first;
    std::string_view second;
    int extraCommas = 0;
};

Fields splitFields(std::string_view line)
{
    Fields f;
    int commas = 0;
    std::size_t firstEnd = line.size();
    std::size_t secondEnd = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ',')
            continue;
        ++commas;
        if (commas == 1)
            firstEnd = i;
        else if (commas == 2)
            secondEnd = i;
    }
    f.first = bounded(line.substr(0, firstEnd));
    if (firstEnd < line.size())
        f.second = bounded(line.substr(firstEnd + 1, secondEnd - firstEnd - 1));
    // 21 commas give 21 - 19 = 2 extra; up to 19 give none.
    f.extraCommas = commas > kSamiFields - 1 ? commas - (kSamiFields - 1) : 0;
    return f;
}

// The visible text of a caption line, safe inside the file's markup.
std::string visibleText(std::string_view field)
{
    std::string out;
    bool inside = false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // Double-byte characters are taken as pairs before the marks are tested, because in CP932
        // a second byte can have the value of "[", "]" or "^".
        if (text::isLeadByte(c)) {
            if (i + 1 >= field.size())
                break; // a lead byte without its second byte is no character
            if (!inside)
                out.append(field.substr(i, 2));
            ++i;
            continue;
        }
        switch (c) {
        // The continue statements go on to the next byte of the field, while break only leaves the
        // switch. Brackets therefore change the state and are not written themselves.
        case '^': continue;
        case '[': inside = true; continue;
        case ']': inside = false; continue;
        default: break;
        }
        if (inside)
            continue;
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        default: out += c; break;
        }
    }
    return out;
}

} // namespace

const std::vector<std::string>& samiHeadLines()
{
    static const std::vector<std::string> head = [] {
        const char* const utf8[] = {
            "<SAMI>",
            "<Head>",
            "   <STYLE TYPE=\"text/css\">",
            "   <!--",
            "      P {",
            "        margin-left: 0pt;",
            "        margin-right: 0pt;",
            "        margin-top: 0pt;",
            "        margin-bottom: 0pt;",
            "        text-align: left;",
            "        font-size: 18pt;",
            "        font-family: ＭＳ Ｐゴシック; ",
            "        font-weight: normal;",
            "        color: white;",
            "        background-color: black;",
            "       }",
            "",
            "      .JPCC {",
            "        Name: Japanese;",
            "        lang: ja-JP;",
            "       }",
            "   -->",
            "   </Style>",
            "</Head>",
            "",
            "<Body>",
        };
        std::vector<std::string> lines;
        for (const char* l : utf8)
            lines.push_back(sj(l));
        return lines;
    }();
    return head;
}

SamiExport samiLines(const std::vector<std::string>& caretLines, const std::function<void()>& pass)
{
    static const std::string ruby = sj("ルビ");
    SamiExport out;
    out.lines = samiHeadLines();
    // The 3 is for the closing lines: an empty one, "</Body>" and "</SAMI>".
    out.lines.reserve(out.lines.size() + caretLines.size() + 3);
    std::int64_t previous = 0;
    for (const std::string& line : caretLines) {
        if (pass)
            pass();
        const Fields f = splitFields(line);
        out.extraCommas += f.extraCommas;
        // Tested before the separator, so a line with "/" first and the ruby kind second starts no
        // caption.
        if (f.second == ruby)
            continue;
        if (f.first == "/") {
            const slides::TimeTextRead t = slides::ParseTimeText(f.second);
            std::int64_t start = t.ms;
            if (!t.isTime()) {
                start = previous + kSamiUntimedStepMs;
                ++out.untimedPages;
            }
            // Kept for timed and untimed pages alike, so untimed ones add up: a page at 5000 and
            // two without a time start at 5000, 6000 and 7000.
            previous = start;
            out.lines.push_back("<SYNC Start=" + std::to_string(start) + "><P Class=JPCC >");
            continue;
        }
        out.lines.push_back(visibleText(f.first) + "<br>");
    }
    out.lines.emplace_back();
    out.lines.emplace_back("</Body>");
    out.lines.emplace_back("</SAMI>");
    return out;
}

} // namespace mirelo::slide_editor::caret
