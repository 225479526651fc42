#pragma once
// What a page in the web browser control may reach. A page from the
// network must not use the browser as a way into this PC (its loopback
// services, its own addresses, its files), and a local page must not show
// files from outside its folder.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::ui {

// Looks a host name up: the addresses it has (texts, IPv4 or IPv6), none
// when it has none or the lookup fails.
using HostLookup = std::function<std::vector<std::string>(const std::string& name)>;

// Whether a web address (UTF-8) leads to this PC: a loopback address
// (127.0.0.0/8, ::1, "localhost" and the names under it), an unspecified
// address (0.0.0.0, ::), which reaches loopback too, or one of
// ownAddresses. The host is read as the engine reads it: "\" stands for
// "/", tabs and line breaks drop out, and "2130706433" or "0x7f.1" are
// 127.0.0.1. A host name that lookUp gives any such address for leads here
// too. Anything that is no address with a host is not this PC.
bool addressReachesThisPc(std::string_view utf8Address, const std::vector<std::string>& ownAddresses,
                          const HostLookup& lookUp = {});

// One load a shown page (or the control itself) asks the engine for, as
// the engine's request interceptor sees it; addresses in UTF-8.
struct PageLoad {
    // The control's own navigation of the top page, one the page made, a
    // redirect of it, a frame, a part of a page (picture, style, script,
    // font, media) and what a script reads or sends (requests, workers).
    enum class Kind { TypedPage, OtherPage, Redirect, Frame, Part, Read };
    std::string url;        // what is to be loaded
    std::string initiator;  // the origin that asked, empty for the control's own navigation
    std::string firstParty; // the top page's address
    std::string chainStart; // for a Redirect: where the top page's navigation began
    Kind kind = Kind::Part;
};

// Whether the engine may make that load. A page from the network never
// reaches this PC (its loopback or own addresses) nor a file; a local
// page shows files of its own folder only and its scripts read no file; a
// page of this PC (the user
// typed its address) and the control's own navigations are not bounded.
// Host names are judged by what lookUp gives for them.
bool pageMayLoad(const PageLoad& load, const std::vector<std::string>& ownAddresses, const HostLookup& lookUp = {});

} // namespace mirelo::ui
