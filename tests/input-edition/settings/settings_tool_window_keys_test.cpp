// The option keys of the tool windows (and a few of the main window's
// pages): a file's value reaches its control, with the spinner beside a box
// and the colours a dialog holds, is written back as it came, and
// "初期値に戻す" puts each default back.
#include "fixtures.h"

#include "input-edition/settings/input_keys.h"
#include "suite/settings/setting_line.h"
#include "suite/settings/settings_file.h"

#include <functional>
#include <map>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;
using input::InputEditionProgram;
using input::Tvesk2e;

// Tests feed lines in with apply(), look at the controls, then read back what save() wrote, so a
// key is checked both on the screen and in the file.
struct ToolWindowKeys : SettledInput {
    std::filesystem::path saved() const { return a.folderPath() / "saved.dp9"; }
    // Each written key's value.
    std::map<int, std::string> save()
    {
        // The save dialog takes its answer from this queue, so the path must be queued before the
        // click; with an empty queue the dialog counts as cancelled.
        a.dialogs.saveAnswers.push_back(saved());
        w().Button21Click();
        std::map<int, std::string> out;
        const std::string bytes = readBytes(saved());
        for (std::size_t at = 0; at < bytes.size();) {
            std::size_t crlf = bytes.find("\r\n", at);
            // A last line without a break still counts: the end of the file stands in for the
            // break, and at then passes the size and ends the loop.
            if (crlf == std::string::npos)
                crlf = bytes.size();
            const settings::LineFields f(bytes.substr(at, crlf - at));
            // A line without a valid key is skipped. Should a key be written twice, the map keeps
            // the later value.
            if (const std::optional<int> key = f.keyIfValid())
                out[*key] = f.value();
            at = crlf + 2;
        }
        return out;
    }
};

// Builds one file line as key, value and a filler third field, so line(444, "7") ends in ":7:x".
// The value goes through text::sj because the file holds Shift_JIS bytes, while the tests spell it
// in UTF-8.
std::string line(int key, const std::string& valueUtf8)
{
    return settings::keyText(key) + ":" + text::sj(valueUtf8) + ":x";
}

// A value off the default for each key, and what its control then shows.
struct KeyCase {
    int key;
    const char* value;
    // Gets both the program and the main window, since the controls are spread over the main
    // window and the tool windows; each case uses the one it needs.
    std::function<bool(InputEditionProgram&, Tvesk2e&)> reached;
};

// The box and its spinner hold the value separately, one as text and one as a number, so a key
// that sets only one of them fails here. The value must be a plain number for strToInt.
bool boxAndSpinner(const ui::Edit* e, const ui::UpDown* u, const char* v)
{
    return e->Text() == v && u->Position() == text::strToInt(v);
}

