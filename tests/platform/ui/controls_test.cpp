/*
 * Exercises forms and controls from two sides, through their own setters and through the Qt
 * widgets beneath them, and checks which handlers run, how often and in what order. The fixture
 * gives each test an application with a main form, a virtual clock on which a timer ticks when the
 * test advances it, and dialogs that record what would have been shown. Many tests compare the
 * control's state with that of its widget, because the two are kept in step in both directions.
 * Texts, carets and length limits count CP932 bytes, while the Qt widgets count characters. Focus
 * and window frame tests also run the real Qt event loop and may wait for the window system.
 */
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QTest>
#include <QInputMethodEvent>

#include "key_events.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace mirelo::ui {
namespace {

using text::sj;

// One application on a virtual clock with scripted dialogs and a main form.
class Ui : public ::testing::Test {
protected:
    // The order matters: the application takes the scheduler and the dialogs by reference and the
    // form takes the application, so each must exist before the next and outlive it.
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    // Being the first form made, it becomes the application's main form, and closing it ends the
    // application.
    Form form{app, "Form1", sj("テスト")};

    // Puts the control directly on the form and returns a pointer the tests do not delete.
    // Controls on a panel or a tab sheet are made with Control::create and that parent instead.
    template <typename T, typename... Args>
    T* make(Args&&... args)
    {
        return Control::create<T>(&form, std::forward<Args>(args)...);
    }
};

// ---------------------------------------------------------------------------
// Values set from code and by the user

struct ValueCase {
    const char* name;
    // Builds the control on the form, counting its handler in fired; gives the
    // setters of its initial and of another value.
    std::function<std::pair<std::function<void()>, std::function<void()>>(Form&, int& fired)> build;
};

TEST_F(Ui, SettingAValueRunsTheHandlerOnceAndOnlyWhenItChanges)
{
    // The first setter of each pair repeats the value the control starts with: unchecked, the text
    // given on creation, and an empty memo.
    const ValueCase cases[] = {
        {"CheckBox.Checked",
         [](Form& f, int& n) {
             // The setters outlive this call, so they capture the control's pointer by value; the
             // counter is taken by reference and lives in the loop below.
             auto* c = Control::create<CheckBox>(&f, "CheckBox1", sj("表示"));
             c->OnClick = [&n] { ++n; };
             return std::pair{std::function<void()>([c] { c->setChecked(false); }),
                              std::function<void()>([c] { c->setChecked(true); })};
         }},
        {"Edit.Text",
         [](Form& f, int& n) {
             auto* e = Control::create<Edit>(&f, "Edit1", sj("あ"));
             e->OnChange = [&n] { ++n; };
             return std::pair{std::function<void()>([e] { e->setText(sj("あ")); }),
                              std::function<void()>([e] { e->setText(sj("あいう")); })};
         }},
        {"Memo.Text",
         [](Form& f, int& n) {
             auto* m = Control::create<Memo>(&f, "Memo1");
             m->OnChange = [&n] { ++n; };
             return std::pair{std::function<void()>([m] { m->setText({}); }),
                              std::function<void()>([m] { m->setText("a\r\nb"); })};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        auto [initial, other] = c.build(form, fired);
        // The count runs 0, 1, 1, 2: setting the present value is silent, a new value fires,
        // repeating it is silent, and going back fires again.
        initial();
        EXPECT_EQ(fired, 0);
        other();
        EXPECT_EQ(fired, 1);
        other();
        EXPECT_EQ(fired, 1);
        initial();
        EXPECT_EQ(fired, 2);
    }
}

TEST_F(Ui, WidgetActionsOfTheUserRunTheHandlerOnceAndUpdateTheControl)
{
    int fired = 0;
    auto count = [&fired] { ++fired; };

    auto* check = make<CheckBox>("CheckBox1", sj("表示"));
    check->OnClick = count;
    // Goes through the Qt widget, as a user would, and not through the control's setters.
    static_cast<QCheckBox*>(check->widget())->click();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(check->Checked());

    fired = 0;
    auto* edit = make<Edit>("Edit1");
    edit->OnChange = count;
    static_cast<QLineEdit*>(edit->widget())->insert(QStringLiteral("aあ"));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(edit->Text(), sj("aあ"));
    // Counts CP932 bytes: one for a and two for あ, although Qt's own cursor stands at 2.
    EXPECT_EQ(edit->SelStart(), 3);

    fired = 0;
    auto* memo = make<Memo>("Memo1");
    memo->OnChange = count;
    static_cast<QPlainTextEdit*>(memo->widget())->insertPlainText(QStringLiteral("一\n二"));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(memo->Text(), sj("一\r\n二"));
    // The line break counts as two bytes, CR and LF, though the Qt document holds a single break:
    // 2 + 2 + 2 = 6.
    EXPECT_EQ(memo->SelStart(), 6);
}

struct ChoiceCase {
    const char* name;
    // Builds the control; gives a choice from code, the user's choice and the
    // widget's own signal for a further entry.
    std::function<std::array<std::function<void()>, 3>(Form&, int& fired)> build;
};

TEST_F(Ui, ChoicesFromCodeRunNothingWhileTheUsersChoiceRunsTheHandler)
{
    // The three steps pick entries 1, 2 and 0 in turn, so each is a real change from the one
    // before.
    const ChoiceCase cases[] = {
        {"ComboBox",
         [](Form& f, int& n) {
             auto* c = Control::create<ComboBox>(&f, "ComboBox1", std::vector<Bytes>{"a", "b", "c"}, 0);
             c->OnChange = [&n] { ++n; };
             auto* w = static_cast<QComboBox*>(c->widget());
             return std::array<std::function<void()>, 3>{[c] { c->setItemIndex(1); }, [c] { c->chooseItem(2); },
                                                         [w] { Q_EMIT w->activated(0); }};
         }},
        {"ListBox",
         [](Form& f, int& n) {
             auto* l = Control::create<ListBox>(&f, "ListBox1");
             for (const char* s : {"a", "b", "c"})
                 l->addItem(s);
             l->OnClick = [&n] { ++n; };
             auto* w = static_cast<QListWidget*>(l->widget());
             return std::array<std::function<void()>, 3>{[l] { l->setItemIndex(1); }, [l] { l->clickItem(2); },
                                                         [w] { w->setCurrentRow(0); }};
         }},
        {"PageControl",
         [](Form& f, int& n) {
             auto* pc = Control::create<PageControl>(&f, "PageControl1");
             auto* p1 = Control::create<TabSheet>(pc, "TabSheet1", sj("一"));
             auto* p2 = Control::create<TabSheet>(pc, "TabSheet2", sj("二"));
             auto* p3 = Control::create<TabSheet>(pc, "TabSheet3", sj("三"));
             pc->OnChange = [&n] { ++n; };
             auto* w = static_cast<QTabWidget*>(pc->widget());
             return std::array<std::function<void()>, 3>{[pc, p2] { pc->setActivePage(p2); },
                                                         [pc, p3] { pc->clickTab(p3); },
                                                         [w, p1] { w->setCurrentWidget(p1->widget()); }};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        // The order of the three is fixed by the arrays above: code first, then the user's choice
        // made through the control, then the widget's own change or signal.
        auto [fromCode, byUser, byWidget] = c.build(form, fired);
        // A choice made from code must stay silent even though it changes the widget too, and
        // widgets may signal such changes themselves.
        fromCode();
        EXPECT_EQ(fired, 0);
        byUser();
        EXPECT_EQ(fired, 1);
        byWidget();
        EXPECT_EQ(fired, 2);
    }
}

TEST_F(Ui, ChoicesLeaveTheIndexWhereTheyPutIt)
{
    auto* combo = make<ComboBox>("ComboBox1", std::vector<Bytes>{sj("小"), sj("大")}, 1);
    EXPECT_EQ(combo->Text(), sj("大"));
    // The signal is emitted by hand and carries the new index, which the control has to adopt.
    Q_EMIT static_cast<QComboBox*>(combo->widget())->activated(0);
    EXPECT_EQ(combo->ItemIndex(), 0);
    // An index past the two entries is not clamped to the last one: it clears the choice, and the
    // text with it.
    combo->setItemIndex(5);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");

    auto* pc = make<PageControl>("PageControl1");
    auto* p1 = Control::create<TabSheet>(pc, "TabSheet1", sj("一"));
    auto* p2 = Control::create<TabSheet>(pc, "TabSheet2", sj("二"));
    // The first sheet made becomes the active page without being asked for.
    EXPECT_EQ(pc->ActivePage(), p1);
    int fired = 0;
    pc->OnChange = [&] { ++fired; };
    // Clicking the page that is already in front is no change, so the handler stays quiet even for
    // a user's click.
    pc->clickTab(p1); // already active
    EXPECT_EQ(fired, 0);
    auto* onPage = Control::create<Button>(p2, "Button1", sj("押す"));
    // A control made on a sheet belongs to that sheet's widget in Qt as well, here on a page that
    // is not in front.
    EXPECT_EQ(onPage->widget()->parentWidget(), p2->widget());
}

TEST_F(Ui, RadioButtonsExcludeEachOtherWithinTheirParentOnly)
{
    auto* panel = make<Panel>("Panel1");
    auto* other = make<Panel>("Panel2");
    // Three buttons share the first panel, with the first one checked at the start; a fourth, also
    // checked, sits on another panel to show that the group ends at the parent.
    RadioButton* r[3];
    int clicks[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        r[i] = Control::create<RadioButton>(panel, "RadioButton" + std::to_string(i + 1), sj("選択"), i == 0);
        r[i]->OnClick = [&clicks, i] { ++clicks[i]; };
    }
    auto* elsewhere = Control::create<RadioButton>(other, "RadioButton9", sj("別"), true);
    auto checked = [&] {
        return std::array<bool, 4>{r[0]->Checked(), r[1]->Checked(), r[2]->Checked(), elsewhere->Checked()};
    };
    // Reads Qt's own state, which must agree with the control's after each change, whichever side
    // caused it.
    auto widgetChecked = [&](int i) { return static_cast<QRadioButton*>(r[i]->widget())->isChecked(); };

    // Checking from code runs the handler of the button that becomes checked. The one that loses
    // its mark changes silently.
    r[1]->setChecked(true);
    EXPECT_EQ(checked(), (std::array<bool, 4>{false, true, false, true}));
    EXPECT_FALSE(widgetChecked(0));
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(clicks[0], 0);

    // A click on the checked one runs nothing, from code or from the widget.
    r[1]->Click();
    r[1]->setChecked(true);
    // The same click as a user's, on the button already chosen: Qt must not uncheck it and the
    // control must not report it.
    static_cast<QRadioButton*>(r[1]->widget())->click();
    EXPECT_EQ(clicks[1], 1);
    EXPECT_TRUE(r[1]->Checked());
    EXPECT_TRUE(widgetChecked(1));

    // The user's click on another one checks it and runs its handler.
    static_cast<QRadioButton*>(r[2]->widget())->click();
    EXPECT_EQ(checked(), (std::array<bool, 4>{false, false, true, true}));
    EXPECT_FALSE(widgetChecked(1));
    EXPECT_EQ(clicks[2], 1);

    // Unchecking from code runs nothing.
    r[2]->setChecked(false);
    EXPECT_EQ(checked(), (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(clicks[2], 1);
}

// ---------------------------------------------------------------------------
// Timer

TEST_F(Ui, TimerTicksPeriodicallyAndOnlyANewIntervalRestartsIt)
{
    auto* t = make<Timer>("Timer1", 100);
    std::vector<std::int64_t> ticks;
    t->OnTimer = [&] { ticks.push_back(sched.nowMs()); };

    // The clock moves when told to, so tick times are exact: 250 ms hold the ticks at 100 and 200.
    sched.advance(250);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200}));
    // Set at 250, halfway to the next tick. Had it restarted the count, the tick would come at 350
    // and not at 300.
    t->setInterval(100); // the interval it has: the count goes on
    sched.advance(50);
    EXPECT_EQ(ticks.back(), 300);
    sched.advance(50);
    // The clock stands at 350, so the new interval gives 550 and 750, both inside the 400 ms that
    // follow.
    t->setInterval(200); // at 350: counts afresh
    sched.advance(400);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200, 300, 550, 750}));

    t->setInterval(0);
    EXPECT_FALSE(t->running());
    sched.advance(1000);
    EXPECT_EQ(ticks.size(), 5u);

    // Setting an interval at 1750 would start the timer again, but disabling it keeps it quiet
    // until 2750.
    t->setInterval(100);
    t->setEnabled(false);
    sched.advance(1000);
    EXPECT_EQ(ticks.size(), 5u);
    // Enabling begins a whole interval: from 2750 the first tick falls at 2850.
    t->setEnabled(true);
    sched.advance(100);
    EXPECT_EQ(ticks.back(), 2850);
}

TEST_F(Ui, TimerHandlerThatSetsIntervalZeroStopsIt)
{
    auto* t = make<Timer>("Timer1", 30);
    int n = 0;
    // The timer is changed from inside its own tick, so nothing may arm it again after the handler
    // returns. Otherwise about 33 ticks would fit into the 1000 ms.
    t->OnTimer = [&] {
        ++n;
        t->setInterval(0);
    };
    sched.advance(1000);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(t->running());
}

// ---------------------------------------------------------------------------
// Edit: bytes of CP932

TEST_F(Ui, EditTypingCountsBytesAndNeverSplitsACharacter)
{
    // Lengths and carets are CP932 bytes, and a limit of 0 means none. With limit 4 and "ab",
    // typing あい after the a has room for two bytes: あ goes in, い is dropped, and the caret stands
    // at 1 + 2 = 3.
    struct Case {
        int maxLength;
        const char* initial; // UTF-8
        int caret;
        const char* typed;
        const char* expected;
        int expectedCaret;
        int changes;
    } cases[] = {
        {5, "", 0, "あいう", "あい", 4, 1},
        {0, "", 0, "aあ", "aあ", 3, 1},
        {4, "ab", 1, "あい", "aあb", 3, 1},
        {3, "aa", 2, "あ", "aa", 2, 0}, // one byte left: the character does not fit
        {6, "あいう", 2, "x", "あいう", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* e = make<Edit>("Edit", sj(c.initial));
        // Limit and caret are set before the handler is attached, so the count covers the typing
        // alone.
        e->setMaxLength(c.maxLength);
        e->setSelStart(c.caret);
        int changes = 0;
        e->OnChange = [&] { ++changes; };
        // One call is one change however many characters it brings, and no change when nothing
        // fits.
        e->typeText(sj(c.typed));
        EXPECT_EQ(e->Text(), sj(c.expected));
        EXPECT_EQ(e->SelStart(), c.expectedCaret);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(static_cast<QLineEdit*>(e->widget())->text(), text::toQString(sj(c.expected)));
    }
}

TEST_F(Ui, EditLimitsTheUsersInputButNotTheTextSetFromCode)
{
    auto* e = make<Edit>("Edit1");
    e->setMaxLength(5);
    int changes = 0;
    e->OnChange = [&] { ++changes; };
    auto* le = static_cast<QLineEdit*>(e->widget());

    // Six bytes against a limit of five: the third character is dropped whole, and the widget's
    // text is cut back to match the control's.
    le->insert(QStringLiteral("あいう"));
    EXPECT_EQ(e->Text(), sj("あい"));
    EXPECT_EQ(le->text(), QStringLiteral("あい"));
    EXPECT_EQ(changes, 1);
    // Qt's position 1 is one character in, which is byte 2 for the control.
    le->setCursorPosition(1); // the user moves the caret: positions are bytes
    EXPECT_EQ(e->SelStart(), 2);

    // Ten bytes, twice the limit: the limit holds the user back, not the program.
    e->setText(sj("かきくけこ"));
    EXPECT_EQ(e->Text(), sj("かきくけこ"));
    EXPECT_EQ(changes, 2);

    e->setSelStart(3); // inside "き": goes to its start
    EXPECT_EQ(e->SelStart(), 2);
    // From byte 2 three bytes reach into the middle of く, so the selection ends before it and
    // holds き alone.
    e->setSelLength(3);
    EXPECT_EQ(e->SelText(), sj("き"));
    e->setSelText("x"); // replacing is typing: over the limit nothing fits
    EXPECT_EQ(e->Text(), sj("かきくけこ"));
    // Removing the limit lets the same replacement through. The caret ends after か and x, at 2 + 1
    // = 3.
    e->setMaxLength(0);
    e->setSelText("x");
    EXPECT_EQ(e->Text(), sj("かxくけこ"));
    EXPECT_EQ(e->SelStart(), 3);
    // The three are the insertion, the text set from code and the replacement that went through.
    // The refused one and the caret moves fired nothing.
    EXPECT_EQ(changes, 3);
}

TEST_F(Ui, EditKeyDownGetsVirtualKeysAndCanSwallowThem)
{
    auto* e = make<Edit>("Edit1");
    std::vector<int> keys;
    int presses = 0;
    // The key arrives by reference: setting it to 0 swallows the press, so neither OnKeyPress nor
    // the text sees it.
    e->OnKeyDown = [&](int& key, ShiftState s) {
        // A negative number in the list marks a key pressed with Shift, so -116 is Shift+F5.
        keys.push_back(s.shift ? -key : key);
        if (key == 13)
            key = 0;
    };
    e->OnKeyPress = [&](char&) { ++presses; };
    auto send = [&](int qtKey, Qt::KeyboardModifiers m, const QString& t) {
        QKeyEvent ev(QEvent::KeyPress, qtKey, m, t);
        QApplication::sendEvent(e->widget(), &ev);
    };
    send(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    send(Qt::Key_F5, Qt::ShiftModifier, QString());
    send(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // A letter key is reported by its upper-case code even without Shift; the typed character
    // stays a lower-case a.
    EXPECT_EQ(keys, (std::vector<int>{13, -116, 'A'}));
    EXPECT_EQ(presses, 1); // the swallowed Return never became a character
    EXPECT_EQ(e->Text(), "a");
}

TEST_F(Ui, EditKeyUpTellsEachKeyLetGoOnceTheBoxHasItsText)
{
    auto* e = make<Edit>("Edit5");
    form.Show();
    e->SetFocus();
    std::vector<std::pair<int, Bytes>> ups;
    // Keeps the text as it was at the moment of the release, which shows that the character was in
    // the box by then.
    e->OnKeyUp = [&](int key) { ups.emplace_back(key, e->Text()); };
    testing::keyClicks(e->widget(), QStringLiteral("ab"));
    testing::keyClick(e->widget(), Qt::Key_Left, Qt::ShiftModifier);
    // The last argument marks the release as made by auto-repeat, with the key still held down;
    // such a release must not be reported.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), true);
    QApplication::sendEvent(e->widget(), &repeat);
    // Shift+Left ends in two releases, first the arrow and then Shift itself, and neither changes
    // the text.
    const std::vector<std::pair<int, Bytes>> expected = {
        {'A', "a"}, {'B', "ab"}, {kVkLeft, "ab"}, {kVkShift, "ab"}};
    EXPECT_EQ(ups, expected) << "every key, the shift key too; a repeat is no release";
}

TEST_F(Ui, EditReportsTheMouseWithItsButtonAndStillTakesTheClick)
{
    auto* e = make<Edit>("Edit1", "abcdef");
    e->setBounds(0, 0, 120, 24);
    form.Show();
    std::vector<std::string> got;
    auto name = [](MouseButton b) { return b == MouseButton::Left ? "L" : b == MouseButton::Right ? "R" : "M"; };
    e->OnMouseDown = [&](MouseButton b, MouseShift s, int x, int y) {
        got.push_back(std::string("down ") + name(b) + (s.ctrl ? "+ctrl " : " ") + std::to_string(x) + "," +
                      std::to_string(y));
    };
    e->OnMouseMove = [&](MouseShift s, int x, int y) {
        got.push_back(std::string("move ") + (s.left ? "dragging " : "") + std::to_string(x) + "," + std::to_string(y));
    };
    e->OnMouseUp = [&](MouseButton b, MouseShift, int x, int y) {
        got.push_back(std::string("up ") + name(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    e->OnDblClick = [&] { got.push_back("double"); };
    auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at,
                    Qt::KeyboardModifiers keys = Qt::NoModifier) {
        // Each event carries its own button, held buttons and modifiers, so the handlers must take
        // them from the event and not from the real keyboard and mouse.
        QMouseEvent m(type, QPointF(at), e->widget()->mapToGlobal(QPointF(at)), button, held, keys);
        QApplication::sendEvent(e->widget(), &m);
    };
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {3, 4});
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 6}, Qt::ControlModifier);
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {9, 6});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {9, 6});
    // Qt sends a double click in place of the second press. The box reports both, first the double
    // click and then the press, and the release follows as usual.
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {9, 6});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {9, 6});
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {1, 2});
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {1, 2});
    const std::vector<std::string> expect = {
        "move 3,4", "down L+ctrl 5,6", "move dragging 9,6", "up L 9,6", "double", "down L 9,6", "up L 9,6",
        "down R 1,2", "up R 1,2",
    };
    EXPECT_EQ(got, expect);
    EXPECT_EQ(e->Text(), "abcdef") << "the mouse changes no text";
}

