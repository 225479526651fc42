// The caption log: the display buffer as the record of what was shown, its
// head cut before an enciphered save.
#include "input-edition/main_window/main_window.h"

#include "platform/text/cp932.h"

namespace mirelo::input {

void Tvesk2e::wireCaptionLog() {}

using text::sj;

void Tvesk2e::StripLogHead()
{
    // Lines 21 down to 0 that hold nothing of the captions.
    for (int i = std::min(21, RichEdit2->lineCount() - 1); i >= 0; --i) {
        const Bytes line = RichEdit2->line(i);
        if (line.empty() || line == sj("文先頭　") || line == sj("継続保存"))
            RichEdit2->deleteLine(i);
    }
}

// The log cipher comes with its own work; until then nothing is
// enciphered, and false keeps an empty cipher buffer from being saved in
// place of the log.
bool Tvesk2e::SaveLogEncrypted()
{
    RichEdit6->clear();
    return false;
}

} // namespace mirelo::input
