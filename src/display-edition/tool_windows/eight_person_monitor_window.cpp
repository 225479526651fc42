#include "display-edition/tool_windows/eight_person_monitor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>

namespace mirelo::display {

using text::sj;

namespace {

// The window as it is designed: 361 by 285 with a name column of 65, and
// the splitter between the columns.
constexpr int kDesignWidth = 361;
constexpr int kDesignHeight = 285;
constexpr int kDesignNameWidth = 65;
constexpr int kSplitterWidth = 3;
constexpr int kRowGap = 4;

} // namespace

TForm2::TForm2(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form2", "８人モニター(ctrl+8)")
{
    channelCaption_ = sj("８人モニター(ctrl+8)");
    setFormStyle(Style::StayOnTop);
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);
    static const char* const nameCellNames[8] = {"Edit36", "Edit37", "Edit38", "Edit39",
                                             "Edit81", "Edit82", "Edit83", "Edit84"};
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, kDesignNameWidth, kDesignHeight);
    Splitter1 = place<ui::Panel>(this, "Splitter1", kDesignNameWidth, 0, kSplitterWidth, kDesignHeight);
    Splitter1->setColor(kSplitterGreen);
    Panel2 = place<ui::Panel>(this, "Panel2", kDesignNameWidth + kSplitterWidth, 0,
                              kDesignWidth - kDesignNameWidth - kSplitterWidth, kDesignHeight);
    for (int k = 0; k < 8; ++k) {
        this->nameCells[k] = ui::Control::create<ui::Edit>(Panel1, nameCellNames[k]);
        textCells[k] = ui::Control::create<ui::Edit>(Panel2, "Edit" + std::to_string(k + 1));
    }
    // The window's own options have no place on it yet: they are set
    // through the settings keys, and the rows keep the whole window.
    CheckBox1 = ui::Control::create<ui::CheckBox>(this, "CheckBox1", sj("「●消去●」「$改行$」を表示しない"));
    CheckBox2 = ui::Control::create<ui::CheckBox>(this, "CheckBox2", sj("自動的に上から入力順に表示する。"));
    CheckBox3 = ui::Control::create<ui::CheckBox>(this, "CheckBox3", sj("枠無し"));
    for (ui::CheckBox* option : {CheckBox1, CheckBox2, CheckBox3})
        option->setVisible(false);
    FontDialog1.Font = Edit1->font();
    ColorDialog1.Color = Edit1->color();
    LayoutMonitorRows();
    // The cells in the rows' background; the panels and the splitter keep
    // the colours they are designed in.
    for (std::size_t k = 0; k < textCells.size(); ++k) {
        textCells[k]->setColor(Edit1->color());
        nameCells[k]->setColor(Edit1->color());
    }
    OnResize = [this] { AlignColumns(); };
    OnShow = [this] { AlignColumns(); };
}

void TForm2::AlignColumns()
{
    // A name column wider than the window leaves the text column no room
    // rather than a negative width.
    const int nameWidth = std::clamp(Panel1->Width(), 0, std::max(0, Width()));
    const int textLeft = std::min(Width(), nameWidth + kSplitterWidth);
    Panel1->setBounds(0, 0, nameWidth, Height());
    Splitter1->setBounds(nameWidth, 0, textLeft - nameWidth, Height());
    Panel2->setBounds(textLeft, 0, std::max(0, Width() - textLeft), Height());
    for (std::size_t k = 0; k < textCells.size(); ++k) {
        nameCells[k]->setLeft(0);
        nameCells[k]->setWidth(Panel1->Width());
        textCells[k]->setLeft(0);
        textCells[k]->setWidth(Panel2->Width());
    }
}

void TForm2::LayoutMonitorRows()
{
    const ui::FontSpec f = Edit1->font();
    // A font size from a settings file may be anything: the rows stay
    // within a screen's reach.
    const int height = std::clamp(f.Size, 1, 500) * 2 + 2;
    int top = 0;
    for (std::size_t k = 0; k < textCells.size(); ++k) {
        for (ui::Edit* cell : {textCells[k], nameCells[k]}) {
            cell->setFont(f);
            cell->setTop(top);
            cell->setHeight(height);
        }
        RowTops[k] = top;
        top += height + kRowGap;
    }
    AlignColumns();
}

void TForm2::ApplyMonitorColours()
{
    const ui::Color c = Edit1->color();
    for (std::size_t k = 0; k < textCells.size(); ++k) {
        textCells[k]->setColor(c);
        nameCells[k]->setColor(c);
    }
    for (ui::Panel* p : {Panel1, Panel2, Splitter1})
        p->setColor(c);
}

} // namespace mirelo::display
