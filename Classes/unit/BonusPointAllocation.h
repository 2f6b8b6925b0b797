#pragma once
#include <array>
#include <string>

// The bonus points of one unit as the allocation pop-up edits them: what is
// saved per stat, what this visit added, each stat's cap and the points
// left. Stat order everywhere: 0 HP, 1 ATK, 2 DEF, 3 MDEF.
struct BonusPointAllocation {
    static constexpr int STAT_COUNT = 4;
    using Values = std::array<int, STAT_COUNT>;

    // The caps of a unit row's cap text ("HP,ATK,DEF,MDEF"). A value the text
    // lacks is 0: that stat cannot be raised.
    static Values readCaps(const std::string& text);

    // Nothing added yet; what the unit earned less what it has spent is left.
    void start(int total, const Values& saved, const Values& caps);

    bool canAdd(int stat) const;
    bool canSubtract(int stat) const;
    // Whether the point moved.
    bool add(int stat);
    bool subtract(int stat);
    // Saved and added: what a save sends.
    int totalOf(int stat) const;
    Values totals() const;
    bool anyAllocated() const;

    Values allocated{};
    Values added{};
    Values cap{};
    int remaining = 0;

private:
    static bool isStat(int stat) { return stat >= 0 && stat < STAT_COUNT; }
};
