#pragma once
// The caption screen of a main window: the display box whose lines are the
// display buffer, the scroll that lets each new line of it come in from the
// bottom a few pixels at a time, the frame caches and the tag state of the
// rows it draws. A form holds one, hands it its controls (the box, the tick
// timer, the screen images) and answers what the screen asks of its options
// through a ScreenView, a small adapter the form holds over its own
// controls.
//
// The box stays the form's widget: its lines as the box breaks them are the
// rows that scroll, so what a user sees in it and what the screen shows are
// one text. The screen keeps the texts of the rows it draws beside it,
// and the box's font, taken whenever the box's text, width or font changes
// (its change and layout notices, which attach takes), so that a tick draws
// without reading the widget.

#include "suite/caption/display_buffer.h"
#include "suite/caption/frame_cache.h"
#include "suite/caption/input_fold.h"
#include "suite/caption/scroll_state.h"
#include "suite/caption/tagged_frame_cache.h"
#include "suite/caption/tagged_rows.h"
#include "suite/caption/undo.h"
#include "platform/values/font_and_colour.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::ui {
class Image;
class Memo;
class Timer;
} // namespace mirelo::ui

namespace mirelo::caption {

// What a caption screen reads of its form's options at the moment it needs
// them, the second surface it draws on, and the form's work around a frame.
class ScreenView {
public:
    virtual ~ScreenView() = default;

    // ---- the options
    virtual bool verticalWriting() const = 0;
    // The outline switch, width and colour.
    virtual Outline outline() const = 0;
    virtual bool staticDisplay() const = 0;
    virtual bool accelerates() const = 0;
    virtual bool pageMode() const = 0;
    // "空行のみ改行": a non-empty text joins the last line.
    virtual bool joinNonEmpty() const = 0;
    virtual bool tags() const = 0;
    virtual bool lineBreakRule() const = 0;
    // Whether caption texts are folded at a column count, and the count
    // (which may raise the conversion error of a count that is no number).
    virtual bool foldsAtColumns() const = 0;
    virtual int foldColumns() const = 0;
    // For the input edition's fold: the column box's text as it stands,
    // and the one report of a box that holds no integer.
    virtual std::string foldColumnsText() const { return {}; }
    virtual void reportFoldColumnsText(const std::string& /*cp932Report*/) {}
    // The background picture shows on the composed screens.
    virtual bool background() const = 0;
    virtual bool framed() const = 0;
    virtual bool secondMonitor() const = 0;
    // After an undo the screen is drawn again at the end of the buffer.
    virtual bool redrawsAfterUndo() const = 0;

    // ---- the side surface: the frameless screen's image, or the second
    // monitor's while the screen shows there; whether it fills its own
    // window (else it is made as large as the frameless screen).
    virtual ui::Image& sideSurface() const = 0;
    virtual bool sideSurfaceFillsWindow() const = 0;

    // ---- the tagged rows: what they read at this frame besides the style
    // and the cells (colour table, pictures, ruby, character karaoke), and
    // the picture cell width in full-width blanks.
    virtual TaggedRowSettings taggedSettings() const = 0;
    virtual int pictureWidthBlanks() const = 0;

    // ---- the form's work around the rows
    // The base layer of a composed frame into the main image.
    virtual void composeBackground() = 0;
    // What composeBackground draws, as an identity that changes whenever
    // its picture does (QImage::cacheKey); none when the form cannot tell,
    // and then every composed frame is drawn afresh.
    virtual std::optional<std::int64_t> backgroundIdentity() const { return std::nullopt; }
    // Before a tick's frame (the handwriting pad moves up with the text),
    // and after it (the karaoke wipe over the rows just drawn).
    virtual void beforeFrame() = 0;
    virtual void afterFrame() = 0;
    // The acceleration changed the step: the step edit shows it.
    virtual void showStep(int step) = 0;
    // The oldest rows of the box went (kept line numbers move with them),
    // and with them bytes of its text (counts kept by the text's length
    // move with those).
    virtual void linesDropped(int rows, std::size_t bytes) = 0;
    // The full box is about to let its oldest lines go, to take growth more
    // bytes: the form may keep them first, and make the room itself (the
    // caption screen cuts only what it then still lacks).
    virtual void beforeOldestLinesGo(std::size_t growth) { (void)growth; }
};

// The controls of the form the screen works on.
struct ScreenParts {
    ui::Memo* box = nullptr;    // the display box, the display buffer
    ui::Timer* tick = nullptr;  // the scroll tick
    ui::Image* main = nullptr;  // the framed window's screen image
    ui::Image* side = nullptr;  // the frameless screen's image
};

// The form sets these as its switches change.
struct ScreenOptions {
    EndMarks endMarks = EndMarks::None;
    // With the marks on, a received text first puts back a final line
    // break the buffer has lost.
    bool restoreFinalBreak = false;
    // Folding at a column count goes through the input edition's fold
    // (input_fold.h: split at CR LF, the line-break rule inside the fold,
    // a column box that holds no integer told once) rather than the
    // screen's own.
    bool inputFold = false;
};

class CaptionScreen {
public:
    CaptionScreen() = default;
    CaptionScreen(const CaptionScreen&) = delete;
    CaptionScreen& operator=(const CaptionScreen&) = delete;

