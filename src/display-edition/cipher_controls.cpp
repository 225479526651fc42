// The cipher switch, the pass phrase and the address tool button.
#include "display-edition/comm_cipher.h"
#include "display-edition/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

void Tvesk2e::UpdateCommKeyOffset()
{
    if (Edit1->Text().empty()) {
        Edit1->setText(sj("予備に使う符丁の文"));
        return;
    }
    CommKeyOffset = ComputeCommKeyOffset(Edit1->Text());
}

Bytes Tvesk2e::EncryptIfEnabled(const Bytes& text) const
{
    if (!CheckBox42->Checked())
        return text;
    return EncryptCommText(text, text.size(), Edit1->Text(), CommKeyOffset);
}

void Tvesk2e::Button72Click() {}

} // namespace mirelo::display
