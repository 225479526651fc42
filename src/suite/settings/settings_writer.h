#pragma once
// The writer: every key an edition writes, in its table's order, as the
// lines of a settings memo. Where a value comes from is the edition's (its
// form binding reads it off the controls).

#include "suite/settings/key_table.h"

#include <optional>
#include <string>

namespace mirelo::settings {

// A key's value as the writer puts it down: the word of a switch's state,
// a number, a text. Nothing when the key's control is not there (a tool
// window not made yet); the writer then writes the key with an empty value.
class KeyValues {
public:
    virtual std::optional<std::string> valueOf(const KeySpec& k) const = 0;

protected:
    ~KeyValues() = default;
};

// The lines of the keys written always, each ended by CR LF, in the
// table's order (no header: the memo has it already).
std::string writtenKeyLines(const KeyTable& keys, const KeyValues& values);
// A key's line as the writer would put it down now; empty for a key the
// table has no setting for.
std::string currentKeyLine(const KeyTable& keys, const KeyValues& values, int key);

} // namespace mirelo::settings
