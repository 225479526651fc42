// The karaoke pre-roll's player ("自動流し") and the list's file
// ("読込・保存") on the page "ｶﾗｵｹ前ロール": the buttons, the timers, the
// delay and the stretch, forwarding to the suite's player
// (karaoke_preroll.h), which plays the list over this window's line
// karaoke and the main window's input box.
#include "display-edition/tool_windows/karaoke_remote_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/up_down.h"
#include "suite/slides/slide_file.h"

namespace mirelo::display {

using text::sj;

void TForm7::connectPreroll()
{
    Button32->OnClick = [this] { Button32Click(); };
    Button33->OnClick = [this] { Button33Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Timer2->OnTimer = [this] { Timer2Timer(); };
    Timer3->OnTimer = [this] { Timer3Timer(); };
    Edit41->OnChange = [this] { Edit41Change(); };
    TrackBar3->OnChange = [this] { TrackBar3Change(); };
    Edit42->OnChange = [this] { Edit42Change(); };
    UpDown18->OnClick = [this] { UpDown18Click(); };
    CheckBox7->OnClick = [this] { CheckBox7Click(); };
}

slides::forms::RunTimingControls TForm7::runTiming() const
{
    return {Edit41, TrackBar3, Edit42, UpDown18, CheckBox7, {Edit42, UpDown18, Label42, Label43}};
}

// ---------------------------------------------------------------------------
// The player

void TForm7::Button32Click() { preroll_.start(); }

void TForm7::Button33Click() { preroll_.stop(); }

void TForm7::Button1Click() { preroll_.rewind(); }

void TForm7::Timer2Timer() { preroll_.stepTick(); }

void TForm7::Timer3Timer() { preroll_.countdownTick(); }

void TForm7::Edit41Change() { runTiming().delayChanged(preroll_.run()); }

void TForm7::TrackBar3Change() { runTiming().delaySliderChanged(); }

void TForm7::Edit42Change()
{
    runTiming().stretchChanged(preroll_.run());
    ui::followEdit(*UpDown18, *Edit42);
}

void TForm7::UpDown18Click() { ui::writePositionInto(*UpDown18, *Edit42); }

void TForm7::CheckBox7Click() { runTiming().clockModeChanged(); }

// ---------------------------------------------------------------------------
// The list's file

void TForm7::Button2Click()
{
    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare("txt", slides::kKaraokePrerollFileName, slides::kKaraokePrerollSaveFilter, main_.Startup.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    // Written whole and atomically; a failed save is shown and names no
    // file here.
    RichEdit1->saveToFile(d.Path.string());
    Label6->setCaption(sj(d.Path.filename().string()));
}

void TForm7::Button4Click()
{
    ui::OpenDialog& d = main_.OpenDialog1;
    d.prepare("txt", slides::kKaraokePrerollFileName, slides::kKaraokePrerollOpenFilter, main_.Startup.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    // A file larger than the list holds is refused whole, the list kept.
    RichEdit1->loadFromFile(d.Path.string(), static_cast<std::size_t>(slides::kKaraokePrerollListBytes));
    Label6->setCaption(sj(d.Path.filename().string()));
    if (const std::optional<std::string> notice = slides::slideFileSizeNotice(RichEdit1->Text().size()))
        main_.warn(*notice);
}

// ---------------------------------------------------------------------------
// The player's view

int TForm7::PrerollSteps::lineCount() const
{
    // As the list box counts its lines: the empty line after a final line
    // break (where the recorder appends the next one) is a line too.
    const std::string all = w_.RichEdit1->Text();
    const bool openLast = all.empty() || (all.size() >= 2 && all.compare(all.size() - 2, 2, "\r\n") == 0);
    return w_.RichEdit1->lineCount() + (openLast ? 1 : 0);
}

std::string TForm7::PrerollSteps::line(int index) const { return w_.RichEdit1->line(index); }

void TForm7::PrerollSteps::setSliderPosition(int position) { w_.TrackBar1->setPosition(position); }

void TForm7::PrerollSteps::nextLineStep() { w_.SendNextLineCue(); }

void TForm7::PrerollSteps::previousLineStep() { w_.SendPreviousLineCue(); }

void TForm7::PrerollSteps::commitCaption(const std::string& text)
{
    w_.main_.RichEdit1->setText(text);
    w_.main_.CommitInputPart();
}

void TForm7::PrerollSteps::stopRecording() { w_.CheckBox1->setChecked(false); }

std::int32_t TForm7::PrerollSteps::nowMs() const { return w_.services_.timeOfDay().msSinceMidnight(); }

bool TForm7::PrerollSteps::clockMode() const { return w_.CheckBox7->Checked(); }

void TForm7::PrerollSteps::setStepInterval(std::int32_t ms) { w_.Timer2->setInterval(ms); }

void TForm7::PrerollSteps::setCountdownInterval(std::int32_t ms) { w_.Timer3->setInterval(ms); }

std::string TForm7::PrerollSteps::nowText() const { return w_.Edit39->Text(); }

std::string TForm7::PrerollSteps::nextText() const { return w_.Edit40->Text(); }

void TForm7::PrerollSteps::showNow(const std::string& text) { w_.Edit39->setText(text); }

void TForm7::PrerollSteps::showNext(const std::string& text) { w_.Edit40->setText(text); }

void TForm7::PrerollSteps::showRemaining(const std::string& text) { w_.Edit38->setText(text); }

void TForm7::PrerollSteps::warn(const std::string& text) { w_.main_.warn(text); }

} // namespace mirelo::display
