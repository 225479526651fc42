/*
 * Maps the edit commands to their wire texts and back through one table, and to the record the
 * karaoke pre-roll keeps.
 */
#include "suite/lan/edit_commands.h"

#include "platform/text/cp932.h"

#include <array>
#include <utility>

namespace mirelo::lan {

namespace {
// Both directions read this table, so the text sent and the text recognised stay the same; a new
// kind also needs its case in editCommandRecord.
constexpr std::array<std::pair<EditCommandKind, std::string_view>, 3> kTexts{{
    {EditCommandKind::Undo, "undo"},
    {EditCommandKind::Del, "del"},
    {EditCommandKind::Cls, "cls"},
}};
} // namespace

std::string editCommandText(EditCommandKind command)
{
    for (const auto& [kind, text] : kTexts)
        if (kind == command)
            return std::string(text);
    // Reached only by a value outside the table.
    return {};
}

std::optional<EditCommandKind> parseEditCommand(std::string_view text)
{
    for (const auto& [kind, t] : kTexts)
        if (t == text)
            return kind;
    return std::nullopt;
}

EditCommandRecord editCommandRecord(EditCommandKind command)
{
    using text::sj;
    switch (command) {
    case EditCommandKind::Undo: return {sj("（Ｕｎｄｏ）"), sj("カラオケ前ロールではＵｎｄｏは不可！")};
    case EditCommandKind::Del: return {sj("（Ｄｅｌ）"), sj("カラオケ前ロールではＤｅｌは不可！")};
    case EditCommandKind::Cls: return {sj("（Ｃｌｓ）"), sj("カラオケ前ロールではＣｌｓは不可！")};
    }
    return {};
}

} // namespace mirelo::lan
