// Encrypting the source box into a file: the box's lines (as written, not
// as wrapped) and the pass phrase taken once, the check pass and the two
// output passes a line a turn, the encrypted lines shown over the source
// box while they are made, and the file written whole at the end.
#include "log-viewer/log_viewer_window.h"

#include "log-viewer/window_parts.h"
#include "log-viewer/window_runs.h"

#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

#include <utility>

namespace mirelo::logviewer {

using text::sj;


namespace {

// The source box's lines as the user wrote them: its text cut at each line
// break, whatever its rows are.
std::vector<Bytes> writtenLines(const Bytes& text)
{
    std::vector<Bytes> lines;
    if (text.empty())
        return lines;
    std::size_t at = 0;
    for (;;) {
        const std::size_t br = text.find("\r\n", at);
        if (br == Bytes::npos) {
            if (at < text.size())
                lines.push_back(text.substr(at));
            return lines;
        }
        lines.push_back(text.substr(at, br - at));
        at = br + 2;
    }
}

} // namespace

void TForm1::Button7Click()
{
    if (encrypt_)
        return;
    setLabel(*Label11, sj("暗号化処理中"), ui::clRed);
    Button7->Hide();
    std::vector<Bytes> lines = writtenLines(RichEdit1->Text());
    if (lines.empty()) {
        // An empty file could never be read back.
        services_.dialogs.showMessage(sj("暗号化するログがありません。"));
        setLabel(*Label11, sj("暗号化未処理"), ui::clBlack);
        Button7->Show();
        return;
    }
    SaveDialog1.prepare("txt", "暗号化ログ.txt", "暗号化ログ(*.txt)|*.txt|全てのファイル(*.*)|*.*", {});
    if (!SaveDialog1.Execute(services_.dialogs)) {
        setLabel(*Label11, sj("暗号化未処理"), ui::clBlack);
        Button7->Show();
        return;
    }
    Label9->setCaption(ui::chosenFileName(SaveDialog1.Path));
    encrypt_ = std::make_unique<Encrypt>(
        services_.scheduler, std::move(lines), logs::EffectiveLogKey(Edit2->Text(), LogFallbackPassPhrase),
        SaveDialog1.Path,
        [this]() {
            logs::LogEncipherer& e = encrypt_->cipher;
            const bool wasCheck = e.pass() == logs::LogEncipherer::Pass::Check;
            const std::size_t before = e.fileLines().size();
            e.step();
            if (wasCheck && e.pass() != logs::LogEncipherer::Pass::Check) {
                RichEdit2->clear();
                RichEdit2->setBounds(1, Splitter2->Top() + Splitter2->Height() + 3, RichEdit1->Width(),
                                     RichEdit1->Height());
                RichEdit2->Show();
                RichEdit2->BringToFront();
                setLabelColour(*Label11, kClBlue);
            }
            if (e.fileLines().size() > before)
                RichEdit2->addLine(e.fileLines().back());
            return !e.done();
        },
        [this]() {
            const logs::LogEncipherer& e = encrypt_->cipher;
            if (e.pass() == logs::LogEncipherer::Pass::Check) {
                const std::size_t index = e.progress() - 1;
                if (index % 10 == 0)
                    Label11->setCaption(progressText(index, e.lineCount()));
            } else if (!e.done() && e.counter() % 10 == 0 && !e.fileLines().empty()) {
                Label11->setCaption(progressText(e.fileLines().size(), e.lineCount()));
            }
        },
        [this]() { endEncrypt(); });
    encrypt_->run.start();
}

void TForm1::endEncrypt()
{
    const std::unique_ptr<Encrypt> ended = std::move(encrypt_);
    RichEdit2->Hide();
    std::string error;
    if (!sys::writeFileAtomically(ended->path, logs::JoinFileLines(ended->cipher.fileLines()), &error)) {
        services_.dialogs.showMessage(sj("暗号化したログを保存できませんでした。\r\n") + sj(error));
        setLabel(*Label11, sj("暗号化未処理"), ui::clBlack);
        Button7->Show();
        return;
    }
    setLabel(*Label11, sj("暗号化保存完了"), ui::clBlack);
    Button7->Show();
}

} // namespace mirelo::logviewer
