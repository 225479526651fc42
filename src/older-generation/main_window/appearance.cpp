// The mouse cursor over the screen, the line-break mode, the position mark
// switch and the word-processor screen's look (pages "表示１", "表示２").
#include "older-generation/main_window/main_window.h"

#include "suite/caption/frameless_screen.h"
#include "platform/text/cp932.h"

namespace mirelo::older {

using text::sj;

void Tvesk2e::ShowScreenCursor(ui::Cursor cursor)
{
    Panel6->setCursor(cursor);
    Image1->setCursor(cursor);
    Image2->setCursor(cursor);
    setCursor(cursor);
}

// While "クリックすると消える" is on: hidden, normal, hand, hidden again.
void Tvesk2e::Image1Click()
{
    if (CheckBox68->Checked())
        ShowScreenCursor(caption::nextCursorOfCycle(Panel6->Cursor()));
}

void Tvesk2e::CheckBox68Click()
{
    if (!CheckBox68->Checked())
        ShowScreenCursor(ui::Cursor::Default);
}

void Tvesk2e::CheckBox8Click()
{
    if (!CheckBox8->Checked())
        return;
    CheckBox84->setChecked(false);
    caption::ScrollState& s = Screen.scroll();
    if (s.LineCount >= 20)
        return;
    RichEdit2->addLine(sj("＜空行のみ改行のための行追加しました＞"));
    for (int i = 0; i < 20; ++i)
        RichEdit2->addLine("");
    UndoMark = false;
    s.restAt(RichEdit2->lineCount());
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::CheckBox50Click()
{
    if (CheckBox50->Checked())
        CheckBox84->setChecked(false);
}

// The word-processor screen's scroll bar and its caret shown without the
// focus are the box's own look; the platform's box keeps both.
void Tvesk2e::CheckBox23Click() {}
void Tvesk2e::CheckBox24Click() {}

void Tvesk2e::RichEdit27MouseDown() { RichEdit1->SetFocus(); }

} // namespace mirelo::older
