#pragma once
#include <string>
#include <vector>

class BattleObject;
class BattleParty;
class BattleUnit;
class BattleUnitDropItem;

// The drops lying on or flying over the battle field.
// Least form: the drops the hits ask for are recorded (crystals, items,
// the worth of each money or score piece), none is thrown, so nothing lies
// on the field or moves; getAll (collect every drop) is counted.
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
    void removeAllObjects() {
        _battleCrystals = _heartCrystals = _items = 0;
        _zodPieces.clear();
        _scoreCrystals.clear();
    }
    int getCollectCount() const { return _collects; }

    void setBattleCrystal(int, BattleUnit*, BattleParty*) { ++_battleCrystals; }
    void setHeartCrystal(int, BattleUnit*, BattleParty*) { ++_heartCrystals; }
    void setItem(int, BattleUnit*, const BattleUnitDropItem*) { ++_items; }
    void setZod(int, BattleUnit*, int worth) { _zodPieces.push_back(worth); }
    void setScoreCrystal(int, BattleUnit*, bool worthSomething) { _scoreCrystals.push_back(worthSomething); }
    // The battle crystals asked for so far (the hits stop at the turn's limit).
    int getBattleCrystalCount() const { return _battleCrystals; }
    int getHeartCrystalCount() const { return _heartCrystals; }
    int getItemCount() const { return _items; }
    const std::vector<int>& getZodPieces() const { return _zodPieces; }
    const std::vector<bool>& getScoreCrystals() const { return _scoreCrystals; }

private:
    int _collects = 0;
    int _battleCrystals = 0;
    int _heartCrystals = 0;
    int _items = 0;
    std::vector<int> _zodPieces;
    std::vector<bool> _scoreCrystals;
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
    // Least form: no boxes, so the suspend text is empty; texts read back
    // are counted only.
    std::string getSuspendStr() const { return std::string(); }
    void parseSuspendStr(const std::string&) { ++_suspendTextsRead; }
    int getSuspendTextsRead() const { return _suspendTextsRead; }

private:
    int _suspendTextsRead = 0;
};
