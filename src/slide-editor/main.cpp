// mirelo-slide-editor: the slide editor, on the real system.
#include "slide-editor/program.h"

int main(int argc, char** argv)
{
    return mirelo::app::runProgram(argc, argv, "mirelo-slide-editor", [](mirelo::app::Services s) {
        return std::make_unique<mirelo::slide_editor::SlideEditorProgram>(std::move(s));
    });
}
