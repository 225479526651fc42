/*
 * Builds the window with two input boxes, a memo page and a ruby page, and ties it to the main
 * window. Each box gets a target that points at the box, its composition marks and its undo, so
 * the main window's key steps can work on either box. The event handlers are thin forwards to this
 * form's methods. Controls are made first, then the targets, then the handlers that use them, and
 * the ruby port is opened last.
 */
#include "input-edition/tool_windows/sub_input_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

namespace {

// Puts a line break between the lines and none after the last. An empty string in the middle makes
// a blank line: "a", "", "b" becomes a, two breaks, b. An empty string at the start would add
// nothing, because a break is written only once there is text.
Bytes joinLines(std::initializer_list<const char*> lines)
{
    Bytes out;
    for (const char* l : lines) {
        if (!out.empty())
            out += "\r\n";
        out += sj(l);
    }
    return out;
}

} // namespace

TForm14::TForm14(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form14", "サブ入力ウィンド(ctrl+i)", true)
{
    // Its buttons on the main window put it at the screen's corner.
    keepsItsOwnPlace();
    setBounds(0, 0, 491, 247);
    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 0, 491, 247);
    TabSheet1 = Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("入力"));
    TabSheet2 = Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("メモ"));
    TabSheet3 = Control::create<ui::TabSheet>(PageControl1, "TabSheet3", sj("ルビ送信"));
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, 487, 213);
    // The upper box, the strip of column markers and the red indicator
    // under it, and the lower box taking the rest of the page.
    RichEdit1 = place<ui::RichEdit>(TabSheet1, "RichEdit1", 0, 0, 487, 106);
    RichEdit1->setAlign(ui::Control::Align::Top);
    Panel1 = place<ui::Panel>(TabSheet1, "Panel1", 0, 106, 487, 6);
    Panel1->setAlign(ui::Control::Align::Top);
    const int strip = Panel1->Height();
    // Each piece starts where the one before it ends: 0 + 200 = 200 for the splitter, + 3 = 203
    // for Panel3, + 200 = 403 for the second splitter.
    Panel2 = place<ui::Panel>(Panel1, "Panel2", 0, 0, 200, strip);
    Splitter1 = place<ui::Splitter>(Panel1, "Splitter1", 200, 0, 3, strip);
    Splitter1->setColor(main.Splitter1->color());
    Splitter1->setResized(Panel2);
    Panel3 = place<ui::Panel>(Panel1, "Panel3", 203, 0, 200, strip);
    Splitter2 = place<ui::Splitter>(Panel1, "Splitter2", 403, 0, 3, strip);
    Splitter2->setColor(main.Splitter2->color());
    Splitter2->setResized(Panel3);
    RichEdit2 = place<ui::RichEdit>(TabSheet1, "RichEdit2", 0, 112, 487, 101);
    // Takes what the two top-aligned controls leave of the page: 213 - 106 - 6 = 101.
    RichEdit2->setAlign(ui::Control::Align::Client);
    for (ui::RichEdit* box : {RichEdit1, RichEdit2})
        box->setMaxLength(kBoxBytes);
    ui::FontSpec upper = RichEdit1->font();
    upper.Name = sj("ＭＳ Ｐゴシック");
    upper.Size = -15; // pixels
    RichEdit1->setFont(upper);
    // Copied from the upper font, so the name stays the same and only the size differs.
    ui::FontSpec lower = upper;
    lower.Size = -12;
    RichEdit2->setFont(lower);
    // Set before OnChange is connected below, so this help text cannot start an automatic commit.
    RichEdit1->setText(joinLines({"・フォントの指定は、「表示１」の「モニター部、入力部」で行います。",
                                  "・Ｅｎｔｅｒ：表示に流す、Ｃｔｒｌ＋Ｅｎｔｅｒ：入力部内で改行",
                                  "・ESC：消去、Ctrl+Z：消去取消"}));
    RichEdit3 = place<ui::RichEdit>(TabSheet2, "RichEdit3", 0, 0, 487, 213);
    RichEdit3->setMaxLength(65536);
    RichEdit3->setText(joinLines({"メモ用のページです。",
                                  "保存する時は、範囲指定してＣｔｒｌ＋Ｃでｃｏｐｙし、メモ帳などに貼り付けてください。", "",
                                  "Ｃｔｒｌ＋Ｔａｂで、「メモ」ページと「入力」ページと切り替えることができます。",
                                  "「入力」ページでは、Ｔａｂで上段と下段を移動できます。",
                                  "「ルビ送信」ページでは、Ｔａｂで「本文」枠、「ルピ」枠、「送信」ボタンと移動します。"}));
    // Creates the ruby page's controls as well as their handlers, so TabSheet3 must exist by now.
    wireRubyPage();
    PageControl1->setActivePage(TabSheet1);

    Reading1.box = RichEdit1;
    Reading2.box = RichEdit2;
    main.ImeObserver.watch(*RichEdit1);
    main.ImeObserver.watch(*RichEdit2);
    // The targets keep addresses into Reading1 and Reading2, not copies. A key step that writes
    // through target.caret and a mouse-up that writes Reading1.caret change the same number.
    for (auto [t, marks] : {std::pair{&target1_, &Reading1}, std::pair{&target2_, &Reading2}}) {
        t->box = marks->box;
        t->anchor = &marks->anchor;
        t->caret = &marks->caret;
        t->recordsF12 = true;
    }
    // The flag a key step passes here reaches the commit road as its append argument.
    target1_.undo = [this](bool after) { UndoIntoSubInput1(after); };
    target2_.undo = [this](bool after) { UndoIntoSubInput2(after); };

    // A width set by a drag or by the settings carries the row along.
    Panel2->OnResize = [this]() { alignSlideMarkers(); };
    Panel3->OnResize = [this]() { alignSlideMarkers(); };
    Splitter1->OnMoved = [this]() { alignSlideMarkers(); };
    Splitter2->OnMoved = [this]() { alignSlideMarkers(); };
    RichEdit1->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit1KeyDown(key, shift); };
    RichEdit2->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit2KeyDown(key, shift); };
    RichEdit1->OnKeyPress = [this](char& key) { RichEdit1KeyPress(key); };
    RichEdit2->OnKeyPress = [this](char& key) { RichEdit2KeyPress(key); };
    RichEdit1->OnKeyUp = [this](int key) { RichEdit1KeyUp(key); };
    RichEdit2->OnKeyUp = [this](int key) { RichEdit2KeyUp(key); };
    RichEdit1->OnChange = [this]() { RichEdit1Change(); };
    RichEdit2->OnChange = [this]() { RichEdit2Change(); };
    RichEdit1->OnExit = [this]() { RichEdit1Exit(); };
    RichEdit2->OnExit = [this]() { RichEdit2Exit(); };
    RichEdit1->OnMouseUp = [this]() { RichEdit1MouseUp(); };
    RichEdit2->OnMouseUp = [this]() { RichEdit2MouseUp(); };
    NMUDP1 = &main.LanStation.open(PortRole::Ruby, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
}

void TForm14::alignSlideMarkers()
{
    // Called from the panels' resize handlers while the row is still being
    // made.
    if (!Splitter2)
        return;
    // Listed from left to right, each marker before its own splitter, so a wider Panel2 pushes the
    // other three along.
    ui::alignRow({Panel2, Splitter1, Panel3, Splitter2});
}

} // namespace mirelo::input
