#include "platform/ui/input_method_observer.h"

#include "platform/text/cp932.h"
#include "platform/text/kana_width.h"

#include <QInputMethodEvent>

namespace mirelo::ui {

bool isAllKana(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        const bool hiragana = u >= 0x3041 && u <= 0x309E && u != 0x3097 && u != 0x3098;
        const bool katakana = u >= 0x30A1 && u <= 0x30FE && u != 0x30FB;
        const bool halfWidth = u >= 0xFF66 && u <= 0xFF9F;
        if (!hiragana && !katakana && !halfWidth)
            return false;
    }
    return true;
}

void InputMethodObserver::watch(Memo& box)
{
    boxes_[&box] = {};
    box.OnInputMethod = [this, &box](const QInputMethodEvent& e) { seen(box, e); };
}

bool InputMethodObserver::composing(const Memo& box) const
{
    const auto it = boxes_.find(&box);
    return it != boxes_.end() && it->second.composing;
}

void InputMethodObserver::seen(Memo& box, const QInputMethodEvent& e)
{
    Composition& c = boxes_[&box];
    const QString preedit = e.preeditString();
    const QString committed = e.commitString();
    // Each report may run a handler that looks at the state again.
    auto start = [&] {
        if (c.composing)
            return;
        c.composing = true;
        if (OnStartComposition)
            OnStartComposition(box);
    };
    auto end = [&] {
        c.composing = false;
        c.lastKana.clear();
        if (OnEndComposition)
            OnEndComposition(box);
    };
    if (!committed.isEmpty()) {
        // A commit ends the composition it belongs to; a commit that came
        // with no preedit before it is a composition of its own.
        start();
        const text::Bytes all = text::toHalfWidthKana(text::fromQString(c.lastKana));
        const text::Bytes reading = all.substr(0, text::safeCut(all, kMostReadingBytes));
        c.lastKana.clear();
        if (OnResult)
            OnResult(box, reading);
        if (preedit.isEmpty()) {
            end();
            return;
        }
    }
    if (!preedit.isEmpty()) {
        start();
        if (isAllKana(preedit))
            c.lastKana = preedit;
        return;
    }
    // An empty preedit without a commit: the composition was given up.
    if (committed.isEmpty() && c.composing)
        end();
}

} // namespace mirelo::ui
