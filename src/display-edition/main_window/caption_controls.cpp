// Controls and handlers of the caption line, the cipher and the display
// buffer, and the switches of what peers may put on the screen (slides,
// ruby), created after the form's own controls like the rest of its
// resource.
#include "suite/caption/display_buffer.h"
#include "platform/ui/form_layout.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;
using ui::Control;


void createCaptionControls(Tvesk2e& w)
{
    // The pass phrase box starts with the installation's pass phrase.
    ReadCommSettings(w);
    w.Edit1->setText(w.DefaultPassPhrase);

    // The display box as designed: a head line and 20 empty lines.
    w.RichEdit2->setMaxLength(caption::kDisplayBoxMaxLength);
    Bytes initial = sj("文先頭　") + "\r\n";
    for (int i = 0; i < caption::kDisplayBoxEmptyLines; ++i)
        initial += "\r\n";
    w.RichEdit2->setText(initial);

    // Page "表示１", group "改行方法".
    auto* breaks = place<ui::GroupBox>(w.TabDisplay1, "GroupBox20", 4, 208, 250, 46, sj("改行方法"));
    w.CheckBox8 = place<ui::CheckBox>(breaks, "CheckBox8", 8, 18, 200, 20, sj("空行のみ改行"));

    // Page "補助Ｗ", group "スライド前ロール": the slide switch and how the
    // live look comes back after a slide page.
    auto* slides = place<ui::GroupBox>(w.TabAux, "GroupBox25", 4, 4, 240, 70, sj("スライド前ロール"));
    w.CheckBox33 = place<ui::CheckBox>(slides, "CheckBox33", 8, 18, 220, 20, sj("スライドを受信しない"));
    w.CheckBox47 = place<ui::CheckBox>(slides, "CheckBox47", 8, 42, 220, 20, sj("表示ﾌﾗｯｼｭを防止"), true);

    // Page "補助Ｗ", group "ルビ送信": ruby from the ruby sender window.
    auto* ruby = place<ui::GroupBox>(w.TabAux, "GroupBox36", 4, 78, 240, 46, sj("ルビ送信"));
    w.CheckBox46 = place<ui::CheckBox>(ruby, "CheckBox46", 8, 18, 220, 20, sj("表示・送受信する。"));

    // Page "保存", group "表示文の保存＆読込".
    auto* save = place<ui::GroupBox>(w.TabSave, "GroupBox21", 410, 4, 220, 60, sj("表示文の保存＆読込"));
    w.Button44 = place<ui::Button>(save, "Button44", 8, 22, 80, 26, sj("消去"));
}

void wireCaptionHandlers(Tvesk2e& w)
{
    w.CheckBox42->OnClick = [&w]() { w.CheckBox42Click(); };
    w.CheckBox8->OnClick = [&w]() { w.CheckBox8Click(); };
    w.CheckBox45->OnClick = [&w]() { w.CheckBox45Click(); };
    w.Button44->OnClick = [&w]() { w.Button44Click(); };
    w.RichEdit2->OnChange = [&w]() { w.RichEdit2Change(); };
}

} // namespace mirelo::display
