// The slide pre-roll sender's creation, its layouts and current roll, the
// loading of a roll and its index.
//
// | part              | A         | B         | C         |
// |-------------------|-----------|-----------|-----------|
// | buffer (hidden)   | RichEdit2 | RichEdit6 | RichEdit9 |
// | index list        | RichEdit3 | RichEdit4 | RichEdit7 |
// | page-line holder  | Edit7     | Edit1     | Edit2     |
// | record holder     | RichEdit1 | RichEdit5 | RichEdit8 |
// | pane              | Panel10   | Panel12   | Panel18   |
#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"

#include "input-edition/tool_windows/slide_pre_roll_sender_parts.h"

#include "input-edition/main_window/main_window.h"
#include "suite/slides/slide_file.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>
#include <utility>
#include <vector>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

namespace {

// The roll panes start just below the top panel and its divider, so createRolls places them at 90
// + 3 = 93.
constexpr int kTopPanelHeight = 90;
// Also the gap that showRolls leaves between two panes; changing it moves panes B and C as well.
constexpr int kDividerWidth = 3;
// Limit and replacement differ: splitterMoved widens a pane of width 0 or 1 to 4, while a pane of
// 2 or 3 stays as dragged.
constexpr int kLeastPaneWidth = 2;
constexpr int kNarrowPaneWidth = 4;
constexpr int kLeastTopPanelHeight = 2;
// The index lists' font until another is chosen: 12 pixels high.
constexpr int kListFontPixels = -12;
constexpr ui::Color kDividerColour = 0x008000; // clGreen
constexpr ui::Color kSilver = 0xC0C0C0;        // clSilver
// Colours are written blue, green, red from the high byte down, so 0xFF0000 is blue and not red.
constexpr ui::Color kBlue = 0xFF0000;          // clBlue

// Indexed by roll number, as rolls_ is: 0 is A, 1 is B, 2 is C.
const char* const kLetters[3] = {"A", "B", "C"};

// The flag gives the direction of the drag, not of the bar: a vertical divider lies across the
// window under a top-aligned control and changes its height. Both sides start at the divider
// width, because the alignment stretches the long side.
ui::Splitter* placeDivider(Control* parent, const char* name, Control* resized, bool vertical)
{
    auto* s = place<ui::Splitter>(parent, name, 0, 0, kDividerWidth, kDividerWidth);
    s->setVertical(vertical);
    s->setAlign(vertical ? Control::Align::Top : Control::Align::Left);
    s->setResized(resized);
    s->setColor(kDividerColour);
    return s;
}

// Buttons are no tab stops, and the check boxes and radio buttons of the top panel are set the
// same way, so that Tab moves between the index lists. Captions come in as UTF-8 and go through sj
// to CP932.
ui::Button* placeButton(Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    auto* b = place<ui::Button>(parent, name, left, top, width, 20, sj(caption));
    b->setTabStop(false);
    return b;
}

} // namespace

// ---------------------------------------------------------------------------
// A roll

TF_slide_mae::Roll::Roll(TF_slide_mae& w, int r)
    : buffer(std::array{w.RichEdit2, w.RichEdit6, w.RichEdit9}[static_cast<std::size_t>(r)]),
      index(std::array{w.RichEdit3, w.RichEdit4, w.RichEdit7}[static_cast<std::size_t>(r)]),
      pageLine(std::array{w.Edit7, w.Edit1, w.Edit2}[static_cast<std::size_t>(r)]),
      records(std::array{w.RichEdit1, w.RichEdit5, w.RichEdit8}[static_cast<std::size_t>(r)]),
      pane(std::array{w.Panel10, w.Panel12, w.Panel18}[static_cast<std::size_t>(r)]),
      radio(std::array{w.RadioButton1, w.RadioButton2, w.RadioButton3}[static_cast<std::size_t>(r)]),
      steps(*index), build(steps, kSlideSenderTitleBytes), w_(w)
{
}