TEST_F(Ui, CheckBoxTellsAMousePressBeforeTheClickItMakes)
{
    auto* check = make<CheckBox>("CheckBox1", sj("開始"));
    check->setBounds(0, 0, 80, 20);
    form.Show();
    std::vector<std::string> got;
    // The mark is noted in each entry: the press still sees the old state, the click the new one.
    check->OnMouseDown = [&] { got.push_back(check->Checked() ? "down on" : "down off"); };
    check->OnClick = [&] { got.push_back(check->Checked() ? "click on" : "click off"); };
    QTest::mouseClick(check->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Setting the mark from code runs OnClick, as the change of value does, but there is no press
    // to report.
    check->setChecked(false);
    EXPECT_EQ(got, (std::vector<std::string>{"down off", "click on", "click off"})) << "code sets it without a press";
}

TEST_F(Ui, FocusMovesRunOnExitThenOnEnter)
{
    auto* a = make<Edit>("Edit1");
    auto* b = make<Edit>("Edit2");
    std::string log;
    // One log for both boxes, so the order between leaving one and entering the other can be seen.
    a->OnEnter = [&] { log += "A+"; };
    a->OnExit = [&] { log += "A-"; };
    b->OnEnter = [&] { log += "B+"; };
    b->OnExit = [&] { log += "B-"; };
    form.Show();
    // Focus events depend on the window being active, so activation is requested and its events
    // are handled before the moves that count.
    form.widget()->activateWindow();
    QApplication::processEvents();
    a->SetFocus();
    log.clear(); // activating the window is no entry of ours
    b->SetFocus();
    a->SetFocus();
    // Two moves, and in both the box losing the focus is told before the one gaining it.
    EXPECT_EQ(log, "A-B+B-A+");
    EXPECT_TRUE(a->Focused());
}

// However the page changes, a control of the page coming forward takes no
// focus and runs no OnEnter until the user enters it; the focus of the page
// going away leaves it (OnExit) for the tabs.
TEST_F(Ui, APageComingForwardTakesNoFocusIntoItsControls)
{
    struct Case {
        const char* how;
        std::function<void(PageControl&, TabSheet& to)> change;
    };
    // Three ways to change the page that reach it by different routes: the control's setter, a
    // mouse click on the tab bar, and a key handled from inside the focused box.
    const std::vector<Case> cases = {
        {"from code", [](PageControl& pc, TabSheet& to) { pc.setActivePage(&to); }},
        {"a click on the tab",
         [](PageControl& pc, TabSheet& to) {
             QTabBar* bar = static_cast<QTabWidget*>(pc.widget())->tabBar();
             const int i = static_cast<QTabWidget*>(pc.widget())->indexOf(to.widget());
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
         }},
        {"Ctrl+Tab in the box",
         [](PageControl&, TabSheet&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); }},
    };
    auto* pc = make<PageControl>("PageControl1");
    pc->setBounds(0, 0, 300, 200);
    auto* p1 = Control::create<TabSheet>(pc, "TabSheet1", sj("一"));
    auto* p2 = Control::create<TabSheet>(pc, "TabSheet2", sj("二"));
    auto* edit = Control::create<Edit>(p1, "Edit1");
    auto* radio = Control::create<RadioButton>(p2, "RadioButton1", sj("選択"), false);
    auto* other = Control::create<RadioButton>(p2, "RadioButton2", sj("別"), true);
    std::string log;
    edit->OnExit = [&] { log += "E-"; };
    radio->OnEnter = [&] { log += "R+"; };
    other->OnEnter = [&] { log += "O+"; };
    form.Show();
    form.widget()->activateWindow();
    // The focus checks mean nothing in an inactive window, so the test stops here if activation
    // does not come within five seconds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget(), 5000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Puts the first page back in front, since the case before left the second one there.
        pc->setActivePage(p1);
        // Once focused before, the radio is the page's own choice for the
        // focus when it comes back.
        radio->SetFocus();
        edit->SetFocus();
        QApplication::processEvents();
        // Drops what preparing the focus wrote, so the log holds the page change alone.
        log.clear();
        c.change(*pc, *p2);
        // Lets focus changes that were queued by the page change happen before they are judged.
        QApplication::processEvents();
        EXPECT_EQ(pc->ActivePage(), p2);
        // The box on the old page was left, and neither radio button was entered, not even the one
        // focused earlier.
        EXPECT_EQ(log, "E-");
        EXPECT_FALSE(radio->Focused() || other->Focused());
    }
}

