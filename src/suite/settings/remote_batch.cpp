#include "suite/settings/remote_batch.h"

#include "suite/settings/setting_line.h"
#include "platform/text/cp932.h"

namespace mirelo::settings {

std::string batchHeaderLine() { return std::string(kBatchLine) + headerLine(); }

std::string withoutPassPhrase(const std::string& line)
{
    const LineFields fields(line);
    if (fields.keyIfValid() != kPassPhraseKey)
        return line;
    return fields.keyField() + "::" + fields.comment();
}

std::string loggableBatchText(const std::string& text)
{
    if (!text.starts_with(kBatchLine))
        return text;
    // A line break inside a batch line gives the memo the batch is applied
    // from a line of its own, and the log a line of its own too: every such
    // piece is masked as the line it becomes.
    std::string out(kBatchLine);
    std::size_t start = kBatchLine.size();
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n", start);
        out += withoutPassPhrase(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return out;
        out += text[end];
        start = end + 1;
    }
}

std::string droppedBeforeHeaderText(std::size_t count)
{
    return text::sj("設定の途中で見出し行を受信したため、それまでの") + text::intToStr(static_cast<long long>(count)) +
           text::sj("行を捨てました。");
}

bool isScrollBoostBatch(const std::vector<std::string>& lines)
{
    return lines.size() == 2 && lines[0] == headerLine() && lines[1].starts_with("137:");
}

} // namespace mirelo::settings
