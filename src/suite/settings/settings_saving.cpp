/*
 * Composes setting lines of the form key, value and explanation, for the end of a saved file and
 * for the exchange with a partner. The window replies take their lines from currentKeyLine, so
 * they follow the table's own format, and replyLinesFor picks the reply by request key.
 */
#include "suite/settings/settings_saving.h"

#include "suite/settings/remote_batch.h"
#include "suite/settings/setting_line.h"

#include "platform/text/cp932.h"

namespace mirelo::settings {

using text::intToStr;
using text::sj;

std::vector<std::string> appendedFileLines(int channelIndex, int inputGroup, const std::string& ownName,
                                           ChannelLines channelLines)
{
    std::vector<std::string> out;
    // The two lines go together or not at all. Channels count from 0 and groups from 1, so under
    // OnlyOffDefaults channel 0 with group 1 writes neither, while channel 0 with group 2 writes
    // both.
    if (channelLines == ChannelLines::Always || channelIndex != 0 || inputGroup != 1) {
        out.push_back("801:" + intToStr(channelIndex) + ":" + sj("チャンネル"));
        out.push_back("802:" + intToStr(inputGroup) + ":" + sj("班"));
    }
    // Last: the own name is looked for from the end of the start-up file.
    out.push_back("166:" + lineSafeText(ownName) + ":" + sj("自分のパソコンのホスト名（最後に書く）"));
    return out;
}

std::vector<std::string> batchDatagrams(std::span<const std::string> lines)
{
    std::vector<std::string> out;
    // The two extra are the header and the end mark: three lines make five datagrams. The header
    // is added here, so lines must come without it.
    out.reserve(lines.size() + 2);
    out.push_back(batchHeaderLine());
    for (const std::string& line : lines)
        out.push_back(std::string(kBatchLine) + line);
    out.emplace_back(kBatchEnd);
    return out;
}

std::vector<std::string> windowSizeReplyLines(const KeyTable& keys, const KeyValues& values)
{
    return {currentKeyLine(keys, values, 1), currentKeyLine(keys, values, 4), currentKeyLine(keys, values, 9),
            sj("608:true:行数から行間を調整するのボタン")};
}

std::vector<std::string> windowMetricsReplyLines(const KeyTable& keys, const KeyValues& values)
{
    std::vector<std::string> out;
    // The table must hold each of these keys, as currentKeyLine gives an empty text for a missing
    // one and a reader stops at an empty line.
    for (const int key : {0, 1, 2, 3, 4, 5, 9})
        out.push_back(currentKeyLine(keys, values, key));
    return out;
}

std::vector<std::string> lineSpacingReplyLines(const std::string& spacingText)
{
    return {"611:" + lineSafeText(spacingText) + ":" + sj("マニュアル調整の行間")};
}

std::vector<std::string> replyLinesFor(int key, const KeyTable& keys, const KeyValues& values,
                                       const std::string& spacingText)
{
    switch (key) {
    case 607:
        return windowSizeReplyLines(keys, values);
    case 609:
        return windowMetricsReplyLines(keys, values);
    case 610:
        return lineSpacingReplyLines(spacingText);
    default:
        return {};
    }
}

std::string windowSizeRequestLine() { return sj("607:true:ウィンドの大きさなど送れの指示"); }
std::string windowMetricsRequestLine() { return sj("609:true:Arvo用のウィンドの大きさなど送れの指示"); }

} // namespace mirelo::settings
