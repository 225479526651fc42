#include "platform/ui/controls.h"

#include "platform/sys/program_files.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>

#include <algorithm>
#include <optional>

namespace mirelo::ui {

namespace {

const Bytes kCrLf = "\r\n";

// Border and inner margin of the box on both sides together: the rows are
// broken to the width inside them, as the control's formatting rectangle.
constexpr int kFramePixels = 8;
// Inner margin of the mirroring widget, so that it wraps near where we do.
constexpr int kDocumentMargin = 2;



// Widget positions count a line break as one character and every CP932
// character as one UTF-16 unit; ours count bytes, a line break two.
int unitsBefore(std::string_view b, std::size_t pos)
{
    int u = 0;
    for (std::size_t i = 0; i < pos && i < b.size(); i += text::boxCharLengthAt(b, i))
        ++u;
    return u;
}


std::size_t bytesBefore(std::string_view b, int units)
{
    std::size_t i = 0;
    for (int u = 0; u < units && i < b.size(); ++u)
        i += text::boxCharLengthAt(b, i);
    return i;
}

QString widgetText(std::string_view b)
{
    QString q = text::toQString(b);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A CR that is not part of a line break is one character of ours; the
    // widget would take it for a break of its own and its positions would no
    // longer match ours, so it shows as the CR symbol.
    q.replace(QLatin1Char('\r'), QChar(0x240D));
    return q;
}

Bytes modelText(QString q)
{
    q.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text::fromQString(q);
}

// Line ends as the box keeps them: CR LF, whatever the file had.
Bytes withCrLf(const Bytes& in)
{
    Bytes out;
    out.reserve(in.size() + in.size() / 16);
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\r') {
            out += kCrLf;
            if (i + 1 < in.size() && in[i + 1] == '\n')
                ++i;
        } else if (in[i] == '\n') {
            out += kCrLf;
        } else {
            out += in[i];
        }
    }
    return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

Bytes fileMessage(const std::string& path, const char* utf8Tail)
{
    return text::sj("ファイル ") + text::sj(path) + text::sj(utf8Tail);
}

} // namespace

namespace {

// The box's text area receives its mouse presses, not the box itself.
class PressWatcher final : public QObject {
public:
    PressWatcher(QObject* owner, std::function<void(Qt::MouseButton)> pressed, std::function<void()> released)
        : QObject(owner), pressed_(std::move(pressed)), released_(std::move(released))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            pressed_(static_cast<QMouseEvent*>(e)->button());
        // The press has put the caret where the click is by now.
        if (e->type() == QEvent::MouseButtonRelease)
            released_();
        return false;
    }

private:
    std::function<void(Qt::MouseButton)> pressed_;
    std::function<void()> released_;
};

} // namespace

Memo::Memo(Control* parent, std::string name) : Control(parent, std::move(name), new QPlainTextEdit(hostFor(parent)))
{
    setColor(clWindow);
    auto* te = static_cast<QPlainTextEdit*>(widget());
    te->document()->setDocumentMargin(kDocumentMargin);
    te->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    te->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Undo is ours (Ctrl+Z, see undo()): the widget's own would undo our
    // mirroring too, and would keep every line a display box ever showed.
    te->setUndoRedoEnabled(false);
    const auto pressed = [this](Qt::MouseButton qb) {
        fire(OnMouseDown);
        MouseButton b;
        if (OnMouseButtonDown && mouseButtonOf(qb, b)) {
            const auto h = OnMouseButtonDown;
            fire([h, b] { h(b); });
        }
    };
    te->viewport()->installEventFilter(new PressWatcher(hook(), pressed, [this] { fire(OnMouseUp); }));
    // textChanged follows every edit; our own mirroring runs under syncing_.
    QObject::connect(te, &QPlainTextEdit::textChanged, hook(), [this] {
        if (!syncing_)
            widgetEdited();
    });
    QObject::connect(te, &QPlainTextEdit::cursorPositionChanged, hook(), [this] {
        if (!syncing_)
            readSelection();
    });
    QObject::connect(te, &QPlainTextEdit::selectionChanged, hook(), [this] {
        if (!syncing_)
            readSelection();
    });
    layout_ = currentLayout();
}

// ---------------------------------------------------------------------------
// Rows

int Memo::clientWidth() const
{
    const QWidget* w = widget();
    const int outer = (w && w->isVisible()) ? w->width() : Width();
    return std::max(0, outer - kFramePixels);
}

int Memo::rowWidth() const { return wordWrap_ ? clientWidth() : 0; }

