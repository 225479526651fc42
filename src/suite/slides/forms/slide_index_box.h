#pragma once
// An index box over a slide buffer, as the pre-roll windows have it: the
// index built line by line with the message loop running between lines,
// the page of an index line shown, F1 showing the selected line's page and
// selecting the next, Down and Up stepping, and the buffer's view following
// the index. The window gives what differs through its view: how a page is
// shown and what follows, which keys show, which keys the box keeps.

#include "suite/slides/slide_index.h"

#include "platform/ui/controls.h"

namespace mirelo::slides::forms {

class SlideIndexBoxView {
public:
    virtual ~SlideIndexBoxView() = default;
    // The index titles are whole page lines ("「ページ全体」指定も表示する").
    virtual bool wholePageLines() const = 0;
    // Every step also scrolls the buffer's view ("連動スクロール").
    virtual bool scrollsBuffer() const = 0;
    // Besides F1, the keys that show the selected page.
    virtual bool showsOn(int key) const { return false; }
    // Before the selected page is shown by a key.
    virtual void beforeShow() {}
    // The page of an index line into the window's holders, drawn.
    virtual void showPage(const IndexedPage& page) = 0;
    // After the selected page is shown (whether or not a page was there).
    virtual void afterShow() {}
    // Whether a key the index has handled stays out of the box. line is the
    // caret's line when the key came.
    virtual bool swallows(int key, ui::ShiftState shift, int line) const = 0;
    // Down on the last line keeps the caret there.
    virtual bool downStopsAtLastLine() const { return false; }
};

class SlideIndexBox {
public:
    // The boxes are the window's control members, made after the box: it
    // reads them when it runs.
    SlideIndexBox(ui::Form& window, ui::Memo* const& index, ui::Memo* const& buffer, SlideIndexBuild& build,
                  SlideIndexBoxView& view)
        : window_(window), index_(index), buffer_(buffer), build_(build), view_(view)
    {
    }

    // Builds the index anew, letting the message loop run before each
    // buffer line and repainting the window at most every 40 ms. Asked for
    // while a build runs, it returns at once and that build begins again
    // when it ends.
    void build();
    // The page of index line a shown; 1 and nothing done for the closing
    // line or beyond.
    int showEntry(int a);
    // The selected index line's page shown, the next line selected, the
    // view one line on, the buffer following.
    void showSelected();
    // The buffer's view with the selected line's page line at its top; 1
    // when the caret stands on no line of the index.
    int scrollBufferToIndexLine();
    void keyDown(int& key, ui::ShiftState shift);

private:
    int caretLine() const { return index().lineAt(index().SelStart()); }
    ui::Memo& index() const { return *index_; }
    ui::Memo& buffer() const { return *buffer_; }

    ui::Form& window_;
    ui::Memo* const& index_;
    ui::Memo* const& buffer_;
    SlideIndexBuild& build_;
    SlideIndexBoxView& view_;
};

} // namespace mirelo::slides::forms
