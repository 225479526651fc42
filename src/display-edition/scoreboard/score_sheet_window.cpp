#include "display-edition/scoreboard/score_sheet_window.h"



namespace mirelo::display {

TFtabletennis1::TFtabletennis1(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Ftabletennis1", "試合結果・入力＆送信(crtl+t)")
{
    setFormStyle(Style::StayOnTop);
}

} // namespace mirelo::display
