/*
 * Runs the palette window: key and change events of the six boxes go through a handler table to
 * methods that take a slot number from 1 to 6. Enter lends a slot's text to the main window's
 * input box and commits it there. Received lines and linked updates enter the slots through write,
 * and the resulting change event, handled in SlotChange, bounds the text and sends it on to
 * monitors and linked palettes. The main window's CheckBox30 switches linking on and packing off,
 * and ApplyingLinkedUpdate keeps a linked update from being sent back.
 */
#include "input-edition/tool_windows/check_palette_window.h"

#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/correction_monitor_window.h"
#include "suite/caption/commit_road.h"
#include "suite/caption/forms/screen_page.h"
#include "suite/caption/input_keys.h"
#include "suite/lan/comm_cipher.h"
#include "suite/lan/edit_commands.h"
#include "suite/lan/text_line.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/values/virtual_key_codes.h"

#include <algorithm>
#include <array>
#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

namespace {

constexpr const char* kSlotFont = "ＭＳ Ｐゴシック";
constexpr const char* kFirstMonitorText = "1訂正係りが修正している様子がモニターできます。";

const char* const kHelpText =
    "【確認・修正パレットの使い方】\r\n"
    "入力者が「入力をパレットに送信する」にチェックを入れると、確定した行は表示されずに\r\n"
    "このパレットの空いている欄に上から順に入ります。\r\n"
    "\r\n"
    "【キー】\r\n"
    "Ｅｎｔｅｒ：その欄の文を表示に流す（表示後、下の欄が詰まります）\r\n"
    "Ｅｓｃ：その欄を消去する\r\n"
    "Ｃｔｒｌ＋Ｅｎｔｅｒ：欄の中で改行する（２行に分ける）\r\n"
    "Ｆ１～Ｆ８、Ｆ１１：Ｆキー・メモの文を挿入する\r\n"
    "Ｆ７：「Ｆ７キーを訂正キーにする。」の時は、表示で選んだ部分の訂正文を作る\r\n"
    "Ｆ８：「くくる。」の時は、カッコでくくる（Ｓｈｉｆｔ＋Ｆ８は♪）\r\n"
    "Ｆ９：表示の最後の自分の行をその欄に戻す（Ｓｈｉｆｔ＋Ｆ９は後ろに付ける）\r\n"
    "Ｆ１１：「Ｄｅｌキー/Clsキーにする。」の時は、表示を１字削除（Ｓｈｉｆｔ＋Ｆ１１は画面消去）\r\n"
    "Ｆ１２：空行を送る\r\n"
    "Ｔａｂ：次の欄へ移る\r\n"
    "\r\n"
    "【行をつなぐ・分ける】\r\n"
    "つなぐ時は、Ｆ９で前の行を戻し、改行を消してからＥｎｔｅｒで流します。\r\n"
    "分ける時は、Ｃｔｒｌ＋Ｅｎｔｅｒで改行してからＥｎｔｅｒで流します。\r\n"
    "\r\n"
    "【パレット連動】\r\n"
    "「ﾊﾟﾚｯﾄ連動」にチェックを入れたパソコン同士は、６つの欄を共有します。\r\n"
    "入力者からの行を受けるのは「連動時の主修正者」にチェックのある１台だけにしてください。\r\n"
    "\r\n"
    "【チームの役割】\r\n"
    "入力者：「入力をパレットに送信する」にチェックを入れて入力します。\r\n"
    "確認者：このパレットで文を確かめ、直してからＥｎｔｅｒで表示に流します。\r\n";

// A flag set for the length of one block, whatever way it ends.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    // Lowers the flag to false, not to its former value, so two of these must not be nested on one
    // flag.
    ~Raised() { flag_ = false; }
    // A copy would lower the flag as soon as it went, while the first was still in its block.
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
};

