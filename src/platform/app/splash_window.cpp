#include "platform/app/splash_window.h"

#include "platform/text/cp932.h"

namespace mirelo::app {

using text::sj;

SplashWindow::SplashWindow(ui::Application& app, const ScreenGeometry& screen, const std::string& title)
    : ui::Form(app, "Form12", sj("splash"))
{
    setBorderNone(true);
    setFormStyle(Style::StayOnTop);
    setColor(ui::clWhite);
    setBounds(0, 0, 400, 240);
    setLeft(screen.left + (screen.width - Width()) / 2);
    setTop(screen.top + (screen.height - Height()) / 2);
    auto* label = ui::Control::create<ui::Label>(this, "Label1", title);
    label->setBounds(40, 90, 320, 40);
    ui::FontSpec f = label->font();
    f.Size = 20;
    label->setFont(f);
    closeButton = ui::Control::create<ui::Button>(this, "Button1", sj("×"));
    closeButton->setBounds(Width() - 24, 2, 22, 22);
    closeButton->OnClick = [this]() { Close(); };
    OnClose = [this]() {
        if (onClosed)
            onClosed();
    };
}

void SplashWindow::showNow()
{
    Show();
    if (widget())
        widget()->repaint();
    app().processMessages();
}

} // namespace mirelo::app
