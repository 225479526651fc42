#pragma once
// The real system behind Services: Qt's loop, real sockets, the PC's
// addresses, the per-PC lock, Qt dialogs, the address-tool window, the
// system clipboard and the monitors.

#include "platform/app/services.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace mirelo::app {

// Shows a small window listing the host's interfaces and addresses for the
// address tools ("winipcfg.exe", "cmd.exe" "/k ipconfig.exe"); anything else
// is refused.
std::unique_ptr<sys::Shell> makeSystemShell();
std::unique_ptr<Clipboard> makeSystemClipboard();
std::unique_ptr<Screens> makeSystemScreens();

// The message for a program folder that cannot be used, in CP932.
std::string programFolderProblemText(const std::filesystem::path& folder, const std::string& reason);

// Owns one of each; needs the QApplication to exist. The program folder is
// the named program's own (platform/sys/program_files.h), made on the
// first start.
class SystemServices {
public:
    explicit SystemServices(std::string_view programName);
    ~SystemServices();
    Services services();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace mirelo::app