// ---------------------------------------------------------------------------
// Trampoline, forms

TEST_F(Ui, TrampolineShowsTheErrorAndTheLoopGoesOn)
{
    auto* t = make<Timer>("Timer1", 100);
    int ticks = 0;
    t->OnTimer = [&] {
        ++ticks;
        // The text is no number, so this throws on each tick; the timer must go on ticking all the
        // same.
        text::strToInt("abc");
    };
    sched.advance(250);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(dialogs.count(sj("'abc' は整数ではありません")), 2);

    auto* b = make<Button>("Button1", sj("送信"));
    b->OnClick = [] { throw std::runtime_error(sj("送信できません")); };
    b->Click();
    // Not derived from std::exception and so without a message; the dialog shows a fixed text for
    // it.
    b->OnClick = [] { throw 42; };
    b->Click();
    sched.post([] { throw std::runtime_error("posted"); });
    // Runs the posted call, whose exception is caught on the same path as those of handlers. The
    // clock does not reach the timer's next tick.
    sched.runUntilIdle();

    // Two ticks, two clicks and one posted call make five, in the order they happened.
    ASSERT_EQ(dialogs.shown.size(), 5u);
    EXPECT_EQ(dialogs.shown[2].text, sj("送信できません"));
    EXPECT_EQ(dialogs.shown[3].text, "unknown error");
    EXPECT_EQ(dialogs.shown[4].text, "posted");
    for (const auto& s : dialogs.shown)
        EXPECT_EQ(s.kind, ScriptedDialogs::Kind::Error);
    EXPECT_TRUE(t->running());
}

