#pragma once
// The sphere choice over its own layout (readable below, packed into an
// archive of its own) on top of the unit lists' world: sphere rows of a few
// types, owned spheres, units with sphere slots and their equipment.
#include <string>
#include <vector>

#include "UnitListFixture.h"
#include "item/ItemScenes.h"
#include "master/ItemMst.h"
#include "player/SphereSortInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "protocol/ConnectRequestList.h"
#include "unit/UnitEqpSphereSelectScene.h"

namespace unittest {

// Rows 150 high from y 250; four rows fit the 600-high list.
inline std::vector<std::string> sphereEquipLayout() {
    return {"0,0,640,150,0,frame_area",         "10,250,620,140,0,sphere_frame",
            "20,260,100,100,0,sphere_thum",     "130,260,40,40,0,sphere_icon",
            "180,260,300,30,0,sphere_name",     "180,300,300,50,0,sphere_desc",
            "130,380,480,2,0,frame_division_line", "500,330,100,40,0,eqp_btn",
            "500,260,100,100,0,unit_thum",      "520,270,30,30,0,unit_thum_sphere_1",
            "0,240,640,600,0,scroll_area",      "0,240,640,600,0,clip_area",
            "620,240,10,600,0,scroll_bar",      "548,170,80,60,0,remove_btn"};
}

// One sphere kind: its item id, name and sphere type.
struct SphereKind {
    int itemId;
    const char* name;
    int type;
};

// Two kinds of type 1, then types 2 to 4 of one kind each.
inline const std::vector<SphereKind>& sphereKinds() {
    static const std::vector<SphereKind> kinds = {
        {11, "Amber Orb", 1}, {12, "Brass Orb", 1}, {21, "Coral Orb", 2}, {31, "Dusk Orb", 3}, {41, "Ember Orb", 4}};
    return kinds;
}

class SphereChoiceFixture : public UnitListFixture {
protected:
    void SetUp() override {
        UnitListFixture::SetUp();
        registerItemScenes();
        SphereSortInfo::shared()->setFilterState(std::map<int, bool>{});
        SphereSortInfo::shared()->setSortState(0);
        TextManager::shared()->addLines({"UNIT_EQUIP_SPHERE_SELECT_TITLE,Spheres", "UNIT_EQUIP_NONE_SPHERE,No spheres",
                                         "UNIT_EQUIP_SPHERE_TAKEOFF,Replace?", "UNIT_EQUIP_SPHERE_CONFIRM,All off?"});
        world.pack("spherechoice.cpk", {{UnitEqpSphereSelectScene::LAYOUT_LIST, joinLines(sphereEquipLayout()), "", ""}});
        FileManager::shared()->bindCpkAndWait("spherechoice.cpk");
        for (const SphereKind& kind : sphereKinds()) {
            auto* row = new SphereItemMst();
            row->setItemID(kind.itemId);
            row->setName(kind.name);
            row->setSphereType(kind.type);
            row->setRare(3);
            SphereItemMstList::shared()->storeRecord(row);
        }
    }
    void TearDown() override {
        ConnectRequestList::shared()->removeAllObjects();
        UserState::shared()->removeSelectUserUnitIDList();
        SphereSortInfo::shared()->setFilterState(std::map<int, bool>{});
        UnitListFixture::TearDown();
    }
    static UserSphereInfo* ownSphere(const std::string& userSphereId, int itemId) {
        auto* sphere = new UserSphereInfo();
        sphere->setUserSphereId(userSphereId);
        sphere->setSphereId(itemId);
        UserSphereInfoList::shared()->addObject(userSphereId, sphere);
        return sphere;
    }
    // Spheres "a1", "a2" (Amber), "b1" (Brass), "c1", "c2" (Coral), "d1",
    // "d2" (Dusk) and "e1" (Ember).
    static void ownSpheres() {
        for (const auto& [id, item] : std::vector<std::pair<std::string, int>>{
                 {"a1", 11}, {"a2", 11}, {"b1", 12}, {"c1", 21}, {"c2", 21}, {"d1", 31}, {"d2", 31}, {"e1", 41}})
            ownSphere(id, item);
    }
    static UserUnitInfo* slottedUnit(const std::string& id, int slots) {
        UserUnitInfo* unit = addUnit(id);
        unit->setSphereCnt(slots);
        return unit;
    }
    static void equip(const std::string& userUnitId, const std::string& spheres) {
        auto* record = new UserUnitEquipInfo();
        record->setFunctionType(1);
        record->setUserUnitID(userUnitId);
        record->setEquipInfo(spheres);
        UserUnitEquipInfoList::shared()->addObjectInfo(record);
    }
    static std::vector<std::string> slotsOf(const std::string& userUnitId) {
        const UserUnitEquipInfo* equip = UserUnitEquipInfoList::shared()->getObjectWithUserUnitID(userUnitId, 1);
        return equip ? equip->getSphereIDList() : std::vector<std::string>{};
    }
};

}  // namespace unittest