const std::deque<Memo::Row>& Memo::rows() const
{
    const int width = rowWidth();
    if (!rowsValid_ || rowsWidth_ != width) {
        if (rowsWidth_ != width)
            breaks_.clear();
        rowsWidth_ = width;
        rebreak();
        rowsValid_ = true;
    }
    return rows_;
}

void Memo::rebreak() const
{
    rows_.clear();
    breakRegion(0, text().size(), rows_);
}

void Memo::breakRegion(std::size_t from, std::size_t to, std::deque<Row>& out) const
{
    const int width = rowsWidth_;
    const std::string_view all = text();
    std::optional<QFontMetrics> metrics;

    // One paragraph [p0, p1) into rows of at most width pixels. A row takes
    // at least one character; a Latin word that does not fit moves to the
    // next row whole (break after the row's last blank), other text breaks
    // before the character that does not fit.
    auto measure = [&](std::size_t p0, std::size_t p1, std::vector<std::size_t>& lengths) {
        if (!metrics)
            metrics.emplace(toQFont(font()));
        const QFontMetrics& fm = *metrics;
        const QString q = text::toQString(all.substr(p0, p1 - p0));
        std::size_t rowStart = p0;
        std::size_t afterBlank = 0; // end of the last blank that follows a non-blank in this row
        bool seenNonBlank = false;
        int x = 0;
        qsizetype unit = 0; // q index of the character at i (one unit a character)
        std::size_t i = p0;
        while (i < p1) {
            const std::size_t n = text::charLengthAt(all, i);
            const int w = unit < q.size() ? fm.horizontalAdvance(q[unit])
                                          : fm.horizontalAdvance(text::toQString(all.substr(i, n)));
            const bool blank = n == 1 && isBlank(all[i]);
            if (x + w > width && i > rowStart) {
                const std::size_t at = (!blank && afterBlank > rowStart) ? afterBlank : i;
                lengths.push_back(at - rowStart);
                // Measure again from the break: the moved word starts the row.
                unit -= static_cast<qsizetype>(text::charCount(all.substr(at, i - at)));
                i = at;
                rowStart = at;
                afterBlank = 0;
                seenNonBlank = false;
                x = 0;
                continue;
            }
            x += w;
            if (blank && seenNonBlank)
                afterBlank = i + n;
            if (!blank)
                seenNonBlank = true;
            i += n;
            ++unit;
        }
        lengths.push_back(p1 - rowStart);
    };
    auto breakParagraph = [&](std::size_t p0, std::size_t p1) {
        if (width <= 0 || p1 - p0 <= 1) {
            out.push_back({head_ + p0, p1 - p0});
            return;
        }
        // Bounded: a box whose text keeps changing must not keep every
        // paragraph it ever held.
        if (breaks_.size() > 4096)
            breaks_.clear();
        auto [it, fresh] = breaks_.try_emplace(Bytes(all.substr(p0, p1 - p0)));
        if (fresh)
            measure(p0, p1, it->second);
        std::size_t at = p0;
        for (std::size_t k = 0; k < it->second.size(); ++k) {
            out.push_back({head_ + at, it->second[k]});
            at += it->second[k];
        }
    };

    std::size_t start = from;
    for (;;) {
        const std::size_t end = all.find(kCrLf, start);
        if (end == std::string_view::npos || end + 2 > to) {
            // The empty paragraph after a final line break is where the
            // caret goes, not a line (so "" has no lines and "a\r\n" one).
            if (start < to)
                breakParagraph(start, to);
            break;
        }
        breakParagraph(start, end);
        start = end + 2;
        if (start == to)
            break; // the region ends after this line break
    }
}

int Memo::lineCount() const { return static_cast<int>(rows().size()); }

Bytes Memo::line(int i) const
{
    const auto& r = rows();
    if (i < 0 || i >= static_cast<int>(r.size()))
        return {};
    return buf_.substr(r[static_cast<std::size_t>(i)].start, r[static_cast<std::size_t>(i)].length);
}

std::vector<Bytes> Memo::lines() const
{
    std::vector<Bytes> out;
    for (const Row& r : rows())
        out.push_back(buf_.substr(r.start, r.length));
    return out;
}

