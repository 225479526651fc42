#pragma once
// The sub-input window of an input edition with one member ticked and the
// partner in slot 1, its boxes driven by Qt key events: what each key does
// to its box, the display and the histories, and what goes to the LAN.
#include "fixtures.h"

#include "../../platform/ui/key_events.h"

#include "platform/text/cp932.h"

#include <QApplication>
#include <QInputMethodEvent>

#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {

struct SubInput : SettledInput {
    static constexpr int kText = 6711, kMonitor = 6712, kMemberMonitor = 6721, kEdit = 6723, kRuby = 6736;
    static inline const std::string kMember = "192.168.1.20";
    input::TForm14* sub = nullptr;
    std::unique_ptr<RawHost> member;

    void SetUp() override
    {
        SettledInput::SetUp();
        input::Tvesk2e& m = w();
        m.Startup.markUnsettled(); // the switches' explanations stay away
        m.CheckBox6->setChecked(true);
        setMemberSlots([&m](int k) -> lan::MemberSlotView& { return m.MemberSlots[static_cast<std::size_t>(k)]; },
                       {{kMember, true}});
        m.CheckBox22->setChecked(true);
        member = std::make_unique<RawHost>(lan, kMember);
        sub = &p().subInputWindow();
        sub->Show(); // keys and the input method reach a box that shows
        sub->RichEdit1->clear();
        sub->RichEdit2->clear();
        focus(*sub->RichEdit1);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a.dialogs.clear();
    }
    ui::RichEdit& upper() { return *sub->RichEdit1; }
    ui::RichEdit& lower() { return *sub->RichEdit2; }
    void focus(ui::RichEdit& box)
    {
        QApplication::setActiveWindow(sub->widget());
        box.SetFocus();
    }
    void put(ui::RichEdit& box, const std::string& text, int caret = -1)
    {
        box.setText(text);
        box.setSelStart(caret < 0 ? static_cast<int>(box.Text().size()) : caret);
        box.setSelLength(0);
    }
    // The caret moved as the user moves it: the arrow key's release marks
    // it as the word's end.
    void moveCaret(ui::RichEdit& box, int at)
    {
        box.setSelStart(at);
        keyRelease(box.widget(), Qt::Key_Left);
        lan.clock.runUntilIdle();
    }
    void key(ui::RichEdit& box, int qtKey, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {})
    {
        keyClick(box.widget(), qtKey, m, text);
        lan.clock.runUntilIdle();
    }
    void enter(ui::RichEdit& box) { key(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }
    void typeIn(ui::RichEdit& box, const std::string& cp932)
    {
        box.typeText(cp932);
        lan.clock.runUntilIdle();
    }
    // The input method converting kana into result in the box.
    void convert(ui::RichEdit& box, const char16_t* kana, const char16_t* result)
    {
        QInputMethodEvent preedit(QString::fromUtf16(kana), {});
        QApplication::sendEvent(box.widget(), &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf16(result));
        QApplication::sendEvent(box.widget(), &commit);
        lan.clock.runUntilIdle();
    }
    std::vector<std::string> sentOn(int port, const std::string& to = kMember) const
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, port))
            if (r.toAddress == to)
                out.push_back(r.bytes);
        return out;
    }
    std::string display() const { return a.w().RichEdit2->Text(); }
    // The display as given, the histories counting from it.
    void showing(const std::string& text, bool join = false, bool marks = false)
    {
        w().CheckBox50->setChecked(false);
        w().CheckBox8->setChecked(join);
        w().CheckBox50->setChecked(marks);
        w().RichEdit2->setText(text);
        w().ResetLineHistory();
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
    }
};

} // namespace mirelo::testing