TEST_F(Ui, ClosingTheMainFormRunsOnCloseAndTerminates)
{
    EXPECT_EQ(app.mainForm(), &form);
    Form tool(app, "Form2", sj("道具"));
    // Captured by reference, so the same question is answered first with no and later with yes.
    bool allow = false;
    int closed = 0;
    tool.OnCloseQuery = [&](bool& canClose) { canClose = allow; };
    tool.OnClose = [&] { ++closed; };
    tool.Show();

    // The title bar's close button asks the same question as Close().
    tool.widget()->close();
    // A refused close leaves the form visible and does not run OnClose.
    EXPECT_TRUE(tool.Visible());
    EXPECT_EQ(closed, 0);
    allow = true;
    tool.widget()->close();
    EXPECT_FALSE(tool.Visible());
    EXPECT_FALSE(tool.widget()->isVisible());
    EXPECT_EQ(closed, 1);
    // Closing a secondary form leaves the application running.
    EXPECT_FALSE(app.terminated()); // not the main form

    int mainClosed = 0;
    form.OnClose = [&] { ++mainClosed; };
    form.Show();
    form.Close();
    EXPECT_EQ(mainClosed, 1);
    EXPECT_TRUE(form.closed());
    EXPECT_TRUE(app.terminated());
    // Ending the application reaches the scheduler as a request to quit with exit code 0.
    EXPECT_TRUE(sched.quitRequested());
    EXPECT_EQ(sched.exitCode(), 0);
}

