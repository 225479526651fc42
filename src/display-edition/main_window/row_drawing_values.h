#pragma once
// What the caption screen's rows take of the option pages at every row they
// draw: the tag colour buttons with the last good colour of each, the eight
// picture slots, the picture cell's width in full-width blanks, the ruby
// reading's size, indent and raise, and the outline's width. Each number is
// the last good integer its edit held, so a row never raises over what is
// being typed; the pages' handlers write them, and the tag page's table is
// filled as its controls are made and its colours given (tag_options.cpp).

#include "platform/ui/controls.h"
#include "platform/ui/image.h"

#include <array>
#include <string>

namespace mirelo::display {

class Tvesk2e;

class RowDrawingValues {
public:
    struct TagColourEntry {
        ui::Button* button = nullptr;
        ui::Label* label = nullptr; // caption: the colour number in decimal
        int colour = 0;             // the last good number of the caption
    };
    struct PictureSlot {
        ui::Button* button = nullptr;
        ui::Label* name = nullptr; // the bare file name, "読込無し" or "消去"
        ui::Image* image = nullptr;
    };

    const std::array<TagColourEntry, 8>& tagColourTable() const { return TagColourTable; }
    const std::array<PictureSlot, 8>& pictureSlots() const { return PictureSlots; }
    int pictureWidthBlanks() const { return PictureWidthBlanks; }
    void setPictureWidthBlanks(int blanks) { PictureWidthBlanks = blanks; }

    int rubySize() const { return RubySize; }
    int rubyIndent() const { return RubyIndent; }
    int rubyRaise() const { return RubyRaise; }
    void setRubySize(int points) { RubySize = points; }
    void setRubyIndent(int pixels) { RubyIndent = pixels; }
    void setRubyRaise(int pixels) { RubyRaise = pixels; }

    // Pixels of the outline copies around a row.
    int outlineWidth() const { return OutlineWidth; }
    void setOutlineWidth(int pixels) { OutlineWidth = pixels; }

private:
    friend void createTagControls(Tvesk2e& w);
    friend void setTagColour(Tvesk2e& w, int n, const std::string& decimal);

    std::array<TagColourEntry, 8> TagColourTable{};
    std::array<PictureSlot, 8> PictureSlots{};
    int PictureWidthBlanks = 2;
    int RubySize = 18;
    int RubyIndent = 5;
    int RubyRaise = 20;
    int OutlineWidth = 2;
};

} // namespace mirelo::display
