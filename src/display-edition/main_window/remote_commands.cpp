// Remote settings and remote commands. A partner's remote-settings window,
// karaoke remote and handwriting pad send settings lines in a batch of
// "$set$" datagrams closed by "$end$" on the monitor port; the keys 600 to
// 625 among them are commands carried out when their line comes. A batch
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
#include "platform/ui/page_reach.h"
#include "platform/ui/web_browser.h"
#include "suite/settings/remote_batch.h"
#include "suite/settings/settings_file.h"
#include "suite/settings/settings_saving.h"

namespace mirelo::display {

using settings::ApplyStep;
using settings::KeySpec;
using settings::kBatchEnd;
using settings::kBatchLine;
using text::intToStr;
using text::sj;

namespace {

const char* const kStartupSettingsFile = "自動読込表示設定.dp9";


bool isTrue(const Bytes& value) { return value == "true"; }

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
    w.SendToPartnerMonitor(settings::batchHeaderLine());
    for (const Bytes& line : setLines)
        w.SendToPartnerMonitor(line);
    w.SendToPartnerMonitor(Bytes(kBatchEnd));
}

void sendSettingsReply(Tvesk2e& w, const std::vector<Bytes>& lines)
{
    w.SettingsMemo->clear();
    for (const Bytes& datagram : settings::batchDatagrams(lines))
        w.SendToPartnerMonitor(datagram);
}

void Tvesk2e::ReplyPictureMissing()
{
    // Sent to the partner address held, whether or not a partner is set.
    sendSettingsReply(*this, {sj("603:指定されたファイルが無い:ビットマップ背景読み込み時のエラー")});
}

std::optional<std::filesystem::path> existingProgramFile(const Tvesk2e& w, const Bytes& name)
{
    return sys::existingProgramFile(w.ProgramFolder, name);
}

ui::PictureLoad loadPicture(Tvesk2e& w, ui::Bitmap& into, const std::filesystem::path& file, sys::FollowLinks links)
{
    const ui::PictureLoad loaded = ui::loadPictureFile(into, file.string(), links);
    if (loaded == ui::PictureLoad::TooLarge)
        AppendExplanationLog(w, sj("画像ファイル："), sj(file.filename().string()) +
                                                   sj("は64MBまたは8192×8192画素を超えるため読み込みませんでした。"));
    return loaded;
}

settings::ApplyStep applyRemoteCommand(Tvesk2e& w, int key, const Bytes& value)
{
    if (key < 600 || key > 625)
        return ApplyStep::NotACommand;
    const bool toolWindows = w.program().toolWindowsCreated();
    switch (key) {
    case 600:
        if (isTrue(value)) {
            w.Screen.scroll().Accelerating = false;
            w.Edit9->setText(intToStr(w.Screen.scroll().BaseStep));
            if (w.PageControl1->ActivePage() == w.TabSheet1)
                w.AutoAdjustFramelessMetrics();
        }
        break;
    case 601:
        if (toolWindows) {
            TForm9& cover = w.program().desktopCoverWindow();
            if (isTrue(value)) {
                cover.setFormStyle(ui::Form::Style::StayOnTop);
            } else {
                cover.setFormStyle(ui::Form::Style::Normal);
                // Up over the cover and at once an ordinary window again.
                w.setFormStyle(ui::Form::Style::StayOnTop);
                w.setFormStyle(ui::Form::Style::Normal);
            }
        }
        break;
    case 602:
        if (value == sj("消去")) {
            w.ClearBackground1();
            break;
        }
        if (const std::optional<std::filesystem::path> file = existingProgramFile(w, value)) {
            // Decoded aside first: a picture too large counts as a missing
            // file, and leaves the name as it was.
            ui::Bitmap picture;
            ui::PictureLoad loaded = ui::PictureLoad::NotAPicture;
            try {
                loaded = loadPicture(w, picture, *file, sys::FollowLinks::No);
            } catch (const ui::FileError&) {
                w.Label152->setCaption(value);
                throw;
            }
            if (loaded != ui::PictureLoad::TooLarge) {
                w.Label152->setCaption(value);
                if (loaded == ui::PictureLoad::Loaded) {
                    w.Image3->Picture() = picture;
                    w.Image5->Picture() = picture;
                    w.Image5->Invalidate();
                }
                break;
            }
        }
        w.ReplyPictureMissing();
        return ApplyStep::End;
    case 603:
        w.warn(value);
        break;
    case 604:
        w.CheckBox15->setChecked(!w.CheckBox15->Checked());
        break;
    case 605:
        w.CheckBox15->setChecked(isTrue(value));
        break;
    case 606:
        w.CheckBox19->setChecked(isTrue(value));
        break;
    case 607:
    case 609:
    case 610:
        if (isTrue(value) && w.MemberTable.HasPartner) {
            sendSettingsReply(w, settings::replyLinesFor(key, displayKeys(), w.settingsBinding, w.Edit12->Text()));
            return ApplyStep::End;
        }
        break;
    case 608:
        if (isTrue(value))
            w.AutoLineSpacing();
        break;
    case 611:
        if (toolWindows)
            w.program().remoteSettingsWindow().takeLineSpacing(value);
        break;
    case 612:
        if (isTrue(value) && w.PageControl1->ActivePage() == w.TabSheet1) {
            w.ToggleFrameless();
            if (!w.CheckBox38->Checked())
                w.Edit77->SetFocus();
        }
        break;
    case 613:
        if (isTrue(value) && w.PageControl1->ActivePage() == w.TabSheet1)
            w.RefreshFramelessScreen();
        break;
    case 614:
        if (isTrue(value) && w.PageControl1->ActivePage() == w.TabSheet1)
            w.AutoAdjustFramelessMetrics();
        break;
    case 615: {
        if (value.empty())
            break;
        // Only a bare name of the program folder, and only a settings file:
        // anything else is answered as a file that is not there. A page
        // saved from the settings would run what a partner typed into them.
        const std::optional<std::filesystem::path> file =
            w.ProgramFolder.empty() || !endsWithNoCase(value, ".dp9") ? std::nullopt
                                                                     : sys::bareProgramFile(w.ProgramFolder, value);
        if (!file) {
            w.ReplyPictureMissing();
            return ApplyStep::End;
        }
        writeSettingsFile(w, *file, true);
        return ApplyStep::End;
    }
    case 616:
        if (isTrue(value) && !w.ProgramFolder.empty()) {
            writeSettingsFile(w, programFile(w, sj(kStartupSettingsFile)), false);
            return ApplyStep::End;
        }
        break;
    case 617: {
        if (value.empty())
            break;
        const std::optional<std::filesystem::path> file = existingProgramFile(w, value);
        if (!file) {
            w.ReplyPictureMissing();
            return ApplyStep::End;
        }
        // A file applied on command may not command another: a file that
        // names itself would apply itself without end.
        if (w.ApplyingCommandedFile)
            return ApplyStep::End;
        const HeldFlag commanded(w.ApplyingCommandedFile, true);
        // Settled again whatever the file holds: the options must not stay
        // deaf to the user after a bad line.
        const HeldFlag unsettled(w.SettingsSettled, false);
        if (LoadSettingsFile(w, *file, sys::FollowLinks::No))
            w.ApplySettingsFromMemo();
        w.RedrawScreen1();
        w.RedrawScreen2();
        return ApplyStep::End;
    }
    case 618:
        if (!value.empty() && value[0] == '*') {
            w.Edit16->setText(settings::webAddressFromValue(value));
            break;
        }
        if (existingProgramFile(w, value)) {
            w.Edit16->setText(value);
            break;
        }
        w.ReplyPictureMissing();
        return ApplyStep::End;
    case 619:
        w.RedrawScreen1();
        w.RedrawScreen2();
        break;
    case 620: {
        const int step = settings::integerValue(value);
        // The senders never send a step below 1; one would stop the scroll
        // (and divide by it).
        if (step < 1)
            break;
        const int spacing = text::strToInt(w.Edit12->Text());
        w.Screen.commandStep(caption::boundedStep(step), caption::boundedSpacing(spacing), [&] {
            w.Edit9->setText(intToStr(step));
            w.UpDown4->setPosition(step);
        });
        break;
    }
    case 621:
        if (isTrue(value) && toolWindows)
            w.program().handwritingPadWindow().ClearHandwriting();
        break;
    case 622:
        w.PenFromPartner = true;
        if (toolWindows)
            w.program().handwritingPadWindow().checkPenWidth(settings::integerValue(value));
        break;
    case 623:
        w.PenFromPartner = true;
        if (toolWindows)
            w.program().handwritingPadWindow().checkPenColour(settings::integerValue(value));
        break;
    case 624:
        if (isTrue(value)) {
            w.Screen.holdScroll();
            w.RedrawScreen1();
            w.RedrawScreen2();
        }
        break;
    case 625:
        if (isTrue(value)) {
            w.Screen.releaseScroll();
        }
        break;
    default:
        break;
    }
    return ApplyStep::Next;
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