// Replaces or extends the buffer and returns how many lines found no room. Each line counts its
// own bytes plus 2 for its line end. The check is made line by line, so after a long line is left
// out a shorter one can still go in: at 655300 bytes a 100-byte line would reach 655402 and is
// skipped, while a 40-byte line reaches 655342 and is kept.
std::size_t TF_slide_mae::Roll::take(const std::vector<std::string>& lines, bool append)
{
    std::size_t leftOut = 0;
    if (!append) {
        std::vector<std::string> kept;
        kept.reserve(lines.size());
        // The count starts over because the whole text is replaced below. When appending it
        // carries on from the earlier loads, so the limit holds for the roll and not for each
        // file.
        bufferBytes = 0;
        for (const std::string& line : lines) {
            if (bufferBytes + line.size() + 2 > kSlideRollBytes) {
                ++leftOut;
                continue;
            }
            bufferBytes += line.size() + 2;
            kept.push_back(line);
        }
        // The kept lines go in as one text, without handling messages in between.
        buffer->setText(slides::slideFileText(kept));
        return leftOut;
    }
    // Line by line, over the pane while it grows: the window stays
    // responsive through a long file.
    buffer->Show();
    for (const std::string& line : lines) {
        // Window handlers can run here while the roll is half filled. The byte count and the
        // control are therefore brought up to date together on each pass, before the next messages
        // are handled.
        w_.app().processMessages();
        if (bufferBytes + line.size() + 2 > kSlideRollBytes) {
            ++leftOut;
            continue;
        }
        bufferBytes += line.size() + 2;
        buffer->addLine(line);
    }
    // Buffer and index list fill the same pane, so the buffer has to go before the list can be
    // seen again.
    buffer->Hide();
    return leftOut;
}

// Takes one finished index line from the build. A line that reads as page number 0 is the end
// line; it is never refused for lack of room, so a full list still gets its end.
void TF_slide_mae::IndexSteps::addIndexLine(const std::string& line)
{
    const std::optional<slides::SlideIndexFields> f = slides::readSlideIndexLine(line);
    const bool closing = f && f->pageNumber == 0;
    // Once a line has been refused, later pages are dropped even if they are short enough to fit.
    // Otherwise the list would have gaps and the end line would give a wrong end for the last page
    // listed.
    if (full_) {
        // The last page listed ends where the first one left out begins.
        if (closing)
            list_.addLine(slides::slideIndexClosingLine(unlistedFrom_));
        return;
    }
    // Room is kept for the end line.
    constexpr std::size_t kEndLineRoom = 64;
    // A page line has to leave 64 bytes free, so the listed pages end at 655296 bytes at most. A
    // 40-byte line takes 42 and is accepted up to a count of 655254.
    if (!closing && bytes_ + line.size() + 2 + kEndLineRoom > kSlideRollBytes) {
        full_ = true;
        // Remembers the buffer line where the first refused page begins; the end line is rebuilt
        // from it. A line that cannot be read as an index line gives 0.
        unlistedFrom_ = f ? f->bufferLine : 0;
        return;
    }
    bytes_ += line.size() + 2;
    list_.addLine(line);
}

// Builds the CP932 warning around the number of lines left out; for 3 the middle part reads "3行".
// loadRoll asks for it when the count is above 0.
std::string rollFullText(std::size_t leftOut)
{
    return sj("前ロールが一杯になったため、") + text::intToStr(static_cast<long long>(leftOut)) +
           sj("行を読み込みませんでした。");
}

// ---------------------------------------------------------------------------
// Creation

