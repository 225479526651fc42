#pragma once
// Small helpers the main window's files share.

#include "platform/text/cp932.h"
#include "platform/ui/controls.h"

#include <string>

namespace mirelo::logviewer {

// The class library's clBlue (red + 256 green + 65536 blue).
inline constexpr ui::Color kClBlue = 0xFF0000;

inline void setLabelColour(ui::Label& label, ui::Color c)
{
    ui::FontSpec f = label.font();
    f.Color = c;
    label.setFont(f);
}

inline void setLabel(ui::Label& label, const std::string& caption, ui::Color c)
{
    label.setCaption(caption);
    setLabelColour(label, c);
}

// What a file over the boxes' 2 MB gets.
inline std::string tooLargeMessage()
{
    return text::sj("2097152バイト（2MB）を超えるファイルは読み込めません。");
}

inline std::string progressText(std::size_t done, std::size_t total)
{
    return text::intToStr(static_cast<long long>(done)) + "/" + text::intToStr(static_cast<long long>(total));
}

} // namespace mirelo::logviewer
