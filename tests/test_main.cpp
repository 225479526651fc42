#include "platform/ui/web_browser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Widgets need an application object; tests never open a real window.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    mirelo::ui::keepWebBrowsersOnLoopback();
    mirelo::ui::prepareWebBrowsers();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
