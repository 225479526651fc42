/*
 * Turns telop settings into "key:value:comment" lines and back, and works out and draws the moving
 * text. A sender builds its lines with buildTelopSettings() or buildTelopPlacement() and has
 * telopBlockDatagrams() encipher them and add the end line. On the other side TelopCollector
 * gathers lines up to that end line, and parseTelopBatch() makes items of them. Both sides share
 * headerLine() and kTelopKeys, so a key that is not in the table is dropped on receipt.
 * TelopRun::tick() and drawTelopMarkup() serve the run alone.
 */
#include "suite/telop/telop.h"

#include <algorithm>
#include <cmath>

namespace mirelo::telop {

using text::intToStr;
using text::sj;

// Compared byte for byte by the collector and the parser, so a change here makes blocks from
// programs with the old line unreadable.
Bytes headerLine() { return sj("999:＜番号付き表示設定ファイル２＞"); }
Bytes showLine() { return sj("900:true:表示"); }
Bytes stopLine() { return sj("901:true:停止"); }

ui::FontSpec TelopValues::defaultFont()
{
    ui::FontSpec f;
    f.Name = sj("ＭＳ Ｐゴシック");
    f.Size = 36;
    f.Color = kTelopTextColour;
    return f;
}

// These comments are the block's own: the settings file says the same
// keys differently.
const std::array<TelopKey, 27> kTelopKeys{{
    {500, "ウィンドウの高さ", ""},
    {501, "ウィンドの幅", ""},
    {502, "ウィンドの縦位置", ""},
    {503, "ウィンドの横位置", ""},
    {504, "表示文字列", ""},
    {505, "終了時消す", "終了時消さない"},
    {506, "loopする", "loopしない"},
    {507, "前面表示する", "前面表示しない"},
    {508, "ループ", ""},
    {509, "スクロール間隔", ""},
    {510, "スクロール移動量", ""},
    {511, "表示のフォントの種類", ""},
    {512, "表示のフォントの色", ""},
    {513, "表示のフォントサイズ", ""},
    {514, "背景色", ""},
    {515, "表示部のフォントスタイル：ｂｏｌｄ", ""},
    {516, "表示部のフォントスタイル：Ｉｔａｌｉｃ", ""},
    {517, "表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ", ""},
    {518, "メインウィンドの上に表示", "メインウィンドの上ではない"},
    {519, "表示後元位置に戻る", "表示後そ元位置に戻らない"},
    {520, "表示後設定画面に戻る", "表示後設定画面に戻らない"},
    {521, "左端で止める", "左端で止めない"},
    {522, "表示高さの自動設定する", "表示高さの自動設定しない"},
    {523, "戻った時に高さを初期値にする", "戻った時に高さを初期値にしない"},
    {524, "メインウィンドの下に表示", "メインウィンドの下ではない"},
    {kShowKey, "表示", ""},
    {kStopKey, "停止", ""},
}};

// These two lists cover 504 to 524 without the window's geometry. Their order is the order of the
// lines, and so the order in which a receiver applies them.
const std::array<int, 8> kAlwaysSentKeys{504, 505, 518, 519, 520, 522, 523, 524};
const std::array<int, 13> kBasicSentKeys{506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 517, 521};
// The same keys with the geometry added, and with 521 moved from the basic rows to those always
// sent.
const std::array<int, 13> kPlacedAlwaysSentKeys{500, 501, 502, 503, 504, 505, 518, 519, 520, 521, 522, 523, 524};
const std::array<int, 12> kPlacedBasicSentKeys{506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 517};

namespace {

// Null for a key outside the table, which is how the parser tells an unknown key.
const TelopKey* keyEntry(int key)
{
    for (const TelopKey& k : kTelopKeys)
        if (k.key == key)
            return &k;
    return nullptr;
}

Bytes word(bool on) { return on ? "true" : "false"; }
Bytes style(bool on, std::string_view name) { return (on ? "" : "!") + Bytes(name); }

// A ":" ends a value on receipt: the text travels with the full-width one.
Bytes withoutColons(const Bytes& text)
{
    const Bytes fullWidth = sj("：");
    Bytes out;
    // Going byte by byte is enough in cp932, as ':' is 0x3A and second bytes start at 0x40.
    // "10:30" leaves as "10：30".
    for (char c : text) {
        if (c == ':')
            out += fullWidth;
        else
            out += c;
    }
    return out;
}

// Keys whose value is a number; a line whose number is not one is skipped.
bool numberKey(int key) { return (key >= 500 && key <= 503) || (key >= 508 && key <= 510) || (key >= 512 && key <= 514); }

} // namespace

std::optional<Bytes> valueText(const TelopValues& v, int key)
{
    switch (key) {
    case 500: return v.height;
    case 501: return v.width;
    case 502: return v.top;
    case 503: return v.left;
    case 504: return withoutColons(v.text);
    case 505: return word(v.hideAtEnd);
    case 506: return word(v.repeat);
    case 507: return word(v.topmost);
    case 508: return v.count;
    case 509: return v.interval;
    case 510: return v.step;
    case 511: return v.font.Name;
    case 512: return intToStr(v.font.Color);
    case 513: return intToStr(v.font.Size);
    case 514: return intToStr(v.background);
    case 515: return style(v.font.Bold, "fsbold");
    case 516: return style(v.font.Italic, "fsItalic");
    case 517: return style(v.font.Underline, "fsUnderline");
    case 518: return word(v.overTop);
    case 519: return word(v.backToPlace);
    case 520: return word(v.backToSettings);
    case 521: return word(v.stopAtLeft);
    case 522: return word(v.autoHeight);
    case 523: return word(v.resetHeight);
    case 524: return word(v.overBottom);
    // The show and stop keys end here too, as their lines are fixed texts.
    default: return std::nullopt;
    }
}

Bytes keyLine(const TelopValues& v, int key)
{
    const TelopKey* k = keyEntry(key);
    const Bytes value = valueText(v, key).value_or("");
    std::string_view comment = k ? k->comment : std::string_view{};
    // Keys without a second comment keep their first, so a telop text that reads "false" is not
    // mistaken for a switch. Key 505 gives "505:true:終了時消す" or "505:false:終了時消さない".
    if (k && !k->offComment.empty() && value == "false")
        comment = k->offComment;
    return intToStr(key) + ":" + value + ":" + sj(comment);
}

std::vector<Bytes> buildTelopSettings(const TelopValues& v, bool basic, const TelopBlockRows& rows)
{
    std::vector<Bytes> lines{headerLine()};
    for (int key : rows.always)
        lines.push_back(keyLine(v, key));
    if (basic)
        for (int key : rows.basic)
            lines.push_back(keyLine(v, key));
    return lines;
}

std::vector<Bytes> buildTelopPlacement(const TelopValues& v)
{
    TelopValues placed = v;
    // Any of these three would let the receiver's show move or resize the strip away from the sent
    // bounds. They go out as "false" ahead of the geometry, and the show line comes last.
    placed.overTop = placed.autoHeight = placed.overBottom = false;
    std::vector<Bytes> lines{headerLine()};
    for (int key : {518, 522, 524, 500, 501, 502, 503})
        lines.push_back(keyLine(placed, key));
    lines.push_back(showLine());
    return lines;
}

bool fitsTelopDatagram(std::string_view line, bool cipherOn)
{
    // Four bytes leave for each three begun: 100 bytes make 102 / 3 * 4 = 136. A line exactly at
    // the limit does not fit, as in telopBlockDatagrams(), which measures the enciphered bytes
    // themselves.
    const std::size_t wire = cipherOn ? (line.size() + 2) / 3 * 4 : line.size();
    return wire < kTelopDatagramLimit;
}

std::optional<std::vector<Bytes>> telopBlockDatagrams(const std::vector<Bytes>& lines,
                                                      const std::function<Bytes(const Bytes&)>& encipher)
{
    std::vector<Bytes> datagrams;
    datagrams.reserve(lines.size() + 1);
    for (const Bytes& line : lines)
        datagrams.push_back(encipher(line));
    // The end line is measured with the others, since a block without it would never be applied.
    datagrams.push_back(encipher(Bytes(kEndLine)));
    for (const Bytes& d : datagrams)
        if (d.size() >= kTelopDatagramLimit)
            return std::nullopt;
    return datagrams;
}

Bytes telopTooLongMessage() { return text::sj("お知らせの文字列が長すぎるため送信できません。"); }

std::optional<std::vector<Bytes>> TelopCollector::take(const Bytes& text)
{
    if (text == kEndLine) {
        std::vector<Bytes> block;
        // The swap empties the collector for the next block. An end line on its own gives an empty
        // block, which the parser refuses.
        block.swap(lines_);
        return block;
    }
    // A new header drops an unfinished block, so a lost end line does not mix two blocks.
    if (text == headerLine())
        lines_.clear();
    // Lines past the limit are dropped, which bounds the memory a sender can fill; the block still
    // ends and is applied as far as it was kept.
    if (lines_.size() < kMaxTelopBatchLines)
        lines_.push_back(text);
    return std::nullopt;
}

ReceivedTelop parseTelopBatch(const std::vector<Bytes>& lines, const settings::KeyTable& keys,
                              const settings::ScreenArea& desktop, bool settingsOff, const TelopParseRules& rules)
{
    ReceivedTelop out;
    if (lines.empty() || lines.front() != headerLine())
        return out;
    // Accepted on the header alone: a block with no usable line still shows the window.
    out.accepted = true;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Bytes& line = lines[i];
        // Ends the reading, not the block: the items before this line are kept.
        if (rules.tenColonsEnd && std::count(line.begin(), line.end(), ':') >= 10)
            break;
        const std::vector<Bytes> fields = text::splitFields(line, ':');
        int key = 0;
        try {
            key = text::strToInt(fields[0]);
        } catch (const text::ConvertError&) {
            continue;
        }
        // The show and stop keys are exempt from lastKey, which bounds just the settings keys.
        if (!keyEntry(key) || (key > rules.lastKey && key != kShowKey && key != kStopKey))
            continue;
        if (settingsOff && key != kTextKey && key != kShowKey && key != kStopKey)
            continue;
        // A line without a value counts as empty: a number key is then skipped below, while a
        // switch goes off.
        Bytes value = fields.size() > 1 ? fields[1] : Bytes{};
        if (numberKey(key)) {
            try {
                (void)text::strToInt(value);
            } catch (const text::ConvertError&) {
                continue;
            }
            // A number beyond its row's bound is replaced by the cut one, not dropped; a key
            // without a row passes as sent.
            if (const settings::KeySpec* spec = keys.find(key))
                if (std::optional<Bytes> cut = settings::cutToBound(*spec, value, desktop))
                    value = *cut;
        }
        out.items.push_back({key, std::move(value)});
    }
    return out;
}

