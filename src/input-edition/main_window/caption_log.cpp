// The caption log: the display buffer as the record of what was shown. It
// is saved by hand, examined by Timer5 (saved, then erased down to its last
// lines once it has grown too large) and saved at exit, plain or
// enciphered. An enciphered save runs a line per turn of the message loop
// (log_cipher.cpp), so that saves wait for each other: one runs at a time,
// the others queue behind it.
#include "input-edition/main_window/main_window.h"

#include "suite/install/comm_settings.h"
#include "suite/logs/caption_log.h"
#include "suite/logs/date_time_file.h"
#include "suite/logs/log_cipher.h"
#include "platform/sys/program_files.h"
#include "platform/ui/form_layout.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::input {

using text::sj;
using ui::place;

namespace {

const char* const kLogFilter = "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*";

// The buffer as a plain file: its text, every line ended by CR LF.
Bytes plainFileBytes(const ui::Memo& box)
{
    Bytes out = box.Text();
    if (!out.empty() && !out.ends_with("\r\n"))
        out += "\r\n";
    return out;
}

void createCaptionLogControls(Tvesk2e& w)
{
    // The group "表示文の記録の保存と消去" holds the periodic switches and
    // the cipher switch; the limits, the pass phrase and the manual save go
    // beside them, inside it.
    ui::Control* log = w.CheckBox34->Parent();
    w.Button7 = place<ui::Button>(log, "Button7", 136, 122, 60, 24, sj("保存"));
    w.Label5 = place<ui::Label>(log, "Label5", 202, 127, 160, 14, sj("保存なし"));
    auto* limits = place<ui::GroupBox>(log, "GroupBox52", 376, 18, 244, 96, sj("消去の条件"));
    w.Edit91 = place<ui::Edit>(limits, "Edit91", 8, 18, 60, 22, sj("1000"));
    place<ui::Label>(limits, "Label93", 72, 21, 100, 14, sj("行以上"));
    w.Edit4 = place<ui::Edit>(limits, "Edit4", 8, 44, 60, 22, sj("30"));
    place<ui::Label>(limits, "Label94", 72, 47, 100, 14, sj("ＫＢ以上"));
    place<ui::Label>(limits, "Label95", 8, 70, 228, 14, sj("●０分とすると動作しません。"));
    auto* cipher = place<ui::GroupBox>(log, "GroupBox53", 376, 118, 244, 50, sj("暗号化"));
    place<ui::Label>(cipher, "Label96", 8, 21, 60, 14, sj("パスワード"));
    w.Edit2 = place<ui::Edit>(cipher, "Edit2", 72, 18, 164, 22);
    // The pass phrase never shows in clear.
    w.Edit2->setPasswordChar('*');
    w.Button11 = place<ui::Button>(w.TabExplain, "Button11", pageClientWidth(w) - 64, 0, 60, 24, sj("保存"));

    w.Panel2 = place<ui::Panel>(&w, "Panel2", 1, 23, w.Width(), w.Height() / 2);
    w.Panel2->setVisible(false);
    w.Label104 = place<ui::Label>(w.Panel2, "Label104", 16, 16, 400, 20, sj("暗号化保存中"));
    ui::FontSpec bold = w.Label104->font();
    bold.Bold = true;
    w.Label104->setFont(bold);
    w.RichEdit6->setWordWrap(false);
    w.RichEdit6->setMaxLength(655360);
}

} // namespace

// The per-minute meter's controls and handlers (typing_report.cpp).
void wireMinuteMeter(Tvesk2e& w);
// The typing-skill palette's (skill_palette.cpp).
void wireSkillPalette(Tvesk2e& w);

