// An evolution step's cost and material texts as the class-up table
// carries them, through the needed-Zod reader and the unit evolution's
// material check and choice over a small store: the Zod is a value of the
// text or 0, the check answers one of its results, and the choice takes
// only free units of a material's id, never the evolving one, never more
// than a material needs.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "master/UnitGrowthMst.h"
#include "player/UserItemInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "unit/UnitEvoDetailScene.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kSubjectUnit = 10;

struct World {
    UnitClassUpMst* record;
    UserUnitInfo* subject;
};

// Eight units of ids 10 to 13, the first the evolving one; two item stacks.
World makeWorld() {
    World world{};
    world.record = tv2fuzz::keepRow(new UnitClassUpMst());
    world.record->setUnitID(kSubjectUnit);
    world.record->setClassUpUnitID(kSubjectUnit + 1);
    UnitClassUpMstList::shared()->addObject(world.record);
    for (int i = 0; i < 8; ++i) {
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID(std::to_string(i));
        unit->setUnitID(kSubjectUnit + i % 4);
        unit->setSummonerID(1);
        UserUnitInfoList::shared()->addObject(unit);
    }
    world.subject = UserUnitInfoList::shared()->getObjectWithUserUnitID("0");
    for (int kind : {20, 22}) {
        auto* stack = new UserItemInfo();
        stack->setItemKind(kind);
        stack->setItemId(5);
        stack->setPossession(3, 99);
        UserItemInfoList::shared()->addObject(stack);
    }
    UserState::shared()->setFunctionType(1);
    tv2fuzz::drainPool();
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const World world = [] {
        tv2fuzz::setUpGame();
        return makeWorld();
    }();
    if (size < 1 || size > 4096) return 0;
    // Bit i: unit i is a favourite.
    const uint8_t favourites = data[0];
    const std::string text = tv2fuzz::text(data + 1, size - 1);
    size_t at = 0;
    const std::string cost = tv2fuzz::nextLine(text, &at), elems = tv2fuzz::nextLine(text, &at);

    const int zod = UnitEvoDetailScene::readNeedZod(cost);
    if (zod != 0) {
        bool found = false;
        for (const std::string& piece : CommonUtils::split(cost, ","))
            found = found || text_numbers::readInt(piece) == zod;
        tv2fuzz::require(found);
    }

    const UserUnitInfoList::Units units = UserUnitInfoList::shared()->get();
    for (size_t i = 0; i < units.size(); ++i) units[i]->setFavorite((favourites >> i) & 1);
    world.record->setCostInfo(cost);
    world.record->setElemInfo(elems);
    const int result = UnitEvoDetailScene::checkElem(world.record, world.subject);
    tv2fuzz::require(result == EvoDetailBaseScene::ELEM_FREE || result == EvoDetailBaseScene::ELEM_SHORT ||
                     result == EvoDetailBaseScene::ELEM_FAVORITE_ONLY || result == EvoDetailBaseScene::ELEM_PARTY_ONLY2);

    const std::vector<std::string> chosen = UnitEvoDetailScene::chooseElemUnits(world.record, world.subject);
    std::map<int, long long> needs;
    for (int i = 0; i < world.record->getElemListSize(); ++i)
        if (world.record->getElemType(i) == EvoDetailBaseScene::ELEM_UNIT)
            needs[world.record->getElemID(i)] += std::max(world.record->getElemNum(i), 0);
    std::map<int, int> taken;
    for (const std::string& id : chosen) {
        const UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(id);
        tv2fuzz::require(unit && unit != world.subject && unit->getFavorite() != 1);
        tv2fuzz::require(!GameUtils::checkEvoContainDeck(id));
        ++taken[unit->getUnitID()];
    }
    for (const auto& [unitID, count] : taken) tv2fuzz::require(count <= needs[unitID]);
    for (UserUnitInfo* unit : units) unit->setFavorite(0);
    tv2fuzz::drainPool();
    return 0;
}
