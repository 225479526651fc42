// The edit-command receiver takes whatever arrives on the LAN: one display
// edition gets every input as an edit-command datagram from another host,
// under switches chosen by its first byte, after the same bytes (of whole
// characters) as a caption line now and then, and followed by an own F9 now
// and then. No crash, and the display box keeps whole characters and its
// length cache the truth.
#include "fuzz_display.h"
#include "fuzz_application.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

using testing::ofWholeCharacters;

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_edit_command")
    {
        display::Tvesk2e& w = display.w();
        w.CheckBox16->setChecked(true); // an undo redraws at once
        w.Edit20->setText("6");         // folds of a few columns
        display.program->karaokeRemoteWindow().CheckBox1->setChecked(true);
    }
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

} // namespace

// The first byte: bit 0 "空行のみ改行", bit 1 send-to-all, bit 2 input off
// the LAN, bit 3 a caption line first, bit 4 folding, bits 5 and 6 the two
// take-back options, bit 7 an own F9 afterwards. Then the caption line, and
// after a byte 0xFF the command.
std::vector<std::string> mireloFuzzSeeds()
{
    return {
        "\x08" "abc\xFFundo",
        "\x09" "\x81\x81" "a\xFF" "del",          // joined, "＝" and a letter
        "\x08" "\x82\xa0\xFF" "del",
        "\x00" "cls",
        "\x88" "\x82\xa0\x82\xa2\xFFundo",       // a line, a member's undo, own F9
        "\xe9" "\x81\x81" "a\xFF" "cls",          // joined, both options, own F9
        "\x1a" "abcdefghijklmn\xFFundo",           // folded, send-to-all
        "\x04" "cls",                             // off the LAN
        "\x08" "x\xFFUNDO",
        "\x08" "y\xFF" "cls ",
        std::string("\x08" "z\xFF" "del\0\0\0", 9),
        "\x08" "w\xFF" + std::string(256, 'd'),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    display::Tvesk2e& main = w.display.w();
    w.clearNowAndThen();
    if (size < 2)
        return 0; // switches and a datagram, which is never empty

    const unsigned char first = data[0];
    main.CheckBox8->setChecked((first & 0x01) != 0);
    main.CheckBox73->setChecked((first & 0x02) != 0);
    main.CheckBox22->setChecked((first & 0x04) == 0);
    main.CheckBox45->setChecked((first & 0x10) != 0);
    main.CheckBox35->setChecked((first & 0x20) != 0);
    main.CheckBox36->setChecked((first & 0x40) != 0);

    // A byte 0xFF parts the caption line from the command; without one the
    // same bytes are both.
    const std::string bytes = testing::datagramOf(data, size);
    const std::size_t cut = bytes.find('\xFF');
    const std::string caption = bytes.substr(0, cut);
    const std::string command = cut == std::string::npos ? bytes : bytes.substr(cut + 1);
    // The caption line is made of whole characters, so that a half character
    // in the box can only come from a cut: the receiver's cleaning passes a
    // lone lead byte on.
    if ((first & 0x08) != 0 && !caption.empty())
        w.send(main.NMUDP1->LocalPort(), ofWholeCharacters(caption));
    if (!command.empty())
        w.send(main.NMUDP9->LocalPort(), command);
    w.lan.clock.runUntilIdle();
    if ((first & 0x80) != 0) {
        main.UndoLastInput((first & 0x01) != 0);
        w.lan.clock.runUntilIdle();
        main.RichEdit1->clear();
    }
    w.forget();

    const std::string text = main.RichEdit2->Text();
    if (!testing::wholeCharacters(text))
        w.fail("a cut left half a character in the display box");
    if (main.Screen.boxLength() != text.size())
        w.fail("the display box's length cache lost a change");
    return 0;
}