TF_slide_mae::TF_slide_mae(ui::Application& app, Services& services, Tvesk2e& main)
    // On top from the start while the main window's switch is ticked (its
    // click handler only follows later changes).
    : ToolWindow(app, services, main, "F_slide_mae", "スライド前ロール送信 (Ctrl+L)", main.CheckBox29->Checked())
{
    // At the main window's corner, as its reset to defaults puts it too.
    keepsItsOwnPlace();
    setBounds(main.Left(), main.Top(), 640, 460);
    // The top panel comes first: each Roll made in createRolls copies the pointer of its radio
    // button, which would still be null the other way round.
    createTopPanel();
    createRolls();
    // The page sender is given a reference to these steps, so they must exist before it. The
    // header declares them in the same order, so the sender is also destroyed first.
    sendSteps_ = std::make_unique<SendSteps>(*this);
    sender_ = std::make_unique<slides::SlidePageSender>(main.LanStation, *sendSteps_,
                                                        slides::kMaxSentSlideDatagramBytes);
    // Both colours must be set before becomeCurrent below, which paints the lists from them.
    ColorDialog1.Color = ui::clWhite;
    ColorDialog2.Color = kSilver;
    // The handler captures this window, and NMUDP1 is a plain pointer to the socket the main
    // window's station hands back; the window does not delete it.
    NMUDP1 = &main.LanStation.open(PortRole::Slide, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
    // Matches the radio button created as checked. Setting the layout directly does without the
    // click handler, whose SelectSlideRoll does nothing while the window is hidden.
    showRollsAlone(0);
    becomeCurrent(0);
}

// Defined here because the header merely declares Roll and SendSteps, and the unique_ptr members
// need the complete types to delete them.
TF_slide_mae::~TF_slide_mae() = default;

void TF_slide_mae::createTopPanel()
{
    Panel2 = place<ui::Panel>(this, "Panel2", 0, 0, 640, kTopPanelHeight);
    Panel2->setAlign(Control::Align::Top);
    // The page number and the roll letter side by side, each whole in its
    // digits.
    Label2 = place<ui::Label>(Panel2, "Label2", 4, 2, 122, 50, Bytes("0000"));
    // A copy of the label's font is changed and set back, which keeps its other properties. The
    // negative size is a height in pixels, as with the list font.
    ui::FontSpec digits = Label2->font();
    digits.Size = -48;
    digits.Bold = true;
    Label2->setFont(digits);
    // Starts at 126, exactly where the number label ends (4 + 122), so neither covers the other.
    Label4 = place<ui::Label>(Panel2, "Label4", 126, 2, 34, 50, Bytes("A"));
    Label4->setFont(digits);
    CheckBox8 = place<ui::CheckBox>(Panel2, "CheckBox8", 4, 52, 110, 18, sj("青数字　ｶｰｿﾙ:"));
    CheckBox8->setTabStop(false);
    place<ui::Label>(Panel2, "Label17", 4, 70, 130, 14, sj("F1他：表示 Tab：移動"));
    place<ui::Label>(Panel2, "Label30", 136, 70, 90, 14, sj("↑↓：スクロール"));

    auto* clear = place<ui::GroupBox>(Panel2, "GroupBox1", 160, 0, 92, 66, sj("表示消去を送信"));
    place<ui::Label>(clear, "Label3", 6, 14, 84, 14, sj("●直前の表示指定の"));
    Button10 = placeButton(clear, "Button10", 4, 30, 42, "画で消す");
    Button11 = placeButton(clear, "Button11", 46, 30, 42, "色で消す");
    auto* empty = place<ui::GroupBox>(Panel2, "GroupBox2", 256, 0, 78, 40, sj("前ロールの消去"));
    Button6 = placeButton(empty, "Button6", 4, 16, 22, "A");
    Button7 = placeButton(empty, "Button7", 28, 16, 22, "B");
    Button8 = placeButton(empty, "Button8", 52, 16, 22, "C");
    auto* shown = place<ui::GroupBox>(Panel2, "GroupBox3", 256, 40, 196, 44, sj("表示する前ロールは？"));
    // The one radio button created checked; the constructor shows roll A alone to agree with it.
    RadioButton1 = place<ui::RadioButton>(shown, "RadioButton1", 4, 18, 34, 18, sj("Ａ"), true);
    RadioButton2 = place<ui::RadioButton>(shown, "RadioButton2", 38, 18, 34, 18, sj("Ｂ"));
    RadioButton3 = place<ui::RadioButton>(shown, "RadioButton3", 72, 18, 34, 18, sj("Ｃ"));
    RadioButton4 = place<ui::RadioButton>(shown, "RadioButton4", 106, 18, 40, 18, sj("ＡＢ"));
    RadioButton5 = place<ui::RadioButton>(shown, "RadioButton5", 146, 18, 48, 18, sj("ＡＢＣ"));
    auto* load = place<ui::GroupBox>(Panel2, "GroupBox4", 338, 0, 128, 40, sj("前ﾛｰﾙの読み込み"));
    Button3 = placeButton(load, "Button3", 4, 16, 22, "A");
    Button1 = placeButton(load, "Button1", 28, 16, 22, "B");
    Button2 = placeButton(load, "Button2", 52, 16, 22, "C");
    CheckBox2 = place<ui::CheckBox>(load, "CheckBox2", 78, 16, 46, 18, sj("追加"));
    CheckBox2->setTabStop(false);
    auto* note = place<ui::Label>(Panel2, "Label1", 456, 42, 180, 14, sj("読込に数分かかることもあります"));
    ui::FontSpec red = note->font();
    red.Color = ui::clRed;
    note->setFont(red);
    auto* caret = place<ui::GroupBox>(Panel2, "GroupBox5", 456, 56, 60, 32, sj("カーソル位置"));
    Button9 = placeButton(caret, "Button9", 4, 12, 52, "背景色");
    auto* all = place<ui::GroupBox>(Panel2, "GroupBox6", 518, 56, 118, 32, sj("全体"));
    Button5 = placeButton(all, "Button5", 4, 12, 54, "背景色");
    Button4 = placeButton(all, "Button4", 60, 12, 54, "フォント");
    place<ui::Label>(Panel2, "Label5", 470, 0, 96, 14, sj("●表示を流すキー"));
    place<ui::Label>(Panel2, "Label8", 568, 0, 68, 14, sj("F1,Enter"));
    place<ui::Label>(Panel2, "Label6", 470, 14, 166, 14, sj("Shift,Ctrl,,Delete,BackSpace"));
    place<ui::Label>(Panel2, "Label7", 470, 28, 170, 14, sj("Home,PageUp,PageDown,End"));
    Splitter1 = placeDivider(this, "Splitter1", Panel2, true);
    // The divider is created at top 0 like Panel2. Moving it to the panel's lower edge puts it
    // after the panel in the order of the top-aligned controls.
    Splitter1->setTop(kTopPanelHeight);
    Splitter1->OnMoved = [this] { splitterMoved(); };

    for (ui::RadioButton* radio : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5})
        radio->setTabStop(false);
    // The handlers use the rolls, which do not exist until createRolls has run. Code added below
    // this line must not click a button or change a check mark.
    Button3->OnClick = [this] { Button3Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    Button8->OnClick = [this] { Button8Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button9->OnClick = [this] { Button9Click(); };
    Button10->OnClick = [this] { Button10Click(); };
    Button11->OnClick = [this] { Button11Click(); };
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    CheckBox8->OnClick = [this] { CheckBox8Click(); };
    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    RadioButton3->OnClick = [this] { RadioButton3Click(); };
    RadioButton4->OnClick = [this] { RadioButton4Click(); };
    RadioButton5->OnClick = [this] { RadioButton5Click(); };
    // Needs both digit labels and CheckBox8, so it runs last; with the box unticked the digits
    // start red.
    paintDigits();
}

void TF_slide_mae::createRolls()
{
    // Holds a roll's control names together with the addresses of the window's member pointers, so
    // one loop can create the controls and fill in the members.
    struct Names {
        const char *pane, *buffer, *index, *pageLine, *records;
        ui::Panel** panePtr;
        ui::RichEdit** bufferPtr;
        ui::RichEdit** indexPtr;
        ui::Edit** pageLinePtr;
        ui::RichEdit** recordsPtr;
    };
    const Names names[3] = {
        {"Panel10", "RichEdit2", "RichEdit3", "Edit7", "RichEdit1", &Panel10, &RichEdit2, &RichEdit3, &Edit7, &RichEdit1},
        {"Panel12", "RichEdit6", "RichEdit4", "Edit1", "RichEdit5", &Panel12, &RichEdit6, &RichEdit4, &Edit1, &RichEdit5},
        {"Panel18", "RichEdit9", "RichEdit7", "Edit2", "RichEdit8", &Panel18, &RichEdit9, &RichEdit7, &Edit2, &RichEdit8},
    };
    ui::FontSpec listFont;
    listFont.Size = kListFontPixels;
    listFont.Color = ui::clBlack;
    for (int r = 0; r < 3; ++r) {
        const Names& n = names[r];
        // The lefts 0, 213 and 426 give the left-aligned panes their order A, B, C.
        auto* pane = place<ui::Panel>(this, n.pane, 213 * r, kTopPanelHeight + kDividerWidth, 212, 367);
        pane->setAlign(Control::Align::Left);
        auto* buffer = place<ui::RichEdit>(pane, n.buffer, 0, 0, 212, 367);
        buffer->setAlign(Control::Align::Client);
        // One line of the file has to stay one line of the control, because the index refers to
        // pages by buffer line number.
        buffer->setWordWrap(false);
        buffer->Hide();
        auto* index = place<ui::RichEdit>(pane, n.index, 0, 0, 212, 367);
        index->setAlign(Control::Align::Client);
        index->setWordWrap(false);
        index->setReadOnly(true);
        index->setFont(listFont);
        auto* pageLine = place<ui::Edit>(pane, n.pageLine, 0, 0, 10, 10);
        pageLine->Hide();
        auto* records = place<ui::RichEdit>(pane, n.records, 0, 0, 10, 10);
        // Unwrapped for the same reason: sendSlide reads the records back line by line.
        records->setWordWrap(false);
        records->Hide();
        *n.panePtr = pane;
        *n.bufferPtr = buffer;
        *n.indexPtr = index;
        *n.pageLinePtr = pageLine;
        *n.recordsPtr = records;
        // The Roll constructor copies the member pointers, so the five members of this roll must
        // be filled in first. Those of later rolls may still be null, as it keeps just the ones
        // for r.
        rolls_[static_cast<std::size_t>(r)] = std::make_unique<Roll>(*this, r);
    }
    // Pane C takes whatever width is left beside A and B, so it needs no divider of its own.
    Panel18->setAlign(Control::Align::Client);
    Splitter2 = placeDivider(this, "Splitter2", Panel10, false);
    Splitter3 = placeDivider(this, "Splitter3", Panel12, false);
    Splitter2->OnMoved = [this] { splitterMoved(); };
    Splitter3->OnMoved = [this] { splitterMoved(); };

    // The three lists share one key handler, indexKeyDown; these wrappers supply the roll number.
    RichEdit3->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit3KeyDown(key, shift); };
    RichEdit4->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit4KeyDown(key, shift); };
    RichEdit7->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit7KeyDown(key, shift); };
    // A list reached by mouse or Tab makes its roll current here, without a change of the radio
    // buttons.
    RichEdit3->OnEnter = [this] { RichEdit3Enter(); };
    RichEdit4->OnEnter = [this] { RichEdit4Enter(); };
    RichEdit7->OnEnter = [this] { RichEdit7Enter(); };
}

