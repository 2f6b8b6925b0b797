// The reset registry: one entry per name in the order first added, a second
// add replacing the reset in its place, and a walk that a reset changing the
// registry does not disturb.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/ResetRegistry.h"

namespace {

const std::vector<std::string> kNames = {"test.a", "test.b", "test.c", "test.late"};

class ResetRegistryTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& name : kNames) ResetRegistry::remove(name);
    }
    // The test's own names in registry order.
    static std::vector<std::string> ownNames() {
        std::vector<std::string> out;
        for (const std::string& name : ResetRegistry::names()) {
            if (std::find(kNames.begin(), kNames.end(), name) != kNames.end()) out.push_back(name);
        }
        return out;
    }
    void add(const std::string& name, const std::string& mark) {
        ResetRegistry::add(name, [this, mark] { ran.push_back(mark); });
    }
    std::vector<std::string> ran;
};

TEST_F(ResetRegistryTest, ResetsRunInTheOrderTheirNamesWereFirstAdded) {
    add("test.b", "b");
    add("test.a", "a");
    add("test.c", "c");
    EXPECT_EQ(ownNames(), (std::vector<std::string>{"test.b", "test.a", "test.c"}));
    ResetRegistry::resetAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(ResetRegistryTest, AddingANameAgainReplacesItsResetInPlace) {
    add("test.a", "a1");
    add("test.b", "b");
    add("test.a", "a2");
    EXPECT_EQ(ownNames(), (std::vector<std::string>{"test.a", "test.b"}));
    EXPECT_TRUE(ResetRegistry::contains("test.a"));
    ResetRegistry::resetAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"a2", "b"}));
}

TEST_F(ResetRegistryTest, ARemovedNameNoLongerRuns) {
    add("test.a", "a");
    add("test.b", "b");
    ResetRegistry::remove("test.a");
    ResetRegistry::remove("test.never-added");
    EXPECT_FALSE(ResetRegistry::contains("test.a"));
    ResetRegistry::resetAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
}

TEST_F(ResetRegistryTest, AResetThatChangesTheRegistryDoesNotMoveTheWalk) {
    ResetRegistry::add("test.a", [this] {
        ran.push_back("a");
        ResetRegistry::remove("test.b");
        ResetRegistry::add("test.late", [this] { ran.push_back("late"); });
    });
    add("test.b", "b");
    add("test.c", "c");
    ResetRegistry::resetAll();
    // This walk saw the list as it began; the next one sees the change.
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    ran.clear();
    ResetRegistry::resetAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c", "late"}));
}

}  // namespace
