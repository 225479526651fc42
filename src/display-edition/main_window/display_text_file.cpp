// The display text file: the whole display buffer saved as plain CP932
// text, one buffer line a line, and such a file loaded back into the
// buffer (page "保存", group "表示文の保存＆読込", beside its clear button).
#include "suite/caption/display_buffer.h"
#include "platform/ui/form_layout.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

namespace {

const char* const kDisplayTextFile = "入力文.txt";

void askForDisplayText(ui::OpenFileRequest& dialog, const std::filesystem::path& programFolder)
{
    dialog.prepare("txt", kDisplayTextFile, "入力文.txt(*.txt)|*.txt|全てのファイル(*.*)|*.*", programFolder);
}

} // namespace

void createDisplayTextControls(Tvesk2e& w)
{
    ui::Control* group = w.TabSave;
    for (const auto& c : w.TabSave->children())
        if (c->Name() == "GroupBox21")
            group = c.get();
    group->setHeight(84);
    w.Button5 = ui::place<ui::Button>(group, "Button5", 92, 22, 56, 26, sj("読込"));
    w.Button6 = ui::place<ui::Button>(group, "Button6", 152, 22, 56, 26, sj("保存"));
    w.Label68 = ui::place<ui::Label>(group, "Label68", 8, 58, 204, 14, sj("読み込み無し"));
    w.Button5->OnClick = [&w]() { w.Button5Click(); };
    w.Button6->OnClick = [&w]() { w.Button6Click(); };
}

void Tvesk2e::Button5Click()
{
    askForDisplayText(OpenDialog1, Startup.programFolder());
    if (OpenDialog1.Execute(services_.dialogs)) {
        Label68->setCaption(ui::chosenFileName(OpenDialog1.Path));
        // Never more than the box holds; a file that cannot be read leaves
        // the buffer as it was and is reported as the application reports
        // file errors. The load is a change like any other, for the scroll
        // and for the length history: an undo right after it takes back as
        // many bytes as it added, and a file shorter than the text was
        // leaves nothing to take back.
        RichEdit2->loadFromFile(OpenDialog1.Path.string(), caption::kDisplayBoxMaxLength);
    }
    RedrawScreen1();
}

void Tvesk2e::Button6Click()
{
    askForDisplayText(SaveDialog1, Startup.programFolder());
    if (!SaveDialog1.Execute(services_.dialogs))
        return;
    Label68->setCaption(ui::chosenFileName(SaveDialog1.Path));
    RichEdit2->saveToFile(SaveDialog1.Path.string());
}

} // namespace mirelo::display
