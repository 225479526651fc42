/*
 * Turns text rolls into what is sent, shown or played, and moves the caret and edits the roll as
 * it does so. stepF1 finds the caret line, then skips it as a comment or passes it to the
 * before-caret, batch or whole-line path; autoFlowStep does a similar job for a timer tick. These
 * share no state of their own: the position lives in RollText's selection, so line starts must be
 * read again after an edit. The remaining functions are plain conversions: settings and telop
 * lines, monitor feed texts, cue numbers and scroll distances.
 */
#include "input-edition/tool_windows/template_roll.h"

#include "platform/text/cp932.h"
#include "suite/lan/receive_limits.h"

#include <algorithm>
#include <cctype>

namespace mirelo::input::roll {

using text::intToStr;
using text::sj;

namespace {

// A decimal integer as the numbered keys take it: an optional minus,
// digits, within 32 bits. No blanks, no hexadecimal.
bool isDecimalInteger(std::string_view s)
{
    const bool negative = !s.empty() && s.front() == '-';
    if (negative)
        s.remove_prefix(1);
    // A lone minus is empty by now and fails. Ten digits are enough for 2147483648 and keep stoll
    // below from overflowing, but they also refuse a small number with many leading zeros, which
    // is why readCue strips zeros first.
    if (s.empty() || s.size() > 10)
        return false;
    if (!std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // The minus is already gone, so the magnitude is compared: "-2147483648" passes and
    // "2147483648" does not.
    return std::stoll(std::string(s)) <= (negative ? 2147483648LL : 2147483647LL);
}

// The keys whose value a box or a colour or size reads as a number.
bool numericTelopKey(int key) { return (key >= 500 && key <= 503) || (key >= 508 && key <= 510) || (key >= 512 && key <= 514); }

} // namespace

bool isCommentLine(std::string_view line) { return line.starts_with("<-"); }

bool isBatchEndLine(std::string_view line) { return line == kBatchEnd; }

std::optional<Bytes> sizeNotice(std::size_t bytes)
{
    if (bytes < kSizeNoticeBytes)
        return std::nullopt;
    // The division drops the remainder, so the smallest load that gets a notice, 20000 bytes, is
    // reported as 19.
    return sj("読み込んだ前ロールは、　") + intToStr(static_cast<long long>(bytes / 1024)) +
           sj("Ｋバイトです。\n\n"
              "正常なパソコンなら１０００Ｋバイト以上の前ロールを読み込んでも問題ありません。\n"
              "もし、自分のパソコンに自信が持てない時は、念のため２０Ｋバイトくらいにしてください。 \n\n"
              "前ロールで編集追加できる文章量は最大６４０Ｋバイト（９５，９８，Ｍｅ）、１．２８Ｍバイト（２０００，ＸＰ）です。 \n"
              "読み込む場合は、メモリーの容量が許せば、最大値を超えた大きさの文章を読み込むことができます。\n"
              "最大値を超えた文章を読み込んだ場合は、手入力でも編集追加できるようになります。\n\n"
              "パソコンを長時間使用したり、他のソフトを使ったりすると、リソースやメモリーが不足して\n"
              "文字化けしたり、前ロールの一部が欠落するなど、動作がおかしくなる場合があります。\n"
              "あなたのパソコンで問題が無いか、事前に、本番と同じ操作・時間でチェックする事をお勧めします。\n"
              "もし不具合が出た場合は、Ｍｉｒｅｌｏ以外のソフトを使わない、Ｗｉｎｄｏｓを定期的に再起動するなどしてください。");
}

Bytes helpText()
{
    // The example can be run as it stands: a batch started on its first line sends two text lines,
    // the empty line, one more text line and the end line, five in all. The explanations start
    // with "<-", so F1 outside a batch passes over them.
    return sj("<-●テンプレート前ロールの使い方\r\n"
              "<-行にカーソルを置いてＦ１キーを押すと、その行を送信し、カーソルは次の行に進みます。\r\n"
              "<-Ｆ９でＵｎｄｏ、Ｆ１２で空行を送ります。\r\n"
              "<-先頭が半角「<-」の行はコメント行で、送信せずに飛ばします。\r\n"
              "<-「ﾛｰﾙ1ｽﾗｲﾄﾞ風」の「「`@」行まで表示」にチェックを入れると、\r\n"
              "<-カーソルの行から「`@」だけの行までを一度に送り、まとめて表示します。\r\n"
              "<-まとめて表示するのは、表示版（ワープロ画面の修正を受ける版）と入力版です。\r\n"
              "<-例：\r\n"
              "本日はお越しいただき、\r\n"
              "ありがとうございます。\r\n"
              "\r\n"
              "まもなく開演です。\r\n"
              "`@\r\n");
}

Bytes pictureExample()
{
    return sj("<-背景画の前ロールの例です。\r\n"
              "<-「設定送1」の「背景画を送信」の「画を送信」にチェックを入れると、\r\n"
              "<-Ｆ１でこのロールの行をパートナーの背景画のファイル名として送ります。\r\n"
              "<-ファイルはパートナーのプログラムのフォルダに置いてください。\r\n"
              "背景.jpg\r\n"
              "背景1.jpg\r\n"
              "背景2.jpg\r\n");
}

Bytes coverExample()
{
    // The last line shows the scheme replacement: htmlCoverValue makes "*example.org/index.html"
    // of it.
    return sj("<-デスクトップのカバーの前ロールの例です。\r\n"
              "<-「画を送信---->」では画のファイル名を、\r\n"
              "<-「html(URL)送信」ではhtmlのファイル名かアドレスを送ります。\r\n"
              "<-アドレスの「http://」は「*」にして送ります。\r\n"
              "カバー1.jpg\r\n"
              "背景.html\r\n"
              "http://example.org/index.html\r\n");
}

std::vector<Bytes> fileLines(std::string_view file)
{
    std::vector<Bytes> out;
    std::size_t at = 0;
    // A file that ends in CR LF leaves at equal to the size, which ends the loop without an extra
    // line. "a\r\n\r\nb" gives "a", "" and "b"; "a\r\n" gives "a" alone.
    while (at < file.size()) {
        const std::size_t crlf = file.find("\r\n", at);
        if (crlf == std::string_view::npos) {
            out.emplace_back(file.substr(at));
            break;
        }
        out.emplace_back(file.substr(at, crlf - at));
        at = crlf + 2;
    }
    return out;
}

// ---------------------------------------------------------------------------
// The F1 step

int advancedCaret(const Bytes& line, int caretInLine, int advance)
{
    // A full-width character counts two bytes. With advance 2 the budget is 4: on "aあい" from 0 the
    // caret passes "a" and "あ" (3 bytes) and stops, since "い" would make 5. A negative advance
    // moves nothing.
    const std::size_t budget = 2 * static_cast<std::size_t>(std::max(0, advance));
    std::size_t at = static_cast<std::size_t>(std::clamp(caretInLine, 0, static_cast<int>(line.size())));
    std::size_t moved = 0;
    // Characters whole: a full-width one that would take the caret past the
    // budget stays ahead of it.
    while (at < line.size()) {
        // At least one byte a turn, so the loop ends even if the length comes back as 0.
        const std::size_t n = std::max<std::size_t>(1, text::charLengthAt(line, at));
        if (moved + n > budget)
            break;
        moved += n;
        at += n;
    }
    // A lead byte cut off at the line's end may count as two bytes; the caret still must not leave
    // the line.
    return static_cast<int>(std::min(at, line.size()));
}

namespace {

int size(const Bytes& s) { return static_cast<int>(s.size()); }

StepOutcome beforeCaret(RollText& r, const StepOptions& o, StepSender& s, int p)
{
    // Kept because the part to be sent is selected below, and a refusal has to bring back the
    // user's own selection.
    const int oldStart = r.selStart(), oldLength = r.selLength();
    // The advance is read before anything is sent or deleted.
    const int advance = o.deleteSent ? text::strToInt(o.advance) : 0;
    s.inputStarts();
    const int start = r.lineStart(p);
    const int caret = std::max(start, oldStart);
    r.select(start, caret - start);
    // With the caret at the line's start this is empty, and the empty text is still sent.
    const Bytes sent = r.line(p).substr(0, static_cast<std::size_t>(caret - start));
    if (sent.size() >= kLongLineBytes) {
        s.lineTooLong();
        return StepOutcome::TooLong;
    }
    if (s.send(sent)) {
        r.select(oldStart, oldLength);
        return StepOutcome::Refused;
    }
    if (!o.deleteSent) {
        r.select(caret, 0);
        return StepOutcome::Sent;
    }
    // The deletion waits until the sender has accepted the text, so a refused part is never lost
    // from the roll.
    r.replace(start, size(sent), {});
    if (o.appendToLineAbove) {
        if (p == 0) {
            r.replace(0, 0, "\r\n");
            p = 1;
        }
        r.replace(r.lineStart(p - 1) + size(r.line(p - 1)), 0, sent);
    }
    // Read again, because the deletion and the insertion above have shifted the positions. On
    // "あいう" with the caret after "あ" and advance 1, "いう" remains and the caret lands after "い",
    // ready for the next F1.
    const int lineStart = r.lineStart(p);
    const Bytes rest = r.line(p);
    if (!rest.empty()) {
        r.select(lineStart + advancedCaret(rest, 0, advance), 0);
        return StepOutcome::Sent;
    }
    // The emptied line stays here: it is the line above for the next one, whose sent text will be
    // appended to it.
    if (o.appendToLineAbove) {
        r.select(r.lineStart(p + 1), 0);
    } else {
        // The used-up line goes; the line below moves up. Only a line
        // before N has a line break after it.
        if (p < r.lineCount())
            r.replace(lineStart, 2, {});
        r.select(lineStart, 0);
    }
    return StepOutcome::Sent;
}

StepOutcome batch(RollText& r, StepSender& s, int p)
{
    r.select(r.lineStart(p), 0);
    Bytes line = r.line(p);
    // The end line is tested before sending, so a caret already on it sends just that line.
    // Comment lines inside a batch go out like the others.
    while (!isBatchEndLine(line)) {
        s.sendRollLine(line);
        r.select(r.lineStart(p + 1), 0);
        r.scrollDown();
        ++p;
        // Line N, which reads empty, is still sent before the batch gives up. A two-line roll
        // without an end line sends both lines, an empty one and then the abort mark.
        if (p > r.lineCount()) {
            s.sendRollLine(Bytes(kBatchAbort));
            return StepOutcome::Batch;
        }
        line = r.line(p);
    }
    s.sendRollLine(line);
    r.select(r.lineStart(p + 1), 0);
    r.scrollDown();
    return StepOutcome::Batch;
}

StepOutcome wholeLine(RollText& r, const StepOptions& o, StepSender& s, int p, const Bytes& line)
{
    // Checked before the selection is touched, so a line that is too long leaves the caret where
    // it was.
    if (line.size() >= kLongLineBytes) {
        s.lineTooLong();
        return StepOutcome::TooLong;
    }
    const int oldStart = r.selStart(), oldLength = r.selLength();
    const int start = r.lineStart(p);
    r.select(start, 0);
    if (s.send(line)) {
        r.select(oldStart, oldLength);
        return StepOutcome::Refused;
    }
    if (o.deleteSent) {
        // The length runs to the next line's start and so takes the line break along; on a last
        // line without one it ends at the text's end.
        r.replace(start, r.lineStart(p + 1) - start, {});
        r.select(start, 0);
    } else {
        r.select(r.lineStart(p + 1), 0);
        r.scrollDown();
    }
    return StepOutcome::Sent;
}

} // namespace

StepOutcome stepF1(RollText& r, const StepOptions& o, StepSender& s)
{
    const int p = r.lineAt(r.selStart());
    const Bytes line = r.line(p);
    // In batch mode a comment line is not skipped, since the receiver gets the lines up to the end
    // line as they stand.
    if (isCommentLine(line) && !o.batch) {
        r.select(r.lineStart(p + 1), 0);
        r.scrollDown();
        return StepOutcome::Skipped;
    }
    // This path comes before the batch and calls inputStarts itself, after reading the advance, so
    // a failed conversion records no start.
    if (o.beforeCaret)
        return beforeCaret(r, o, s, p);
    s.inputStarts();
    if (o.batch)
        return batch(r, s, p);
    return wholeLine(r, o, s, p, line);
}

void putBack(RollText& r, const Bytes& text)
{
    const int at = r.selStart();
    // Collapsing the selection first makes this a pure insertion: text selected at the time is not
    // overwritten.
    r.select(at, 0);
    r.replace(at, 0, text);
    r.select(at, 0);
}

// ---------------------------------------------------------------------------
// Settings lines

bool holdsColon(std::string_view value) { return value.find(':') != std::string_view::npos; }

Bytes backgroundPictureLine(const Bytes& name) { return "$set$602:" + name + sj(":ビットマップ送信"); }

Bytes coverPictureLine(const Bytes& name)
{
    return "$set$271:" + name + sj(":デスクトップを画でカバーするファイル名セット");
}

Bytes coverPictureShowLine() { return sj("$set$626:true:デスクトップを画で更新表示する"); }

// The scheme in any case: "HTTP://" too would otherwise carry its colon
// into the settings line.
bool startsWithHttpScheme(const Bytes& address)
{
    constexpr std::string_view scheme = "http://";
    return address.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), address.begin(), [](char s, char a) {
               // The cast matters for CP932: bytes above 0x7F can be negative as char, and tolower
               // is undefined for those.
               return s == static_cast<char>(std::tolower(static_cast<unsigned char>(a)));
           });
}