    // The controls, once the form has created them, and its view. The
    // screen takes the box's OnLayoutChange.
    void attach(const ScreenParts& parts, ScreenView& view);
    ScreenOptions& options() { return options_; }

    // The scroll and buffer fields under their own names.
    ScrollState& scroll() { return scroll_; }
    const ScrollState& scroll() const { return scroll_; }
    DisplayBuffer& buffer() { return buffer_; }
    const DisplayBuffer& buffer() const { return buffer_; }
    // The tag state across rows and frames, and the picture cells.
    TagRowState& tagRows() { return tagRows_; }
    TagCells& tagCells() { return tagCells_; }
    ScrollFrameCache& scrollFrames() { return scrollFrames_; }
    TaggedFrameCache& taggedFrames() { return taggedFrames_; }

    // ---- the display box
    // The box changed (its change event): its length and rows are taken,
    // and the scroll picks the new lines up unless the box is being
    // rewritten or the scroll is held.
    void boxChanged();
    // The box's rows were broken anew without a change of its text (its
    // width or font changed): the rows the screen draws are taken again.
    void boxLayoutChanged();
    // The box's text length, measured only after changes of unknown size.
    std::size_t boxLength();
    // Room for growth more bytes within the box's limit: the oldest lines
    // go when it would pass it.
    void makeRoom(std::size_t growth);
    // Whether growth more bytes fit within the box's limit as it stands.
    bool hasRoomFor(std::size_t growth);
    // The text appended by the common rule, within the box's limit. Every
    // append to the box goes here.
    void append(const std::string& text, bool joinNonEmpty);
    // A caption text as it came: folded at the column count, or pushed and
    // appended, "$改行$" as an empty line.
    void showReceivedText(const std::string& text);
    // A fold piece or an own line: pushed and appended.
    void appendLine(const std::string& piece);
    // The end mark taken off the buffer, one change, when the buffer ends
    // with one; false, and nothing cut, when it does not.
    bool removeEndMark(bool joinNonEmpty);
    // The end mark set after the last line: "◆" joined to it, or a new
    // line "■". One change.
    void setEndMark(bool joinNonEmpty);
    // A text appended where the end mark stands: the mark taken off, the
    // text appended and the mark set again, each its own change (with
    // "空行のみ改行" the text and its "◆" are one). restoreFinalBreak first
    // puts back a final line break the buffer lost. Each step costs the
    // last line, never the whole box.
    void appendAtEndMark(const std::string& text, bool joinNonEmpty, bool restoreFinalBreak);
    void foldToColumns(const std::string& text);
    // The line-break rule over the latest rows of the box.
    void applyLineBreakRule();
    // Blank rows push the old lines off the screen, which is cleared.
    void blank();
    void resetLineHistory();
    // The box's text from edit.start on replaced, its length kept known.
    void editTail(const TailEdit& edit);

    // ---- the buffer's edit commands
    // The newest input cut off the box, by the end-mark option, and its
    // length entries dropped; the bytes it took, nothing when none was cut.
    std::optional<std::size_t> removeNewestChange();
    // The screen at the end of the buffer at once after an undo, while the
    // form asks for that.
    // whateverTheSwitch: also when the view's redraw switch is off.
    void redrawAfterUndo(bool whateverTheSwitch = false);
    // The display box's caret at the end of its text.
    void caretToEnd();
    // A received undo: the newest input and its line go; the bytes taken.
    std::optional<std::size_t> applyReceivedUndo();
    void clear();              // "cls"
    // "del": with the marks, the mark goes before the character and is set
    // again after it.
    void deleteLastCharacter();

