#pragma once
#include <map>
#include <string>
#include <vector>

// What a code-entry puzzle's parameter text sets:
// "instruction,L,codes,clear,time-up,give-up": the accepted codes separated
// by "@", each L button numbers (0 to 15) separated by ":"; the value lists
// separated by ":", clear value n belonging to code n.
struct PassWardParams {
    std::string instruction;
    int length = 0;
    std::vector<std::vector<int>> codes;
    std::vector<int> clearValues;
    std::vector<int> timeUpValues;
    std::vector<int> giveUpValues;

    static constexpr int BUTTONS = 16;
    // False for a text that builds no puzzle: L not 1 to 16, a code of fewer
    // than L numbers or with a number outside 0 to 15, fewer clear values
    // than codes, or no give-up value.
    static bool read(const std::string& text, PassWardParams* out);
};

// The slots a player fills: slot to button number, and the slot the next
// button goes to.
class PassWardEntry {
public:
    static constexpr int COLUMN_STEP = 125;
    static constexpr int ROW_STEP = 117;
    static constexpr int SLOT_STEP = 129;

    void reset(int length);
    int length() const { return _length; }
    int current() const { return _current; }
    void setCurrent(int slot);
    // -1 for an empty slot.
    int at(int slot) const;
    bool isFull() const { return _length > 0 && static_cast<int>(_entry.size()) == _length; }
    // Button into the current slot; the cursor moves one right unless on the last.
    void enter(int button);
    // The delete button: the current slot cleared, and when it is not the
    // first, the cursor moves left and that slot is cleared too. The slots
    // cleared are told.
    std::vector<int> erase();
    void clear();
    // The first code whose first L numbers are the entry, -1 when none.
    int match(const std::vector<std::vector<int>>& codes) const;
    // The pad: button b's top-left corner from the grid's, with L columns.
    static void buttonPlace(int gridX, int gridY, int button, int length, int* x, int* y);

private:
    int _length = 0;
    int _current = 0;
    std::map<int, int> _entry;
};
