#pragma once
// A line of the record page: what came (or went) and when, as the
// programs write it while their record switch is on. The time of day in
// decimal without leading zeros, then the sender's mark ("[" address "]",
// or the own mark), then the rest, joined by ",": "9:5:3:7,[192.168.1.11],L1".
// A kind in full-width brackets ("（送修正）", "（Ｕｎｄｏ）") opens the rest
// where the line says what it was.

#include <string>
#include <string_view>

namespace mirelo::logs {

std::string recordLine(int msSinceMidnight, std::string_view mark, std::string_view rest);

} // namespace mirelo::logs
