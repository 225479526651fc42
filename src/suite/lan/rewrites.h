#pragma once
// Rewrites on the rewrite port: after an inputter has corrected the lines on
// the word-processor screen, each of them goes to every checked member as a
// datagram of its own, and an end marker closes the block; the receiving
// display adds the block below blank rows and shows it at once. Two short
// control texts of the input edition's template pre-roll share the port:
// one clears the block collected so far, the other ends it and shows
// exactly its lines. Pure rules over CP932 bytes, for the senders and the
// receivers of every edition.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::lan {

// A datagram is never empty, so an empty line travels as "$null$".
const std::string& rewriteNullToken();
// "＜エラー＞行数違い！": ends a block.
const std::string& rewriteEndMarker();
// Backquote and asterisk: the block collected so far is dropped.
inline constexpr std::string_view kRewriteBlockReset = "`*";
// Backquote and at sign: ends a block, which is shown as exactly its lines.
inline constexpr std::string_view kRewritePageEnd = "`@";

enum class RewriteKind {
    Line,       // a line of the block (the null token for an empty one)
    End,        // the end marker
    BlockReset, // the block reset
    PageEnd,    // the page end
};
// Compared byte for byte, as the texts come after deciphering.
RewriteKind classifyRewrite(std::string_view text);

// The text a display line travels as, and the display line a received text
// stands for.
std::string rewriteLineText(std::string_view line);
std::string displayLineOfRewrite(std::string_view text);

// The port ignores a datagram of 1024 bytes or more. A receiver reads the
// rest whole: a Base64 text cut short deciphers to garbage, not to the head
// of its line. A line that would make a datagram too long is cut by its
// sender, at a character boundary, to the most that arrives: 1023 bytes in
// plain text, or 765 once enciphered (Base64 of 765 bytes is 1020
// characters, of 766 already 1024).
inline constexpr std::size_t kRewriteDropAt = 1024;
inline constexpr std::size_t kMostRewritePlainBytes = kRewriteDropAt - 1;
inline constexpr std::size_t kMostRewriteCipheredBytes = (kMostRewritePlainBytes / 4) * 3;
std::string sendableRewriteLine(std::string_view line, bool ciphered);

// The block "送" sends: the rows lines of the buffer just before line
// lineCount, top to bottom, each as it travels, then the end marker. A line
// number outside the buffer's lines (a short buffer, a row count larger
// than what stands above lineCount) is an empty row of the screen and
// travels as one, so every block has rows lines whatever the buffer holds.
template <typename LineAt>
std::vector<std::string> rewriteBlock(int lineCount, int rows, int bufferLines, LineAt&& lineAt)
{
    std::vector<std::string> out;
    if (rows > 0)
        out.reserve(static_cast<std::size_t>(rows) + 1);
    for (long long i = static_cast<long long>(lineCount) - (rows > 0 ? rows : 0); i < lineCount; ++i)
        out.push_back(rewriteLineText(i >= 0 && i < bufferLines ? std::string(lineAt(static_cast<int>(i)))
                                                                : std::string()));
    out.push_back(rewriteEndMarker());
    return out;
}

// A collected block never holds more lines than this: the largest block a
// sender makes is its row count (at most 9999) and the end marker, and a
// peer that never ends its block must not make the collection grow without
// end. Beyond it the oldest collected lines go.
inline constexpr int kMostRewriteBatchLines = 10000;

// The correction mark above a received block of n lines:
// "<crct:" n ":>" n "行修正". The word-processor screen's "修正前の文を削除"
// reads n back from its second ":" field and deletes the mark with the n
// lines before it.
std::string correctionMarkerLine(int n);

// The blocks under way, one for each sender: two members' blocks that come
// interleaved, or a block whose end marker was lost, never count each
// other's lines. A sender's block keeps its newest kMostRewriteBatchLines;
// at most kMostRewriteSenders blocks are open, and a new sender beyond them
// drops the block that was opened first.
inline constexpr std::size_t kMostRewriteSenders = 16;

class RewriteCollector {
public:
    // The text added to the sender's block. The end marker closes it: the
    // block's lines (the marker not among them), and the sender's block is
    // gone. Anything else: nothing.
    std::optional<std::vector<std::string>> add(const std::string& sender, const std::string& text);
    // The sender's open block (empty when none).
    std::vector<std::string> blockOf(const std::string& sender) const;
    std::size_t senderCount() const { return blocks_.size(); }
    std::size_t lineCount(const std::string& sender) const;

private:
    struct Block {
        std::string sender;
        std::deque<std::string> lines;
    };
    Block* find(const std::string& sender);
    const Block* find(const std::string& sender) const;
    // In the order they were opened.
    std::deque<Block> blocks_;
};

// The text of the karaoke pre-roll recorder's line for a rewrite sent or
// received (after the time and the sender's mark): the pre-roll cannot
// correct a line it has already played.
std::string rewriteRecordText(std::string_view line);

} // namespace mirelo::lan
