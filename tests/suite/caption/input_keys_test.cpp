/*
 * Drives the shared function keys against a fake input part that holds plain lines and a byte
 * count for its display. InputKeys reaches the texts, the switches and the other effects through
 * the InputKeysView the fake implements. The fake logs most effects in `done`, in the order they
 * happen, so a test can compare the sequence as well as the result. One test sends key codes
 * through keyDown; the others call single operations directly, with texts and sizes chosen to
 * reach their edges.
 */
#include "suite/caption/input_keys.h"

#include "platform/text/cp932.h"
#include "platform/values/virtual_key_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

// An input part of plain lines and a display of so many bytes; every
// effect beyond the texts is written down.
class FakeInputPart final : public InputKeysView {
public:
    bool correction = false, bracket = false, del = false;
    std::vector<std::string> lines;
    std::string selection;
    std::string name;
    bool ownLines = true;
    // Starts well above 0, so that the 2 bytes a deletion takes off cannot wrap the unsigned count
    // round.
    std::size_t display = 100;
    int charSize = 11, fontSize = 11;
    std::vector<std::string> done;
    long long edited = 0;

    bool correctionKey() const override { return correction; }
    bool bracketKey() const override { return bracket; }
    bool deleteKey() const override { return del; }
    void putMemoRow(int key) override { done.push_back("memo " + std::to_string(key - ui::kVkF1 + 1)); }
    int inputLineCount() const override { return static_cast<int>(lines.size()); }
    // `at` throws on an index outside the lines, so a key that reads past the end of the input
    // fails its test.
    std::string inputLine(int i) const override { return lines.at(static_cast<std::size_t>(i)); }
    void setInputLine(int i, const std::string& text) override { lines.at(static_cast<std::size_t>(i)) = text; }
    void clearInput() override
    {
        lines.clear();
        done.push_back("cleared");
    }
    // Replaces every line and is not logged; the tests see it in the lines themselves.
    void setInputText(const std::string& text) override { lines = {text}; }
    KeyTexts correctionFrame() const override { return {"<", ">"}; }
    std::string displaySelection() const override { return selection; }
    KeyTexts brackets(bool shifted) const override
    {
        if (shifted)
            return {"#", "#"};
        return {"(", ")"};
    }
    std::string speakerName() const override { return name; }
    void bracketsPut() override { done.push_back("caret"); }
    void undoLastInput(bool after) override { done.push_back(after ? "undo after" : "undo before"); }
    bool showsOwnLines() const override { return ownLines; }
    std::size_t displayBytes() const override { return display; }
    void deleteLastDisplayedChar() override
    {
        display -= 2;
        done.push_back("del here");
    }
    // Clearing makes this display longer, so the change reported after it is positive: 100 to 140
    // gives 40.
    void clearScreen() override
    {
        display += 40;
        done.push_back("cls here");
    }
    void displayEditedByKey(long long bytes) override { edited = bytes; }
    void sendEditCommand(bool clear) override { done.push_back(clear ? "cls sent" : "del sent"); }
    int inputCharSize() const override { return charSize; }
    int inputFontSize() const override { return fontSize; }
    void setInputCharSize(int size) override
    {
        charSize = size;
        done.push_back("size " + std::to_string(size));
    }
};

using Done = std::vector<std::string>;

TEST(InputKeys, EachSharedKeyDoesItsOwnUseOrPutsItsMemoRow)
{
    struct Case {
        int key;
        bool shift, switchOn;
        bool handled;
        Done done;
    };
    // With its switch off a shared key still counts as handled, because it puts a memo row. Where
    // `handled` is false the log must stay empty, even with every switch on.
    const Case cases[] = {
        {ui::kVkF7, false, true, true, {"cleared"}},
        {ui::kVkF7, false, false, true, {"memo 7"}},
        {ui::kVkF8, false, true, true, {"caret"}},
        {ui::kVkF8, true, false, true, {"memo 8"}},
        // F9 has no switch: it always takes the last input back.
        {ui::kVkF9, false, false, true, {"undo before"}},
        {ui::kVkF9, true, true, true, {"undo after"}},
        {ui::kVkF11, false, true, true, {"del here", "del sent"}},
        {ui::kVkF11, true, true, true, {"cls here", "cls sent"}},
        {ui::kVkF11, false, false, true, {"memo 11"}},
        // The other keys are each program's own.
        {ui::kVkF1, false, true, false, {}},
        {ui::kVkF10, false, true, false, {}},
        {ui::kVkF12, false, true, false, {}},
        {ui::kVkEscape, false, true, false, {}},
        {'A', true, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << (c.shift ? " with Shift" : "")
                                        << (c.switchOn ? " switch on" : " switch off"));
        FakeInputPart p;
        p.lines = {"text"};
        p.correction = p.bracket = p.del = c.switchOn;
        EXPECT_EQ(InputKeys(p).keyDown(c.key, c.shift), c.handled);
        EXPECT_EQ(p.done, c.done);
    }
}

