// The easy settings' group "１）★簡単設定" on the page "表示書式指定" >
// "その他": the choices' radios and the slide window's position buttons,
// and the group "書式の保存と読み込み".
#include "slide-editor/easy_settings.h"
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

// The place is relative to GroupBox8; the radios inside are laid out from their index alone.
struct Section {
    const char* name;
    const char* caption;
    int left, top, width, height;
    bool across; // the choices left to right
};
// Row s frames the radios of kChoices[s], so a row moved here must move there and in the handler
// table too.
constexpr std::array<Section, 5> kSections{{
    {"GroupBox80", "表示機の解像度", 8, 52, 112, 112, false},
    {"GroupBox82", "字幕の種類", 340, 52, 128, 112, false},
    {"GroupBox83", "文字大きさ", 476, 52, 200, 48, true},
    {"GroupBox84", "背景色", 476, 104, 200, 48, true},
    {"GroupBox85", "文字色", 476, 156, 200, 48, true},
}};

// Name, caption, place and PositionButton travel together in one row, so a row can move without
// changing what its button does.
struct Position {
    const char* name;
    const char* caption;
    int left, top;
    PositionButton button;
};
constexpr std::array<Position, 17> kPositions{{
    {"Button70", "全", 87, 70, PositionButton::Whole},
    {"Button98", "1/2", 88, 46, PositionButton::TopHalf},
    {"Button96", "1/2", 88, 100, PositionButton::BottomHalf},
    {"Button95", "1/2", 54, 72, PositionButton::LeftHalf},
    {"Button73", "1/2", 122, 72, PositionButton::RightHalf},
    {"Button102", "1/4", 88, 24, PositionButton::TopQuarter},
    {"Button108", "1/4", 88, 122, PositionButton::BottomQuarter},
    {"Button101", "1/4", 30, 72, PositionButton::LeftQuarter},
    {"Button99", "1/4", 146, 72, PositionButton::RightQuarter},
    {"Button110", "1/6", 6, 72, PositionButton::FarLeftSixth},
    {"Button109", "1/6", 170, 72, PositionButton::FarRightSixth},
    {"Button112", "1/4", 54, 100, PositionButton::LowerLeftQuarter},
    {"Button111", "1/4", 122, 100, PositionButton::LowerRightQuarter},
    {"Button114", "1/8", 54, 122, PositionButton::BottomLeftEighth},
    {"Button113", "1/8", 122, 122, PositionButton::BottomRightEighth},
    {"Button116", "/16", 30, 122, PositionButton::BottomLeftSixteenth},
    {"Button115", "/16", 146, 122, PositionButton::BottomRightSixteenth},
}};

// Indexed by the radio's place in group 0, not by its control number: index 2 is RadioButton86 and
// gives 1024×768.
constexpr std::array<std::array<int, 2>, 4> kResolutions{{{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}}};
// Three sizes for the three radios of group 2; the fourth slot has no radio, so index 3 is never
// asked for.
constexpr std::array<int, 3> kTextSizes{36, 48, 60};
// Shared by groups 3 and 4, whose captions both run white, black, blue, green. The texts go into
// the template field as they stand; 16711680 is 0xFF0000, so blue sits in the high byte.
constexpr std::array<const char*, 4> kColours{"clWhite", "clBlack", "16711680", "32768"};

} // namespace