// The handlers of slot 1 to 6, in slot order.
struct SlotHandlers {
    void (TFkakunin::*keyPress)(char&);
    void (TFkakunin::*keyDown)(int&, ui::ShiftState);
    void (TFkakunin::*change)();
    void (TFkakunin::*keyUp)(int);
    void (TFkakunin::*undo)(bool);
};
// Row n - 1 belongs to slot n. The constructor wires the boxes by that index and undoLastInput
// picks its undo handler by it, so the rows must stay in slot order.
constexpr std::array<SlotHandlers, palette::kSlotCount> kSlotHandlers = {{
    {&TFkakunin::RichEdit1KeyPress, &TFkakunin::RichEdit1KeyDown, &TFkakunin::RichEdit1Change,
     &TFkakunin::RichEdit1KeyUp, &TFkakunin::UndoIntoSlot1},
    {&TFkakunin::RichEdit2KeyPress, &TFkakunin::RichEdit2KeyDown, &TFkakunin::RichEdit2Change,
     &TFkakunin::RichEdit2KeyUp, &TFkakunin::UndoIntoSlot2},
    {&TFkakunin::RichEdit3KeyPress, &TFkakunin::RichEdit3KeyDown, &TFkakunin::RichEdit3Change,
     &TFkakunin::RichEdit3KeyUp, &TFkakunin::UndoIntoSlot3},
    {&TFkakunin::RichEdit4KeyPress, &TFkakunin::RichEdit4KeyDown, &TFkakunin::RichEdit4Change,
     &TFkakunin::RichEdit4KeyUp, &TFkakunin::UndoIntoSlot4},
    {&TFkakunin::RichEdit5KeyPress, &TFkakunin::RichEdit5KeyDown, &TFkakunin::RichEdit5Change,
     &TFkakunin::RichEdit5KeyUp, &TFkakunin::UndoIntoSlot5},
    {&TFkakunin::RichEdit6KeyPress, &TFkakunin::RichEdit6KeyDown, &TFkakunin::RichEdit6Change,
     &TFkakunin::RichEdit6KeyUp, &TFkakunin::UndoIntoSlot6},
}};

} // namespace

// The input part's shared keys (F7, F8, F9, F11) over one slot: the slot
// stands where the input part stands, the rest is the main window's.
class TFkakunin::SlotKeys final : public caption::forms::InputPartKeys, public caption::TakeBackBox {
public:
    SlotKeys(TFkakunin& palette, Tvesk2e& main) : palette_(palette), main_(main) {}

    // One adapter serves all six slots, so this must run before keyDown or undoInto is given the
    // adapter; otherwise they would act on the slot used last. It remembers the number for the
    // overrides below and attaches that slot's box along with the main window's controls.
    void use(int n)
    {
        n_ = n;
        attach({&palette_.slot(n), main_.RichEdit2, main_.CheckBox52, main_.CheckBox43, main_.CheckBox47, main_.Edit94,
                main_.Edit95, main_.Edit78, main_.Edit79, main_.Edit5, main_.Edit7, &palette_.FontDialog1});
    }
    bool keyDown(int key, bool shift) { return keys_.keyDown(key, shift); }

    // ---- caption::InputKeysView
    void putMemoRow(int key) override { main_.PutMemoRowInto(palette_.slot(n_), key); }
    std::string speakerName() const override { return main_.Edit31->Text(); }
    void undoLastInput(bool after) override
    {
        (palette_.*kSlotHandlers[static_cast<std::size_t>(n_ - 1)].undo)(after);
    }
    // The palette's F11 edits the own screen whatever the send mode.
    bool showsOwnLines() const override { return true; }
    void deleteLastDisplayedChar() override { main_.DeleteLastDisplayedChar(); }
    void clearScreen() override { main_.ClearScreen(); }
    void sendEditCommand(bool clear) override
    {
        main_.SendEditCommand(lan::editCommandText(clear ? lan::EditCommandKind::Cls : lan::EditCommandKind::Del));
    }

    // ---- caption::TakeBackBox
    void undoAsked() override
    {
        // The same record for every slot.
        if (main_.CheckBox32->Checked())
            main_.AppendRecordLine(main_.RecordTime() + sj(",[自分],（Ｕｎｄｏ：確認修正パレット１）"));
    }
    std::string text() const override { return palette_.slot(n_).Text(); }
    void setText(const std::string& text) override
    {
        // The whole text is replaced, then the caret is put behind its last byte with nothing
        // selected, as write does for the other ways into a slot.
        ui::RichEdit& box = palette_.slot(n_);
        box.setText(text);
        box.setSelStart(static_cast<int>(text.size()));
        box.setSelLength(0);
    }

private:
    TFkakunin& palette_;
    Tvesk2e& main_;
    int n_ = 1;
    // Declared last, so palette_ and main_ are already bound when the key handler is given this
    // object.
    caption::InputKeys keys_{*this};
};

