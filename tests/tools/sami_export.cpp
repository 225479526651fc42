// sami_export IN OUT: the SAMI file of a caret pre-roll, as "SAMI形式保存"
// writes it (comment and settings lines set aside first), for readers that
// check the file apart from the program.
#include "slide-editor/caret/sami.h"

#include "suite/slides/slide_file.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace mirelo;
    if (argc != 3) {
        std::fprintf(stderr, "usage: sami_export IN OUT\n");
        return 2;
    }
    const slides::SlideFileRead read = slides::readSlideFile(argv[1]);
    if (!read.ok()) {
        std::fprintf(stderr, "sami_export: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<std::string> captions;
    for (const std::string& line : read.lines)
        if (!line.starts_with("$") && !line.starts_with("<-"))
            captions.push_back(line);
    std::string error;
    if (!slides::writeSlideFile(argv[2], slide_editor::caret::samiLines(captions).lines, &error)) {
        std::fprintf(stderr, "sami_export: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
