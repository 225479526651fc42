// The word-processor screen and the rewrites: "ワ" puts the display box
// itself over the caption screen, where the lines already shown can be
// corrected; "送" sends the lines on the screen to every checked member, and
// each member's display adds that block below blank rows and shows it at
// once. "再" goes back to the smooth screen. The texts and markers of the
// rewrite port are the suite's rules.
#include "suite/lan/comm_cipher.h"
#include "suite/lan/rewrites.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/main_window/station_view.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

void wireRewriteHandlers(Tvesk2e& w)
{
    // The block is collected line by line as it came: rows as the box would
    // break them are no concern of it.
    w.RewriteBatch->setWordWrap(false);
    w.Button12->OnClick = [&w]() { w.Button12Click(); };
    w.Button13->OnClick = [&w]() { w.Button13Click(); };
    w.Button14->OnClick = [&w]() { w.Button14Click(); };
}

// ---------------------------------------------------------------------------
// The two screens

void Tvesk2e::Button12Click() { ShowWordProcessorScreen(); }

// (ShowWordProcessorScreen and ShowSmoothScreen: screen_switch.cpp.)

void Tvesk2e::Button13Click()
{
    if (!CheckBox38->Checked()) {
        ShowSmoothScreen();
        return;
    }
    // The second monitor shows the smooth screen beside the word-processor
    // screen: "再" redraws both.
    Screen.scroll().LineCount = Screen.scroll().ShownLine = RichEdit2->lineCount();
    Screen.scroll().SubStep = 0;
    RedrawScreen1();
    RedrawScreen2();
    RichEdit1->SetFocus();
    warn(sj("「２ｎｄモニター用表示」に表示している時は、「ワ」ボタンを押すと、 \n"
            "「２ｎｄモニター用表示」を再描画します。「スムーズ画面」に戻るには\n"
            "「補助Ｗ」ページの「2ndモニターＷに表示する」のチェックを外してください。"));
}

// ---------------------------------------------------------------------------
// Sending

void Tvesk2e::Button14Click()
{
    const std::vector<Bytes> block = rewriteBlock(Screen.scroll().LineCount, RewriteRowCount, RichEdit2->lineCount(),
                                                  [this](int i) { return RichEdit2->line(i); });
    for (const Bytes& line : block)
        SendWordProcessorLine(line);
    ResetLineHistory();
    if (!CheckBox38->Checked())
        Screen.scroll().ShownLine = Screen.scroll().LineCount + RewriteRowCount;
    RichEdit1->SetFocus();
}

void Tvesk2e::SendWordProcessorLine(const Bytes& line)
{
    if (line != rewriteEndMarker())
        if (TForm7* recorder = program_.runningKaraokeRecorder())
            recorder->AppendRecordLine(sj("[自分]"), rewriteRecordText(line));
    // There is no broadcast mode for rewrites: the checked members only.
    LanStation.sendToMembers(PortRole::Rewrite, LanStation.encipherIfOn(sendableRewriteLine(line, CheckBox42->Checked())));
}

// ---------------------------------------------------------------------------
// Receiving

namespace {

// The collected block into the display buffer below DisplayRows empty
// lines, shown at once; with exactlyItsLines the screen shows just the
// block's lines for that moment (the page end).
void showRewriteBatch(Tvesk2e& w, bool exactlyItsLines)
{
    std::vector<Bytes> lines = w.RewriteBatch->lines();
    // The last one is the marker that ended the block.
    if (!lines.empty())
        lines.pop_back();
    w.RewriteBatch->clear();
    // The block is shown at once, not scrolled in: its lines are taken up
    // here as one, not one by one as captions (which would count them as a
    // backlog for the acceleration and the static display).
    const bool rewriting = w.Screen.scroll().BufferRewriting;
    w.Screen.scroll().BufferRewriting = true;
    for (int i = 0; i < w.Screen.scroll().DisplayRows; ++i)
        w.Screen.append({}, false);
    // LineCount marks where the block begins: when the full box lets its
    // oldest lines go, it moves with the lines that stay.
    w.Screen.scroll().LineCount = w.RichEdit2->lineCount();
    for (const Bytes& line : lines)
        w.Screen.append(displayLineOfRewrite(line), false);
    w.Screen.scroll().BufferRewriting = rewriting;
    const int rows = w.Screen.scroll().DisplayRows;
    if (exactlyItsLines)
        w.Screen.scroll().DisplayRows = w.RichEdit2->lineCount() - w.Screen.scroll().LineCount;
    w.Screen.scroll().LineCount = w.Screen.scroll().ShownLine = w.RichEdit2->lineCount();
    w.RedrawScreen1();
    if (w.Screen.scroll().Image2Mode)
        w.RedrawScreen2();
    w.Screen.scroll().DisplayRows = rows;
}

} // namespace

void MainStationView::rewrite(const std::string& fromAddress, const std::string& text)
{
    Tvesk2e& w = w_;
    // A block whose end never comes must not grow for ever: its oldest
    // lines go first.
    while (w.RewriteBatch->lineCount() >= kMostRewriteBatchLines)
        w.RewriteBatch->deleteLine(0);
    w.RewriteBatch->addLine(text);
    const RewriteKind kind = classifyRewrite(text);
    if (kind != RewriteKind::End)
        if (TForm7* recorder = w.program().runningKaraokeRecorder())
            recorder->AppendRecordLine("[" + fromAddress + "]", rewriteRecordText(text));
    switch (kind) {
    case RewriteKind::BlockReset: w.RewriteBatch->clear(); break;
    case RewriteKind::PageEnd: showRewriteBatch(w, true); break;
    case RewriteKind::End: showRewriteBatch(w, false); break;
    case RewriteKind::Line: break;
    }
    w.ResetLineHistory();
}

} // namespace mirelo::display