TEST(InputKeys, F7PutsTheCorrectionLineOfTheDisplaySelection)
{
    struct Case {
        const char* name;
        std::string selection, line;
    };
    const std::string kanji = text::sj("漢");
    // The frame is not part of the 253 bytes. 130 kanji are 260 bytes and byte 253 is the first
    // half of the 127th, so 126 stay and the framed line has 254 bytes. In the last case, dropping
    // the breaks before the cut would let one y in behind the 252 x.
    const Case cases[] = {
        {"plain", "typo", "<typo>"},
        {"line breaks dropped", "a\r\nb\r\n", "<ab>"},
        {"nothing selected", "", "<>"},
        // 253 bytes at most, and never half a character: the 127th kanji
        // would end at byte 254.
        {"long", [&] {
             std::string s;
             for (int i = 0; i < 130; ++i)
                 s += kanji;
             return s;
         }(),
         [&] {
             std::string s = "<";
             for (int i = 0; i < 126; ++i)
                 s += kanji;
             return s + ">";
         }()},
        // The cut comes first: the CR at byte 253 is in it and dropped.
        {"breaks at the cut", std::string(252, 'x') + "\r\nyy", "<" + std::string(252, 'x') + ">"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeInputPart p;
        // Two old lines, so that a result of one line shows the whole input was replaced and not
        // just its first line.
        p.lines = {"what was typed", "second"};
        p.selection = c.selection;
        InputKeys(p).putCorrectionLine();
        EXPECT_EQ(p.done, Done{"cleared"});
        EXPECT_EQ(p.lines, std::vector<std::string>{c.line});
    }
}

TEST(InputKeys, F8BracketsTheInputAroundAFirstSpeakerName)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string speaker;
        bool shifted;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"empty input", {}, "", false, {"()"}},
        {"one line", {"abc"}, "", false, {"(abc)"}},
        {"Shift+F8", {"abc"}, "", true, {"#abc#"}},
        {"several lines", {"one", "two", "three"}, "", false, {"(one", "two", "three)"}},
        {"after the speaker name", {"Sato: hi", "there"}, "Sato: ", false, {"Sato: (hi", "there)"}},
        {"a name not in front", {"hi Sato: ", "x"}, "Sato: ", false, {"(hi Sato: ", "x)"}},
        {"the name alone", {"Sato: "}, "Sato: ", false, {"Sato: ()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeInputPart p;
        p.lines = c.lines;
        p.name = c.speaker;
        InputKeys(p).wrapInput(c.shifted);
        EXPECT_EQ(p.lines, c.after);
        // The caret is placed once for each wrap, however many lines the input has.
        EXPECT_EQ(p.done, Done{"caret"});
    }
}

TEST(InputKeys, F11EditsTheOwnScreenOnlyWhereItShowsOwnLinesAndAlwaysTellsTheMembers)
{
    struct Case {
        bool clear, ownLines;
        Done done;
        long long edited;
    };
    // The edit of the own screen comes before the command that is sent. `edited` is the display's
    // bytes after the edit minus those before: 98 - 100 = -2. Where the screen does not show its
    // own lines the display is left alone and the value stays 0, but the command still goes out.
    const Case cases[] = {
        {false, true, {"del here", "del sent"}, -2},
        {true, true, {"cls here", "cls sent"}, 40},
        {false, false, {"del sent"}, 0},
        {true, false, {"cls sent"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.clear ? "cls" : "del") << (c.ownLines ? " shown here" : " not here"));
        FakeInputPart p;
        p.ownLines = c.ownLines;
        InputKeys(p).deleteOrClear(c.clear);
        EXPECT_EQ(p.done, c.done);
        EXPECT_EQ(p.edited, c.edited);
    }
}

TEST(InputKeys, TheCharacterSizeGoesBackToTheInputFontsOnlyWhenItDiffers)
{
    FakeInputPart p;
    p.charSize = 18;
    InputKeys keys(p);
    keys.resetInputCharSize();
    EXPECT_EQ(p.charSize, 11);
    // The sizes are now both 11, so this call sets nothing and the log keeps the single entry of
    // the first.
    keys.resetInputCharSize();
    EXPECT_EQ(p.done, Done{"size 11"});
}

} // namespace
} // namespace mirelo::caption