int Memo::unitsAt(std::size_t pos) const
{
    const std::string_view all = text();
    pos = std::min(pos, all.size());
    // From the nearest of the start, the end and the last position asked
    // for: edits a line at a time ask near the last one.
    const std::size_t mark = unitsMark_.pos;
    const std::size_t fromMark = pos >= mark ? pos - mark : mark - pos;
    int units = 0;
    if (fromMark < pos && fromMark < all.size() - pos)
        units = pos >= mark ? unitsMark_.units + unitsBefore(all.substr(mark), pos - mark)
                            : unitsMark_.units - unitsBefore(all.substr(pos), mark - pos);
    else if (pos <= all.size() / 2)
        units = unitsBefore(all, pos);
    else
        units = static_cast<int>(units_) - unitsBefore(all.substr(pos), all.size() - pos);
    unitsMark_ = {pos, units};
    return units;
}

// ---------------------------------------------------------------------------
// Mutations

void Memo::store(std::size_t pos, std::size_t len, std::string_view t)
{
    const std::string_view old = text();
    const std::size_t n = old.size();
    // The paragraphs the edit touches: from the start of the one that holds
    // pos to just after the line break that ends the one holding pos + len
    // (the text's end for the last). Both ends are character boundaries of
    // the text before and after the edit: a position just after a LF always
    // is one.
    std::size_t from = pos;
    while (from > 0 && !(from >= 2 && old[from - 2] == '\r' && old[from - 1] == '\n'))
        --from;
    // Whole paragraphs taken out or put in (a line deleted or inserted) leave
    // the paragraph after them as it is.
    const std::size_t end = pos + len;
    const bool wholeParagraphs = end >= 2 && old.substr(end - 2, 2) == kCrLf &&
                                 (t.empty() ? from == pos : t.size() >= 2 && t.substr(t.size() - 2) == kCrLf);
    const std::size_t crlf = wholeParagraphs ? end - 2 : old.find(kCrLf, end);
    const std::size_t toOld = crlf == std::string_view::npos ? n : crlf + 2;
    const long delta = static_cast<long>(t.size()) - static_cast<long>(len);
    const std::size_t toNew = static_cast<std::size_t>(static_cast<long>(toOld) + delta);
    const int unitsOld = unitsBefore(old.substr(from, toOld - from), toOld - from);

    // The front of the text goes by moving head_ only; the rows after the
    // edit keep their offsets in buf_ then. Any other edit moves them.
    const std::size_t headBefore = head_;
    const bool fromFront = pos == 0 && t.empty() && len < n;
    if (fromFront)
        head_ += len;
    else
        buf_.replace(head_ + pos, len, t);
    const long shift = fromFront ? 0 : delta;

    const std::string_view now = text();
    const int unitsNew = unitsBefore(now.substr(from, toNew - from), toNew - from);
    units_ = units_ - static_cast<std::size_t>(unitsOld) + static_cast<std::size_t>(unitsNew);
    // The last position asked for keeps its units before the paragraphs
    // touched and moves with the text after them; inside them it is lost.
    if (unitsMark_.pos >= toOld)
        unitsMark_ = {static_cast<std::size_t>(static_cast<long>(unitsMark_.pos) + delta),
                      unitsMark_.units - unitsOld + unitsNew};
    else if (unitsMark_.pos > from)
        unitsMark_ = {};

    if (rowsValid_ && rowsWidth_ == rowWidth()) {
        // Only the rows of the touched paragraphs are made again.
        const std::size_t absFrom = headBefore + from;
        const std::size_t absTo = headBefore + toOld;
        auto first = std::lower_bound(rows_.begin(), rows_.end(), absFrom,
                                      [](const Row& r, std::size_t at) { return r.start < at; });
        auto last = first;
        while (last != rows_.end() && last->start < absTo)
            ++last;
        std::deque<Row> fresh;
        breakRegion(from, toNew, fresh);
        if (shift != 0)
            for (auto it = last; it != rows_.end(); ++it)
                it->start = static_cast<std::size_t>(static_cast<long>(it->start) + shift);
        const auto at = rows_.erase(first, last);
        rows_.insert(at, fresh.begin(), fresh.end());
    } else {
        rowsValid_ = false;
    }

    // Drop the trimmed bytes once they are the larger part of the buffer.
    if (head_ > 4096 && head_ * 2 > buf_.size()) {
        buf_.erase(0, head_);
        for (Row& r : rows_)
            r.start -= std::min(r.start, head_);
        head_ = 0;
    }
}

