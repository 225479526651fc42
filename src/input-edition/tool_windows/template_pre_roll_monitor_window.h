#pragma once
// The template pre-roll monitor (role TemplatePreRollMonitorWindow): the
// lines around the caret of a template pre-roll, as a partner, a member or
// this PC's own feed sends them (template_pre_roll_feed.cpp). It only
// shows: the upper pane holds the lines above the caret line, the lower
// pane the caret line first and the lines below it.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/splitter.h"

#include <cstddef>

namespace mirelo::input {

class TForm3 final : public ToolWindow {
public:
    TForm3(ui::Application& app, Services& services, Tvesk2e& main);

    void FormCreate();
    void Button1Click(); // "ﾌｫﾝﾄ"
    void Button2Click(); // "背景色"
    void CheckBox1Click();
    void Splitter1Moved();
    void Splitter2Moved();

    // What a pane keeps at most; the oldest lines go first.
    static constexpr std::size_t kUpperCapacity = 5120;
    static constexpr std::size_t kLowerCapacity = 2048;
    // A line at the bottom of a pane, within its capacity.
    void addLine(ui::RichEdit& pane, const Bytes& line);
    // A received monitor text into the pane: "$消去$" empties it, any
    // other text is a line ("$改行$" an empty one).
    void takeMonitorText(ui::RichEdit& pane, const Bytes& text);

    ui::Panel* Panel1 = nullptr;    // the labels and buttons across the top
    ui::Splitter* Splitter1 = nullptr;
    ui::Panel* Panel2 = nullptr;    // the upper pane's panel
    ui::Splitter* Splitter2 = nullptr;
    ui::RichEdit* RichEdit2 = nullptr; // upper pane: the lines above the caret
    ui::RichEdit* RichEdit1 = nullptr; // lower pane: the caret line first
    ui::Button* Button1 = nullptr;     // "ﾌｫﾝﾄ"
    ui::Button* Button2 = nullptr;     // "背景色"
    ui::CheckBox* CheckBox1 = nullptr; // "右端で折り返す"
    ui::FontDialog FontDialog1;
    ui::ColorDialog ColorDialog1;
};

} // namespace mirelo::input
