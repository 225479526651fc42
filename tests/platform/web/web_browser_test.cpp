// The web browser control in a window: a local file and a page from
// loopback show, with the engine's events in the order a load gives them,
// and a page of any other address loads nothing in a test.
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/web/web_browser.h"

#include "../ui/loopback_page.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace mirelo::ui {
namespace {

using text::sj;

class Window : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", sj("テスト")};
    void SetUp() override { form.setBounds(10, 20, 300, 200); }
};

TEST_F(Window, TheBrowserShowsALocalFileAndAPageFromLoopbackWithItsEventsInOrder)
{
    if (!WebBrowser::available())
        GTEST_SKIP() << "built without Qt WebEngine (qt6-webengine-dev)";
    auto* browser = Control::create<WebBrowser>(&form, "WebBrowser1");
    browser->setBounds(0, 0, 300, 200);
    std::vector<std::string> events;
    browser->OnDownloadBegin = [&events]() { events.push_back("begin"); };
    browser->OnNavigateComplete2 = [&events]() { events.push_back("navigated"); };
    browser->OnDownloadComplete = [&events]() { events.push_back("downloaded"); };
    browser->OnDocumentComplete = [&events]() { events.push_back("complete"); };
    form.Show();

    QTemporaryDir folder;
    const std::string file = folder.filePath(QStringLiteral("ページ.html")).toStdString();
    std::ofstream(file) << "<html><head><title>Local page</title></head><body>x</body></html>";
    browser->Navigate(file);
    EXPECT_EQ(browser->LocationURL(), file);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !events.empty() && events.back() == "complete"; }, 30000));
    EXPECT_EQ(browser->LocationName(), "Local page");
    EXPECT_EQ(events.front(), "begin");
    EXPECT_NE(std::find(events.begin(), events.end(), "navigated"), events.end());
    EXPECT_EQ(events[events.size() - 2], "downloaded");

    // Tests keep the engine off every network but loopback.
    events.clear();
    browser->Navigate("http://www.example.com/");
    EXPECT_EQ(browser->LocationURL(), "http://www.example.com/");
    QTest::qWait(500);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(browser->LocationName(), "Local page");

    LoopbackPage page("<html><head><title>Loopback page</title></head><body>y</body></html>");
    events.clear();
    browser->Navigate(page.address());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !events.empty() && events.back() == "complete"; }, 30000));
    EXPECT_EQ(browser->LocationName(), "Loopback page");
}

} // namespace
} // namespace mirelo::ui