TEST_F(Ui, FormStyleAndDestructionKeepWidgetsConsistent)
{
    // Held by a unique_ptr so that the form can be destroyed in the middle of the test.
    auto tool = std::make_unique<Form>(app, "Form2", sj("道具"));
    auto* pc = Control::create<PageControl>(tool.get(), "PageControl1");
    auto* page = Control::create<TabSheet>(pc, "TabSheet1", sj("一"));
    auto* edit = Control::create<Edit>(page, "Edit1");
    edit->setBounds(5, 6, 70, 21);
    EXPECT_EQ(edit->widget()->geometry(), QRect(5, 6, 70, 21)); // hidden: still applied
    // Tells the control's own setting, which is true although its window has not been shown yet.
    EXPECT_TRUE(edit->Visible());

    tool->Show();
    tool->setFormStyle(Form::Style::StayOnTop);
    EXPECT_TRUE(tool->widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window when its flags are changed, so the form has to show it again for this to
    // hold.
    EXPECT_TRUE(tool->widget()->isVisible());
    tool->setBorderNone(true);
    EXPECT_TRUE(tool->widget()->windowFlags().testFlag(Qt::FramelessWindowHint));

    // A QPointer turns null when its object is destroyed, which makes it possible to ask
    // afterwards whether the widgets are gone.
    QPointer<QWidget> editWidget = edit->widget(), window = tool->widget();
    int pageChanges = 0;
    pc->OnChange = [&] { ++pageChanges; };
    // Taking the form down removes the pages too. That is no change of page by anyone, so the
    // handler must not run while the controls are being destroyed.
    tool.reset();
    EXPECT_TRUE(editWidget.isNull());
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(pageChanges, 0);
}

// The window manager frames a window again after its frame changes, and may
// then report (and put it back to) the place and size it had before, over
// what the program asked since: the telop strip stood 99 px high instead
// of 54 after F1 on a busy machine.
TEST_F(Ui, AfterAFrameChangeTheWindowManagersOlderPlaceAndSizeAreAskedAgain)
{
    // Polls for up to five seconds until the window has the wanted geometry. The waits run the
    // event loop, where late window events and the form's answer to them are handled.
    const auto settles = [](QWidget* w, const QRect& r) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            if (w->geometry() == r)
                return true;
            QTest::qWait(10);
        }
        return false;
    };
    Form strip(app, "Form15", sj("テロップ"));
    strip.setBounds(30, 40, 640, 99);
    strip.Show();
    // The change of frame is what opens the period in which an older geometry is taken for the
    // window manager's and not the user's.
    strip.setBorderNone(true);
    strip.setBounds(30, 85, 640, 54);
    // The window manager's late report of the framed window.
    strip.widget()->setGeometry(30, 40, 640, 99);
    // The bounds requested last have to win over the older ones that arrived after them.
    EXPECT_TRUE(settles(strip.widget(), QRect(30, 85, 640, 54))) << strip.Top() << " " << strip.Height();
    // The control's own numbers must agree with the window's and not keep the late report's 99 and
    // 40.
    EXPECT_EQ(strip.Height(), 54);
    EXPECT_EQ(strip.Top(), 85);

    // With no change of the frame, a new size is the user's: kept.
    Form tool(app, "Form2", sj("道具"));
    tool.setBounds(10, 10, 300, 200);
    tool.Show();
    // Resizes the widget directly, past the form's setters, as a user dragging the border would.
    tool.widget()->resize(320, 240);
    // A fixed wait rather than polling: the size is already right, and the test gives a wrong
    // correction time to happen.
    QTest::qWait(300);
    EXPECT_EQ(tool.widget()->size(), QSize(320, 240));
    EXPECT_EQ(tool.Height(), 240);
}