// ---------------------------------------------------------------------------
// Layout and the current roll

void TF_slide_mae::showRollsAlone(int r)
{
    // With one pane there is nothing to divide. The pane shown becomes Client to fill the window,
    // and showRolls has to turn A and B back to Left before their widths count.
    Splitter2->Hide();
    Splitter3->Hide();
    for (int i = 0; i < 3; ++i) {
        ui::Panel& pane = *roll(i).pane;
        if (i == r) {
            pane.setAlign(Control::Align::Client);
            pane.Show();
        } else {
            pane.Hide();
        }
    }
}

void TF_slide_mae::showRolls(int count)
{
    // A and the divider after it, then B (and its divider and C): the
    // lefts in that order keep the order along the left edge.
    const int width = Width() / count;
    Panel10->setAlign(Control::Align::Left);
    Panel10->setBounds(0, Panel10->Top(), width, Panel10->Height());
    Panel10->Show();
    Splitter2->setLeft(width);
    Splitter2->Show();
    // With two rolls B is the last pane, so it fills the rest in place of C.
    if (count == 2) {
        Splitter3->Hide();
        Panel18->Hide();
        Panel12->setAlign(Control::Align::Client);
        Panel12->Show();
        return;
    }
    // After "Ｂ" alone or "ＡＢ" this pane is still Client, and its width would not be its own.
    Panel12->setAlign(Control::Align::Left);
    Panel12->setBounds(width + kDividerWidth, Panel12->Top(), width, Panel12->Height());
    Panel12->Show();
    Splitter3->setLeft(2 * width + kDividerWidth);
    Splitter3->Show();
    Panel18->setAlign(Control::Align::Client);
    Panel18->Show();
}

