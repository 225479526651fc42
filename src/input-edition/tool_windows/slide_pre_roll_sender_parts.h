#pragma once
// The slide pre-roll sender's inner parts, for its two source files: a
// roll's controls with its index build, and what the page sender asks of
// the window.

#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"

#include "suite/slides/forms/slide_field_controls.h"
#include "suite/slides/slide_index.h"
#include "suite/slides/slide_transfer.h"

#include <cstddef>
#include <string>
#include <vector>

namespace mirelo::input {

// The index list as the index build writes it.
class TF_slide_mae::IndexSteps final : public slides::SlideIndexView {
public:
    explicit IndexSteps(ui::RichEdit& list) : list_(list) {}
    void clearIndex() override
    {
        list_.clear();
        bytes_ = 0;
        full_ = false;
    }
    // A list that is full takes no more lines; the end line still goes in
    // in place of the last one, so that the pages listed stay sendable.
    void addIndexLine(const std::string& line) override;

private:
    ui::RichEdit& list_;
    std::size_t bytes_ = 0;
    bool full_ = false;
    int unlistedFrom_ = 0;
};

struct TF_slide_mae::Roll {
    Roll(TF_slide_mae& w, int r);
    ui::RichEdit* buffer = nullptr;
    ui::RichEdit* index = nullptr;
    ui::Edit* pageLine = nullptr;
    ui::RichEdit* records = nullptr;
    ui::Panel* pane = nullptr;
    ui::RadioButton* radio = nullptr;
    IndexSteps steps;
    slides::SlideIndexBuild build;
    // The buffer's bytes, a CR LF a line.
    std::size_t bufferBytes = 0;

    // The file's lines into the buffer, in place of its lines or after
    // them, the message loop running before each appended line; the lines
    // that no longer fit the buffer are left out, and counted.
    std::size_t take(const std::vector<std::string>& lines, bool append);

private:
    TF_slide_mae& w_;
};

class TF_slide_mae::SendSteps final : public slides::SlideSenderView {
public:
    explicit SendSteps(TF_slide_mae& w) : w_(w) {}
    bool warningsOn() const override;
    void showMessage(const std::string& cp932) override;
    void logLine(const std::string& tag, const std::string& text) override;
    void copyToThisPc(const std::string& datagram) override;

private:
    TF_slide_mae& w_;
};

// What a load that filled the roll says of the lines left out (CP932).
std::string rollFullText(std::size_t leftOut);

} // namespace mirelo::input
