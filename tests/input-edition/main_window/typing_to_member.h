#pragma once
// An input edition with one member ticked, a raw host that only listens,
// and the input part typed into as the user does: what the automatic rules
// send to the member on the text port.
#include "fixtures.h"

#include "../../platform/ui/key_events.h"

#include "platform/text/cp932.h"

#include <QApplication>
#include <QInputMethodEvent>

#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {

struct TypingToMember : SettledInput {
    static constexpr int kText = 6711;
    static inline const std::string kMember = "192.168.1.20";
    using Texts = std::vector<std::string>;

    std::unique_ptr<RawHost> member;
    void SetUp() override
    {
        SettledInput::SetUp();
        input::Tvesk2e& m = w();
        m.CheckBox6->setChecked(true);
        setMemberSlots([&m](int k) -> lan::MemberSlotView& { return m.MemberSlots[static_cast<std::size_t>(k)]; },
                       {{kMember, true}});
        m.CheckBox22->setChecked(true);
        m.RichEdit1->clear();
        member = std::make_unique<RawHost>(lan, kMember);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a.dialogs.clear();
    }
    ui::RichEdit& in() { return *w().RichEdit1; }
    // Typing as the user does: at the caret, one change.
    void type(const std::string& t)
    {
        in().typeText(t);
        lan.clock.runUntilIdle();
    }
    void key(int qtKey, const QString& text = {})
    {
        keyClick(in().widget(), qtKey, Qt::NoModifier, text);
        lan.clock.runUntilIdle();
    }
    void enter() { key(Qt::Key_Return, QStringLiteral("\r")); }
    // A key the input method took: only its release reaches the box.
    void releasedOnly(int qtKey)
    {
        keyRelease(in().widget(), qtKey);
        lan.clock.runUntilIdle();
    }
    // The input method committing a conversion in the box.
    void commitConversion(const std::string& cp932)
    {
        QInputMethodEvent e;
        e.setCommitString(text::toQString(cp932));
        QApplication::sendEvent(in().widget(), &e);
        lan.clock.runUntilIdle();
    }
    Texts sent() const
    {
        Texts out;
        for (const net::SentRecord& r : sentTo(lan, kText))
            if (r.toAddress == kMember)
                out.push_back(r.bytes);
        return out;
    }
};

} // namespace mirelo::testing