void TF_slide_mae::RadioButton1Click()
{
    // The layout comes before the focus, so that the list about to be focused is in a visible
    // pane. The other radio handlers keep the same order.
    showRollsAlone(0);
    SelectSlideRoll();
}

void TF_slide_mae::RadioButton2Click()
{
    showRollsAlone(1);
    SelectSlideRoll();
}

void TF_slide_mae::RadioButton3Click()
{
    showRollsAlone(2);
    SelectSlideRoll();
}

void TF_slide_mae::RadioButton4Click()
{
    showRolls(2);
    SelectSlideRoll();
}

void TF_slide_mae::RadioButton5Click()
{
    showRolls(3);
    SelectSlideRoll();
}

void TF_slide_mae::splitterMoved()
{
    // A pane dragged to nothing stays a sliver to drag back; so does the
    // top panel.
    for (ui::Panel* pane : {Panel10, Panel12})
        if (pane->Visible() && pane->align() == Control::Align::Left && pane->Width() < kLeastPaneWidth)
            pane->setWidth(kNarrowPaneWidth);
    // Here limit and replacement are the same value: a height of 0 or 1 becomes 2.
    if (Panel2->Height() < kLeastTopPanelHeight)
        Panel2->setHeight(kLeastTopPanelHeight);
}

void TF_slide_mae::becomeCurrent(int r)
{
    // Set before the painting, which compares each roll with current_.
    current_ = r;
    Label4->setCaption(kLetters[r]);
    paintRollColours();
}

