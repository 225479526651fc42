// mirelo-log-viewer: the log viewer, on the real system.
#include "log-viewer/program.h"

int main(int argc, char** argv)
{
    return mirelo::app::runProgram(argc, argv, "mirelo-log-viewer", [](mirelo::app::Services s) {
        return std::make_unique<mirelo::logviewer::LogViewerProgram>(std::move(s));
    });
}
