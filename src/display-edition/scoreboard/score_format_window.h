#pragma once
// ScoreFormatWindow: the one store of the result sheet's format, in boxes
// of text: the background picture, the page window's place and size, the
// fields' common font and colour, and each field's x, y, size and width.
// A box's change applies its value to the sheet at once; the layout file
// (".tt1", 127 lines, one box a line) saves and restores all of them.

#include "display-edition/scoreboard/score_page.h"
#include "display-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"

#include <array>
#include <vector>

namespace mirelo::display {

class TFtabletennis1;

// The four boxes of one field.
struct ScoreFieldBoxes {
    ui::Edit* x = nullptr;
    ui::Edit* y = nullptr;
    ui::Edit* size = nullptr;
    ui::Edit* width = nullptr;
};

class TFtabletennis2 final : public ToolWindow { // ScoreFormatWindow
public:
    TFtabletennis2(ui::Application& app, Services& s, Tvesk2e& main, TFtabletennis1& sheet);

    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "全体設定"
    ui::TabSheet* TabSheet2 = nullptr; // "枠設定１": fields 1 to 15
    ui::TabSheet* TabSheet3 = nullptr; // "枠設定２": fields 16 to 30
    ui::TabSheet* TabSheet4 = nullptr; // "説明"

    // "フォーマットの保存・読込"
    ui::Button* Button62 = nullptr; // "保存"
    ui::Button* Button63 = nullptr; // "読込"
    ui::Label* Label117 = nullptr;  // the layout file last saved or read
    // "フォント"
    ui::Button* Button59 = nullptr; // "フォント名"
    ui::Button* Button60 = nullptr; // "フォント色"
    ui::Edit* Edit87 = nullptr;     // the fields' font name
    ui::Edit* Edit88 = nullptr;     // their colour, a signed decimal
    ui::FontDialog FontDialog1;
    ui::ColorDialog ColorDialog1;
    // "表示の大きさと位置"
    ui::Button* Button61 = nullptr; // "背景画"
    ui::Edit* Edit92 = nullptr;     // the background picture's name
    ui::Edit* Edit1 = nullptr;      // the page window's x
    ui::Edit* Edit2 = nullptr;      // its y
    ui::Edit* Edit48 = nullptr;     // its width
    ui::Edit* Edit49 = nullptr;     // its height
    // "入力枠をマウスで操作": the mouse layout switch.
    ui::CheckBox* CheckBox1 = nullptr; // "左クリックで入力枠を操作"

    // Field k (from 0): its boxes on "枠設定１" or "枠設定２".
    std::array<ScoreFieldBoxes, scoreboard::kScoreFieldCount> FieldBoxes{};

    ui::Memo* Memo2 = nullptr;         // the layout file's lines while written or read
    ui::RichEdit* RichEdit1 = nullptr; // the help

    void FormCreate();
    // The sheet's field geometry and field 1's font into the boxes.
    void ReadScoreFormat();
    // Asks for a layout file and reads it into the boxes.
    void LoadScoreFormat();
    void Button59Click();
    void Button60Click();
    void Button61Click();
    void Button62Click();
    void Button63Click() { LoadScoreFormat(); }
    void Edit92Change();
    void Edit48Change();
    void Edit49Change();
    void Edit87Change();
    void Edit88Change();
    enum class FieldBox { X, Y, Size, Width };
    // Edit89Change and its 119 like.
    void FieldBoxChange(int field, FieldBox box);

    // The 127 boxes in the order of the layout file's lines.
    std::vector<ui::Edit*> layoutBoxes() const;
    // What a page carries of the boxes, and a page's format back into them.
    scoreboard::ScoreLayout pageLayout() const;
    void showPageLayout(const scoreboard::ScoreLayout& layout);

private:
    TFtabletennis1& sheet() const { return sheet_; }
    // The sheet it formats, made just before it.
    TFtabletennis1& sheet_;
    void createControls();
    void createGeneralTab();
    void createFieldTab(ui::TabSheet* tab, const char* group, int firstField);
    // The background box's name from the program folder into the sheet.
    void showBackgroundFile(const std::string& cp932Name);
    void sizeBackground();
};

} // namespace mirelo::display
