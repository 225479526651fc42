#pragma once
// The controls that edit one slide page, field by field, and the four
// moves between them and the page's records: the page line into the page
// controls and back, the line record of the edit line into the line
// controls and back. The slide pre-roll window and the slide editor have
// the same controls under the same names; each fills this struct with its
// own and answers the binding's one question through a view.

#include "suite/slides/slide_pages.h"
#include "suite/slides/slide_records.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <string>

namespace mirelo::slides::forms {

struct SlideFieldControls {
    // ---- the shown page's holders
    ui::Edit* Edit7 = nullptr;         // its page line
    ui::RichEdit* RichEdit1 = nullptr; // its line records, one a line
    ui::Edit* Edit1 = nullptr;         // the edit line: a line of RichEdit1, from 1

    // ---- the page line's controls, in field order
    ui::Edit* Edit8 = nullptr; // the title
    // The erase colour: "同じで消す", "消さない", "白で消す", "黒で消す", "数字".
    ui::RadioButton* RadioButton39 = nullptr;
    ui::RadioButton* RadioButton15 = nullptr;
    ui::RadioButton* RadioButton16 = nullptr;
    ui::RadioButton* RadioButton17 = nullptr;
    ui::RadioButton* RadioButton38 = nullptr;
    ui::Edit* Edit18 = nullptr;
    // The background: "なし", "前と同じ画", "画を指定(BMP,JPG)".
    ui::RadioButton* RadioButton18 = nullptr;
    ui::RadioButton* RadioButton19 = nullptr;
    ui::RadioButton* RadioButton20 = nullptr;
    ui::Edit* Edit9 = nullptr;
    // The main window's left, top, width and height: "動かさない" and
    // "座標指定" or "長さ指定" with the box.
    ui::RadioButton* RadioButton24 = nullptr;
    ui::RadioButton* RadioButton25 = nullptr;
    ui::Edit* Edit12 = nullptr;
    ui::RadioButton* RadioButton26 = nullptr;
    ui::RadioButton* RadioButton27 = nullptr;
    ui::Edit* Edit13 = nullptr;
    ui::RadioButton* RadioButton28 = nullptr;
    ui::RadioButton* RadioButton29 = nullptr;
    ui::Edit* Edit14 = nullptr;
    ui::RadioButton* RadioButton30 = nullptr;
    ui::RadioButton* RadioButton31 = nullptr;
    ui::Edit* Edit15 = nullptr;
    // The video file: "なし", "読み込む".
    ui::RadioButton* RadioButton50 = nullptr;
    ui::RadioButton* RadioButton51 = nullptr;
    ui::Edit* Edit32 = nullptr;
    // The video operation: "操作なし", "再生", "停止", "一時停止", "巻き戻し".
    ui::RadioButton* RadioButton52 = nullptr;
    ui::RadioButton* RadioButton42 = nullptr;
    ui::RadioButton* RadioButton44 = nullptr;
    ui::RadioButton* RadioButton43 = nullptr;
    ui::RadioButton* RadioButton45 = nullptr;
    // The video's left, top, height and width: "動かさない", "指定する".
    ui::RadioButton* RadioButton53 = nullptr;
    ui::RadioButton* RadioButton54 = nullptr;
    ui::Edit* Edit33 = nullptr;
    ui::RadioButton* RadioButton55 = nullptr;
    ui::RadioButton* RadioButton56 = nullptr;
    ui::Edit* Edit34 = nullptr;
    ui::RadioButton* RadioButton57 = nullptr;
    ui::RadioButton* RadioButton47 = nullptr;
    ui::Edit* Edit35 = nullptr;
    ui::RadioButton* RadioButton58 = nullptr;
    ui::RadioButton* RadioButton49 = nullptr;
    ui::Edit* Edit36 = nullptr;
    // The page time: "なし", "時間指定".
    ui::RadioButton* RadioButton60 = nullptr;
    ui::RadioButton* RadioButton62 = nullptr;
    ui::Edit* Edit31 = nullptr;

