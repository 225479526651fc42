#pragma once
// The slide defaults file ("スライド前ロール規定値.txt") and the settings
// block that heads every text-format pre-roll: one FormatSettingLine a
// line, "$設定$", a number, a value and a comment. The writer gives the
// block for a set of defaults; the reader applies what it read at each
// number-1999 line. The slide pre-roll window and the slide editor both
// read and write it (the editor with numbers of its own, which this reader
// reports as undefined).

#include "suite/slides/slide_operations.h"
#include "suite/slides/slide_records.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace mirelo::slides {

// What the dialogs propose.
inline constexpr const char* kDefaultsFileExtension = "txt";
inline constexpr const char* kDefaultsFileName = "スライド前ロール規定値.txt";
inline constexpr const char* kDefaultsSaveFilter = "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*";
// The open dialog's description reads "(*txt)".
inline constexpr const char* kDefaultsOpenFilter = "テキスト(*txt)|*.txt|全てのファイル(*.*)|*.*";

// A value the reader keeps holds at most this many bytes, cut on a
// character boundary.
inline constexpr std::size_t kSettingValueBytes = 255;
// One read reports at most this many lines it did not take; a file of
// nothing else fills no help page without end.
inline constexpr std::size_t kUnusedLineReports = 200;

// Every default the file carries.
struct SlideDefaultsFile {
    SlideDefaults templates;   // page, first-line, added-line and ruby-line
    bool numberTitles = false; // "新頁のタイトルに頁数を自動付加"
    std::string pageLineMark;  // put before the number of a numbered title
    std::string pageBreakMark; // opens a page in a text-format pre-roll
    bool operator==(const SlideDefaultsFile&) const = default;
};

// "$設定$,number,value,comment".
std::string FormatSettingLine(int number, std::string_view value, std::string_view comment);

// A line of a pre-roll as the splitter leaves it: the fields of the line
// (SlideFieldSplit) and the kind, "ルビ" when field 2 is "ルビ" or field 2
// or field 3 begins with "o" (a line record placed by an offset), else
// empty.
struct PreRollSplit {
    SlideFields SplitFields;
    std::string SplitKind;
};
// The kinds a splitter tells apart: the slide window's "ルビ" alone, or the
// slide editor's "ルビ" and "連結" (field 2 exactly "連結", when the line is
// no ruby line): a piece that goes on the line of the piece before it.
enum class PreRollKinds { RubyOnly, WithContinuation };
PreRollSplit SplitPreRollLine(std::string_view line, PreRollKinds kinds = PreRollKinds::RubyOnly);

// Lines a writer adds to the defaults block: choices, when given (even
// none), stand after the heading's separator and are followed by a
// separator of their own; each
// closing section is preceded by a separator and stands before the last
// separator and the 1999 line.
struct FormatSettingsExtras {
    std::optional<std::vector<std::string>> choices;
    std::vector<std::vector<std::string>> closingSections;
};

// The lines of the defaults block, in the file's order: 48 without extras.
std::vector<std::string> WriteFormatSettings(const SlideDefaultsFile& defaults,
                                             const FormatSettingsExtras& extras = {});

// What a read left.
struct FormatSettingsRead {
    // The defaults at the last number-1999 line, when there was one.
    std::optional<SlideDefaultsFile> applied;
    // A "$設定$" line whose number (or a value extraKey converts) is no
    // integer stopped the read there: that text (the conversion error names
    // it).
    std::optional<std::string> badNumber;
};
// A reader's hooks, each optional. A reader given only a function of a
// line takes it as unused.
struct FormatSettingsReading {
    FormatSettingsReading() = default;
    template <class F>
        requires std::is_invocable_v<F&, const std::string&>
    FormatSettingsReading(F&& f) : unused(std::forward<F>(f))
    {
    }
    // Undefined numbers and lines that are no settings line, as the help
    // page shows them ("未定義の番号：..." and "$設定$ではない：..."); without
    // it they are skipped silently.
    std::function<void(const std::string&)> unused;
    // A number the block does not define, with its value, in file order
    // (instead of an unused report). A text::ConvertError it raises (the
    // value is no integer) stops the read there, badNumber holding the value.
    std::function<void(int number, const std::string& value)> extraKey;
    // Called at every 1999 line with the defaults collected up to it.
    std::function<void(const SlideDefaultsFile&)> applyAt1999;
    // Called before each line (a message-loop pass).
    std::function<void()> pass;
};
// Reads the lines in order and applies at every 1999 line.
FormatSettingsRead ReadFormatSettings(const std::vector<std::string>& lines, const FormatSettingsReading& reading);

} // namespace mirelo::slides
