// The input part's key map on a settled input edition: each input is a
// run of keys as the keyboard gives them (Qt key events on the input
// part's widget). The first byte sets the switches the keys read; then
// each pair of bytes is one key (which key, and its modifiers). No crash,
// the input and the display never hold half a character, and a commit
// never takes more than a line may hold.
#include "input-edition/tool_windows/function_key_memo_window.h"

#include "../platform/ui/key_events.h"
#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_input_keys";
constexpr const char* kOwn = "192.168.1.10";

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct Key {
    int qt;
    const char* text; // what the key types, UTF-8
};

const Key kKeys[] = {
    {Qt::Key_Return, "\r"}, {Qt::Key_Escape, "\x1b"}, {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, ""},
    {Qt::Key_F1, ""},       {Qt::Key_F2, ""},         {Qt::Key_F3, ""},          {Qt::Key_F4, ""},
    {Qt::Key_F5, ""},       {Qt::Key_F6, ""},         {Qt::Key_F7, ""},          {Qt::Key_F8, ""},
    {Qt::Key_F9, ""},       {Qt::Key_F10, ""},        {Qt::Key_F11, ""},         {Qt::Key_F12, ""},
    {Qt::Key_Space, " "},   {Qt::Key_A, "a"},         {Qt::Key_B, "b"},          {Qt::Key_Z, "z"},
    {Qt::Key_Left, ""},     {Qt::Key_Right, ""},      {Qt::Key_Home, ""},        {Qt::Key_End, ""},
    {Qt::Key_Up, ""},       {Qt::Key_Down, ""},       {Qt::Key_Henkan, ""},      {Qt::Key_1, "1"},
};
constexpr std::size_t kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]);

struct World : FuzzedInputEdition {
    int inputs = 0;

    World() : FuzzedInputEdition(kTarget, {std::string(kOwn) + "/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false); // notices would pile up
        w.CheckBox6->setChecked(true);
        setMembers({{"192.168.1.21", true}, {"192.168.1.22", true}});
        w.MemberTable.makePartner(0);
        w.NMUDP2->setRemoteHost("192.168.1.21");
        w.CheckBox12->setChecked(true);
        w.Edit31->setText(text::sj("山田："));
        input::TForm5& memo = program->functionKeyMemoWindow();
        memo.Edit56->setText(text::sj("（拍手）"));
        memo.Edit57->setText(text::sj("「」"));
        memo.CheckBox3->setChecked(true);
        memo.Edit65->setText("x");
        w.RichEdit1->SetFocus();
    }
};

World& world() { return fuzzWorld<World>(); }

bool whole(const std::string& t) { return text::safeCut(t, t.size()) == t.size(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x00", 1) + "\x11\x00\x12\x00\x00\x00",     // a, b, Enter
        std::string("\xff") + "\x0b\x01\x0b\x00\x0f\x00\x0c\x00", // F8 Shift, F8, F12, F9
        std::string("\x55") + "\x01\x00\x13\x02\x0e\x01\x0e\x00", // Esc, Ctrl+Z, Shift+F11, F11
        std::string("\xaa") + "\x10\x00\x1a\x00\x10\x00\x1a\x00", // space, convert
        std::string("\x0f") + "\x0a\x00\x05\x00\x06\x00\x0d\x00", // F7, F2, F3, F10
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& world_ = world();
    input::Tvesk2e& w = world_.program->mainWindow();
    if (size < 1)
        return 0;
    const unsigned char s = data[0];
    w.CheckBox43->setChecked((s & 0x01) != 0);
    w.CheckBox47->setChecked((s & 0x02) != 0);
    w.CheckBox52->setChecked((s & 0x04) != 0);
    w.CheckBox53->setChecked((s & 0x08) != 0);
    w.CheckBox13->setChecked((s & 0x10) != 0);
    w.CheckBox70->setChecked((s & 0x20) != 0);
    w.CheckBox74->setChecked((s & 0x40) != 0);
    w.CheckBox63->setChecked((s & 0x40) != 0);
    w.CheckBox73->setChecked((s & 0x80) != 0);
    w.CheckBox58->setChecked((s & 0x03) == 0x03);
    // Now and then both boxes start empty again, so that a run does not
    // check ever longer texts.
    if (++world_.inputs % 200 == 0) {
        w.RichEdit1->clear();
        w.RichEdit2->clear();
    }
    // Some of the display selected, for F7.
    const std::string shown = w.RichEdit2->Text();
    w.RichEdit2->setSelStart(static_cast<int>(shown.size() / 3));
    w.RichEdit2->setSelLength(static_cast<int>(shown.size()));

    QWidget* box = w.RichEdit1->widget();
    for (size_t i = 1; i + 1 < size && i < 1 + 2 * 64; i += 2) {
        const Key& k = kKeys[data[i] % kKeyCount];
        Qt::KeyboardModifiers m = Qt::NoModifier;
        if (data[i + 1] & 1)
            m |= Qt::ShiftModifier;
        if (data[i + 1] & 2)
            m |= Qt::ControlModifier;
        QString typed = QString::fromUtf8(k.text);
        if (m.testFlag(Qt::ControlModifier) && k.qt != Qt::Key_Return)
            typed.clear();
        else if (m.testFlag(Qt::ShiftModifier))
            typed = typed.toUpper();
        keyClick(box, k.qt, m, typed);
        world_.lan.clock.runUntilIdle();
        if (!whole(w.RichEdit1->Text()))
            fail("the input part holds half a character");
    }
    for (const net::SentRecord& r : world_.lan.lan.sent())
        if (r.toPort == 6711 && r.bytes.size() > 512 + 13)
            fail("a caption line longer than a line may be went out");
    world_.lan.lan.clearSent();
    world_.services.dialogs.clear();
    if (!whole(w.RichEdit2->Text()))
        fail("the display holds half a character");
    return 0;
}
