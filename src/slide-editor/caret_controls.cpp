// The controls of the caret pre-roll's files and conversions and of the
// text form's files, with their captions and design values.
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::slide_editor {

using text::sj;
using ui::place;

namespace {

ui::Button* button(ui::Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    return place<ui::Button>(parent, name, left, top, width, 22, sj(caption));
}

ui::Label* label(ui::Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    return place<ui::Label>(parent, name, left, top, width, 14, sj(caption));
}

ui::CheckBox* check(ui::Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    return place<ui::CheckBox>(parent, name, left, top, width, 20, sj(caption));
}

} // namespace

void TF_slide_editer::createCaretControls()
{
    // "編集": load, save and the slide pre-roll save beside the page number.
    Button63 = button(PageOperations, "Button63", 4, 114, 224, "（１）ｷｬﾚｯﾄ形式・読込");
    Label11 = label(PageOperations, "Label11", 4, 138, 224, "読み込みなし");
    Button66 = button(PageOperations, "Button66", 4, 154, 110, "（５）ｷｬﾚｯﾄ形式・保存");
    Label98 = label(PageOperations, "Label98", 118, 158, 110, "保存なし");
    Button86 = button(PageOperations, "Button86", 4, 180, 134, "(６)ｽﾗｲﾄﾞ前ﾛｰﾙ保存");
    // Shown only while a caret pre-roll is read.
    // Panel6 fills the page from its top left.
    GroupBox29 = place<ui::GroupBox>(Panel6, "GroupBox29", 10, 80, 200, 60, sj("★読み込み中★"));
    label(GroupBox29, "Label12", 16, 26, 160, "読み込み中");
    GroupBox29->Hide();

    // "操作の流れ": the source text's save.
    Button67 = button(TabSheet1, "Button67", 404, 6, 60, "保存");
    Label104 = label(TabSheet1, "Label104", 470, 10, 300, "読み込みなし");

    // "表示書式指定" > "その他": the titles of the slide pages.
    CheckBox14 = check(TabSheet12, "CheckBox14", 8, 160, 320, "スライド目次を^[ ]を除いて作成保存");
    CheckBox4 = check(TabSheet12, "CheckBox4", 8, 184, 320, "新頁のタイトルに頁数を自動付加");
    Edit24 = place<ui::Edit>(TabSheet12, "Edit24", 8, 208, 80, 22, std::string("----"));

    // The page that is never shown: the text form's files.
    ui::TabSheet* p = TabSheet6;
    Button35 = button(p, "Button35", 334, 222, 80, "変換保存");
    Button34 = button(p, "Button34", 418, 222, 80, "変換読込");
    Button36 = button(p, "Button36", 502, 222, 80, "変換読込");
    CheckBox9 = check(p, "CheckBox9", 334, 246, 240, "添付されている規定値を適用");
    Label19 = label(p, "Label19", 334, 270, 120, "読み込みなし");
    Label70 = label(p, "Label70", 458, 270, 120, "読み込みなし");

    Button63->OnClick = [this] { Button63Click(); };
    Button66->OnClick = [this] { Button66Click(); };
    Button67->OnClick = [this] { Button67Click(); };
    Button86->OnClick = [this] { Button86Click(); };
    Button35->OnClick = [this] { Button35Click(); };
    Button34->OnClick = [this] { Button34Click(); };
    Button36->OnClick = [this] { Button36Click(); };
}

void TF_slide_editer::guardWorkingLists()
{
    // The page and template buttons, the format dialogs and the line keys
    // commit into the page buffer and the slide buffer: while a long
    // operation holds them, each waits for its end (once).
    for (ui::Button* b : {Button5, Button21, Button24, Button23, Button19, Button22, Button28, Button106, Button107,
                          Button12, Button16, Button18, Button26, Button27, Button53, Button54, Button60, Button68,
                          Button69, Button71, Button72, Button94}) {
        std::function<void()> inner = b->OnClick;
        if (!inner)
            continue;
        b->OnClick = [this, inner, name = b->Name()] {
            if (!putOffWhileBusy(name.c_str(), inner))
                inner();
        };
    }
    for (ui::Edit* e : {Edit5, Edit8}) {
        if (auto inner = e->OnKeyDown)
            e->OnKeyDown = [this, inner, name = e->Name() + ".KeyDown"](int& key, ui::ShiftState shift) {
                if (!putOffWhileBusy(name.c_str(), [inner, k = key, shift]() mutable { inner(k, shift); }))
                    inner(key, shift);
            };
        if (auto inner = e->OnKeyUp)
            e->OnKeyUp = [this, inner, name = e->Name() + ".KeyUp"](int key) {
                if (!putOffWhileBusy(name.c_str(), [inner, key] { inner(key); }))
                    inner(key);
            };
    }
}

} // namespace mirelo::slide_editor
