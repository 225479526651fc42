#include "suite/caption/caption_screen.h"

#include "suite/caption/column_folding.h"
#include "suite/caption/display_trim.h"
#include "suite/caption/frameless_screen.h"
#include "suite/caption/page_mode.h"
#include "suite/caption/scroll_frame.h"
#include "platform/text/cp932.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"

#include <algorithm>
#include <optional>

namespace mirelo::caption {

namespace {

const char* const kMarkEmptyLine = "$改行$";
const char* const kJoinMark = "◆";
const char* const kLineMark = "■";

// The display box's rows as the lines of the rule. A row of a wrapped line
// is only a part of that line, and writing it may break the line anew.
class BoxLines final : public DisplayLines {
public:
    explicit BoxLines(ui::Memo& box) : box_(box) {}
    int count() const override { return box_.lineCount(); }
    std::string line(int i) const override { return box_.line(i); }
    void setLine(int i, const std::string& s) override
    {
        if (box_.line(i) != s)
            box_.setLine(i, s);
    }
    void deleteLine(int i) override { box_.deleteLine(i); }

private:
    ui::Memo& box_;
};

void caretTo(ui::Memo& box, std::size_t position)
{
    box.setSelStart(static_cast<int>(position));
    box.setSelLength(0);
}

const std::string kNoRow;

} // namespace

void CaptionScreen::attach(const ScreenParts& parts, ScreenView& view)
{
    box_ = parts.box;
    tick_ = parts.tick;
    main_ = parts.main;
    side_ = parts.side;
    view_ = &view;
    rowsTaken_ = false;
    // The box tells when its rows break anew without a change of its text,
    // so that no frame has to ask it. The box may outlive the screen (a
    // form's controls go after its members): its notice then does nothing.
    if (box_) {
        boxFont_ = box_->font();
        box_->OnLayoutChange = [alive = std::weak_ptr<CaptionScreen*>(alive_)] {
            if (const std::shared_ptr<CaptionScreen*> screen = alive.lock())
                (*screen)->boxLayoutChanged();
        };
    }
}

// ---------------------------------------------------------------------------
// The rows the screen draws

void CaptionScreen::takeRows(int from)
{
    // The rows from the line above the screen to the box's end: what the
    // frames to come draw, pending lines included.
    rowsFirst_ = std::max(0, from);
    rowsCount_ = box_->lineCount();
    rows_.clear();
    for (int i = rowsFirst_; i < rowsCount_; ++i)
        rows_.push_back(box_->line(i));
    boxFont_ = box_->font();
    rowsTaken_ = true;
}

void CaptionScreen::takeRowsOfScreen() { takeRows(scroll_.ShownLine - scroll_.DisplayRows - 1); }

const std::string& CaptionScreen::row(int i)
{
    if (!rowsTaken_ || (i >= 0 && i < rowsFirst_))
        takeRows(std::min(i, scroll_.ShownLine - scroll_.DisplayRows - 1));
    return i >= rowsFirst_ && i < rowsCount_ ? rows_[static_cast<std::size_t>(i - rowsFirst_)] : kNoRow;
}

int CaptionScreen::rowCount()
{
    if (!rowsTaken_)
        takeRowsOfScreen();
    return rowsCount_;
}

void CaptionScreen::boxLayoutChanged()
{
    // The box broke its rows anew at another width or font without a
    // change of its text (a resize, a switch of screens, the start-up).
    rowsTaken_ = false;
    boxFont_ = box_->font();
}

// ---------------------------------------------------------------------------
// The display box

void CaptionScreen::boxChanged()
{
    // Every change counts for the box's length and its rows, taken up or
    // not.
    buffer_.DisplayBoxLength.changed();
    rowsTaken_ = false;
    // A trim rewrites the box in pieces, and a held scroll picks the new
    // lines up when it is released.
    if (scroll_.BufferRewriting)
        return;
    if (scroll_.ScrollHold) {
        scroll_.HoldPending = true;
        return;
    }
    startScrollForNewLines();
    // The rows the ticks to come draw, taken now.
    takeRowsOfScreen();
}

std::size_t CaptionScreen::boxLength()
{
    return buffer_.DisplayBoxLength.get([this] { return box_->Text().size(); });
}

void CaptionScreen::makeRoom(std::size_t growth)
{
    // The box holds at most its MaxLength, and a new caption line must
    // always be shown: when it would not fit, the oldest lines go first,
    // with room to spare so that a flood does not drop at every line.
    if (hasRoomFor(growth))
        return;
    view_->beforeOldestLinesGo(growth);
    if (hasRoomFor(growth))
        return;
    const int max = box_->MaxLength();
    const std::string all = box_->Text();
    const std::size_t cut = oldestLinesToDrop(all, growth, static_cast<std::size_t>(max), kDisplayBoxRoomAfterDrop);
    if (cut == 0)
        return;
    const int rowsBefore = box_->lineCount();
    // Not a caption change: it starts no scroll and no length entry, and
    // the next entry counts from the shorter text. The undo's cuts at the
    // end of the text stay as they were.
    const bool rewriting = scroll_.BufferRewriting;
    scroll_.BufferRewriting = true;
    buffer_.DisplayBoxLength.expect(-static_cast<long long>(cut));
    // The lines go off the front as one cut: the box keeps the rest as it
    // is, where setting the rest as a new text would break all of it into
    // rows again.
    box_->setSelStart(0);
    box_->setSelLength(static_cast<int>(cut));
    box_->setSelText({});
    buffer_.DisplayBoxLength.cancelExpectation();
    scroll_.BufferRewriting = rewriting;
    buffer_.PreviousTextLength -= static_cast<int>(cut);
    // Every line index kept moves with the rows that went, so the same
    // lines stay shown and pending.
    const int dropped = rowsBefore - box_->lineCount();
    scroll_.linesDropped(dropped);
    view_->linesDropped(dropped, cut);
}

bool CaptionScreen::hasRoomFor(std::size_t growth)
{
    const int max = box_->MaxLength();
    return max <= 0 || boxLength() + growth <= static_cast<std::size_t>(max);
}

void CaptionScreen::append(const std::string& text, bool joinNonEmpty)
{
    makeRoom(appendStep(text, joinNonEmpty, box_->lineCount()).growth);
    // The common rule: a new last line, or with "空行のみ改行" a non-empty
    // text joined to the current last line. One change of the box either
    // way, whose size is known, so the box is not measured for it.
    const int n = box_->lineCount();
    const AppendStep step = appendStep(text, joinNonEmpty, n);
    buffer_.DisplayBoxLength.expect(static_cast<long long>(step.growth));
    if (step.join)
        box_->setLine(n - 1, box_->line(n - 1) + text);
    else
        box_->addLine(text);
    buffer_.DisplayBoxLength.cancelExpectation();
}

void CaptionScreen::showReceivedText(const std::string& text)
{
    buffer_.LengthHistoryPaused = false;
    const bool emptyLine = text == text::sj(kMarkEmptyLine);
    if (view_->foldsAtColumns()) {
        foldToColumns(emptyLine ? std::string() : text);
        return;
    }
    buffer_.pushLine(text);
    const std::string shown = emptyLine ? std::string() : text;
    if (options_.endMarks == EndMarks::InputPosition)
        appendAtEndMark(shown, view_->joinNonEmpty(), options_.restoreFinalBreak);
    else
        append(shown, view_->joinNonEmpty());
}

std::string CaptionScreen::boxTail(std::size_t n, std::size_t& from)
{
    // Through the selection, which finds a character's start from the last
    // line break: the cost of the last line, where the whole text would be
    // a copy of the box.
    // The selection the box had is put back: reading moves nothing.
    const int selStart = box_->SelStart(), selLength = box_->SelLength();
    const std::size_t length = boxLength();
    box_->setSelStart(static_cast<int>(length > n ? length - n : 0));
    from = static_cast<std::size_t>(box_->SelStart());
    box_->setSelLength(static_cast<int>(length - from));
    std::string tail = box_->SelText();
    box_->setSelStart(selStart);
    box_->setSelLength(selLength);
    return tail;
}

void CaptionScreen::cutBox(std::size_t start, std::size_t length)
{
    buffer_.DisplayBoxLength.expect(-static_cast<long long>(length));
    box_->setSelStart(static_cast<int>(start));
    box_->setSelLength(static_cast<int>(length));
    box_->setSelText({});
    buffer_.DisplayBoxLength.cancelExpectation();
}

bool CaptionScreen::removeEndMark(bool joinNonEmpty)
{
    // Only a mark that is there goes: a first append after the marks were
    // switched on, or after lines came without them, finds none, and a cut
    // of the same bytes would take caption text, even half a character.
    const std::string join = text::sj(kJoinMark), line = text::sj(kLineMark);
    std::size_t from = 0;
    const std::string tail = boxTail(line.size() + 4, from);
    const std::size_t end = from + tail.size();
    const std::string lineEnd = line + "\r\n";
    // A mark line: the line break before it and the "■" go, or the line
    // alone when it is the only one. Under "空行のみ改行" the "■" alone goes
    // and leaves the empty line that the next text joins.
    if (tail.ends_with("\r\n" + lineEnd) || tail == lineEnd) {
        // Asked for more, the tail is the mark line alone only when that
        // is the whole text.
        const bool only = tail == lineEnd;
        if (joinNonEmpty)
            cutBox(end - lineEnd.size(), line.size());
        else
            cutBox(only ? 0 : end - lineEnd.size() - 2, line.size() + 2);
        return true;
    }
    // A "◆" that ends the last line, as a character of its own.
    const std::string joinEnd = join + "\r\n";
    if (joinNonEmpty && tail.ends_with(joinEnd) && !text::isTrailByteAt(tail, tail.size() - joinEnd.size())) {
        cutBox(end - joinEnd.size(), join.size());
        return true;
    }
    return false;
}

void CaptionScreen::setEndMark(bool joinNonEmpty)
{
    if (joinNonEmpty)
        append(text::sj(kJoinMark), true);
    else
        append(text::sj(kLineMark), false);
}

void CaptionScreen::appendAtEndMark(const std::string& text, bool joinNonEmpty, bool restoreFinalBreak)
{
    bool restored = false;
    if (restoreFinalBreak && boxLength() > 0) {
        std::size_t from = 0;
        if (!boxTail(2, from).ends_with("\r\n")) {
            append({}, false); // a line break after a text without one
            restored = true;
        }
    }
    // The undo takes an input back by its number of changes: a mark that
    // was not there (the marks just switched on) still counts, as a change
    // of nothing, unless the repaired line break took its place.
    if (!removeEndMark(joinNonEmpty) && !restored && !buffer_.LengthHistoryPaused && !scroll_.BufferRewriting &&
        !scroll_.ScrollHold)
        buffer_.recordChange(static_cast<int>(boxLength()));
    if (!joinNonEmpty) {
        append(text, false);
        setEndMark(false);
    } else if (text.empty()) {
        setEndMark(false);
    } else {
        append(text + text::sj(kJoinMark), true);
    }
}

void CaptionScreen::appendLine(const std::string& piece)
{
    buffer_.pushLine(piece);
    append(piece, view_->joinNonEmpty());
}

void CaptionScreen::foldToColumns(const std::string& text)
{
    if (options_.inputFold) {
        foldThroughInputFold(text);
        return;
    }
    // Read with each fold; a count that is not a number stops the commit
    // with the conversion error before anything is shown.
    const int n = view_->foldColumns();
    const int lines = box_->lineCount();
    const std::string last = lines > 0 ? box_->line(lines - 1) : std::string();
    for (const std::string& piece : foldPieces(last, text, n, view_->joinNonEmpty()))
        appendLine(piece);
}

namespace {

// The display box as the input edition's fold sees it: its last line, and
// the screen's append of one line.
class ScreenFoldDisplay final : public FoldDisplay {
public:
    ScreenFoldDisplay(ui::Memo& box, std::function<void(const std::string&)> append)
        : box_(box), append_(std::move(append))
    {
    }
    std::string lastLine() const override
    {
        const int n = box_.lineCount();
        return n > 0 ? box_.line(n - 1) : std::string();
    }
    void appendDisplayLine(const std::string& line) override { append_(line); }

private:
    ui::Memo& box_;
    std::function<void(const std::string&)> append_;
};

} // namespace

void CaptionScreen::foldThroughInputFold(const std::string& text)
{
    // A text the fold drops costs no read of the box.
    if (text.size() >= kInputFoldDropBytes)
        return;
    const FoldSwitchesRead read =
        foldSwitchesFromBox(foldColumnsBox_, view_->foldColumnsText(), view_->lineBreakRule(), view_->joinNonEmpty());
    if (!read.badBoxReport.empty())
        view_->reportFoldColumnsText(read.badBoxReport);
    ScreenFoldDisplay display(*box_, [this](const std::string& line) { appendLine(line); });
    appendTextToDisplay(display, text, read.switches);
}

void CaptionScreen::applyLineBreakRule()
{
    // The rule edits the box's own rows, which a change then takes again.
    BoxLines l{*box_};
    applyKinsoku(l, scroll_.DisplayRows);
}

void CaptionScreen::blank()
{
    // Blank rows push the old lines off the screen, and none of them
    // scrolls again.
    for (int i = 0; i < scroll_.DisplayRows; ++i)
        append({}, false);
    scroll_.ShownLine = box_->lineCount();
    // The slide page leaves the screen at once, before the first tick draws
    // the line that follows.
    fillFrame(surface().Picture(), box_->color());
}

void CaptionScreen::resetLineHistory() { buffer_.resetHistories(static_cast<int>(boxLength())); }

void CaptionScreen::editTail(const TailEdit& edit)
{
    // One change of a known size, so the box is not measured for it.
    const std::size_t length = boxLength();
    if (edit.start > length)
        return;
    // The box selects whole characters: an edit asked from inside a
    // double-byte character starts at that character, and the bytes of it
    // before the asked place go back in front of the new tail. The text is
    // the one asked for, and no character of the box is split.
    const std::string shown = box_->Text();
    const std::size_t start = text::boxCharStart(shown, edit.start);
    const std::string insert = shown.substr(start, edit.start - start) + edit.insert;
    buffer_.DisplayBoxLength.expect(static_cast<long long>(insert.size()) - static_cast<long long>(length - start));
    box_->setSelStart(static_cast<int>(start));
    box_->setSelLength(static_cast<int>(length - start));
    box_->setSelText(insert);
    buffer_.DisplayBoxLength.cancelExpectation();
}

// ---------------------------------------------------------------------------
// The buffer's edit commands

std::optional<std::size_t> CaptionScreen::removeNewestChange()
{
    // The cut is no change to be taken back in its turn: it is not recorded,
    // and the next commit or received line records again.
    buffer_.LengthHistoryPaused = true;
    if (buffer_.AppendLengthHistory[0] <= 0)
        return std::nullopt;
    const std::optional<InputCut> cut =
        newestInputCut(box_->Text(), buffer_.AppendLengthHistory, view_->joinNonEmpty(), options_.endMarks);
    if (!cut)
        return std::nullopt;
    dropHistory(buffer_.AppendLengthHistory, cut->entries, cut->depth);
    editTail(cut->edit);
    buffer_.PreviousTextLength = static_cast<int>(boxLength());
    return cut->removed;
}

void CaptionScreen::redrawAfterUndo(bool whateverTheSwitch)
{
    // The word-processor screen shows the box itself; the second-monitor
    // window still shows the caption screen then, which must lose the line.
    if ((scroll_.ScreenMode == 1 && !view_->secondMonitor()) || !(whateverTheSwitch || view_->redrawsAfterUndo()))
        return;
    scroll_.restAt(box_->lineCount());
    redrawMain();
    if (scroll_.Image2Mode)
        redrawSide();
}

void CaptionScreen::caretToEnd() { caretTo(*box_, boxLength()); }

std::optional<std::size_t> CaptionScreen::applyReceivedUndo()
{
    const std::optional<std::size_t> removed = removeNewestChange();
    if (!removed)
        return std::nullopt;
    popHistory(buffer_.LineHistory);
    caretTo(*box_, boxLength());
    redrawAfterUndo();
    return removed;
}

void CaptionScreen::clear()
{
    // The buffer keeps its lines; the screen shows none of them until new
    // ones come, which then fill it from the top. Under "空行のみ改行" the
    // texts to come need an empty line of their own to join.
    if (view_->joinNonEmpty()) {
        // The mark follows to the empty line that the texts to come join.
        const bool marks = options_.endMarks == EndMarks::InputPosition;
        if (marks)
            removeEndMark(true);
        append({}, false);
        if (marks)
            setEndMark(true);
        scroll_.ShownLine = box_->lineCount() + scroll_.DisplayRows - 1;
    } else {
        scroll_.ShownLine = box_->lineCount() + scroll_.DisplayRows;
    }
    // Reset after that line, which is no caption line: no undo can follow
    // a cleared screen.
    resetLineHistory();
    redrawMain();
    redrawSide();
}

void CaptionScreen::deleteLastCharacter()
{
    // The mark is no displayed character: it goes first and comes back
    // after the cut, as the mark of the line-break mode in force ("◆" where
    // the next input joins the line, the mark line where it starts one).
    const bool marks = options_.endMarks == EndMarks::InputPosition;
    const bool join = view_->joinNonEmpty();
    if (marks)
        removeEndMark(join);
    if (const std::optional<TailEdit> cut = lastCharacterCut(box_->Text()))
        editTail(*cut);
    if (marks)
        setEndMark(join);
    // Reset after the cut, so that neither it nor anything before it can be
    // taken back: the lengths recorded no longer match the text.
    resetLineHistory();
    box_->setSelLength(0);
}

// ---------------------------------------------------------------------------
// What the frames are drawn from

ui::Image& CaptionScreen::surface() const { return scroll_.Image2Mode ? view_->sideSurface() : *main_; }

RowStyle CaptionScreen::rowStyle() const
{
    // The display box's font and colour are the caption screen's; the edge
    // as the outline switch, width and colour say at this frame.
    return RowStyle{boxFont_, view_->outline()};
}

std::vector<std::string> CaptionScreen::rowTexts(const RowGeometry& g)
{
    // Lines outside the buffer are empty rows.
    std::vector<std::string> rows;
    if (g.rows >= 0) {
        // No more rows than a screen shows, whoever made the geometry.
        const int count = std::min(g.vertical ? std::min(g.rows, kVerticalRowTable - 1) : g.rows, kMaxScreenRows);
        rows.resize(static_cast<std::size_t>(count) + 1);
        for (int i = 0; i <= count; ++i)
            rows[static_cast<std::size_t>(i)] = row(scroll_.lineOfRow(i));
    }
    return rows;
}

TaggedRowSettings CaptionScreen::taggedRowSettings() const
{
    TaggedRowSettings s = view_->taggedSettings();
    s.style = rowStyle();
    s.cells = tagCells_;
    return s;
}

bool CaptionScreen::tagsDrawRows() const
{
    // Tags and vertical writing exclude each other; vertical rows are plain.
    return view_->tags() && !view_->verticalWriting();
}

bool CaptionScreen::lineAboveScreenEndsWithTag()
{
    const int line = scroll_.ShownLine - scroll_.DisplayRows - 1;
    return line >= 0 && line < rowCount() && endsWithTagMark(row(line));
}

void CaptionScreen::measureTagCells(const ui::Image& target)
{
    tagCells_ = tagCellsOn(target.Picture().Canvas(), view_->pictureWidthBlanks(), view_->taggedSettings().ruby.size,
                           boxFont_.Size);
}

void CaptionScreen::composeRows(ui::Image& target, const RowGeometry& g, bool overBackground)
{
    // Over the background the rows are drawn with a clear brush: no text
    // cell covers the picture.
    if (overBackground) {
        view_->composeBackground();
        target.Picture().Canvas().Brush.Style = ui::BrushStyle::Clear;
    } else {
        fillFrame(target.Picture(), box_->color());
    }
    if (tagsDrawRows())
        drawTaggedRows(target.Picture(), g, rowTexts(g), scroll_.ShownLine, scroll_.TagCarry, taggedRowSettings(),
                       tagRows_);
    else
        drawRows(target.Picture(), g, rowTexts(g), rowStyle());
}

void CaptionScreen::composeTickFrame(ui::Image& target, const RowGeometry& g)
{
    if (tagsDrawRows())
        scroll_.TagCarry = scroll_.TagCarryNext;
    composeCached(target, g);
}

void CaptionScreen::composeCached(ui::Image& target, const RowGeometry& g)
{
    // Within a line the rows only move, so the cache draws them once per
    // line and the image paints each tick's frame straight out of what it
    // drew: the same pixels as drawing the frame afresh, copied once, onto
    // the window. A repaint at rest changes nothing the stack holds. The
    // image's bitmap takes the frame only when something reads or draws
    // it (a cover, the karaoke wipe, the second monitor's copy).
    ui::ImageSource* shown = nullptr;
    if (tagsDrawRows()) {
        shown = taggedFrames_.show(target.Picture(), g, rowTexts(g), scroll_.ShownLine, scroll_.TagCarry,
                                   taggedRowSettings(), tagRows_, box_->color());
        scrollFrames_.clear();
    } else {
        shown = scrollFrames_.show(target.Picture(), g, rowTexts(g), rowStyle(), box_->color());
        taggedFrames_.clear();
    }
    if (shown)
        target.showFrom(*shown);
}

void CaptionScreen::composeOverBackgroundAtRest(const RowGeometry& g)
{
    ui::Bitmap& picture = main_->Picture();
    const std::optional<std::int64_t> background = view_->backgroundIdentity();
    if (!background) {
        compositeKey_.reset();
        composite_.setSize(0, 0);
        composeRows(*main_, g, true);
        return;
    }
    CompositeKey key;
    key.background = *background;
    key.width = picture.Width();
    key.height = picture.Height();
    key.controlWidth = main_->Width();
    key.controlHeight = main_->Height();
    key.rows = g.rows;
    key.spacing = g.spacing;
    key.step = g.step;
    key.subStep = g.subStep;
    key.vertical = g.vertical;
    key.tagged = tagsDrawRows();
    key.texts = rowTexts(g);
    key.style = rowStyle();
    TaggedRowSettings settings;
    if (key.tagged) {
        // The tag state goes on as drawing the frame takes it, drawn or not.
        settings = taggedRowSettings();
        key.starts = planTaggedRows(g, key.texts, scroll_.ShownLine, scroll_.TagCarry, settings, tagRows_);
        key.tagKey = TaggedRowPainter(key.texts, key.starts, settings).key();
    }
    ui::Canvas& c = picture.Canvas();
    if (compositeKey_ && *compositeKey_ == key && composite_.Width() == key.width &&
        composite_.Height() == key.height) {
        // The very frame again, taken back over whatever was drawn on it
        // since (shared until either is drawn on), the canvas left as the
        // rows leave it.
        picture = composite_;
        c.Brush.Style = ui::BrushStyle::Clear;
        return;
    }
    view_->composeBackground();
    c.Brush.Style = ui::BrushStyle::Clear;
    if (key.tagged)
        drawPlannedRows(picture, g, key.texts, key.starts, settings, 0);
    else
        drawRows(picture, g, key.texts, key.style);
    // Kept as a share of the picture: it costs a copy only when the picture
    // is drawn on next.
    composite_ = picture;
    compositeKey_ = std::move(key);
}

void CaptionScreen::copyMainOnto(ui::Image& target)
{
    // Each from (0, 0) to its control's width and height: stretched onto a
    // second monitor's image that fills its window.
    copyScreenImage(target.Picture(), target.Width(), target.Height(), main_->Picture(), main_->Width(),
                    main_->Height());
}

// ---------------------------------------------------------------------------
// The scroll

void CaptionScreen::tick()
{
    if (scroll_.SubStep == 0) {
        // A line begins: the line-break rule tidies the newest display
        // lines, and the parameters in force are taken for the whole line.
        if (view_->lineBreakRule())
            applyLineBreakRule();
        scroll_.takeLineStartParameters();
        // A tag begun at the end of the line above the screen goes on in
        // the top row.
        if (view_->tags())
            scroll_.TagCarryNext = lineAboveScreenEndsWithTag();
    }
    view_->beforeFrame();
    // The frame goes to the main image on the framed window, else to the
    // side: the second monitor's image or the frameless screen, composed in
    // the main image over the background picture when that shows.
    const bool vertical = view_->verticalWriting();
    if (scroll_.Image2Mode && view_->background()) {
        if (tagsDrawRows())
            scroll_.TagCarry = scroll_.TagCarryNext;
        composeRows(*main_, scroll_.tickFrame(vertical), true);
        copyMainOnto(view_->sideSurface());
    } else {
        composeTickFrame(surface(), scroll_.tickFrame(vertical));
    }
    view_->afterFrame();
    tick_->setInterval(scroll_.advance());
}

void CaptionScreen::startScrollForNewLines()
{
    const int lines = box_->lineCount();
    if (!buffer_.LengthHistoryPaused)
        buffer_.recordChange(static_cast<int>(boxLength()));
    if (view_->staticDisplay())
        scroll_.showChangeAtOnce(lines);
    if (scroll_.ScreenMode == 1 && !view_->secondMonitor()) {
        // The word-processor screen does not scroll; on the second monitor
        // the smooth screen goes on beside it.
        scroll_.ShownLine = lines;
    } else if (view_->pageMode()) {
        drawPage();
    } else {
        if (view_->accelerates()) {
            // The step edit's own handler decides when the step comes into
            // force: only between two lines.
            if (const std::optional<int> step = scroll_.accelerate())
                view_->showStep(*step);
        }
        if (tick_->Interval() == 0) {
            if (view_->joinNonEmpty()) {
                redrawMain();
                if (scroll_.Image2Mode)
                    redrawSide();
            }
            tick_->setInterval(scroll_.ScrollTickMs);
        }
    }
    scroll_.takeChange(lines);
}

void CaptionScreen::redrawMain()
{
    tick_->setInterval(0);
    scroll_.SubStep = 0;
    if (view_->pageMode()) {
        drawPage();
        return;
    }
    if (view_->tags()) {
        measureTagCells(*main_);
        scroll_.TagCarry = lineAboveScreenEndsWithTag();
    }
    scroll_.takeLineStartParameters();
    // The background picture shows on the frameless screen and on the
    // second monitor, both composed here.
    const RowGeometry g = scroll_.tickFrame(view_->verticalWriting());
    if (view_->background() && (!view_->framed() || view_->secondMonitor()))
        composeOverBackgroundAtRest(g);
    else if (&surface() == main_)
        composeCached(*main_, g);
    else
        composeRows(*main_, g);
}

void CaptionScreen::redrawSide()
{
    tick_->setInterval(0);
    scroll_.SubStep = 0;
    if (view_->pageMode()) {
        drawPage();
        return;
    }
    ui::Image& target = view_->sideSurface();
    const bool second = &target != side_;
    if (second && !view_->sideSurfaceFillsWindow()) {
        // The second monitor's screen shows as much as the frameless one.
        target.setWidth(side_->Width());
        target.setHeight(side_->Height());
    }
    // The background picture was composed into the main image, which the
    // frameless screen and the second monitor then show.
    const bool composed = view_->background() && (second || !view_->framed());
    if (view_->tags() && (second || !composed)) {
        measureTagCells(target);
        scroll_.TagCarry = lineAboveScreenEndsWithTag();
    }
    if (composed) {
        copyMainOnto(target);
        return;
    }
    // Horizontal rows at rest are drawn afresh; vertical ones are copied
    // from what the main repaint left in the main image.
    if (view_->verticalWriting()) {
        fillFrame(target.Picture(), box_->color());
        copyMainOnto(target);
    } else {
        const RowGeometry g{scroll_.frameRows(), scroll_.LineSpacing, scroll_.ScrollStep, 0, false};
        // The side is where the ticks draw while it shows the screen: the
        // frame caches serve it then.
        if (&surface() == &target)
            composeCached(target, g);
        else
            composeRows(target, g);
    }
}

// Page mode: no scroll; lines are written from the top row down and start
// again at the top once the bottom row was used.
void CaptionScreen::drawPage()
{
    scroll_.ShownLine = box_->lineCount();
    if (!scroll_.Image2Mode) {
        fillFrame(main_->Picture(), box_->color());
        drawPageOn(*main_);
    } else if (view_->background()) {
        // The page over the background, composed in the main image.
        view_->composeBackground();
        main_->Picture().Canvas().Brush.Style = ui::BrushStyle::Clear;
        drawPageOn(*main_);
        copyMainOnto(view_->sideSurface());
    } else {
        ui::Image& side = view_->sideSurface();
        fillFrame(side.Picture(), box_->color());
        drawPageOn(side);
    }
}

void CaptionScreen::drawPageOn(ui::Image& target)
{
    drawPageMode(
        target.Picture(), [this](int line) { return row(line); }, scroll_.ShownLine, scroll_.DisplayRows,
        scroll_.LineSpacing, rowStyle());
}

void CaptionScreen::holdScroll()
{
    scroll_.ScrollHold = true;
    scroll_.restAt(box_->lineCount());
}

void CaptionScreen::releaseScroll(bool startPending)
{
    if (startPending && scroll_.HoldPending)
        startScrollForNewLines();
    scroll_.ScrollHold = false;
    scroll_.HoldPending = false;
}

void CaptionScreen::commandStep(int step, int spacing, const std::function<void()>& showInEdits)
{
    // In force at once, not from the next line: the line under way goes on
    // with the new step too.
    scroll_.takeStep(step, spacing);
    scroll_.takeLineStartParameters();
    showInEdits();
    scroll_.Accelerating = false;
    scroll_.BaseStep = step;
}

bool CaptionScreen::trim()
{
    const int lines = box_->lineCount();
    const std::size_t length = boxLength();
    if (!needsTrim(lines, length))
        return false;
    trimTo(trimKeptLines(scroll_.DisplayRows, lines), kTrimEmptyLines);
    return true;
}

void CaptionScreen::trimTo(int keptLines, int emptyLines)
{
    const int lines = box_->lineCount();
    const std::size_t length = boxLength();
    const int n = std::clamp(keptLines, 0, lines);
    std::vector<std::string> kept;
    kept.reserve(static_cast<std::size_t>(n));
    for (int i = lines - n; i < lines; ++i)
        kept.push_back(box_->line(i));
    scroll_.BufferRewriting = true;
    box_->setText(trimmedText(kept, emptyLines));
    scroll_.BufferRewriting = false;

    if (view_->tags())
        tagRows_.TopRowEndState.colour = tagRows_.CarriedState.colour;
    buffer_.LengthHistoryPaused = false;
    // The newest changes still lie at the end of the text, which only lost
    // its head: the next change's growth counts from the shorter text, as
    // when the full box lets its oldest lines go.
    buffer_.PreviousTextLength -= static_cast<int>(length) - static_cast<int>(boxLength());
    // A screen cleared by "cls" shows the rows below the buffer's end, and
    // must still show nothing: the rows keep their distance from the end.
    const int belowEnd = std::max(0, scroll_.ShownLine - lines);
    scroll_.LineCount = box_->lineCount();
    scroll_.ShownLine = scroll_.LineCount + belowEnd;
    scroll_.SubStep = 0;
}

void sizeScreenImage(ui::Image& image, int width, int height, const ui::Memo& box)
{
    image.setBounds(0, 0, width, height);
    image.Picture().setSize(width, height);
    ui::Canvas& c = image.Picture().Canvas();
    c.Pen.Color = box.color();
    c.Brush.Color = box.color();
    c.Brush.Style = ui::BrushStyle::Solid;
    c.Rectangle(0, 0, width, height);
    c.Font = box.font();
}

} // namespace mirelo::caption
