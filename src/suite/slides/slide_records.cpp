/*
 * Turns the comma-separated lines of a slide pre-roll into records and back. Reading goes from
 * SlideFieldSplit through a field table into the record's members; writing walks the same table,
 * so both directions share one field order. The small text helpers keep a value from breaking its
 * line or changing its kind.
 */
#include "suite/slides/slide_records.h"

#include "platform/text/cp932.h"

namespace mirelo::slides {

namespace {

// Places each field by its table number, which counts from 1; fields the line did not reach arrive
// empty.
template <typename Record, std::size_t N>
Record fromTable(const std::array<SlideField<Record>, N>& table, const SlideFields& fields)
{
    Record r;
    for (const SlideField<Record>& f : table)
        r.*f.value = fields[static_cast<std::size_t>(f.number - 1)];
    return r;
}

// The first field comes in apart from the record, already carrying its "-" or guard, so the loop
// starts at the second entry. recordField runs after that prefix is added, and the prefix
// therefore counts towards the byte limit.
template <typename Record, std::size_t N>
std::string toText(const std::array<SlideField<Record>, N>& table, const Record& r, std::string first)
{
    std::string line = recordField(first);
    for (std::size_t i = 1; i < N; ++i) {
        line += kFieldSeparator;
        line += recordField(r.*table[i].value);
    }
    return line;
}

} // namespace

SlideFields SlideFieldSplit(std::string_view line)
{
    SlideFields out;
    std::size_t field = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = line.find(kFieldSeparator, from);
        const std::size_t length = comma == std::string_view::npos ? line.size() - from : comma - from;
        const std::string_view piece = line.substr(from, length);
        // A comma beyond the 19th opens no field: the last field starts
        // again after it.
        out.fields[field].assign(piece.substr(0, text::safeCut(piece, kSlideFieldBytes)));
        if (comma == std::string_view::npos)
            break;
        // With 21 commas the index stays at 19 from the 19th on, extraCommas ends at 2, and the
        // last field keeps what follows the 21st.
        if (field + 1 < kSlideFieldCount)
            ++field;
        else
            ++out.extraCommas;
        from = comma + 1;
    }
    return out;
}

bool IsPageLine(std::string_view text) { return !text.empty() && text.front() == '-'; }

PageLine PageLine::fromFields(const SlideFields& fields) { return fromTable(kPageLineFields, fields); }

std::string PageLine::text() const { return toText(kPageLineFields, *this, pageTitleField(Title)); }

LineRecord LineRecord::fromFields(const SlideFields& fields) { return fromTable(kLineRecordFields, fields); }

std::string LineRecord::text() const { return toText(kLineRecordFields, *this, lineText(Text)); }

std::string recordField(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        if (c == kFieldSeparator)
            out += kFullWidthComma;
        else if (c == '\r' || c == '\n')
            out += ' ';
        else
            out += c;
    }
    // Cut only now, because each replaced comma grows from one byte to two: 200 commas become 400
    // bytes and keep 127 whole characters.
    out.resize(text::safeCut(out, kSlideFieldBytes));
    return out;
}

std::string withFullWidthCommas(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == kFieldSeparator)
            out += kFullWidthComma;
        else
            out += c;
    }
    return out;
}

std::string pageTitleField(std::string_view title)
{
    return IsPageLine(title) ? std::string(title) : "-" + std::string(title);
}

std::string lineText(std::string_view text)
{
    return IsPageLine(text) ? std::string(kPageMarkGuard) + std::string(text) : std::string(text);
}

// The amount is a view into the field, so the field's string must outlive the result. "r2" gives
// Breaks with "2"; a bare "r" gives Breaks with an empty amount.
Position readPosition(std::string_view field)
{
    if (field.empty())
        return {PositionForm::AsPrevious, {}};
    switch (field.front()) {
    case 'c': return {PositionForm::Continue, {}};
    case 'r': return {PositionForm::Breaks, field.substr(1)};
    case 'o': return {PositionForm::Offset, field.substr(1)};
    default: return {PositionForm::Absolute, field};
    }
}

} // namespace mirelo::slides