TFkakunin::TFkakunin(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Fkakunin", "確認・修正パレット(ctrl+s)", true),
      keys_(std::make_unique<SlotKeys>(*this, main))
{
    setBounds(0, 0, 410, 360);
    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 0, 410, 360);
    PageControl1->setAlign(Control::Align::Client);
    TabSheet1 = Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("確認・修正"));
    TabSheet2 = Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("設定・説明"));
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, 402, 332);
    PageControl1->setActivePage(TabSheet1);
    ui::FontSpec font;
    font.Name = sj(kSlotFont);
    for (int n = 1; n <= palette::kSlotCount; ++n) {
        // The size here is only a start; FormResize at the end of the constructor gives the boxes
        // their rows.
        auto* box = place<ui::RichEdit>(TabSheet1, ("RichEdit" + std::to_string(n)).c_str(), 0, 0, 402, 20);
        PaletteSlots[static_cast<std::size_t>(n - 1)] = box;
        box->setMaxLength(palette::kSlotTextLimit);
        box->setFont(font);
        const SlotHandlers& h = kSlotHandlers[static_cast<std::size_t>(n - 1)];
        // The lambdas keep a reference to the table row, which is sound because the table lives as
        // long as the program.
        box->OnKeyPress = [this, &h](char& key) { (this->*h.keyPress)(key); };
        box->OnKeyDown = [this, &h](int& key, ui::ShiftState shift) { (this->*h.keyDown)(key, shift); };
        box->OnKeyUp = [this, &h](int key) { (this->*h.keyUp)(key); };
        box->OnChange = [this, &h]() { (this->*h.change)(); };
    }
    // Both dialogs start from the look the slots have now.
    FontDialog1.Font = font;
    ColorDialog1.Color = PaletteSlots[0]->color();
    Button1 = place<ui::Button>(TabSheet2, "Button1", 4, 4, 70, 24, sj("フォント"));
    Button2 = place<ui::Button>(TabSheet2, "Button2", 78, 4, 70, 24, sj("背景色"));
    Button3 = place<ui::Button>(TabSheet2, "Button3", 152, 4, 70, 24, sj("保存"));
    Label1 = place<ui::Label>(TabSheet2, "Label1", 4, 32, 390, 16, sj("Ｅｎｔｅｒ：表示に流す　Ｅｓｃ：消去　　"));
    Label2 = place<ui::Label>(TabSheet2, "Label2", 4, 50, 390, 16, sj("Ｆ１２：空行を送る。　Ｔａｂ：修正窓間移動　"));
    RichEdit7 = place<ui::RichEdit>(TabSheet2, "RichEdit7", 0, 70, 402, 262);
    RichEdit7->setMaxLength(65536);
    RichEdit7->setText(sj(kHelpText));
    Button1->OnClick = [this]() { Button1Click(); };
    Button2->OnClick = [this]() { Button2Click(); };
    Button3->OnClick = [this]() { Button3Click(); };
    OnResize = [this]() { FormResize(); };
    OnClose = [this]() { FormClose(); };

    // FormCreate: the geometry replaces the stored one.
    setBounds(0, 0, 410, 360);
    // The same six lines the correction monitor shows at first. ShowSlotTexts redraws all six, so
    // the first update changes its own line and the others stay as they were.
    MonitorSlotTexts = {sj(kFirstMonitorText), "2", "3", "4", "5", "6"};
    FormResize();

    // The ports are opened last because their callbacks use the slots and MonitorSlotTexts set up
    // above. LanStation hands out references, so the three pointers own nothing, and the callbacks
    // capture this, so they may run only while the window exists.
    NMUDP1 = &main.LanStation.open(PortRole::Palette, [this](const Bytes& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
    NMUDP2 = &main.LanStation.open(PortRole::PaletteMonitor, [this](const Bytes& text, const std::string& from) {
        NMUDP2DataReceived(text, from);
    });
    NMUDP3 = &main.LanStation.open(PortRole::PaletteLink, [this](const Bytes& text, const std::string& from) {
        NMUDP3DataReceived(text, from);
    });
}

// Defaulted here and not in the header, because unique_ptr needs the complete SlotKeys to delete
// it.
TFkakunin::~TFkakunin() = default;

palette::SlotTexts TFkakunin::slotTexts() const
{
    // A copy of all six texts, so packing and filing decide on one fixed state while the boxes are
    // rewritten afterwards.
    palette::SlotTexts texts;
    for (int n = 1; n <= palette::kSlotCount; ++n)
        texts[static_cast<std::size_t>(n - 1)] = slot(n).Text();
    return texts;
}

void TFkakunin::write(const palette::SlotWrite& w)
{
    // The slot number must be 1 to 6, as slot() does not check it.
    ui::RichEdit& box = slot(w.slot);
    box.setText(w.text);
    box.setSelStart(static_cast<int>(w.text.size()));
    box.setSelLength(0);
}

// ---- keys

void TFkakunin::SlotKeyPress(int n, char& key)
{
    // Only the carriage return is taken; other characters go on to the box. Setting key to 0 keeps
    // Enter from also breaking the line in the slot.
    if (key != '\r')
        return;
    key = 0;
    push(n);
}

void TFkakunin::push(int n)
{
    // The commit takes its text from the main window's input box, so the slot's text is lent to
    // that box for the length of the call.
    ui::RichEdit& input = *main_.RichEdit1;
    const Bytes text = palette::pushedText(slot(n).Text());
    // What the input part held comes back after the commit: a push is no
    // reason to lose what somebody was typing there.
    const Bytes held = input.Text();
    input.setText(text);
    input.setSelStart(static_cast<int>(text.size()));
    input.setSelLength(0);
    // A line the commit refuses stays in its slot, untouched; the commit
    // still tells why.
    const bool refused = text.size() > caption::kMostCommitBytes;
    if (!refused) {
        // The text is already copied, so the slot can be emptied before the commit. Packing then
        // moves the next slot's text up, and repeated Enter in slot 1 pushes the slots one after
        // another. In link mode nothing is packed and the other slots keep their numbers.
        slot(n).clear();
        if (!main_.CheckBox30->Checked())
            PackPaletteSlots();
    }
    main_.CommitInputPart();
    // After a refusal even an empty held text is put back, so that the refused text does not stay
    // in the input box as well as in its slot.
    if (!held.empty() || refused) {
        input.setText(held);
        input.setSelStart(static_cast<int>(held.size()));
        input.setSelLength(0);
    }
}

void TFkakunin::SlotKeyDown(int n, int& key, ui::ShiftState shift)
{
    // A key dealt with here is set to 0 so that the box does not act on it too. Keys without a
    // case go to the shared key handler at the end.
    switch (key) {
    case ui::kVkEscape:
        key = 0;
        slot(n).clear();
        if (!main_.CheckBox30->Checked())
            PackPaletteSlots();
        return;
    // F1 to F6, whose key codes follow one another. The shared handler reaches the same memo call
    // through putMemoRow.
    case ui::kVkF1:
    case ui::kVkF1 + 1:
    case ui::kVkF1 + 2:
    case ui::kVkF1 + 3:
    case ui::kVkF1 + 4:
    case ui::kVkF1 + 5:
    {
        // Copied first, because the memo call needs the code that the next line wipes.
        const int memoKey = key;
        key = 0;
        main_.PutMemoRowInto(slot(n), memoKey);
        return;
    }
    // Commits an empty input box, which sends the empty line, and leaves the slot alone. Text
    // being typed in the input box is held meanwhile and put back.
    case ui::kVkF12: {
        key = 0;
        ui::RichEdit& input = *main_.RichEdit1;
        const Bytes held = input.Text();
        input.clear();
        main_.CommitInputPart();
        if (!held.empty()) {
            input.setText(held);
            input.setSelStart(static_cast<int>(held.size()));
            input.setSelLength(0);
        }
        return;
    }
    case ui::kVkTab:
        key = 0;
        // Goes round: from slot 5 to 5 % 6 + 1 = 6, from slot 6 to 6 % 6 + 1 = 1.
        slot(n % palette::kSlotCount + 1).SetFocus();
        return;
    default: break;
    }
    keys_->use(n);
    if (keys_->keyDown(key, shift.shift))
        key = 0;
}

void TFkakunin::PackPaletteSlots()
{
    // The writes are worked out in full before the first is applied, and their order matters
    // because a slot can occur twice: with slot 1 empty above B and C, slot 2 is first emptied and
    // then given C.
    for (const palette::SlotWrite& w : palette::packingWrites(slotTexts()))
        write(w);
}

void TFkakunin::UndoIntoSlot(int n, bool append)
{
    // The shared handler's undoLastInput ends here too, through the handler table. The adapter
    // then serves as the box that the commit road reads and fills through text and setText.
    keys_->use(n);
    main_.commitRoad.undoInto(*keys_, append);
}

// ---- the LAN side

void TFkakunin::SlotChange(int n)
{
    // Whatever put the text there, the slot holds no more than its update
    // can carry in one datagram. The cut text's own change sends it.
    const Bytes held = slot(n).Text();
    const Bytes bounded = palette::boundedSlotText(held);
    // The nested change sees a text that already fits, so it sends and does not write again; the
    // return keeps this outer call from sending as well.
    if (bounded.size() < held.size()) {
        write({n, bounded});
        return;
    }
    // A change does not know its key, so it passes a neutral one: a slot 3 that became empty is
    // reported as "3," without the deletion mark.
    SendSlotToMonitor(n, palette::kLetterAKey);
    // A change that came over the link still goes to the monitors but not back onto the link.
    if (main_.CheckBox30->Checked() && !ApplyingLinkedUpdate)
        SendSlotLinked(n);
}

void TFkakunin::SlotKeyUp(int n, int key)
{
    // Here the real key is known, so a slot emptied by Backspace is reported once more, now with
    // the deletion mark.
    SendSlotToMonitor(n, key);
    // With CheckBox38 also on, the slot is sent at each key release, whether or not its text
    // changed.
    if (main_.CheckBox38->Checked() && main_.CheckBox30->Checked() && !ApplyingLinkedUpdate)
        SendSlotLinked(n);
}

void TFkakunin::SendSlotToMonitor(int n, int key)
{
    // CheckBox21 silences the monitor reports only; linked updates do not look at it.
    if (main_.CheckBox21->Checked())
        return;
    main_.LanStation.sendToMembers(PortRole::PaletteMonitor,
                                   main_.LanStation.encipherIfOn(palette::monitorUpdate(n, slot(n).Text(), key)));
}

void TFkakunin::SendSlotLinked(int n)
{
    main_.LanStation.sendToMembers(PortRole::PaletteLink,
                                   main_.LanStation.encipherIfOn(palette::linkUpdate(n, slot(n).Text())));
}

void TFkakunin::NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress)
{
    // In link mode only the palette with CheckBox31 files lines. The others get them as linked
    // updates, and would otherwise file the same line again.
    if (!Visible() || (main_.CheckBox30->Checked() && !main_.CheckBox31->Checked()))
        return;
    if (!main_.TakesWindowChangesFrom(fromAddress))
        return;
    const Bytes line = lan::SanitizeReceivedText(text);
    // Empty lines never reach a palette.
    if (line == lan::emptyLineToken())
        return;
    // Recorded before a slot is sought, so a line that finds no room enters no slot but still
    // stands in the record.
    if (main_.CheckBox32->Checked())
        main_.AppendRecordLine(main_.RecordTime() + ",[" + fromAddress + sj("],（確認修正パレット受信）") + line);
    if (const std::optional<palette::SlotWrite> w = palette::filingOf(slotTexts(), line))
        write(*w);
}

