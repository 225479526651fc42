#pragma once
// The single-instance lock of the suite, one per PC ("Mirelo"). It is held
// as long as the object lives and released by the kernel if the process dies.
// Scoped to the network namespace, so each host of a test LAN is a PC.

#include <memory>
#include <string>

namespace mirelo::sys {

class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // Tries to take the lock; false when another process holds it already
    // (the program then still runs, without holding it).
    virtual bool acquire(const std::string& name) = 0;
    virtual void release() = 0;
};

// An abstract-namespace Unix socket bound to the lock's name.
std::unique_ptr<InstanceLock> makeSystemInstanceLock();

// For tests: a lock that is taken or free as the test says.
class FakeInstanceLock final : public InstanceLock {
public:
    bool heldElsewhere = false;
    bool held = false;
    bool acquire(const std::string&) override
    {
        held = !heldElsewhere;
        return held;
    }
    void release() override { held = false; }
};

} // namespace mirelo::sys
