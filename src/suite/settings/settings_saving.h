#pragma once
// What both editions put down beside their key table's own lines: the lines
// the saving operations append after the memo (the channel, the input group
// and, last of all, the own PC name), and the replies to a partner's
// requests for the window's metrics, which both editions answer with the
// same lines.

#include "suite/settings/key_table.h"
#include "suite/settings/settings_writer.h"

#include <span>
#include <string>
#include <vector>

namespace mirelo::settings {

// Whether the channel and group lines are appended: always ("保存"), or only
// off the first channel and the first group (the start-up file, which then
// leaves a PC on its defaults).
enum class ChannelLines { Always, OnlyOffDefaults };

// "801:channel:チャンネル", "802:group:班" and
// "166:own name:自分のパソコンのホスト名（最後に書く）", in CP932.
std::vector<std::string> appendedFileLines(int channelIndex, int inputGroup, const std::string& ownName,
                                           ChannelLines channelLines);

// The datagrams of a batch of lines: "$set$" and the header, "$set$" and
// each line, then "$end$".
std::vector<std::string> batchDatagrams(std::span<const std::string> lines);

// The lines of the replies, each built from the table's own line of its key
// as the writer would put it down now.
// 607: width, rows and display font size, then 608 to make the partner
// derive its spacing from them.
std::vector<std::string> windowSizeReplyLines(const KeyTable& keys, const KeyValues& values);
// 609: the main window's place and size, rows, spacing and font size.
std::vector<std::string> windowMetricsReplyLines(const KeyTable& keys, const KeyValues& values);
// 610: the spacing box's text as key 611.
std::vector<std::string> lineSpacingReplyLines(const std::string& spacingText);

// The reply to the request key 607, 609 or 610; empty for any other key.
// spacingText is the spacing box's text (610).
std::vector<std::string> replyLinesFor(int key, const KeyTable& keys, const KeyValues& values,
                                       const std::string& spacingText);

// The requests a "合わせる" button sends: 607 (send me your window size) and
// 609 (the same, with the place, for a display).
std::string windowSizeRequestLine();
std::string windowMetricsRequestLine();

} // namespace mirelo::settings