Bytes htmlCoverValue(const Bytes& address)
{
    if (startsWithHttpScheme(address))
        return "*" + address.substr(7);
    return address;
}

Bytes htmlCoverNameLine(const Bytes& address)
{
    // Tested on the address as given, because the converted value no longer carries the scheme.
    const bool web = startsWithHttpScheme(address);
    return "$set$618:" + htmlCoverValue(address) +
           sj(web ? ":urlの背景画名、*はｈｔｔｐ：／／の代わり" : ":デスクトップをhtmlでカバーするファイル名セット");
}

Bytes htmlCoverOnLine() { return sj("$set$405:true:デスクトップをhtmlでカバーする"); }

bool isScrollSpeed(std::string_view t)
{
    // Nine digits at most keep stoi within an int. "007" passes as 7, while "0" and "000" fail the
    // test below.
    if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::stoi(std::string(t)) >= 1;
}

// ---------------------------------------------------------------------------
// Telop lines

Bytes telopPreRollLine(const telop::TelopValues& v, bool basic)
{
    Bytes out = v.text;
    const auto add = [&](int key) {
        // The text already stands without a key at the front, where readTelopLine expects it. A
        // setting without a value is written as its key and a bare colon.
        if (key == telop::kTextKey)
            return;
        out += "," + intToStr(key) + ":" + telop::valueText(v, key).value_or("");
    };
    for (int key : telop::kPlacedAlwaysSentKeys)
        add(key);
    if (basic)
        for (int key : telop::kPlacedBasicSentKeys)
            add(key);
    return out;
}

