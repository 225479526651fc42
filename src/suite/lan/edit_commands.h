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

} // namespace mirelo::lan
