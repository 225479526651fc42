// The input edition's eight-person monitor: rows swapped by two clicks,
// single cells coloured by a right click, the automatic order by who is
// typing (fed by the member-monitor receiver), and every layout putting the
// rows back into slot order. Row k always shows slot k.
#include "fixtures.h"

#include "suite/lan/monitor_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace mirelo::testing {
namespace {

// The port that typing() sends its hand-made datagrams to.
constexpr int kMemberMonitor = 6721;
using Row = input::TForm2::MonitorRow;
using ui::MouseButton;

// One input station with its monitor window. Row and slot numbers are counted from zero here, so
// the rows three and six of a test name are click(2) and click(5).
struct Monitor : SettledInput {
    input::TForm2& m() { return p().eightPersonMonitorWindow(); }
    Row& row(int k) { return m().Rows[static_cast<std::size_t>(k)]; }
    // Calls the window's mouse handler directly with the cell that was hit. The cast gives both
    // branches of the conditional one common type.
    void click(int k, MouseButton b = MouseButton::Left, bool nameCell = false)
    {
        m().CellMouseDown(k, nameCell ? static_cast<ui::Control&>(*row(k).name) : *row(k).text, b);
    }
    // A snapshot of where each row stands, indexed by slot and not by screen position; equal
    // snapshots mean that no row moved.
    std::array<int, 8> tops()
    {
        std::array<int, 8> out{};
        for (int k = 0; k < 8; ++k)
            out[static_cast<std::size_t>(k)] = row(k).top;
        return out;
    }
    // Every control of each row at the row's top.
    void expectRowsTogether()
    {
        for (const Row& r : m().Rows) {
            EXPECT_EQ(r.name->Top(), r.top);
            EXPECT_EQ(r.text->Top(), r.top);
            EXPECT_EQ(r.request->Top(), r.top);
            EXPECT_EQ(r.cancel->Top(), r.top);
        }
    }
};

TEST_F(Monitor, NinePointRowsOfOneLineAreTwentyHighAndStandTwentyFourApart)
{
    EXPECT_EQ(m().Width(), 433);
    EXPECT_EQ(m().Height(), 285);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(row(k).text->Height(), 20);
        EXPECT_EQ(row(k).name->Height(), 20);
        // Twenty pixels of row and four of gap: row 7 starts at 168 and ends at 188.
        EXPECT_EQ(row(k).top, 24 * k);
        EXPECT_EQ(m().SlotTops[static_cast<std::size_t>(k)], 24 * k);
    }
    expectRowsTogether();
    // Left to right: the buttons, the names, the texts.
    EXPECT_LT(m().Panel3->Left(), m().Panel1->Left());
    EXPECT_LT(m().Panel1->Left(), m().Panel2->Left());
    EXPECT_EQ(m().Panel3->Width(), 40);
    // The two buttons halve the 40 pixels of Panel3: one covers 0 to 20, the other starts at 20.
    EXPECT_EQ(row(0).request->Width(), 20);
    EXPECT_EQ(row(0).cancel->Left(), 20);
}

// The first left click hides the row and leaves a swap pending; the second, on either cell of
// another row, exchanges the two tops and shows the row again. Only positions change hands, never
// the slot a row belongs to.
TEST_F(Monitor, TwoClicksSwapRowsThreeAndSixAndABackgroundPressCancelsAPick)
{
    const auto before = tops();
    click(2);
    EXPECT_TRUE(m().SwapPending);
    EXPECT_FALSE(row(2).text->Visible());
    EXPECT_FALSE(row(2).name->Visible());
    EXPECT_FALSE(row(2).request->Visible());
    click(5, MouseButton::Left, true);
    EXPECT_FALSE(m().SwapPending);
    EXPECT_EQ(row(2).top, before[5]);
    EXPECT_EQ(row(5).top, before[2]);
    EXPECT_TRUE(row(2).text->Visible());
    EXPECT_TRUE(row(2).request->Visible());
    expectRowsTogether();

    // A pick ended by a press on the text column's background: nothing
    // moves.
    const auto swapped = tops();
    click(0);
    m().Panel2MouseDown();
    EXPECT_FALSE(m().SwapPending);
    EXPECT_TRUE(row(0).text->Visible());
    EXPECT_EQ(tops(), swapped);
    click(0);
    m().Panel1MouseDown();
    EXPECT_EQ(tops(), swapped);

    // The slots' texts stay with their rows wherever they stand.
    w().MemberSlots[2].name->setText("third");
    // Row 2 stands where row 5 stood, yet still follows slot 2.
    EXPECT_EQ(row(2).name->Text(), "third");
}

