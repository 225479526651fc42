#pragma once
// The shell's "open" verb. This platform has no winipcfg or cmd.exe: the
// system shell (platform/app) shows this PC's addresses in a window of its
// own instead.

#include <memory>
#include <string>
#include <vector>

namespace mirelo::sys {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens file with parameters (CP932). False when nothing could be started;
    // callers decide whether that is reported.
    virtual bool open(const std::string& file, const std::string& parameters) = 0;
};

class RecordingShell final : public Shell {
public:
    struct Call {
        std::string file, parameters;
    };
    std::vector<Call> calls;
    bool result = true;
    bool open(const std::string& file, const std::string& parameters) override
    {
        calls.push_back({file, parameters});
        return result;
    }
};

} // namespace mirelo::sys
