// The hidden Ctrl menu, the page "補助Ｗ" and the switches linked with the
// tool windows.
#include "fixtures.h"

namespace mirelo::testing {
namespace {

using input::InputEditionProgram;

// A shortcut brings its window to the front only while it is shown; Ctrl+D
// always shows the main window, and Ctrl+I falls back to it while the
// sub-input window is hidden.
TEST_F(SettledInput, HiddenMenuRaisesOnlyWhatIsShown)
{
    struct Case {
        const char* item;
        char key;
        std::function<ui::Form&(InputEditionProgram&)> window; // the item's window
        bool windowShown;                                      // before the shortcut
        bool mainShownAfter;
    };
    const auto main = [](InputEditionProgram& p) -> ui::Form& { return p.mainWindow(); };
    const auto sub = [](InputEditionProgram& p) -> ui::Form& { return p.subInputWindow(); };
    const auto karaoke = [](InputEditionProgram& p) -> ui::Form& { return p.karaokeRemoteWindow(); };
    const auto palette = [](InputEditionProgram& p) -> ui::Form& { return p.checkPaletteWindow(); };
    const std::vector<Case> cases = {
        {"hkey_main", 'D', main, false, true},
        {"hkeymojikara1", 'K', karaoke, false, false},
        {"hkeymojikara1", 'K', karaoke, true, false},
        {"hkeyinput1", 'I', sub, false, true},
        {"hkeyinput1", 'I', sub, true, false},
        {"hkeykakunin1", 'S', palette, false, false},
    };
    input::Tvesk2e& m = w();
    const std::vector<ui::MenuItem*> items = {m.hkey_main,  m.hkey_fkeymemo, m.hkeyrenraku1, m.hekytempm1,
                                              m.hkey8nin1,  m.hkeyinput1,    m.hkeyterop1,   m.hkeykakunin1,
                                              m.hkeyslide1, m.hkeymojikara1};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.windowShown ? " shown" : " hidden"));
        ui::MenuItem* item = nullptr;
        for (ui::MenuItem* i : items)
            if (i->Name() == c.item)
                item = i;
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ShortCut(), c.key);
        ui::Form& target = c.window(p());
        m.Hide();
        target.setVisible(c.windowShown);
        item->Click();
        EXPECT_EQ(target.Visible(), c.windowShown || &target == &m);
        EXPECT_EQ(m.Visible(), c.mainShownAfter);
        target.Hide();
    }

    // The tool windows carry the same menu, the desktop cover and the
    // correction sender excepted.
    const auto menuOf = [](ui::Form& f) {
        std::vector<ui::MenuItem*> out;
        for (const auto& c : f.children())
            if (auto* item = dynamic_cast<ui::MenuItem*>(c.get()))
                out.push_back(item);
        return out;
    };
    EXPECT_TRUE(menuOf(p().desktopCoverWindow()).empty());
    EXPECT_TRUE(menuOf(p().correctionSenderWindow()).empty());
}

// Every carrying window x every item x its target shown or hidden: Ctrl+D
// always shows the main window, Ctrl+I the sub-input window when it is
// shown and else the main window, every other item only a shown window.
TEST_F(SettledInput, EveryCarryingWindowSwitchesTheSameWay)
{
    input::Tvesk2e& m = w();
    InputEditionProgram& prog = p();
    std::vector<ui::Form*> carriers = {&m};
    for (input::ToolWindow* tool : prog.toolWindows())
        if (tool != &prog.desktopCoverWindow() && tool != &prog.correctionSenderWindow())
            carriers.push_back(tool);
    ASSERT_EQ(carriers.size(), 14U);
    ui::Form* const targets[] = {&m,
                                 &prog.functionKeyMemoWindow(),
                                 &prog.liaisonWindow(),
                                 &prog.templatePreRollWindow(),
                                 &prog.eightPersonMonitorWindow(),
                                 &prog.subInputWindow(),
                                 &prog.telopWindow(),
                                 &prog.checkPaletteWindow(),
                                 &prog.slidePreRollSenderWindow(),
                                 &prog.karaokeRemoteWindow()};
    const char keys[] = {'D', 'F', 'R', 'N', '8', 'I', 'O', 'S', 'L', 'K'};
    for (ui::Form* carrier : carriers) {
        std::vector<ui::MenuItem*> menu;
        for (const auto& c : carrier->children())
            if (auto* item = dynamic_cast<ui::MenuItem*>(c.get()))
                menu.push_back(item);
        ASSERT_EQ(menu.size(), std::size(keys)) << carrier->Name();
        for (std::size_t i = 0; i < menu.size(); ++i) {
            EXPECT_EQ(menu[i]->ShortCut(), keys[i]) << carrier->Name();
            for (const bool shown : {false, true}) {
                SCOPED_TRACE(carrier->Name() + " Ctrl+" + keys[i] + (shown ? " shown" : " hidden"));
                for (ui::Form* t : targets)
                    t->Hide();
                ui::Form& target = *targets[i];
                target.setVisible(shown);
                menu[i]->Click();
                const bool toMain = keys[i] == 'D' || (keys[i] == 'I' && !shown);
                EXPECT_EQ(m.Visible(), toMain || (&target == &m && shown));
                EXPECT_EQ(target.Visible(), shown || &target == &m);
                for (ui::Form* other : targets) {
                    if (other != &target && other != &m) {
                        EXPECT_FALSE(other->Visible()) << other->Name();
                    }
                }
            }
        }
    }
    m.Show();
}

