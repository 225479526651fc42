#pragma once
// The settings lines the karaoke remotes send the partner's display, each
// a whole "$set$" datagram, without the batch's header and "$end$" (the
// sender frames them): the colours with the redraw command, and the
// switches that make the partner's display the receiver or turn it off.

#include <string>
#include <vector>

namespace mirelo::settings {

// The comment a colour line carries: its own window's, or, as the input
// edition's remote writes key 184 too, the character karaoke window's.
enum class ColourComment { Own, CharKaraoke };

// Line karaoke's colour (key 184) and the redraw (619).
std::vector<std::string> karaokeColourBatch(int colour, ColourComment comment = ColourComment::Own);
// Line karaoke on or off on the partner's display: its "自分に表示" (174)
// and its "受信する" (176).
std::vector<std::string> karaokeOnBatch();
std::vector<std::string> karaokeOffBatch();
// Character karaoke's colour (key 450) and the redraw (619).
std::vector<std::string> charKaraokeColourBatch(int colour);
// Character karaoke on or off there: "自分に表示" (441) and "受信する" (443).
std::vector<std::string> charKaraokeOnBatch();
std::vector<std::string> charKaraokeOffBatch();

} // namespace mirelo::settings
