#pragma once
// What the input part's keys make of texts, and the keys whose effect is
// the same in every edition: F7 (the correction line), F8 (the input in
// brackets), F9 (the undo), F11 (a displayed character deleted, or the
// screen cleared, here and at the members), each of F7, F8 and F11 putting
// its memo row instead while its switch is off; and the input's character
// size put back on Esc and Enter. A program's own steps and switches are
// an InputKeysView method.

#include <string>
#include <string_view>

namespace mirelo::caption {

// The most of a display selection a correction line quotes (F7).
inline constexpr std::size_t kCorrectionQuoteBytes = 253;

// The quote of a correction line: at most the first kCorrectionQuoteBytes
// bytes of the selection, cut at a character boundary, with every CR and LF
// byte dropped.
std::string correctionQuote(std::string_view selection);

struct KeyTexts {
    std::string before, after;
};

class InputKeysView {
public:
    // ---- the switches that give F7, F8 and F11 their own use; without
    // it each puts its memo row of the function-key memo window
    virtual bool correctionKey() const = 0; // "Ｆ７キーを訂正キーにする。"
    virtual bool bracketKey() const = 0;    // "くくる。"
    virtual bool deleteKey() const = 0;     // "Ｄｅｌキー/Clsキーにする。"
    virtual void putMemoRow(int key) = 0;

    // ---- the input part, its lines as the box breaks them
    virtual int inputLineCount() const = 0;
    virtual std::string inputLine(int i) const = 0;
    virtual void setInputLine(int i, const std::string& text) = 0;
    virtual void clearInput() = 0;
    virtual void setInputText(const std::string& text) = 0;

    // ---- F7: the texts around the quote, and what it quotes
    virtual KeyTexts correctionFrame() const = 0;
    virtual std::string displaySelection() const = 0;
    // ---- F8: the brackets (Shift+F8's with shifted), and a speaker name
    // that stays in front of the opening bracket
    virtual KeyTexts brackets(bool shifted) const = 0;
    virtual std::string speakerName() const { return {}; }
    virtual void bracketsPut() {}
    // ---- F9
    virtual void undoLastInput(bool after) = 0;
    // ---- F11: the own screen takes the edit only where it shows own
    // lines; the members always get the command
    virtual bool showsOwnLines() const = 0;
    virtual std::size_t displayBytes() const = 0;
    virtual void deleteLastDisplayedChar() = 0;
    virtual void clearScreen() = 0;
    // The edit changed the display by that many bytes (negative: fewer).
    virtual void displayEditedByKey(long long /*bytes*/) {}
    virtual void sendEditCommand(bool clear) = 0; // "cls", else "del"

    // ---- the input's character size, and the input font's
    virtual int inputCharSize() const = 0;
    virtual int inputFontSize() const = 0;
    virtual void setInputCharSize(int size) = 0;

protected:
    ~InputKeysView() = default;
};

class InputKeys {
public:
    explicit InputKeys(InputKeysView& view) : view_(view) {}
    InputKeys(const InputKeys&) = delete;
    InputKeys& operator=(const InputKeys&) = delete;

    // F7, F8, F9 or F11 pressed: true when key is one of them (then it is
    // done), false for any other key.
    bool keyDown(int key, bool shift);

    // F7: the input becomes the correction line of the display selection.
    void putCorrectionLine();
    // F8: the first line after the opening bracket (and after the speaker
    // name it begins with), the last before the closing one; an empty
    // input gets both.
    void wrapInput(bool shifted);
    // F11, or the screen cleared with Shift+F11.
    void deleteOrClear(bool clear);
    // Esc and Enter: the input part back at the input font's size.
    void resetInputCharSize();

private:
    InputKeysView& view_;
};

} // namespace mirelo::caption
