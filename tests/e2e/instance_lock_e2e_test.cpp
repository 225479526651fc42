// The single-instance lock is one per PC, and each host of the test LAN is
// a PC: copies on one host see each other, as long as any of them runs,
// and never the copies on another host.
#include "host_tap.h"
#include "lan_host.h"

#include "platform/sys/instance_lock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>

namespace mirelo::testing {
namespace {

using sys::InstanceLock;
using sys::makeSystemInstanceLock;

TEST(InstanceLockEndToEnd, CopiesOnOneHostSeeEachOtherAndNeverThoseOfAnotherHost)
{
    if (const std::string why = TestLan::unavailableReason(); !why.empty())
        GTEST_SKIP() << why;
    TestLan lan(2);
    ASSERT_TRUE(lan.ok());
    const std::string name = "e2e-" + std::to_string(::getpid());
    // Takes the lock inside host i: its socket stays in that host.
    const auto acquireIn = [&](int i, InstanceLock& lock) {
        bool alone = false;
        const int entered = socketInHost(lan.namespacePath(i), [&] {
            alone = lock.acquire(name);
            return 0;
        });
        EXPECT_EQ(entered, 0) << "could not enter host " << i;
        return alone;
    };

    auto first = makeSystemInstanceLock(), second = makeSystemInstanceLock(), other = makeSystemInstanceLock();
    EXPECT_TRUE(acquireIn(1, *first));
    EXPECT_TRUE(acquireIn(2, *other)) << "host 2 is a PC of its own";
    EXPECT_FALSE(acquireIn(1, *second));
    // The first copy quits; the second, started after the question, still
    // runs: a third start on host 1 is asked, one on host 2 is not told of
    // host 1 at all.
    first->release();
    EXPECT_FALSE(acquireIn(1, *makeSystemInstanceLock()));
    other->release();
    EXPECT_TRUE(acquireIn(2, *makeSystemInstanceLock()));
    second->release();
    EXPECT_TRUE(acquireIn(1, *makeSystemInstanceLock()));
}

} // namespace
} // namespace mirelo::testing