TEST_F(Ui, ColoursAreWindowsNumbersAndLabelsDrawInTheirFontColour)
{
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
    // Red is the low byte and blue the high one, so 0x804020 is red 0x20, green 0x40 and blue
    // 0x80; the conversion back must give the same number.
    EXPECT_EQ(toQColor(0x804020), QColor(0x20, 0x40, 0x80));
    EXPECT_EQ(fromQColor(QColor(0x20, 0x40, 0x80)), 0x804020);

    auto* l = make<Label>("Label1", sj("色"));
    FontSpec f = l->font();
    f.Color = clRed;
    f.Size = 12;
    l->setFont(f);
    EXPECT_EQ(l->widget()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // 12 points at 96 dots per inch: 12 * 96 / 72 = 16 pixels.
    EXPECT_EQ(l->widget()->font().pixelSize(), 16);
    EXPECT_EQ(l->widget()->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
}

} // namespace
} // namespace mirelo::ui

namespace mirelo::ui {
namespace {

// Where the keyboard's keys go: the open popup's focus widget, else the
// focused widget of the window.
QWidget* keyboardTarget(QWidget* fallback)
{
    // While a popup is open the keys go to it and not to the box below. A popup without a focused
    // child takes them itself.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return fallback;
}

// Puts in the whole text as a single commit, the way an input method delivers it, so a box sees
// one change and no key presses.
void commitInputMethodText(QWidget* target, const QString& text)
{
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(target, &e);
}

TEST_F(Ui, TypedComboKeepsItsTextApartFromTheChoiceAndDropsDownWhenTypedInto)
{
    form.Show();
    const std::vector<Bytes> items{sj("Ｇ班"), sj("Ｈ班"), sj("Ｉ 班")};
    // Starts without a choice and in the style that has a text box; the other combo tests without
    // a style get a plain list of choices.
    auto* combo = make<ComboBox>("ComboBox1", items, -1, ComboBox::Style::DropDown);
    // Records the text together with the index as the handler sees them, so both must already be
    // up to date when it runs.
    std::vector<std::pair<Bytes, int>> changes;
    combo->OnChange = [&] { changes.emplace_back(combo->Text(), combo->ItemIndex()); };
    auto* cb = static_cast<QComboBox*>(combo->widget());
    QLineEdit* box = cb->lineEdit();
    ASSERT_NE(box, nullptr);

    // From code: the text alone, nothing runs.
    combo->setText(sj("Ｇ班"));
    EXPECT_EQ(combo->Text(), sj("Ｇ班"));
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(box->text(), QStringLiteral("Ｇ班"));
    // Choosing an entry does replace the text; it is setting the text that leaves the choice
    // alone.
    combo->setItemIndex(1);
    EXPECT_EQ(combo->Text(), sj("Ｈ班"));
    combo->setText(sj("自由"));
    EXPECT_EQ(combo->ItemIndex(), 1) << "the text is kept apart from the choice";
    EXPECT_EQ(box->text(), QStringLiteral("自由"));
    combo->setText(sj("Ｇ班"));
    // Taking the choice away empties the box, even though its text had been set separately.
    combo->setItemIndex(-1);
    EXPECT_EQ(combo->Text(), "");
    combo->setText(sj("Ｇ班"));
    // Leaving the box with an entry's text does not choose the entry.
    Q_EMIT box->editingFinished();
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(combo->DroppedDown());

    // Typing: a change like an edit's, and the list drops down.
    box->setFocus();
    // Puts the caret behind the text, so that the x is appended.
    box->end(false); // the user clicks after the text
    testing::keyClick(box, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(combo->Text(), sj("Ｇ班x"));
    // A text that matches no entry takes the choice away, unlike the text set from code above,
    // which left it at -1 or 1.
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_TRUE(combo->DroppedDown());
    // With the list down the keys still go into the text; a text that is an
    // entry's names that entry.
    testing::keyClick(keyboardTarget(box), Qt::Key_Backspace);
    EXPECT_EQ(combo->Text(), sj("Ｇ班"));
    EXPECT_EQ(combo->ItemIndex(), 0);
    testing::keyClick(keyboardTarget(box), Qt::Key_Backspace);
    testing::keyClick(keyboardTarget(box), Qt::Key_Backspace);
    // Arrives in one piece, so the handler runs once with the finished text and not once per
    // character.
    commitInputMethodText(keyboardTarget(box), QStringLiteral("Ｈ班"));
    EXPECT_EQ(combo->Text(), sj("Ｈ班"));
    EXPECT_EQ(combo->ItemIndex(), 1);
    // Five changes for one typed letter, three backspaces and one commit. The index is looked up
    // again after each, and the setters before them left no trace.
    EXPECT_EQ(changes, (std::vector<std::pair<Bytes, int>>{
                           {sj("Ｇ班x"), -1}, {sj("Ｇ班"), 0}, {sj("Ｇ"), -1}, {"", -1}, {sj("Ｈ班"), 1}}));

    // Choosing from the list (as the list does it: it closes, the entry
    // becomes current, the choice is signalled): the entry's text, one
    // change.
    changes.clear();
    cb->hidePopup();
    EXPECT_FALSE(combo->DroppedDown());
    // Moves the widget's current entry and then signals the choice. Both steps reach the control,
    // but the handler may run just once.
    cb->setCurrentIndex(2);
    Q_EMIT cb->activated(2);
    EXPECT_EQ(combo->Text(), sj("Ｉ 班"));
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(changes, (std::vector<std::pair<Bytes, int>>{{sj("Ｉ 班"), 2}}));
    EXPECT_EQ(box->text(), QStringLiteral("Ｉ 班"));

    // Finishing the edit turns no text into a choice behind our back, not
    // even one that differs from an entry in case only.
    changes.clear();
    // Selects everything so that the commit replaces the text instead of adding to it.
    box->selectAll();
    commitInputMethodText(box, QStringLiteral("ｇ班"));
    cb->hidePopup();
    // Return and the end of editing are the moments when an editable Qt combo box may complete the
    // text to an entry or add it as a new one; neither may happen here.
    testing::keyClick(box, Qt::Key_Return);
    Q_EMIT box->editingFinished();
    EXPECT_EQ(combo->Text(), sj("ｇ班"));
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(cb->count(), 3) << "nothing typed becomes an entry";
    // The commit is the single change; Return and the end of editing add none.
    EXPECT_EQ(changes.size(), 1u);

    // Typing through the control counts as the user's input: it goes in at the caret and runs the
    // handler.
    combo->typeText(sj("班"));
    EXPECT_EQ(combo->Text(), sj("ｇ班班"));
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(Ui, TypedComboMayKeepItsListClosedWhileTypedInto)
{
    form.Show();
    auto* combo = make<ComboBox>("ComboBox2", std::vector<Bytes>{"1ch", "2ch"}, 0, ComboBox::Style::DropDown);
    EXPECT_TRUE(combo->AutoDropDown());
    // Turns off the dropping down alone. The typed letter still changes the text, clears the
    // choice and runs the handler.
    combo->setAutoDropDown(false);
    int changes = 0;
    combo->OnChange = [&] { ++changes; };
    QLineEdit* box = static_cast<QComboBox*>(combo->widget())->lineEdit();
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->end(false);
    testing::keyClick(box, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(combo->Text(), "1chx");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(combo->DroppedDown());
}

TEST_F(Ui, ComboOfChoicesOnlyTakesATextAsTheChoiceOfThatEntry)
{
    // Made without a style, so there is no text box; a text can then be nothing but the name of an
    // entry.
    auto* combo = make<ComboBox>("ComboBox2", std::vector<Bytes>{"1ch", "2ch"}, 0);
    int fired = 0;
    combo->OnChange = [&] { ++fired; };
    combo->setText("2ch");
    EXPECT_EQ(combo->ItemIndex(), 1);
    // A text that is no entry clears the choice instead of keeping the previous one.
    combo->setText("13ch");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    // Typed text is ignored, as there is no box to hold it.
    combo->typeText("x");
    EXPECT_EQ(combo->Text(), "");
    // Neither the choices made through a text nor the refused typing ran the handler.
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(static_cast<QComboBox*>(combo->widget())->isEditable());
}

// ---------------------------------------------------------------------------
// The tab order and the input method of a box

TEST_F(Ui, TabStopOfEditsButtonsAndCheckBoxesAndTheInputMethodOfABox)
{
    // The edit must stay first: the input method part below casts the first element back to Edit.
    std::vector<Control*> controls = {make<Edit>("Edit1"), make<Button>("Button1", sj("b")),
                                      make<CheckBox>("CheckBox1", sj("c")), make<RadioButton>("RadioButton1", sj("r"))};
    for (Control* c : controls) {
        SCOPED_TRACE(c->Name());
        EXPECT_EQ(c->widget()->focusPolicy(), Qt::StrongFocus);
        // Finds the concrete type to call its setTabStop, as the list holds plain Control
        // pointers. A type added to the list needs a branch of its own, since the last one casts
        // to RadioButton without checking.
        const auto set = [c](bool on) {
            if (auto* e = dynamic_cast<Edit*>(c))
                e->setTabStop(on);
            else if (auto* b = dynamic_cast<Button*>(c))
                b->setTabStop(on);
            else if (auto* x = dynamic_cast<CheckBox*>(c))
                x->setTabStop(on);
            else
                static_cast<RadioButton*>(c)->setTabStop(on);
        };
        set(false);
        // A click still gives it the focus; Tab passes it by.
        EXPECT_EQ(c->widget()->focusPolicy(), Qt::ClickFocus);
        set(true);
        // Turning the tab stop on again brings back both ways of taking the focus, by click and by
        // Tab.
        EXPECT_EQ(c->widget()->focusPolicy(), Qt::StrongFocus);
    }
    auto* box = static_cast<Edit*>(controls[0]);
    // On by default. Switching it sets Qt's attribute on the widget, which decides whether the
    // input method may compose into the box.
    EXPECT_TRUE(box->InputMethodOn());
    box->setInputMethodOn(false);
    EXPECT_FALSE(box->widget()->testAttribute(Qt::WA_InputMethodEnabled));
    box->setInputMethodOn(true);
    EXPECT_TRUE(box->widget()->testAttribute(Qt::WA_InputMethodEnabled));
}

} // namespace
} // namespace mirelo::ui