// TabSheet12 and GroupBox8 must exist before this runs, since they are the parents of what is
// placed here. Each box is placed before its radios for the same reason.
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
        // The null name ends the shorter group 2 after three radios. Its fourth EasyChoices slot
        // is not written here, and the later null tests rely on it being null.
        for (std::size_t i = 0; i < 4 && kChoices[s][i].name; ++i) {
            const int n = static_cast<int>(i);
            // Across, radios step 48 to the right: n = 2 stands at left 104. Down, they step 22: n
            // = 3 stands at top 86 and ends at 106, inside a box 112 high.
            EasyChoices[s][i] =
                sec.across ? place<ui::RadioButton>(box, kChoices[s][i].name, 8 + n * 48, 20, 46, 20,
                                                    sj(kChoices[s][i].caption))
                           : place<ui::RadioButton>(box, kChoices[s][i].name, 8, 20 + n * 22, sec.width - 12, 20,
                                                    sj(kChoices[s][i].caption));
        }
    }
    ui::GroupBox* where = place<ui::GroupBox>(g, "GroupBox81", 126, 40, 206, 180, sj("スライドの位置と大きさ"));
    place<ui::Label>(where, "Label173", 6, 52, 16, 14, sj("左"));
    place<ui::Label>(where, "Label174", 186, 52, 16, 14, sj("右"));
    place<ui::Label>(where, "Label175", 6, 152, 196, 14, sj("小さくしてﾃﾞｽｸﾄｯﾌﾟｶﾊﾞｰと併用を推奨"));
    for (std::size_t i = 0; i < kPositions.size(); ++i) {
        const Position& p = kPositions[i];
        const bool whole = p.button == PositionButton::Whole;
        PositionButtons[i] =
            place<ui::Button>(where, p.name, p.left, p.top, whole ? 25 : 23, whole ? 25 : 20, sj(p.caption));
        // The row index is captured by value because the loop variable is gone by the time of a
        // click.
        PositionButtons[i]->OnClick = [this, i] { positionClicked(i); };
    }

    // Follows the order of kChoices, in which control numbers do not always rise: 86 comes before
    // 85, and 78 comes after 80.
    const std::array<std::array<void (TF_slide_editer::*)(), 4>, 5> handlers{{
        {&TF_slide_editer::RadioButton68Click, &TF_slide_editer::RadioButton69Click,
         &TF_slide_editer::RadioButton86Click, &TF_slide_editer::RadioButton85Click},
        {&TF_slide_editer::RadioButton81Click, &TF_slide_editer::RadioButton82Click,
         &TF_slide_editer::RadioButton83Click, &TF_slide_editer::RadioButton84Click},
        {&TF_slide_editer::RadioButton79Click, &TF_slide_editer::RadioButton80Click,
         &TF_slide_editer::RadioButton78Click, nullptr},
        {&TF_slide_editer::RadioButton70Click, &TF_slide_editer::RadioButton71Click,
         &TF_slide_editer::RadioButton72Click, &TF_slide_editer::RadioButton73Click},
        {&TF_slide_editer::RadioButton74Click, &TF_slide_editer::RadioButton75Click,
         &TF_slide_editer::RadioButton76Click, &TF_slide_editer::RadioButton77Click},
    }};
    // The null test skips the empty slot of group 2, whose handler is null and must not be called.
    for (std::size_t s = 0; s < EasyChoices.size(); ++s)
        for (std::size_t i = 0; i < 4; ++i)
            if (EasyChoices[s][i])
                EasyChoices[s][i]->OnClick = [this, h = handlers[s][i]] { (this->*h)(); };
}

// Each radio handler only names its group and its place in kChoices; a wrong index would apply
// another radio's value without any error.
void TF_slide_editer::RadioButton68Click() { easyChoiceClicked(0, 0); }
void TF_slide_editer::RadioButton69Click() { easyChoiceClicked(0, 1); }
void TF_slide_editer::RadioButton86Click() { easyChoiceClicked(0, 2); }
void TF_slide_editer::RadioButton85Click() { easyChoiceClicked(0, 3); }
void TF_slide_editer::RadioButton81Click() { easyChoiceClicked(1, 0); }
void TF_slide_editer::RadioButton82Click() { easyChoiceClicked(1, 1); }
void TF_slide_editer::RadioButton83Click() { easyChoiceClicked(1, 2); }
void TF_slide_editer::RadioButton84Click() { easyChoiceClicked(1, 3); }
void TF_slide_editer::RadioButton79Click() { easyChoiceClicked(2, 0); }
void TF_slide_editer::RadioButton80Click() { easyChoiceClicked(2, 1); }
void TF_slide_editer::RadioButton78Click() { easyChoiceClicked(2, 2); }
void TF_slide_editer::RadioButton70Click() { easyChoiceClicked(3, 0); }
void TF_slide_editer::RadioButton71Click() { easyChoiceClicked(3, 1); }
void TF_slide_editer::RadioButton72Click() { easyChoiceClicked(3, 2); }
void TF_slide_editer::RadioButton73Click() { easyChoiceClicked(3, 3); }
void TF_slide_editer::RadioButton74Click() { easyChoiceClicked(4, 0); }
void TF_slide_editer::RadioButton75Click() { easyChoiceClicked(4, 1); }
void TF_slide_editer::RadioButton76Click() { easyChoiceClicked(4, 2); }
void TF_slide_editer::RadioButton77Click() { easyChoiceClicked(4, 3); }

