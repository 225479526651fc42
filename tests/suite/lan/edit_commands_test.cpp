/*
 * Checks that the three edit commands and their texts map onto each other, and that near misses in
 * case, blanks or line ends name no command.
 */
#include "suite/lan/edit_commands.h"

#include <gtest/gtest.h>

#include <string>

using namespace mirelo::lan;

namespace {

TEST(EditCommandsTest, ExactlyTheThreeTextsNameACommand)
{
    for (EditCommandKind c : {EditCommandKind::Undo, EditCommandKind::Del, EditCommandKind::Cls})
        EXPECT_EQ(parseEditCommand(editCommandText(c)), c);
    EXPECT_EQ(editCommandText(EditCommandKind::Undo), "undo");
    EXPECT_EQ(editCommandText(EditCommandKind::Del), "del");
    EXPECT_EQ(editCommandText(EditCommandKind::Cls), "cls");
    // The explicit length 4 keeps the trailing NUL; without it the string would be plain "del",
    // which is a command.
    const std::string others[] = {"UNDO", "Del", "cls ", " del", "undo\r\n", "", "clear", std::string("del\0", 4)};
    for (const std::string& other : others)
        EXPECT_FALSE(parseEditCommand(other)) << other;
}

} // namespace
