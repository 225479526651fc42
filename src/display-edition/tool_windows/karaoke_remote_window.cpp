/*
 * Builds the four-page karaoke window and runs its recorder and its help page. The constructor
 * makes the tab sheets, has one method fill each page, and only then installs the resize handler
 * and opens the two cue sockets, because their handlers work on the pages' controls. Record lines
 * go through AppendRecordLine into RichEdit1, the same list the pre-roll player reads line by
 * line. Between calls the recorder remembers whether the list is full and how long it is, and
 * ticking CheckBox1 starts it afresh.
 */
#include "display-edition/tool_windows/karaoke_remote_window.h"

#include "display-edition/main_window/main_window.h"
#include "suite/logs/record_line.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>

namespace mirelo::display {

using text::sj;

namespace {

// The window as it is designed, 531 by 217: the four pages fill it.
constexpr int kDesignWidth = 530;
constexpr int kDesignHeight = 217;
// The page area is 8 narrower and 28 lower than the window (530 - 522, 217 - 189), and OnResize
// keeps that difference at other window sizes.
constexpr int kPageWidth = 522;
constexpr int kPageHeight = 189;

// The list's first line, until the user or the recorder changes it.
constexpr const char* kListNote = ",●,カラオケ前ロールは、ここに記録、読み込みされます。";

// The example at the end follows the record line's layout of time, mark and text, so a change to
// what AppendRecordLine writes has to be made here too.
constexpr const char* kHelpText =
    "●カラオケ・リモコン\r\n"
    "表示部の行を、読み上げに合わせて色変わりさせます。\r\n"
    "\r\n"
    "「カラオケ」：１行を左端から、つまみの位置（画面幅の％）まで色を加算します。上の行は全部色が変わります。\r\n"
    "「文字ｶﾗｵｹ」：１行の先頭から「色変え桁」の文字まで、別の色で描きます。上の行は全部色が変わります。\r\n"
    "\r\n"
    "●操作\r\n"
    "→:進む、←:戻る、Shift+→:速く進む、Shift+←:速く戻る、↓:次行、↑:前行\r\n"
    "\r\n"
    "●パートナーとの使い方\r\n"
    "操作するパソコンで「ﾊﾟｰﾄﾅｰに送信」、表示機で「受信する」にチェックを入れます。\r\n"
    "「表示機」の「on」「off」で、パートナーの表示機の受信を入り切りできます。\r\n"
    "\r\n"
    "●カラオケ前ロール\r\n"
    "「記録する」にチェックを入れると、つまみの移動（ﾊﾟｰﾄﾅｰに送信の時）と表示した行を、時刻と一緒に記録します。\r\n"
    "\r\n"
    "例：\r\n"
    "1:0:0:0,,50\r\n"
    "1:0:2:0,[自分],$next$\r\n";

} // namespace

ui::Label* placeKaraokeLabel(ui::Control* parent, const char* name, int left, int top, int width,
                             const char* utf8Caption, ui::Color colour)
{
    auto* l = place<ui::Label>(parent, name, left, top, width, 16, sj(utf8Caption));
    if (colour != ui::clWindowText) {
        // f is a copy, so the colour reaches the label only through setFont. A label in the
        // default colour keeps the font it was created with.
        ui::FontSpec f = l->font();
        f.Color = colour;
        l->setFont(f);
    }
    return l;
}

ui::Button* placeKaraokeButton(ui::Control* parent, const char* name, int left, int top, int width,
                               const char* utf8Caption, std::function<void()> onClick)
{
    auto* b = place<ui::Button>(parent, name, left, top, width, 24, sj(utf8Caption));
    // A null onClick leaves the button without a handler. The pre-roll page relies on this: it
    // passes nullptr and connectPreroll assigns the clicks afterwards.
    if (onClick)
        b->OnClick = std::move(onClick);
    return b;
}

void keepKaraokeStepBox(ui::Edit& box, ui::UpDown& spinner)
{
    // A held "0" or "-3" becomes "1", while "7" stays as typed.
    if (text::strToInt(box.Text()) <= 0)
        box.setText("1");
    // Comes after the correction, so the spinner takes over the "1" and not the rejected number.
    ui::followEdit(spinner, box);
}

TForm7::TForm7(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form7", "カラオケ・リモコン(ctrl+k)")
{
    channelCaption_ = sj("カラオケ・リモコン(ctrl+k)");
    setFormStyle(Style::StayOnTop);
    // Below the main window's display panel, a quarter of its width in.
    setBounds(main.Left() + main.Panel6->Width() / 4, main.Top() + main.Panel6->Height(), kDesignWidth,
              kDesignHeight);
    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 0, kDesignWidth, kDesignHeight);
    TabSheet1 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("カラオケ"));
    TabSheet3 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet3", sj("ｶﾗｵｹ前ロール"));
    TabSheet2 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("文字ｶﾗｵｹ"));
    TabSheet4 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet4", sj("説明"));
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, kPageWidth, kPageHeight);
    // Filled before OnResize is set, since that handler dereferences RichEdit1 and Memo1, which
    // two of these calls create.
    createLinePage();
    createPreRollPage();
    createCharacterPage();
    createHelpPage();
    OnResize = [this] {
        PageControl1->setBounds(0, 0, Width(), Height());
        // The list and the help text fill their pages below their controls.
        for (ui::Control* fill : {static_cast<ui::Control*>(RichEdit1), static_cast<ui::Control*>(Memo1)}) {
            // At the design width this gives the width the pages were built with: 530 - 530 + 522
            // - 2 * 4 = 514. The list's height is likewise 217 - 217 + 189 - 126 - 4 = 59, and a
            // window lower than 158 would make it negative, hence the floor of 0.
            fill->setWidth(std::max(0, Width() - kDesignWidth + kPageWidth - 2 * fill->Left()));
            fill->setHeight(std::max(0, Height() - kDesignHeight + kPageHeight - fill->Top() - 4));
        }
    };
    // Both callbacks capture this window, so it has to exist for as long as the station can
    // deliver text to them.
    NMUDP1 = &main_.LanStation.open(PortRole::Karaoke, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
    NMUDP2 = &main_.LanStation.open(PortRole::CharKaraoke, [this](const std::string& text, const std::string& from) {
        NMUDP2DataReceived(text, from);
    });
}

