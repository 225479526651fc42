// The easy settings' group "１）★簡単設定" on the page "表示書式指定" >
// "その他": the choices' radios and the slide window's position buttons,
// and the group "書式の保存と読み込み".
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::slide_editor {

using text::sj;
using ui::place;

namespace {

struct Choice {
    const char* name;
    const char* caption;
};

// The radios of each group, in the order of their codes.
constexpr std::array<std::array<Choice, 4>, 5> kChoices{{
    {{{"RadioButton68", "640×480"}, {"RadioButton69", "800×600"}, {"RadioButton86", "1024×768"},
      {"RadioButton85", "1280×1024"}}},
    {{{"RadioButton81", "[横]ルビ付き"}, {"RadioButton82", "[横]ルビなし"}, {"RadioButton83", "[縦]ルビ付き"},
      {"RadioButton84", "[縦]ルビなし"}}},
    {{{"RadioButton79", "３６ポ"}, {"RadioButton80", "４８ポ"}, {"RadioButton78", "６０ポ"}, {nullptr, nullptr}}},
    {{{"RadioButton70", "白"}, {"RadioButton71", "黒"}, {"RadioButton72", "青"}, {"RadioButton73", "緑"}}},
    {{{"RadioButton74", "白"}, {"RadioButton75", "黒"}, {"RadioButton76", "青"}, {"RadioButton77", "緑"}}},
}};

struct Section {
    const char* name;
    const char* caption;
    int left, top, width, height;
    bool across; // the choices left to right
};
constexpr std::array<Section, 5> kSections{{
    {"GroupBox80", "表示機の解像度", 8, 52, 112, 112, false},
    {"GroupBox82", "字幕の種類", 340, 52, 128, 112, false},
    {"GroupBox83", "文字大きさ", 476, 52, 200, 48, true},
    {"GroupBox84", "背景色", 476, 104, 200, 48, true},
    {"GroupBox85", "文字色", 476, 156, 200, 48, true},
}};

} // namespace

void TF_slide_editer::createEasySettingsControls()
{
    GroupBox9 = place<ui::GroupBox>(TabSheet12, "GroupBox9", 650, 8, 226, 120, sj("書式の保存と読み込み"));
    Button30 = place<ui::Button>(GroupBox9, "Button30", 8, 22, 100, 24, sj("１）★読込"));
    Button31 = place<ui::Button>(GroupBox9, "Button31", 116, 22, 100, 24, sj("５）保存"));
    Label44 = place<ui::Label>(GroupBox9, "Label44", 8, 56, 210, 14, sj("読み込みなし"));
    Button30->OnClick = [this] { Button30Click(); };
    Button31->OnClick = [this] { Button31Click(); };

    ui::GroupBox* g = GroupBox8;
    place<ui::Label>(g, "Label170", 100, 20, 300, 14, sj("下のボタンを順番に押してください。"));
    place<ui::Label>(g, "Label171", 684, 60, 176, 14, sj("画面が隠れている時は、"));
    place<ui::Label>(g, "Label172", 684, 78, 176, 14, sj("Ｃｔｒｌ＋ｓで前背面の切り替え"));
    for (std::size_t s = 0; s < kSections.size(); ++s) {
        const Section& sec = kSections[s];
        ui::GroupBox* box =
            place<ui::GroupBox>(g, sec.name, sec.left, sec.top, sec.width, sec.height, sj(sec.caption));
        for (std::size_t i = 0; i < 4 && kChoices[s][i].name; ++i) {
            const int n = static_cast<int>(i);
            EasyChoices[s][i] =
                sec.across ? place<ui::RadioButton>(box, kChoices[s][i].name, 8 + n * 48, 20, 46, 20,
                                                    sj(kChoices[s][i].caption))
                           : place<ui::RadioButton>(box, kChoices[s][i].name, 8, 20 + n * 22, sec.width - 12, 20,
                                                    sj(kChoices[s][i].caption));
        }
    }
}

void TF_slide_editer::UncheckEasyChoices()
{
    for (std::size_t s = 1; s < EasyChoices.size(); ++s)
        for (ui::RadioButton* r : EasyChoices[s])
            if (r)
                r->setChecked(false);
}

void TF_slide_editer::UncheckResolutionChoices()
{
    for (ui::RadioButton* r : EasyChoices[0])
        r->setChecked(false);
}

} // namespace mirelo::slide_editor