// The fraction is cut off: 36 points give 46.44 + 8 = 54.44, so 54 pixels.
int telopStripHeight(int points) { return static_cast<int>(std::trunc(points * 1.29 + 8)); }

TelopTick TelopRun::tick(int surfaceWidth, int limitX, int step, bool repeat, int count)
{
    // The offset runs from 0 downwards. With a width of 400, a limit of -100 and a step of 10 the
    // text is drawn at 400, 390 and so on to -90; the next tick finds -100 and ends the pass.
    if (surfaceWidth + offset > limitX) {
        const int x = surfaceWidth + offset;
        offset -= step;
        return {TelopTick::Kind::Draw, x};
    }
    offset = 0;
    if (repeat) {
        // Zero left means repeating without end. From 3, two passes end in a restart and the third
        // ends the run, with the count reloaded for the next one.
        if (repeatsLeft == 0)
            return {TelopTick::Kind::Restart, 0};
        --repeatsLeft;
        if (repeatsLeft > 0)
            return {TelopTick::Kind::Restart, 0};
        repeatsLeft = count;
    }
    return {TelopTick::Kind::End, 0};
}

void drawTelopMarkup(ui::Canvas& canvas, const Bytes& text, int x, ui::Color fontColour, const TelopTags& tags)
{
    const Bytes blank = sj("　");
    const int pictureWidth = tags.pictureWidthBlanks * canvas.TextWidth(blank);
    const int pictureBottom = canvas.TextHeight(blank);
    constexpr int y = 5;
    // A clear brush keeps each character's background from covering a picture drawn before it.
    canvas.Brush.Style = ui::BrushStyle::Clear;
    x += 10;
    bool tag = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = text::charLengthAt(text, i);
        const Bytes ch = text.substr(i, n);
        i += n;
        // Two-byte characters are drawn whole before the tag test, as their second byte can equal
        // "`" or a tag letter.
        if (n == 2) {
            canvas.TextOut(x, y, ch);
            x += canvas.TextWidth(ch);
            continue;
        }
        const char c = ch[0];
        if (tag) {
            // A tag takes one character and draws no text for it, known or not. "A`1B" draws A,
            // then B in the first tag colour, and "`0" goes back to the font's colour.
            tag = false;
            if (c == '0')
                canvas.Font.Color = fontColour;
            else if (c >= '1' && c <= '8')
                canvas.Font.Color = tags.colours[static_cast<std::size_t>(c - '1')];
            else if (c >= 'a' && c <= 'h') {
                // An unset picture is skipped. A drawn one leaves x where it is, so the text after
                // it lies over it unless blanks make room.
                if (const ui::Bitmap* picture = tags.pictures[static_cast<std::size_t>(c - 'a')])
                    canvas.StretchDraw({x, y, x + pictureWidth, pictureBottom}, *picture);
            }
            continue;
        }
        if (c == '`') {
            tag = true;
            continue;
        }
        canvas.TextOut(x, y, ch);
        x += canvas.TextWidth(ch);
    }
}

} // namespace mirelo::telop
