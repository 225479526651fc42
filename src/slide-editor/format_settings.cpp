/*
 * Turns the editor's own settings into numbered lines of the format settings text, and turns one
 * number and value of such a text back into a typed result. Both directions rely on the same
 * number blocks, so a block moved on one side must be moved on the other. No control is touched
 * here: the window fills an EditorFormat before writing and applies each FormatKey after reading.
 */
#include "slide-editor/format_settings.h"

#include "platform/text/cp932.h"

namespace mirelo::slide_editor {

using text::sj;

namespace {

// The fixed line of each choice, by group and choice.
constexpr std::array<std::array<const char*, 4>, kEasyGroupCount> kChoiceLines{{
    {"$設定$,1901,1,[簡単設定]表示機の解像度640", "$設定$,1901,2,[簡単設定]表示機の解像度800",
     "$設定$,1901,3,[簡単設定]表示機の解像度1024", "$設定$,1901,4,[簡単設定]表示機の解像度1280"},
    {"$設定$,1902,1,[簡単設定]字幕の種類[横]ルビ付き", "$設定$,1902,2,[簡単設定]字幕の種類[横]ルビなし",
     "$設定$,1902,3,[簡単設定]字幕の種類[縦]ルビ付き", "$設定$,1902,4,[簡単設定]字幕の種類[縦]ルビなし"},
    {"$設定$,1903,1,[簡単設定]文字大きさ３６ポ", "$設定$,1903,2,[簡単設定]文字大きさ４８ポ",
     "$設定$,1903,3,[簡単設定]文字大きさ６０ポ", nullptr},
    {"$設定$,1904,1,[簡単設定]背景色 白", "$設定$,1904,2,[簡単設定]背景色 黒", "$設定$,1904,3,[簡単設定]背景色 青",
     "$設定$,1904,4,[簡単設定]背景色 緑"},
    {"$設定$,1905,1,[簡単設定]文字色 白", "$設定$,1905,2,[簡単設定]文字色 黒", "$設定$,1905,3,[簡単設定]文字色 青",
     "$設定$,1905,4,[簡単設定]文字色 緑"},
}};

} // namespace

slides::FormatSettingsExtras formatSettingsExtras(const EditorFormat& f)
{
    slides::FormatSettingsExtras out;
    out.choices.emplace();
    for (std::size_t g = 0; g < kEasyGroupCount; ++g) {
        const int c = f.choices[g];
        // A group with nothing checked holds 0 and adds no line. The group's own count also keeps
        // the null fourth entry of the text sizes from reaching sj.
        if (c >= 1 && c <= kEasyChoiceCounts[g])
            out.choices->push_back(sj(kChoiceLines[g][static_cast<std::size_t>(c - 1)]));
    }
    std::vector<std::string> symbols;
    // Eight consecutive numbers: the last symbol, i = 7, gets 1418 here and 1426 in the size loop
    // below.
    for (std::size_t i = 0; i < 8; ++i)
        symbols.push_back(slides::FormatSettingLine(static_cast<int>(1411 + i), f.symbolColours[i],
                                                    sj("［書式記号］") + std::to_string(i + 1) + sj("色 ")));
    for (std::size_t i = 0; i < 8; ++i)
        symbols.push_back(slides::FormatSettingLine(static_cast<int>(1419 + i), f.symbolSizes[i],
                                                    sj("［書式記号］") + std::to_string(i + 1) + sj("フォント大きさ ")));
    out.closingSections.push_back(std::move(symbols));
    out.closingSections.push_back({f.horizontalContinuation ? sj("$設定$,1501,true,「行継続の方向」横書き")
                                                            : sj("$設定$,1501,false,「行継続の方向」縦書き")});
    return out;
}

FormatKey readFormatKey(int number, const std::string& value)
{
    FormatKey k;
    if (number >= 1411 && number <= 1418) {
        k.kind = FormatKey::Kind::SymbolColour;
        k.index = static_cast<std::size_t>(number - 1411);
        k.number = text::strToInt(value);
        k.text = value;
    } else if (number >= 1419 && number <= 1426) {
        k.kind = FormatKey::Kind::SymbolSize;
        k.index = static_cast<std::size_t>(number - 1419);
        k.text = value;
    } else if (number == 1501) {
        k.kind = FormatKey::Kind::Direction;
        // Only the exact text "true" means horizontal; whatever else is written reads as vertical.
        k.horizontal = value == "true";
    } else if (number >= 1901 && number <= 1905) {
        const std::size_t group = static_cast<std::size_t>(number - 1901);
        const int choice = text::strToInt(value);
        // The kind is set only inside this check, so 1903 with the value 4 stays None. The window
        // relies on that, as it indexes its radio buttons with number - 1.
        if (choice >= 1 && choice <= kEasyChoiceCounts[group]) {
            k.kind = FormatKey::Kind::Choice;
            k.index = group;
            k.number = choice;
        }
    }
    return k;
}

} // namespace mirelo::slide_editor
