/*
 * Keeps eight pairs of name and text cells in two columns, stacked in rows that can be swapped by
 * hand or reordered as members type. LayoutMonitorRows is the base state: it takes the font from
 * the first text cell, restacks the rows in slot order and ends in AlignColumns, which handles
 * only the columns' bounds and the cells' left and width. Presses and text changes go to shared
 * routines in lan, which work out the order, while this window moves the cells. Both cells of a
 * row must always get the same top, and MonitorRowTops must follow every move.
 */
#include "display-edition/tool_windows/eight_person_monitor_window.h"

#include "suite/lan/forms/monitor_cells.h"
#include "suite/lan/monitor_rows.h"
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
    // The columns start at 65 for the names, 3 for the strip and 361 - 65 - 3 = 293 for the texts.
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, kDesignNameWidth, kDesignHeight);
    auto* splitter = place<ui::Splitter>(this, "Splitter1", kDesignNameWidth, 0, kSplitterWidth, kDesignHeight);
    splitter->setResized(Panel1);
    splitter->OnMoved = [this] { Splitter1Moved(); };
    Splitter1 = splitter;
    Splitter1->setColor(kSplitterGreen);
    Panel2 = place<ui::Panel>(this, "Panel2", kDesignNameWidth + kSplitterWidth, 0,
                              kDesignWidth - kDesignNameWidth - kSplitterWidth, kDesignHeight);
    for (int k = 0; k < 8; ++k) {
        this->nameCells[k] = ui::Control::create<ui::Edit>(Panel1, nameCellNames[k]);
        textCells[k] = ui::Control::create<ui::Edit>(Panel2, "Edit" + std::to_string(k + 1));
    }
    // The zero tops here are provisional: LayoutMonitorRows puts the buttons, notes and options
    // below the eighth row once the row height is known.
    Button1 = place<ui::Button>(Panel1, "Button1", 0, 0, 60, 24, sj("フォント"));
    CheckBox3 = place<ui::CheckBox>(Panel1, "CheckBox3", 0, 0, 60, 20, sj("枠無し"));
    Button2 = place<ui::Button>(Panel2, "Button2", 0, 0, 60, 24, sj("背景色"));
    Label1 = place<ui::Label>(Panel2, "Label1", 64, 0, 220, 32,
                              sj("●枠を左クリックして、次に移動先の枠をクリックすると位置が入れ替わります。"));
    Label2 = place<ui::Label>(Panel2, "Label2", 0, 0, 280, 16, sj("●右クリックすると単独に色の指定ができます。"));
    for (ui::Label* l : {Label1, Label2})
        l->setWordWrap(true);
    CheckBox1 = place<ui::CheckBox>(Panel2, "CheckBox1", 0, 0, 280, 20, sj("「●消去●」「$改行$」を表示しない"));
    CheckBox2 = place<ui::CheckBox>(Panel2, "CheckBox2", 0, 0, 280, 20, sj("自動的に上から入力順に表示する。"));
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    CheckBox3->OnClick = [this] { CheckBox3Click(); };
    Panel1->OnMouseDown = [this] { Panel1MouseDown(); };
    Panel2->OnMouseDown = [this] { Panel2MouseDown(); };
    for (int k = 0; k < 8; ++k) {
        // Both cells of a row report the same k, so a row can be picked or swapped by its name or
        // its text.
        for (ui::Edit* cell : {nameCells[static_cast<std::size_t>(k)], textCells[static_cast<std::size_t>(k)]})
            cell->OnMouseDown = [this, k, cell](ui::MouseButton b, ui::MouseShift, int, int) {
                CellMouseDown(k, *cell, b);
            };
        textCells[static_cast<std::size_t>(k)]->OnChange = [this, k] { TextCellChange(k); };
    }
    ColorDialog2.Color = ui::clWhite;
    // Edit1 refers to textCells[0], so it can be used only after the loop that creates the cells.
    FontDialog1.Font = Edit1->font();
    ColorDialog1.Color = Edit1->color();
    LayoutMonitorRows();
    // The cells in the rows' background; the panels and the splitter keep
    // the colours they are designed in.
    for (std::size_t k = 0; k < textCells.size(); ++k) {
        textCells[k]->setColor(Edit1->color());
        nameCells[k]->setColor(Edit1->color());
    }
    // Connected last, because AlignColumns reaches both panels, the splitter and every cell, and
    // these must exist by then.
    OnResize = [this] { AlignColumns(); };
    OnShow = [this] { AlignColumns(); };
}

void TForm2::AlignColumns()
{
    // A name column wider than the window leaves the text column no room
    // rather than a negative width.
    const int nameWidth = std::clamp(Panel1->Width(), 0, std::max(0, Width()));
    // With a window 361 wide and a name column of 65 the text starts at 68 and gets 293. In a
    // window 50 wide the names take all 50, and the strip and the text column shrink to 0.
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
    // Size 9 gives rows 9 * 2 + 2 = 20 high at a pitch of 24, so row 8 stands at 168 and the
    // buttons at 192. A size of 0 or less counts as 1 and gives rows 4 high.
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
        // Right after a layout each row stands in its own place. Later only MonitorRowTops
        // changes, while MonitorPlaceTops keeps the eight places the automatic order deals out.
        MonitorRowTops[k] = top;
        MonitorPlaceTops[k] = top;
        top += height + kRowGap;
    }
    // A swapped or reordered order is forgotten.
    MonitorPickedRow.reset();
    MonitorRowIdle.fill(true);
    // The buttons, notes and options below row 8.
    const int below = top;
    Button1->setTop(below);
    Button2->setTop(below);
    Label1->setBounds(Button2->Width() + 4, below, Label1->Width(), Label1->Height());
    Label2->setTop(Label1->Top() + Label1->Height() + kRowGap);
    const int underNotes = Label2->Top() + Label2->Height() + kRowGap;
    CheckBox1->setTop(underNotes);
    CheckBox2->setTop(underNotes + CheckBox1->Height() + kRowGap);
    CheckBox3->setTop(underNotes);
    AlignColumns();
}

