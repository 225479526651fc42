#include "suite/settings/remote_batch.h"

#include "suite/settings/setting_line.h"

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
    return std::string(kBatchLine) + withoutPassPhrase(text.substr(kBatchLine.size()));
}

} // namespace mirelo::settings
