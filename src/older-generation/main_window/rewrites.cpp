// Rewrites on the rewrite port: each sender's corrected lines are
// collected apart until its end marker, then shown at once under the
// correction mark, which "修正前の文を削除" reads back.
#include "older-generation/main_window/main_window.h"

#include "platform/text/cp932.h"

namespace mirelo::older {

using text::sj;

void Tvesk2e::NMUDP3DataReceived(const std::string& fromAddress, const Bytes& text)
{
    if (!CheckBox41->Checked())
        return;
    Edit20->setText(text);
    const std::optional<std::vector<Bytes>> block = RewriteBatches.add(fromAddress, text);
    if (text != lan::rewriteEndMarker())
        RecordLine(fromAddress, sj("（送修正）") + text);
    ForwardReceived(lan::PortRole::Rewrite, text, fromAddress);
    if (block) {
        LastLineIsOwn = false;
        TakeMarkOptions();
        const bool marks = CheckBox50->Checked();
        const bool join = CheckBox8->Checked();
        caption::ScrollState& s = Screen.scroll();
        // The block is shown at once, not scrolled in.
        const bool rewriting = s.BufferRewriting;
        s.BufferRewriting = true;
        // The old mark goes in either mode: a final mark line becomes an
        // empty line before the corrected lines.
        if (marks)
            Screen.removeEndMark(true);
        if (CheckBox29->Checked())
            Screen.append(lan::correctionMarkerLine(static_cast<int>(block->size())), false);
        for (const Bytes& line : *block)
            Screen.append(lan::displayLineOfRewrite(line), false);
        if (marks)
            Screen.setEndMark(join);
        s.BufferRewriting = rewriting;
        s.LineCount = s.ShownLine = RichEdit2->lineCount();
        RedrawScreen1();
        if (FramelessMode)
            RedrawScreen2();
    }
    // No undo reaches back across a rewrite.
    ResetLineHistory();
}

} // namespace mirelo::older
