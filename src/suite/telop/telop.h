#pragma once
// The telop: a one-line notice that scrolls from right to left across a
// strip over the caption display. Here is what every telop window shares:
// its settings as a plain value, the block of setting lines a sender writes
// from them, the collector and the parse of a received block, the tick's
// arithmetic and the drawing of a tagged text. No form and no widget here.

#include "suite/settings/key_table.h"
#include "platform/canvas/canvas.h"
#include "platform/text/cp932.h"
#include "platform/values/font_and_colour.h"
#include "platform/values/system_colours.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace mirelo::telop {

using text::Bytes;

// The first line of every block, the line after its last, and the two
// command lines (texts in CP932).
Bytes headerLine(); // "999:＜番号付き表示設定ファイル２＞"
inline constexpr std::string_view kEndLine = "$end$";
Bytes showLine(); // "900:true:表示"
Bytes stopLine(); // "901:true:停止"

inline constexpr int kShowKey = 900;
inline constexpr int kStopKey = 901;
inline constexpr int kTextKey = 504;

// The window-text colour as the telop's font colour starts: in the
// platform's own form, as the peers write it.
inline constexpr ui::Color kTelopTextColour =
    ui::systemColour(ui::SystemColourIndex::WindowText, ui::SystemColourForm::Windows);
inline constexpr ui::Color kTelopBackground = 16777215; // white

// A telop window's settings, as its controls hold them. Numbers stay the
// boxes' texts: they are written as they stand.
struct TelopValues {
    // The placement a sender gives its receivers (the boxes' texts).
    Bytes height = "100", width = "640", top = "0", left = "0"; // 500 to 503
    Bytes text;
    bool hideAtEnd = true;       // 505
    bool repeat = false;         // 506
    bool topmost = true;         // 507
    Bytes count = "0";           // 508, runs while repeating (0: endless)
    Bytes interval = "50";       // 509, ms between ticks
    Bytes step = "3";            // 510, pixels a tick
    ui::FontSpec font = defaultFont(); // 511 to 513, 515 to 517
    ui::Color background = kTelopBackground; // 514
    bool overTop = true;         // 518
    bool backToPlace = true;     // 519
    bool backToSettings = true;  // 520
    bool stopAtLeft = false;     // 521
    bool autoHeight = true;      // 522
    bool resetHeight = true;     // 523
    bool overBottom = false;     // 524

    static ui::FontSpec defaultFont();
};

// One key of the block: what it sets and the comments written after it
// (the second for a switch that is off).
struct TelopKey {
    int key;
    std::string_view comment;    // UTF-8
    std::string_view offComment; // empty: the key is no switch
};
extern const std::array<TelopKey, 27> kTelopKeys;

// The key lines a sender always writes, then the basic display settings
// written only when asked, in that order.
extern const std::array<int, 8> kAlwaysSentKeys;
extern const std::array<int, 13> kBasicSentKeys;
// The same for a sender that gives its placement too, as the input
// edition does: 500 to 503 first, the stop at the left edge among the
// lines always sent.
extern const std::array<int, 13> kPlacedAlwaysSentKeys;
extern const std::array<int, 12> kPlacedBasicSentKeys;
struct TelopBlockRows {
    std::span<const int> always;
    std::span<const int> basic;
};
inline const TelopBlockRows kDisplayBlockRows{kAlwaysSentKeys, kBasicSentKeys};
inline const TelopBlockRows kPlacedBlockRows{kPlacedAlwaysSentKeys, kPlacedBasicSentKeys};

// The value of a key as the block writes it (a ":" of the text becomes a
// full-width "：", which no receiver splits at); nothing for a key the
// value does not hold.
std::optional<Bytes> valueText(const TelopValues& v, int key);
// "504:text:表示文字列", "505:true:終了時消す", ...
Bytes keyLine(const TelopValues& v, int key);

// The header and the key lines, the basic settings only with basic on; no
// command line.
std::vector<Bytes> buildTelopSettings(const TelopValues& v, bool basic,
                                      const TelopBlockRows& rows = kDisplayBlockRows);
// The placement a partner follows while it is adjusted: the header, both
// overlays and the automatic height off, 500 to 503 and the show command.
std::vector<Bytes> buildTelopPlacement(const TelopValues& v);

