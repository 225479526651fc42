#ifdef MIRELO_TEST_WEB
#include "platform/web/web_browser.h"
#endif

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Widgets need an application object; tests never open a real window.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
#ifdef MIRELO_TEST_WEB
    // A test that can show a web page reaches no network but loopback.
    mirelo::ui::keepWebBrowsersOnLoopback();
    mirelo::ui::prepareWebBrowsers();
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
