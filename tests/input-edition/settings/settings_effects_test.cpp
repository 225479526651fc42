// What settings keys do beyond their control: the input group taken
// through the group buttons (with the leave and the new search), the
// dialogs that open on what a file set, the page colours on every window,
// the boxes of a tool window that follow its first one, the eight-person monitor laid out anew, the
// cursor of the sub-input window's key, and the tool windows' parts of
// "初期値に戻す".
#include "fixtures.h"

#include "suite/settings/setting_line.h"
#include "suite/settings/settings_file.h"

#include <functional>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

// The ports by which the tests pick records out of the LAN's log of sent datagrams: kSearch for
// member searches, kLeave for the leave a held member hears when the group changes.
constexpr int kSearch = 6722, kLeave = 6724;

struct SettingsEffects : SettledInput {
    // Takes lines without the header and puts them through the settings memo, so no file is
    // involved. The clock then runs until idle, so that whatever the lines queued, such as a
    // search, has gone out before a test looks at the log.
    void apply(const Lines& lines)
    {
        Lines memo{settings::headerLine()};
        for (const std::string& l : lines)
            memo.push_back(sj(l.c_str()));
        w().SettingsMemo->setText(settings::joinFileLines(memo));
        w().ApplySettingsFromMemo();
        lan.clock.runUntilIdle();
    }
    // The groups the searches sent since the last clear asked for, in order.
    std::vector<std::string> searchedGroups()
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, kSearch))
            out.push_back(r.bytes.substr(r.bytes.rfind(',') + 1));
        return out;
    }
    // A member in the first slot, held against the searches.
    void holdMember(const std::string& address)
    {
        // The box is ticked first, then the one slot is filled through the accessor. Call this
        // after any click that changes the group, since such a change unticks the box again.
        input::Tvesk2e& m = w();
        m.CheckBox6->setChecked(true);
        setMemberSlots([&m](int k) -> lan::MemberSlotView& { return m.MemberSlots[static_cast<std::size_t>(k)]; },
                       {{address, true}});
    }
};