// The colour dialogs double as the store of the two colours, so a choice confirmed in a dialog
// shows as soon as this runs.
void TF_slide_mae::paintRollColours()
{
    for (int i = 0; i < 3; ++i)
        roll(i).index->setColor(i == current_ ? ColorDialog1.Color : ColorDialog2.Color);
}

int TF_slide_mae::SelectSlideRoll()
{
    if (!Visible())
        return 0;
    // "ＡＢ" and "ＡＢＣ" leave both tested buttons unchecked and so fall through to 0.
    const int r = RadioButton2->Checked() ? 1 : RadioButton3->Checked() ? 2 : 0;
    roll(r).index->SetFocus();
    // The list may have had the focus already: no entry then.
    becomeCurrent(r);
    return 0;
}

int TF_slide_mae::FocusSlideRoll()
{
    if (!Visible())
        return 0;
    roll(current_).index->SetFocus();
    // Needed even if the focus does not move: the colour buttons rely on this call to show the new
    // colour.
    paintRollColours();
    return 0;
}

void TF_slide_mae::RestoreStartState()
{
    // The two calls after this one are needed as well: while the window is hidden, the click's
    // SelectSlideRoll returns before it changes the current roll.
    RadioButton1->setChecked(true);
    showRollsAlone(0);
    becomeCurrent(0);
}

void TF_slide_mae::RichEdit3Enter() { becomeCurrent(0); }

void TF_slide_mae::RichEdit4Enter() { becomeCurrent(1); }

void TF_slide_mae::RichEdit7Enter() { becomeCurrent(2); }

void TF_slide_mae::Button6Click()
{
    // Empties the index list alone. The buffer, its byte count and the page loaded last stay, so a
    // send key in the empty list sends that page again.
    RichEdit3->clear();
    SelectSlideRoll();
}

void TF_slide_mae::Button7Click()
{
    RichEdit4->clear();
    // The focus then follows the radio buttons, not the roll just cleared: with "ＡＢ" checked,
    // clearing B makes A current.
    SelectSlideRoll();
}

void TF_slide_mae::Button8Click()
{
    RichEdit7->clear();
    SelectSlideRoll();
}

// ---------------------------------------------------------------------------
// Fonts and colours

void TF_slide_mae::Button4Click()
{
    // The dialog opens with list A's font, which stands for all three: they are created alike, and
    // a confirmed choice goes to each of them. Cancelling changes nothing.
    FontDialog1.Font = RichEdit3->font();
    if (FontDialog1.Execute(services_.dialogs))
        for (int r = 0; r < 3; ++r)
            roll(r).index->setFont(FontDialog1.Font);
    FocusSlideRoll();
}

void TF_slide_mae::Button9Click()
{
    if (ColorDialog1.Execute(services_.dialogs))
        FocusSlideRoll();
}

void TF_slide_mae::Button5Click()
{
    if (ColorDialog2.Execute(services_.dialogs))
        FocusSlideRoll();
}

void TF_slide_mae::paintDigits()
{
    const ui::Color colour = CheckBox8->Checked() ? kBlue : ui::clRed;
    for (ui::Label* l : {Label2, Label4}) {
        // The whole font is copied so that size and bold survive the change of colour.
        ui::FontSpec f = l->font();
        f.Color = colour;
        l->setFont(f);
    }
}

void TF_slide_mae::CheckBox8Click()
{
    paintDigits();
    FocusSlideRoll();
}

// No state is changed here; loadRoll reads the check mark when a file is loaded. The click just
// gives the keys back to the current list.
void TF_slide_mae::CheckBox2Click() { FocusSlideRoll(); }

