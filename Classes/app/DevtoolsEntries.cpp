/*
 * Installs factories through which the developer menu opens screens from other directories. Each
 * factory makes its scene when called, gives it fixed sample parameters and returns it as a plain
 * GameScene. With NDEBUG defined the function is empty and the scene headers are not even
 * included, so callers need no condition of their own.
 */
#include "app/DevtoolsEntries.h"

#ifndef NDEBUG
#include "devtools/DevelopViewScene.h"
#include "devtools/DummyHomeScene.h"
#include "summon/CatalogXqbListScene.h"
#include "summon/SommonerArmEvoPlayScene.h"
#include "summon/SummonerAppearanceChangeScene.h"
#include "summon/SummonerTameNameInputScene.h"
#include "unit/UnitGetScenes.h"
#include "unit/UnitMixPlayScene.h"

namespace {

// The unit the get presentations show, and their layer offset.
constexpr int kUnitGetUnitId = 7002912;
// Shared by both get presentations below, so a change shows in each of them.
constexpr int kUnitGetLayerOffset = 3;

}  // namespace

void installDevtoolsEntries() {
    // Parameters are set inside the maker, because the caller receives only the base type and
    // could not reach setParam.
    DummyHomeScene::setEntryMaker(DummyHomeScene::TAG_APPEARANCE, []() -> GameScene* {
        auto* scene = SummonerAppearanceChangeScene::create();
        scene->setParam(true, 1, 21);
        return scene;
    });
    DummyHomeScene::setEntryMaker(DummyHomeScene::TAG_PET_NAME, []() -> GameScene* {
        auto* scene = SummonerTameNameInputScene::create();
        scene->setParam(false, 11);
        return scene;
    });
    DummyHomeScene::setEntryMaker(DummyHomeScene::TAG_UNIT_EVO, []() -> GameScene* {
        auto* scene = SommonerArmEvoPlayScene::create();
        scene->setDummyData();
        return scene;
    });
    DummyHomeScene::setEntryMaker(DummyHomeScene::TAG_UNIT_MIX, []() -> GameScene* {
        auto* scene = UnitMixPlayScene::create();
        scene->setDummyData();
        return scene;
    });
    DummyHomeScene::setEntryMaker(DummyHomeScene::TAG_UNIT_GET, []() -> GameScene* {
        auto* scene = SummonSelectUnitGetScene::create();
        scene->setParams(kUnitGetUnitId, kUnitGetLayerOffset);
        return scene;
    });
    DummyHomeScene::setEntryMaker(DummyHomeScene::TAG_RESULT_UNIT_GET, []() -> GameScene* {
        auto* scene = ResultUnitGetScene::create();
        scene->setParams(kUnitGetUnitId, kUnitGetLayerOffset);
        return scene;
    });
    // Unlike the entries above, this maker takes its layer and unit from the caller instead of
    // fixed values.
    DevelopViewScene::setCatalogueMaker([](int layer, int unitId) -> GameScene* {
        auto* scene = new CatalogXqbListScene();
        scene->setParams(layer, unitId);
        return scene;
    });
}
#else
void installDevtoolsEntries() {}
#endif