void Memo::replaceBytes(std::size_t pos, std::size_t len, const Bytes& t, std::size_t caret)
{
    const std::string_view now = text();
    pos = std::min(pos, now.size());
    len = std::min(len, now.size() - pos);
    if (now.compare(pos, len, t) == 0) {
        selStart_ = static_cast<int>(text::boxCharStart(now, caret));
        selLength_ = 0;
        syncSelectionToWidget();
        return;
    }
    // A change whose edge touches a line break could split a CR LF, which the
    // widget holds as one character, and a lead byte left without its trail
    // byte takes the first byte after it: then the widget gets the whole
    // text.
    auto danglingLead = [](std::string_view b) {
        return !b.empty() && text::isLeadByte(b.back()) && text::boxCharStart(b, b.size() - 1) == b.size() - 1;
    };
    const bool edgeAtBreak = (pos > 0 && now[pos - 1] == '\r') ||
                             (pos + len < now.size() && now[pos + len] == '\n') ||
                             (!t.empty() && (t.front() == '\n' || t.back() == '\r')) ||
                             (pos + len < now.size() && danglingLead(t)) ||
                             (pos == now.size() && !t.empty() && danglingLead(now));
    const bool whole = pos == 0 && len == now.size();
    auto* te = static_cast<QPlainTextEdit*>(widget());
    // Where the edit stands in the widget, read before the edit and only
    // when the widget takes the edit as it is: counting the units costs a
    // walk over the text, which a hidden box or a whole new text never needs.
    const bool inPlace = te->isVisible() && !widgetStale_ && !edgeAtBreak && !whole;
    const int uFrom = inPlace ? unitsAt(pos) : 0;
    const int uTo = inPlace ? unitsAt(pos + len) : 0;
    record(pos, now.substr(pos, len), t);
    store(pos, len, t);
    selStart_ = static_cast<int>(text::boxCharStart(text(), caret));
    selLength_ = 0;

    if (!te->isVisible()) {
        // Nobody sees a hidden box (the display buffer lies parked behind the
        // screen): its widget catches up when it is shown. Mirroring every
        // line into a hidden text document only grows the document's memory.
        widgetStale_ = true;
        fire(OnChange);
        return;
    }
    if (widgetStale_) {
        showModelInWidget();
        fire(OnChange);
        return;
    }
    syncing_ = true;
    if (edgeAtBreak || whole) {
        te->setPlainText(widgetText(text()));
    } else {
        QTextCursor c(te->document());
        c.setPosition(uFrom);
        c.setPosition(uTo, QTextCursor::KeepAnchor);
        c.insertText(widgetText(t));
    }
    syncing_ = false;
    syncSelectionToWidget();
    fire(OnChange);
}

void Memo::setText(const Bytes& t)
{
    if (t == text())
        return;
    replaceBytes(0, text().size(), t, 0);
}

void Memo::addLine(const Bytes& l)
{
    // After a text that ends without a line break the break goes first: the
    // text grows by the line and two bytes either way.
    const std::string_view now = text();
    const bool atLineStart = now.empty() || (now.size() >= 2 && now.substr(now.size() - 2) == kCrLf);
    const Bytes add = atLineStart ? l + kCrLf : kCrLf + l;
    replaceBytes(now.size(), 0, add, now.size() + add.size());
}

void Memo::insertLine(int i, const Bytes& l)
{
    const int n = lineCount();
    if (i < 0 || i > n)
        return;
    if (i == n) {
        addLine(l);
        return;
    }
    const std::size_t at = rows_[static_cast<std::size_t>(i)].start - head_;
    replaceBytes(at, 0, l + kCrLf, at + l.size() + 2);
}

void Memo::deleteLine(int i)
{
    const auto& r = rows();
    if (i < 0 || i >= static_cast<int>(r.size()))
        return;
    const std::size_t start = r[static_cast<std::size_t>(i)].start - head_;
    // Up to where the next row starts: a paragraph's last row takes its line
    // break along, a wrapped row only its own bytes.
    std::size_t end = start + r[static_cast<std::size_t>(i)].length;
    if (static_cast<std::size_t>(i) + 1 < r.size())
        end = r[static_cast<std::size_t>(i) + 1].start - head_;
    else if (end + 1 < text().size() && text()[end] == '\r' && text()[end + 1] == '\n')
        end += 2;
    replaceBytes(start, end - start, {}, start);
}

void Memo::setLine(int i, const Bytes& l)
{
    const auto& r = rows();
    if (i < 0 || i >= static_cast<int>(r.size()))
        return;
    const Row row = r[static_cast<std::size_t>(i)];
    replaceBytes(row.start - head_, row.length, l, row.start - head_ + l.size());
}

void Memo::clear()
{
    if (!text().empty())
        replaceBytes(0, text().size(), {}, 0);
}

