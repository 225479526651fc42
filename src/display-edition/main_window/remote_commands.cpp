// Remote settings and remote commands. A partner's remote-settings window,
// karaoke remote and handwriting pad send settings lines in a batch of
// "$set$" datagrams closed by "$end$" on the monitor port; the keys 600 to
// 625 among them are commands carried out when their line comes, by the
// suite's command table through this window's RemoteCommandSteps. A batch
// can change files, the channel and the pass phrase, so only the partner
// (and, on the dual-start channel, the other program on this PC) may send
// one: the station collects the batch and holds to that rule.
#include "display-edition/main_window/main_window.h"
#include "display-edition/main_window/station_view.h"
#include "display-edition/tool_windows/desktop_cover_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/remote_settings_window.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/web/page_reach.h"
#include "platform/web/web_browser.h"
#include "suite/lan/receive_limits.h"
#include "suite/lan/settings_batch_send.h"
#include "suite/settings/remote_commands.h"
#include "suite/settings/settings_file.h"
#include "suite/settings/settings_saving.h"
#include "suite/startup/startup_flow.h"

namespace mirelo::display {

using text::intToStr;
using text::sj;

namespace {

// Whether a name ends so, in either case (the ASCII tail of a CP932 name is
// its own characters: no trail byte is a dot).
bool endsWithNoCase(const Bytes& name, std::string_view tail)
{
    if (name.size() < tail.size())
        return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const char c = name[name.size() - tail.size() + i];
        if (c != tail[i] && !(c >= 'A' && c <= 'Z' && c - 'A' + 'a' == tail[i]))
            return false;
    }
    return true;
}

// What a partner may put on the web cover: a page of the network or a page
// of the program folder. Not a service of this PC (its loopback or own
// addresses, or a name that resolves to one): the user may show one, but
// from a partner, which any host of the LAN can make itself, that is how a
// stranger reads it on the audience screen. Nor a file of the folder that is no page, such as a settings
// file with the pass phrase, which the engine may show as text.
bool partnerMayCoverWith(const Bytes& address, const std::vector<std::string>& ownAddresses)
{
    if (address.starts_with(settings::kHttpScheme))
        return !ui::addressReachesThisPc(text::toUtf8(address), ownAddresses, ui::lookUpWebHost);
    return address.empty() || endsWithNoCase(address, ".html") || endsWithNoCase(address, ".htm");
}

// A received batch before it is applied: a cover address (404) the partner
// may not give is left out, and a cover command (618) naming one loses its
// value, so that it is answered as a missing file. Files of the folder that
// the batch commands to load (617) were written here and stay as they are.
void vetWebCoverLines(std::vector<Bytes>& batch, const std::vector<std::string>& ownAddresses)
{
    for (auto line = batch.begin(); line != batch.end();) {
        const settings::LineFields fields(*line);
        const std::optional<int> key = fields.keyIfValid();
        if (key == 404 && !partnerMayCoverWith(settings::webAddressFromValue(fields.value()), ownAddresses)) {
            line = batch.erase(line);
            continue;
        }
        if (key == 618 && !fields.value().empty() &&
            !partnerMayCoverWith(fields.value()[0] == '*' ? settings::webAddressFromValue(fields.value()) : fields.value(),
                                 ownAddresses))
            *line = fields.keyField() + "::" + fields.comment();
        ++line;
    }
}

} // namespace

// What the station collected from a peer its rule lets through.
void MainStationView::remoteBatch(std::vector<std::string> batch)
{
    Tvesk2e& w = w_;
    vetWebCoverLines(batch, w.services().host.lookupAddresses().addresses);
    w.settingsApplier.applyBatch(std::move(batch));
}

void SendBatchToPartner(Tvesk2e& w, const std::vector<Bytes>& setLines)
{
    w.SettingsMemo->clear();
    if (!lan::sendSettingsBatch(w.LanStation, setLines))
        lan::tellTooLongToSend(w);
}

void sendSettingsReply(Tvesk2e& w, const std::vector<Bytes>& lines)
{
    settings::sendSettingsReply(w.remoteCommandSteps, lines);
}

void Tvesk2e::ReplyPictureMissing()
{
    // Sent to the partner address held, whether or not a partner is set.
    sendSettingsReply(*this, {sj("603:指定されたファイルが無い:ビットマップ背景読み込み時のエラー")});
}

std::optional<std::filesystem::path> existingProgramFile(const Tvesk2e& w, const Bytes& name)
{
    return sys::existingProgramFile(w.Startup.programFolder(), name);
}

