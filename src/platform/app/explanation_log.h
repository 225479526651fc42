#pragma once
// The explanation page of a main window: a line per event that the user
// may want to read later (a port already taken, a rejected datagram, a
// file that could not be read), stamped with the short date and the long
// time of the services' clock. And the report of an exception that escaped
// a datagram handler, which falls back on the page while a box is open.

#include "platform/app/services.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"

#include <exception>
#include <string>

namespace mirelo::app {

class ExplanationLog {
public:
    // The page is a control of the form; it outlives this object.
    ExplanationLog(ui::Memo& page, const Services& services) : page_(page), services_(services) {}
    // "date-time:" + tag + text as one line (CP932).
    void append(const std::string& tag, const std::string& text);
    // A line of the page's own form, with no stamp (the record lines). A
    // line may hold line breaks and so take several of the page's lines;
    // the bound holds all the same.
    void appendLine(const std::string& line);
    // The page's first lines: where this program keeps its files, and that
    // it cannot when the folder cannot be made or written into.
    void tellProgramFolder();
    // A line at the start, where this build shows no video: the videos of
    // slide pages count as missing. Nothing where it shows them.
    void tellMissingVideo();

    // Peers can make a program log as often as they send: the page keeps
    // its newest lines only. A full page drops its oldest lines a batch at
    // a time, so that a stream of rejected datagrams costs one append each
    // and not a cut at the head of a long text for every line.
    static constexpr int kMaxLines = 5000;
    static constexpr int kTrimBatch = 500;

private:
    void dropFirstLines(int count);

    ui::Memo& page_;
    const Services& services_;
};

// An exception that escaped a datagram handler: shown as the application
// shows it, but never while another such box is open.
class DatagramFailureReport {
public:
    DatagramFailureReport(ui::Application& app, ExplanationLog& log) : app_(app), log_(log) {}
    void report(std::exception_ptr failure);

private:
    ui::Application& app_;
    ExplanationLog& log_;
    bool showing_ = false;
};

} // namespace mirelo::app
