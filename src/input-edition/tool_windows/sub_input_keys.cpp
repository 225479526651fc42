// The sub-input boxes' keys: the input part's key steps on the box whose key
// it is (the main window's, with this box's own reading place and undo), the
// key-up with the in-progress feed, and the reading marks that follow the
// caret.
#include "input-edition/tool_windows/sub_input_window.h"

#include "platform/ui/virtual_keys.h"

namespace mirelo::input {

using ui::kVkBack, ui::kVkConvert, ui::kVkDelete, ui::kVkDown, ui::kVkEnd, ui::kVkEscape;
using ui::kVkF1, ui::kVkF6, ui::kVkF12, ui::kVkReturn;

void TForm14::boxKeyDown(const Tvesk2e::InputTarget& target, int& key, ui::ShiftState shift)
{
    Tvesk2e& w = main_;
    w.StartInputTimes();
    if (w.SharedKeyDown(target, key, shift.shift))
        return; // F7, F8, F9, F11
    const bool readingCapture = w.ReadingCaptureOn();
    switch (key) {
    case kVkEscape: w.EraseInputByEsc(target); return;
    case kVkF1:
        if (readingCapture)
            w.InsertCapturedReading(*target.box, *target.anchor, *target.caret, *Panel1);
        else
            w.PutMemoRow(target, key);
        return;
    case kVkF12: w.CommitWithEmptyLineAhead(target); return;
    default: break;
    }
    if (key > kVkF1 && key <= kVkF6) {
        w.PutMemoRow(target, key);
        return;
    }
    // Every other key, F10 and Enter among them.
    if (!readingCapture)
        return;
    ImeHookInstalled = true;
    // The line break the box puts in for Ctrl+Enter moves the word's end.
    if (key == kVkReturn && shift.ctrl)
        *target.caret += 2;
}

void TForm14::RichEdit1KeyDown(int& key, ui::ShiftState shift) { boxKeyDown(target1_, key, shift); }
void TForm14::RichEdit2KeyDown(int& key, ui::ShiftState shift) { boxKeyDown(target2_, key, shift); }

void TForm14::boxKeyUp(const Tvesk2e::InputTarget& target, int key)
{
    Tvesk2e& w = main_;
    const ui::RichEdit& box = *target.box;
    if (w.CheckBox63->Checked() && (key == kVkBack || key == kVkEscape || key == kVkDelete))
        w.ErasedByKey = !box.Text().empty();
    if (w.ReadingCaptureOn()) {
        if (key == kVkConvert)
            w.ImeComposing = true;
        if (!w.ImeComposing && key >= kVkEnd && key <= kVkDown)
            *target.caret = box.SelStart();
    }
}

void TForm14::RichEdit1KeyUp(int key)
{
    boxKeyUp(target1_, key);
    SendSubInputProgress1(key);
}

void TForm14::RichEdit2KeyUp(int key)
{
    boxKeyUp(target2_, key);
    SendSubInputProgress2(key);
}

void TForm14::sendProgress(const ui::RichEdit& box, int key) { main_.SendMonitorText(box.Text(), key); }

void TForm14::SendSubInputProgress1(int key) { sendProgress(*RichEdit1, key); }
void TForm14::SendSubInputProgress2(int key) { sendProgress(*RichEdit2, key); }

// The input method's reports reach the reading hook for every box it
// watches; leaving a box ends what the box asked for.
void TForm14::RichEdit1Exit()
{
    if (main_.ReadingCaptureOn())
        ImeHookInstalled = false;
}

void TForm14::RichEdit2Exit() { RichEdit1Exit(); }

void TForm14::RichEdit1MouseUp()
{
    if (main_.ReadingCaptureOn())
        Reading1.caret = RichEdit1->SelStart();
}

void TForm14::RichEdit2MouseUp()
{
    if (main_.ReadingCaptureOn())
        Reading2.caret = RichEdit2->SelStart();
}

} // namespace mirelo::input
