// Character karaoke, the page "文字ｶﾗｵｹ" of the karaoke remote: the slider
// in percent of a maximum column count, the column-step keys, the line
// steps, the cues to and from the partner and the partner's display
// switched by settings lines. The screen's text renderer draws the
// colouring from Edit6 (CharacterCount) and the karaoke line.
#include "display-edition/tool_windows/karaoke_remote_window.h"

#include "display-edition/main_window/main_window.h"
#include "suite/caption/karaoke_wipe.h"
#include "suite/lan/karaoke_cue.h"
#include "suite/settings/karaoke_batches.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/values/virtual_key_codes.h"

namespace mirelo::display {

using text::sj;

namespace {

// Colours caption text column by column under a slider and keeps a partner's screen in step. A
// slider move becomes a column count in Edit6, whose change handler stores CharacterCount and has
// both screens redrawn; with sending on, the position also goes out as a cue. At either end of the
// track the karaoke line moves on or back. Cues from the partner drive the same slider and step
// functions, so both sides take one path. Sending and receiving exclude each other, as do this
// page and line karaoke. The page must be created first, since the handlers use its controls
// unchecked.
constexpr ui::Color kGreen = 0x008000;

} // namespace

// The change, key and check box handlers are attached only after the controls exist and hold their
// first values. TrackBar2Change alone reads Edit7 and CheckBox3 and writes Edit6, so wiring it
// earlier could run it against a control not yet made.
void TForm7::createCharacterPage()
{
    ui::TabSheet* page = TabSheet2;
    Panel4 = place<ui::Panel>(page, "Panel4", 0, 0, 522, 90);
    Panel4->setAlign(ui::Control::Align::Top);
    Splitter2 = place<ui::Splitter>(page, "Splitter2", 0, 90, 522, 3);
    Splitter2->setAlign(ui::Control::Align::Top);
    CheckBox2 = place<ui::CheckBox>(Panel4, "CheckBox2", 8, 4, 90, 20, sj("自分に表示"));
    CheckBox3 = place<ui::CheckBox>(Panel4, "CheckBox3", 100, 4, 104, 20, sj("ﾊﾟｰﾄﾅｰに送信"));
    CheckBox4 = place<ui::CheckBox>(Panel4, "CheckBox4", 206, 4, 76, 20, sj("受信する"));
    Button8 = placeKaraokeButton(Panel4, "Button8", 286, 2, 56, "色指定", [this] { Button8Click(); });
    Button9 = placeKaraokeButton(Panel4, "Button9", 344, 2, 56, "色送信", [this] { Button9Click(); });
    GroupBox5 = place<ui::GroupBox>(Panel4, "GroupBox5", 404, 0, 112, 44, sj("表示機"));
    Button10 = placeKaraokeButton(GroupBox5, "Button10", 6, 16, 48, "ｏｎ", [this] { Button10Click(); });
    Button11 = placeKaraokeButton(GroupBox5, "Button11", 58, 16, 48, "ｏｆｆ", [this] { Button11Click(); });
    placeKaraokeLabel(Panel4, "Label20", 8, 30, 56, "色変え桁");
    Edit6 = place<ui::Edit>(Panel4, "Edit6", 8, 46, 40, 20, "0");
    placeKaraokeLabel(Panel4, "Label21", 70, 30, 40, "最大");
    Edit7 = place<ui::Edit>(Panel4, "Edit7", 70, 46, 40, 20, sj("20"));
    // An up-down's start value repeats the text of its box, here 20, and its left edge is the
    // box's right edge, 70 + 40 = 110. Change them together.
    UpDown6 = place<ui::UpDown>(Panel4, "UpDown6", 110, 46, 16, 20, 0, 1000, 20);
    Edit4 = place<ui::Edit>(Panel4, "Edit4", 136, 46, 34, 20, sj("1"));
    UpDown4 = place<ui::UpDown>(Panel4, "UpDown4", 170, 46, 16, 20, 1, 100, 1);
    Edit5 = place<ui::Edit>(Panel4, "Edit5", 192, 46, 34, 20, sj("2"));
    UpDown5 = place<ui::UpDown>(Panel4, "UpDown5", 226, 46, 16, 20, 1, 100, 2);
    placeKaraokeLabel(Panel4, "Label22", 250, 46, 80, "→:進、←:戻る", kGreen);
    placeKaraokeLabel(Panel4, "Label23", 334, 46, 80, "Shift　+　速く", kGreen);
    placeKaraokeLabel(Panel4, "Label24", 418, 46, 80, "↓次行↑前行", kGreen);
    placeKaraokeLabel(Panel4, "Label25", 8, 70, 508,
          "●文字単位（桁）で色変わりします。文字色、背景色、背景画などと併用できます。", ui::clRed);
    // The track runs from 0 to 100, but both ends trigger a line change, so after a move the
    // slider rests between 1 and 99.
    TrackBar2 = place<ui::TrackBar>(page, "TrackBar2", 4, 96, 514, 34, 0, 100, 0);
    TrackBar2->setFrequency(10);
    // The dialog's Color is itself the stored setting: Button9Click sends it from here.
    ColorDialog2.Color = ui::clRed;

    TrackBar2->OnChange = [this] { TrackBar2Change(); };
    TrackBar2->OnKeyDown = [this](int& key, ui::ShiftState shift) { TrackBar2KeyDown(key, shift); };
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    CheckBox3->OnClick = [this] { CheckBox3Click(); };
    CheckBox4->OnClick = [this] { CheckBox4Click(); };
    Edit4->OnChange = [this] { Edit4Change(); };
    Edit5->OnChange = [this] { Edit5Change(); };
    Edit6->OnChange = [this] { Edit6Change(); };
    Edit7->OnChange = [this] { Edit7Change(); };
    UpDown4->OnClick = [this] { UpDown4Click(); };
    UpDown5->OnClick = [this] { UpDown5Click(); };
    UpDown6->OnClick = [this] { UpDown6Click(); };
}

// ---------------------------------------------------------------------------
// Sending

void TForm7::SendCharKaraokeCue(const std::string& text) { sendCue(*NMUDP2, PortRole::CharKaraoke, text); }

// ---------------------------------------------------------------------------
// The slider and the steps

void TForm7::TrackBar2Change()
{
    const int position = TrackBar2->Position();
    // Writing the box is what repaints, because Edit6Change takes the count from it. As a
    // percentage, position 50 with a maximum of 20 stands for 10 columns.
    Edit6->setText(text::intToStr(caption::charKaraokeColumns(position, text::strToInt(Edit7->Text()))));
    if (CheckBox3->Checked())
        SendCharKaraokeCue(lan::encodeKaraokePosition(position));
    // Must follow the cue. At 100 this sets the slider to 1, which runs the handler again and
    // sends 1; the partner gets 100, steps its own line, then gets 1. Called before the cue, it
    // would make the 100 arrive last.
    moveAtSliderEnd(*TrackBar2);
}

void TForm7::redrawCharacterScreens()
{
    // A nonzero interval means the caption is scrolling, and the next tick draws the rows anyway.
    if (main_.Timer1->Interval() != 0)
        return;
    main_.RedrawScreen1();
    main_.RedrawScreen2();
}

void TForm7::Edit6Change()
{
    // Slider moves and typing both end here, so the count follows the box whichever way it
    // changed.
    CharacterCount = text::strToInt(Edit6->Text());
    redrawCharacterScreens();
}

void TForm7::TrackBar2KeyDown(int& key, ui::ShiftState shift)
{
    // Copied before the zeroing, since the switch still needs it. A zeroed key counts as handled,
    // which keeps the track bar from adding its own arrow move.
    const int pressed = key;
    key = 0;
    // The boxes hold steps in columns while the slider counts in percent, so the step is converted
    // with the current maximum. As a lambda it reads the boxes only for Right and Left.
    const auto step = [&] {
        return caption::charKaraokeColumnStep(text::strToInt((shift.shift ? Edit5 : Edit4)->Text()),
                                              text::strToInt(Edit7->Text()));
    };
    switch (pressed) {
    case ui::kVkDown: SendNextCharLineCue(); return;
    case ui::kVkUp: SendPreviousCharLineCue(); return;
    case ui::kVkRight: TrackBar2->setPosition(TrackBar2->Position() + step()); return;
    case ui::kVkLeft: TrackBar2->setPosition(TrackBar2->Position() - step()); return;
    default: return;
    }
}

void TForm7::StepCharKaraokeNext()
{
    // The line is placed before the slider moves, because the slider's change repaints and has to
    // find the new line.
    main_.placeKaraokeLine(caption::karaokeLineAfterNextStep(main_.karaokeLine(), main_.Screen.scroll().ShownLine));
    // At 1 already the slider does not move, so nothing repaints by it.
    if (TrackBar2->Position() == 1)
        redrawCharacterScreens();
    // Not 0: that end of the track would make moveAtSliderEnd take the line back again.
    TrackBar2->setPosition(1);
}

void TForm7::StepCharKaraokePrevious()
{
    const caption::ScrollState& scroll = main_.Screen.scroll();
    main_.placeKaraokeLine(caption::karaokeLineBack(main_.karaokeLine(), scroll.ShownLine - scroll.DisplayRows));
    if (TrackBar2->Position() == 1)
        redrawCharacterScreens();
    TrackBar2->setPosition(1);
}

void TForm7::SendNextCharLineCue()
{
    // The own screen steps whether or not sending is on. If the slider was away from 1, its reset
    // has already sent position 1, and the step word follows it.
    StepCharKaraokeNext();
    if (CheckBox3->Checked())
        SendCharKaraokeCue(std::string(lan::kKaraokeNext));
    TrackBar2->SetFocus();
}

void TForm7::SendPreviousCharLineCue()
{
    StepCharKaraokePrevious();
    if (CheckBox3->Checked())
        SendCharKaraokeCue(std::string(lan::kKaraokePrevious));
    TrackBar2->SetFocus();
}

// ---------------------------------------------------------------------------
// Receiving

void TForm7::NMUDP2DataReceived(const std::string& text, const std::string& fromAddress)
{
    const std::optional<lan::KaraokeCue> cue = cueToTake(text, fromAddress, *CheckBox4, *CheckBox3);
    if (!cue)
        return;
    // The partner's doing: whatever it raises goes to the explanation page.
    const lan::PeerChanges::Held fromPeer(main_.LanStation.peerChanges);
    // The plain step functions are used, not the sending ones, and cueToTake refuses cues while
    // sending is on, so nothing is echoed. A position of 0 or 100 changes the line on this side
    // through TrackBar2Change.
    switch (cue->kind) {
    case lan::KaraokeCue::Kind::Next: StepCharKaraokeNext(); return;
    case lan::KaraokeCue::Kind::Previous: StepCharKaraokePrevious(); return;
    case lan::KaraokeCue::Kind::Position: TrackBar2->setPosition(cue->position); return;
    }
}

// ---------------------------------------------------------------------------
// The check boxes

void TForm7::CheckBox2Click()
{
    // The notices wait for Startup.done(), so boxes set during startup adjust each other silently.
    if (CheckBox2->Checked()) {
        if (!main_.CheckBox32->Checked()) {
            if (main_.Startup.done())
                main_.warn(sj("「「`」（ﾊﾞｯｸｺｰﾄ）＋半角文字で表示指定」のチェックを入れます。"));
            main_.CheckBox32->setChecked(true);
        }
        if (CheckBox58->Checked()) {
            if (main_.Startup.done())
                main_.warn(sj("「カラオケ」と「文字カラ」は同時に使えません。\n「カラオケ」のチェックを外します。"));
            CheckBox58->setChecked(false);
        }
    }
    focusSliderOf(TabSheet2, TrackBar2);
}

void TForm7::CheckBox3Click()
{
    // With no partner the tick is taken back before the message opens. During startup it stays,
    // and sendCue drops the cues as long as there is no partner.
    if (CheckBox3->Checked()) {
        CheckBox4->setChecked(false);
        if (!main_.MemberTable.HasPartner && main_.Startup.done()) {
            CheckBox3->setChecked(false);
            main_.warn(sj("「カラオケリモコン」は、パートナーに送信します。\nパートナーが指名されていません。\n"));
        }
    }
    focusSliderOf(TabSheet2, TrackBar2);
}

void TForm7::CheckBox4Click()
{
    // A received cue is of use only if this side displays it, so receiving turns the display on as
    // well.
    if (CheckBox4->Checked()) {
        CheckBox3->setChecked(false);
        CheckBox2->setChecked(true);
    }
    focusSliderOf(TabSheet2, TrackBar2);
}

// ---------------------------------------------------------------------------
// The buttons

void TForm7::Button8Click()
{
    // The notice follows only an accepted choice. Nothing here asks for a repaint, so the colour
    // appears with the next drawing.
    if (ColorDialog2.Execute(services_.dialogs))
        main_.warn(sj("背景色、背景画、バックコート＋英字と併用できます。\nただし、バックコート＋英字で挿入された画は色が変わりません。\n"
                      "変化色は、従来のカラオケの様な「加算」ではなく直接塗ります。"));
    TrackBar2->SetFocus();
}

void TForm7::Button9Click()
{
    if (partnerToTell())
        SendBatchToPartner(main_, settings::charKaraokeColourBatch(ColorDialog2.Color));
    TrackBar2->SetFocus();
}

void TForm7::Button10Click()
{
    if (partnerToTell()) {
        main_.warn(sj("表示機に「文字カラオケ」での表示を送信しました。\n表示機を『「`」＋半角文字で表示指定』をｏｎにします。\n\n"
                      "「設定送信」ウィンドで「文字色」を変更した時に、\n「`0」（元の色に戻す）を指定するまで、直前の色が継続されて、\n"
                      "指定した文字色が表示されないことに注意してください。"));
        SendBatchToPartner(main_, settings::charKaraokeOnBatch());
    }
    // Line karaoke goes off first, so CheckBox2Click finds CheckBox58 clear and has no clash to
    // report. The boxes are set even when no partner was told.
    for (ui::CheckBox* box : {CheckBox58, CheckBox59, CheckBox60})
        box->setChecked(false);
    CheckBox2->setChecked(true);
    CheckBox3->setChecked(true);
    CheckBox4->setChecked(false);
    TrackBar2->SetFocus();
}

void TForm7::Button11Click()
{
    if (partnerToTell())
        SendBatchToPartner(main_, settings::charKaraokeOffBatch());
    // The roles of both pages are cleared, so this also ends line karaoke here.
    for (ui::CheckBox* box : {CheckBox58, CheckBox59, CheckBox60, CheckBox2, CheckBox3, CheckBox4})
        box->setChecked(false);
    TrackBar2->SetFocus();
}

// ---------------------------------------------------------------------------
// The step boxes

void TForm7::Edit4Change() { keepKaraokeStepBox(*Edit4, *UpDown4); }
void TForm7::Edit5Change() { keepKaraokeStepBox(*Edit5, *UpDown5); }
// The count in Edit6 is not recomputed here; a new maximum takes effect with the next slider
// change.
void TForm7::Edit7Change() { ui::followEdit(*UpDown6, *Edit7); }

void TForm7::UpDown4Click()
{
    // With the focus back on the slider, the arrow keys work at once.
    TrackBar2->SetFocus();
    ui::writePositionInto(*UpDown4, *Edit4);
}

void TForm7::UpDown5Click() { ui::writePositionInto(*UpDown5, *Edit5); }

void TForm7::UpDown6Click()
{
    TrackBar2->SetFocus();
    ui::writePositionInto(*UpDown6, *Edit7);
}

} // namespace mirelo::display