// The values must differ from the defaults: with a default, reached would hold even if the key
// were ignored. A new key goes in here once and is then covered by both the round trip and the
// reset test.
const std::vector<KeyCase>& keyCases()
{
    using P = InputEditionProgram&;
    using W = Tvesk2e&;
    // Key 787 has no row. It and 788 switch each other off, so with both in one file 787 would
    // already be unticked when the controls are checked; it has its own test below.
    static const std::vector<KeyCase> cases = {
        {144, "255", [](P, W w) { return w.Label34->font().Color == 255 && w.ColorDialog3.Color == 255; }},
        {151, "65280", [](P p, W) { return p.liaisonWindow().ColorDialog1.Color == 65280; }},
        {169, "on", [](P, W w) { return w.CheckBox56->Checked(); }},
        {444, "7", [](P p, W) { return boxAndSpinner(p.karaokeRemoteWindow().Edit2, p.karaokeRemoteWindow().UpDown1, "7"); }},
        {445, "8", [](P p, W) { return boxAndSpinner(p.karaokeRemoteWindow().Edit3, p.karaokeRemoteWindow().UpDown2, "8"); }},
        {446, "30", [](P p, W) { return boxAndSpinner(p.karaokeRemoteWindow().Edit4, p.karaokeRemoteWindow().UpDown4, "30"); }},
        {505, "false", [](P p, W) { return !p.telopWindow().CheckBox5->Checked(); }},
        {506, "true", [](P p, W) { return p.telopWindow().CheckBox1->Checked(); }},
        {507, "false", [](P p, W) { return !p.telopWindow().CheckBox2->Checked(); }},
        {508, "4", [](P p, W) { return boxAndSpinner(p.telopWindow().Edit4, p.telopWindow().UpDown3, "4"); }},
        {509, "70", [](P p, W) { return boxAndSpinner(p.telopWindow().Edit2, p.telopWindow().UpDown1, "70"); }},
        {510, "5", [](P p, W) { return boxAndSpinner(p.telopWindow().Edit3, p.telopWindow().UpDown2, "5"); }},
        {514, "65280",
         [](P p, W) {
             const ui::Canvas& c = p.telopWindow().Image2->Picture().Canvas();
             return c.Brush.Color == 65280 && c.Pen.Color == 65280 && p.telopWindow().ColorDialog1.Color == 65280;
         }},
        {518, "false", [](P p, W) { return !p.telopWindow().CheckBox4->Checked(); }},
        {519, "false", [](P p, W) { return !p.telopWindow().CheckBox9->Checked(); }},
        {520, "false", [](P p, W) { return !p.telopWindow().CheckBox8->Checked(); }},
        {521, "true", [](P p, W) { return p.telopWindow().CheckBox11->Checked(); }},
        {522, "false", [](P p, W) { return !p.telopWindow().CheckBox3->Checked(); }},
        {523, "false", [](P p, W) { return !p.telopWindow().CheckBox10->Checked(); }},
        {524, "true", [](P p, W) { return p.telopWindow().CheckBox14->Checked(); }},
        {525, "120", [](P p, W) { return p.telopWindow().Edit5->Text() == "120"; }},
        {526, "800", [](P p, W) { return p.telopWindow().Edit6->Text() == "800"; }},
        {527, "12", [](P p, W) { return p.telopWindow().Edit7->Text() == "12"; }},
        {528, "34", [](P p, W) { return p.telopWindow().Edit8->Text() == "34"; }},
        {529, "5", [](P p, W) { return p.telopWindow().Edit9->Text() == "5"; }},
        {702, "60", [](P p, W) { return p.liaisonWindow().Panel3->Height() == 60; }},
        {703, "false", [](P p, W) { return !p.liaisonWindow().CheckBox5->Checked(); }},
        {704, "false", [](P p, W) { return !p.liaisonWindow().CheckBox3->Checked(); }},
        {705, "true", [](P p, W) { return p.liaisonWindow().CheckBox4->Checked(); }},
        {706, "9", [](P p, W) { return boxAndSpinner(p.liaisonWindow().Edit2, p.liaisonWindow().UpDown1, "9"); }},
        {707, "休憩です", [](P p, W) { return p.liaisonWindow().Edit3->Text() == text::sj("休憩です"); }},
        {708, "１分前", [](P p, W) { return p.liaisonWindow().Edit4->Text() == text::sj("１分前"); }},
        {710, "55", [](P p, W) { return p.eightPersonMonitorWindow().Panel3->Width() == 55; }},
        {711, "99", [](P p, W) { return p.templatePreRollWindow().Panel3->Height() == 99; }},
        {757, "255", [](P p, W) { return p.slidePreRollSenderWindow().ColorDialog2.Color == 255; }},
        {758, "65535", [](P p, W) { return p.slidePreRollSenderWindow().ColorDialog1.Color == 65535; }},
        {771, "65280", [](P p, W) { return p.karaokeRemoteWindow().ColorDialog1.Color == 65280; }},
        {786, "true", [](P p, W) { return p.liaisonWindow().CheckBox6->Checked(); }},
        {788, "true", [](P p, W) { return p.templatePreRollWindow().CheckBox11->Checked(); }},
        {789, "true", [](P p, W) { return p.templatePreRollWindow().CheckBox10->Checked(); }},
        {816, "4", [](P p, W) { return p.correctionSenderWindow().PositionButtons[4]->Checked(); }},
        {817, "8", [](P p, W) { return p.correctionSenderWindow().ColourButtons[8]->Checked(); }},
        {859, "on", [](P p, W) { return p.templatePreRollWindow().CheckBox22->Checked(); }},
        {860, "true", [](P p, W) { return p.templatePreRollWindow().CheckBox23->Checked(); }},
        {861, "true", [](P, W w) { return w.CheckBox48->Checked(); }},
        {862, "false", [](P, W w) { return !w.CheckBox49->Checked(); }},
        {868, "2", [](P, W w) { return w.RadioButton2->Checked() && !w.RadioButton3->Checked(); }},
    };
    return cases;
}

// Puts all the cases into one file, in table order, so a key that disturbs the control of another
// one shows up as well.
Lines offDefaultLines()
{
    Lines lines;
    for (const KeyCase& c : keyCases())
        lines.push_back(line(c.key, c.value));
    return lines;
}

TEST_F(ToolWindowKeys, AFilesValueReachesItsControlAndIsWrittenBackAsItCame)
{
    apply(offDefaultLines());
    // Saved before the controls are checked, so the checks also show that saving leaves them as
    // they were.
    const std::map<int, std::string> written = save();
    for (const KeyCase& c : keyCases()) {
        EXPECT_TRUE(c.reached(p(), w())) << "key " << c.key;
        // The test must stop here when a key is missing, as at() would throw on it.
        ASSERT_TRUE(written.contains(c.key)) << "key " << c.key;
        // The spelling counts too: 169 and 859 must come back as "on", but 506 and 860 as "true".
        // The text cases, 707 and 708, are compared as Shift_JIS bytes.
        EXPECT_EQ(written.at(c.key), text::sj(c.value)) << "key " << c.key;
    }
}

