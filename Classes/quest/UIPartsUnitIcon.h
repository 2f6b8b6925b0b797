#pragma once
#include <vector>

#include "core/Node.h"
#include "ui/GameNodeBase.h"

class GameScene;
class GameSprite;
class UnitMst;

// A unit's icon as the lists and party decks show it.
// Least form: the unit's thumbnail alone, anchored at its top left; not yet
// the frame, caps, level, rarity lines, marks and spheres of the unit
// thumbnail layout, nor a player's unit.
class UIPartsUnitIcon : public GameNodeBase<engine::Node> {
public:
    // Null without a unit record.
    static UIPartsUnitIcon* CreateByUnitMst(GameScene* scene, const UnitMst* unit, int size, bool flag);
    // Builds the children: the thumbnail (an empty sprite when it is not in
    // the archives).
    void BuildUI();
    // The order of the icon's elements; the thumbnail alone has none.
    void OrderDispElement(const std::vector<int>&) {}
    int getUnitID() const { return _unitId; }
    GameSprite* getThumbnail() const { return _thumbnail; }

private:
    GameScene* _scene = nullptr;  // not owned
    int _unitId = 0;
    int _size = 0;
    GameSprite* _thumbnail = nullptr;  // a child
};
