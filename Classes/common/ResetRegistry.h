#pragma once
#include <functional>
#include <string>
#include <vector>

// The resets of the process-wide stores, tables and session state, by name.
// Each directory adds its own from its registration function, so one call
// puts every one of them back as a new process finds it. The test suites
// call it between cases; the game itself never calls it. Main thread only.
class ResetRegistry {
public:
    using Reset = std::function<void()>;

    // A second reset under a name replaces the first in its place, so a
    // registration function may run again.
    static void add(const std::string& name, Reset reset);
    static void remove(const std::string& name);
    static bool contains(const std::string& name);
    // In the order the names were first added.
    static std::vector<std::string> names();
    // Runs every reset in that order.
    static void resetAll();

    ResetRegistry() = delete;
};
