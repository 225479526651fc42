/*
 * Turns F7, F8, F9 and F11 into edits, reading and writing all text through the view. F7, F8 and
 * F11 first ask the view whether their edit is on and otherwise pass the key to putMemoRow; F9
 * goes straight to the undo. resetInputCharSize stands apart from the keys.
 */
#include "suite/caption/input_keys.h"

#include "platform/text/cp932.h"
#include "platform/values/virtual_key_codes.h"

#include <algorithm>

namespace mirelo::caption {

std::string correctionQuote(std::string_view selection)
{
    // The cut comes before the line breaks are dropped, so breaks use up part of the byte limit.
    std::string quote(selection.substr(0, text::safeCut(selection, kCorrectionQuoteBytes)));
    std::erase_if(quote, [](char c) { return c == '\r' || c == '\n'; });
    return quote;
}

bool InputKeys::keyDown(int key, bool shift)
{
    switch (key) {
    case ui::kVkF7:
        if (view_.correctionKey())
            putCorrectionLine();
        else
            view_.putMemoRow(key);
        return true;
    case ui::kVkF8:
        if (view_.bracketKey())
            wrapInput(shift);
        else
            view_.putMemoRow(key);
        return true;
    case ui::kVkF9: view_.undoLastInput(shift); return true;
    case ui::kVkF11:
        if (view_.deleteKey())
            deleteOrClear(shift);
        else
            view_.putMemoRow(key);
        return true;
    default: return false;
    }
}

void InputKeys::putCorrectionLine()
{
    const KeyTexts frame = view_.correctionFrame();
    // Built in full before clearInput, so the clearing cannot affect what is quoted.
    const std::string line = frame.before + correctionQuote(view_.displaySelection()) + frame.after;
    view_.clearInput();
    view_.setInputText(line);
}

void InputKeys::wrapInput(bool shifted)
{
    const KeyTexts b = view_.brackets(shifted);
    if (view_.inputLineCount() == 0) {
        view_.setInputText(b.before + b.after);
    } else {
        const std::string name = view_.speakerName();
        const std::string first = view_.inputLine(0);
        // The opening bracket goes behind a leading speaker name: with name "A:" and brackets "("
        // and ")", "A:hi" becomes "A:(hi)".
        if (!name.empty() && first.starts_with(name))
            view_.setInputLine(0, name + b.before + first.substr(name.size()));
        else
            view_.setInputLine(0, b.before + first);
        const int last = std::max(view_.inputLineCount() - 1, 0);
        // Read again after the first line was rewritten, so a single line keeps its opening
        // bracket.
        view_.setInputLine(last, view_.inputLine(last) + b.after);
    }
    view_.bracketsPut();
}

void InputKeys::deleteOrClear(bool clear)
{
    if (view_.showsOwnLines()) {
        // Signed, since a deletion makes the difference negative: 10 bytes down to 8 reports -2.
        const auto before = static_cast<long long>(view_.displayBytes());
        if (clear)
            view_.clearScreen();
        else
            view_.deleteLastDisplayedChar();
        view_.displayEditedByKey(static_cast<long long>(view_.displayBytes()) - before);
    }
    // Sent even when own lines are not shown here.
    view_.sendEditCommand(clear);
}

void InputKeys::resetInputCharSize()
{
    const int size = view_.inputFontSize();
    if (view_.inputCharSize() != size)
        view_.setInputCharSize(size);
}

} // namespace mirelo::caption
