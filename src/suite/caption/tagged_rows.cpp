// The tagged-row renderer of the caption screen.
#include "suite/caption/tagged_rows.h"

#include "platform/text/cp932.h"

#include <QFontMetrics>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace mirelo::caption {

namespace {

// The karaoke colouring of row r.
int karaokeOf(const CharacterKaraoke& k, int r)
{
    if (!k.on)
        return kKaraokeNone;
    if (r + 1 < k.row)
        return kKaraokeWhole;
    if (r + 1 == k.row && k.count > 0)
        return k.count;
    return kKaraokeNone;
}

void selectState(ui::Canvas& c, const TagRenderState& cur)
{
    c.Font.Color = cur.colour;
    c.Font.Size = cur.size;
}

// Walks one row's bytes: with a canvas it draws them, without it only
// follows the tags. topEnd, when given, records the state after each tag.
// What a walk without a canvas can gather: the lines its pieces touch.
struct ReachProbe {
    std::map<int, QFontMetrics> metrics; // by point size
    int from = INT_MAX, to = INT_MIN;
    void add(int a, int b)
    {
        if (b <= a)
            return;
        from = std::min(from, a);
        to = std::max(to, b);
    }
    const QFontMetrics& of(const ui::FontSpec& face, int size)
    {
        auto it = metrics.find(size);
        if (it == metrics.end()) {
            ui::FontSpec f = face;
            f.Size = size;
            it = metrics.emplace(size, QFontMetrics(ui::toCanvasQFont(f))).first;
        }
        return it->second;
    }
};

void walkRow(ui::Canvas* c, const std::string& text, int originY, const TaggedRowSettings& s, TagRenderState& cur,
             bool& carry, TagRenderState* topEnd, int karaoke, ReachProbe* probe = nullptr)
{
    int x = kRowLeft;
    int rubyStart = kRowLeft;
    int drawn = 0;
    const int rowY = originY + s.rowOffset();
    if (c) {
        c->Brush.Style = ui::BrushStyle::Clear;
        selectState(*c, cur);
    }
    const auto drawChar = [&](const std::string& ch) {
        if (probe) {
            // The glyph's ink about its baseline, a pixel more each way for
            // smoothing, and the outline copies around it.
            const QFontMetrics& m = probe->of(s.style.font, cur.size);
            const QRect ink = m.boundingRect(text::toQString(ch));
            const int edge = s.style.outline.on ? std::abs(s.style.outline.width) : 0;
            const int top = rowY - cur.rubyLift + m.ascent();
            probe->add(top + ink.top() - 1 - edge, top + ink.bottom() + 2 + edge);
        }
        if (!c)
            return;
        const int y = rowY - cur.rubyLift;
        ++drawn;
        // The edge, the character, and over it the karaoke colour while
        // karaoke has reached it.
        const bool sung = karaoke != kKaraokeNone && drawn <= karaoke;
        drawOutlinedWithText(*c, x, y, ch, s.style.outline, cur.colour, false,
                             sung ? std::optional<ui::Color>(s.karaoke.colour) : std::nullopt);
        x = c->PenPos().x();
    };

    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char b = text[i];
        if (text::isLeadByte(b)) {
            carry = false;
            // A lead byte the line cut off is drawn on its own.
            const std::size_t len = i + 1 < n ? 2 : 1;
            drawChar(text.substr(i, len));
            i += len;
            continue;
        }
        ++i;
        if (b == kTagMark) {
            carry = true;
            continue;
        }
        if (!carry) {
            drawChar(std::string(1, b));
            continue;
        }
        carry = false;
        if (b == '0') {
            cur.colour = s.style.font.Color;
        } else if (b >= '1' && b <= '8') {
            cur.colour = s.colours[static_cast<std::size_t>(b - '1')];
        } else if (b >= 'a' && b <= 'h') {
            const ui::Bitmap* picture = s.pictures[static_cast<std::size_t>(b - 'a')];
            if (picture && !picture->Empty() && cur.cellWidth > 0) {
                const int y = rowY - cur.rubyLift;
                if (c)
                    c->StretchDraw(ui::Rect{x, y, x + cur.cellWidth, y + cur.cellHeight}, *picture);
                if (probe)
                    probe->add(y, y + cur.cellHeight);
            }
        } else if (b == 'r' && s.ruby.on) {
            cur.size = s.ruby.size;
            rubyStart = x;
            x += s.ruby.indent;
            cur.rubyLift = s.ruby.raise;
            cur.cellWidth = s.cells.rubyWidth;
            cur.cellHeight = s.cells.rubyHeight;
        } else if (b == 's' && s.ruby.on) {
            cur.size = s.style.font.Size;
            x = rubyStart;
            cur.rubyLift = 0;
            cur.cellWidth = s.cells.baseWidth;
            cur.cellHeight = s.cells.baseHeight;
        }
        if (c)
            selectState(*c, cur);
        if (topEnd) {
            topEnd->colour = cur.colour;
            if (s.ruby.on) {
                topEnd->size = cur.size;
                topEnd->rubyLift = cur.rubyLift;
                topEnd->cellWidth = cur.cellWidth;
                topEnd->cellHeight = cur.cellHeight;
            }
        }
    }
}

