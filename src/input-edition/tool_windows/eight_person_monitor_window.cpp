#include "input-edition/tool_windows/eight_person_monitor_window.h"

#include "input-edition/main_window/main_window.h"
#include "suite/caption/scroll_state.h"
#include "suite/lan/forms/monitor_cells.h"
#include "suite/lan/monitor_rows.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>
#include <string>

namespace mirelo::input {

using text::sj;
using Align = ui::Control::Align;
using ui::place;

namespace {

constexpr int kWidth = 433;
constexpr int kHeight = 285;
constexpr int kButtonColumn = 40;
constexpr int kNameColumn = 64;
constexpr int kSplitter = 3;
constexpr int kRowGap = 4;
// Neither column a splitter sizes shrinks away.
constexpr int kLeastColumn = 2;

std::size_t at(int k) { return static_cast<std::size_t>(k); }

} // namespace

TForm2::TForm2(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form2", "８人モニター(ctrl+8)", true)
{
    setBounds(0, 0, kWidth, kHeight);
    Panel3 = place<ui::Panel>(this, "Panel3", 0, 0, kButtonColumn, kHeight);
    Panel3->setAlign(Align::Left);
    Splitter1 = place<ui::Splitter>(this, "Splitter1", kButtonColumn, 0, kSplitter, kHeight);
    Splitter1->setAlign(Align::Left);
    Splitter1->setResized(Panel3);
    Splitter1->setMinSize(kLeastColumn);
    Panel1 = place<ui::Panel>(this, "Panel1", kButtonColumn + kSplitter, 0, kNameColumn, kHeight);
    Panel1->setAlign(Align::Left);
    Splitter2 = place<ui::Splitter>(this, "Splitter2", kButtonColumn + kSplitter + kNameColumn, 0, kSplitter, kHeight);
    Splitter2->setAlign(Align::Left);
    Splitter2->setResized(Panel1);
    Splitter2->setMinSize(kLeastColumn);
    const int textLeft = kButtonColumn + 2 * kSplitter + kNameColumn;
    Panel2 = place<ui::Panel>(this, "Panel2", textLeft, 0, kWidth - textLeft, kHeight);
    Panel2->setAlign(Align::Client);

    static const char* const names[8] = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit81", "Edit82", "Edit83", "Edit84"};
    for (int k = 0; k < 8; ++k) {
        MonitorRow& r = Rows[at(k)];
        const std::string n = std::to_string(k + 1);
        r.name = place<ui::Edit>(Panel1, names[k], 0, 0, kNameColumn, 20);
        r.name->setReadOnly(true);
        r.text = place<ui::RichEdit>(Panel2, ("RichEdit" + n).c_str(), 0, 0, Panel2->Width(), 20);
        r.text->setReadOnly(true);
        r.request = place<ui::Button>(Panel3, ("Button" + std::to_string(3 + 2 * k)).c_str(), 0, 0,
                                      kButtonColumn / 2, 20, sj("な") + n);
        r.cancel = place<ui::Button>(Panel3, ("Button" + std::to_string(4 + 2 * k)).c_str(), kButtonColumn / 2, 0,
                                     kButtonColumn / 2, 20, sj("パ"));
        r.cancel->setVisible(false);
        // The slot's own request and partner buttons, from this window; the
        // main window then shows this row's pair as it shows its own.
        r.request->OnClick = [this, k]() { main_.RequestPartnerSlot(k); };
        r.cancel->OnClick = [this, k]() { main_.CancelPartnerSlot(k); };
        r.name->OnMouseDown = [this, k](ui::MouseButton b, ui::MouseShift, int, int) {
            CellMouseDown(k, *Rows[at(k)].name, b);
        };
        r.text->OnMouseButtonDown = [this, k](ui::MouseButton b) { CellMouseDown(k, *Rows[at(k)].text, b); };
        r.text->OnChange = [this, k]() { RichEditChange(k); };
    }
    Button1 = place<ui::Button>(Panel1, "Button1", 0, 0, 60, 24, sj("フォント"));
    Label131 = place<ui::Label>(Panel1, "Label131", 2, 0, 60, 14, sj("←移動可"));
    Button2 = place<ui::Button>(Panel2, "Button2", 0, 0, 56, 24, sj("背景色"));
    Label1 = place<ui::Label>(Panel2, "Label1", 60, 0, 260, 28,
                              sj("●枠を左クリックして、次に移動先の枠をクリックすると位置が入れ替わります。"));
    Label1->setWordWrap(true);
    Label2 = place<ui::Label>(Panel2, "Label2", 60, 0, 260, 14, sj("●右クリックすると単独に色の指定ができます。"));
    CheckBox1 = place<ui::CheckBox>(Panel2, "CheckBox1", 4, 0, 300, 16, sj("「●消去●」「$改行$」を表示しない。"));
    CheckBox2 = place<ui::CheckBox>(Panel2, "CheckBox2", 4, 0, 300, 16, sj("自動的に上から入力順に表示する。"));
    ColorDialog1.Color = ui::clWhite;
    ColorDialog2.Color = ui::clWhite;

    Button1->OnClick = [this]() { Button1Click(); };
    Button2->OnClick = [this]() { Button2Click(); };
    CheckBox2->OnClick = [this]() { CheckBox2Click(); };
    Panel1->OnMouseDown = [this]() { Panel1MouseDown(); };
    Panel2->OnMouseDown = [this]() { Panel2MouseDown(); };
    Panel1->OnResize = [this]() { Panel1Resize(); };
    Panel2->OnResize = [this]() { Panel2Resize(); };
    Panel3->OnResize = [this]() { Panel3Resize(); };
    Splitter1->OnMoved = [this]() { Splitter1Moved(); };
    Splitter2->OnMoved = [this]() { Splitter2Moved(); };

    // FormCreate: the rows as designed, 24 pixels apart, in slot order.
    LayoutMonitorRows();
    ApplyMonitorColours();
    Panel1Resize();
    Panel2Resize();
    Panel3Resize();
    FontDialog1.Font = Rows[0].text->font();
}

// ---------------------------------------------------------------------------
// Layout and colours

void TForm2::moveRow(int k, int top)
{
    MonitorRow& r = Rows[at(k)];
    r.top = top;
    RowTops[at(k)] = top;
    for (ui::Control* c : std::initializer_list<ui::Control*>{r.name, r.text, r.request, r.cancel})
        c->setTop(top);
}

void TForm2::LayoutMonitorRows()
{
    // Typed or received, the count stays one a screen could show.
    const int lines = caption::boundedRows(text::strToInt(main_.Edit20->Text()));
    const ui::FontSpec font = Rows[0].text->font();
    const int height = lines * (font.Size * 2) + 2;
    int top = 0;
    for (int k = 0; k < 8; ++k) {
        MonitorRow& r = Rows[at(k)];
        r.text->setFont(font);
        r.name->setFont(font);
        for (ui::Control* c : std::initializer_list<ui::Control*>{r.name, r.text, r.request, r.cancel})
            c->setHeight(height);
        moveRow(k, top);
        SlotTops[at(k)] = top;
        top += height + kRowGap;
    }
    RowIdle.fill(true);
    ShowAllMonitorRows();
    // Below the rows: the two buttons and the notes, then the switches.
    Button1->setTop(top);
    Button2->setTop(top);
    Label1->setTop(top);
    Label2->setTop(Label1->Top() + Label1->Height() + kRowGap);
    CheckBox1->setTop(Label2->Top() + Label2->Height() + kRowGap);
    Label131->setTop(CheckBox1->Top());
    CheckBox2->setTop(CheckBox1->Top() + 16);
}

void TForm2::ApplyMonitorColours()
{
    const ui::Color background = Rows[0].text->color();
    for (MonitorRow& r : Rows) {
        r.text->setColor(background);
        r.name->setColor(background);
    }
}

void TForm2::Panel1Resize()
{
    for (MonitorRow& r : Rows)
        r.name->setWidth(Panel1->Width());
}

void TForm2::Panel2Resize()
{
    for (MonitorRow& r : Rows)
        r.text->setWidth(Panel2->Width());
    for (ui::CheckBox* c : {CheckBox1, CheckBox2})
        c->setWidth(std::max(0, Panel2->Width() - c->Left()));
}

void TForm2::Panel3Resize()
{
    const int half = Panel3->Width() / 2;
    for (MonitorRow& r : Rows) {
        r.request->setBounds(0, r.request->Top(), half, r.request->Height());
        r.cancel->setBounds(half, r.cancel->Top(), half, r.cancel->Height());
    }
}

void TForm2::Splitter1Moved()
{
    if (Panel3->Width() < kLeastColumn)
        Panel3->setWidth(kLeastColumn);
}

void TForm2::Splitter2Moved()
{
    if (Panel1->Width() < kLeastColumn)
        Panel1->setWidth(kLeastColumn);
}

void TForm2::Button1Click()
{
    FontDialog1.Font = Rows[0].text->font();
    if (FontDialog1.Execute(services_.dialogs))
        Rows[0].text->setFont(FontDialog1.Font);
    LayoutMonitorRows();
}

void TForm2::Button2Click()
{
    ColorDialog1.Color = Rows[0].text->color();
    if (!ColorDialog1.Execute(services_.dialogs))
        return;
    Rows[0].text->setColor(ColorDialog1.Color);
    ApplyMonitorColours();
}

// ---------------------------------------------------------------------------
// Swaps

void TForm2::showRowButtons(int k)
{
    const auto& slot = main_.MemberSlots[at(k)];
    Rows[at(k)].request->setVisible(slot.request->Visible());
    Rows[at(k)].cancel->setVisible(slot.partner->Visible());
}

void TForm2::ShowAllMonitorRows()
{
    SwapPending = false;
    for (int k = 0; k < 8; ++k) {
        Rows[at(k)].name->setVisible(true);
        Rows[at(k)].text->setVisible(true);
        showRowButtons(k);
    }
}

void TForm2::PlaceSelectedMonitorRow(int k) { lan::PlacePickedMonitorRow(k, RowTops, swapSteps_); }

void TForm2::CellMouseDown(int k, ui::Control& cell, ui::MouseButton button)
{
    lan::forms::MonitorCellPressed(k, cell, button, ColorDialog2, services_.dialogs, CheckBox2->Checked(), RowTops,
                                   swapSteps_);
}

std::optional<int> TForm2::SwapSteps::pickedRow() const
{
    return w_.SwapPending ? std::optional<int>(w_.SelectedRow) : std::nullopt;
}

void TForm2::SwapSteps::setPickedRow(std::optional<int> row)
{
    w_.SwapPending = row.has_value();
    if (row)
        w_.SelectedRow = *row;
}

int TForm2::SwapSteps::rowTop(int row) const { return w_.Rows[at(row)].top; }

void TForm2::SwapSteps::hideRow(int row)
{
    const MonitorRow& r = w_.Rows[at(row)];
    for (ui::Control* c : std::initializer_list<ui::Control*>{r.name, r.text, r.request, r.cancel})
        c->setVisible(false);
}

void TForm2::SwapSteps::showRow(int row)
{
    w_.Rows[at(row)].name->setVisible(true);
    w_.Rows[at(row)].text->setVisible(true);
    w_.showRowButtons(row);
}

void TForm2::Panel1MouseDown() { ShowAllMonitorRows(); }

void TForm2::Panel2MouseDown() { ShowAllMonitorRows(); }

// ---------------------------------------------------------------------------
// The automatic order

bool TForm2::RowTextIdle(const Bytes& text) { return lan::MonitorRowTextIdle(text); }

void TForm2::RichEditChange(int k)
{
    if (!CheckBox2->Checked())
        return;
    const std::size_t i = at(k);
    if (lan::MonitorRowTurns(RowIdle[i], RowTextIdle(Rows[i].text->Text())))
        ReorderMonitorRows();
}

void TForm2::ReorderMonitorRows()
{
    const lan::MonitorTops moved = lan::ReorderMonitorRows(
        SlotTops, RowTops, [this](int r) { return RowTextIdle(Rows[at(r)].text->Text()); });
    for (int k = 0; k < 8; ++k)
        if (moved[at(k)] != Rows[at(k)].top)
            moveRow(k, moved[at(k)]);
}

void TForm2::CheckBox2Click()
{
    // Not while a swap waits for its second click.
    if (CheckBox2->Checked() && SwapPending) {
        CheckBox2->setChecked(false);
        return;
    }
    LayoutMonitorRows();
}

} // namespace mirelo::input
