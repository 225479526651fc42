#pragma once
// A ruby pair on a caption screen, as every program that takes ruby puts
// it there: the pair's refusal at the sender, and the markup written into
// the screen's display box as one change from the first character that
// differs.

#include <optional>
#include <string>
#include <string_view>

namespace mirelo::caption {

class CaptionScreen;

// Why a base and reading typed at the sender may not go (the notice, CP932),
// or nothing when they may: either empty, ruby sending off ("表示・送受信
// する。"), a half-width comma or a backquote in either.
std::optional<std::string> rubySendRefusal(std::string_view base, std::string_view reading, bool rubyOn);

// The markup before every usable occurrence of base within the screen's
// rows (insertRuby); shown is the display box's text. True when the text
// changed. In word-processor mode the caret goes to the end either way.
bool applyRubyToScreen(CaptionScreen& screen, const std::string& shown, std::string_view base,
                       std::string_view reading);

} // namespace mirelo::caption