ui::PictureLoad loadPicture(Tvesk2e& w, ui::Bitmap& into, const std::filesystem::path& file, sys::FollowLinks links)
{
    const ui::PictureLoad loaded = ui::loadPictureFile(into, file.string(), links);
    if (loaded == ui::PictureLoad::TooLarge)
        AppendExplanationLog(w, sj("画像ファイル："), sj(file.filename().string()) +
                                                   sj("は64MBまたは8192×8192画素を超えるため読み込みませんでした。"));
    return loaded;
}

const settings::RemoteCommandTable& displayCommands(RemoteCommandVariant variant)
{
    static const settings::RemoteCommandTable table{settings::sharedRemoteCommands(),
                                                    settings::displayRemoteCommands()};
    static const settings::RemoteCommandTable later{
        {settings::sharedRemoteCommands(), settings::displayRemoteCommands(), settings::laterDisplayRemoteCommands()},
        settings::kLaterLastRemoteCommand};
    return variant == RemoteCommandVariant::LaterBuild ? later : table;
}

// ---------------------------------------------------------------------------
// The commands as this window carries them out.

void Tvesk2e::RemoteCommandSteps::redrawFromMetrics()
{
    w_.Screen.scroll().Accelerating = false;
    w_.Edit9->setText(intToStr(w_.Screen.scroll().BaseStep));
    if (displayPageActive())
        w_.AutoAdjustFramelessMetrics();
}

void Tvesk2e::RemoteCommandSteps::showPartnerMessage(const std::string& text) { w_.warn(text); }

void Tvesk2e::RemoteCommandSteps::focusAfterFramelessToggle()
{
    if (!w_.CheckBox38->Checked())
        w_.Edit77->SetFocus();
}

void Tvesk2e::RemoteCommandSteps::refreshFramelessScreen() { w_.RefreshFramelessScreen(); }

void Tvesk2e::RemoteCommandSteps::autoAdjustFramelessMetrics() { w_.AutoAdjustFramelessMetrics(); }

void Tvesk2e::RemoteCommandSteps::takeScrollStep(int step, const std::string&)
{
    Tvesk2e& w = w_;
    const int spacing = text::strToInt(w.Edit12->Text());
    w.Screen.commandStep(caption::boundedStep(step), caption::boundedSpacing(spacing), [&] {
        w.Edit9->setText(intToStr(step));
        w.UpDown4->setPosition(step);
    });
}

void Tvesk2e::RemoteCommandSteps::replyFileMissing() { w_.ReplyPictureMissing(); }

void Tvesk2e::RemoteCommandSteps::coverStaysOnTop(bool on)
{
    if (!w_.program().toolWindowsCreated())
        return;
    TForm9& cover = w_.program().desktopCoverWindow();
    if (on) {
        cover.setFormStyle(ui::Form::Style::StayOnTop);
    } else {
        cover.setFormStyle(ui::Form::Style::Normal);
        // Up over the cover and at once an ordinary window again.
        w_.setFormStyle(ui::Form::Style::StayOnTop);
        w_.setFormStyle(ui::Form::Style::Normal);
    }
}

void Tvesk2e::RemoteCommandSteps::clearBackgroundPicture() { w_.ClearBackground1(); }

bool Tvesk2e::RemoteCommandSteps::loadBackgroundPicture(const std::string& name)
{
    Tvesk2e& w = w_;
    const std::optional<std::filesystem::path> file = existingProgramFile(w, name);
    if (!file)
        return false;
    // Decoded aside first: a picture too large counts as a missing file,
    // and leaves the name as it was.
    ui::Bitmap picture;
    ui::PictureLoad loaded = ui::PictureLoad::NotAPicture;
    try {
        loaded = loadPicture(w, picture, *file, sys::FollowLinks::No);
    } catch (const ui::FileError&) {
        w.Label152->setCaption(name);
        throw;
    }
    if (loaded == ui::PictureLoad::TooLarge)
        return false;
    w.Label152->setCaption(name);
    if (loaded == ui::PictureLoad::Loaded) {
        w.Image3->Picture() = picture;
        w.Image5->Picture() = picture;
        w.Image5->Invalidate();
    }
    return true;
}

void Tvesk2e::RemoteCommandSteps::toggleBackground() { w_.CheckBox15->setChecked(!w_.CheckBox15->Checked()); }

void Tvesk2e::RemoteCommandSteps::showBackground(bool on) { w_.CheckBox15->setChecked(on); }

void Tvesk2e::RemoteCommandSteps::keepScreenAndTelopInFront(bool on) { w_.CheckBox19->setChecked(on); }

void Tvesk2e::RemoteCommandSteps::takePartnerLineSpacing(const std::string& text)
{
    if (w_.program().toolWindowsCreated())
        w_.program().remoteSettingsWindow().takeLineSpacing(text);
}