bool Memo::replaceSelection(const Bytes& t, int limit)
{
    const std::size_t size = text().size();
    const std::size_t start = std::min(static_cast<std::size_t>(selStart_), size);
    const std::size_t len = std::min(static_cast<std::size_t>(selLength_), size - start);
    Bytes in = t;
    if (limit > 0) {
        const long room = std::max(0L, static_cast<long>(limit) - static_cast<long>(size - len));
        in.resize(text::safeCut(in, static_cast<std::size_t>(room)));
        // Never keep half of a line break.
        if (!in.empty() && in.back() == '\r' && in.size() < t.size() && t[in.size()] == '\n')
            in.pop_back();
    }
    if (!t.empty() && in.empty())
        return false;
    replaceBytes(start, len, in, start + in.size());
    return true;
}

void Memo::setSelText(const Bytes& t) { replaceSelection(t, maxLength_); }

void Memo::typeText(const Bytes& t)
{
    if (!readOnly_)
        typeAsUser(t);
}

void Memo::typeAsUser(const Bytes& t)
{
    const Origin before = origin_;
    origin_ = Origin::User;
    replaceSelection(t, maxLength_);
    origin_ = before;
}

void Memo::selectAll()
{
    setSelStart(0);
    setSelLength(static_cast<int>(text().size()));
}

Bytes Memo::cutSelection()
{
    if (readOnly_ || selLength_ <= 0)
        return {};
    const Bytes cut = SelText();
    const Origin before = origin_;
    origin_ = Origin::User;
    replaceBytes(static_cast<std::size_t>(selStart_), cut.size(), {}, static_cast<std::size_t>(selStart_));
    origin_ = before;
    return cut;
}

// ---------------------------------------------------------------------------
// Undo

void Memo::record(std::size_t pos, std::string_view removed, std::string_view inserted)
{
    switch (origin_) {
    case Origin::Code:
        // Steps recorded before an edit from code no longer fit the text.
        undo_.clear();
        return;
    case Origin::Undo: return;
    case Origin::User: break;
    }
    auto breakFree = [](std::string_view b) { return b.find_first_of("\r\n") == std::string_view::npos; };
    // Typing in a row is one step, as the box's user expects of Ctrl+Z.
    if (!undo_.empty() && removed.empty() && breakFree(inserted)) {
        UndoStep& last = undo_.back();
        if (last.removed.empty() && !last.inserted.empty() && breakFree(last.inserted) &&
            last.pos + last.inserted.size() == pos) {
            last.inserted += inserted;
            return;
        }
    }
    // Bounded: the oldest steps go.
    constexpr std::size_t kMostSteps = 100;
    if (undo_.size() >= kMostSteps)
        undo_.erase(undo_.begin());
    undo_.push_back({pos, Bytes(removed), Bytes(inserted)});
}

void Memo::undo()
{
    if (undo_.empty())
        return;
    const UndoStep step = std::move(undo_.back());
    undo_.pop_back();
    const Origin before = origin_;
    origin_ = Origin::Undo;
    replaceBytes(step.pos, step.inserted.size(), step.removed, step.pos);
    origin_ = before;
    // What came back is selected.
    setSelStart(static_cast<int>(step.pos));
    setSelLength(static_cast<int>(step.removed.size()));
}

// ---------------------------------------------------------------------------
// Selection

void Memo::setSelStart(int pos)
{
    selStart_ = static_cast<int>(text::boxCharStart(text(), static_cast<std::size_t>(std::max(0, pos))));
    selLength_ = 0;
    syncSelectionToWidget();
}

void Memo::setSelLength(int len)
{
    const std::size_t end = text::boxCharStart(text(), static_cast<std::size_t>(selStart_) + static_cast<std::size_t>(std::max(0, len)));
    selLength_ = static_cast<int>(end) - selStart_;
    syncSelectionToWidget();
}

Bytes Memo::SelText() const
{
    return Bytes(text().substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_)));
}

void Memo::selectLine(int i)
{
    const auto& r = rows();
    if (i < 0)
        return;
    if (i >= static_cast<int>(r.size())) {
        setSelStart(static_cast<int>(text().size()));
        return;
    }
    const Row row = r[static_cast<std::size_t>(i)];
    const std::size_t start = row.start - head_;
    // Up to where the next line starts: a paragraph's last row takes its
    // line break along, a wrapped row only its own bytes.
    std::size_t end = start + row.length;
    if (static_cast<std::size_t>(i) + 1 < r.size())
        end = r[static_cast<std::size_t>(i) + 1].start - head_;
    else if (text().substr(end, 2) == kCrLf)
        end += 2;
    setSelStart(static_cast<int>(start));
    setSelLength(static_cast<int>(end - start));
}

