/*
 * Checks that a record line is the milliseconds since midnight split into hours, minutes, seconds
 * and milliseconds, then the mark and the rest, joined by commas: 32703007 gives 9:5:3:7.
 */
#include "suite/logs/record_line.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace {

using mirelo::logs::recordLine;
using mirelo::text::sj;

TEST(RecordLineTest, TimeWithoutLeadingZerosThenMarkThenRest)
{
    const int t = ((9 * 60 + 5) * 60 + 3) * 1000 + 7;
    EXPECT_EQ(recordLine(t, "[192.168.1.11]", "L1"), "9:5:3:7,[192.168.1.11],L1");
    EXPECT_EQ(recordLine(0, "[10.0.0.1]", sj("（Ｕｎｄｏ）")), "0:0:0:0,[10.0.0.1]," + sj("（Ｕｎｄｏ）"));
    EXPECT_EQ(recordLine(86399999, "[a]", ""), "23:59:59:999,[a],");
}

} // namespace
