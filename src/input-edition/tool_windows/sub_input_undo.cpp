// F9 and Shift+F9 in a sub-input box: the newest own line taken off the
// screen (or, in send-to-all mode, off the channel's screens) and back into
// this box, through the main window's commit road.
#include "input-edition/tool_windows/sub_input_window.h"

#include "platform/text/cp932.h"

namespace mirelo::input {

void TForm14::TakeBack::undoAsked()
{
    if (main_.CheckBox32->Checked())
        main_.AppendRecordLine(main_.RecordTime() + text::sj(",[自分],") + text::sj(record_));
    // The box's automatic commits wait for the next commit: the line is
    // being reworked.
    main_.AutoSendPaused = true;
}

std::string TForm14::TakeBack::text() const { return box_->Text(); }

void TForm14::TakeBack::setText(const std::string& text)
{
    box_->setText(text);
    box_->setSelStart(static_cast<int>(box_->Text().size()));
    box_->setSelLength(0);
}

void TForm14::UndoIntoSubInput1(bool append) { main_.commitRoad.undoInto(takeBack1_, append, false); }
void TForm14::UndoIntoSubInput2(bool append) { main_.commitRoad.undoInto(takeBack2_, append, false); }

} // namespace mirelo::input
