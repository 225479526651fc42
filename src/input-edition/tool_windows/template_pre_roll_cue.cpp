// The template pre-roll's cue linkage: after every key release in the
// chosen roll its caret line goes to the members on the cue port, and a
// following window scrolls its chosen roll to the line it receives, a third
// of the way down the view, optionally selecting it.
#include "input-edition/tool_windows/template_pre_roll_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::input {

using text::sj;
using ui::place;

namespace {

constexpr const char* kSendNote =
    "「送」(送信)のチェックを入れて、下のロールを指定すると、\n入力班全員にカーソル位置の行番を送信します。\n\n＜注意＞\n"
    "「モニターに送信」の様に送信先は選べません。 ";
constexpr const char* kFollowNote =
    "「受」(受信)のチェックを入れて、下のロールを指定すると、\n送信されて来た行番に前ロールをスクロールします。\n\n"
    "表示していない前ロールを指定した場合は、スクロールしません。\n行番号を表示しておくと、どこを流しているか判り易いと思います。\n"
    "表示する行を連動するだけですから、修正などは反映されません。\n修正を見るためにモニターも表示すると良いと思います。 ";
constexpr const char* kHighlightNote =
    "「連動行反転」のチェックを入れておくと、\n「前ロール連動」で「受」(受信)のチェックを入れた時\n送信元のカーソル位置を反転表示します。\n\n"
    "＜注意＞\nこの機能を使うと、このＭｉｒｅｌｏは、以下の理由で、 \n前ロールの監視専用になってしまいます。\n\n"
    "「連動行反転」のチェックが入っていると、「テンプレート前ロール」\nの送信されて来た行番にカーソルが飛んでしまいます。\n"
    "このため、「メインウィンド」の入力部での入力はもちろん、\n「テンプレート前ロール」でＦ１で送信したり、修正するなどの操作が、\n"
    "非常に難しくなります。 \n操作する時は「連動行反転」のチェックを外してください。\n"
    "「連動」は、スクロールを連動させるだけで、前ロールを修正したことは \nわかりません。「テンプレート前ロールモニター」も同時に使ってください。";

} // namespace

net::UdpSocket* TForm11::openCueLinkage()
{
    LinkagePage = ui::Control::create<ui::TabSheet>(PageControl1, "LinkagePage", sj("連動"));
    LinkagePage->setBounds(0, 0, 294, 93);
    auto* link = place<ui::GroupBox>(LinkagePage, "GroupBox12", 4, 2, 190, 68, sj("前ロール連動"));
    CheckBox19 = place<ui::CheckBox>(link, "CheckBox19", 8, 14, 40, 18, sj("送"));
    // Each roll's radio as wide as its button and digit.
    auto* sendRolls = place<ui::GroupBox>(link, "GroupBox13", 4, 32, 90, 34, sj("ﾛｰﾙ"));
    RadioButton9 = place<ui::RadioButton>(sendRolls, "RadioButton9", 4, 12, 28, 18, sj("１"));
    RadioButton10 = place<ui::RadioButton>(sendRolls, "RadioButton10", 32, 12, 28, 18, sj("２"));
    RadioButton11 = place<ui::RadioButton>(sendRolls, "RadioButton11", 60, 12, 28, 18, sj("３"));
    CheckBox20 = place<ui::CheckBox>(link, "CheckBox20", 96, 14, 40, 18, sj("受"));
    auto* followRolls = place<ui::GroupBox>(link, "GroupBox14", 96, 32, 90, 34, sj("ﾛｰﾙ"));
    RadioButton12 = place<ui::RadioButton>(followRolls, "RadioButton12", 4, 12, 28, 18, sj("１"));
    RadioButton13 = place<ui::RadioButton>(followRolls, "RadioButton13", 32, 12, 28, 18, sj("２"));
    RadioButton14 = place<ui::RadioButton>(followRolls, "RadioButton14", 60, 12, 28, 18, sj("３"));
    CheckBox21 = place<ui::CheckBox>(LinkagePage, "CheckBox21", 4, 72, 94, 18, sj("連動行反転→"));
    place<ui::Label>(LinkagePage, "Label15", 98, 75, 98, 14, sj("↑反転時操作不可"));

    CheckBox19->OnClick = [this] { CheckBox19Click(); };
    CheckBox20->OnClick = [this] { CheckBox20Click(); };
    CheckBox21->OnClick = [this] { CheckBox21Click(); };
    RadioButton9->OnClick = [this] { RadioButton9Click(); };
    RadioButton10->OnClick = [this] { RadioButton10Click(); };
    RadioButton11->OnClick = [this] { RadioButton11Click(); };
    RadioButton12->OnClick = [this] { RadioButton12Click(); };
    RadioButton13->OnClick = [this] { RadioButton13Click(); };
    RadioButton14->OnClick = [this] { RadioButton14Click(); };

    // Open from creation to exit, also while the window is hidden; the
    // cue port stays at 6720 on every channel and is never enciphered.
    return &main_.LanStation.open(PortRole::Cue, [this](const std::string& text, const std::string& from) {
        NMUDP5DataReceived(text, from);
    });
}

// ---- the switches

void TForm11::CheckBox19Click() { explainWhenTicked(*CheckBox19, kSendNote); }

void TForm11::CheckBox20Click() { explainWhenTicked(*CheckBox20, kFollowNote); }

void TForm11::CheckBox21Click() { explainWhenTicked(*CheckBox21, kHighlightNote); }

int TForm11::cueSendRoll() const { return checkedRoll(RadioButton9, RadioButton10, RadioButton11); }

int TForm11::cueFollowRoll() const { return checkedRoll(RadioButton12, RadioButton13, RadioButton14); }

// ---- sending

void TForm11::SendCueOfRoll(int k)
{
    if (!CheckBox19->Checked() || cueSendRoll() != k)
        return;
    const ui::RichEdit& r = *rollBox(k);
    SendPreRollCue(roll::cueText(r.lineAt(r.SelStart())));
}

void TForm11::SendPreRollCue(const Bytes& text) { main_.LanStation.sendToMembers(PortRole::Cue, text); }

// ---- following

void TForm11::NMUDP5DataReceived(const Bytes& text, const std::string& fromAddress)
{
    // The station dropped 256 bytes or more and cut the text at its first
    // zero byte.
    if (!Visible() || !CheckBox20->Checked())
        return;
    // The cue port is the same on every channel: without this, any team on
    // the LAN would steer our rolls.
    if (!main_.TakesWindowChangesFrom(fromAddress))
        return;
    const int k = cueFollowRoll();
    if (k < 0 || !rollShown(k))
        return;
    // A cue that names no line is nobody's to report: it moves nothing.
    const std::optional<int> line = roll::readCue(text);
    if (!line)
        return;
    followCue(*rollBox(k), *line);
}

void TForm11::followCue(ui::RichEdit& r, int line)
{
    // A line beyond the roll's end is its last line.
    const int n = std::min(line, std::max(0, r.lineCount() - 1));
    r.selectLine(n);
    r.setSelLength(0);
    r.scrollCaret();
    r.scrollLines(roll::cueScrollLines(n, r.TopLine(), r.clientHeight(), r.fontHeight()));
    if (CheckBox21->Checked()) {
        // The focus goes to the roll as the system moves it between the
        // windows of one program: its window becomes the active one while
        // the program is in front, and is the roll's next time it is.
        if (app().hasActiveWindow())
            BringToFront();
        r.SetFocus();
        // The line with its line break, as far as the text goes.
        r.selectLine(n);
    }
}

} // namespace mirelo::input