void TFkakunin::NMUDP2DataReceived(const Bytes& text, const std::string& fromAddress)
{
    // The port is opened while this window is being built, so the monitor window is asked for only
    // once the tool windows exist.
    if (!main_.program().toolWindowsCreated())
        return;
    TFshusei_moni& monitor = main_.program().correctionMonitorWindow();
    // Updates that arrive while the monitor is hidden are not kept; MonitorSlotTexts stays as it
    // was.
    if (!monitor.Visible() || !main_.TakesWindowChangesFrom(fromAddress))
        return;
    const std::optional<palette::SlotUpdate> update = palette::parseSlotUpdate(lan::SanitizeReceivedText(text));
    if (!update)
        return;
    // parseSlotUpdate lets only 1 to 6 through, so the index is 0 to 5.
    MonitorSlotTexts[static_cast<std::size_t>(update->slot - 1)] = update->text;
    monitor.ShowSlotTexts(MonitorSlotTexts);
}

void TFkakunin::NMUDP3DataReceived(const Bytes& text, const std::string& fromAddress)
{
    // Visibility is not asked here; closing the palette clears CheckBox30, and that ends the
    // linked updates.
    if (!main_.CheckBox30->Checked() || !main_.TakesWindowChangesFrom(fromAddress))
        return;
    const std::optional<palette::SlotUpdate> update = palette::parseSlotUpdate(lan::SanitizeReceivedText(text));
    if (!update)
        return;
    // Raised before the box is touched and lowered when the function returns, so the changes from
    // both the clearing and the write fall under it.
    const Raised applying(ApplyingLinkedUpdate);
    ui::RichEdit& box = slot(update->slot);
    // Hidden and shown again: what the input method was composing in the
    // box is given up rather than mixed into the linked text.
    box.Hide();
    box.Show();
    box.clear();
    write({update->slot, update->text});
}

