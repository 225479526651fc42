// The display buffer: what a received text does to it, what every change
// of the buffer does before the scroll takes it, and the switches of how
// lines go into it. (The layout is display_layout.cpp, the scroll
// scroll_engine.cpp.)
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/sub_input_window.h"
#include "suite/caption/display_buffer.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::input {

using text::intToStr;
using text::sj;
using text::strToInt;

namespace {

const char* const kEmptyLineMark = "$改行$";
const char* const kDisplayPageCaption = "表示・入力";

// The display page's tab shows the buffer's size in bytes. The screen knows
// the box's length after every change without measuring the box again.
void showBufferSizeInTab(Tvesk2e& w)
{
    w.TabSheet1->setCaption(intToStr(static_cast<long long>(w.Screen.boxLength())) + "Byte");
}

} // namespace

void wireDisplayHandlers(Tvesk2e& w)
{
    // The display box as designed: a head line and 19 empty lines.
    w.RichEdit2->setMaxLength(caption::kDisplayBoxMaxLength);
    Bytes initial = sj("文先頭　") + "\r\n";
    for (int i = 0; i < 19; ++i)
        initial += "\r\n";
    w.RichEdit2->setText(initial);
    w.Screen.attach({w.RichEdit2, w.Timer1, w.Image1, w.Image2}, w.screenView_);

    w.RichEdit2->OnChange = [&w]() { w.RichEdit2Change(); };
    w.Timer1->OnTimer = [&w]() { w.Timer1Timer(); };
    // The pages and panels follow the new size before the resize handler
    // reads them.
    w.OnResize = [&w]() {
        alignPages(w);
        w.FormResize();
    };
    w.Edit8->OnChange = [&w]() { w.Edit8Change(); };
    w.Edit9->OnChange = [&w]() { w.Edit9Change(); };
    w.Edit10->OnChange = [&w]() { w.Edit10Change(); };
    w.Edit11->OnChange = [&w]() { w.Edit11Change(); };
    w.Edit12->OnChange = [&w]() { w.Edit12Change(); };
    w.Edit43->OnChange = [&w]() { w.Edit43Change(); };
    w.Edit44->OnChange = [&w]() { w.Edit44Change(); };
    w.Button9->OnClick = [&w]() { w.Button9Click(); };
    w.CheckBox67->OnClick = [&w]() { w.CheckBox67Click(); };
    w.CheckBox84->OnClick = [&w]() { w.CheckBox84Click(); };
    w.CheckBox50->OnClick = [&w]() { w.CheckBox50Click(); };
    w.CheckBox17->OnClick = [&w]() { w.CheckBox17Click(); };
    w.CheckBox37->OnClick = [&w]() { w.CheckBox37Click(); };
}

StaticInputScope::StaticInputScope(Tvesk2e& w) : w_(w), outer_(w.StaticInputStart < 0)
{
    // After "cls" the screen stands beyond the buffer's end: the input's
    // lines are those that come from the buffer's end on.
    if (outer_)
        w_.StaticInputStart = std::min(w_.Screen.scroll().ShownLine, w_.RichEdit2->lineCount());
}

StaticInputScope::~StaticInputScope()
{
    if (outer_)
        w_.StaticInputStart = -1;
}

void Tvesk2e::ShowReceivedText(const Bytes& text)
{
    StaticInputScope input(*this);
    const bool emptyLine = text == sj(kEmptyLineMark);
    OwnLineNewest = false;
    if (program_.toolWindowsCreated() && program_.subInputWindow().CheckBox45->Checked()) {
        // Folded: each folded line goes into the line history.
        Screen.buffer().LengthHistoryPaused = false;
        AppendTextToDisplay(emptyLine ? Bytes() : text);
    } else {
        // The history keeps the text as it came, "$改行$" included.
        Screen.showReceivedText(text);
    }
    if (CheckBox24->Checked()) {
        // Through the hidden box, as its only line: an empty text is copied
        // as a bare line break.
        RichEdit5->clear();
        RichEdit5->addLine(emptyLine ? Bytes() : text);
        RichEdit5->selectAll();
        services_.clipboard.setText(RichEdit5->SelText());
    }
}

