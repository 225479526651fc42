// The display's forms that the LAN code calls: the applier's header check.
// The caption screen's own handlers are in display_layout.cpp,
// scroll_parameters.cpp and scroll_engine.cpp.
#include "older-generation/main_window/main_window.h"

namespace mirelo::older {

// The applier refuses a memo without the header "999:＜番号付き表示設定ファイル２＞".
void Tvesk2e::ApplySettingsFromMemo() { SettingsApplier.applyMemo(); }

} // namespace mirelo::older