// The current state takes the carried one: its colour, and with ruby on
// its size, lift and cell; without ruby the size, lift and cell are the
// plain ones, so a reading left open while ruby was on does not stay raised
// after ruby is switched off.
void takeCarried(const TaggedRowSettings& s, TagRowState& state)
{
    if (s.ruby.on) {
        state.Current = state.CarriedState;
        // A state never taken with ruby on has no size yet.
        if (state.Current.size == 0)
            state.Current.size = s.style.font.Size;
    } else {
        state.Current = s.plainState();
        state.Current.colour = state.CarriedState.colour;
    }
}

// Row 0 of a frame whose shown line has moved on since the last hand-over:
// the top row's end state becomes the state frames start from.
void handOver(int shownLine, const TaggedRowSettings& s, TagRowState& state)
{
    if (state.CarryLine == shownLine)
        return;
    state.CarryLine = shownLine;
    state.CarriedState.colour = state.TopRowEndState.colour;
    if (s.ruby.on) {
        state.CarriedState.size = state.TopRowEndState.size;
        state.CarriedState.rubyLift = state.TopRowEndState.rubyLift;
        state.CarriedState.cellWidth = state.TopRowEndState.cellWidth;
        state.CarriedState.cellHeight = state.TopRowEndState.cellHeight;
    }
    takeCarried(s, state);
}

void startFrame(bool tagCarry, const TaggedRowSettings& s, TagRowState& state)
{
    takeCarried(s, state);
    state.TagCarry = tagCarry;
}

const std::string& rowText(const std::vector<std::string>& rows, int i)
{
    static const std::string empty;
    return i >= 0 && static_cast<std::size_t>(i) < rows.size() ? rows[static_cast<std::size_t>(i)] : empty;
}

int originOf(const RowGeometry& g, int r) { return r * g.spacing - g.subStep * g.step; }

} // namespace

TagCells tagCellsOn(const ui::Canvas& c, int pictureWidthBlanks, int rubySize, int displayFontSize)
{
    const std::string blank = text::sj("　");
    TagCells cells;
    // A typed width is held within what a screen can show, so that the
    // products below stay inside an int; no width draws no picture, as a
    // negative one did.
    cells.baseWidth = std::clamp(pictureWidthBlanks, 0, kMaxPictureWidthBlanks) * c.TextWidth(blank);
    cells.baseHeight = c.TextHeight(blank);
    if (displayFontSize != 0) {
        cells.rubyWidth = static_cast<int>(static_cast<long long>(rubySize) * cells.baseWidth / displayFontSize);
        cells.rubyHeight = static_cast<int>(static_cast<long long>(rubySize) * cells.baseHeight / displayFontSize);
    } else {
        cells.rubyWidth = cells.baseWidth;
        cells.rubyHeight = cells.baseHeight;
    }
    return cells;
}

TagCells tagCellsFor(const ui::FontSpec& displayFont, int pictureWidthBlanks, int rubySize)
{
    ui::Bitmap probe;
    probe.Canvas().Font = displayFont;
    return tagCellsOn(probe.Canvas(), pictureWidthBlanks, rubySize, displayFont.Size);
}

