/*
 * Builds the batch lines as key, value and comment joined by colons behind kBatchLine, with the
 * comments turned from UTF-8 into CP932. A colour batch puts its redraw line last, so a receiver
 * taking the lines in order redraws in the new colour. Each off batch names the same two keys as
 * its on batch.
 */
#include "suite/settings/karaoke_batches.h"

#include "suite/settings/remote_batch.h"
#include "platform/text/cp932.h"

namespace mirelo::settings {

namespace {

std::string line(const char* utf8) { return std::string(kBatchLine) + text::sj(utf8); }

std::string colourLine(const char* key, int colour, const char* utf8Comment)
{
    // For key "184" and colour 255 this gives kBatchLine, then "184:255:" and the comment.
    return std::string(kBatchLine) + key + ":" + std::to_string(colour) + ":" + text::sj(utf8Comment);
}

} // namespace

constexpr const char* kCharKaraokeColourComment = "「文字カラオケ」ウインドの変化色";

std::vector<std::string> karaokeColourBatch(int colour, ColourComment comment)
{
    const char* said = comment == ColourComment::Own ? "「カラオケ」ウインドの変化色" : kCharKaraokeColourComment;
    return {colourLine("184", colour, said), line("619:true:再描画")};
}

std::vector<std::string> karaokeOnBatch()
{
    return {line("174:on:「色変わり」表示する"), line("176:on:「色変わり」受信する")};
}

std::vector<std::string> karaokeOffBatch()
{
    return {line("174:off:「色変わり」表示しない"), line("176:off:「色変わり」受信しない")};
}

std::vector<std::string> charKaraokeColourBatch(int colour)
{
    return {colourLine("450", colour, kCharKaraokeColourComment), line("619:true:再描画")};
}

std::vector<std::string> charKaraokeOnBatch()
{
    // These keys are written with true and false, where 174 and 176 take on and off.
    return {line("441:true:「文字カラオケ」ウインドの「自分の色を変える」のチェック"),
            line("443:true:「文字カラオケ」ウインドの「受信する」のチェック")};
}

std::vector<std::string> charKaraokeOffBatch()
{
    return {line("441:false:「文字カラオケ」ウインドの「自分の色を変える」のチェック"),
            line("443:false:「文字カラオケ」ウインドの「受信する」のチェック")};
}

} // namespace mirelo::settings
