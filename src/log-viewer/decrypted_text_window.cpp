#include "log-viewer/decrypted_text_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::logviewer {

using text::sj;

TForm2::TForm2(ui::Application& app) : Form(app, "Form2", sj("mirelo"))
{
    setBounds(0, 0, 120, 60);
    RichEdit3 = ui::place<ui::RichEdit>(this, "RichEdit3", 0, 0, 120, 60);
    RichEdit3->setMaxLength(kBoxLimit);
    RichEdit3->setWordWrap(true);
    RichEdit3->setReadOnly(true);
    RichEdit3->setTabStop(false);
    // Hidden for good: its rows are broken from the model at the bounds it
    // is given, and its widget never receives the text.
    RichEdit3->Hide();
    RichEdit3->setEnabled(false);
}

void TForm2::FormCreate() { setBounds(Left(), Top(), 120, 60); }

} // namespace mirelo::logviewer