// Places the player's controls with their starting values first and attaches the handlers at the
// end. connectPreroll writes through the control pointers, so a control it names must be created
// above that call.
void TForm7::createPreRollPage()
{
    ui::TabSheet* page = TabSheet3;
    GroupBox3 = place<ui::GroupBox>(page, "GroupBox3", 4, 2, 360, 70, sj("自動流し"));
    Button32 = placeKaraokeButton(GroupBox3, "Button32", 6, 16, 64, "始/再開", nullptr);
    Button33 = placeKaraokeButton(GroupBox3, "Button33", 72, 16, 44, "停止", nullptr);
    Button1 = placeKaraokeButton(GroupBox3, "Button1", 118, 16, 64, "初に戻す", nullptr);
    CheckBox7 = place<ui::CheckBox>(GroupBox3, "CheckBox7", 186, 18, 80, 20, sj("時刻指定"));
    placeKaraokeLabel(GroupBox3, "Label1", 6, 46, 16, "今");
    Edit39 = place<ui::Edit>(GroupBox3, "Edit39", 22, 44, 90, 20, sj("00:00:00:000"));
    placeKaraokeLabel(GroupBox3, "Label2", 116, 46, 16, "次");
    Edit40 = place<ui::Edit>(GroupBox3, "Edit40", 132, 44, 90, 20, sj("00:00:00:000"));
    placeKaraokeLabel(GroupBox3, "Label3", 226, 46, 56, "残り時間");
    Edit38 = place<ui::Edit>(GroupBox3, "Edit38", 284, 44, 40, 20, "0");
    // The player writes these boxes and also reads Edit39 and Edit40 back through nowText and
    // nextText, so typing in those two would change the times it works with.
    for (ui::Edit* e : {Edit39, Edit40, Edit38})
        e->setReadOnly(true);
    placeKaraokeLabel(page, "Label4", 368, 4, 130, "表示を全体に遅らせる");
    Edit41 = place<ui::Edit>(page, "Edit41", 368, 20, 50, 20, "0");
    placeKaraokeLabel(page, "Label5", 420, 22, 16, "秒");
    TrackBar3 = place<ui::TrackBar>(page, "TrackBar3", 368, 40, 150, 24, 0, slides::forms::kDelaySliderPositions,
                                    slides::forms::kDelaySliderCentre);
    placeKaraokeLabel(page, "Label7", 368, 64, 24, "-60");
    placeKaraokeLabel(page, "Label8", 438, 64, 12, "0");
    placeKaraokeLabel(page, "Label9", 494, 64, 24, "+60");
    Label42 = placeKaraokeLabel(page, "Label42", 4, 76, 130, "指定時間を伸縮させる");
    Edit42 = place<ui::Edit>(page, "Edit42", 136, 74, 50, 20, "0");
    UpDown18 =
        place<ui::UpDown>(page, "UpDown18", 186, 74, 16, 20, slides::kStretchFloor, slides::kStretchCeiling, 0);
    Label43 = placeKaraokeLabel(page, "Label43", 206, 76, 110, "１時間当たりの秒数");
    GroupBox4 = place<ui::GroupBox>(page, "GroupBox4", 320, 82, 198, 40, sj("読込・保存"));
    Button4 = placeKaraokeButton(GroupBox4, "Button4", 6, 16, 44, "読込", nullptr);
    Button2 = placeKaraokeButton(GroupBox4, "Button2", 52, 16, 44, "保存", nullptr);
    Label6 = placeKaraokeLabel(GroupBox4, "Label6", 100, 20, 94, "読み込み無し");
    RichEdit1 = place<ui::RichEdit>(page, "RichEdit1", 4, 126, kPageWidth - 8, kPageHeight - 130);
    RichEdit1->setWordWrap(false);
    // Button4Click refuses a larger file by the same constant, and the recorder stops at this
    // MaxLength, so a recorded list stays small enough to be loaded again.
    RichEdit1->setMaxLength(slides::kKaraokePrerollListBytes);
    RichEdit1->addLine(sj(kListNote));
    // Every change counts, the record lines' by their known size and any
    // other (a load, an edit) by a measure at the next record line.
    RichEdit1->OnChange = [this] { recordLength_.changed(); };
    // Both timers begin at interval 0, the stopped state. The player starts and stops them by the
    // interval alone, through setStepInterval and setCountdownInterval.
    Timer2 = ui::Control::create<ui::Timer>(this, "Timer2", 0, true);
    Timer3 = ui::Control::create<ui::Timer>(this, "Timer3", 0, true);
    connectPreroll();
}