// Whether a line reaches the receivers as one datagram: they drop one of
// 1024 bytes or more, and the cipher's Base64 makes four bytes of three.
inline constexpr std::size_t kTelopDatagramLimit = 1024;
bool fitsTelopDatagram(std::string_view line, bool cipherOn);

// The datagrams of a block as they are to leave: each line through
// encipher (the sender's cipher as it will be used), then "$end$" the same
// way. Nothing when any of them is kTelopDatagramLimit bytes or more: a
// block never goes out in part, or the receivers would show its other lines
// with their old text. Every telop sender sends through this and, on
// nothing, shows telopTooLongMessage().
std::optional<std::vector<Bytes>> telopBlockDatagrams(const std::vector<Bytes>& lines,
                                                      const std::function<Bytes(const Bytes&)>& encipher);
Bytes telopTooLongMessage(); // "お知らせの文字列が長すぎるため送信できません。"

// Lines as they arrive, up to "$end$". A header starts a new block, so a
// lost "$end$" never puts stale lines in front of the next block; a block
// that never ends stops growing at kMaxTelopBatchLines.
inline constexpr std::size_t kMaxTelopBatchLines = 64;
class TelopCollector {
public:
    // A received text: the block, when it was its "$end$".
    std::optional<std::vector<Bytes>> take(const Bytes& text);
    const std::vector<Bytes>& pending() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<Bytes> lines_;
};

// What a receiver's generation takes: the newer ones end a block at a
// line of ten or more ":" and know the bottom overlay (524); the older one
// takes every line and ends at 523.
struct TelopParseRules {
    bool tenColonsEnd = true;
    int lastKey = 524;
};

// A received key line as it applies.
struct TelopItem {
    int key = 0;
    Bytes value;
    bool operator==(const TelopItem&) const = default;
};
struct ReceivedTelop {
    bool accepted = false; // the block began with the header
    std::vector<TelopItem> items;
};
// The block's lines after the header, in order: a line of ten or more ":"
// ends the block there; a line whose key is no integer, is no key of the
// block, or whose number is no integer is skipped; a number beyond its
// key's bound in keys (the edition's settings key table) is taken at the
// bound. Only the text, show and stop while settingsOff.
ReceivedTelop parseTelopBatch(const std::vector<Bytes>& lines, const settings::KeyTable& keys,
                              const settings::ScreenArea& desktop, bool settingsOff,
                              const TelopParseRules& rules = {});

// ---- the run

// The drawing font's height in points as the strip's height: 1.29 times the
// size plus 8, truncated.
int telopStripHeight(int points);

// What a tick does.
struct TelopTick {
    enum class Kind { Draw, Restart, End } kind = Kind::Draw;
    int x = 0; // where the text's left edge stands (Draw)
};
struct TelopRun {
    int offset = 0;      // the text's left edge from the surface's right edge
    int repeatsLeft = 0; // runs to go while repeating
    // The limit the text's left edge must pass: 0 when it stops at the
    // left edge, else the text's width and 20 pixels beyond it.
    static int limit(bool stopAtLeft, int textWidth) { return stopAtLeft ? 0 : -textWidth - 20; }
    // One tick on a surface of width: Draw at x (the offset then moves by
    // step), or the run is over (offset back to 0): Restart from the right
    // edge while repeating runs remain (a count of 0 repeats endlessly),
    // else End, with the count reloaded from count.
    TelopTick tick(int surfaceWidth, int limitX, int step, bool repeat, int count);
};

// ---- drawing

// What a tagged text reads of its program: the tag colours 1 to 8, the
// pictures a to h (null: none) and the picture width in full-width blanks.
struct TelopTags {
    std::array<ui::Color, 8> colours{};
    std::array<const ui::Bitmap*, 8> pictures{};
    int pictureWidthBlanks = 2;
};
// The text with backquote tags, from 10 pixels right of x, at y = 5, in
// canvas's font on a clear brush: "`0" the font colour, "`1" to "`8" the
// tag colours, "`a" to "`h" a picture stretched over the picture width
// (the text does not move on), any other tag dropped.
void drawTelopMarkup(ui::Canvas& canvas, const Bytes& text, int x, ui::Color fontColour, const TelopTags& tags);

} // namespace mirelo::telop