TelopLineRead readTelopLine(std::string_view line)
{
    TelopLineRead out;
    const std::vector<Bytes> pieces = text::splitFields(line, ',');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Giving the text a key lets it take the same path as the other pieces. "Hi,500:12,512:x"
        // yields items 504 "Hi" and 500 "12", then stops with bad set to "x".
        const Bytes entry = i == 0 ? "504:" + pieces[0] : pieces[i];
        const std::vector<Bytes> fields = text::splitFields(entry, ':');
        const Bytes& keyText = fields[0];
        if (!isDecimalInteger(keyText)) {
            out.bad = keyText;
            return out;
        }
        const int key = text::strToInt(keyText);
        const Bytes value = fields.size() > 1 ? fields[1] : Bytes{};
        // A number outside the telop range is passed over without ending the read, unlike a key
        // that is no number.
        if (key < 500 || key > 524)
            continue;
        // A piece "500" without a colon has an empty value and fails here, so bad can hold an
        // empty string: test whether it is set, not whether it is empty.
        if (numericTelopKey(key) && !isDecimalInteger(value)) {
            out.bad = value;
            return out;
        }
        out.items.push_back({key, value});
    }
    return out;
}

// ---------------------------------------------------------------------------
// The automatic flow of roll 1

std::optional<int> autoFlowInterval(int rate)
{
    // 400 characters a minute give 150 ms and 60000 give 1 ms; from 60001 on the division would
    // yield 0.
    if (rate <= 0 || rate > 60000)
        return std::nullopt;
    return 60000 / rate;
}