bool Tvesk2e::RemoteCommandSteps::saveSettingsAs(const std::string& name)
{
    const std::optional<std::filesystem::path> file =
        w_.Startup.programFolder().empty() ? std::nullopt : sys::bareProgramFile(w_.Startup.programFolder(), name);
    if (!file)
        return false;
    writeSettingsFile(w_, *file, true);
    return true;
}

bool Tvesk2e::RemoteCommandSteps::saveStartupSettings()
{
    if (w_.Startup.programFolder().empty())
        return false;
    writeSettingsFile(w_, programFile(w_, sj(startup::kStartupSettingsFile)), false);
    return true;
}

bool Tvesk2e::RemoteCommandSteps::applySettingsFile(const std::string& name)
{
    Tvesk2e& w = w_;
    const std::optional<std::filesystem::path> file = existingProgramFile(w, name);
    if (!file)
        return false;
    // A file applied on command may not command another: a file that names
    // itself would apply itself without end.
    if (w.ApplyingCommandedFile)
        return true;
    const HeldFlag commanded(w.ApplyingCommandedFile, true);
    // Settled again whatever the file holds: the options must not stay deaf
    // to the user after a bad line.
    const startup::StartupState::Unsettled unsettled(w.Startup);
    if (LoadSettingsFile(w, *file, sys::FollowLinks::No))
        w.ApplySettingsFromMemo();
    w.RedrawScreen1();
    w.RedrawScreen2();
    return true;
}

bool Tvesk2e::RemoteCommandSteps::programFileExists(const std::string& name) const
{
    return existingProgramFile(w_, name).has_value();
}

void Tvesk2e::RemoteCommandSteps::setWebCover(const std::string& address) { w_.Edit16->setText(address); }

void Tvesk2e::RemoteCommandSteps::redrawScreens()
{
    w_.RedrawScreen1();
    w_.RedrawScreen2();
}

void Tvesk2e::RemoteCommandSteps::clearHandwriting()
{
    if (w_.program().toolWindowsCreated())
        w_.program().handwritingPadWindow().ClearHandwriting();
}

int Tvesk2e::RemoteCommandSteps::padPenWidth() const
{
    return w_.program().toolWindowsCreated() ? w_.program().handwritingPadWindow().selectedPenWidth() : 0;
}

int Tvesk2e::RemoteCommandSteps::padPenColour() const
{
    return w_.program().toolWindowsCreated() ? w_.program().handwritingPadWindow().selectedPenColour() : 0;
}

// The mark is set only for a selection that changes the pad's button, whose
// handler then takes it back: a mark left standing would keep the user's
// next own choice from the partner.
void Tvesk2e::RemoteCommandSteps::penWidthFromPartner(int width)
{
    if (!w_.program().toolWindowsCreated())
        return;
    w_.Handwriting.markPenFromPartner();
    w_.program().handwritingPadWindow().checkPenWidth(width);
}

void Tvesk2e::RemoteCommandSteps::penColourFromPartner(int colour)
{
    if (!w_.program().toolWindowsCreated())
        return;
    w_.Handwriting.markPenFromPartner();
    w_.program().handwritingPadWindow().checkPenColour(colour);
}

void Tvesk2e::RemoteCommandSteps::holdScroll()
{
    w_.Screen.holdScroll();
    redrawScreens();
}

void Tvesk2e::RemoteCommandSteps::releaseScroll() { w_.Screen.releaseScroll(); }

void Tvesk2e::RemoteCommandSteps::repaintScreensWhileIdle()
{
    if (w_.Timer1->Interval() == 0)
        redrawScreens();
}

void Tvesk2e::RemoteCommandSteps::refreshCoverPicture()
{
    Tvesk2e& w = w_;
    // Only over a picture cover that is on, and only with a picture: an
    // empty preview leaves the cover as it is.
    if (!w.CheckBox31->Checked() || !w.program().toolWindowsCreated() || w.Image7->Picture().Empty())
        return;
    ui::Image& shown = *w.program().desktopCoverWindow().Image1;
    shown.Picture().Canvas().StretchDraw(ui::Rect{0, 0, shown.Width(), shown.Height()}, w.Image7->Picture());
    shown.Invalidate();
}

void Tvesk2e::Button18Click()
{
    if (!MemberTable.HasPartner) {
        warn(sj("パートナーが指名されていません。"));
        return;
    }
    CheckBox67->setChecked(false);
    sendSettingsReply(*this, {settings::windowMetricsRequestLine()});
}

} // namespace mirelo::display
