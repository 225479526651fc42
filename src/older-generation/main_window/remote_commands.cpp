// The remote commands 600 to 605 of a partner's settings batch (or of a
// settings file) as this window carries them out, by the build's command
// table, and the reply to a picture that is not there.
#include "older-generation/main_window/display_metrics.h"
#include "older-generation/main_window/main_window.h"
#include "older-generation/older_build.h"
#include "older-generation/tool_windows/desktop_cover_window.h"
#include "platform/canvas/canvas.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "suite/settings/remote_commands.h"

namespace mirelo::older {

using text::intToStr;
using text::sj;

namespace {

class OlderCommandSteps final : public settings::RemoteCommandView {
public:
    explicit OlderCommandSteps(Tvesk2e& w) : w_(w) {}

    bool hasPartner() const override { return w_.MemberTable.HasPartner; }
    const settings::KeyTable& replyKeys() const override { return w_.SettingsBinding.keys(); }
    const settings::KeyValues& replyValues() const override { return w_.SettingsBinding; }
    std::string lineSpacingText() const override { return w_.Edit12->Text(); }
    void emptyMemo() override { w_.SettingsMemo->clear(); }
    // To the address the monitor socket holds, which is the partner's.
    void sendToPartnerMonitor(const std::string& datagram) override { w_.LanStation.sendToPartnerMonitor(datagram); }
    bool displayPageActive() const override { return false; }

    // 600: no acceleration, the base step in force, and the metrics from
    // the window's height and the display font, all lines in place.
    void redrawFromMetrics() override
    {
        Tvesk2e& w = w_;
        caption::ScrollState& s = w.Screen.scroll();
        s.Accelerating = false;
        w.Edit9->setText(intToStr(s.BaseStep));
        DisplayMetrics m;
        if (doubledPointMetrics(w.Height(), w.RichEdit2->font().Size, s.ScrollStep, m)) {
            s.DisplayRows = m.rows + (w.FramelessMode ? 1 : 0);
            s.LineSpacing = m.spacing;
            s.StepsPerLine = m.stepsPerLine;
            w.Edit8->setText(intToStr(s.DisplayRows));
            w.Edit12->setText(intToStr(s.LineSpacing));
            w.Edit10->setText(intToStr(s.StepsPerLine));
        }
        const int lines = w.RichEdit2->lineCount();
        s.LineCount = lines;
        s.ShownLine = lines;
        s.SubStep = 0;
        w.RedrawScreen1();
        w.RedrawScreen2();
    }
    void showPartnerMessage(const std::string& text) override { w_.tell(text); }
    void autoLineSpacing() override {}
    void toggleFrameless() override {}
    void focusAfterFramelessToggle() override {}
    void refreshFramelessScreen() override {}
    void autoAdjustFramelessMetrics() override {}
    void takeScrollStep(int, const std::string&) override {}

    void replyFileMissing() override { w_.ReportMissingPicture(); }
    void coverStaysOnTop(bool on) override
    {
        if (!w_.program().toolWindowsCreated())
            return;
        TForm9& cover = w_.program().desktopCoverWindow();
        if (on) {
            cover.setFormStyle(ui::Form::Style::StayOnTop);
            return;
        }
        cover.setFormStyle(ui::Form::Style::Normal);
        // Up over the cover and at once an ordinary window again.
        w_.setFormStyle(ui::Form::Style::StayOnTop);
        w_.setFormStyle(ui::Form::Style::Normal);
    }
    void clearBackgroundPicture() override { w_.ClearBackground1(); }
    // A bare name of the program folder, checked on the decoded text; any
    // other name, or a picture that does not decode, is a missing file.
    bool loadBackgroundPicture(const std::string& name) override
    {
        Tvesk2e& w = w_;
        if (w.ProgramFolder.empty())
            return false;
        const std::optional<std::filesystem::path> file = sys::existingProgramFile(w.ProgramFolder, name);
        if (!file)
            return false;
        ui::Bitmap picture;
        if (ui::loadPictureFile(picture, file->string(), sys::FollowLinks::No) != ui::PictureLoad::Loaded)
            return false;
        w.Image3->Picture() = picture;
        w.Image5->Picture() = picture;
        w.Image5->Invalidate();
        const std::size_t slash = name.rfind('\\');
        w.Label152->setCaption(slash == std::string::npos ? name : name.substr(slash + 1));
        return true;
    }
    void toggleBackground() override { w_.CheckBox15->setChecked(!w_.CheckBox15->Checked()); }
    void showBackground(bool on) override { w_.CheckBox15->setChecked(on); }

private:
    Tvesk2e& w_;
};

} // namespace

settings::ApplyStep Tvesk2e::SettingsSteps::command(int key, const std::string& value)
{
    OlderCommandSteps steps(w_);
    return w_.build().remoteCommands().run(steps, key, value);
}

void Tvesk2e::ReportMissingPicture()
{
    OlderCommandSteps steps(*this);
    settings::sendSettingsReply(steps, {sj(build().missingPictureReply)});
}

} // namespace mirelo::older
