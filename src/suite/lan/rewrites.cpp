#include "suite/lan/rewrites.h"

#include "platform/text/cp932.h"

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
    const std::size_t most = ciphered ? kMostRewriteCipheredBytes : kMostRewritePlainBytes;
    return std::string(line.substr(0, text::safeCut(line, most)));
}

std::string rewriteRecordText(std::string_view line)
{
    return text::sj("（送修正）カラオケ前ロールでは修正不可！") + std::string(line);
}

} // namespace mirelo::lan
