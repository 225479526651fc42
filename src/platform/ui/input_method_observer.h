#pragma once
// What the input method does in the boxes it is given: where a composition
// starts and ends, and each commit with its reading. The window system gives
// a box only the text being composed (the preedit) and the text committed,
// never the reading the input method converted; the reading of a commit is
// therefore taken as the last preedit of its composition that was all kana,
// which is the reading as typed before the conversion key turned it into
// kanji, and given in half-width katakana, the form the input method of the
// original platform gives a reading in. A composition with no such preedit
// commits with an empty reading.
//
// The observer watches only its boxes, through their own events: nothing is
// installed on the application. One observer per box.

#include "platform/ui/controls.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <unordered_map>

namespace mirelo::ui {

class InputMethodObserver {
public:
    // A reading longer than this is cut at a character boundary.
    static constexpr std::size_t kMostReadingBytes = 256;

    void watch(Memo& box);
    bool composing(const Memo& box) const;

    std::function<void(Memo& box)> OnStartComposition;
    std::function<void(Memo& box)> OnEndComposition;
    // A commit in box, before the committed text goes in (the box's caret
    // still stands where the composition began): the reading in CP932, at
    // most kMostReadingBytes.
    std::function<void(Memo& box, const Bytes& reading)> OnResult;

private:
    struct Composition {
        bool composing = false;
        QString lastKana;
    };
    void seen(Memo& box, const QInputMethodEvent& e);
    std::unordered_map<const Memo*, Composition> boxes_;
};

// True when the text is not empty and every character is a hiragana, a
// katakana (full or half width), the long-vowel mark or a voicing mark.
bool isAllKana(const QString& s);

} // namespace mirelo::ui
