#include "platform/app/splash_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/dialog_owner.h"

#include <QImage>
#include <QWidget>

namespace mirelo::app {

using text::sj;

SplashWindow::SplashWindow(ui::Application& app, const ScreenGeometry& screen, const SplashLook& look)
    : ui::Form(app, "Form12", sj("splash"))
{
    // No caption and no frame: the picture is the whole window.
    setBorderNone(true);
    setFormStyle(Style::StayOnTop);
    // It closes itself while the program starts, and its owner frees it
    // then: a box shown meanwhile must not be its child.
    ui::markFreedWhenClosed(*widget());
    setColor(ui::clWhite);
    setBounds(0, 0, look.clientWidth, look.clientHeight);
    setLeft(screen.left + (screen.width - Width()) / 2);
    setTop(screen.top + (screen.height - Height()) / 2);
    Image1 = ui::Control::create<ui::Image>(this, "Image1");
    Image1->setBounds(0, 0, look.clientWidth, look.clientHeight);
    Image1->setStretch(true);
    QImage picture;
    if (!look.jpeg.empty() &&
        picture.loadFromData(look.jpeg.data(), static_cast<int>(look.jpeg.size()), "JPG"))
        Image1->Picture().setImage(picture);
    else
        Image1->Picture().setSize(look.clientWidth, look.clientHeight); // white
    if (look.closeButton)
        makeCloseButton();
    OnClose = [this]() {
        if (onClosed)
            onClosed();
    };
}

void SplashWindow::makeCloseButton()
{
    closeButton = ui::Control::create<ui::Button>(this, "Button1", sj("×"));
    closeButton->setBounds(Width() - kCloseButtonSize, 1, kCloseButtonSize, kCloseButtonSize);
    ui::FontSpec f = closeButton->font();
    f.Size = -kCloseButtonFontPixels;
    f.Bold = true;
    closeButton->setFont(f);
    if (closeButton->widget())
        closeButton->widget()->setFocusPolicy(Qt::NoFocus);
    closeButton->OnClick = [this]() { Close(); };
}

void SplashWindow::showNow()
{
    Show();
    if (widget())
        widget()->repaint();
    app().processMessages();
}

} // namespace mirelo::app