int Memo::nextLineBreak(int pos) const
{
    const std::size_t at = text().find(kCrLf, static_cast<std::size_t>(std::max(0, pos)));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int Memo::lineAt(int pos) const
{
    const auto& r = rows();
    if (r.empty())
        return 0;
    const std::size_t at = head_ + std::min(static_cast<std::size_t>(std::max(0, pos)), text().size());
    auto after = std::upper_bound(r.begin(), r.end(), at, [](std::size_t p, const Row& row) { return p < row.start; });
    if (after == r.begin())
        return 0;
    const Row& row = *(after - 1);
    // The empty paragraph after a final line break is a line of its own
    // to the caret.
    if (after == r.end() && at >= row.start + row.length + 2)
        return static_cast<int>(r.size());
    return static_cast<int>(after - r.begin()) - 1;
}

// ---------------------------------------------------------------------------
// Scrolling

int Memo::rowsThatFit() const
{
    const int spacing = std::max(1, QFontMetrics(toQFont(font())).lineSpacing());
    return std::max(1, (Height() - kFramePixels) / spacing);
}

int Memo::maxTopLine() const
{
    // The box shows as many whole rows as fit inside its frame; the last
    // page is as far as it scrolls.
    return std::max(0, lineCount() - rowsThatFit());
}

int Memo::widgetTopLine() const
{
    // The scroll bar counts the widget's own rows from the top; the byte
    // at the start of the first one shown finds our line, however the two
    // break a paragraph.
    const auto* te = static_cast<const QPlainTextEdit*>(widget());
    const int row = te->verticalScrollBar()->value();
    const QTextBlock block = te->document()->findBlockByLineNumber(row);
    if (!block.isValid())
        return 0;
    int unit = block.position();
    const QTextLayout* layout = block.layout();
    const int inBlock = row - block.firstLineNumber();
    if (layout && inBlock > 0 && inBlock < layout->lineCount())
        unit += layout->lineAt(inBlock).textStart();
    return lineAt(static_cast<int>(bytesBefore(text(), unit)));
}

void Memo::showTopLineInWidget(int line)
{
    auto* te = static_cast<QPlainTextEdit*>(widget());
    const auto& r = rows();
    int row = 0;
    if (line > 0 && !r.empty()) {
        const Row& top = r[static_cast<std::size_t>(std::min(line, static_cast<int>(r.size()) - 1))];
        const int unit = unitsAt(top.start - head_);
        const QTextBlock block = te->document()->findBlock(unit);
        row = block.firstLineNumber();
        if (const QTextLayout* layout = block.layout()) {
            const QTextLine l = layout->lineForTextPosition(unit - block.position());
            if (l.isValid())
                row += l.lineNumber();
        }
    }
    syncing_ = true;
    te->verticalScrollBar()->setValue(row);
    syncing_ = false;
}

bool Memo::widgetShowsModel() const { return widget()->isVisible() && !widgetStale_; }

int Memo::TopLine() const
{
    if (!widgetShowsModel())
        return std::clamp(topLine_, 0, maxTopLine());
    return widgetTopLine();
}

void Memo::setTopLine(int i)
{
    if (!widgetShowsModel()) {
        topLine_ = std::clamp(i, 0, maxTopLine());
        topLinePending_ = true;
        return;
    }
    topLinePending_ = false;
    showTopLineInWidget(i);
}

void Memo::scrollLines(int n)
{
    if (n != 0)
        setTopLine(TopLine() + n);
}

void Memo::scrollCaret()
{
    if (widgetShowsModel()) {
        static_cast<QPlainTextEdit*>(widget())->ensureCursorVisible();
        return;
    }
    const int caret = lineAt(selStart_);
    const int top = TopLine();
    if (caret < top)
        setTopLine(caret);
    else if (caret >= top + rowsThatFit())
        setTopLine(caret - rowsThatFit() + 1);
}

int Memo::clientHeight() const
{
    const QWidget* w = widget();
    const int outer = (w && w->isVisible()) ? w->height() : Height();
    return std::max(0, outer - kFramePixels);
}

int Memo::fontHeight() const
{
    // A negative size is a pixel height already; points go at 96 dots an
    // inch, rounded as the class library rounds them.
    const int size = font().Size;
    if (size < 0)
        return size;
    return -((size * 96 + 36) / 72);
}

void Memo::showModelInWidget()
{
    auto* te = static_cast<QPlainTextEdit*>(widget());
    widgetStale_ = false;
    syncing_ = true;
    te->setPlainText(widgetText(text()));
    syncing_ = false;
    syncSelectionToWidget();
}

void Memo::syncSelectionToWidget()
{
    if (widgetStale_)
        return;
    auto* te = static_cast<QPlainTextEdit*>(widget());
    syncing_ = true;
    QTextCursor c = te->textCursor();
    c.setPosition(unitsAt(static_cast<std::size_t>(selStart_)));
    c.setPosition(unitsAt(static_cast<std::size_t>(selStart_ + selLength_)), QTextCursor::KeepAnchor);
    te->setTextCursor(c);
    syncing_ = false;
}

void Memo::readSelection()
{
    const QTextCursor c = static_cast<QPlainTextEdit*>(widget())->textCursor();
    selStart_ = static_cast<int>(bytesBefore(text(), c.selectionStart()));
    selLength_ = static_cast<int>(bytesBefore(text(), c.selectionEnd())) - selStart_;
}

void Memo::widgetEdited()
{
    auto* te = static_cast<QPlainTextEdit*>(widget());
    const QString now = te->toPlainText();
    const QString before = widgetText(text());
    if (now == before)
        return;
    // The edit is the span between the common head and tail; the tail cannot
    // reach into what lies before the caret (which ends an insertion).
    const qsizetype caret = te->textCursor().position();
    const qsizetype shorter = std::min(before.size(), now.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == now[head])
        ++head;
    const qsizetype tailLimit = std::min(shorter - head, now.size() - std::max(head, caret));
    qsizetype tail = 0;
    while (tail < tailLimit && before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    const std::size_t from = bytesBefore(text(), static_cast<int>(head));
    const std::size_t to = bytesBefore(text(), static_cast<int>(before.size() - tail));
    const QString insertedQ = now.mid(head, now.size() - head - tail);
    Bytes inserted = modelText(insertedQ);
    bool cut = false;
    if (maxLength_ > 0) {
        const long room = std::max(0L, static_cast<long>(maxLength_) - static_cast<long>(text().size() - (to - from)));
        if (inserted.size() > static_cast<std::size_t>(room)) {
            std::size_t keep = text::safeCut(inserted, static_cast<std::size_t>(room));
            if (keep > 0 && inserted[keep - 1] == '\r' && keep < inserted.size() && inserted[keep] == '\n')
                --keep;
            inserted.resize(keep);
            cut = true;
        }
    }
    {
        const Origin before = origin_;
        origin_ = Origin::User;
        record(from, text().substr(from, to - from), inserted);
        origin_ = before;
    }
    store(from, to - from, inserted);
    if (cut || widgetText(inserted) != insertedQ) {
        // The widget shows more than we keep (cut, or a character CP932
        // lacks): show ours, caret after what went in.
        selStart_ = static_cast<int>(from + inserted.size());
        selLength_ = 0;
        syncing_ = true;
        te->setPlainText(widgetText(text()));
        syncing_ = false;
        syncSelectionToWidget();
    } else {
        readSelection();
    }
    if (widgetText(text()) != before)
        fire(OnChange);
}

// ---------------------------------------------------------------------------
// Properties, keys, files

void Memo::setWordWrap(bool w)
{
    wordWrap_ = w;
    rowsValid_ = false;
    static_cast<QPlainTextEdit*>(widget())->setLineWrapMode(w ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    noticeLayout();
}

void Memo::setReadOnly(bool r)
{
    readOnly_ = r;
    static_cast<QPlainTextEdit*>(widget())->setReadOnly(r);
}

void Memo::setTabStop(bool on)
{
    tabStop_ = on;
    // A box out of the Tab order still takes the focus by a click.
    widget()->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Memo::applyFont()
{
    Control::applyFont();
    rowsValid_ = false;
    breaks_.clear();
    noticeLayout();
}

void Memo::boundsChanged() { noticeLayout(); }

Memo::Layout Memo::currentLayout() const { return Layout{clientWidth(), wordWrap_, font()}; }

void Memo::noticeLayout()
{
    // Whoever keeps rows taken from the box learns of a new break here
    // instead of comparing the width and font at every read.
    Layout now = currentLayout();
    if (now == layout_)
        return;
    layout_ = std::move(now);
    fire(OnLayoutChange);
}

bool Memo::handleEvent(QEvent* e)
{
    // The width in force follows the widget while it shows (a resize by
    // its window, the show itself) and the set bounds while it is hidden.
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::Hide)
        noticeLayout();
    if (e->type() == QEvent::Show && widgetStale_)
        showModelInWidget();
    if (e->type() == QEvent::Show && topLinePending_) {
        topLinePending_ = false;
        showTopLineInWidget(topLine_);
    }
    if (e->type() == QEvent::Hide && !widgetStale_ && !topLinePending_)
        topLine_ = widgetTopLine();
    if (e->type() == QEvent::InputMethod && !restyling_ && OnInputMethod) {
        const auto h = OnInputMethod;
        const auto* in = static_cast<const QInputMethodEvent*>(e);
        fire([&] { h(*in); });
    }
    if (e->type() == QEvent::InputMethod && restyleComposition(e))
        return true;
    if (!forwardingAltKey_ && runKeyDown(e, OnKeyDown))
        return true;
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers m = k->modifiers();
        const bool ctrl = m.testFlag(Qt::ControlModifier);
        const bool alt = m.testFlag(Qt::AltModifier);
        // Alt held is no key of the box's: what the form leaves of such a
        // key the box takes as the key alone (the text widget would move no
        // caret for Alt+Down, and type Alt+A past the key press).
        if (alt && !ctrl && !forwardingAltKey_ && k->key() != Qt::Key_Alt && k->key() != Qt::Key_Shift &&
            k->key() != Qt::Key_Meta && k->key() != Qt::Key_AltGr) {
            QKeyEvent alone(QEvent::KeyPress, k->key(), m & ~Qt::AltModifier, k->text(), k->isAutoRepeat(), k->count());
            forwardingAltKey_ = true;
            QApplication::sendEvent(widget(), &alone);
            forwardingAltKey_ = false;
            return true;
        }
        if (ctrl && !alt && !m.testFlag(Qt::ShiftModifier) && k->key() == Qt::Key_Z) {
            undo();
            return true;
        }
        // The character of the key, as the class library's key press has
        // it: Ctrl+Enter is a line feed (10), Enter a carriage return (13).
        char typed = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            typed = ctrl ? '\n' : '\r';
        } else if (!ctrl && !alt) {
            const QString t = k->text();
            if (t.size() == 1 && t[0].unicode() > 0 && t[0].unicode() < 0x80)
                typed = static_cast<char>(t[0].unicode());
        }
        if (typed != 0) {
            char key = typed;
            if (OnKeyPress) {
                const auto h = OnKeyPress;
                fire([&] { h(key); });
            }
            if (key == 0)
                return true;
            // A line break goes in as CR LF, whichever Enter it was: the
            // widget's own would be a paragraph or a line separator.
            if (key == '\r' || key == '\n') {
                if (!readOnly_)
                    typeAsUser(kCrLf);
                return true;
            }
            if (key != typed && static_cast<unsigned char>(key) >= 0x20) {
                if (!readOnly_)
                    typeAsUser(Bytes(1, key)); // the handler changed the character
                return true;
            }
        }
    }
    if (e->type() == QEvent::KeyRelease && OnKeyUp) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Every key let go, whatever it is: the partner's monitor follows
        // each one.
        if (!k->isAutoRepeat()) {
            const int key = virtualKeyOf(*k);
            const auto h = OnKeyUp;
            fire([&] { h(key); });
        }
    }
    return Control::handleEvent(e);
}

