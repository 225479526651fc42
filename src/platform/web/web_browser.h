#pragma once
// The web browser control a window can hold: a web page or a local HTML
// file shown over the whole control. On Qt WebEngine when the build has it;
// without it the control stays blank and only records where it was sent.

#include "platform/ui/controls.h"

#include <functional>
#include <string>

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
