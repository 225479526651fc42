/*
 * Runs the monitor texts both ways: from an input's content and the last key to the texts sent
 * out, and from a received text to its kind, its sender or its row. The partner gets tokens such
 * as "$clear$", which classifyMonitorText turns back into kinds. The members get the own address,
 * a comma and either the typed text or a readable mark, which parseMemberMonitorText splits and
 * memberMonitorRowText may show as a blank. The erase mark is a parameter, so both editions' marks
 * go through the same builder.
 */
#include "suite/lan/monitor_texts.h"

#include "suite/lan/text_line.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mirelo::lan;
using mirelo::text::sj;

namespace {

// Backspace and Escape are the keys that turn an empty first line into an erase. Shift stands in
// the cases for a key that leaves it a plain empty line.
constexpr int kBackspace = 8;
constexpr int kEscape = 27;
constexpr int kShift = 16;

TEST(MonitorTextsTest, WhatThePartnerAndTheMembersAreSent)
{
    struct Case {
        std::string input;
        int key;
        std::string toPartner;
        std::string toMembers; // after the own address and ","
    };
    const std::string erase = sj("・消去・");
    // The key counts only when the first line is empty. A text with a filled first line goes out
    // whole, its line breaks and commas included, so "one\r\ntwo,three" arrives unchanged at both
    // ends.
    const std::vector<Case> cases = {
        {"a", 'A', "a", "a"},
        {"one\r\ntwo,three", kShift, "one\r\ntwo,three", "one\r\ntwo,three"},
        {"", kBackspace, "$clear$", erase},
        {"", kEscape, "$clear$", erase},
        {"", kShift, "$null$", sj("$改行$")},
        // The first line decides, whatever follows it.
        {"\r\nsecond", kBackspace, "$clear$", erase},
        {"\r\nsecond", 'S', "$null$", sj("$改行$")},
        // An erase key on an input that still holds text sends the text.
        {"left", kBackspace, "left", "left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input + " key " + std::to_string(c.key));
        EXPECT_EQ(buildMonitorText(c.input, c.key), c.toPartner);
        EXPECT_EQ(buildMemberMonitorText("192.168.1.11", c.input, c.key, displayEraseMark()),
                  "192.168.1.11," + c.toMembers);
    }
}

TEST(MonitorTextsTest, EachEditionSendsItsOwnEraseMarkToTheMembers)
{
    const std::string inputMark = sj("●消去●");
    EXPECT_EQ(inputEditionEraseMark(), inputMark);
    EXPECT_EQ(buildMemberMonitorText("10.0.0.2", "", kBackspace, inputEditionEraseMark()), "10.0.0.2," + inputMark);
    EXPECT_EQ(buildMemberMonitorText("10.0.0.2", "\r\nx", kEscape, inputEditionEraseMark()),
              "10.0.0.2," + inputMark);
    // The mark only stands in for an erased input, never for typed text or
    // the empty-line token.
    EXPECT_EQ(buildMemberMonitorText("10.0.0.2", "", kShift, inputEditionEraseMark()), "10.0.0.2," + sj("$改行$"));
    EXPECT_EQ(buildMemberMonitorText("10.0.0.2", "ab", kBackspace, inputEditionEraseMark()), "10.0.0.2,ab");
    // A row with its blanking switch on shows the input edition's sent mark
    // as a blank, not the display edition's.
    EXPECT_EQ(memberMonitorRowText(inputMark, true), " ");
    EXPECT_EQ(memberMonitorRowText(displayEraseMark(), true), displayEraseMark());
}

TEST(MonitorTextsTest, MonitorPortTextsAreTestedInOrder)
{
    // Apart from "$set$", which brings its fields along, a token must match whole and in its exact
    // case: a trailing blank or capitals make it ordinary text. An empty string is ordinary text
    // too, since an empty line travels as "$null$".
    const std::vector<std::pair<std::string, MonitorTextKind>> cases = {
        {"$null$", MonitorTextKind::Empty},
        {"$clear$", MonitorTextKind::Erased},
        {"$send$", MonitorTextKind::RemoteSettings},
        {"$set$,101,x", MonitorTextKind::RemoteSettings},
        {"$end$", MonitorTextKind::RemoteSettings},
        {"$send$ ", MonitorTextKind::Text},
        {"$NULL$", MonitorTextKind::Text},
        {"$null$x", MonitorTextKind::Text},
        {"", MonitorTextKind::Text},
        {sj("入力中"), MonitorTextKind::Text},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(classifyMonitorText(text, MonitorSendToken::SettingsRequest), kind) << text;
}

TEST(MonitorTextsTest, MemberMonitorSplitsAtTheFirstCommaAndRowsMayBlankTheMarks)
{
    // Only the first comma separates, so commas typed by the member survive in the text. A lone
    // "," still parses, into two empty fields, while a text without a comma gives no value at all.
    const auto m = parseMemberMonitorText("192.168.1.11,a,b,,c");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->address, "192.168.1.11");
    EXPECT_EQ(m->text, "a,b,,c");
    const auto empty = parseMemberMonitorText(",");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->address, "");
    EXPECT_EQ(empty->text, "");
    EXPECT_FALSE(parseMemberMonitorText("192.168.1.11"));

    struct Case {
        std::string text;
        bool blank;
        std::string shown;
    };
    // A blanked mark becomes one blank, not an empty string. With the switch off the same marks
    // are shown as they came.
    const std::vector<Case> rows = {
        {inputEditionEraseMark(), true, " "},
        {emptyLineToken(), true, " "},
        {inputEditionEraseMark(), false, inputEditionEraseMark()},
        {emptyLineToken(), false, emptyLineToken()},
        // The display edition's own erase mark is never blanked.
        {displayEraseMark(), true, displayEraseMark()},
        {"typing", true, "typing"},
    };
    for (const Case& c : rows)
        EXPECT_EQ(memberMonitorRowText(c.text, c.blank), c.shown) << c.text << " " << c.blank;
}

} // namespace