// The two feed switches exclude each other as their clicks do: of a file
// that ticks both, the later key holds.
TEST_F(ToolWindowKeys, TheFeedSwitchesTakeTheirKeysAndTheLaterOfTwoHolds)
{
    apply({line(787, "true")});
    EXPECT_TRUE(p().templatePreRollWindow().CheckBox9->Checked());
    EXPECT_EQ(save().at(787), "true");
    apply({line(787, "true"), line(788, "true")});
    EXPECT_FALSE(p().templatePreRollWindow().CheckBox9->Checked());
    EXPECT_TRUE(p().templatePreRollWindow().CheckBox11->Checked());
    EXPECT_TRUE(a.dialogs.shown.empty()) << "no notice while a file applies";
}

TEST_F(ToolWindowKeys, TheDefaultsPutEachDefaultBack)
{
    apply(offDefaultLines());
    w().Button67Click();
    // Lets whatever the reset has queued finish before the state is saved.
    lan.clock.runUntilIdle();
    const std::map<int, std::string> written = save();
    for (const KeyCase& c : keyCases()) {
        // The expected default comes from the program's own key table, so a changed default needs
        // no edit here. A key absent from the table gives null, which must stop the test before k
        // is used.
        const settings::KeySpec* k = input::inputEditionKeys().find(c.key);
        ASSERT_NE(k, nullptr);
        // The one that the defaults leave as it is keeps the file's value,
        // but the bottom overlay: the top overlay's default turns it off.
        const std::string expected = c.key == 524                         ? std::string("false")
                                     : k->factoryStep == settings::kNotReset ? text::sj(c.value)
                                                                            : k->factory;
        // Key 524 goes in as "true" and comes out as "false". Of the others, a key marked
        // kNotReset must still have the file's text, and the rest the table's factory text.
        EXPECT_EQ(written.at(c.key), expected) << "key " << c.key;
    }
    // The loop compares only written text with the table. These checks name the default buttons
    // themselves, so a wrong default in the table does not pass unseen.
    EXPECT_TRUE(w().RadioButton3->Checked()) << "ひらがな";
    EXPECT_TRUE(p().correctionSenderWindow().PositionButtons[1]->Checked()) << "最後";
    EXPECT_TRUE(p().correctionSenderWindow().ColourButtons[0]->Checked());
}

// The fallback belongs to the key: button 1 for 816 and 868, button 0 for 817. For 817 the value 9
// is just past the range, as the table above selects button 8 with that key.
TEST_F(ToolWindowKeys, AChoiceOutOfRangeSelectsItsFallbackButton)
{
    struct Case {
        int key;
        const char* value;
        const char* written;
    };
    const Case cases[] = {
        {816, "9", "1"},  // "最後"
        {816, "-1", "1"},
        {817, "9", "0"},  // the backquote and 1
        {868, "7", "1"},  // "半ｶﾀｶﾅ"
        {868, "0", "1"},
    };
    for (const Case& c : cases) {
        // Every round starts from 3, 5 and 2. None of these is a fallback, so a fallback in the
        // saved file must come from the bad value and cannot be left over from the round before.
        apply({line(816, "3"), line(817, "5"), line(868, "2")});
        apply({line(c.key, c.value)});
        EXPECT_EQ(save().at(c.key), c.written) << c.key << ":" << c.value;
    }
    // The last case, 868 with 0, decides this: the button itself is selected, not only the number
    // written.
    EXPECT_TRUE(w().RadioButton1->Checked());
}

TEST_F(ToolWindowKeys, TheSlideColoursRepaintTheRollsOnlyWhileTheWindowIsShown)
{
    input::TF_slide_mae& s = p().slidePreRollSenderWindow();
    // Colour 1 is a marker that neither key sets, so any repaint of the rolls shows.
    s.RichEdit3->setColor(1);
    s.RichEdit4->setColor(1);
    s.RichEdit7->setColor(1);
    s.RadioButton2->setChecked(true);
    apply({line(757, "255"), line(758, "65535")});
    EXPECT_EQ(s.RichEdit4->color(), 1) << "hidden: nothing repainted";
    // A second witness besides the colours: the label stays at "A" while the window is hidden and
    // reads "B" after the same lines are applied to the shown window.
    EXPECT_EQ(s.Label4->Caption(), "A");

    s.Show();
    // The same two lines as before, so only the window's visibility differs between the two
    // rounds.
    apply({line(757, "255"), line(758, "65535")});
    EXPECT_EQ(s.Label4->Caption(), "B");
    // Key 758 colours RichEdit4, while 757 colours both RichEdit3 and RichEdit7.
    EXPECT_EQ(s.RichEdit4->color(), 65535);
    EXPECT_EQ(s.RichEdit3->color(), 255);
    EXPECT_EQ(s.RichEdit7->color(), 255);
}

} // namespace
} // namespace mirelo::testing
