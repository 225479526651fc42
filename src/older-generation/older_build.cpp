#include "older-generation/older_build.h"

namespace mirelo::older {

std::string singleSearchLogText(const OlderBuild& build, std::string_view destination, std::string_view message)
{
    std::string out(destination);
    if (build.singleSearchLog == SingleSearchLog::DestinationBlankMessageCommaMessage) {
        out += ' ';
        out += message;
    }
    out += ',';
    out += message;
    return out;
}

} // namespace mirelo::older
