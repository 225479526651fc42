#pragma once
// Edit commands on the edit command port: one of the plain texts "undo",
// "del" and "cls", without any other field and never enciphered. A
// receiver carries out exactly these texts and ignores every other.

#include <optional>
#include <string>
#include <string_view>

namespace mirelo::lan {

enum class EditCommandKind {
    Undo, // "undo": take the last committed line back
    Del,  // "del": delete the last displayed character
    Cls,  // "cls": clear the screen
};

// The text of a command as it travels.
std::string editCommandText(EditCommandKind command);

// The command a received text names, compared byte for byte: "UNDO" or
// "del " name none.
std::optional<EditCommandKind> parseEditCommand(std::string_view text);

// How the karaoke pre-roll recorder notes a command (CP932): the recorder
// keeps caption lines for the karaoke pre-roll to play back, which cannot
// hold an edit, so the command is recorded as a warning in place of a
// caption. The mark follows the sender's bracketed name directly, as in
// "[自分]（Ｕｎｄｏ）".
struct EditCommandRecord {
    std::string markSuffix; // "（Ｕｎｄｏ）", "（Ｄｅｌ）", "（Ｃｌｓ）"
    std::string text;       // "カラオケ前ロールではＵｎｄｏは不可！" and the like
};
EditCommandRecord editCommandRecord(EditCommandKind command);

} // namespace mirelo::lan
