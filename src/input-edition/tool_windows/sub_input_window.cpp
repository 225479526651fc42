#include "input-edition/tool_windows/sub_input_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/virtual_keys.h"

#include <string>
#include <string_view>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TForm14::TForm14(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form14", "サブ入力ウィンド(ctrl+i)", true)
{
    setBounds(0, 0, 491, 247);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 491, 6);
    const int strip = Panel1->Height();
    Panel2 = place<ui::Panel>(Panel1, "Panel2", 0, 0, 200, strip);
    Splitter1 = place<ui::Splitter>(Panel1, "Splitter1", 200, 0, 3, strip);
    Splitter1->setColor(main.Splitter1->color());
    Splitter1->setResized(Panel2);
    Panel3 = place<ui::Panel>(Panel1, "Panel3", 203, 0, 200, strip);
    Splitter2 = place<ui::Splitter>(Panel1, "Splitter2", 403, 0, 3, strip);
    Splitter2->setColor(main.Splitter2->color());
    Splitter2->setResized(Panel3);
    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 6, 491, 241);
    TabSheet1 = Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("入力"));
    TabSheet3 = Control::create<ui::TabSheet>(PageControl1, "TabSheet3", sj("ルビ送信"));
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, 487, 213);
    RichEdit1 = place<ui::RichEdit>(TabSheet1, "RichEdit1", 0, 0, 487, 106);
    RichEdit2 = place<ui::RichEdit>(TabSheet1, "RichEdit2", 0, 107, 487, 106);
    CheckBox37 = place<ui::CheckBox>(TabSheet3, "CheckBox37", 4, 4, 260, 20, sj("表示の右端で折り返さない。"));
    CheckBox45 = place<ui::CheckBox>(TabSheet3, "CheckBox45", 4, 28, 200, 20, sj("桁数（半角での文字数）"));
    Edit20 = place<ui::Edit>(TabSheet3, "Edit20", 208, 26, 40, 22, sj("20"));
    UpDown14 = place<ui::UpDown>(TabSheet3, "UpDown14", 248, 26, 16, 22, 0, 9999, 20);
    CheckBox1 = place<ui::CheckBox>(TabSheet3, "CheckBox1", 4, 52, 200, 20, sj("「。」「、」等禁則。"));
    PageControl1->setActivePage(TabSheet1);
    Reading1.box = RichEdit1;
    Reading2.box = RichEdit2;
    main.ImeObserver.watch(*RichEdit1);
    main.ImeObserver.watch(*RichEdit2);
    // A width set by a drag or by the settings carries the row along.
    Panel2->OnResize = [this]() { alignSlideMarkers(); };
    Panel3->OnResize = [this]() { alignSlideMarkers(); };
    Splitter1->OnMoved = [this]() { alignSlideMarkers(); };
    Splitter2->OnMoved = [this]() { alignSlideMarkers(); };
    RichEdit1->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit1KeyDown(key, shift); };
    RichEdit2->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit2KeyDown(key, shift); };
    NMUDP1 = &main.LanStation.open(PortRole::Ruby, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
}

namespace {

// Where the first "。" starts, walked character by character; npos when
// there is none.
std::size_t firstFullStop(std::string_view t)
{
    static const Bytes stop = sj("。");
    for (std::size_t i = 0; i < t.size(); i += text::charLengthAt(t, i))
        if (t.compare(i, stop.size(), stop) == 0)
            return i;
    return Bytes::npos;
}

void insertReading(Tvesk2e& main, ui::Panel& strip, TForm14::ReadingPlace& place, int key)
{
    if (key == ui::kVkF1 && main.ReadingCaptureOn())
        main.InsertCapturedReading(*place.box, place.anchor, place.caret, strip);
}

void commitBox(Tvesk2e& main, ui::RichEdit& box)
{
    if (main.CheckBox64->Checked() && main.CheckBox8->Checked()) {
        for (std::size_t at; (at = firstFullStop(box.Text())) != Bytes::npos;) {
            box.setSelStart(0);
            box.setSelLength(static_cast<int>(at + sj("。").size()));
            // A sentence refused stays, and all after it.
            if (main.SendSentence(box.SelText(), box))
                return;
        }
        if (!box.Text().empty())
            main.SendInputLine(box.Text());
        return;
    }
    if (main.CheckBox53->Checked()) {
        const int caret = box.SelStart();
        box.setSelStart(0);
        box.setSelLength(caret);
        main.SendInputLine(box.SelText());
        return;
    }
    main.SendInputLine(box.Text());
}

} // namespace

void TForm14::alignSlideMarkers()
{
    // Called from the panels' resize handlers while the row is still being
    // made.
    if (!Splitter2)
        return;
    ui::alignRow({Panel2, Splitter1, Panel3, Splitter2});
}

void TForm14::RichEdit1KeyDown(int& key, ui::ShiftState) { insertReading(main_, *Panel1, Reading1, key); }
void TForm14::RichEdit2KeyDown(int& key, ui::ShiftState) { insertReading(main_, *Panel1, Reading2, key); }

void TForm14::CommitSubInput1() { commitBox(main_, *RichEdit1); }
void TForm14::CommitSubInput2() { commitBox(main_, *RichEdit2); }

void TForm14::NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress)
{
    // Ruby is sent and received only while the main window's ruby switch
    // "表示・送受信する。" is ticked.
    if (!main_.CheckBox46->Checked() || main_.FromThisPc(fromAddress))
        return;
    main_.RelayToThisPc(PortRole::Ruby, text);
}

} // namespace mirelo::input
