#include "platform/sys/instance_lock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <vector>

using mirelo::sys::InstanceLock;
using mirelo::sys::makeSystemInstanceLock;

namespace {
// Unique per run, so a Mirelo running on this PC is never disturbed.
std::string testLockName(const char* tag) { return std::string("test-") + tag + "-" + std::to_string(::getpid()); }
} // namespace

TEST(SystemInstanceLock, EveryHolderBeyondTheFirstFindsAnotherUntilAllBeforeItHaveGone)
{
    const std::string name = testLockName("a");
    auto first = makeSystemInstanceLock();
    auto second = makeSystemInstanceLock();
    ASSERT_TRUE(first->acquire(name));
    EXPECT_FALSE(second->acquire(name));
    EXPECT_TRUE(makeSystemInstanceLock()->acquire(testLockName("other")));
    // The first copy quits; the one started after the question still runs,
    // so a third start is told.
    first->release();
    EXPECT_FALSE(makeSystemInstanceLock()->acquire(name));
    second->release();
    EXPECT_TRUE(makeSystemInstanceLock()->acquire(name));
}

TEST(SystemInstanceLock, AnyRunningCopyHoldsItWhicheverQuits)
{
    const std::string name = testLockName("c");
    std::vector<std::unique_ptr<InstanceLock>> copies;
    for (int i = 0; i < 4; ++i) {
        copies.push_back(makeSystemInstanceLock());
        EXPECT_EQ(copies.back()->acquire(name), i == 0) << "copy " << i;
    }
    // Copies in the middle and at the start quit: the last one alone keeps
    // every later start asking; a start that takes a freed place is told
    // of the others all the same.
    copies[1]->release();
    copies[0]->release();
    auto fifth = makeSystemInstanceLock();
    EXPECT_FALSE(fifth->acquire(name));
    fifth->release();
    copies[2]->release();
    EXPECT_FALSE(makeSystemInstanceLock()->acquire(name));
    copies[3].reset();
    EXPECT_TRUE(makeSystemInstanceLock()->acquire(name));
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
