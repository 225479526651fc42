/*
 * Builds the memo's twelve key rows on a form and finds the controls that belong to a pressed key.
 * The constructor fills the pointer arrays, and the lookup, width and stacking methods work from
 * those arrays. Key order and row order differ after F8, so the table and the lookup must agree on
 * where F11 sits.
 */
#include "suite/caption/forms/function_key_memo.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/virtual_keys.h"

#include <algorithm>
#include <string>

namespace mirelo::caption::forms {

using text::sj;
using ui::place;

namespace {

constexpr int kLabelLeft = 4;
constexpr int kCheckLeft = 34;
constexpr int kBoxHeight = 22;

// Rows F1 .. F12 by their place; -1 for the keys with a fixed use.
constexpr std::array<int, 12> kRowOfKey{0, 1, 2, 3, 4, 5, 6, 7, -1, -1, 8, -1};

} // namespace

FunctionKeyMemoRows::FunctionKeyMemoRows(ui::Form& form, int rowPitch) : pitch_(rowPitch)
{
    static const char* const labels[12] = {"Ｆ１", "Ｆ2", "Ｆ3", "Ｆ4", "Ｆ5", "Ｆ6",
                                           "Ｆ7", "Ｆ8", "Ｆ9", "10　", "11", "12"};
    static const char* const edits[9] = {"Edit45", "Edit56", "Edit57", "Edit58", "Edit59",
                                         "Edit60", "Edit61", "Edit62", "Edit65"};
    static const char* const notes[3] = {"表示を元に戻す（５度Ｕｎｄｏ可）", "Windowsが使用。",
                                        "前に空行が入るＥｎｔｅｒキー"};
    const int textWidth = form.Width() - kTextLeft;
    int note = 0;
    for (int k = 0; k < 12; ++k) {
        const int y = rowTop(k);
        keyLabels[static_cast<std::size_t>(k)] =
            place<ui::Label>(&form, ("LabelKey" + std::to_string(k + 1)).c_str(), kLabelLeft, y + 4, 30, 14, sj(labels[k]));
        // F11 (k = 10) gets row 8, hence CheckBox9 and Edit65.
        const int row = kRowOfKey[static_cast<std::size_t>(k)];
        // Notes are taken in key order, so the table must hold exactly as many -1 entries as there
        // are notes.
        if (row < 0) {
            fixedNotes[static_cast<std::size_t>(note)] = place<ui::Label>(
                &form, ("LabelNote" + std::to_string(k + 1)).c_str(), kTextLeft, y + 4, textWidth, 14, sj(notes[note]));
            ++note;
            continue;
        }
        FunctionKeyMemoRow& r = rows[static_cast<std::size_t>(row)];
        r.clearFirst = place<ui::CheckBox>(&form, ("CheckBox" + std::to_string(row + 1)).c_str(), kCheckLeft, y + 1, 20,
                                           20, std::string());
        r.text = place<ui::Edit>(&form, edits[row], kTextLeft, y, textWidth, kBoxHeight);
    }
}

FunctionKeyMemoRow FunctionKeyMemoRows::ofKey(int key) const
{
    // Relies on the codes of F1 to F8 being consecutive: F3 gives index 2.
    if (key >= ui::kVkF1 && key <= ui::kVkF8)
        return rows[static_cast<std::size_t>(key - ui::kVkF1)];
    if (key == ui::kVkF11)
        return rows[8];
    // Both pointers are null here, so a caller must test them before use.
    return {};
}

void FunctionKeyMemoRows::fitWidth(int windowWidth)
{
    // A window 400 wide gives boxes of 344; one narrower than kTextLeft gives 0, not a negative
    // width.
    for (const FunctionKeyMemoRow& r : rows)
        r.text->setWidth(std::max(0, windowWidth - kTextLeft));
}

void FunctionKeyMemoRows::bringToFront()
{
    // Key labels and fixed notes are not raised with the rows.
    for (const FunctionKeyMemoRow& r : rows) {
        r.clearFirst->BringToFront();
        r.text->BringToFront();
    }
}

} // namespace mirelo::caption::forms