TEST_F(SettledInput, AuxPageButtonsAndLinkedSwitches)
{
    input::Tvesk2e& m = w();
    input::TForm14& sub = p().subInputWindow();
    struct Opening {
        ui::Button* button;
        int height;
        ui::TabSheet* page;
    };
    for (const Opening& o : {Opening{m.Button10, 247, sub.TabSheet1}, Opening{m.Button73, 241, sub.TabSheet3}}) {
        sub.setBounds(100, 100, 200, 100);
        sub.Hide();
        o.button->Click();
        EXPECT_TRUE(sub.Visible());
        EXPECT_EQ(sub.Left(), 0);
        EXPECT_EQ(sub.Top(), 0);
        EXPECT_EQ(sub.Width(), 491);
        EXPECT_EQ(sub.Height(), o.height);
        EXPECT_EQ(sub.PageControl1->ActivePage(), o.page);
    }

    input::TForm8& held = p().heldLinesMonitorWindow();
    held.Memo2->addLine("$del$");
    m.Button5->Click();
    EXPECT_TRUE(held.Visible());
    EXPECT_TRUE(held.Memo2->Text().empty());

    m.CheckBox21->setChecked(true);
    // The button hides while palette sending is on; its handler still
    // unticks the switch.
    EXPECT_FALSE(m.Button23->Visible());
    m.Button23Click();
    EXPECT_FALSE(m.CheckBox21->Checked());
    EXPECT_FALSE(m.CheckBox21->Visible());
    EXPECT_TRUE(p().checkPaletteWindow().Visible());

    // The main corrector needs the palette link, and unlinking drops it.
    m.CheckBox31->setChecked(true);
    EXPECT_FALSE(m.CheckBox31->Checked());
    EXPECT_EQ(a.dialogs.count(sj("「パレット連動」のチェックが入っていません。")), 1);
    m.CheckBox30->setChecked(true);
    m.CheckBox31->setChecked(true);
    EXPECT_TRUE(m.CheckBox31->Checked());
    m.CheckBox30->setChecked(false);
    EXPECT_FALSE(m.CheckBox31->Checked());

    m.CheckBox29->setChecked(false);
    EXPECT_EQ(p().slidePreRollSenderWindow().FormStyle(), ui::Form::Style::Normal);
    m.CheckBox29->setChecked(true);
    EXPECT_EQ(p().slidePreRollSenderWindow().FormStyle(), ui::Form::Style::StayOnTop);

    m.CheckBox16->setChecked(false);
    EXPECT_FALSE(p().telopWindow().CheckBox12->Checked());

    // The rows per person: the spinner writes the box, the box moves the
    // spinner and lays the monitor's rows out anew.
    input::TForm2& monitor = p().eightPersonMonitorWindow();
    const int rowHeight = monitor.Rows[0].text->Height();
    m.Edit20->setText("3");
    EXPECT_EQ(m.UpDown4->Position(), 3);
    EXPECT_GT(monitor.Rows[0].text->Height(), rowHeight);
    EXPECT_EQ(monitor.Rows[1].top, monitor.Rows[0].text->Height() + 4);
    m.UpDown4->setPosition(5);
    m.UpDown4->OnClick();
    EXPECT_EQ(m.Edit20->Text(), "5");

    input::TForm5& memo = p().functionKeyMemoWindow();
    m.Button52->Click();
    EXPECT_TRUE(memo.Visible());
    EXPECT_EQ(memo.Left(), m.Left() + 25);
    EXPECT_EQ(memo.Top(), m.Top() + 80);
}

// Only the pages carry controls that show: what stands on the form itself
// (the frameless image, the key box, the hidden switches) is out of sight,
// so no page shows another's controls.
TEST_F(SettledInput, NothingButThePagesShowsOnTheForm)
{
    for (const auto& child : w().children()) {
        if (child.get() == w().PageControl1 || !child->widget())
            continue;
        EXPECT_TRUE(!child->Visible() || child->Width() == 0 || child->Height() == 0) << child->Name();
    }
}

} // namespace
} // namespace mirelo::testing
