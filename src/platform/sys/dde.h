#pragma once
// Our stand-in for a DDE client conversation: a named link to a companion
// program's server (service and topic), opened without blocking, which
// takes execute commands as byte strings and never waits for the server
// to carry them out.

#include <functional>
#include <memory>
#include <string>

namespace mirelo::sys {

class DdeConversation {
public:
    virtual ~DdeConversation() = default;
    // False for a service or topic that is not plain letters, digits and
    // "_" (nothing is set then).
    virtual bool setLink(const std::string& service, const std::string& topic) = 0;
    // The program file the link starts when no server answers: a fixed
    // name of the caller's, looked up in the program folder.
    virtual void setServiceApplication(const std::string& name) = 0;
    // Opens the link set; the result comes later, on the scheduler.
    virtual void openLink(std::function<void(bool opened)> done) = 0;
    // Queues one command; false when it could not be queued (no link, or
    // the server's queue is full). Never waits.
    virtual bool executeMacro(const std::string& bytes) = 0;
    virtual void closeLink() = 0;
};

class Dde {
public:
    virtual ~Dde() = default;
    virtual std::unique_ptr<DdeConversation> conversation() = 0;
};

// True for a link name the stand-in takes: letters, digits and "_", not
// empty.
bool isPlainLinkName(const std::string& name);

} // namespace mirelo::sys
