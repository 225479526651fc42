// The input part's commit: the text of the input part (or of another
// committing window) goes the one commit road, which this window's view
// steers: shown here unless it goes to the channel or the check palettes,
// the partner's monitor blanked, copied, forwarded to the companion
// program, sent and recorded, and the input part emptied for the next line.
#include "older-generation/main_window/main_window.h"

#include "suite/logs/record_line.h"
#include "platform/text/cp932.h"

namespace mirelo::older {

using text::sj;

namespace {

bool firstLineIsEmpty(const Bytes& text) { return text.empty() || text.starts_with("\r\n"); }

} // namespace

void Tvesk2e::CommitInputPart()
{
    if (CheckBox53->Checked()) {
        // The text before the caret; the selection stays for the commit's
        // end, which deletes it and leaves what follows the caret.
        const int caret = RichEdit1->SelStart();
        RichEdit1->setSelStart(0);
        RichEdit1->setSelLength(caret);
        SendInputLine(RichEdit1->SelText());
        return;
    }
    Bytes text;
    for (const Bytes& l : RichEdit1->lines())
        text += l;
    SendInputLine(text);
}

bool Tvesk2e::SendInputLine(const Bytes& text)
{
    // The line is a string up to its first NUL: what follows it is neither
    // counted nor sent.
    return commitRoad.commit(text.substr(0, text.find('\0')));
}

void Tvesk2e::SendTextToPalette(const Bytes& text) { LanStation.sendToMembers(lan::PortRole::Palette, text); }

void Tvesk2e::RecordOwnLine(const Bytes& rest)
{
    if (CheckBox32->Checked())
        Explanation->appendLine(logs::recordLine(services_.timeOfDay().msSinceMidnight(), sj("[自分]"), rest));
}

void Tvesk2e::CommitSteps::refuseTooLong() { w_.tell(sj("全角256字以上の文字を送ろうとした。")); }

void Tvesk2e::CommitSteps::commitStarts()
{
    w_.UndoInProgress = false;
    // A palette commit leaves this display, and what an undo may take
    // back, as they are.
    if (toPalette())
        return;
    w_.OwnLastChange = true;
    w_.LastLineIsOwn = true;
}

bool Tvesk2e::CommitSteps::sendToAll() const { return w_.CheckBox73->Checked(); }

void Tvesk2e::CommitSteps::showOwnLine(const std::string& text)
{
    // An empty input goes into the history as an empty text.
    w_.TakeMarkOptions();
    caption::CaptionScreen& screen = w_.Screen;
    screen.buffer().pushLine(text);
    const bool join = w_.CheckBox8->Checked();
    if (screen.options().endMarks == caption::EndMarks::InputPosition)
        screen.appendAtEndMark(text, join, true);
    else
        screen.append(text, join);
}

bool Tvesk2e::CommitSteps::hasPartner() const { return w_.MemberTable.HasPartner; }

void Tvesk2e::CommitSteps::sendToPartnerMonitor(const std::string& text) { w_.LanStation.sendToPartnerMonitor(text); }

bool Tvesk2e::CommitSteps::copiesCommits() const { return w_.CheckBox82->Checked(); }

void Tvesk2e::CommitSteps::copyCommit(const std::string& text)
{
    w_.RichEdit4->setText(text);
    w_.RichEdit4->selectAll();
    // A clipboard another program holds open costs the copy, never the
    // commit.
    try {
        w_.services_.clipboard.setText(w_.RichEdit4->SelText());
    } catch (const std::exception&) {
    }
}

void Tvesk2e::CommitSteps::forwardCommit(const std::string& text)
{
    if (w_.CheckBox20->Checked() || w_.CheckBox21->Checked())
        w_.ForwardToCompanion(text);
}

bool Tvesk2e::CommitSteps::lanInput() const { return w_.CheckBox22->Checked(); }

bool Tvesk2e::CommitSteps::toPalette() const { return w_.CheckBox69->Checked(); }

void Tvesk2e::CommitSteps::sendToPalette(const std::string& text)
{
    w_.SendTextToPalette(text);
    w_.RecordOwnLine(sj("（修正パレットに送信）") + text);
}

void Tvesk2e::CommitSteps::sendToMembers(const std::string& text)
{
    w_.SendTextToMembers(text);
    w_.RecordOwnLine(text);
}

void Tvesk2e::CommitSteps::commitEnds()
{
    // The input part empties also when the line came from another window.
    ui::RichEdit& box = *w_.RichEdit1;
    if (w_.CheckBox53->Checked())
        box.setSelText({});
    else
        box.clear();
    const Bytes speaker = w_.Edit31->Text();
    if (!speaker.empty() && firstLineIsEmpty(box.Text())) {
        box.setText(speaker + box.Text());
        box.setSelStart(static_cast<int>(speaker.size()));
        box.setSelLength(0);
    }
}

} // namespace mirelo::older