void TForm2::ApplyMonitorColours()
{
    // Cells coloured on their own lose that colour here, since all of them take the first text
    // cell's.
    const ui::Color c = Edit1->color();
    for (std::size_t k = 0; k < textCells.size(); ++k) {
        textCells[k]->setColor(c);
        nameCells[k]->setColor(c);
    }
    for (ui::Panel* p : {Panel1, Panel2, Splitter1})
        p->setColor(c);
}

// ---- the rows' order

void TForm2::showAllCells()
{
    for (std::size_t k = 0; k < textCells.size(); ++k) {
        nameCells[k]->setVisible(true);
        textCells[k]->setVisible(true);
    }
}

void TForm2::CellMouseDown(int k, ui::Control& cell, ui::MouseButton button)
{
    // The pick has to outlast this call, so it is kept in MonitorPickedRow and reached through
    // swapSteps_, by which the shared routine also hides, shows and moves this window's rows.
    lan::forms::MonitorCellPressed(k, cell, button, ColorDialog2, services_.dialogs, CheckBox2->Checked(),
                                   MonitorRowTops, swapSteps_);
}

void TForm2::PlaceSelectedMonitorRow(int k) { lan::PlacePickedMonitorRow(k, MonitorRowTops, swapSteps_); }

// The name cell can speak for the whole row, because layout, moveRow and the automatic order give
// both cells one top.
int TForm2::SwapSteps::rowTop(int row) const { return w_.nameCells[static_cast<std::size_t>(row)]->Top(); }

void TForm2::SwapSteps::hideRow(int row)
{
    for (ui::Edit* c : {w_.nameCells[static_cast<std::size_t>(row)], w_.textCells[static_cast<std::size_t>(row)]})
        c->setVisible(false);
}

void TForm2::SwapSteps::showRow(int row)
{
    for (ui::Edit* c : {w_.nameCells[static_cast<std::size_t>(row)], w_.textCells[static_cast<std::size_t>(row)]})
        c->setVisible(true);
}

void TForm2::SwapSteps::moveRow(int row, int top)
{
    for (ui::Edit* c : {w_.nameCells[static_cast<std::size_t>(row)], w_.textCells[static_cast<std::size_t>(row)]})
        c->setTop(top);
}

void TForm2::Panel1MouseDown()
{
    // The swap steps can hide a row, so ending a pick also brings all rows back into view.
    MonitorPickedRow.reset();
    showAllCells();
}

void TForm2::Panel2MouseDown() { Panel1MouseDown(); }

void TForm2::TextCellChange(int k)
{
    if (!CheckBox2->Checked())
        return;
    const auto i = static_cast<std::size_t>(k);
    // Further typing in a row that is already active moves nothing; only a turn between idle and
    // active reorders, so rows do not jump with each character.
    if (lan::MonitorRowTurns(MonitorRowIdle[i], lan::MonitorRowTextIdle(textCells[i]->Text())))
        ReorderMonitorRows();
}

void TForm2::ReorderMonitorRows()
{
    // The present tops are read from the cells themselves, and the result holds the new top of row
    // k at index k, not the row for place k.
    lan::MonitorTops tops{};
    for (std::size_t k = 0; k < tops.size(); ++k)
        tops[k] = nameCells[k]->Top();
    const lan::MonitorTops moved = lan::ReorderMonitorRows(MonitorPlaceTops, tops, [this](int r) {
        return lan::MonitorRowTextIdle(textCells[static_cast<std::size_t>(r)]->Text());
    });
    for (std::size_t k = 0; k < moved.size(); ++k) {
        nameCells[k]->setTop(moved[k]);
        textCells[k]->setTop(moved[k]);
        MonitorRowTops[k] = moved[k];
    }
}

void TForm2::Button1Click()
{
    FontDialog1.Font = Edit1->font();
    if (FontDialog1.Execute(services_.dialogs))
        Edit1->setFont(FontDialog1.Font);
    // Runs after a cancelled dialog too, so opening the dialog is enough to put the rows back in
    // slot order and drop a pick.
    LayoutMonitorRows();
}

void TForm2::Button2Click()
{
    if (!ColorDialog1.Execute(services_.dialogs))
        return;
    // Edit1 must take the new colour first, as ApplyMonitorColours copies from it.
    Edit1->setColor(ColorDialog1.Color);
    ApplyMonitorColours();
}

void TForm2::CheckBox2Click()
{
    // Automatic order is refused while a picked row waits for its second click. The layout below
    // then drops the pick, so the next tick is accepted.
    if (CheckBox2->Checked() && MonitorPickedRow)
        CheckBox2->setChecked(false);
    LayoutMonitorRows();
}

void TForm2::CheckBox3Click() { setBorderNone(CheckBox3->Checked()); }

void TForm2::Splitter1Moved()
{
    // The name column keeps at least 2 pixels after a drag, which leaves the strip at 2 and the
    // text column starting at 5.
    if (Panel1->Width() < 2)
        Panel1->setWidth(2);
    AlignColumns();
}

} // namespace mirelo::display
