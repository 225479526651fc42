#include "platform/sys/instance_lock.h"

#include <gtest/gtest.h>

#include <unistd.h>

using mirelo::sys::makeSystemInstanceLock;

namespace {
// Unique per run, so a Mirelo running on this PC is never disturbed.
std::string testLockName(const char* tag) { return std::string("test-") + tag + "-" + std::to_string(::getpid()); }
} // namespace

TEST(SystemInstanceLock, SecondHolderOfTheSameNameIsRefusedUntilTheFirstReleases)
{
    const std::string name = testLockName("a");
    auto first = makeSystemInstanceLock();
    auto second = makeSystemInstanceLock();
    ASSERT_TRUE(first->acquire(name));
    EXPECT_FALSE(second->acquire(name));
    EXPECT_TRUE(makeSystemInstanceLock()->acquire(testLockName("other")));
    first->release();
    EXPECT_TRUE(second->acquire(name));
}

TEST(SystemInstanceLock, DestroyingTheHolderFreesTheName)
{
    const std::string name = testLockName("b");
    {
        auto holder = makeSystemInstanceLock();
        ASSERT_TRUE(holder->acquire(name));
    }
    EXPECT_TRUE(makeSystemInstanceLock()->acquire(name));
}