// ---------------------------------------------------------------------------
// Loading a roll

void TF_slide_mae::Button3Click() { loadRoll(0); }

void TF_slide_mae::Button1Click() { loadRoll(1); }

void TF_slide_mae::Button2Click() { loadRoll(2); }

// Order matters here: choose the file, bring the roll to the front, read, fill the buffer, reset
// the page display, build the index. Buffer filling by appending and the index build both handle
// messages, so other handlers can run before this returns.
void TF_slide_mae::loadRoll(int r)
{
    ui::OpenDialog& d = main_.OpenDialog1;
    // The dialog belongs to the main window, so its extension, name, filter and folder are set
    // anew before each use.
    d.prepare(slides::kSlideFileExtension, slides::kSlideFileName, slides::kSlideFileFilter, main_.Startup.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    Roll& roll = this->roll(r);
    // A radio already checked runs nothing, and its pane is alone already.
    roll.radio->setChecked(true);
    showRollsAlone(r);
    if (Visible())
        roll.index->SetFocus();
    roll.records->clear();

    const slides::SlideFileRead read = slides::readSlideFile(d.Path);
    if (!read.ok()) {
        // The roll keeps what it holds.
        services_.dialogs.showMessage(slides::slideFileReadError(d.Path, read));
        return;
    }
    const std::size_t dropped = roll.take(read.lines, CheckBox2->Checked());
    if (dropped > 0)
        main_.warn(rollFullText(dropped));
    // bufferBytes is the total of the roll, so after appending the notice goes by all files loaded
    // so far, not just the last.
    if (const std::optional<std::string> notice =
            slides::slideFileSizeNotice(roll.bufferBytes, slides::kSenderSizeNoticeLead))
        main_.warn(*notice);

    // Reset before the index build: a send key handled during the build may load a page and set
    // these values, and a later reset would wipe them.
    StartLine = 0;
    EndLine = 0;
    Label2->setCaption("0");
    buildIndex(r);
    // Messages ran during the build and may have moved the focus, so it is set a second time.
    if (Visible())
        roll.index->SetFocus();
    roll.index->selectLine(0);
}

int TF_slide_mae::BuildSlideIndexA() { return buildIndex(0); }

int TF_slide_mae::BuildSlideIndexB() { return buildIndex(1); }

int TF_slide_mae::BuildSlideIndexC() { return buildIndex(2); }

// Returns 0 whether it built the index or left at once, so the result does not tell the caller
// that a build took place.
int TF_slide_mae::buildIndex(int r)
{
    Roll& roll = this->roll(r);
    // The loop below handles messages, so a click can lead here again for the same roll while a
    // build is under way. request() decides whether this call does the stepping; if not, it leaves
    // without touching the list.
    if (!roll.build.request())
        return 0;
    const slides::forms::MemoSlideLines buffer(*roll.buffer);
    do {
        // What is pending runs first: a key, a page received, a tick. It
        // sees the index built so far.
        app().processMessages();
    } while (roll.build.step(buffer, false));
    return 0;
}

int TF_slide_mae::LoadSlideA(int n) { return loadSlide(0, n); }

int TF_slide_mae::LoadSlideB(int n) { return loadSlide(1, n); }

int TF_slide_mae::LoadSlideC(int n) { return loadSlide(2, n); }

// The page line and records go to the roll's own holders, but StartLine, EndLine and Label2 are
// shared by the three rolls and show whichever page was loaded last.
int TF_slide_mae::loadSlide(int r, int n)
{
    Roll& roll = this->roll(r);
    // Only the two index lines and the page's own lines are read.
    const std::optional<slides::IndexedPage> entry = slides::indexedPage(
        slides::forms::MemoSlideLines(*roll.index), n, slides::forms::MemoSlideLines(*roll.buffer));
    // Leaving before the first assignment keeps the earlier page whole; sendSlide ignores the
    // result and relies on that to send it again.
    if (!entry)
        return 1;
    StartLine = entry->page.span.start;
    EndLine = entry->page.span.end;
    roll.pageLine->setText(entry->page.pageLine);
    // The records are joined into one text here, and sendSlide splits them again through the
    // control's lines().
    roll.records->setText(slides::slideFileText(entry->page.records));
    Label2->setCaption(text::intToStr(entry->pageNumber));
    return 0;
}

} // namespace mirelo::input