void autoFlowStep(RollText& r, int advance, FlowSink& sink)
{
    int p = r.lineAt(r.selStart());
    const int n = r.lineCount();
    // stop does not leave the function: past the last line the tick still commits an empty text.
    if (p >= n)
        sink.stop(FlowStop::End);
    if (isCommentLine(r.line(p))) {
        if (p >= n - 1)
            sink.stop(FlowStop::End);
        r.select(r.lineStart(p + 1), 0);
        r.scrollDown();
        return;
    }
    const int start = r.lineStart(p);
    const int caret = std::max(start, r.selStart());
    r.select(start, caret - start);
    const Bytes played = r.line(p).substr(0, static_cast<std::size_t>(caret - start));
    // Committed before the length test, so a text that is too long is still played and the flow
    // ends afterwards.
    sink.commit(played);
    if (played.size() >= kLongLineBytes)
        sink.stop(FlowStop::LongText);
    // A message box of the commit lets other events run: when they changed
    // the line, the played text is no longer where it was, and the roll is
    // left as they left it rather than cut at the wrong place.
    if (r.lineStart(p) != start || r.line(p).compare(0, played.size(), played) != 0)
        return;
    r.replace(start, size(played), {});
    // With "あいう", the caret after "あ" and advance 1, the roll becomes "あ", CR LF, "いう", and the
    // caret stands after "い".
    if (p == 0) {
        r.replace(0, 0, "\r\n");
        p = 1;
    }
    r.replace(r.lineStart(p - 1) + size(r.line(p - 1)), 0, played);
    const Bytes rest = r.line(p);
    // The used-up line is kept empty, and the next line's played text is appended to it.
    if (rest.empty())
        r.select(r.lineStart(p + 1), 0);
    else
        r.select(r.lineStart(p) + advancedCaret(rest, 0, advance), 0);
}