void Memo::loadFromFile(const std::string& path, std::size_t limit, sys::FollowLinks links)
{
    // Read whole, once, within the limit: a file planted at a settings name
    // must not make the program read without end.
    const sys::FileRead r = sys::readWholeFile(std::filesystem::path(path), limit, links);
    switch (r.outcome) {
    case sys::FileRead::Outcome::Read: break;
    case sys::FileRead::Outcome::Missing: throw FileError(fileMessage(path, " を開けません"));
    case sys::FileRead::Outcome::TooLarge: throw FileError(fileMessage(path, " は大きすぎて読み込めません"));
    case sys::FileRead::Outcome::Unreadable: throw FileError(fileMessage(path, " を読み込めません"));
    }
    setText(withCrLf(r.bytes));
}

void Memo::saveToFile(const std::string& path) const
{
    // The paragraphs as stored, each ended by CR LF; rows a wrap made are
    // not broken in the file.
    Bytes out(text());
    if (!out.empty() && !(out.size() >= 2 && out.compare(out.size() - 2, 2, kCrLf) == 0))
        out += kCrLf;
    // Written whole and atomically: a failed save leaves the old file as it
    // was, and a link planted at the name is replaced, not followed.
    if (!sys::writeFileAtomically(std::filesystem::path(path), out))
        throw FileError(fileMessage(path, " を作成できません"));
}

} // namespace mirelo::ui