TEST_F(Monitor, ARightClickColoursOneCellAlsoUnderTheAutomaticOrderAndBackgroundColourClearsIt)
{
    m().CheckBox2->setChecked(true);
    const ui::Color normal = row(0).text->color();
    // The answer must be queued before the click, because the handler asks the colour dialog
    // within the call.
    a.dialogs.colorAnswers.push_back(0x0000FF);
    click(1, MouseButton::Right, true);
    EXPECT_EQ(row(1).name->color(), 0x0000FF);
    EXPECT_EQ(row(1).text->color(), normal) << "that cell only";
    // Left clicks under the automatic order do nothing.
    click(3);
    EXPECT_FALSE(m().SwapPending);
    EXPECT_TRUE(row(3).text->Visible());

    a.dialogs.colorAnswers.push_back(0x00FF00);
    m().Button2Click();
    // Row 1's name cell is among them, so its single colour is overwritten too.
    for (const Row& r : m().Rows) {
        EXPECT_EQ(r.name->color(), 0x00FF00);
        EXPECT_EQ(r.text->color(), 0x00FF00);
    }
}

// The member-monitor datagrams of two members in slots 2 and 5, each from
// its own address.
struct MonitorOrder : Monitor {
    std::unique_ptr<RawHost> two, five;
    // Slot k gets the address ending in 21 + k. Host "two" is therefore row 1 and host "five" row
    // 4, and a text counts only when it comes from the address it names.
    void SetUp() override
    {
        Monitor::SetUp();
        w().CheckBox6->setChecked(true);
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                       {{"192.168.1.21", true},
                        {"192.168.1.22", true},
                        {"192.168.1.23", true},
                        {"192.168.1.24", true},
                        {"192.168.1.25", true}});
        two = std::make_unique<RawHost>(lan, "192.168.1.22");
        five = std::make_unique<RawHost>(lan, "192.168.1.25");
        m().CheckBox2->setChecked(true);
    }
    // The address inside the datagram is given apart from the sending host, so that a test can
    // make the two disagree.
    void typing(RawHost& h, const std::string& address, const std::string& text)
    {
        h.send(kMemberMonitor, address + "," + text);
    }
};

// Typing rows stand first, by when they began, and idle rows follow. Here row 4 leads, row 1 joins
// below it, and when row 4 finishes the order becomes 1, 4, 0.
TEST_F(MonitorOrder, TypingRowsRiseInTheOrderTheyBeganAndAFinishedOneHeadsTheIdle)
{
    const auto slots = m().SlotTops;
    typing(*five, "192.168.1.25", "hello");
    EXPECT_EQ(row(4).text->Text(), "hello");
    EXPECT_EQ(row(4).top, slots[0]);
    EXPECT_EQ(row(0).top, slots[1]) << "the idle rows below, in the order they stood";
    typing(*two, "192.168.1.22", "x");
    EXPECT_EQ(row(4).top, slots[0]);
    EXPECT_EQ(row(1).top, slots[1]);
    typing(*five, "192.168.1.25", "hello again");
    EXPECT_EQ(row(4).top, slots[0]) << "a typing row stays";
    // This text counts as idle although the cell still shows it, so it ends row 4's typing.
    typing(*five, "192.168.1.25", sj("$改行$"));
    EXPECT_EQ(row(1).top, slots[0]);
    EXPECT_EQ(row(4).top, slots[1]) << "at the top of the idle rows";
    EXPECT_EQ(row(0).top, slots[2]);
    expectRowsTogether();

    // A text from an address that is not the slot's moves nothing.
    RawHost stranger(lan, "192.168.1.77");
    // Names slot 4's address but is sent from another one; the cell keeps its earlier text.
    typing(stranger, "192.168.1.25", "forged");
    EXPECT_EQ(row(4).text->Text(), sj("$改行$"));
}

