#pragma once
// The web browser control a window can hold: a web page or a local HTML
// file shown over the whole control. On Qt WebEngine when the build has it;
// without it the control stays blank and only records where it was sent.

#include "platform/ui/controls.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace mirelo::ui {

// Before the application object is made, once per process: what the
// browser engine needs settled before anything starts.
void prepareWebBrowsers();

// For tests and fuzz runs, before prepareWebBrowsers: pages load only from
// files and from loopback addresses, and the engine looks no host name up,
// so that nothing a run shows can reach a real network. A navigation to
// any other address is recorded and loads nothing.
void keepWebBrowsersOnLoopback();

// In a run kept on loopback, a host name that stands for a host of the
// network: the engine reaches 127.0.0.1 under it, while the guard, which
// finds the name in no hosts file, judges its pages as pages of the
// network. Elsewhere it is a name like any other (".test" is never a real
// one).
inline constexpr const char* kNetworkStandInHost = "network.test";

// How a host name is looked up when a load of a page is judged (and when a
// partner names a cover address): with the system's resolver, or, in a run
// kept on loopback, in the hosts file alone, so that no query leaves the
// machine. The answers are kept for a minute.
std::vector<std::string> lookUpWebHost(const std::string& name);

class WebBrowser : public Control {
public:
    ~WebBrowser() override;
    // Whether this build shows pages at all.
    static bool available();
    // Goes to a web address ("http://...") or to a file path, both UTF-8,
    // with no flags, target frame, post data or headers.
    void Navigate(const std::string& utf8AddressOrPath);
    // The address or path of the last navigation, as given.
    const std::string& LocationURL() const { return location_; }
    // The title of the page shown (UTF-8), empty before a page has loaded.
    std::string LocationName() const;
    // The engine's events, in the order a load gives them: a download
    // begins, the navigation reaches its address, the download ends, and
    // the document is complete (only for a page that did load).
    std::function<void()> OnDownloadBegin;
    std::function<void()> OnNavigateComplete2;
    std::function<void()> OnDownloadComplete;
    std::function<void()> OnDocumentComplete;

protected:
    friend class Control;
    WebBrowser(Control* parent, std::string name);

private:
    // The engine's view, made at the first navigation: starting the engine
    // costs processes and memory that a cover never switched on should not.
    QWidget* view();
    std::string location_;
    QWidget* view_ = nullptr;
};

} // namespace mirelo::ui
