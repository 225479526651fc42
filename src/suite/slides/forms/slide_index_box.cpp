#include "suite/slides/forms/slide_index_box.h"

#include "suite/slides/forms/slide_field_controls.h"

#include "platform/ui/application.h"
#include "platform/values/virtual_key_codes.h"

#include <QWidget>

#include <chrono>

namespace mirelo::slides::forms {

namespace {

// While the index is built the window is repainted at most this often:
// the loop runs once per buffer line, the screen needs far fewer frames.
constexpr std::chrono::milliseconds kIndexRepaintInterval{40};

} // namespace

void SlideIndexBox::build()
{
    if (!build_.request())
        return;
    const MemoSlideLines lines(buffer());
    using Clock = std::chrono::steady_clock;
    Clock::time_point painted = Clock::now() - kIndexRepaintInterval;
    do {
        // What is pending runs first: a page received, a tick, a key. It
        // sees the index built so far.
        window_.app().processMessages();
        const Clock::time_point now = Clock::now();
        if (now - painted >= kIndexRepaintInterval) {
            painted = now;
            if (window_.widget())
                window_.widget()->update();
        }
    } while (build_.step(lines, view_.wholePageLines()));
    if (window_.widget())
        window_.widget()->update();
}

int SlideIndexBox::showEntry(int a)
{
    const std::optional<IndexedPage> entry = indexedPage(MemoSlideLines(index()), a, MemoSlideLines(buffer()));
    if (!entry)
        return 1;
    view_.showPage(*entry);
    return 0;
}

void SlideIndexBox::showSelected()
{
    // An index older than the buffer is built again first (not in the
    // middle of a build, whose lines so far are what there is).
    if (!build_.running() && build_.staleFor(MemoSlideLines(buffer()))) {
        const int kept = caretLine();
        build();
        index().selectLine(kept);
    }
    index().SetFocus();
    const int line = caretLine();
    index().selectLine(line);
    index().setSelLength(0);
    // On the closing line the shown page stays.
    showEntry(line);
    view_.afterShow();
    index().selectLine(line + 1);
    index().setTopLine(index().TopLine() + 1);
    index().SetFocus();
    if (view_.scrollsBuffer())
        scrollBufferToIndexLine();
}

int SlideIndexBox::scrollBufferToIndexLine()
{
    const int line = caretLine();
    if (line < 0 || line >= index().lineCount())
        return 1;
    const std::optional<SlideIndexFields> f = readSlideIndexLine(index().line(line));
    if (!f)
        return 1;
    // Line n at the top; the closing line's count scrolls to the end.
    buffer().setTopLine(f->bufferLine);
    return 0;
}

void SlideIndexBox::keyDown(int& key, ui::ShiftState shift)
{
    const int line = caretLine();
    if (key == ui::kVkF1 || view_.showsOn(key)) {
        view_.beforeShow();
        showSelected();
    }
    switch (key) {
    case ui::kVkDown:
        if (view_.downStopsAtLastLine() && line + 1 >= index().lineCount())
            break;
        index().selectLine(line + 1);
        index().setTopLine(index().TopLine() + 1);
        if (view_.scrollsBuffer())
            scrollBufferToIndexLine();
        break;
    case ui::kVkUp:
        if (line == 0)
            break;
        index().selectLine(line - 1);
        index().setTopLine(index().TopLine() - 1);
        if (view_.scrollsBuffer())
            scrollBufferToIndexLine();
        break;
    default: break;
    }
    if (view_.swallows(key, shift, line))
        key = 0;
}

} // namespace mirelo::slides::forms
