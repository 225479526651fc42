/*
 * Turns display lines into the texts that travel on the rewrite port and back, and gathers
 * received texts into blocks by sender. RewriteCollector opens a block at a sender's first text,
 * keeps it within fixed limits, and hands its lines over once the end marker comes.
 */
#include "suite/lan/rewrites.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::lan {

const std::string& rewriteNullToken()
{
    static const std::string token = "$null$";
    return token;
}

const std::string& rewriteEndMarker()
{
    static const std::string marker = text::sj("＜エラー＞行数違い！");
    return marker;
}

RewriteKind classifyRewrite(std::string_view text)
{
    if (text == kRewriteBlockReset)
        return RewriteKind::BlockReset;
    if (text == kRewritePageEnd)
        return RewriteKind::PageEnd;
    if (text == rewriteEndMarker())
        return RewriteKind::End;
    return RewriteKind::Line;
}

std::string rewriteLineText(std::string_view line)
{
    return line.empty() ? rewriteNullToken() : std::string(line);
}

std::string displayLineOfRewrite(std::string_view text)
{
    return text == rewriteNullToken() ? std::string() : std::string(text);
}

std::string sendableRewriteLine(std::string_view line, bool ciphered)
{
    // The plain limit is divided before it is multiplied, because Base64 comes in whole groups of
    // four characters: 1023 / 4 is 255 groups, which carry 765 bytes.
    const std::size_t most = ciphered ? kMostRewriteCipheredBytes : kMostRewritePlainBytes;
    return std::string(line.substr(0, text::safeCut(line, most)));
}

std::string rewriteRecordText(std::string_view line)
{
    return text::sj("（送修正）カラオケ前ロールでは修正不可！") + std::string(line);
}

std::string correctionMarkerLine(int n)
{
    const std::string count = text::intToStr(n);
    // For n = 3 this gives "<crct:3:>3行修正".
    return "<crct:" + count + ":>" + count + text::sj("行修正");
}

RewriteCollector::Block* RewriteCollector::find(const std::string& sender)
{
    const auto it = std::find_if(blocks_.begin(), blocks_.end(), [&](const Block& b) { return b.sender == sender; });
    return it == blocks_.end() ? nullptr : &*it;
}

const RewriteCollector::Block* RewriteCollector::find(const std::string& sender) const
{
    const auto it = std::find_if(blocks_.begin(), blocks_.end(), [&](const Block& b) { return b.sender == sender; });
    return it == blocks_.end() ? nullptr : &*it;
}

std::optional<std::vector<std::string>> RewriteCollector::add(const std::string& sender, const std::string& text)
{
    Block* block = find(sender);
    if (!block) {
        // Blocks are appended as they open, so the front one is the oldest; it goes with its
        // lines, even if its end marker is still to come.
        if (blocks_.size() >= kMostRewriteSenders)
            blocks_.pop_front();
        blocks_.push_back(Block{sender, {}});
        block = &blocks_.back();
    }
    // Only the end marker closes a block here; the reset and page-end texts would be stored like a
    // line. An end marker from a sender without a block opens one and returns it empty, which
    // differs from nullopt.
    if (text != rewriteEndMarker()) {
        if (block->lines.size() >= static_cast<std::size_t>(kMostRewriteBatchLines))
            block->lines.pop_front();
        block->lines.push_back(text);
        return std::nullopt;
    }
    // The lines are copied out first, since the erase destroys the block and leaves the pointer to
    // it dangling.
    std::vector<std::string> lines(block->lines.begin(), block->lines.end());
    blocks_.erase(std::find_if(blocks_.begin(), blocks_.end(), [&](const Block& b) { return b.sender == sender; }));
    return lines;
}

std::vector<std::string> RewriteCollector::blockOf(const std::string& sender) const
{
    const Block* block = find(sender);
    return block ? std::vector<std::string>(block->lines.begin(), block->lines.end()) : std::vector<std::string>{};
}

std::size_t RewriteCollector::lineCount(const std::string& sender) const
{
    const Block* block = find(sender);
    return block ? block->lines.size() : 0;
}

} // namespace mirelo::lan
