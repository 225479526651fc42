/*
 * Joins time, mark and rest with plain commas; a comma inside one of them is not escaped.
 */
#include "suite/logs/record_line.h"

#include "suite/lan/text_line.h"

namespace mirelo::logs {

std::string recordLine(int msSinceMidnight, std::string_view mark, std::string_view rest)
{
    std::string line = lan::timeOfDayText(msSinceMidnight);
    line += ',';
    line += mark;
    line += ',';
    line += rest;
    return line;
}

} // namespace mirelo::logs
