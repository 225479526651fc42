#pragma once
// The framing of remote settings on a monitor port: each settings line goes
// out as a datagram of its own behind "$set$", the header line first, and
// "$end$" closes the batch, which the receiver then applies; "$send$" asks
// the receiver for its whole settings. Every edition sends and reads it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::settings {

inline constexpr std::string_view kBatchLine = "$set$";
inline constexpr std::string_view kBatchEnd = "$end$";
inline constexpr std::string_view kSettingsRequest = "$send$";

// The key of the comm pass phrase, whose value no log or label shows.
inline constexpr int kPassPhraseKey = 807;

// "$set$" and the header line: the first datagram of every batch.
std::string batchHeaderLine();

// A settings line as a log or a label may show it: the pass phrase's line
// without its value ("807::comment"), any other line as it is.
std::string withoutPassPhrase(const std::string& line);
// The same for a datagram of a batch, "$set$" included.
std::string loggableBatchText(const std::string& text);

// What the explanation page says when a header came inside a batch: the
// header starts the batch afresh, and the count settings lines before it
// are not applied.
std::string droppedBeforeHeaderText(std::size_t count);

// The scroll boost (F11) a member sends to every member: the header and
// one line of key 137, nothing else. Key 137 changes only the scroll step,
// so the older generation takes this batch from any member, where every
// other batch comes from the partner only.
bool isScrollBoostBatch(const std::vector<std::string>& lines);
// The most lines such a batch is collected to before it is refused.
inline constexpr std::size_t kScrollBoostBatchLines = 4;

} // namespace mirelo::settings