void TForm7::createHelpPage()
{
    Memo1 = place<ui::Memo>(TabSheet4, "Memo1", 4, 30, kPageWidth - 8, kPageHeight - 34);
    Memo1->setMaxLength(65536);
    Memo1->setText(sj(kHelpText));
    Button7 = placeKaraokeButton(TabSheet4, "Button7", 4, 2, 60, "保存", [this] { Button7Click(); });
}

void TForm7::focusSliderOf(ui::TabSheet* page, ui::TrackBar* slider)
{
    // If one condition fails the focus stays where it is, for instance when a box changes while
    // another page is in front.
    if (main_.Startup.done() && Visible() && PageControl1->ActivePage() == page)
        slider->SetFocus();
}

void TForm7::focusLineSlider() { TrackBar1->SetFocus(); }

bool TForm7::partnerToTell()
{
    // Asking has a visible effect: a second call for the same action would warn a second time.
    if (main_.MemberTable.HasPartner)
        return true;
    main_.warn(sj("パートナーが指名されていません。"));
    return false;
}

// ---------------------------------------------------------------------------
// The recorder

void TForm7::CheckBox1Click()
{
    // Ticking the box lifts the stop left by a full list. If the user then keeps the old records,
    // new lines go after them, and a list still at its limit stops the recorder again with a new
    // message.
    if (CheckBox1->Checked()) {
        recordingFull_ = false;
        // Asked whatever the warning switch says: the answer decides
        // whether a recording is lost.
        if (services_.dialogs.messageBox(sj("記録を消去しますか？"), sj("確認"), ui::MsgButtons::YesNo,
                                         ui::MsgIcon::Question) == ui::MsgResult::Yes)
            RichEdit1->clear();
    }
    focusLineSlider();
}

void TForm7::AppendRecordLine(const std::string& mark, const std::string& text)
{
    if (recordingFull_)
        return;
    const std::string line = logs::recordLine(services_.timeOfDay().msSinceMidnight(), mark, text);
    // The list keeps to its limit: a session recorded for hours stays a
    // list the player can read back, not an ever-growing one. The recorder
    // says so once and stops, rather than dropping lines unseen.
    const std::size_t length = recordLength_.get([this] { return RichEdit1->Text().size(); });
    // The 2 is the line break that goes in with the line. With a limit of 1000 and a line of 20
    // bytes, a list of 978 still takes it (exactly 1000), while one of 979 stops the recording.
    if (length + line.size() + 2 > static_cast<std::size_t>(RichEdit1->MaxLength())) {
        // Set before the box is unticked and the message shown, so a record line arriving
        // meanwhile returns at the top instead of warning again. Unticking does not lift the flag,
        // as CheckBox1Click resets it only when the box is checked.
        recordingFull_ = true;
        CheckBox1->setChecked(false);
        main_.warn(sj("カラオケ前ロールの記録が一杯になりました。記録を止めます。\n記録した内容は残っています。"));
        return;
    }
    // Announces the growth before addLine raises OnChange, so that changed() can count a 20-byte
    // line as 22 without measuring the list. The expectation is withdrawn afterwards, or a later
    // edit could be taken for this line.
    recordLength_.expect(static_cast<long long>(line.size()) + 2);
    RichEdit1->addLine(line);
    recordLength_.cancelExpectation();
}

// ---------------------------------------------------------------------------
// The help page

void TForm7::Button7Click()
{
    // The main window's dialog is shared with the pre-roll list and the liaison window, so prepare
    // has to set it up anew before each Execute.
    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare("txt", "説明ページ.txt", "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*", main_.Startup.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    Memo1->saveToFile(d.Path.string());
}

} // namespace mirelo::display
