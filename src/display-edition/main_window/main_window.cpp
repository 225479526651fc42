#include "display-edition/main_window/main_window.h"

#include "display-edition/main_window/station_view.h"
#include "display-edition/program.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

#include <QDateTime>
#include <QLocale>

namespace mirelo::display {

using text::sj;

Tvesk2e::Tvesk2e(ui::Application& app, Services& services, DisplayEditionProgram& program)
    : ui::Form(app, "vesk2e", sj(kMainWindowCaption)),
      stationView_(std::make_unique<MainStationView>(*this)),
      LanStation(services.network, services.host, kDisplayPortPlan, *stationView_, *stationView_),
      MemberTable(LanStation.members()), services_(services), program_(program)
{
    setVisible(false);
    createControls();
    createCaptionControls();
    createDisplayControls();
    Screen.attach({RichEdit2, Timer1, Image1, Image2}, screenView_);
    createBackgroundControls();
    createInputControls();
    createMonitorControls();
    createInputLayoutControls();
    createTagControls();
    createRubyControls();
    createFontControls();
    createSettingsCommandControls();
    createDelayControls(*this);
    createDisplayTextControls();
    createTrimTimer();
    createAppearanceControls();
    createCoverControls();
    createWindowSwitchingControls();
    // Given again by the start-up timer; set here so that a caption change
    // in the first five seconds (cipher, pairing) has them to work on.
    initCaptions();

    OnClose = [this]() { FormClose(); };
    Timer2->OnTimer = [this]() { Timer2Timer(); };

    Edit35->OnChange = [this]() { Edit35Change(); };
    Edit35->OnExit = [this]() { Edit35Exit(); };
    Edit30->OnExit = [this]() { Edit30Exit(); };
    ListBox2->OnClick = [this]() { ListBox2Click(); };
    Button39->OnClick = [this]() { Button39Click(); };
    Button36->OnClick = [this]() { Button36Click(); };
    Button72->OnClick = [this]() { Button72Click(); };

    ComboBox2->OnChange = [this]() { ComboBox2Change(); };
    Button47->OnClick = [this]() { Button47Click(); };
    for (int k = 0; k < 8; ++k) {
        MemberSlots[k].address->OnChange = [this, k]() { slotAddressChange(k); };
        MemberSlots[k].name->OnChange = [this, k]() { slotNameChange(k); };
    }
    CheckBox71->OnClick = [this]() { CheckBox71Click(); };
    CheckBox72->OnClick = [this]() { CheckBox72Click(); };
    for (ui::Edit* e : {Edit98, Edit99, Edit100})
        e->OnChange = [this]() { remoteBoxChange(); };
    for (int g = 0; g < 6; ++g)
        GroupRadios[g]->OnClick = [this, g]() { groupRadioClick(g + 1); };
    GroupRadios[6]->OnClick = [this]() { RadioButton12Click(); };
    ComboBox1->OnChange = [this]() { ComboBox1Change(); };
    CheckBox41->OnClick = [this]() { CheckBox41Click(); };
    Edit1->OnChange = [this]() { UpdateCommKeyOffset(); };
    wireMembershipHandlers(*this);
    wireCaptionHandlers();
    wireRewriteHandlers(*this);

    createSockets();
}

Tvesk2e::~Tvesk2e()
{
    // A look whose write was still booked goes to the switch file now.
    liveLook.flush();
}

void Tvesk2e::createSockets()
{
    // In this order, as a second instance logs the ports it finds taken.
    NMUDP1 = &LanStation.open(PortRole::Text);
    NMUDP2 = &LanStation.open(PortRole::Monitor);
    NMUDP3 = &LanStation.open(PortRole::Rewrite);
    chien_NMUDP1 = &LanStation.open(PortRole::Probe, delayPortHandler(*this, PortRole::Probe));
    chien_NMUDP2 = &LanStation.open(PortRole::Echo, delayPortHandler(*this, PortRole::Echo));
    NMUDP6 = &LanStation.open(PortRole::Answer);
    NMUDP4 = &LanStation.open(PortRole::Pairing);
    NMUDP7 = &LanStation.open(PortRole::MemberMonitor);
    NMUDP8 = &LanStation.open(PortRole::Search);
    NMUDP9 = &LanStation.open(PortRole::EditCommand);
    NMUDP10 = &LanStation.open(PortRole::Leave);
    chien_NMUDP3 = &LanStation.open(PortRole::DelayReport, delayPortHandler(*this, PortRole::DelayReport));
}

void Tvesk2e::reportDatagramFailure(std::exception_ptr failure)
{
    // The box the application shows runs the loop while it is open, and
    // the next datagram that fails the same way would open the next box
    // inside it, without end as long as a peer keeps sending. One box at a
    // time: what fails while it is open goes to the explanation page.
    if (datagramFailureShowing_) {
        Bytes message = "unknown error";
        try {
            std::rethrow_exception(failure);
        } catch (const text::ConvertError& e) {
            message = e.message();
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
        }
        AppendExplanationLog(sj("受信処理エラー："), message);
        return;
    }
    datagramFailureShowing_ = true;
    app().showException(failure);
    datagramFailureShowing_ = false;
}

void Tvesk2e::warn(const Bytes& cp932Text)
{
    if (CheckBox23->Checked())
        services_.dialogs.showMessage(cp932Text);
}

std::filesystem::path Tvesk2e::programFile(const Bytes& cp932Name) const
{
    // Before the start-up timer has set ProgramFolder, the folder of the
    // program file is the same folder.
    const std::filesystem::path folder = ProgramFolder.empty() ? services_.programFolder : ProgramFolder;
    return sys::programFile(folder, cp932Name);
}

void Tvesk2e::AppendExplanationLog(const Bytes& tag, const Bytes& text)
{
    // Short date and long time as a Japanese desktop shows them.
    const auto now = std::chrono::system_clock::to_time_t(services_.scheduler.wallNow());
    const QDateTime t = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(now));
    const Bytes stamp = text::fromQString(t.toString(QStringLiteral("yyyy/MM/dd-H:mm:ss")));
    // Peers can make us log as often as they send: the page keeps its newest
    // lines only. A full page drops its oldest lines a batch at a time, so
    // that a stream of rejected datagrams costs one append each and not a
    // cut at the head of a long text for every line.
    constexpr int kMaxExplanationLines = 5000;
    constexpr int kExplanationTrimBatch = 500;
    const int lines = RichEdit3->lineCount();
    if (lines >= kMaxExplanationLines)
        dropFirstExplanationLines(lines - (kMaxExplanationLines - kExplanationTrimBatch));
    RichEdit3->addLine(stamp + ":" + tag + text);
}

void Tvesk2e::dropFirstExplanationLines(int count)
{
    // The page does not wrap, so its lines are the paragraphs of its text.
    const Bytes all = RichEdit3->Text();
    std::size_t cut = 0;
    for (int i = 0; i < count && cut < all.size(); ++i) {
        const std::size_t at = all.find("\r\n", cut);
        cut = at == Bytes::npos ? all.size() : at + 2;
    }
    if (cut == 0)
        return;
    // One edit for the whole batch; a selection the reader made below the
    // cut stays on the same text.
    const int selStart = RichEdit3->SelStart(), selLength = RichEdit3->SelLength();
    RichEdit3->setSelStart(0);
    RichEdit3->setSelLength(static_cast<int>(cut));
    RichEdit3->setSelText({});
    if (selStart >= static_cast<int>(cut)) {
        RichEdit3->setSelStart(selStart - static_cast<int>(cut));
        RichEdit3->setSelLength(selLength);
    }
}

} // namespace mirelo::display
