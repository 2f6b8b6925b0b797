#pragma once
#include <array>
#include <string>

// The ABP a won arena battle earned, by category, as the judgement's ABP
// window shows it: read from the record's breakdown text ("kind:value"
// pairs joined by ","), then counted up one category a second.
class ArenaAbpCount {
public:
    // The window's order: base, battle turn, comeback win, consecutive win, perfect win.
    enum Category { BASE = 0, BATTLE_TURN, COMEBACK, CONSECUTIVE, PERFECT, CATEGORIES };
    static constexpr float FIRST_START = 0.5f;
    static constexpr float STEP = 1.0f;

    // The category of a breakdown kind; a kind no range names is base.
    static Category categoryOf(int kind);
    // The window label that shows a category.
    static const char* labelOf(Category category);

    // Reads the breakdown and adds the record's ABP gained to base. Pairs
    // with fewer than two parts are skipped; sums stop at the int range.
    void read(const std::string& breakdown, int gained);
    // Each category above 0 gets the next start time, 1 s after the one before.
    void schedule();

    // The frame's time; a negative or endless one is no time.
    void advance(float seconds);
    // All values in full at once.
    void finish();
    // Elapsed time before the end of the last category's second.
    bool isCounting() const { return _elapsed < _endTime; }

    int getValue(Category category) const { return _values[category]; }
    float getStartTime(Category category) const { return _starts[category]; }
    float getEndTime() const { return _endTime; }
    float getElapsed() const { return _elapsed; }
    // 0 before its start, then value x (elapsed - start) for a second, then the value.
    int getShown(Category category) const;
    // The sum of the shown values, within the int range.
    int getShownTotal() const;

private:
    std::array<int, CATEGORIES> _values{};
    std::array<float, CATEGORIES> _starts{};
    float _endTime = 0;
    float _elapsed = 0;
};
