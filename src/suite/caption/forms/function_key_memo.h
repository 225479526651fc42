#pragma once
// The rows of the function-key memo, as both editions' memo windows hold
// them: one row a key from F1 to F12 under the labels "Ｆ１", "Ｆ2" ..
// "Ｆ9", "10　", "11", "12"; the keys F1 to F8 and F11 with a switch and a
// text box (the text the key puts into the input part, and whether it
// replaces what is there), F9, F10 and F12 with a note of their fixed use.
// The input keys read a row at the moment a key is pressed.

#include "platform/ui/controls.h"

#include <array>

namespace mirelo::caption::forms {

struct FunctionKeyMemoRow {
    ui::Edit* text = nullptr;
    ui::CheckBox* clearFirst = nullptr; // checked: the text replaces the input
};

class FunctionKeyMemoRows {
public:
    // The rows on form, rowPitch pixels apart from the top. The text boxes
    // are Edit45, Edit56 .. Edit62 and Edit65, their switches CheckBox1 ..
    // CheckBox9, each switch before its box.
    FunctionKeyMemoRows(ui::Form& form, int rowPitch);

    // F1 to F8, then F11.
    std::array<FunctionKeyMemoRow, 9> rows{};
    // The labels of the twelve keys, and the notes of F9, F10 and F12.
    std::array<ui::Label*, 12> keyLabels{};
    std::array<ui::Label*, 3> fixedNotes{};

    // The row of a function key's virtual-key code; empty for a key that
    // has none (F9, F10, F12 and every other key).
    FunctionKeyMemoRow ofKey(int key) const;
    // The top of the row of F(index + 1).
    int rowTop(int index) const { return kFirstRow + pitch_ * index; }
    static constexpr int kTextLeft = 56;
    // Every text box as wide as the window lets it be: from its place to
    // the window's right edge.
    void fitWidth(int windowWidth);
    // The rows in front of whatever lies under them (a note that takes a
    // row's place when the key has another use).
    void bringToFront();

private:
    static constexpr int kFirstRow = 4;
    int pitch_;
};

} // namespace mirelo::caption::forms
