#include "display-edition/scoreboard/score_format_window.h"



namespace mirelo::display {

TFtabletennis2::TFtabletennis2(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Ftabletennis2", "試合結果フォーマット指定(crtl+u)")
{
    setFormStyle(Style::StayOnTop);
}

} // namespace mirelo::display
