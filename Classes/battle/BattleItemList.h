#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "base/Types.h"
#include "battle/BattleItem.h"
#include "battle/BattleTreasure.h"

class BattleObject;
class BattleParty;
class BattlePartyList;
class BattleUnit;
class BattleUnitDropItem;

// The drops lying on or flying over the battle field, each retained. The
// turn switch and the battle end wait until it is empty; it caps how many
// crystals and money pieces of one kind are shown at once (the rest are
// hidden and delivered without a figure).
class BattleItemList {
public:
    static BattleItemList* shared() {
        static BattleItemList instance;
        return &instance;
    }

    // --- making drops (limitShown: over the kind's cap the drop is hidden)
    void setBattleCrystal(int layer, const engine::Rect& rect, BattleParty* party, bool limitShown);
    void setBattleCrystal(int layer, const engine::Rect& rect, BattlePartyList* list, bool limitShown);
    void setBattleCrystal(int layer, BattleUnit* unit, BattleParty* party);
    void setHeartCrystal(int layer, const engine::Rect& rect, BattleParty* party, bool limitShown);
    void setHeartCrystal(int layer, const engine::Rect& rect, BattlePartyList* list, bool limitShown);
    void setHeartCrystal(int layer, BattleUnit* unit, BattleParty* party);
    // Nothing for a null unit.
    void setScoreCrystal(int layer, BattleUnit* unit, bool limitShown);
    void setZod(int layer, const engine::Rect& rect, int value, bool limitShown);
    void setZod(int layer, BattleUnit* unit, int value);
    // Items, materials and important items as materials, units as units;
    // any other kind makes nothing.
    void setItem(int layer, const engine::Rect& rect, const BattleUnitDropItem* drop);
    void setItem(int layer, BattleUnit* unit, const BattleUnitDropItem* drop);
    void setMaterial(int layer, const engine::Rect& rect, const BattleUnitDropItem* drop);
    void setMaterial(int layer, BattleUnit* unit, const BattleUnitDropItem* drop);
    void setUnit(int layer, const engine::Rect& rect, const BattleUnitDropItem* drop);
    void setUnit(int layer, BattleUnit* unit, const BattleUnitDropItem* drop);
    // Where a unit's drops come from: its figure's size over its default
    // place, a little up or down at random.
    engine::Rect getUnitRect(BattleUnit* unit);

    // --- counts
    // Drops that still count (not delivered or given up).
    int getCount() const;
    // Drops whose move has not started.
    int getMoveCount() const;
    // Starts the move of every drop whose drop animation has ended.
    void getAll();
    // Shown or hidden.
    int getBattleCrystalCnt() const;
    int getHeartCrystalCnt() const;
    int getDispBattleCrystalCnt() const { return _dispCounts[kBattleCrystal]; }
    int getDispHeartCrystalCnt() const { return _dispCounts[kHeartCrystal]; }
    int getDispScoreCrystalCnt() const { return _dispCounts[kScoreCrystal]; }
    int getDispZodCnt() const { return _dispCounts[kZod]; }
    static bool isBattleCrystal(const BattleItem* item);
    static bool isHeartCrystal(const BattleItem* item);
    static bool isScoreCrystal(const BattleItem* item);
    static bool isZod(const BattleItem* item);
    // 250 at a display setting of 100 %, scaled by the setting.
    static int getMaxBattleCrystalDispCnt() { return getMaxDispCnt(); }
    static int getMaxHeartCrystalDispCnt() { return getMaxDispCnt(); }
    static int getMaxScoreCrystalDispCnt() { return getMaxDispCnt(); }
    static int getMaxZodDispCnt() { return getMaxDispCnt(); }

    // --- the list
    void addObject(BattleItem* item);
    void removeObject(BattleItem* item);
    void removeAllObjects();
    // A copy, each entry retained.
    engine::RefVector<BattleItem> getItemList() const { return _items; }
    // Read by each frame's depth sort: the held list itself, not a copy.
    const std::vector<BattleItem*>& getObjects() const { return _items.data(); }
    // Per frame: recounts the shown drops, lets go of the delivered hidden
    // ones and steps every other drop.
    void update();

    // --- figure files read once per path
    void cacheCgg(const std::string& path, const std::vector<std::string>& lines) { _cgg[path] = lines; }
    void cacheCgs(const std::string& path, const std::vector<std::string>& lines) { _cgs[path] = lines; }
    // Null when the path is not cached.
    const std::vector<std::string>* getCacheCgg(const std::string& path) const;
    const std::vector<std::string>* getCacheCgs(const std::string& path) const;
    // The cached lines, read (and cached) on a miss.
    const std::vector<std::string>& loadCgg(const std::string& path);
    const std::vector<std::string>& loadCgs(const std::string& path);

    // Breadcrumbs about the first drop, for a battle that does not end.
    void sendZombieItemDebugInfo() const;

private:
    enum Kind { kBattleCrystal, kHeartCrystal, kScoreCrystal, kZod, kMaterial, kUnit, kKinds };
    static int getMaxDispCnt();
    static int kindOf(const BattleItem* item);
    // Hides the drop when its kind's shown count has reached the cap.
    void place(BattleItem* item, int kind, int layer, const engine::Rect& rect, bool limitShown);

    engine::RefVector<BattleItem> _items;
    std::map<std::string, std::vector<std::string>> _cgg;
    std::map<std::string, std::vector<std::string>> _cgs;
    int _dispCounts[kKinds] = {};
};

// The treasure boxes on the field, each retained; their text form is part
// of the suspended battle.
class BattleTreasureList {
public:
    static BattleTreasureList* shared() {
        static BattleTreasureList instance;
        return &instance;
    }
    // The mission scene's selected box, installed from the mission scene;
    // without hooks no box is written or restored as selected.
    struct SelectedBoxHooks {
        std::function<BattleTreasure*()> selected;
        std::function<void(BattleTreasure*)> select;
    };
    static void setSelectedBoxHooks(const SelectedBoxHooks& hooks);
    void addObject(BattleTreasure* box);
    // Null outside the list.
    BattleTreasure* getObject(int index) const;
    void removeObject(BattleTreasure* box);
    int getCount() const { return static_cast<int>(_boxes.size()); }
    int getNotOpenCount() const;
    int getRestCount() const { return getNotOpenCount(); }
    void removeAllObjects();
    engine::RefVector<BattleTreasure> getList() const { return _boxes; }
    const std::vector<BattleTreasure*>& getObjects() const { return _boxes.data(); }
    // Boxes joined by "#", each "x:y:mimic:wave:order:open:content:selected:".
    std::string getSuspendStr() const;
    // Empties the list first; a part of fewer than eight fields makes no box.
    void parseSuspendStr(const std::string& text);

private:
    engine::RefVector<BattleTreasure> _boxes;
};
