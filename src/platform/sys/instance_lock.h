#pragma once
// The single-instance lock of the suite, one per PC ("Mirelo"). Every
// running copy holds it, the first one and every copy started after the
// second-start question alike, so a start asks that question for as long as
// any copy runs. A hold lasts as long as the object lives and is dropped by
// the kernel if the process dies. Scoped to the network namespace, so each
// host of a test LAN is a PC.

#include <memory>
#include <string>

namespace mirelo::sys {

class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // Takes a hold on the lock; false when another process holds it too
    // (the program then asks whether to go on, and still holds it while it
    // runs).
    virtual bool acquire(const std::string& name) = 0;
    virtual void release() = 0;
};

// Abstract-namespace Unix sockets: each holder binds the first free one of
// a row of names made from the lock's name.
std::unique_ptr<InstanceLock> makeSystemInstanceLock();

// For tests: a lock that another process holds or not, as the test says.
class FakeInstanceLock final : public InstanceLock {
public:
    bool heldElsewhere = false;
    bool held = false;
    bool acquire(const std::string&) override
    {
        held = true;
        return !heldElsewhere;
    }
    void release() override { held = false; }
};

} // namespace mirelo::sys
