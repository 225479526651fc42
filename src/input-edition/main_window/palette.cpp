// Send-to-all, palette sending and correction mode, and the window switches
// of the page "補助Ｗ" that hold the template pre-roll and the eight-person
// monitor in front.
#include "input-edition/main_window/main_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::input {

using text::sj;
using ui::place;

void Tvesk2e::wirePalette()
{
    Button37 = place<ui::Button>(TabAux, "Button37", 158, 112, 140, 24, sj("テンプレート前ロール"));

    CheckBox21->OnClick = [this]() { CheckBox21Click(); };
    CheckBox73->OnClick = [this]() { CheckBox73Click(); };
    CheckBox85->OnClick = [this]() { CheckBox85Click(); };
    Button37->OnClick = [this]() { Button37Click(); };
    CheckBox10->OnClick = [this]() { CheckBox10Click(); };
    CheckBox14->OnClick = [this]() { CheckBox14Click(); };
}

// Least forms until palette sending and correction mode are built whole.
void Tvesk2e::SendTextToPalette(const Bytes& /*text*/) {}
void Tvesk2e::CheckBox21Click() {}
// The tick is read where it is used.
void Tvesk2e::CheckBox73Click() {}
void Tvesk2e::CheckBox85Click() {}
void Tvesk2e::Button37Click() {}
void Tvesk2e::CheckBox10Click() {}
void Tvesk2e::CheckBox14Click() {}

} // namespace mirelo::input
