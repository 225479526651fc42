// Committing a sub-input box: Enter by the main window's commit mode, and the
// change handler's automatic commits, both the input part's own steps on this
// box, so that a line from here takes the road of a typed line.
#include "input-edition/tool_windows/sub_input_window.h"

namespace mirelo::input {

void TForm14::boxKeyPress(const Tvesk2e::InputTarget& target, char& key)
{
    // Ctrl+Enter comes as 10 and stays a line break of the box.
    if (key != 13)
        return;
    // Swallowed even when a step below stops at a conversion error.
    key = 0;
    Tvesk2e& w = main_;
    w.ResetInputCharSize(target);
    if (w.ReadingCaptureOn()) {
        w.CapturedReading.clear();
        *target.anchor = 0;
        *target.caret = 0;
    }
    if (target.box == RichEdit1)
        CommitSubInput1();
    else
        CommitSubInput2();
}

void TForm14::RichEdit1KeyPress(char& key) { boxKeyPress(target1_, key); }
void TForm14::RichEdit2KeyPress(char& key) { boxKeyPress(target2_, key); }

void TForm14::CommitSubInput1() { main_.CommitOnEnter(*RichEdit1); }
void TForm14::CommitSubInput2() { main_.CommitOnEnter(*RichEdit2); }
void TForm14::CommitSubInputSentences1() { main_.CommitBySentences(*RichEdit1); }
void TForm14::CommitSubInputSentences2() { main_.CommitBySentences(*RichEdit2); }
void TForm14::CommitSubInputText1() { main_.CommitInputPart(*RichEdit1); }
void TForm14::CommitSubInputText2() { main_.CommitInputPart(*RichEdit2); }

void TForm14::RichEdit1Change() { main_.AutoCommitOnChange(target1_); }
void TForm14::RichEdit2Change() { main_.AutoCommitOnChange(target2_); }

} // namespace mirelo::input
