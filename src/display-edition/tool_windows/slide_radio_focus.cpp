// The later build's focus return of the slide window's radio buttons: a
// mouse button released over one hands the keys back to page editing
// ("次ページ") or line editing ("表示文"), besides the button's own click.
#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "display-edition/main_window/main_window.h"

#include <iterator>

namespace mirelo::display {

namespace {

// Where the keys go after the click: NextPage stands for Button6, LineText for Edit5.
// wireRadioFocusReturn makes that choice.
enum class FocusTo { NextPage, LineText };

// Holds a pointer to a member and not to a button, so the table can be a constant made before
// there is a form; it is applied to the form when the handlers are set.
struct RadioFocus {
    ui::RadioButton* TForm3::*radio;
    FocusTo to;
};

// The 33 radio buttons of the sub-pages "ページ全体" and "ページ動画", then
// the 29 of "行指定", group by group.
constexpr RadioFocus kRadioFocus[] = {
    // "ページ全体" > "時間指定"
    {&TForm3::RadioButton60, FocusTo::NextPage}, {&TForm3::RadioButton62, FocusTo::NextPage},
    // "表示消去＆背景色"
    {&TForm3::RadioButton15, FocusTo::NextPage}, {&TForm3::RadioButton39, FocusTo::NextPage},
    {&TForm3::RadioButton16, FocusTo::NextPage}, {&TForm3::RadioButton17, FocusTo::NextPage},
    {&TForm3::RadioButton38, FocusTo::NextPage},
    // "背景画"
    {&TForm3::RadioButton18, FocusTo::NextPage}, {&TForm3::RadioButton19, FocusTo::NextPage},
    {&TForm3::RadioButton20, FocusTo::NextPage},
    // "位置と大きさ"
    {&TForm3::RadioButton24, FocusTo::NextPage}, {&TForm3::RadioButton25, FocusTo::NextPage},
    {&TForm3::RadioButton26, FocusTo::NextPage}, {&TForm3::RadioButton27, FocusTo::NextPage},
    {&TForm3::RadioButton28, FocusTo::NextPage}, {&TForm3::RadioButton29, FocusTo::NextPage},
    {&TForm3::RadioButton30, FocusTo::NextPage}, {&TForm3::RadioButton31, FocusTo::NextPage},
    // "ページ動画" > "動画ファイル名指定"
    {&TForm3::RadioButton50, FocusTo::NextPage}, {&TForm3::RadioButton51, FocusTo::NextPage},
    // "動画操作"
    {&TForm3::RadioButton52, FocusTo::NextPage}, {&TForm3::RadioButton42, FocusTo::NextPage},
    {&TForm3::RadioButton44, FocusTo::NextPage}, {&TForm3::RadioButton45, FocusTo::NextPage},
    {&TForm3::RadioButton43, FocusTo::NextPage},
    // the video's position and size
    {&TForm3::RadioButton53, FocusTo::NextPage}, {&TForm3::RadioButton54, FocusTo::NextPage},
    {&TForm3::RadioButton55, FocusTo::NextPage}, {&TForm3::RadioButton56, FocusTo::NextPage},
    {&TForm3::RadioButton58, FocusTo::NextPage}, {&TForm3::RadioButton49, FocusTo::NextPage},
    {&TForm3::RadioButton57, FocusTo::NextPage}, {&TForm3::RadioButton47, FocusTo::NextPage},
    // "行指定"
    {&TForm3::RadioButton35, FocusTo::LineText}, {&TForm3::RadioButton34, FocusTo::LineText},
    // "横位置"
    {&TForm3::RadioButton1, FocusTo::LineText}, {&TForm3::RadioButton2, FocusTo::LineText},
    {&TForm3::RadioButton46, FocusTo::LineText}, {&TForm3::RadioButton48, FocusTo::LineText},
    {&TForm3::RadioButton3, FocusTo::LineText},
    // "縦位置"
    {&TForm3::RadioButton4, FocusTo::LineText}, {&TForm3::RadioButton64, FocusTo::LineText},
    {&TForm3::RadioButton40, FocusTo::LineText}, {&TForm3::RadioButton5, FocusTo::LineText},
    {&TForm3::RadioButton6, FocusTo::LineText},
    // "フォント大きさ"
    {&TForm3::RadioButton7, FocusTo::LineText}, {&TForm3::RadioButton8, FocusTo::LineText},
    // "フォント色"
    {&TForm3::RadioButton9, FocusTo::LineText}, {&TForm3::RadioButton11, FocusTo::LineText},
    {&TForm3::RadioButton41, FocusTo::LineText}, {&TForm3::RadioButton12, FocusTo::LineText},
    {&TForm3::RadioButton14, FocusTo::LineText}, {&TForm3::RadioButton13, FocusTo::LineText},
    {&TForm3::RadioButton10, FocusTo::LineText},
    // "縁取り"
    {&TForm3::RadioButton21, FocusTo::LineText}, {&TForm3::RadioButton22, FocusTo::LineText},
    {&TForm3::RadioButton23, FocusTo::LineText},
    // "フォント名"
    {&TForm3::RadioButton36, FocusTo::LineText}, {&TForm3::RadioButton37, FocusTo::LineText},
    // "行の回転"
    {&TForm3::RadioButton32, FocusTo::LineText}, {&TForm3::RadioButton59, FocusTo::LineText},
    {&TForm3::RadioButton33, FocusTo::LineText},
};
// 33 page and video radios (18 + 15) and 29 line radios make 62. A radio added to one of these
// sheets needs a row above and a new count here; the check covers the number of rows, not which
// radio or target a row names.
static_assert(std::size(kRadioFocus) == 62);

} // namespace

// Call it once the controls exist: the radios, Button6 and Edit5 are read here, while wiring, and
// not when the mouse is released. It sets OnMouseUp and leaves OnClick alone, so a radio's own
// click handler goes on working beside it.
void TForm3::wireRadioFocusReturn()
{
    // With the switch off no handler is set, and the radios keep the focus behaviour they had.
    if (!main_.Build.slideFocusReturn)
        return;
    for (const RadioFocus& f : kRadioFocus) {
        // A button and an edit box have different pointer types, so one is cast to their common
        // base for the choice to compile. For example RadioButton60 gets Button6 and RadioButton7
        // gets Edit5. The handler copies this pointer, since the local is gone once the loop moves
        // on.
        ui::Control* target = f.to == FocusTo::NextPage ? static_cast<ui::Control*>(Button6) : Edit5;
        (this->*f.radio)->OnMouseUp = [target]() { target->SetFocus(); };
    }
}

} // namespace mirelo::display
