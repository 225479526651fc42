// Reading an encrypted log: the file into the hidden box, its lines
// deciphered a line a turn at the chosen level, the check sum a line a
// turn, and only then, when the check holds, the plain lines into the
// hidden text box and painted. Nothing decrypted is written anywhere.
#include "log-viewer/log_viewer_window.h"

#include "log-viewer/decrypted_text_window.h"
#include "log-viewer/window_parts.h"
#include "log-viewer/window_runs.h"

#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

#include <utility>

namespace mirelo::logviewer {

using text::sj;


namespace {

const char* const kCannotRead = "パスワードが違うか、ファイルに変更が加えられている。";

} // namespace

void TForm1::Button8Click()
{
    // read_ is set for as long as a read runs; a second click must not replace the decipherer its
    // callbacks are using.
    if (read_)
        return;
    RichEdit4->clear();
    text_.RichEdit3->clear();
    setLabel(*Label12, sj("暗号解読中"), ui::clRed);
    Button8->Hide();

    OpenDialog1.prepare("txt", "暗号化ログ.txt", "暗号化ログ(*.txt)|*.txt|全てのファイル(*.*)|*.*", {});
    if (!OpenDialog1.Execute(services_.dialogs)) {
        setLabel(*Label12, sj("未処理"), ui::clBlack);
        Button8->Show();
        return;
    }
    const sys::FileRead file = sys::readWholeFile(OpenDialog1.Path, kBoxLimit);
    Label8->setCaption(ui::chosenFileName(OpenDialog1.Path));
    // The text box was cleared above, so this count describes the emptied box, not the chosen
    // file, whose lines arrive only in endRead().
    LineTotal = text_.RichEdit3->lineCount();
    // The up-down stops at 32767 while the track bar takes the full count: 40000 lines would give
    // 32767 and 40000.
    UpDown1->setMax(std::min(LineTotal, 32767));
    TrackBar1->setMax(LineTotal);
    if (!file.ok()) {
        services_.dialogs.showMessage(file.outcome == sys::FileRead::Outcome::TooLarge
                                          ? tooLargeMessage()
                                          : sj("指定したファイルがありません。"));
        setLabel(*Label12, sj("未処理"), ui::clBlack);
        Button8->Show();
        TrackBar1->SetFocus();
        return;
    }
    RichEdit4->setText(file.bytes);

    // Hosk3 is also what applies when no radio button is checked.
    const logs::CipherLevel level = RadioButton1->Checked()   ? logs::CipherLevel::Hosk1
                                    : RadioButton2->Checked() ? logs::CipherLevel::Hosk2
                                                              : logs::CipherLevel::Hosk3;
    // The callbacks reach the decipherer through read_, so the run may start only after this
    // assignment. The first does one step and returns false once the decipherer is done, the
    // second updates the label, the third finishes the read.
    read_ = std::make_unique<Read>(
        services_.scheduler, logs::SplitFileLines(file.bytes), logs::EffectiveLogKey(Edit1->Text(), LogFallbackPassPhrase),
        level,
        [this]() {
            // The pass is noted before the step to catch the one step that moves from Output to
            // Check; the label is then emptied and turned blue for the check's counts.
            const bool wasOutput = read_->cipher.pass() == logs::LogDecipherer::Pass::Output;
            read_->cipher.step();
            if (wasOutput && read_->cipher.pass() == logs::LogDecipherer::Pass::Check) {
                Label12->setCaption({});
                setLabelColour(*Label12, kClBlue);
            }
            return !read_->cipher.done();
        },
        [this]() {
            const logs::LogDecipherer& d = read_->cipher;
            if (d.pass() == logs::LogDecipherer::Pass::Output) {
                // The label changes at every tenth count while deciphering and at every hundredth
                // while checking, as in 300/1250.
                if (d.counter() % 10 == 0)
                    Label12->setCaption(progressText(d.progress(), d.lineCount()));
            } else if (d.pass() == logs::LogDecipherer::Pass::Check && d.progress() % 100 == 0) {
                Label12->setCaption(progressText(d.progress(), d.lineCount()));
            }
        },
        [this]() { endRead(); });
    if (read_->cipher.done()) {
        // The check character names no position: nothing to decipher.
        endRead();
        return;
    }
    read_->run.start();
}

void TForm1::endRead()
{
    // Taking the read out of the member lets Button8Click() accept a new one, while the local
    // keeps result valid until this method returns.
    const std::unique_ptr<Read> ended = std::move(read_);
    const logs::DecipheredLog& result = ended->cipher.result();
    if (!result.ok()) {
        refuseRead();
        return;
    }
    text_.RichEdit3->setText(logs::JoinFileLines(result.lines));
    UpdateScrollRange();
    Edit3->setText("0");
    DrawVisibleLines();
    setLabel(*Label12, sj("解読完了"), ui::clBlack);
    Button8->Show();
    TrackBar1->SetFocus();
}

// Ends a read whose result is not ok; endRead() comes here before it fills the text box, so no
// deciphered line has reached it.
void TForm1::refuseRead()
{
    text_.RichEdit3->clear();
    setLabel(*Label12, sj("解読できません。"), ui::clBlack);
    Button8->Show();
    services_.dialogs.showMessage(sj(kCannotRead));
    TrackBar1->SetFocus();
}

} // namespace mirelo::logviewer
