/*
 * Accepts a link name made only of ASCII letters, digits and underscores.
 */
#include "platform/sys/dde.h"

namespace mirelo::sys {

bool isPlainLinkName(const std::string& name)
{
    if (name.empty())
        return false;
    for (char c : name) {
        // Fixed ranges ignore the locale, so bytes above 127 fail.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain)
            return false;
    }
    return true;
}

} // namespace mirelo::sys
