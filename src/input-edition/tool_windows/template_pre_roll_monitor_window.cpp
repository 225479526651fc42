/*
 * Shows received roll lines in two read-only panes, one above the other, and lets the user set
 * their look. The constructor stacks the panels, splitters and panes, connects the handlers and
 * ends by emptying both panes. A received text enters through takeMonitorText, which either clears
 * the pane its caller names or passes the line to addLine; that appends it, cuts the pane's head
 * to fit its capacity and moves the caret to the end. Font, background colour and wrapping are
 * applied to both panes alike, with the lower pane's present values as the dialogs' starting
 * point.
 */
#include "input-edition/tool_windows/template_pre_roll_monitor_window.h"

#include "input-edition/tool_windows/template_roll.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using Align = ui::Control::Align;
using ui::place;

namespace {

ui::RichEdit* makePane(ui::Control* parent, const char* name, std::size_t capacity)
{
    auto* r = place<ui::RichEdit>(parent, name, 0, 0, parent->Width(), parent->Height());
    r->setAlign(Align::Client);
    r->setReadOnly(true);
    r->setTabStop(false);
    r->setWordWrap(false);
    // The box gets the same limit that addLine trims to, so the constants given here and those
    // chosen there must stay paired.
    r->setMaxLength(static_cast<int>(capacity));
    return r;
}

} // namespace

TForm3::TForm3(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form3", "テンプレート前ロールモニター", true)
{
    // The labels at the top, a splitter, the upper pane, a splitter, and
    // the lower pane filling the rest.
    setBounds(0, 0, 450, 230);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 450, 57);
    Panel1->setAlign(Align::Top);
    Button1 = place<ui::Button>(Panel1, "Button1", 4, 2, 50, 20, sj("ﾌｫﾝﾄ"));
    Button2 = place<ui::Button>(Panel1, "Button2", 58, 2, 50, 20, sj("背景色"));
    CheckBox1 = place<ui::CheckBox>(Panel1, "CheckBox1", 116, 3, 130, 18, sj("右端で折り返す"));
    place<ui::Label>(Panel1, "Label1", 4, 24, 440, 11, sj("●行数は、上部２行、下部５行の固定です。"));
    place<ui::Label>(Panel1, "Label2", 4, 35, 440, 11,
                     sj("「補助Ｗ」の「行数を２倍」で上４、下１０行。今のカーソル位置は、下部の最上行です。"));
    place<ui::Label>(Panel1, "Label3", 4, 46, 440, 11,
                     sj("フォント大きさを変えた時は、上部と下部の境界やウィンド大きさを変えてください。"));
    Splitter1 = place<ui::Splitter>(this, "Splitter1", 0, 57, 450, 3);
    Splitter1->setAlign(Align::Top);
    // Each splitter resizes the panel directly above it, and the lower pane takes up the
    // difference because it fills the client area.
    Splitter1->setResized(Panel1);
    Panel2 = place<ui::Panel>(this, "Panel2", 0, 60, 450, 45);
    Panel2->setAlign(Align::Top);
    RichEdit2 = makePane(Panel2, "RichEdit2", kUpperCapacity);
    Splitter2 = place<ui::Splitter>(this, "Splitter2", 0, 105, 450, 3);
    Splitter2->setAlign(Align::Top);
    Splitter2->setResized(Panel2);
    RichEdit1 = makePane(this, "RichEdit1", kLowerCapacity);
    // The bounds follow from the parts above: 57 + 3 puts Panel2 at 60, 60 + 45 the second
    // splitter at 105, and 105 + 3 this pane at 108, which leaves 122 of the 230.
    RichEdit1->setTop(108);
    RichEdit1->setHeight(122);
    RichEdit1->setAlign(Align::Client);
    FontDialog1.Font = RichEdit1->font();
    ColorDialog1.Color = RichEdit1->color();

    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    Splitter1->OnMoved = [this] { Splitter1Moved(); };
    Splitter2->OnMoved = [this] { Splitter2Moved(); };
    // This comes last because it clears both panes, which must have been created by then.
    FormCreate();
}

void TForm3::FormCreate()
{
    setBounds(0, 0, 450, 230);
    RichEdit1->clear();
    RichEdit2->clear();
}

void TForm3::Button1Click()
{
    // The font is read again at each opening, so a choice cancelled earlier does not linger in the
    // dialog.
    FontDialog1.Font = RichEdit1->font();
    if (FontDialog1.Execute(services_.dialogs))
        for (ui::RichEdit* r : {RichEdit1, RichEdit2})
            r->setFont(FontDialog1.Font);
}

void TForm3::Button2Click()
{
    ColorDialog1.Color = RichEdit1->color();
    if (ColorDialog1.Execute(services_.dialogs))
        for (ui::RichEdit* r : {RichEdit1, RichEdit2})
            r->setColor(ColorDialog1.Color);
}

void TForm3::CheckBox1Click()
{
    for (ui::RichEdit* r : {RichEdit1, RichEdit2})
        r->setWordWrap(CheckBox1->Checked());
}

void TForm3::Splitter1Moved()
{
    // A panel dragged down to a height of 0 or 1 is brought back to 2.
    if (Panel1->Height() < 2)
        Panel1->setHeight(2);
}

void TForm3::Splitter2Moved()
{
    if (Panel2->Height() < 2)
        Panel2->setHeight(2);
}

void TForm3::addLine(ui::RichEdit& pane, const Bytes& line)
{
    pane.addLine(line);
    // The pane is recognised by its address: RichEdit2 gets the upper limit, and any other box
    // would get the lower one.
    const std::size_t capacity = &pane == RichEdit2 ? kUpperCapacity : kLowerCapacity;
    if (const std::size_t drop = roll::monitorPaneBytesToDrop(pane.Text(), capacity); drop > 0) {
        // Replacing a selection from the start with nothing deletes the oldest text: a drop of 40
        // removes bytes 0 to 39.
        pane.setSelStart(0);
        pane.setSelLength(static_cast<int>(drop));
        pane.setSelText({});
    }
    // The newest line in view.
    pane.setSelStart(static_cast<int>(pane.Text().size()));
    pane.setSelLength(0);
}

void TForm3::takeMonitorText(ui::RichEdit& pane, const Bytes& text)
{
    const roll::MonitorReceived r = roll::readMonitorText(text);
    if (r.clear)
        pane.clear();
    else
        addLine(pane, r.line);
}

} // namespace mirelo::input