// ---- the window

void TFkakunin::FormResize()
{
    // The pages fill the page control below its strip of tabs.
    constexpr int kTabStripHeight = 28, kPageFrameWidth = 4;
    // A page control of 410 by 360 gives pages of 406 by 332. A window smaller than its frame
    // gives 0, not a negative size.
    const int width = std::max(0, PageControl1->Width() - kPageFrameWidth);
    const int height = std::max(0, PageControl1->Height() - kTabStripHeight);
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, width, height);
    // The help box keeps its top and takes the rest of the page: 332 - 70 = 262.
    RichEdit7->setBounds(0, RichEdit7->Top(), width, std::max(0, height - RichEdit7->Top()));
    const palette::SlotRows rows = palette::slotRows(height);
    for (int k = 0; k < palette::kSlotCount; ++k)
        PaletteSlots[static_cast<std::size_t>(k)]->setBounds(0, rows.top(k), width, rows.height);
}

void TFkakunin::FormClose()
{
    main_.CheckBox21->setVisible(true);
    main_.CheckBox30->setChecked(false);
}

void TFkakunin::Button1Click()
{
    if (!FontDialog1.Execute(services_.dialogs))
        return;
    PaletteSlots[0]->setFont(FontDialog1.Font);
    // The other slots copy what slot 1 now holds, not the dialog's value, so all six stay alike.
    for (int k = 1; k < palette::kSlotCount; ++k)
        PaletteSlots[static_cast<std::size_t>(k)]->setFont(PaletteSlots[0]->font());
}

void TFkakunin::Button2Click()
{
    if (!ColorDialog1.Execute(services_.dialogs))
        return;
    PaletteSlots[0]->setColor(ColorDialog1.Color);
    for (int k = 1; k < palette::kSlotCount; ++k)
        PaletteSlots[static_cast<std::size_t>(k)]->setColor(PaletteSlots[0]->color());
}

void TFkakunin::Button3Click()
{
    // The dialog is the main window's, so its name, filter and folder are set anew before each
    // use.
    ui::SaveDialog& dialog = main_.SaveDialog1;
    dialog.prepare("txt", "説明ページ保存.txt", "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*", main_.Startup.programFolder());
    if (!dialog.Execute(services_.dialogs) || dialog.Path.empty())
        return;
    Bytes page = RichEdit7->Text();
    // A page that has text is saved with a final line break; an empty one is saved as it is.
    if (!page.empty() && !page.ends_with("\r\n"))
        page += "\r\n";
    std::string error;
    if (!sys::writeFileAtomically(dialog.Path, page, &error))
        services_.dialogs.showError(error);
}

} // namespace mirelo::input
