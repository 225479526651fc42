#include "display-edition/tool_windows/splash_window.h"

#include "platform/text/cp932.h"


namespace mirelo::display {

using text::sj;

TForm12::TForm12(ui::Application& app, const app::ScreenGeometry& screen) : ui::Form(app, "Form12", sj("splash"))
{
    setBorderNone(true);
    setFormStyle(Style::StayOnTop);
    setColor(ui::clWhite);
    setBounds(0, 0, 400, 240);
    setLeft(screen.left + (screen.width - Width()) / 2);
    setTop(screen.top + (screen.height - Height()) / 2);
    auto* title = ui::Control::create<ui::Label>(this, "Label1", sj("Ｍｉｒｅｌｏ　Ａｒｖｏ"));
    title->setBounds(40, 90, 320, 40);
    ui::FontSpec f = title->font();
    f.Size = 20;
    title->setFont(f);
    closeButton = ui::Control::create<ui::Button>(this, "Button1", sj("×"));
    closeButton->setBounds(Width() - 24, 2, 22, 22);
    closeButton->OnClick = [this]() { Close(); };
    OnClose = [this]() {
        if (onClosed)
            onClosed();
    };
}

void TForm12::showNow()
{
    Show();
    if (widget())
        widget()->repaint();
    app().processMessages();
}

} // namespace mirelo::display