// Each case starts from the first group, makes one change by settings lines or by the defaults,
// and compares the buttons, the table's group and the datagrams sent.
TEST_F(SettingsEffects, TheGroupOfAFileOrOfTheDefaultsIsChangedAsItsButtonsChangeIt)
{
    // The expected searches also decide the rest of a case: an empty list means that no change is
    // expected, so no leave may go out and the box must stay ticked. The button is a pointer to
    // member, so that the table can name it without holding a window.
    struct Case {
        const char* name;
        std::function<void(input::Tvesk2e&)> before;
        Lines lines;            // applied, or empty for "初期値に戻す"
        ui::RadioButton* input::Tvesk2e::*selected;
        int group;
        int listItem;           // -1: not looked at
        std::vector<std::string> searches;
    };
    // The list starts at group 7, so item and group differ by 7: 802:12 chooses item 5, and item 9
    // is group 16. That is why the defaults case first searches in 16 and then in 1.
    const std::vector<Case> cases = {
        {"a button of its own", {}, {"802:3:x"}, &input::Tvesk2e::RadioButton8, 3, -1, {"3"}},
        {"an item of the list", {}, {"802:12:x"}, &input::Tvesk2e::RadioButton12, 12, 5, {"12"}},
        {"another item beside the list button already chosen",
         [](input::Tvesk2e& m) {
             // Item 1 is chosen before the click, so RadioButton12 is already selected when the
             // line arrives. Going on to group 12 then moves only the list, from item 1 to item 5,
             // and must still count as a change.
             m.ComboBox1->setItemIndex(1);
             m.RadioButton12->Click();
         },
         {"802:12:x"}, &input::Tvesk2e::RadioButton12, 12, 5, {"12"}},
        {"the group it is in already", [](input::Tvesk2e& m) { m.RadioButton8->Click(); }, {"802:3:x"},
         &input::Tvesk2e::RadioButton8, 3, -1, {}},
        {"above the last group", [](input::Tvesk2e& m) { m.RadioButton9->Click(); }, {"802:27:x"},
         &input::Tvesk2e::RadioButton6, 1, -1, {"1"}},
        // The channel's search goes out in the old group, then the group's.
        {"the defaults", [](input::Tvesk2e& m) { m.ComboBox1->setItemIndex(9); m.RadioButton12->Click(); }, {},
         &input::Tvesk2e::RadioButton6, 1, 0, {"16", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input::Tvesk2e& m = w();
        // Back to the first group, so that a case does not depend on where the one before it
        // ended.
        m.RadioButton6->Click();
        if (c.before)
            c.before(m);
        // The member is held only after the preparing clicks, because a change of group lets go of
        // it. Their searches and leaves are then drained and cleared, which leaves only the
        // datagrams of the change under test.
        holdMember("192.168.1.20");
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        if (c.lines.empty())
            m.Button67Click();
        else
            apply(c.lines);
        // Needed for the defaults, which are pressed directly; apply has already run the clock for
        // the other cases.
        lan.clock.runUntilIdle();
        EXPECT_TRUE((m.*c.selected)->Checked());
        EXPECT_EQ(m.MemberTable.InputGroup, c.group);
        if (c.listItem >= 0) {
            EXPECT_EQ(m.ComboBox1->ItemIndex(), c.listItem);
        }
        EXPECT_EQ(searchedGroups(), c.searches);
        // A change leaves the held member, who hears it, and lets go of it.
        const bool changed = !c.searches.empty();
        EXPECT_EQ(!sentTo(lan, kLeave).empty(), changed);
        EXPECT_EQ(m.CheckBox6->Checked(), !changed);
    }
}

TEST_F(SettingsEffects, TheDialogsOfTheDisplayAndOfTheInputPartOpenOnWhatTheFileSet)
{
    // Keys 007, 009 and 108 make up the display's font and 010 its background; 026 and 016 belong
    // to the input part's font and 023 to its background. 133 is the monitor part's italic.
    apply({"007:ＭＳ 明朝:x", "009:48:x", "108:fsbold:x", "010:255:x", "026:ＭＳ 明朝:x", "016:14:x",
           "023:65535:x", "133:fsItalic:x"});
    input::Tvesk2e& m = w();
    // Each dialog cancelled: what it opened on is recorded.
    m.Button1Click();
    ASSERT_EQ(a.dialogs.fontsAsked.size(), 1u);
    // The whole font is compared, so a field that no line above names must also match the
    // display's.
    EXPECT_EQ(a.dialogs.fontsAsked.back(), m.RichEdit2->font());
    EXPECT_EQ(a.dialogs.fontsAsked.back().Size, 48);
    EXPECT_TRUE(a.dialogs.fontsAsked.back().Bold);
    m.Button2Click();
    ASSERT_EQ(a.dialogs.colorsAsked.size(), 1u);
    EXPECT_EQ(a.dialogs.colorsAsked.back(), 255);
    m.Button3Click();
    ASSERT_EQ(a.dialogs.fontsAsked.size(), 2u);
    EXPECT_EQ(a.dialogs.fontsAsked.back().Name, sj("ＭＳ 明朝"));
    EXPECT_EQ(a.dialogs.fontsAsked.back().Size, 14);
    EXPECT_TRUE(a.dialogs.fontsAsked.back().Italic) << "the monitor part's style shares the dialog";
    m.Button4Click();
    ASSERT_EQ(a.dialogs.colorsAsked.size(), 2u);
    EXPECT_EQ(a.dialogs.colorsAsked.back(), 65535);
}

TEST_F(SettingsEffects, ThePageColoursReachEveryWindowWithPagesAndTheirDialog)
{
    apply({"135:255:x", "136:65280:x"});
    // The list type is spelled out because the windows are of different classes, and a plain
    // braced list would have no common type to loop over.
    for (ui::Form* f : std::initializer_list<ui::Form*>{&w(), &p().telopWindow(), &p().karaokeRemoteWindow(),
                                                        &p().eightPersonMonitorWindow(), &p().internetWindow()}) {
        SCOPED_TRACE(f->Name());
        EXPECT_EQ(f->color(), 255);
        EXPECT_EQ(f->font().Color, 65280);
    }
    // The colour button opens on the last colour the file gave it.
    w().Button69Click();
    ASSERT_EQ(a.dialogs.colorsAsked.size(), 1u);
    // 136 comes after 135 in the lines, so the text colour is the last one given and the dialog
    // opens on 65280, not on 255.
    EXPECT_EQ(a.dialogs.colorsAsked.back(), 65280);
}

TEST_F(SettingsEffects, TheOtherBoxesOfAToolWindowFollowTheFirstOne)
{
    using Boxes = std::function<std::vector<ui::RichEdit*>(input::InputEditionProgram&)>;
    // The place of a line matters here: bold is checked only when the third line carries it, and
    // the colour only when the last line holds ":255:". A new case must keep name, size, style and
    // then colour in that order.
    struct Case {
        const char* window;
        Lines lines;
        Boxes boxes;
    };
    const std::vector<Case> cases = {
        {"liaison", {"153:ＭＳ 明朝:x", "155:20:x", "147:fsbold:x", "150:255:x"},
         [](auto& p) { return std::vector<ui::RichEdit*>{p.liaisonWindow().RichEdit1, p.liaisonWindow().RichEdit2}; }},
        {"template pre-roll", {"227:ＭＳ 明朝:x", "229:20:x", "230:fsbold:x", "233:255:x"},
         [](auto& p) {
             input::TForm11& t = p.templatePreRollWindow();
             return std::vector<ui::RichEdit*>{t.RichEdit1, t.RichEdit2, t.RichEdit3};
         }},
        {"slide pre-roll sender", {"751:ＭＳ 明朝:x", "753:20:x", "754:fsbold:x"},
         [](auto& p) {
             // This window has separate keys for the plain background and for that of the box with
             // the cursor, so its boxes need not share a colour and the case ends without one.
             input::TF_slide_mae& s = p.slidePreRollSenderWindow();
             return std::vector<ui::RichEdit*>{s.RichEdit3, s.RichEdit4, s.RichEdit7};
         }},
        {"check palette", {"781:ＭＳ 明朝:x", "783:20:x", "784:255:x"},
         [](auto& p) {
             auto& slots = p.checkPaletteWindow().PaletteSlots;
             return std::vector<ui::RichEdit*>(slots.begin(), slots.end());
         }},
        {"template monitor", {"796:ＭＳ 明朝:x", "798:20:x", "851:fsbold:x", "850:255:x"},
         [](auto& p) {
             input::TForm3& t = p.templatePreRollMonitorWindow();
             return std::vector<ui::RichEdit*>{t.RichEdit1, t.RichEdit2};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        apply(c.lines);
        const std::vector<ui::RichEdit*> boxes = c.boxes(p());
        // For the liaison lines the last is "150:255:x", so the colour is checked; the slide lines
        // end in "754:fsbold:x", so it is not.
        const bool coloured = c.lines.back().find(":255:") != std::string::npos;
        for (ui::RichEdit* box : boxes) {
            SCOPED_TRACE(box->Name());
            EXPECT_EQ(box->font().Name, sj("ＭＳ 明朝"));
            EXPECT_EQ(box->font().Size, 20);
            if (c.lines.size() > 2 && c.lines[2].find("fsbold") != std::string::npos) {
                EXPECT_TRUE(box->font().Bold);
            }
            if (coloured) {
                EXPECT_EQ(box->color(), 255);
            }
        }
    }
}

TEST_F(SettingsEffects, TheEightPersonMonitorIsLaidOutAnewAfterItsKeys)
{
    input::TForm2& monitor = p().eightPersonMonitorWindow();
    // The rows' height follows the font and the row count: twice the size
    // a row, and 2.
    apply({"117:ＭＳ 明朝:x", "119:12:x"});
    for (const input::TForm2::MonitorRow& r : monitor.Rows) {
        EXPECT_EQ(r.text->font().Size, 12);
        EXPECT_EQ(r.name->font().Name, sj("ＭＳ 明朝"));
        // One row of size 12 is 2 x 12 + 2 = 26 high. Rows lie 4 pixels apart, which makes the
        // pitch 30 and puts the eighth row at 7 x 30 = 210.
        EXPECT_EQ(r.text->Height(), 26);
    }
    EXPECT_EQ(monitor.Rows[7].top, 7 * 30);
    EXPECT_EQ(monitor.FontDialog1.Font.Size, 12);
    // The row count of the file, in the font the lines before it set.
    apply({"278:2:x"});
    // Two lines a row at size 12: 2 x 24 + 2 = 50.
    EXPECT_EQ(monitor.Rows[0].text->Height(), 50);
    // The size has to come before the count, since the count is laid out in the font in force at
    // that moment: 2 x 20 + 2 = 42, with a pitch of 42 + 4 = 46.
    apply({"119:10:x", "278:2:x"});
    EXPECT_EQ(monitor.Rows[3].text->Height(), 42);
    EXPECT_EQ(monitor.Rows[3].top, 3 * 46);

    apply({"120:255:x"});
    for (const input::TForm2::MonitorRow& r : monitor.Rows) {
        EXPECT_EQ(r.text->color(), 255);
        EXPECT_EQ(r.name->color(), 255);
    }
    EXPECT_EQ(monitor.ColorDialog1.Color, 255);
}

TEST_F(SettingsEffects, ShowingTheSubInputWindowGivesTheDisplayItsCursorBack)
{
    input::Tvesk2e& m = w();
    for (const char* value : {"off", "on"}) {
        SCOPED_TRACE(value);
        // Both cursors start hidden in each round. "off" must leave them so, and only "on" may
        // bring the default cursor back.
        m.Panel6->setCursor(ui::Cursor::None);
        m.setCursor(ui::Cursor::None);
        apply({std::string("255:") + value + ":x"});
        const bool on = std::string(value) == "on";
        EXPECT_EQ(p().subInputWindow().Visible(), on);
        const ui::Cursor expected = on ? ui::Cursor::Default : ui::Cursor::None;
        EXPECT_EQ(m.Panel6->Cursor(), expected);
        EXPECT_EQ(m.Cursor(), expected);
    }
}

TEST_F(SettingsEffects, TheDefaultsPutTheTelopSwitchesAndTheSlideRollsBack)
{
    input::TForm15& telop = p().telopWindow();
    input::TF_slide_mae& slides = p().slidePreRollSenderWindow();
    // Everything is first moved away from its default, so that a default which is not applied
    // shows up below.
    telop.CheckBox6->setChecked(true);
    telop.CheckBox7->setChecked(false);
    slides.RadioButton3->setChecked(true);
    slides.RichEdit7Enter();
    // Entering the third box must really have made C the current roll; otherwise the return to A
    // below would prove nothing.
    ASSERT_EQ(slides.Label4->Caption(), "C");
    for (ui::RichEdit* box : {slides.RichEdit3, slides.RichEdit4, slides.RichEdit7})
        box->setColor(255);
    w().Button67Click();
    EXPECT_FALSE(telop.CheckBox6->Checked());
    EXPECT_TRUE(telop.CheckBox7->Checked());
    EXPECT_TRUE(slides.RadioButton1->Checked());
    EXPECT_EQ(slides.Label4->Caption(), "A");
    // The first roll is current again and takes the cursor background, 16777215, while the other
    // two take the plain one, 12632256. All three were 255 before.
    EXPECT_EQ(slides.RichEdit3->color(), 16777215);
    EXPECT_EQ(slides.RichEdit4->color(), 12632256);
    EXPECT_EQ(slides.RichEdit7->color(), 12632256);
    EXPECT_EQ(slides.currentRoll(), 0);
    EXPECT_TRUE(slides.Panel10->Visible());
    EXPECT_FALSE(slides.Panel18->Visible());
    EXPECT_FALSE(slides.Visible()) << "hidden";
}

} // namespace
} // namespace mirelo::testing
