// Controls and handlers of the caption line, the cipher and the display
// buffer, created after the form's own controls like the rest of its
// resource.
#include "suite/caption/display_buffer.h"
#include "platform/ui/form_layout.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;
using ui::Control;


void Tvesk2e::createCaptionControls()
{
    // The pass phrase box starts with the installation's pass phrase.
    ReadCommSettings();
    Edit1->setText(DefaultPassPhrase);

    // The display box as designed: a head line and 20 empty lines.
    RichEdit2->setMaxLength(caption::kDisplayBoxMaxLength);
    Bytes initial = sj("文先頭　") + "\r\n";
    for (int i = 0; i < caption::kDisplayBoxEmptyLines; ++i)
        initial += "\r\n";
    RichEdit2->setText(initial);

    // Page "表示１". Static display and column folding belong to pages built
    // later ("表示３", "表示４"); they stand here until those pages exist,
    // as does the slide switch of the page "補助Ｗ".
    ui::TabSheet* d = TabDisplay1;
    auto* breaks = place<ui::GroupBox>(d, "GroupBox20", 330, 30, 300, 44, sj("改行方法"));
    CheckBox8 = place<ui::CheckBox>(breaks, "CheckBox8", 4, 16, 200, 20, sj("空行のみ改行"));
    CheckBox84 = place<ui::CheckBox>(d, "CheckBox84", 4, 136, 420, 20,
                                     sj("静止型表示（１入力を画面上に一気に表示します。）"));
    CheckBox45 = place<ui::CheckBox>(d, "CheckBox45", 4, 158, 320, 20, sj("桁数（半角での文字数）"));
    CheckBox33 = place<ui::CheckBox>(d, "CheckBox33", 4, 180, 320, 20, sj("スライドを受信しない"));

    // Page "保存", group "表示文の保存＆読込".
    auto* save = place<ui::GroupBox>(TabSave, "GroupBox21", 410, 4, 220, 60, sj("表示文の保存＆読込"));
    Button44 = place<ui::Button>(save, "Button44", 4, 18, 80, 24, sj("消去"));
}

void Tvesk2e::wireCaptionHandlers()
{
    CheckBox42->OnClick = [this]() { CheckBox42Click(); };
    CheckBox8->OnClick = [this]() { CheckBox8Click(); };
    CheckBox45->OnClick = [this]() { CheckBox45Click(); };
    Button44->OnClick = [this]() { Button44Click(); };
    RichEdit2->OnChange = [this]() { RichEdit2Change(); };
}

} // namespace mirelo::display
