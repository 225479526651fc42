// What the settings applier makes of the values files of existing
// installations hold: system colours as negative numbers, bytes CP932 has
// no character for, the font dialog's style bits; the factory defaults of
// the controls no key stands for; the colour swatches among the labels; and
// the batch end on the monitor port.
#include "fixtures.h"

#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/tool_windows/remote_settings_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "platform/values/system_colours.h"
#include "suite/settings/remote_batch.h"
#include "suite/settings/settings_file.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include <functional>

namespace mirelo::testing {
namespace {

// The name is held in the bytes sj() yields, the same form the settings lines use. Where a
// std::filesystem path is built from such a name by hand, as in the load button case below, it
// goes through text::toUtf8 first.
const std::string kStartupName = sj("自動読込表示設定.dp9");

// Pages in button face, the caption screen in window colour, its text in
// window text: as a settings file of an existing installation holds them.
const std::vector<std::string> kSystemColourLines{
    sj("135:-16777201:ページの背景色"),
    sj("010:-16777211:表示部の背景色"),
    sj("008:-16777208:表示部のフォントの色"),
};

// The header has to be the first line, because the applier refuses a memo that starts with
// anything else and then changes nothing. With no lines given, the result is a file of the header
// alone.
std::string settingsFileOf(const std::vector<std::string>& lines)
{
    std::vector<std::string> all{settings::headerLine()};
    all.insert(all.end(), lines.begin(), lines.end());
    return settings::joinFileLines(all);
}

// The memo holds the header and these lines, and is applied.
void applyLines(display::Tvesk2e& w, Lan& lan, const std::vector<std::string>& lines)
{
    // Setting the text replaces whatever an earlier call left in the memo, so each call applies
    // its own lines only. Controls keep the values of earlier calls, which several tests below
    // build on.
    w.SettingsMemo->setText(settingsFileOf(lines));
    w.ApplySettingsFromMemo();
    // Commands and reactions may leave work waiting on the simulated clock. It is drained here so
    // that the caller can check results straight after the call.
    lan.clock.runUntilIdle();
}

// ui::Color keeps red in the lowest byte and blue in the third, the reverse of the usual 0xRRGGBB.
// Pure red therefore gives 255 (0x0000FF) and pure blue gives 16711680 (0xFF0000).
ui::Color rgbOf(const QColor& q) { return q.red() | (q.green() << 8) | (q.blue() << 16); }

// Adds one for each pixel whose stored value equals the colour exactly, as the comparison binds
// tighter than the addition. Blended pixels at the edge of a glyph match neither black nor white
// and are left out of both counts.
int pixelsOf(const ui::Image& image, ui::Color colour)
{
    const ui::Canvas& c = image.Picture().Canvas();
    int n = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            n += c.Pixels(x, y) == colour;
    return n;
}

// The main window as those three lines leave it: light pages, a white
// caption screen and black caption text, drawn.
void expectDrawnInSystemColours(display::Tvesk2e& w, Lan& lan)
{
    // The controls must still hold the negative numbers themselves, not an RGB value worked out
    // from them. As 32-bit values they are 0xFF00000F, 0xFF000005 and 0xFF000008: the low byte is
    // the system colour index, here 15, 5 and 8.
    EXPECT_EQ(w.color(), -16777201);
    EXPECT_EQ(w.RichEdit2->color(), -16777211);
    EXPECT_EQ(w.RichEdit2->font().Color, -16777208);

    // The page is compared with the button colour of the running application's palette, not with a
    // fixed RGB value, so the test does not depend on one exact shade. The lightness check then
    // rules out a dark page, on Qt's scale of 0 to 255.
    const QColor page = w.widget()->palette().color(QPalette::Window);
    EXPECT_EQ(rgbOf(page), rgbOf(QGuiApplication::palette().color(QPalette::Button)));
    EXPECT_GT(page.lightness(), 200) << "pages in button face are light";

    w.CheckBox67->setChecked(false);
    w.ShowReceivedText(sj("■■■■■"));
    // The text is drawn over many scroll ticks, so the clock moves one tick at a time until
    // Timer1's interval drops to 0. The limit of 10000 rounds keeps a scroll that never finishes
    // from hanging the test. Counting pixels before this loop would see an unfinished picture.
    for (int n = 0; w.Timer1->Interval() != 0 && n < 10000; ++n)
        lan.clock.advance(w.Screen.scroll().ScrollTickMs);
    const int white = pixelsOf(*w.Image1, 0xFFFFFF);
    const int black = pixelsOf(*w.Image1, 0x000000);
    EXPECT_GT(white, w.Image1->Width() * w.Image1->Height() / 2) << "a white screen";
    EXPECT_GT(black, 500) << "black text on it";
}

// Takes the colours through a full round: a file on disk, command 617 to load it, the drawing,
// command 615 to save, and a comparison of the text. The drawing comes before the save, so the
// numbers must also survive being resolved for the screen.
TEST(SystemColourValues, AFileOfSystemColoursLoadedByCommandIsDrawnInThemAndSavedBackAsTheSameNumbers)
{
    Group g;
    g.add("A");
    g.settle();
    display::Tvesk2e& w = g.w(0);
    g.s[0]->writeFile("colours.dp9", settingsFileOf(kSystemColourLines));
    applyLines(w, g.lan, {"617:colours.dp9"});
    expectDrawnInSystemColours(w, g.lan);

    applyLines(w, g.lan, {"615:back.dp9"});
    const std::string saved = readBytes(folderOf(*g.s[0]) / "back.dp9");
    // The line breaks on both sides make this a match of a whole line, description included. The
    // descriptions in kSystemColourLines must therefore equal the ones the program writes for
    // these keys. A preceding break is certain because the header comes first.
    for (const std::string& line : kSystemColourLines)
        EXPECT_NE(saved.find("\r\n" + line + "\r\n"), std::string::npos) << text::toUtf8(line);
}

TEST(SystemColourValues, AStartupFileOfSystemColoursIsDrawnInThem)
{
    Lan lan;
    // The station is built by hand instead of through Group, because the start-up file must be in
    // its folder before start() runs. The 5000 ms afterwards let the timed part of the start-up
    // pass.
    Station a(lan, "A", {"192.168.1.10/24"});
    a.writeFile(kStartupName, settingsFileOf(kSystemColourLines));
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    // Label67 shows the name of the loaded file. Stopping here when it differs separates a file
    // that was not picked up from one that was loaded but drawn wrongly.
    ASSERT_EQ(a.w().Label67->Caption(), kStartupName);
    expectDrawnInSystemColours(a.w(), lan);
}

// The same system colour occurs in two numeric forms: button face is -2147483633 (0x8000000F) or
// -16777201 (0xFF00000F). Both must resolve to one RGB value, yet each is saved in the form it
// arrived in, so a save does not rewrite an installation's file.
TEST(SystemColourValues, EitherWrittenFormIsKeptAsItCameAndTheDefaultsWriteTheFilesForm)
{
    Group g;
    g.add("A");
    g.settle();
    display::Tvesk2e& w = g.w(0);
    // Button face in the form of the input edition's files, window in the
    // display edition's, and a plain colour.
    applyLines(w, g.lan, {"023:-2147483633:x", "024:-16777211:x", "010:255:x"});
    EXPECT_EQ(w.RichEdit1->color(), -2147483633);
    EXPECT_EQ(w.RichEdit27->color(), -16777211);
    EXPECT_EQ(ui::colourToRgb(w.RichEdit1->color()), ui::colourToRgb(ui::clBtnFace));
    // The plain value 255 has only its low byte set, which is red, so a pixel of the cleared
    // caption screen reads 0x0000FF.
    EXPECT_EQ(w.Image1->Picture().Canvas().Pixels(3, 3), 0x0000FF);

    applyLines(w, g.lan, {"615:forms.dp9"});
    const std::string saved = readBytes(folderOf(*g.s[0]) / "forms.dp9");
    EXPECT_NE(saved.find("\r\n023:-2147483633:"), std::string::npos);
    EXPECT_NE(saved.find("\r\n024:-16777211:"), std::string::npos);

    w.Button67->Click();
    g.lan.clock.runUntilIdle();
    applyLines(w, g.lan, {"615:defaults.dp9"});
    const std::string defaults = readBytes(folderOf(*g.s[0]) / "defaults.dp9");
    // Only the key and the number are compared here, up to the second colon. The background of key
    // 010 defaults to the plain white 16777215 (0xFFFFFF), while the other five defaults are
    // system colours.
    for (const char* line : {"135:-16777201:", "136:-16777208:", "008:-16777208:", "023:-16777211:",
                             "024:-16777211:", "010:16777215:"})
        EXPECT_NE(defaults.find(std::string("\r\n") + line), std::string::npos) << line;
}

// --- Bytes CP932 has no character for ------------------------------------

// 0x85 0x40 lies in a row CP932 leaves empty.
const std::string kForeign = std::string("a\x85\x40") + "b";

// Counts each occurrence of the notice on the explanation page by searching on from one byte after
// the last hit. The page gathers text over time, so the result covers everything since the station
// was created.
int foreignNotices(display::Tvesk2e& w)
{
    const std::string page = w.RichEdit3->Text();
    const std::string notice = sj("CP932にないバイト");
    int n = 0;
    for (std::size_t at = page.find(notice); at != std::string::npos; at = page.find(notice, at + 1))
        ++n;
    return n;
}

TEST(ForeignBytes, AFileWithAPairCp932DoesNotKnowIsAppliedWithItsBytesAndToldOnce)
{
    // The foreign pair stands between two ordinary lines. Key 275 shows that the lines before it
    // took effect, and key 421 that the application did not stop at it.
    const std::string file = settingsFileOf({"275:7:x", "216:" + kForeign + ":x", "421:5:x"});
    const struct Case {
        const char* how;
        std::function<void(Station&, Lan&)> load;
    } cases[] = {
        {"start-up file", [](Station&, Lan&) {}},
        {"command 617",
         [](Station& s, Lan& lan) { applyLines(s.w(), lan, {"617:" + sj("外字.dp9")}); }},
        {"the load button",
         [](Station& s, Lan& lan) {
             // The answer has to be in place before the click, since the button's handler asks for
             // a file while Click() is running.
             s.dialogs.fileAnswers = {folderOf(s) / text::toUtf8(sj("外字.dp9"))};
             s.w().Button20->Click();
             lan.clock.runUntilIdle();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Lan lan;
        Station a(lan, "A", {"192.168.1.10/24"});
        // Only the first case uses the name that start() looks for, so its load step is empty. In
        // the others the file lies unused until the command or the button names it.
        a.writeFile(std::string(c.how) == "start-up file" ? kStartupName : sj("外字.dp9"), file);
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        a.dialogs.clear();
        c.load(a, lan);
        EXPECT_EQ(a.w().Edit21->Text(), "7");
        EXPECT_EQ(a.w().Edit5->Text(), kForeign);
        EXPECT_EQ(a.w().Edit19->Text(), "5") << "the lines after it are applied";
        EXPECT_EQ(foreignNotices(a.w()), 1);
        EXPECT_TRUE(a.dialogs.shown.empty());
        EXPECT_TRUE(a.w().Startup.settled());
    }
}

// --- The font dialog of the input and monitor parts ----------------------

TEST(InputFontDialog, EachStyleKeySetsOnlyItsOwnBitOfTheDialog)
{
    Group g;
    g.add("A");
    g.settle();
    display::Tvesk2e& w = g.w(0);
    // The monitor part's bits reach the dialog first; the input part's
    // keys must not take them back.
    applyLines(w, g.lan, {"132:fsbold:x", "133:fsItalic:x", "134:fsUnderline:x"});
    ASSERT_TRUE(w.FontDialog2.Font.Bold && w.FontDialog2.Font.Italic && w.FontDialog2.Font.Underline);
    applyLines(w, g.lan, {"129:!fsbold:x"});
    EXPECT_FALSE(w.FontDialog2.Font.Bold);
    EXPECT_TRUE(w.FontDialog2.Font.Italic);
    EXPECT_TRUE(w.FontDialog2.Font.Underline);
    applyLines(w, g.lan, {"130:!fsItalic:x", "016:14:x"});
    EXPECT_FALSE(w.FontDialog2.Font.Italic);
    EXPECT_TRUE(w.FontDialog2.Font.Underline);
    EXPECT_EQ(w.FontDialog2.Font.Size, 14);
    applyLines(w, g.lan, {"131:!fsUnderline:x", "129:fsbold:x"});
    EXPECT_FALSE(w.FontDialog2.Font.Underline);
    EXPECT_TRUE(w.FontDialog2.Font.Bold);
    EXPECT_FALSE(w.FontDialog2.Font.Italic);
    EXPECT_TRUE(w.RichEdit1->font().Bold);
}

// --- Factory defaults of what no key stands for ---------------------------

TEST(FactoryDefaultsBeyondTheKeys, EveryControlOfTheDefaultsTakesItsDefault)
{
    Group g;
    g.add("A");
    g.settle();
    display::Tvesk2e& w = g.w(0);
    auto& p = *g.s[0]->program;
    const struct Item {
        const char* what;
        std::function<void()> change;
        std::function<bool()> atDefault;
    } items[] = {
        {"vertical writing off", [&] { w.CheckBox13->setChecked(true); }, [&] { return !w.CheckBox13->Checked(); }},
        {"second monitor off", [&] { w.CheckBox38->setChecked(true); }, [&] { return !w.CheckBox38->Checked(); }},
        {"frameless and on top off", [&] { w.CheckBox39->setChecked(true); },
         [&] {
             return !w.CheckBox39->Checked() && p.secondMonitorWindow().FormStyle() == ui::Form::Style::Normal;
         }},
        {"scaling off", [&] { w.CheckBox40->setChecked(true); },
         [&] { return !w.CheckBox40->Checked() && !p.secondMonitorWindow().imageFillsWindow(); }},
        {"recording off", [&] { p.karaokeRemoteWindow().CheckBox1->setChecked(true); },
         [&] { return !p.karaokeRemoteWindow().CheckBox1->Checked(); }},
        // Sending goes on only while there is a partner to send to.
        {"the pad's sending off",
         [&] {
             // The flag is true only while the box is being checked. The box stays checked after
             // the flag is cleared, which the pass over all items before the defaults confirms.
             w.MemberTable.HasPartner = true;
             p.handwritingPadWindow().CheckBox3->setChecked(true);
             w.MemberTable.HasPartner = false;
         },
         [&] { return !p.handwritingPadWindow().CheckBox3->Checked(); }},
        {"the G-Z box back to its caption", [&] { w.ComboBox1->setItemIndex(3); },
         [&] { return w.ComboBox1->Text() == sj("Ｇ班"); }},
        {"the smooth screen's layout", [&] { w.Button14->Show(); },
         [&] {
             return !w.Button14->Visible() && w.RichEdit27->Visible() && !w.Edit77->Visible() &&
                    w.RichEdit1->Width() == w.Panel6->Width() && w.RichEdit27->Width() == w.Panel6->Width() - 50;
         }},
        {"the eight-person monitor's panels and splitter",
         [&] {
             for (ui::Panel* panel : {p.eightPersonMonitorWindow().Panel1, p.eightPersonMonitorWindow().Panel2,
                                      p.eightPersonMonitorWindow().Splitter1})
                 panel->setColor(0x123456);
         },
         [&] {
             const display::TForm2& m = p.eightPersonMonitorWindow();
             return m.Panel1->color() == ui::clBtnFace && m.Panel2->color() == ui::clBtnFace &&
                    m.Splitter1->color() == display::TForm2::kSplitterGreen;
         }},
        {"the remote-settings window hidden", [&] { p.remoteSettingsWindow().Show(); },
         [&] { return !p.remoteSettingsWindow().Visible(); }},
    };
    // All changes are made first and checked together, so one item undoing another's change is
    // noticed. Without the ASSERT_FALSE pass, a change that did not take would let the test
    // succeed without the defaults doing anything.
    for (const Item& item : items)
        item.change();
    g.lan.clock.runUntilIdle();
    for (const Item& item : items)
        ASSERT_FALSE(item.atDefault()) << item.what << ": the change did not take";

    w.Button67->Click();
    g.lan.clock.runUntilIdle();
    for (const Item& item : items)
        EXPECT_TRUE(item.atDefault()) << item.what;
}

// --- The explanation colour -------------------------------------------------

TEST(ExplanationColour, TheRemoteSettingsColourSwatchesKeepTheColourTheyWillSend)
{
    Group g;
    g.add("A");
    g.settle();
    display::Tvesk2e& w = g.w(0);
    display::TForm14& remote = g.s[0]->program->remoteSettingsWindow();
    // Their colours are recorded before any key is applied, as the later checks compare against
    // these by index.
    const std::vector<ui::Label*> swatches{remote.Label1, remote.Label2, remote.Label3, remote.Label4};
    std::vector<ui::Color> before;
    for (ui::Label* l : swatches)
        before.push_back(l->font().Color);

    const auto expectSwatchesKept = [&](const char* how) {
        for (std::size_t i = 0; i < swatches.size(); ++i)
            EXPECT_EQ(swatches[i]->font().Color, before[i]) << how << " " << swatches[i]->Name();
    };
    applyLines(w, g.lan, {"144:32768:x"});
    EXPECT_EQ(w.Label34->font().Color, 32768) << "an explanation label takes the colour";
    expectSwatchesKept("key 144");
    // The default explanation colour is 32768, the very value applied above. Moving to 255 first
    // makes the return to 32768 proof that the defaults button set it.
    applyLines(w, g.lan, {"144:255:x"});
    w.Button67->Click();
    g.lan.clock.runUntilIdle();
    EXPECT_EQ(w.Label34->font().Color, 32768);
    expectSwatchesKept("the defaults");
}

// --- The batch end ----------------------------------------------------------

struct BatchEnd : PairedDisplays {};

TEST_F(BatchEnd, OnlyTheEndItselfEndsABatchAndATextThatBeginsWithItIsShown)
{
    const std::string typed = "$end$" + sj("です");
    a().SendToPartnerMonitor(typed);
    lan.clock.runUntilIdle();
    // Position 0 means the text stands at the very start of the page with its "$end$" still in
    // front, so it was shown as typed and not cut as a command.
    EXPECT_EQ(b().RichEdit27->Text().find(typed), 0u);

    // A batch whose end follows such a text still ends at its own end.
    b().Edit21->setText("3");
    a().SendToPartnerMonitor(settings::batchHeaderLine());
    a().SendToPartnerMonitor("$set$275:6:x");
    a().SendToPartnerMonitor("$end$x");
    lan.clock.runUntilIdle();
    // The value is still 3 because "$end$x" did not close the batch, so the line for key 275 is
    // waiting. Only the exact "$end$" sent next applies it and turns the box to 6.
    EXPECT_EQ(b().Edit21->Text(), "3");
    a().SendToPartnerMonitor("$end$");
    lan.clock.runUntilIdle();
    EXPECT_EQ(b().Edit21->Text(), "6");
}

} // namespace
} // namespace mirelo::testing