void Tvesk2e::RichEdit2Change()
{
    caption::ScrollState& s = Screen.scroll();
    // Static display: the screen shows exactly the input that came, as
    // many rows as it has lines, at once.
    if (CheckBox84->Checked() && !s.BufferRewriting && !s.ScrollHold) {
        const int lines = RichEdit2->lineCount();
        const int from = StaticInputStart >= 0 ? StaticInputStart : std::min(s.ShownLine, s.LineCount);
        s.DisplayRows = caption::boundedRows(lines - from);
        s.ShownLine = lines;
    }
    Screen.boxChanged();
    if (CheckBox37->Checked())
        showBufferSizeInTab(*this);
}

void Tvesk2e::AppendDisplayLine(const Bytes& line) { Screen.appendLine(line); }

void Tvesk2e::ResetLineHistory() { Screen.resetLineHistory(); }

void Tvesk2e::CheckBox84Click()
{
    if (CheckBox84->Checked()) {
        CheckBox8->setChecked(false);
        CheckBox50->setChecked(false);
        return;
    }
    // Static display set the rows to each input's size: the metrics come
    // back from their boxes, within their bounds.
    caption::ScrollState& s = Screen.scroll();
    s.DisplayRows = caption::boundedRows(strToInt(Edit8->Text()));
    s.LineSpacing = caption::boundedSpacing(strToInt(Edit12->Text()));
    s.ScrollStep = caption::boundedStep(strToInt(Edit9->Text()));
    s.StepsPerLine = caption::boundedStepsPerLine(strToInt(Edit10->Text()), s.LineSpacing, s.ScrollStep);
}

void Tvesk2e::CheckBox50Click()
{
    if (CheckBox50->Checked()) {
        const bool folds = program_.toolWindowsCreated() && program_.subInputWindow().CheckBox45->Checked();
        if (folds || CheckBox46->Checked()) {
            CheckBox50->setChecked(false);
            warn(sj("「補助Ｗ」ページの「ルビ送信」のチェック、\nまたは、「サブ入力ウィンド」の「ルビ送信」ページの「桁数」のチェックが入っています。\n「表示位置の表示」と同時に使えません。"));
        }
        CheckBox84->setChecked(false);
    }
    // The buffer keeps what it holds: the next append sets the mark.
    Screen.options().endMarks = CheckBox50->Checked() ? caption::EndMarks::InputPosition : caption::EndMarks::None;
}

void Tvesk2e::CheckBox17Click() { Screen.options().restoreFinalBreak = CheckBox17->Checked(); }

void Tvesk2e::CheckBox37Click()
{
    if (CheckBox37->Checked())
        showBufferSizeInTab(*this);
    else
        TabSheet1->setCaption(sj(kDisplayPageCaption));
}

void Tvesk2e::CheckBox8Click()
{
    caption::ScrollState& s = Screen.scroll();
    const bool join = CheckBox8->Checked();
    // The mark shows where the next input goes, which the switch moves;
    // and with the marks an input is two changes or three by the mode it
    // was shown in: no undo reaches behind the switch then.
    const bool marks = Screen.options().endMarks == caption::EndMarks::InputPosition;
    const bool markMoves = marks && Screen.removeEndMark(!join);
    if (join) {
        CheckBox84->setChecked(false);
        if (s.LineCount < caption::kDisplayBoxEmptyLines) {
            RichEdit2->addLine(sj("＜空行のみ改行のための行追加しました＞"));
            for (int i = 0; i < caption::kDisplayBoxEmptyLines; ++i)
                RichEdit2->addLine({});
            s.LineCount = s.ShownLine = RichEdit2->lineCount();
            s.SubStep = 0;
            ResetLineHistory();
            RedrawScreen1();
            RedrawScreen2();
        }
    } else if (CheckBox64->Checked()) {
        CheckBox64->setChecked(false);
        if (Startup.settled())
            warn(sj("「。」で自動改行は、「空行のみ改行」の時に有効です。\n"
                    "「入力２」ページの『「。」で自動改行する』のチェックを外しました。"));
    }
    if (markMoves)
        Screen.setEndMark(join);
    if (marks)
        ResetLineHistory();
}

} // namespace mirelo::input
