#pragma once
#include <vector>

class BattleObject;

// The drops lying on or flying over the battle field.
// Least form: nothing drops yet, so nothing is counted or moving; getAll
// (collect every drop) is counted.
class BattleItemList {
public:
    static BattleItemList* shared() {
        static BattleItemList instance;
        return &instance;
    }
    int getCount() const { return 0; }
    int getMoveCount() const { return 0; }
    void getAll() { ++_collects; }
    void update() {}
    std::vector<BattleObject*> getObjects() const { return {}; }
    void removeAllObjects() {}
    int getCollectCount() const { return _collects; }

private:
    int _collects = 0;
};

// The treasure boxes of a mission.
// Least form: holds none.
class BattleTreasureList {
public:
    static BattleTreasureList* shared() {
        static BattleTreasureList instance;
        return &instance;
    }
    std::vector<BattleObject*> getObjects() const { return {}; }
    void removeAllObjects() {}
};
