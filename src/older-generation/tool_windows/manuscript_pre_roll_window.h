#pragma once
// ManuscriptPreRollWindow (TForm10): the older generation's window "原稿・前ロール(ctrl+m)".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"

namespace mirelo::older {

class TForm10 final : public ToolWindow {
public:
    TForm10(ui::Application& app, Services& services, Tvesk2e& main);
    // The blank lines above the first numbered line of the context memos.
    int TopPadLines = 8;
};

} // namespace mirelo::older