    // ---- the line record's controls, in field order
    ui::Edit* Edit5 = nullptr; // the text, or a picture's file name
    // X: "前行と同じ", "前に続けて", "座標で指定", "縦書き時の改行数指定", "オフセット".
    ui::RadioButton* RadioButton1 = nullptr;
    ui::RadioButton* RadioButton2 = nullptr;
    ui::RadioButton* RadioButton3 = nullptr;
    ui::RadioButton* RadioButton48 = nullptr;
    ui::RadioButton* RadioButton46 = nullptr;
    ui::Edit* Edit2 = nullptr;
    // Y: "前行と同じ", "前に続けて", "改行数で指定", "オフセット", "座標で指定".
    ui::RadioButton* RadioButton4 = nullptr;
    ui::RadioButton* RadioButton64 = nullptr;
    ui::RadioButton* RadioButton5 = nullptr;
    ui::RadioButton* RadioButton40 = nullptr;
    ui::RadioButton* RadioButton6 = nullptr;
    ui::Edit* Edit3 = nullptr;
    // The size: "前行と同じ", "大きさを指定".
    ui::RadioButton* RadioButton7 = nullptr;
    ui::RadioButton* RadioButton8 = nullptr;
    ui::Edit* Edit4 = nullptr;
    // The colour: "前行と同じ", "数字", "黒", "赤", "黄", "白", "青".
    ui::RadioButton* RadioButton9 = nullptr;
    ui::RadioButton* RadioButton10 = nullptr;
    ui::RadioButton* RadioButton11 = nullptr;
    ui::RadioButton* RadioButton12 = nullptr;
    ui::RadioButton* RadioButton13 = nullptr;
    ui::RadioButton* RadioButton41 = nullptr;
    ui::RadioButton* RadioButton14 = nullptr;
    ui::Edit* Edit6 = nullptr;
    // The edge: "前行と同じ", "無し", "指定する" with its colour and width.
    ui::RadioButton* RadioButton21 = nullptr;
    ui::RadioButton* RadioButton22 = nullptr;
    ui::RadioButton* RadioButton23 = nullptr;
    ui::Edit* Edit10 = nullptr;
    ui::Edit* Edit11 = nullptr;
    ui::ColorDialog* ColorDialog2 = nullptr; // opens on the edge colour of the line read
    // The rotation: "横書き", "縦書き", "角度指定".
    ui::RadioButton* RadioButton32 = nullptr;
    ui::RadioButton* RadioButton59 = nullptr;
    ui::RadioButton* RadioButton33 = nullptr;
    ui::Edit* Edit16 = nullptr;
    // A text or a picture: "画像" with its width and height, "文".
    ui::RadioButton* RadioButton34 = nullptr;
    ui::RadioButton* RadioButton35 = nullptr;
    ui::Edit* Edit20 = nullptr;
    ui::Edit* Edit21 = nullptr;
    // The font: "指定する", "前行と同じ".
    ui::RadioButton* RadioButton37 = nullptr;
    ui::RadioButton* RadioButton36 = nullptr;
    ui::Edit* Edit17 = nullptr;
};

// The fields of a window that holds every one of these controls under these
// names (the slide pre-roll window, the slide editor).
template <class Window>
SlideFieldControls fieldControlsOf(Window& w)
{
    SlideFieldControls c;
    c.Edit7 = w.Edit7;
    c.RichEdit1 = w.RichEdit1;
    c.Edit1 = w.Edit1;
    c.Edit8 = w.Edit8;
    c.RadioButton39 = w.RadioButton39;
    c.RadioButton15 = w.RadioButton15;
    c.RadioButton16 = w.RadioButton16;
    c.RadioButton17 = w.RadioButton17;
    c.RadioButton38 = w.RadioButton38;
    c.Edit18 = w.Edit18;
    c.RadioButton18 = w.RadioButton18;
    c.RadioButton19 = w.RadioButton19;
    c.RadioButton20 = w.RadioButton20;
    c.Edit9 = w.Edit9;
    c.RadioButton24 = w.RadioButton24;
    c.RadioButton25 = w.RadioButton25;
    c.Edit12 = w.Edit12;
    c.RadioButton26 = w.RadioButton26;
    c.RadioButton27 = w.RadioButton27;
    c.Edit13 = w.Edit13;
    c.RadioButton28 = w.RadioButton28;
    c.RadioButton29 = w.RadioButton29;
    c.Edit14 = w.Edit14;
    c.RadioButton30 = w.RadioButton30;
    c.RadioButton31 = w.RadioButton31;
    c.Edit15 = w.Edit15;
    c.RadioButton50 = w.RadioButton50;
    c.RadioButton51 = w.RadioButton51;
    c.Edit32 = w.Edit32;
    c.RadioButton52 = w.RadioButton52;
    c.RadioButton42 = w.RadioButton42;
    c.RadioButton44 = w.RadioButton44;
    c.RadioButton43 = w.RadioButton43;
    c.RadioButton45 = w.RadioButton45;
    c.RadioButton53 = w.RadioButton53;
    c.RadioButton54 = w.RadioButton54;
    c.Edit33 = w.Edit33;
    c.RadioButton55 = w.RadioButton55;
    c.RadioButton56 = w.RadioButton56;
    c.Edit34 = w.Edit34;
    c.RadioButton57 = w.RadioButton57;
    c.RadioButton47 = w.RadioButton47;
    c.Edit35 = w.Edit35;
    c.RadioButton58 = w.RadioButton58;
    c.RadioButton49 = w.RadioButton49;
    c.Edit36 = w.Edit36;
    c.RadioButton60 = w.RadioButton60;
    c.RadioButton62 = w.RadioButton62;
    c.Edit31 = w.Edit31;
    c.Edit5 = w.Edit5;
    c.RadioButton1 = w.RadioButton1;
    c.RadioButton2 = w.RadioButton2;
    c.RadioButton3 = w.RadioButton3;
    c.RadioButton48 = w.RadioButton48;
    c.RadioButton46 = w.RadioButton46;
    c.Edit2 = w.Edit2;
    c.RadioButton4 = w.RadioButton4;
    c.RadioButton64 = w.RadioButton64;
    c.RadioButton5 = w.RadioButton5;
    c.RadioButton40 = w.RadioButton40;
    c.RadioButton6 = w.RadioButton6;
    c.Edit3 = w.Edit3;
    c.RadioButton7 = w.RadioButton7;
    c.RadioButton8 = w.RadioButton8;
    c.Edit4 = w.Edit4;
    c.RadioButton9 = w.RadioButton9;
    c.RadioButton10 = w.RadioButton10;
    c.RadioButton11 = w.RadioButton11;
    c.RadioButton12 = w.RadioButton12;
    c.RadioButton13 = w.RadioButton13;
    c.RadioButton41 = w.RadioButton41;
    c.RadioButton14 = w.RadioButton14;
    c.Edit6 = w.Edit6;
    c.RadioButton21 = w.RadioButton21;
    c.RadioButton22 = w.RadioButton22;
    c.RadioButton23 = w.RadioButton23;
    c.Edit10 = w.Edit10;
    c.Edit11 = w.Edit11;
    c.ColorDialog2 = &w.ColorDialog2;
    c.RadioButton32 = w.RadioButton32;
    c.RadioButton59 = w.RadioButton59;
    c.RadioButton33 = w.RadioButton33;
    c.Edit16 = w.Edit16;
    c.RadioButton34 = w.RadioButton34;
    c.RadioButton35 = w.RadioButton35;
    c.Edit20 = w.Edit20;
    c.Edit21 = w.Edit21;
    c.RadioButton37 = w.RadioButton37;
    c.RadioButton36 = w.RadioButton36;
    c.Edit17 = w.Edit17;
    return c;
}

// What the binding asks of its window.
class SlideFieldView {
public:
    virtual ~SlideFieldView() = default;
    // Whether a line with too many commas is told of: the main window's
    // warning switch, the editor's own guide switch.
    virtual bool commaMessagesOn() const = 0;
    virtual void showMessage(const std::string& cp932) = 0;
};

// The messages, one per comma beyond the 19th.
inline constexpr const char* kLineCommasMessage = "この行はカンマが多すぎる!";
inline constexpr const char* kPageLineCommasMessage = "このページ指示にはカンマが多すぎる!";

class SlideFieldBinding {
public:
    explicit SlideFieldBinding(SlideFieldView& view) : view_(view) {}
    // The controls, once the window has made them.
    void attach(const SlideFieldControls& controls) { c_ = controls; }
    const SlideFieldControls& controls() const { return c_; }