int karaokeRow(int& karaokeLine, int shownLine, int displayRows)
{
    const int top = shownLine - displayRows;
    const int k = karaokeLine - top;
    if (k < 0)
        karaokeLine = top;
    return k;
}

TagRenderState TaggedRowSettings::plainState() const
{
    return TagRenderState{style.font.Color, style.font.Size, 0, cells.baseWidth, cells.baseHeight};
}

void TagRowState::restart(const TagRenderState& s)
{
    Current = TopRowEndState = CarriedState = s;
}

void TagRowState::takeFontColour(ui::Color colour)
{
    Current.colour = TopRowEndState.colour = CarriedState.colour = colour;
}

void TagRowState::takeFontSize(int size)
{
    Current.size = TopRowEndState.size = CarriedState.size = size;
}

bool endsWithTagMark(std::string_view line)
{
    if (line.empty() || line.back() != kTagMark)
        return false;
    return !text::isTrailByteAt(line, line.size() - 1);
}

void drawTaggedRow(ui::Bitmap& target, int r, const std::string& text, const RowGeometry& g, int shownLine,
                   const TaggedRowSettings& s, TagRowState& state, int dy)
{
    ui::Canvas& c = target.Canvas();
    if (r == 0) {
        handOver(shownLine, s, state);
    }
    walkRow(&c, text, originOf(g, r) + dy, s, state.Current, state.TagCarry, r == 0 ? &state.TopRowEndState : nullptr,
            karaokeOf(s.karaoke, r));
}

void drawTaggedRows(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows, int shownLine,
                    bool tagCarry, const TaggedRowSettings& s, TagRowState& state)
{
    ui::Canvas& c = target.Canvas();
    const ui::CanvasFont own = c.Font;
    c.Font = ui::CanvasFont(s.style.font);
    startFrame(tagCarry, s, state);
    for (int r = 0; r <= g.rows; ++r)
        drawTaggedRow(target, r, rowText(rows, r), g, shownLine, s, state);
    c.Font = own;
}

std::vector<TaggedRowStart> planTaggedRows(const RowGeometry& g, const std::vector<std::string>& rows, int shownLine,
                                           bool tagCarry, const TaggedRowSettings& s, TagRowState& state)
{
    std::vector<TaggedRowStart> starts;
    startFrame(tagCarry, s, state);
    for (int r = 0; r <= g.rows; ++r) {
        if (r == 0)
            handOver(shownLine, s, state);
        const int karaoke = karaokeOf(s.karaoke, r);
        starts.push_back(TaggedRowStart{state.Current, state.TagCarry, karaoke});
        walkRow(nullptr, rowText(rows, r), 0, s, state.Current, state.TagCarry,
                r == 0 ? &state.TopRowEndState : nullptr, karaoke);
    }
    return starts;
}

void drawPlannedRows(ui::Bitmap& target, const RowGeometry& g, const std::vector<std::string>& rows,
                     const std::vector<TaggedRowStart>& starts, const TaggedRowSettings& s, int dy,
                     const std::vector<char>* only)
{
    ui::Canvas& c = target.Canvas();
    const ui::CanvasFont own = c.Font;
    c.Font = ui::CanvasFont(s.style.font);
    for (std::size_t r = 0; r < starts.size(); ++r) {
        if (only && (r >= only->size() || !(*only)[r]))
            continue;
        TagRenderState cur = starts[r].state;
        bool carry = starts[r].carry;
        walkRow(&c, rowText(rows, static_cast<int>(r)), originOf(g, static_cast<int>(r)) + dy, s, cur, carry, nullptr,
                starts[r].karaoke);
    }
    c.Font = own;
}

RowReach taggedRowReach(const std::string& text, const TaggedRowStart& start, const TaggedRowSettings& s)
{
    ReachProbe probe;
    TagRenderState cur = start.state;
    bool carry = start.carry;
    walkRow(nullptr, text, 0, s, cur, carry, nullptr, start.karaoke, &probe);
    if (probe.to <= probe.from)
        return RowReach{};
    return RowReach{probe.from, probe.to};
}

} // namespace mirelo::caption