// Each case first brings row 4 to the top, so that the layout has an order to undo, and then puts
// text, row count and font back for the next case.
TEST_F(MonitorOrder, AnyLayoutPutsTheRowsBackIntoSlotOrder)
{
    const auto slotOrder = tops();
    struct Case {
        const char* what;
        std::function<void(Monitor&)> layout;
    };
    for (const Case& c : {Case{"rows per person", [](Monitor& t) { t.w().Edit20->setText("2"); }},
                          Case{"font", [](Monitor& t) {
                                   ui::FontSpec f = t.row(0).text->font();
                                   f.Size = 12;
                                   t.a.dialogs.fontAnswers.push_back(f);
                                   t.m().Button1Click();
                               }},
                          Case{"automatic order off", [](Monitor& t) { t.m().CheckBox2->setChecked(false); }}}) {
        SCOPED_TRACE(c.what);
        // Needed on each pass, since the last case turns the order off and the rows would not move
        // without it.
        m().CheckBox2->setChecked(true);
        typing(*five, "192.168.1.25", "now");
        ASSERT_EQ(row(4).top, 0);
        c.layout(*this);
        // Only the order is checked, because two lines per person or a 12-point font give other
        // distances than 24.
        for (int k = 1; k < 8; ++k)
            EXPECT_GT(row(k).top, row(k - 1).top);
        // The slot tops are recomputed along with the rows; stale ones would send the next typing
        // row to an old position.
        EXPECT_EQ(m().SlotTops, tops());
        typing(*five, "192.168.1.25", "");
        w().Edit20->setText("1");
        ui::FontSpec f = row(0).text->font();
        f.Size = 9;
        row(0).text->setFont(f);
        // Lays the rows out again with the restored font and row count; the next check proves that
        // the following case starts from the first positions.
        m().LayoutMonitorRows();
        EXPECT_EQ(tops(), slotOrder);
    }
}

// The two ways of ordering exclude each other. The tick is taken back, and the waiting pick is
// cancelled with its hidden row shown again.
TEST_F(Monitor, TurningTheAutomaticOrderOnWhileASwapWaitsTurnsItOffAgain)
{
    click(3);
    m().CheckBox2->setChecked(true);
    EXPECT_FALSE(m().CheckBox2->Checked());
    EXPECT_FALSE(m().SwapPending);
    EXPECT_TRUE(row(3).text->Visible());
}

// Each row shows one of its two buttons, chosen by the slot's partner state. Showing a row again
// must consult that state and not simply make both visible.
TEST_F(Monitor, ThePartnerButtonShowsOnlyWhileTheMainWindowShowsTheSlotsPartnerButton)
{
    lan::forms::MemberSlot& slot = w().MemberSlots[2];
    slot.showAsPartner(true);
    EXPECT_TRUE(row(2).cancel->Visible());
    EXPECT_FALSE(row(2).request->Visible());
    // A swap hides and shows the row again: its buttons follow the slot's.
    click(2);
    click(4);
    EXPECT_TRUE(row(2).cancel->Visible());
    EXPECT_FALSE(row(2).request->Visible());
    EXPECT_FALSE(row(4).cancel->Visible());
    slot.showAsPartner(false);
    // Showing the rows reads the slot's state again, which brings the other button back.
    m().ShowAllMonitorRows();
    EXPECT_FALSE(row(2).cancel->Visible());
    EXPECT_TRUE(row(2).request->Visible());
}

TEST_F(Monitor, TheColumnsSizeTheirCellsAndButtonsAndKeepTwoPixels)
{
    m().Panel3->setWidth(60);
    EXPECT_EQ(row(0).request->Width(), 30);
    EXPECT_EQ(row(7).cancel->Left(), 30);
    m().Panel1->setWidth(90);
    EXPECT_EQ(row(3).name->Width(), 90);
    EXPECT_EQ(row(3).text->Width(), m().Panel2->Width());
    // The text column begins right at the splitter's edge, so widening the names pushes it along.
    EXPECT_EQ(m().Panel2->Left(), m().Splitter2->Left() + m().Splitter2->Width());
    m().Panel3->setWidth(1);
    // The minimum of two pixels is applied when the splitter has moved: a width of 1 becomes 2
    // here, and 0 becomes 2 below.
    m().Splitter1Moved();
    EXPECT_EQ(m().Panel3->Width(), 2);
    m().Panel1->setWidth(0);
    m().Splitter2Moved();
    EXPECT_EQ(m().Panel1->Width(), 2);
}

// The order alone, over the suite's ordering with this edition's idle test.
TEST(MonitorRowIdle, TheInputEditionsEmptyTexts)
{
    for (const char* idle : {"", "$改行$", " ", "●消去●"})
        EXPECT_TRUE(input::TForm2::RowTextIdle(sj(idle))) << idle;
    for (const char* busy : {"a", "  ", "・消去・", "$null$"})
        EXPECT_FALSE(input::TForm2::RowTextIdle(sj(busy))) << busy;
}

} // namespace
} // namespace mirelo::testing
