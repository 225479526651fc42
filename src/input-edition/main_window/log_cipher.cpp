// The enciphered save of the caption log. The lines 0 to LogLineCount - 1
// and the pass phrase are taken once, at the start; then every line of the
// check pass and of the two output passes is a turn of its own on the
// message loop, so that typing, received lines and timers go on while a
// long log is enciphered. Lines that arrive meanwhile lie beyond
// LogLineCount, and edits of earlier lines reach only the buffer.
#include "input-edition/main_window/main_window.h"

#include "suite/logs/log_cipher.h"
#include "suite/logs/log_cipher_run.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <utility>

namespace mirelo::input {

using text::sj;

struct Tvesk2e::LogSave {
    logs::LogEncipherer cipher;
    std::function<void(const Bytes&)> done;
    logs::LogCipherRun run;
    LogSave(std::vector<Bytes> lines, Bytes key, std::function<void(const Bytes&)> d, sys::Scheduler& s,
            std::function<bool()> step, std::function<void()> end)
        : cipher(std::move(lines), std::move(key)), done(std::move(d)), run(s, std::move(step), nullptr, std::move(end))
    {
    }
};

namespace {

// The class library's clBlue (red + 256 green + 65536 blue).
constexpr ui::Color kClBlue = 0xFF0000;

Bytes progressText(std::size_t done, std::size_t total)
{
    return text::intToStr(static_cast<long long>(done)) + "/" + text::intToStr(static_cast<long long>(total)) +
           sj("　暗号化保存処理中");
}

void setLabelColour(ui::Label& label, ui::Color c)
{
    ui::FontSpec f = label.font();
    f.Color = c;
    label.setFont(f);
}

} // namespace

void Tvesk2e::StartLogEncipherment(std::function<void(const Bytes& file)> done)
{
    std::vector<Bytes> lines;
    const int n = std::clamp(LogLineCount, 0, RichEdit2->lineCount());
    lines.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        lines.push_back(RichEdit2->line(i));
    logSave_ = std::make_shared<LogSave>(
        std::move(lines), logs::EffectiveLogKey(Edit2->Text(), LogFallbackPassPhrase), std::move(done),
        services_.scheduler,
        [this]() {
            stepLogSave();
            return !logSave_->cipher.done();
        },
        [this]() { endLogSave(); });

    RichEdit6->clear();
    Panel2->setBounds(1, 23, Width(), Height() / 2);
    Panel2->Show();
    Panel2->BringToFront();
    RichEdit6->addLine(sj("暗号化保存処理中です。"));
    setLabelColour(*Label104, ui::clRed);

    if (finishingLogSaves_) {
        while (!logSave_->cipher.done())
            stepLogSave();
        endLogSave();
        return;
    }
    logSave_->run.start();
}

void Tvesk2e::stepLogSave()
{
    LogSave& s = *logSave_;
    if (!s.cipher.done()) {
        const bool checking = s.cipher.pass() == logs::LogEncipherer::Pass::Check;
        Label104->setCaption(progressText(s.cipher.progress(), s.cipher.lineCount()));
        s.cipher.step();
        if (checking && s.cipher.pass() != logs::LogEncipherer::Pass::Check) {
            RichEdit6->clear();
            setLabelColour(*Label104, kClBlue);
        }
    }
}

void Tvesk2e::endLogSave()
{
    std::shared_ptr<LogSave> ended = std::move(logSave_);
    const Bytes file = logs::JoinFileLines(ended->cipher.fileLines());
    RichEdit6->setText(file);
    Panel2->Hide();
    // The next waiting save starts even when this one's ending fails.
    struct Next {
        Tvesk2e& w;
        ~Next()
        {
            if (w.finishingLogSaves_ || w.waitingLogSaves_.empty() || w.LogSaveRunning())
                return;
            std::function<void()> save = std::move(w.waitingLogSaves_.front());
            w.waitingLogSaves_.erase(w.waitingLogSaves_.begin());
            w.RunLogSave(std::move(save));
        }
    } next{*this};
    if (ended->done)
        ended->done(file);
}

void Tvesk2e::FinishLogSaves()
{
    const bool finishing = finishingLogSaves_;
    finishingLogSaves_ = true;
    if (logSave_) {
        logSave_->run.cancel();
        while (!logSave_->cipher.done())
            stepLogSave();
        endLogSave();
    }
    // Each waiting save to its end, in the order they came.
    while (!waitingLogSaves_.empty()) {
        std::function<void()> save = std::move(waitingLogSaves_.front());
        waitingLogSaves_.erase(waitingLogSaves_.begin());
        save();
    }
    finishingLogSaves_ = finishing;
}

bool Tvesk2e::SaveLogEncrypted()
{
    // At exit: the save runs to its end in place.
    const bool finishing = finishingLogSaves_;
    finishingLogSaves_ = true;
    StartLogEncipherment({});
    finishingLogSaves_ = finishing;
    return true;
}

} // namespace mirelo::input