    // ---- the scroll
    void startScrollForNewLines();
    void tick();
    // Both full repaints of the rest position; the screen in page mode.
    void redrawMain();
    void redrawSide();
    void drawPage();
    void drawPageOn(ui::Image& target);
    // The scroll held (the screen rests at the end of the buffer; the form
    // draws it again) and released (the lines that came meanwhile start to
    // scroll, unless they are to be let go).
    void holdScroll();
    void releaseScroll(bool startPending = true);
    // A step commanded from outside, in force at once, even within a line;
    // showInEdits shows it in the form's edits (whose handlers run), after
    // which the step stands as the base step, without acceleration.
    void commandStep(int step, int spacing, const std::function<void()>& showInEdits);
    // The periodic trim when the buffer has grown too long; false when it
    // had not.
    bool trim();
    // The same trim, unasked, to the marker, emptyLines empty lines and the
    // buffer's last keptLines lines (all of them when it holds fewer): the
    // caption log's erase, which decides for itself when and how much.
    void trimTo(int keptLines, int emptyLines);

    // ---- what the frames are drawn from
    ui::Image& surface() const;
    RowStyle rowStyle() const;
    std::vector<std::string> rowTexts(const RowGeometry& g);
    TaggedRowSettings taggedRowSettings() const;
    bool tagsDrawRows() const;
    bool lineAboveScreenEndsWithTag();
    void measureTagCells(const ui::Image& target);

private:
    void foldThroughInputFold(const std::string& text);
    // The column box's last good count, for the input edition's fold.
    ColumnsBoxState foldColumnsBox_;
    // The box's text from a character boundary at most a character more
    // than n bytes before its end; from says where.
    std::string boxTail(std::size_t n, std::size_t& from);
    // length bytes of the box cut at start, one change of a known size.
    void cutBox(std::size_t start, std::size_t length);
    // The box's row i, from the rows taken at its last change.
    const std::string& row(int i);
    int rowCount();
    void takeRows(int from);
    void takeRowsOfScreen();
    void composeRows(ui::Image& target, const RowGeometry& g, bool overBackground = false);
    // Through the frame caches, the tag carry as it stands.
    void composeCached(ui::Image& target, const RowGeometry& g);
    void composeTickFrame(ui::Image& target, const RowGeometry& g);
    // The main image composed over the background at rest: drawn again
    // only when anything it shows changed.
    void composeOverBackgroundAtRest(const RowGeometry& g);
    void copyMainOnto(ui::Image& target);

    ui::Memo* box_ = nullptr;
    ui::Timer* tick_ = nullptr;
    ui::Image* main_ = nullptr;
    ui::Image* side_ = nullptr;
    ScreenView* view_ = nullptr;
    ScreenOptions options_;

    ScrollState scroll_;
    DisplayBuffer buffer_;
    ScrollFrameCache scrollFrames_;
    TaggedFrameCache taggedFrames_;
    TagRowState tagRows_;
    TagCells tagCells_;
    // The last frame composed over the background at rest, and everything
    // that fixed its picture.
    struct CompositeKey {
        std::int64_t background = 0;
        int width = 0, height = 0, controlWidth = 0, controlHeight = 0;
        int rows = 0, spacing = 0, step = 0, subStep = 0;
        bool vertical = false, tagged = false;
        std::vector<std::string> texts;
        RowStyle style;
        std::vector<TaggedRowStart> starts;
        TaggedRowPainter::Key tagKey;
        bool operator==(const CompositeKey&) const = default;
    };
    std::optional<CompositeKey> compositeKey_;
    ui::Bitmap composite_;
    // The box's rows from rowsFirst_ to its end as they stood at the last
    // take, and its font since its last notice: the rows' font and colour.
    std::vector<std::string> rows_;
    int rowsFirst_ = 0;
    int rowsCount_ = 0;
    bool rowsTaken_ = false;
    ui::FontSpec boxFont_;
    // What the box's layout notice reaches: gone with the screen.
    std::shared_ptr<CaptionScreen*> alive_ = std::make_shared<CaptionScreen*>(this);
};

// A screen image at the window's top-left made width x height, filled with
// the box's background and drawing in its font: how a main window sets up
// its screen images at creation.
void sizeScreenImage(ui::Image& image, int width, int height, const ui::Memo& box);

} // namespace mirelo::caption