void Tvesk2e::wireCaptionLog()
{
    createCaptionLogControls(*this);
    wireMinuteMeter(*this);
    wireSkillPalette(*this);
    const install::CommSettings phrases =
        install::readCommSettings(programFile(sj(install::kCommSettingsFile)));
    Edit2->setText(phrases.logPassPhrase);
    LogFallbackPassPhrase = phrases.logFallbackPassPhrase;

    Button7->OnClick = [this]() { Button7Click(); };
    Timer5->OnTimer = [this]() { Timer5Timer(); };
    Edit92->OnChange = [this]() { Edit92Change(); };
    Edit91->OnChange = [this]() { Edit91Change(); };
    Edit4->OnChange = [this]() { Edit4Change(); };
    CheckBox32->OnClick = [this]() { CheckBox32Click(); };
    CheckBox20->OnClick = [this]() { CheckBox20Click(); };
    Button11->OnClick = [this]() { Button11Click(); };
    Timer5->setInterval(logs::kDefaultCheckMinutes * logs::kMsPerMinute);
}

void Tvesk2e::StripLogHead()
{
    for (int i : logs::LogHeadLinesToStrip(RichEdit2->lineCount(), [this](int n) { return RichEdit2->line(n); }))
        RichEdit2->deleteLine(i);
}

void Tvesk2e::RunLogSave(std::function<void()> save)
{
    if (LogSaveRunning()) {
        waitingLogSaves_.push_back(std::move(save));
        return;
    }
    save();
}

namespace {

// After an enciphered save the buffer holds at least its 20 empty head
// lines again.
void refillHead(Tvesk2e& w)
{
    if (w.RichEdit2->lineCount() >= logs::kRefilledEmptyLines)
        return;
    for (int i = 0; i < logs::kRefilledEmptyLines; ++i)
        w.RichEdit2->insertLine(0, {});
}

} // namespace

void Tvesk2e::Button7Click()
{
    RunLogSave([this]() {
        SaveDialog1.prepare("txt", "", kLogFilter, Startup.programFolder());
        SaveDialog1.FileName = logs::dateTimeStem(services_.clock().now()) + Bytes(logs::kTextTail);
        if (!SaveDialog1.Execute(services_.dialogs))
            return;
        const std::filesystem::path file = SaveDialog1.Path;
        Label5->setCaption(ui::chosenFileName(file));
        const auto write = [this, file](const Bytes& bytes) {
            // The dialog asked before replacing a file there. A log is
            // for its owner's eyes only, as the settings are.
            std::string error;
            if (!sys::writePrivateFileAtomically(file, bytes, &error))
                services_.dialogs.showError(error);
        };
        if (!CheckBox34->Checked()) {
            write(plainFileBytes(*RichEdit2));
            return;
        }
        StripLogHead();
        LogLineCount = RichEdit2->lineCount();
        StartLogEncipherment([this, write](const Bytes& file) {
            write(file);
            refillHead(*this);
        });
    });
}

void Tvesk2e::Timer5Timer()
{
    RunLogSave([this]() {
        const int lineThreshold = text::strToInt(Edit91->Text());
        const int kbThreshold = text::strToInt(Edit4->Text());
        const bool due = logs::LogCheckDue(RichEdit2->lineCount(), lineThreshold,
                                           [this]() { return RichEdit2->Text().size(); }, kbThreshold);
        const auto afterCheck = [this]() {
            if (CheckBox44 && CheckBox44->Checked())
                MinuteBase = static_cast<int>(RichEdit2->Text().size() / 2);
        };
        if (!due) {
            afterCheck();
            return;
        }
        SaveAndEraseCaptionLog(false, afterCheck);
    });
}

