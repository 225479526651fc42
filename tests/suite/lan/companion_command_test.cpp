// The execute command a caption line goes to the companion program with.
#include "suite/lan/companion_command.h"

#include "suite/lan/text_line.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace mirelo::lan {
namespace {

using text::sj;

TEST(CompanionCommand, BreaksTheLineAsTheJoiningModeSays)
{
    struct Case {
        std::string line;
        bool joining;
        std::string command;
    };
    const Case cases[] = {
        {sj("あ"), true, "\x5b\x53\x65\x6e\x64\x28\x82\xa0\x29\x5d"},
        {emptyLineToken(), true, "\x5b\x53\x65\x6e\x64\x28\x0d\x0a\x29\x5d"},
        {sj("あ"), false, "\x5b\x53\x65\x6e\x64\x28\x82\xa0\x0d\x0a\x29\x5d"},
        {emptyLineToken(), false, "[Send(\r\n)]"},
        {"plain caption", false, "[Send(plain caption\r\n)]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(companionCommand(c.line, c.joining), c.command) << c.line;
}

TEST(CompanionCommand, ALineCannotCloseTheCommandOrOpenOneOfItsOwn)
{
    EXPECT_EQ(companionCommand("a)][Exec(rm)][Send(b", true), sj("[Send(a)］［Exec(rm)］［Send(b)]"));
    // Control bytes go; a double-byte character whose trail byte is "["
    // or "]" stays whole ("ー" is 81 5B, "‐" 81 5D).
    EXPECT_EQ(companionCommand(std::string("x\r\ny\t\x1b\x7f") + sj("ー‐"), true), "[Send(xy" + sj("ー‐") + ")]");
    // A lead byte cut off at the end is no character.
    EXPECT_EQ(companionCommand("z\x82", true), "[Send(z)]");
}

} // namespace
} // namespace mirelo::lan
