// The template pre-roll's pages that are no roll keys: remote settings of
// the partner's display (background picture, desktop covers, scroll step),
// the telop options, the slide-style batch of roll 1, the clear buttons,
// the rules that tie the send switches together, and the splitters.
#include "input-edition/tool_windows/template_pre_roll_window.h"

#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/telop_window.h"
#include "suite/lan/receive_limits.h"
#include "suite/lan/settings_batch_send.h"
#include "platform/text/cp932.h"

namespace mirelo::input {

using text::intToStr;
using text::sj;

namespace {

// A batch the partner's monitor port would not take whole is refused.
void sendBatch(Tvesk2e& main, const std::vector<Bytes>& setLines)
{
    if (!lan::sendSettingsBatch(main.LanStation, setLines))
        lan::tellTooLongToSend(main);
}

} // namespace

// ---------------------------------------------------------------------------
// Remote settings: each a batch to the partner, whatever its state (the
// partner takes batches from its own partner only).

void TForm11::SendOneSetting(const Bytes& line)
{
    // Each call makes a batch of its own, so the cover picture's name and its show line, sent by
    // two calls from SendRollStep, go out as two batches.
    main_.SettingsMemo->clear();
    sendBatch(main_, {line});
}

void TForm11::SendDesktopCoverOn()
{
    main_.SettingsMemo->clear();
    // The order counts: the setting is first put to false and then to true within one batch, so
    // the last word is on.
    sendBatch(main_, {sj("$set$272:false:デスクトップを画でカバーする"), sj("$set$272:true:デスクトップを画でカバーする")});
}

void TForm11::SendHtmlCover(const Bytes& text)
{
    main_.SettingsMemo->clear();
    // The name goes ahead of the line that turns the cover on, and both travel in the same batch.
    sendBatch(main_, {roll::htmlCoverNameLine(text), roll::htmlCoverOnLine()});
}

void TForm11::Button10Click()
{
    // The partner was checked when CheckBox14 was ticked and is not checked again here. With the
    // switch off, the button only returns the focus.
    if (CheckBox14->Checked())
        SendOneSetting(sj("$set$605:true:ビットマップ表示ｏｎ／ｏｆｆ"));
    FocusSelectedRoll();
}

void TForm11::Button11Click()
{
    if (CheckBox14->Checked())
        SendOneSetting(sj("$set$605:false:ビットマップ表示ｏｆｆ"));
    FocusSelectedRoll();
}

void TForm11::Button12Click()
{
    if (CheckBox15->Checked())
        SendDesktopCoverOn();
    FocusSelectedRoll();
}

void TForm11::Button13Click()
{
    if (CheckBox15->Checked())
        SendOneSetting(sj("$set$272:false:デスクトップを画でカバーしない"));
    FocusSelectedRoll();
}

void TForm11::Button14Click()
{
    // This sends the switch-on line alone, without a name, whereas SendHtmlCover sends both.
    if (CheckBox16->Checked())
        SendOneSetting(roll::htmlCoverOnLine());
    FocusSelectedRoll();
}

void TForm11::Button15Click()
{
    if (CheckBox16->Checked())
        SendOneSetting(sj("$set$405:false:デスクトップをhtmlでカバーしない"));
    FocusSelectedRoll();
}

void TForm11::Edit3Change()
{
    // An empty field is refilled and left at once, because going on with the empty text would end
    // in the conversion error below.
    const Bytes t = Edit3->Text();
    if (t.empty()) {
        // That change sends the 1.
        Edit3->setText("1");
        return;
    }
    // Only a step of 1 or more goes: a text that is none is reported and
    // nothing is sent.
    if (!roll::isScrollSpeed(t))
        throw text::ConvertError(t);
    // Outside interactive mode nothing is sent, but the up-down still follows the text.
    if (main_.InteractiveMode())
        SendOneSetting("$set$620:" + t + sj(":スクロール速度即変更"));
    // The comparison ends the round trip with UpDown2Click: a text written from the position
    // equals it and sets nothing. A typed "05" differs from "5", so the position is set to 5.
    if (t != intToStr(UpDown2->Position()))
        UpDown2->setPosition(text::strToInt(t));
}

void TForm11::UpDown2Click() { Edit3->setText(intToStr(UpDown2->Position())); }

// ---------------------------------------------------------------------------
// The switch rules

bool TForm11::refusedWithoutPartner(ui::CheckBox& box)
{
    // Slot 0 means that no partner is named. True tells the caller that the tick was taken back
    // and that it must leave the competing switches alone.
    if (main_.MemberTable.PartnerSlot != 0)
        return false;
    box.setChecked(false);
    main_.warn(sj("パートナーが指名されていません。"));
    return true;
}

void TForm11::CheckBox14Click()
{
    if (!CheckBox14->Checked()) {
        FocusSelectedRoll();
        return;
    }
    // Roll 2 goes out either as a telop or as picture names. SendRollStep tests the telop switch
    // first, so with CheckBox7 left on the picture setting would never be reached.
    if (!refusedWithoutPartner(*CheckBox14))
        CheckBox7->setChecked(false);
}

void TForm11::CheckBox15Click()
{
    if (!CheckBox15->Checked()) {
        FocusSelectedRoll();
        return;
    }
    if (refusedWithoutPartner(*CheckBox15))
        return;
    // Roll 3 has three competing uses, telop, cover picture and HTML cover, and ticking one of
    // them clears the other two.
    CheckBox8->setChecked(false);
    CheckBox16->setChecked(false);
}

void TForm11::CheckBox16Click()
{
    if (!CheckBox16->Checked()) {
        FocusSelectedRoll();
        return;
    }
    if (refusedWithoutPartner(*CheckBox16))
        return;
    CheckBox8->setChecked(false);
    CheckBox15->setChecked(false);
}

void TForm11::CheckBox6Click()
{
    // Only ticking clears the rival switch; unticking does not bring it back. The telop and the
    // slide-style batch both claim roll 1.
    if (CheckBox6->Checked())
        CheckBox17->setChecked(false);
    FocusSelectedRoll();
}

void TForm11::CheckBox7Click()
{
    if (CheckBox7->Checked())
        CheckBox14->setChecked(false);
    FocusSelectedRoll();
}

void TForm11::CheckBox8Click()
{
    if (CheckBox8->Checked()) {
        CheckBox15->setChecked(false);
        CheckBox16->setChecked(false);
    }
    FocusSelectedRoll();
}

void TForm11::CheckBox17Click()
{
    if (CheckBox17->Checked()) {
        // The batch takes whole lines and leaves the roll as it is, so the telop use, the part
        // before the caret, the deletion of sent text and the joining to the line above are all
        // switched off.
        CheckBox6->setChecked(false);
        CheckBox3->setChecked(false);
        CheckBox2->setChecked(false);
        CheckBox22->setChecked(false);
    }
    FocusSelectedRoll();
}

void TForm11::CheckBox22Click()
{
    if (!CheckBox22->Checked())
        return;
    // Joining sent text to the line above goes together with sending the part before the caret and
    // deleting it from the roll, so both are forced on. Unticking leaves them as they are.
    CheckBox2->setChecked(true);
    CheckBox3->setChecked(true);
    FocusSelectedRoll();
}

void TForm11::CheckBox23Click()
{
    // This only explains the format; the switch takes effect in SendRollStep, where it decides
    // between parsing the line and taking it whole as the telop's text.
    if (CheckBox23->Checked() && main_.InteractiveMode())
        main_.warn(sj("テロップ文の後に、半角のカンマで区切った設定を送信します。\n"
                      "テロップ文に半角のカンマは使えません。\n"
                      "テロップ文に半角のカンマを入れたい時は、チェックを外してください。\n\n"
                      "設定付きテロップ前ロールは、「お知らせ」ウィンドの「送信」ページの\n"
                      "「 テンプレート前ロールに設定付きテロップ文を追記する」で作ります。"));
}

// ---------------------------------------------------------------------------
// Telop options

void TForm11::ApplyTelopOptions()
{
    // SendRollStep calls this before every telop, so these boxes of the telop window are
    // overwritten each time by what CheckBox13 says. CheckBox9 is touched only when that is
    // ticked.
    TForm15& t = main_.program().telopWindow();
    if (CheckBox13->Checked()) {
        t.CheckBox11->setChecked(true);
        t.CheckBox9->setChecked(false);
        t.CheckBox5->setChecked(false);
        t.CheckBox8->setChecked(false);
    } else {
        t.CheckBox11->setChecked(false);
        t.CheckBox5->setChecked(true);
        t.CheckBox8->setChecked(false);
    }
}

void TForm11::Button9Click()
{
    TForm15& t = main_.program().telopWindow();
    t.CheckBox8->setChecked(false);
    t.CheckBox5->setChecked(true);
    // CheckBox4 stands for the telop sent out and CheckBox5 for the one shown here, as in
    // SendRollStep, so only the sides in use are stopped.
    if (CheckBox4->Checked())
        t.SendTelopStop();
    if (CheckBox5->Checked())
        t.StopTelop();
    FocusSelectedRoll();
}

// ---------------------------------------------------------------------------
// The slide-style batch of roll 1

bool TForm11::SendRollLines(const Bytes& line)
{
    // True means that the line was a comment and was neither sent nor kept.
    if (roll::isCommentLine(line))
        return true;
    if (roll::isBatchEndLine(line)) {
        main_.SendWordProcessorLine(line);
        // Counted as shown at once: the lines appear when the screen is
        // next drawn, without scrolling in.
        caption::ScrollState& s = main_.Screen.scroll();
        // The flag is put back to its earlier value rather than to false, in case a rewrite was
        // already under way.
        const bool rewriting = s.BufferRewriting;
        s.BufferRewriting = true;
        for (const Bytes& l : slideStyleBuffer_)
            main_.Screen.append(l == roll::kEmptyBatchLine ? Bytes{} : l, false);
        s.BufferRewriting = rewriting;
        // The count is taken after the appends, and the shown line is set equal to it, so no line
        // is left waiting to scroll in.
        s.LineCount = main_.RichEdit2->lineCount();
        s.ShownLine = s.LineCount;
        slideStyleBuffer_.clear();
        return false;
    }
    if (line == roll::kBatchAbort) {
        main_.SendWordProcessorLine(line);
        slideStyleBuffer_.clear();
        return false;
    }
    // An empty line travels and is kept as the placeholder, and the end line turns it back. After
    // "A" and an empty line, the buffer holds "A" and the placeholder, and the screen receives "A"
    // and an empty line.
    const Bytes sent = line.empty() ? Bytes(roll::kEmptyBatchLine) : line;
    main_.SendWordProcessorLine(sent);
    slideStyleBuffer_.push_back(sent);
    return false;
}

void TForm11::Button16Click()
{
    if (CheckBox17->Checked())
        main_.SendWordProcessorLine(Bytes(roll::kBatchAbort));
    // The kept lines are dropped even when the batch switch is off and no abort is sent, so the
    // next batch starts empty.
    slideStyleBuffer_.clear();
    FocusSelectedRoll();
}

// ---------------------------------------------------------------------------
// Splitters

void TForm11::Splitter2Moved()
{
    // A width of 0 or 1 becomes 4, while 2 and 3 are left as dragged.
    if (Panel4->Width() < 2)
        Panel4->setWidth(4);
}

void TForm11::Splitter3Moved()
{
    if (Panel5->Width() < 2)
        Panel5->setWidth(4);
}

void TForm11::Splitter4Moved()
{
    if (Panel1->Width() < 2)
        Panel1->setWidth(2);
}

} // namespace mirelo::input