void Tvesk2e::SaveAndEraseCaptionLog(bool inPlace, std::function<void()> afterErase)
{
    const sys::LocalDateTime at = services_.clock().now();
    const std::filesystem::path& own = Startup.programFolder();
    const std::filesystem::path folder = own.empty() ? services_.programFolder : own;
    const auto save = [this, at, folder](const Bytes& bytes) {
        const logs::SavedFile saved = logs::saveDateTimeFile(folder, at, logs::kTextTail, bytes);
        if (!saved.ok)
            services_.dialogs.showError(saved.error);
        return saved.ok;
    };
    if (!CheckBox39->Checked() || !CheckBox34->Checked()) {
        if (CheckBox39->Checked() && !save(plainFileBytes(*RichEdit2)))
            return; // nothing erased
        EraseCaptionLog(logs::kKeptLines);
        afterErase();
        return;
    }
    StripLogHead();
    LogLineCount = RichEdit2->lineCount();
    if (!inPlace)
        Timer5->setInterval(0);
    const auto done = [this, save, afterErase, inPlace](const Bytes& file) {
        const bool written = save(file);
        const int kept = logs::KeptLineCount(true, RichEdit2->lineCount(), LogLineCount);
        refillHead(*this);
        // Restarted whether or not the file was written: a check that
        // failed looks again at the next interval.
        if (!inPlace)
            Timer5->setInterval(logs::CheckIntervalMs(text::strToIntDef(Edit92->Text(), logs::kDefaultCheckMinutes)));
        if (!written)
            return;
        EraseCaptionLog(kept);
        afterErase();
    };
    const bool finishing = finishingLogSaves_;
    finishingLogSaves_ = finishingLogSaves_ || inPlace;
    StartLogEncipherment(done);
    finishingLogSaves_ = finishing;
}

void Tvesk2e::SaveCaptionLogBeforeCut(std::size_t growth)
{
    if (!CheckBox39->Checked() || savingBeforeCut_)
        return;
    savingBeforeCut_ = true;
    // A save that runs or waits ends first, in place, as at exit: it holds
    // lines the cut would take, and a check among them may make the room.
    FinishLogSaves();
    if (!Screen.hasRoomFor(growth)) {
        const std::size_t before = RichEdit2->Text().size();
        SaveAndEraseCaptionLog(true, [this, before]() {
            // Unlike the periodic check, the per-minute meter goes on
            // counting across the erase: its base moves with the bytes that
            // went (the skill measurement's moved with the erase).
            const std::size_t after = RichEdit2->Text().size();
            if (before > after)
                MinuteBase -= static_cast<int>(before / 2) - static_cast<int>(after / 2);
        });
    }
    savingBeforeCut_ = false;
}

void Tvesk2e::EraseCaptionLog(int keptLines)
{
    const std::size_t before = RichEdit2->Text().size();
    Screen.trimTo(keptLines, logs::kContinuedHeadEmptyLines);
    const std::size_t after = RichEdit2->Text().size();
    // The skill measurement counts what was shown since its start by the
    // buffer's length: the bytes the erase took out were shown all the same.
    if (before > after)
        SkillStartDisplayBytes -= static_cast<int>(before - after);
    caption::ScrollState& s = Screen.scroll();
    s.LineCount = RichEdit2->lineCount();
    s.ShownLine = s.LineCount;
    s.SubStep = 0;
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::Edit92Change()
{
    if (Edit92->Text().empty()) {
        Edit92->setText(sj("10"));
        return;
    }
    // A text that is no number fails here, before the timer is touched.
    Timer5->setInterval(logs::CheckIntervalMs(text::strToInt(Edit92->Text())));
}

void Tvesk2e::Edit91Change()
{
    if (Edit91->Text().empty() || text::strToInt(Edit91->Text()) <= 0)
        Edit91->setText(sj("1000"));
}

void Tvesk2e::Edit4Change()
{
    if (Edit4->Text().empty() || text::strToInt(Edit4->Text()) <= 0) {
        Edit4->setText(sj("30"));
        return;
    }
    if (Startup.settled())
        warn(sj("ログが多量になると表示が乱れたり、ハングする事があります。\n最大でも６４Ｋバイト程度にしておく事をお勧めします。\nWindows95,98,Meでは特に注意してください。"));
}

} // namespace mirelo::input