    // The page line from the page controls, into Edit7. A comma typed into
    // the title becomes "，" there and in the box. Result 0.
    int ComposePageLine();
    // The line record from the line controls, over line Edit1 of RichEdit1
    // (a line just past the last is added). A text that begins with "-"
    // gets "＊" in front, and its commas become "，", in Edit5 too.
    // Result 0.
    int ComposeLineRecord();
    // Edit7 into the page controls. Result 0.
    int ParsePageLine();
    // Line Edit1 of RichEdit1 into the line controls. An edit line past the
    // last line (or before the first) only moves Edit1 to the last (the
    // first) line and gives 1, for the box's own change to load it.
    int ParseLineRecord();

    // A page into the holders and the controls: its lines into Edit7 and
    // RichEdit1, then its page line and its first line record read.
    void showPage(const LoadedPage& page);

private:
    // The comma messages the reader shows for a line, then its fields.
    SlideFields split(std::string_view line, const char* message);
    SlideFieldView& view_;
    SlideFieldControls c_;
};

// A memo's lines (no word wrap) as the page moves read and change them.
class MemoSlideLines final : public SlideLines {
public:
    explicit MemoSlideLines(ui::Memo& memo) : memo_(memo) {}
    int lineCount() const override { return memo_.lineCount(); }
    std::string line(int index) const override { return memo_.line(index); }
    void deleteLines(int at, int count) override;
    void insertLines(int at, const std::vector<std::string>& lines) override;

private:
    ui::Memo& memo_;
};

} // namespace mirelo::slides::forms