// Applies one radio's choice: the guards come first, then the templates are read, changed by the
// group's setter, and written back together.
void TF_slide_editer::easyChoiceClicked(std::size_t group, std::size_t index)
{
    // While this flag is set, a radio's click must not rewrite the templates.
    if (ReadingFormatSettings)
        return;
    // When the click is put off, the stored call enters this method again with the same group and
    // index, so the guards are tested afresh.
    if (putOffWhileBusy(kChoices[group][index].name, [this, group, index] { easyChoiceClicked(group, index); }))
        return;
    // A click that was put off may find another radio of the group chosen by now; only the checked
    // one counts.
    if (!EasyChoices[group][index]->Checked())
        return;
    // A resolution starts the layout over, so the other groups lose their marks. This has to come
    // before the edits are read below, or the setter would work on the texts from before the
    // reset.
    if (group == 0) {
        UncheckEasyChoices();
        InitDefaultTemplates();
    }
    EasyTemplates t{Edit22->Text(), Edit23->Text(), Edit25->Text(), Edit43->Text()};
    // The current direction is kept unless a caption type is chosen.
    Continuation direction = HorizontalContinuation ? Continuation::Horizontal : Continuation::Vertical;
    std::string symbolSize;
    switch (group) {
    case 0: setResolutionSize(t, kResolutions[index][0], kResolutions[index][1]); break;
    case 1:
        // Types count from 1: index 2 is type 3, "[縦]ルビ付き", which gives the vertical direction.
        direction = setCaptionType(t, static_cast<int>(index) + 1) ? Continuation::Horizontal : Continuation::Vertical;
        break;
    case 2: symbolSize = setTextSize(t, kTextSizes[index], HorizontalContinuation); break;
    case 3: setBackgroundColour(t, kColours[index]); break;
    default: setTextColour(t, kColours[index]); break;
    }
    // Only a text size fills symbolSize; the other groups leave the symbols' sizes alone.
    if (!symbolSize.empty())
        for (ui::Edit* size : SymbolSizeEdits)
            size->setText(symbolSize);
    // Reached only when the setter returned. A ConvertError from setTextSize leaves these edits as
    // they were.
    Edit22->setText(t.page);
    Edit23->setText(t.firstLine);
    Edit25->setText(t.addedLine);
    Edit43->setText(t.rubyLine);
    // Comes last, after the edits hold the new texts, and carries the direction a caption type may
    // just have changed.
    ApplyDefaultsToPage(direction);
}

void TF_slide_editer::GetResolution()
{
    for (std::size_t i = 0; i < EasyChoices[0].size(); ++i)
        if (EasyChoices[0][i]->Checked()) {
            ResolutionWidth = kResolutions[i][0];
            ResolutionHeight = kResolutions[i][1];
            return;
        }
    // With no resolution radio checked, as after UncheckResolutionChoices, the size falls back to
    // 640×480.
    ResolutionWidth = 640;
    ResolutionHeight = 480;
}

// Uses ResolutionWidth as it stands, so GetResolution must have run. It reads the edits itself and
// therefore sees only what the caller has already written to them.
void TF_slide_editer::RecomputeTemplatesForPosition(int divisor)
{
    EasyTemplates t{Edit22->Text(), Edit23->Text(), Edit25->Text(), Edit43->Text()};
    // EasyChoices[1][2] is the radio "[縦]ルビ付き".
    recomputeForPosition(t, ResolutionWidth, divisor, EasyChoices[1][2]->Checked());
    Edit23->setText(t.firstLine);
}

void TF_slide_editer::positionClicked(std::size_t button)
{
    if (putOffWhileBusy(kPositions[button].name, [this, button] { positionClicked(button); }))
        return;
    // Refreshes ResolutionWidth and ResolutionHeight, which the position and the recomputation
    // below both use.
    GetResolution();
    const SlidePosition p = slidePosition(kPositions[button].button, ResolutionWidth, ResolutionHeight);
    EasyTemplates t{Edit22->Text(), Edit23->Text(), Edit25->Text(), Edit43->Text()};
    setSlidePosition(t, p);
    // Written before the recomputation, which reads the page template back from this edit.
    Edit22->setText(t.page);
    if (!HorizontalContinuation)
        RecomputeTemplatesForPosition(p.divisor);
    ApplyDefaultsToPage(HorizontalContinuation ? Continuation::Horizontal : Continuation::Vertical);
}

void TF_slide_editer::UncheckEasyChoices()
{
    // Starts at 1 to spare the resolution group: easyChoiceClicked calls this just after a
    // resolution radio was chosen.
    for (std::size_t s = 1; s < EasyChoices.size(); ++s)
        for (ui::RadioButton* r : EasyChoices[s])
            if (r)
                r->setChecked(false);
}

void TF_slide_editer::UncheckResolutionChoices()
{
    // No null test is needed, since kChoices names all four radios of group 0; the controls must
    // have been created, though.
    for (ui::RadioButton* r : EasyChoices[0])
        r->setChecked(false);
}

} // namespace mirelo::slide_editor
