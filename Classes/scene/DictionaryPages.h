#pragma once
#include <functional>

// The dictionary pages' shared choices, reset from the dictionary top. The
// item screens install the reset (registerItemScenes), so the town reaches it
// without including its floor-mates.
class DictionaryPages {
public:
    DictionaryPages() = delete;

    static void setReset(std::function<void()> reset);
    // Does nothing while no reset is installed.
    static void reset();
};
