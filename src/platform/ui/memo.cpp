#include "platform/ui/controls.h"

#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace mirelo::ui {

namespace {

const Bytes kCrLf = "\r\n";

// Border and inner margin of the box on both sides together: the rows are
// broken to the width inside them, as the control's formatting rectangle.
constexpr int kFramePixels = 8;
// Inner margin of the mirroring widget, so that it wraps near where we do.
constexpr int kDocumentMargin = 2;

bool crLfAt(const Bytes& b, std::size_t i) { return i + 1 < b.size() && b[i] == '\r' && b[i + 1] == '\n'; }

// Bytes of the character (or CR LF) at i.
std::size_t stepAt(const Bytes& b, std::size_t i) { return crLfAt(b, i) ? 2 : text::charLengthAt(b, i); }

// Widget positions count a line break as one character and every CP932
// character as one UTF-16 unit; ours count bytes, a line break two.
int unitsBefore(const Bytes& b, std::size_t pos)
{
    int u = 0;
    for (std::size_t i = 0; i < pos && i < b.size(); i += stepAt(b, i))
        ++u;
    return u;
}

std::size_t bytesBefore(const Bytes& b, int units)
{
    std::size_t i = 0;
    for (int u = 0; u < units && i < b.size(); ++u)
        i += stepAt(b, i);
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

Memo::Memo(Control* parent, std::string name) : Control(parent, std::move(name), new QPlainTextEdit(hostFor(parent)))
{
    setColor(clWindow);
    auto* te = static_cast<QPlainTextEdit*>(widget());
    te->document()->setDocumentMargin(kDocumentMargin);
    te->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    te->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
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
}

// ---------------------------------------------------------------------------
// Rows

int Memo::clientWidth() const
{
    const QWidget* w = widget();
    const int outer = (w && w->isVisible()) ? w->width() : Width();
    return std::max(0, outer - kFramePixels);
}

const std::vector<Memo::Row>& Memo::rows() const
{
    const int width = wordWrap_ ? clientWidth() : 0;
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
    const int width = rowsWidth_;
    const QFontMetrics fm(toQFont(font()));
    const std::string_view all(text_);

    // One paragraph [p0, p1) into rows of at most width pixels. A row takes
    // at least one character; a Latin word that does not fit moves to the
    // next row whole (break after the row's last blank), other text breaks
    // before the character that does not fit.
    auto measure = [&](std::size_t p0, std::size_t p1, std::vector<std::size_t>& lengths) {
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
            rows_.push_back({p0, p1 - p0});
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
            rows_.push_back({at, it->second[k]});
            at += it->second[k];
        }
    };

    std::size_t start = 0;
    for (;;) {
        const std::size_t end = all.find(kCrLf, start);
        if (end == std::string_view::npos) {
            breakParagraph(start, all.size());
            break;
        }
        breakParagraph(start, end);
        start = end + 2;
    }
    // The empty paragraph after a final line break is where the caret goes,
    // not a line (so "" has no lines and "a\r\n" one).
    if (!rows_.empty() && rows_.back().length == 0 && rows_.back().start == text_.size())
        rows_.pop_back();
}

int Memo::lineCount() const { return static_cast<int>(rows().size()); }

Bytes Memo::line(int i) const
{
    const auto& r = rows();
    if (i < 0 || i >= static_cast<int>(r.size()))
        return {};
    return text_.substr(r[static_cast<std::size_t>(i)].start, r[static_cast<std::size_t>(i)].length);
}

std::vector<Bytes> Memo::lines() const
{
    std::vector<Bytes> out;
    for (const Row& r : rows())
        out.push_back(text_.substr(r.start, r.length));
    return out;
}

// ---------------------------------------------------------------------------
// Mutations

void Memo::replaceBytes(std::size_t pos, std::size_t len, const Bytes& t, std::size_t caret)
{
    pos = std::min(pos, text_.size());
    len = std::min(len, text_.size() - pos);
    if (text_.compare(pos, len, t) == 0) {
        selStart_ = static_cast<int>(std::min(caret, text_.size()));
        selLength_ = 0;
        syncSelectionToWidget();
        return;
    }
    // A change whose edge touches a line break could split a CR LF, which the
    // widget holds as one character: then the widget gets the whole text.
    const bool edgeAtBreak = (pos > 0 && text_[pos - 1] == '\r') ||
                             (pos + len < text_.size() && text_[pos + len] == '\n') ||
                             (!t.empty() && (t.front() == '\n' || t.back() == '\r'));
    const int uFrom = unitsBefore(text_, pos);
    const int uTo = unitsBefore(text_, pos + len);
    text_.replace(pos, len, t);
    rowsValid_ = false;
    selStart_ = static_cast<int>(std::min(caret, text_.size()));
    selLength_ = 0;

    auto* te = static_cast<QPlainTextEdit*>(widget());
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
    if (edgeAtBreak || (pos == 0 && t.size() == text_.size())) {
        te->setPlainText(widgetText(text_));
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
    if (t == text_)
        return;
    replaceBytes(0, text_.size(), t, 0);
}

void Memo::addLine(const Bytes& l)
{
    // After a text that ends without a line break the break goes first: the
    // text grows by the line and two bytes either way.
    const bool atLineStart = text_.empty() || (text_.size() >= 2 && text_.compare(text_.size() - 2, 2, kCrLf) == 0);
    const Bytes add = atLineStart ? l + kCrLf : kCrLf + l;
    replaceBytes(text_.size(), 0, add, text_.size() + add.size());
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
    const std::size_t at = rows_[static_cast<std::size_t>(i)].start;
    replaceBytes(at, 0, l + kCrLf, at + l.size() + 2);
}

void Memo::deleteLine(int i)
{
    const auto& r = rows();
    if (i < 0 || i >= static_cast<int>(r.size()))
        return;
    const Row row = r[static_cast<std::size_t>(i)];
    // Up to where the next row starts: a paragraph's last row takes its line
    // break along, a wrapped row only its own bytes.
    std::size_t end = row.start + row.length;
    if (static_cast<std::size_t>(i) + 1 < r.size())
        end = r[static_cast<std::size_t>(i) + 1].start;
    else if (crLfAt(text_, end))
        end += 2;
    replaceBytes(row.start, end - row.start, {}, row.start);
}

void Memo::setLine(int i, const Bytes& l)
{
    const auto& r = rows();
    if (i < 0 || i >= static_cast<int>(r.size()))
        return;
    const Row row = r[static_cast<std::size_t>(i)];
    replaceBytes(row.start, row.length, l, row.start + l.size());
}

void Memo::clear()
{
    if (!text_.empty())
        replaceBytes(0, text_.size(), {}, 0);
}

bool Memo::replaceSelection(const Bytes& t, int limit)
{
    const std::size_t start = std::min(static_cast<std::size_t>(selStart_), text_.size());
    const std::size_t len = std::min(static_cast<std::size_t>(selLength_), text_.size() - start);
    Bytes in = t;
    if (limit > 0) {
        const long room = std::max(0L, static_cast<long>(limit) - static_cast<long>(text_.size() - len));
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
        replaceSelection(t, maxLength_);
}

// ---------------------------------------------------------------------------
// Selection

namespace {
// A position between the bytes of a character or of a CR LF moves to its start.
std::size_t snapDown(const Bytes& b, std::size_t p)
{
    p = std::min(p, b.size());
    if (text::isTrailByteAt(b, p))
        --p;
    if (p > 0 && p < b.size() && b[p - 1] == '\r' && b[p] == '\n')
        --p;
    return p;
}
} // namespace

void Memo::setSelStart(int pos)
{
    selStart_ = static_cast<int>(snapDown(text_, static_cast<std::size_t>(std::max(0, pos))));
    selLength_ = 0;
    syncSelectionToWidget();
}

void Memo::setSelLength(int len)
{
    const std::size_t end = snapDown(text_, static_cast<std::size_t>(selStart_) + static_cast<std::size_t>(std::max(0, len)));
    selLength_ = static_cast<int>(end) - selStart_;
    syncSelectionToWidget();
}

Bytes Memo::SelText() const
{
    return text_.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void Memo::showModelInWidget()
{
    auto* te = static_cast<QPlainTextEdit*>(widget());
    widgetStale_ = false;
    syncing_ = true;
    te->setPlainText(widgetText(text_));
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
    c.setPosition(unitsBefore(text_, static_cast<std::size_t>(selStart_)));
    c.setPosition(unitsBefore(text_, static_cast<std::size_t>(selStart_ + selLength_)), QTextCursor::KeepAnchor);
    te->setTextCursor(c);
    syncing_ = false;
}

void Memo::readSelection()
{
    const QTextCursor c = static_cast<QPlainTextEdit*>(widget())->textCursor();
    selStart_ = static_cast<int>(bytesBefore(text_, c.selectionStart()));
    selLength_ = static_cast<int>(bytesBefore(text_, c.selectionEnd())) - selStart_;
}

void Memo::widgetEdited()
{
    auto* te = static_cast<QPlainTextEdit*>(widget());
    const QString now = te->toPlainText();
    const QString before = widgetText(text_);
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
    const std::size_t from = bytesBefore(text_, static_cast<int>(head));
    const std::size_t to = bytesBefore(text_, static_cast<int>(before.size() - tail));
    const QString insertedQ = now.mid(head, now.size() - head - tail);
    Bytes inserted = modelText(insertedQ);
    bool cut = false;
    if (maxLength_ > 0) {
        const long room = std::max(0L, static_cast<long>(maxLength_) - static_cast<long>(text_.size() - (to - from)));
        if (inserted.size() > static_cast<std::size_t>(room)) {
            std::size_t keep = text::safeCut(inserted, static_cast<std::size_t>(room));
            if (keep > 0 && inserted[keep - 1] == '\r' && keep < inserted.size() && inserted[keep] == '\n')
                --keep;
            inserted.resize(keep);
            cut = true;
        }
    }
    text_.replace(from, to - from, inserted);
    rowsValid_ = false;
    if (cut || widgetText(inserted) != insertedQ) {
        // The widget shows more than we keep (cut, or a character CP932
        // lacks): show ours, caret after what went in.
        selStart_ = static_cast<int>(from + inserted.size());
        selLength_ = 0;
        syncing_ = true;
        te->setPlainText(widgetText(text_));
        syncing_ = false;
        syncSelectionToWidget();
    } else {
        readSelection();
    }
    if (widgetText(text_) != before)
        fire(OnChange);
}

// ---------------------------------------------------------------------------
// Properties, keys, files

void Memo::setWordWrap(bool w)
{
    wordWrap_ = w;
    rowsValid_ = false;
    static_cast<QPlainTextEdit*>(widget())->setLineWrapMode(w ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void Memo::setReadOnly(bool r)
{
    readOnly_ = r;
    static_cast<QPlainTextEdit*>(widget())->setReadOnly(r);
}

void Memo::applyFont()
{
    Control::applyFont();
    rowsValid_ = false;
    breaks_.clear();
}

bool Memo::handleEvent(QEvent* e)
{
    if (e->type() == QEvent::Show && widgetStale_)
        showModelInWidget();
    if (runKeyDown(e, OnKeyDown))
        return true;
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

void Memo::loadFromFile(const std::string& path)
{
    QFile f(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(fileMessage(path, " を開けません"));
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw FileError(fileMessage(path, " を読み込めません"));
    setText(withCrLf(Bytes(data.constData(), static_cast<std::size_t>(data.size()))));
}

void Memo::saveToFile(const std::string& path) const
{
    // The paragraphs as stored, each ended by CR LF; rows a wrap made are
    // not broken in the file.
    Bytes out = text_;
    if (!out.empty() && !(out.size() >= 2 && out.compare(out.size() - 2, 2, kCrLf) == 0))
        out += kCrLf;
    // Written whole to a temporary file that replaces the old one only when
    // complete, so a failed save leaves the old file as it was.
    QSaveFile f(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    const bool ok = f.open(QIODevice::WriteOnly) &&
                    f.write(out.data(), static_cast<qint64>(out.size())) == static_cast<qint64>(out.size()) &&
                    f.commit();
    if (!ok)
        throw FileError(fileMessage(path, " を作成できません"));
}

} // namespace mirelo::ui