// ---- the pre-roll monitor feed

std::vector<Bytes> monitorLowerLines(int lineCount, const LineReader& line, int caretLine, int m)
{
    std::vector<Bytes> out;
    for (int i = 0; i < 5 * m; ++i) {
        const int at = caretLine + i;
        if (at > lineCount)
            break;
        out.push_back(line(at));
    }
    return out;
}

std::vector<Bytes> monitorUpperLines(const LineReader& line, int caretLine, int m)
{
    std::vector<Bytes> out;
    for (int i = 0; i < 2 * m; ++i) {
        const int j = caretLine - 2 * m + i;
        out.push_back(j < 0 ? Bytes(" ") : line(j));
    }
    return out;
}

Bytes monitorClearText() { return sj("$消去$"); }

Bytes monitorEmptyText() { return sj("$改行$"); }

Bytes monitorLongLineText() { return sj("［警告］前ロールの１行の文字数が１０２４バイト以上です。"); }

Bytes monitorFeedText(const Bytes& line, bool cipherOn)
{
    if (line.size() >= kLongLineBytes)
        return monitorLongLineText();
    // What every receiver of both monitor ports takes whole, as every
    // sender checks it; the cipher's size is known before it runs.
    const std::size_t most = std::min(lan::mostReceivedBytes(lan::PortRole::PreRollMonitorLower),
                                      lan::mostReceivedBytes(lan::PortRole::PreRollMonitorUpper));
    // Base64 grows in steps of four: 765 bytes become 1020 and 766 become 1024, so against a limit
    // of 1023 the second would be replaced by the warning.
    if ((cipherOn ? encipheredSize(line.size()) : line.size()) > most)
        return monitorLongLineText();
    return line;
}

MonitorReceived readMonitorText(const Bytes& text)
{
    // Only a text equal to the whole mark counts; a line that merely contains it is added as text.
    if (text == monitorClearText())
        return {true, {}};
    if (text == monitorEmptyText())
        return {false, {}};
    return {false, text};
}

std::size_t monitorPaneBytesToDrop(std::string_view paneText, std::size_t capacity)
{
    std::size_t drop = 0;
    // For "aa", "bb" and "cc" joined by CR LF (10 bytes), capacity 6 drops 4 bytes. Capacity 1
    // drops 8 and then stops, because "cc" is the newest line.
    while (paneText.size() - drop > capacity) {
        const std::size_t end = paneText.find("\r\n", drop);
        // The newest line has no line break after it, or only the final one.
        if (end == std::string_view::npos || end + 2 >= paneText.size())
            break;
        drop = end + 2;
    }
    return drop;
}

// ---- cue linkage between operators

Bytes cueText(int line) { return intToStr(line); }

std::optional<int> readCue(std::string_view text)
{
    // Leading zeros belong to the number: a long run of them still names
    // its line, as the conversion reads it.
    const bool negative = !text.empty() && text.front() == '-';
    std::string_view digits = negative ? text.substr(1) : text;
    // "0000000000012" shrinks to "12", which isDecimalInteger would otherwise refuse for its
    // length. A run of zeros alone keeps its last one.
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string_view::npos && first > 0)
        digits.remove_prefix(first);
    else if (first == std::string_view::npos && digits.size() > 1)
        digits.remove_prefix(digits.size() - 1);
    if (!isDecimalInteger(digits))
        return std::nullopt;
    const int n = text::strToInt(digits);
    if (negative && n != 0)
        return std::nullopt;
    return n;
}

int cueScrollLines(int caretLine, int firstVisible, int clientHeight, int fontHeight)
{
    // The font height is at most a few hundred pixels (bounded font sizes),
    // so the products stay far inside an int; a height of 0 still gives a
    // line of 4 pixels.
    const int lineHeight = (-fontHeight * 96) / 72 + 4;
    const int visible = lineHeight > 0 ? clientHeight / lineHeight : 0;
    return caretLine - firstVisible - visible / 3;
}

// ---- line numbers

Bytes lineNumberErrorLine(int k, int n, std::string_view line)
{
    return text_tools::lineNumberErrorLine(n, line, k == 0 ? "" : ")");
}

} // namespace mirelo::input::roll
