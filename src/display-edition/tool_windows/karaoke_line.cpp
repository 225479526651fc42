// Line karaoke, the page "カラオケ" of the karaoke remote: the slider, its
// keys, the line steps, the cues to and from the partner, the check boxes'
// roles and the partner's display switched by settings lines. The wipe's
// geometry and its merge paint are the caption screen's (karaoke_wipe).
#include "display-edition/tool_windows/karaoke_remote_window.h"

#include "display-edition/main_window/main_window.h"
#include "suite/caption/karaoke_wipe.h"
#include "suite/lan/karaoke_cue.h"
#include "suite/lan/receive_limits.h"
#include "suite/settings/karaoke_batches.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/values/virtual_key_codes.h"

namespace mirelo::display {

using text::sj;

namespace {

// Wipes a colour across the current caption line as a slider moves, and keeps a partner's screen
// in step. A slider change is sent and perhaps recorded, then checked for a track end, which
// changes the line, and then painted unless the scroll tick does that. The line steps place the
// line, put the slider at 1 and colour the rows above. Partner cues enter at the same functions,
// and sendCue, cueToTake and moveAtSliderEnd serve the character page too. The colour is added to
// the pixels, so taking it off means drawing the rows afresh, and the screen needs a white
// background with text that is not white.
constexpr const char* kBacktickClash =
    "「カラオケ表示」と「「`」（ﾊﾞｯｸｺｰﾄ）＋半角文字で表示指定」を\n同時に使うことはできません。\n"
    "「カラオケ」をする時は、「`」を前ロール文中に入れないでください。\n「`」が機能しないので表示が乱れます。\n\n"
    "「「`」（ﾊﾞｯｸｺｰﾄ）＋半角文字で表示指定」を使う場合は、\n「文字カラオケ」を使ってください。";

} // namespace

void TForm7::createLinePage()
{
    ui::TabSheet* page = TabSheet1;
    Panel2 = place<ui::Panel>(page, "Panel2", 0, 0, 522, 89);
    Panel2->setAlign(ui::Control::Align::Top);
    Splitter1 = place<ui::Splitter>(page, "Splitter1", 0, 89, 522, 3);
    Splitter1->setAlign(ui::Control::Align::Top);
    // Works with Splitter1Moved, which puts a panel dragged down to nothing back to a height of 1.
    Splitter1->setMinSize(1);
    Splitter1->OnMoved = [this] { Splitter1Moved(); };
    CheckBox58 = place<ui::CheckBox>(Panel2, "CheckBox58", 8, 4, 90, 20, sj("自分に表示"));
    CheckBox59 = place<ui::CheckBox>(Panel2, "CheckBox59", 100, 4, 104, 20, sj("ﾊﾟｰﾄﾅｰに送信"));
    CheckBox60 = place<ui::CheckBox>(Panel2, "CheckBox60", 206, 4, 76, 20, sj("受信する"));
    Button3 = placeKaraokeButton(Panel2, "Button3", 286, 2, 56, "色指定", [this] { Button3Click(); });
    Button12 = placeKaraokeButton(Panel2, "Button12", 344, 2, 56, "色送信", [this] { Button12Click(); });
    GroupBox1 = place<ui::GroupBox>(Panel2, "GroupBox1", 404, 0, 112, 44, sj("表示機"));
    Button6 = placeKaraokeButton(GroupBox1, "Button6", 6, 16, 48, "on", [this] { Button6Click(); });
    Button5 = placeKaraokeButton(GroupBox1, "Button5", 58, 16, 48, "off", [this] { Button5Click(); });
    Edit2 = place<ui::Edit>(Panel2, "Edit2", 8, 28, 34, 20, sj("4"));
    UpDown1 = place<ui::UpDown>(Panel2, "UpDown1", 42, 28, 16, 20, 1, 100, 4);
    Edit3 = place<ui::Edit>(Panel2, "Edit3", 62, 28, 34, 20, sj("10"));
    UpDown2 = place<ui::UpDown>(Panel2, "UpDown2", 96, 28, 16, 20, 1, 100, 10);
    placeKaraokeLabel(Panel2, "Label10", 116, 30, 286, "●→:進む、←:戻る、Shift+→:速く進む、Shift+←:速く戻る、↓:次行、↑:前行");
    GroupBox2 = place<ui::GroupBox>(Panel2, "GroupBox2", 8, 48, 508, 38, sj("前ロールに記録"));
    // Recording happens only inside the sending branches, so this box has no effect while
    // CheckBox59 is off.
    CheckBox1 = place<ui::CheckBox>(GroupBox2, "CheckBox1", 6, 14, 76, 20, sj("記録する"));
    placeKaraokeLabel(GroupBox2, "Label11", 84, 16, 110, "●つまみ移動は自分");
    placeKaraokeLabel(GroupBox2, "Label12", 196, 16, 110, "の操作のみ記録する");
    placeKaraokeLabel(GroupBox2, "Label13", 310, 16, 120, "ﾊﾟｰﾄﾅｰに送信が必要", ui::clRed);
    TrackBar1 = place<ui::TrackBar>(page, "TrackBar1", 4, 96, 514, 34, 0, 100, 0);
    // These are the track bar's own steps, as for a click beside the thumb. The arrow keys are
    // taken by TrackBar1KeyDown, which uses the steps in Edit2 and Edit3.
    TrackBar1->setLineSize(2);
    TrackBar1->setPageSize(10);
    TrackBar1->setFrequency(10);
    ColorDialog1.Color = ui::clRed;

    // Wired after the placing, because the handlers reach across controls: TrackBar1Change reads
    // three check boxes, and the up-down handlers write into the edits.
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    TrackBar1->OnKeyDown = [this](int& key, ui::ShiftState shift) { TrackBar1KeyDown(key, shift); };
    CheckBox58->OnClick = [this] { CheckBox58Click(); };
    CheckBox59->OnClick = [this] { CheckBox59Click(); };
    CheckBox60->OnClick = [this] { CheckBox60Click(); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    Edit2->OnChange = [this] { Edit2Change(); };
    Edit3->OnChange = [this] { Edit3Change(); };
    UpDown1->OnClick = [this] { UpDown1Click(); };
    UpDown2->OnClick = [this] { UpDown2Click(); };
}

// ---------------------------------------------------------------------------
// Sending

void TForm7::sendCue(net::UdpSocket& socket, lan::PortRole role, const std::string& text)
{
    // Enciphered before the length test, since the text that travels is the one that has to fit
    // the partner's port.
    const std::string wire = main_.LanStation.encipherIfOn(text);
    // A cue is a slider position or a step word, far within what the
    // partner's port takes, enciphered too; the rule is kept all the same.
    if (!main_.MemberTable.HasPartner || !lan::fitsReceivers(role, wire))
        return;
    // The address is taken from the main window's socket at each send, so the karaoke sockets
    // follow a change of partner without being told.
    socket.setRemoteHost(main_.NMUDP2->RemoteHost());
    socket.SendBuffer(wire);
}

void TForm7::SendKaraokeCue(const std::string& text) { sendCue(*NMUDP1, PortRole::Karaoke, text); }

std::optional<lan::KaraokeCue> TForm7::cueToTake(const std::string& text, const std::string& fromAddress,
                                                 const ui::CheckBox& receiving, const ui::CheckBox& sending) const
{
    // Sending wins over receiving. Were both allowed, a received position would move the slider,
    // whose handler would send it straight back.
    if (!receiving.Checked() || sending.Checked())
        return std::nullopt;
    // The sender is checked before the text is decoded. An empty result tells both receive
    // handlers to do nothing.
    if (!lan::mayCueFrom(main_.LanStation, fromAddress))
        return std::nullopt;
    return lan::decodeKaraokeCue(text);
}

// Called from both sliders' change handlers, and re-enters them through setPosition. The
// comparisons are exact, so they rely on the position staying within the track's 0 to 100.
void TForm7::moveAtSliderEnd(ui::TrackBar& slider)
{
    const caption::ScrollState& scroll = main_.Screen.scroll();
    if (slider.Position() == 100) {
        // The line is placed before the slider is reset, because the reset runs the change
        // handler, which draws for the line it finds. The slider end and the Down key advance by
        // different functions, so a change to one rule does not reach the other.
        main_.placeKaraokeLine(caption::karaokeLineAtSliderEnd(main_.karaokeLine(), scroll.ShownLine));
        services_.beep();
        // One step inside the track, not 0, which would run the branch below and undo the advance.
        // The same holds for 99 against 100.
        slider.setPosition(1);
    } else if (slider.Position() == 0) {
        main_.placeKaraokeLine(caption::karaokeLineBack(main_.karaokeLine(), scroll.ShownLine - scroll.DisplayRows));
        services_.beep();
        slider.setPosition(99);
    }
}

// ---------------------------------------------------------------------------
// The slider and the line steps

void TForm7::TrackBar1Change()
{
    const int position = TrackBar1->Position();
    if (CheckBox59->Checked()) {
        // Sent before moveAtSliderEnd, whose reset sends a position of its own. At the end of a
        // line the partner thus gets 100 and then 1, in that order.
        SendKaraokeCue(lan::encodeKaraokePosition(position));
        // A cue from the partner moves the slider only while CheckBox59 is off, so the record
        // holds this side's own moves alone.
        if (CheckBox1->Checked())
            AppendRecordLine("", text::intToStr(position));
    }
    // On a wrap the nested call has already painted the new line; the code below then paints the
    // same state once more.
    moveAtSliderEnd(*TrackBar1);
    if (!CheckBox58->Checked())
        return;
    // The wipe's geometry is computed from the line-start values of the scroll state, so they are
    // taken before anything is painted.
    main_.Screen.scroll().takeLineStartParameters();
    // While the screen scrolls, its tick paints the wipe at every frame.
    if (main_.Timer1->Interval() != 0)
        return;
    paintLineKaraoke();
}

void TForm7::paintLineKaraoke()
{
    // The rows afresh, which takes the earlier colouring off, then the
    // wipe over them.
    if (main_.Screen.scroll().Image2Mode) {
        main_.RedrawScreen2();
        main_.PaintKaraokeOverlaySub();
    } else {
        main_.RedrawScreen1();
        main_.PaintKaraokeOverlay();
    }
}

void TForm7::paintRowsAboveKaraokeLine()
{
    const caption::ScrollState& scroll = main_.Screen.scroll();
    // Not const: karaokeWipe is handed this variable and the result is stored by placeKaraokeLine
    // below, so a line adjusted by the geometry is kept.
    int line = main_.karaokeLine();
    // The wipe at 0: only the rows above the karaoke line.
    const caption::KaraokeWipe wipe =
        caption::karaokeWipe(line, scroll.ShownLine, scroll.DisplayRows, scroll.LineStartSpacing,
                             scroll.SubStep * scroll.LineStartStep, main_.Width(), 0);
    main_.placeKaraokeLine(line);
    ui::Image& canvas = scroll.Image2Mode ? main_.image2Target() : *main_.Image1;
    caption::paintKaraokeWipe(canvas.Picture(), wipe, ColorDialog1.Color, main_.RichEdit2->color());
    // The colour went straight into the picture, so the control has to be told to show it.
    canvas.Invalidate();
}

void TForm7::ApplyNextKaraokeLine()
{
    // Going forward only adds colour, so the rows are not drawn afresh here as they are in
    // ApplyPreviousKaraokeLine.
    main_.placeKaraokeLine(caption::karaokeLineAfterNextStep(main_.karaokeLine(), main_.Screen.scroll().ShownLine));
    // If the slider is at 1 already, its handler does not run; the painting below then colours the
    // finished row by itself.
    TrackBar1->setPosition(1);
    if (!CheckBox58->Checked())
        return;
    main_.Screen.scroll().takeLineStartParameters();
    paintRowsAboveKaraokeLine();
}

void TForm7::ApplyPreviousKaraokeLine()
{
    const caption::ScrollState& scroll = main_.Screen.scroll();
    // The lower limit comes from the rows on the screen: with ShownLine 12 and DisplayRows 5 it is
    // 7.
    main_.placeKaraokeLine(caption::karaokeLineBack(main_.karaokeLine(), scroll.ShownLine - scroll.DisplayRows));
    TrackBar1->setPosition(1);
    if (!CheckBox58->Checked())
        return;
    main_.Screen.scroll().takeLineStartParameters();
    // The rows afresh take the line just left out of the colouring. While
    // the screen scrolls its next tick draws them, within a tick.
    if (main_.Timer1->Interval() == 0) {
        if (main_.Screen.scroll().Image2Mode)
            main_.RedrawScreen2();
        else
            main_.RedrawScreen1();
    }
    paintRowsAboveKaraokeLine();
}

void TForm7::sendLineStep(std::string_view cue)
{
    // The position reset in the step before this may already have sent and recorded a 1; the step
    // word comes after it. In the record the word carries a mark of its own, while positions have
    // an empty one.
    if (CheckBox59->Checked()) {
        SendKaraokeCue(std::string(cue));
        if (CheckBox1->Checked())
            AppendRecordLine(sj("[自分]"), std::string(cue));
    }
    // The steps can be called while another page is in front, and then the focus is left where it
    // is.
    if (PageControl1->ActivePage() == TabSheet1)
        focusLineSlider();
}

void TForm7::SendNextLineCue()
{
    ApplyNextKaraokeLine();
    sendLineStep(lan::kKaraokeNext);
}

void TForm7::SendPreviousLineCue()
{
    ApplyPreviousKaraokeLine();
    sendLineStep(lan::kKaraokePrevious);
}

void TForm7::TrackBar1KeyDown(int& key, ui::ShiftState shift)
{
    // Alt combinations leave with the key untouched, so they still reach whatever else handles
    // them. Other keys are zeroed below, even those without a case.
    if (shift.alt)
        return;
    const int pressed = key;
    key = 0;
    switch (pressed) {
    case ui::kVkDown: SendNextLineCue(); return;
    case ui::kVkUp: SendPreviousLineCue(); return;
    case ui::kVkRight:
        // The step is in slider positions, with no conversion to columns. With the first value 4,
        // Right at 96 gives 100, which moves to the next line and puts the slider at 1; Left at 4
        // gives 0, which goes back a line and ends at 99.
        TrackBar1->setPosition(TrackBar1->Position() + text::strToInt((shift.shift ? Edit3 : Edit2)->Text()));
        return;
    case ui::kVkLeft:
        TrackBar1->setPosition(TrackBar1->Position() - text::strToInt((shift.shift ? Edit3 : Edit2)->Text()));
        return;
    default: return;
    }
}

// ---------------------------------------------------------------------------
// Receiving

void TForm7::NMUDP1DataReceived(const std::string& text, const std::string& fromAddress)
{
    const std::optional<lan::KaraokeCue> cue = cueToTake(text, fromAddress, *CheckBox60, *CheckBox59);
    if (!cue)
        return;
    // The partner's doing: whatever it raises goes to the explanation page.
    const lan::PeerChanges::Held fromPeer(main_.LanStation.peerChanges);
    // The Apply functions change this screen without sending. A position runs TrackBar1Change, so
    // a received 0 or 100 also changes the line here.
    switch (cue->kind) {
    case lan::KaraokeCue::Kind::Next: ApplyNextKaraokeLine(); return;
    case lan::KaraokeCue::Kind::Previous: ApplyPreviousKaraokeLine(); return;
    case lan::KaraokeCue::Kind::Position: TrackBar1->setPosition(cue->position); return;
    }
}

// ---------------------------------------------------------------------------
// The check boxes

// Line karaoke merges its colour into the caption screen, which takes a
// white background and, for white text, black text; both screens are
// cleared in it and the framed one is drawn again.
void TForm7::takeKaraokeColours()
{
    Tvesk2e& w = main_;
    w.RichEdit2->setColor(ui::clWhite);
    // Converted first, so a system colour that comes out as white counts as white too. White text
    // cannot show the wipe: adding red to 255, 255, 255 leaves it white, while black becomes plain
    // red.
    if (ui::colourToRgb(w.RichEdit2->font().Color) == ui::clWhite) {
        ui::FontSpec f = w.RichEdit2->font();
        f.Color = ui::clBlack;
        w.RichEdit2->setFont(f);
        // The font colour is held in several places: the edit, both canvases, two dialogs and the
        // tag rows. One left out would keep white and could bring it back.
        for (ui::Image* image : {w.Image1, w.Image2})
            image->Picture().Canvas().Font.Color = ui::clBlack;
        w.FontDialog1.Font.Color = ui::clBlack;
        w.ColorDialog7.Color = ui::clBlack;
        w.Screen.tagRows().takeFontColour(ui::clBlack);
    }
    for (ui::Image* image : {w.Image1, w.Image2}) {
        fillPicture(image->Picture(), ui::clWhite, w.Width(), w.Height());
        image->Invalidate();
    }
    // Has to come after the fills, which would otherwise wipe out the rows just drawn.
    w.RedrawScreen1();
}

void TForm7::CheckBox58Click()
{
    if (CheckBox58->Checked()) {
        // Button2 and Label281 swap places while line karaoke is displayed. Unticking swaps them
        // back but leaves the white background and the text colour as they are.
        main_.Button2->Hide();
        main_.Label281->Show();
        takeKaraokeColours();
        if (main_.Startup.done())
            main_.warn(sj(kBacktickClash));
        // The two kinds of karaoke exclude each other; CheckBox2Click does the same from its side.
        // Each changes other boxes only when ticked, so the mutual unticking comes to an end.
        if (CheckBox2->Checked()) {
            if (main_.Startup.done())
                main_.warn(sj("「カラオケ」と「文字カラ」は同時に使えません。\n「文字カラオケ」のチェックを外します。"));
            CheckBox2->setChecked(false);
        }
    } else {
        main_.Button2->Show();
        main_.Label281->Hide();
    }
    focusSliderOf(TabSheet1, TrackBar1);
}

void TForm7::CheckBox59Click()
{
    if (CheckBox59->Checked()) {
        CheckBox60->setChecked(false);
        // During startup the tick is kept even without a partner, so a restored choice is not lost
        // before the partner is known.
        if (!main_.MemberTable.HasPartner && main_.Startup.done()) {
            CheckBox59->setChecked(false);
            main_.warn(sj("パートナーが指名されていません。\n色変わり表示は、パートナーに送信します。\n"
                          "送信する場合は、パートナーを指名した後に\n「送信する」のチェックを入れてください。"));
        }
    }
    focusSliderOf(TabSheet1, TrackBar1);
}

void TForm7::CheckBox60Click()
{
    if (CheckBox60->Checked()) {
        // Sending goes off before the display goes on, since cueToTake refuses cues while both
        // directions are ticked.
        CheckBox59->setChecked(false);
        CheckBox58->setChecked(true);
    }
    focusSliderOf(TabSheet1, TrackBar1);
}

// ---------------------------------------------------------------------------
// The buttons

void TForm7::Button3Click()
{
    // The choice stays in ColorDialog1, where the wipe and Button12Click read it; a cancelled
    // dialog brings no notice.
    if (ColorDialog1.Execute(services_.dialogs))
        main_.warn(sj("指定した色は、元の文字色に「加算」されます。\n「加算」は、絵の具を混ぜるのではなく光線のそれです。\n\n"
                      "元が黒ならば、指定した色がそのまま出ます。\n元が白の場合は、どの様な色を加算しても白のままです。\n\n"
                      "元の文字色は、黒を推奨します。\nまた、背景色は、白の固定です。"));
    focusLineSlider();
}

void TForm7::Button12Click()
{
    if (partnerToTell())
        SendBatchToPartner(main_, settings::karaokeColourBatch(ColorDialog1.Color));
    focusLineSlider();
}

void TForm7::Button6Click()
{
    if (partnerToTell())
        SendBatchToPartner(main_, settings::karaokeOnBatch());
    // The boxes here are set even if no partner was told. Without one, CheckBox59Click takes its
    // tick back and says so.
    CheckBox58->setChecked(true);
    CheckBox59->setChecked(true);
    for (ui::CheckBox* box : {CheckBox60, CheckBox2, CheckBox3, CheckBox4})
        box->setChecked(false);
    focusLineSlider();
}

void TForm7::Button5Click()
{
    if (partnerToTell())
        SendBatchToPartner(main_, settings::karaokeOffBatch());
    focusLineSlider();
    // Clearing CheckBox58 also brings Button2 back through CheckBox58Click, and the character
    // page's roles end with it.
    for (ui::CheckBox* box : {CheckBox58, CheckBox59, CheckBox60, CheckBox2, CheckBox3, CheckBox4})
        box->setChecked(false);
}

// ---------------------------------------------------------------------------
// The step boxes and the splitter

void TForm7::Edit2Change() { keepKaraokeStepBox(*Edit2, *UpDown1); }
void TForm7::Edit3Change() { keepKaraokeStepBox(*Edit3, *UpDown2); }

void TForm7::UpDown1Click()
{
    focusLineSlider();
    // Writing the box runs Edit2Change, so a clicked value passes the same check as a typed one.
    ui::writePositionInto(*UpDown1, *Edit2);
}

void TForm7::UpDown2Click()
{
    focusLineSlider();
    ui::writePositionInto(*UpDown2, *Edit3);
}

void TForm7::Splitter1Moved()
{
    if (Panel2->Height() <= 0)
        Panel2->setHeight(1);
}

} // namespace mirelo::display
