#pragma once
// The check palette (role CheckPaletteWindow): six slots of lines to check
// and correct before they are pushed, one at a time, down the main window's
// commit road; the lines inputters send to the palettes, the slot updates
// for the correction monitors and, in link mode, the slots shared with the
// members' palettes.

#include "input-edition/tool_windows/check_palette_slots.h"
#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>
#include <memory>

namespace mirelo::input {

class TFkakunin final : public ToolWindow {
public:
    TFkakunin(ui::Application& app, Services& services, Tvesk2e& main);
    ~TFkakunin() override;

    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "確認・修正"
    ui::TabSheet* TabSheet2 = nullptr; // "設定・説明"
    std::array<ui::RichEdit*, palette::kSlotCount> PaletteSlots{}; // RichEdit1 to RichEdit6
    ui::Button* Button1 = nullptr;   // "フォント"
    ui::Button* Button2 = nullptr;   // "背景色"
    ui::Button* Button3 = nullptr;   // "保存"
    ui::Label* Label1 = nullptr;     // the key help
    ui::Label* Label2 = nullptr;
    ui::RichEdit* RichEdit7 = nullptr; // the help page
    // Also the correction monitor's.
    ui::FontDialog FontDialog1;
    ui::ColorDialog ColorDialog1;

    net::UdpSocket* NMUDP1 = nullptr; // palette port
    net::UdpSocket* NMUDP2 = nullptr; // palette monitor port
    net::UdpSocket* NMUDP3 = nullptr; // palette link port

    // True only while a linked update is written into a slot: that write
    // is not sent back on the link.
    bool ApplyingLinkedUpdate = false;
    // The latest text of each slot number from the palette monitor port,
    // which the correction monitor shows.
    std::array<Bytes, palette::kSlotCount> MonitorSlotTexts;

    // ---- the slots (n is 1 to 6)
    ui::RichEdit& slot(int n) const { return *PaletteSlots[static_cast<std::size_t>(n - 1)]; }
    palette::SlotTexts slotTexts() const;
    void SlotKeyPress(int n, char& key);
    void SlotKeyDown(int n, int& key, ui::ShiftState shift);
    void SlotChange(int n);
    void SlotKeyUp(int n, int key);
    void PackPaletteSlots();
    void UndoIntoSlot(int n, bool append);

    // The slots' handlers as the boxes fire them, each a forward to the
    // slot's own step above.
    void RichEdit1KeyPress(char& key) { SlotKeyPress(1, key); }
    void RichEdit1KeyDown(int& key, ui::ShiftState shift) { SlotKeyDown(1, key, shift); }
    void RichEdit1Change() { SlotChange(1); }
    void RichEdit1KeyUp(int key) { SlotKeyUp(1, key); }
    void RichEdit2KeyPress(char& key) { SlotKeyPress(2, key); }
    void RichEdit2KeyDown(int& key, ui::ShiftState shift) { SlotKeyDown(2, key, shift); }
    void RichEdit2Change() { SlotChange(2); }
    void RichEdit2KeyUp(int key) { SlotKeyUp(2, key); }
    void RichEdit3KeyPress(char& key) { SlotKeyPress(3, key); }
    void RichEdit3KeyDown(int& key, ui::ShiftState shift) { SlotKeyDown(3, key, shift); }
    void RichEdit3Change() { SlotChange(3); }
    void RichEdit3KeyUp(int key) { SlotKeyUp(3, key); }
    void RichEdit4KeyPress(char& key) { SlotKeyPress(4, key); }
    void RichEdit4KeyDown(int& key, ui::ShiftState shift) { SlotKeyDown(4, key, shift); }
    void RichEdit4Change() { SlotChange(4); }
    void RichEdit4KeyUp(int key) { SlotKeyUp(4, key); }
    void RichEdit5KeyPress(char& key) { SlotKeyPress(5, key); }
    void RichEdit5KeyDown(int& key, ui::ShiftState shift) { SlotKeyDown(5, key, shift); }
    void RichEdit5Change() { SlotChange(5); }
    void RichEdit5KeyUp(int key) { SlotKeyUp(5, key); }
    void RichEdit6KeyPress(char& key) { SlotKeyPress(6, key); }
    void RichEdit6KeyDown(int& key, ui::ShiftState shift) { SlotKeyDown(6, key, shift); }
    void RichEdit6Change() { SlotChange(6); }
    void RichEdit6KeyUp(int key) { SlotKeyUp(6, key); }
    void UndoIntoSlot1(bool append) { UndoIntoSlot(1, append); }
    void UndoIntoSlot2(bool append) { UndoIntoSlot(2, append); }
    void UndoIntoSlot3(bool append) { UndoIntoSlot(3, append); }
    void UndoIntoSlot4(bool append) { UndoIntoSlot(4, append); }
    void UndoIntoSlot5(bool append) { UndoIntoSlot(5, append); }
    void UndoIntoSlot6(bool append) { UndoIntoSlot(6, append); }

    // ---- the LAN side
    void SendSlotToMonitor(int n, int key);
    void SendSlotLinked(int n);
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);
    void NMUDP2DataReceived(const Bytes& text, const std::string& fromAddress);
    void NMUDP3DataReceived(const Bytes& text, const std::string& fromAddress);

    void FormResize();
    void FormClose();
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    class SlotKeys;
    void push(int n);
    void write(const palette::SlotWrite& w);
    std::unique_ptr<SlotKeys> keys_;
};

} // namespace mirelo::input
