// The status sheet's parameter block of a monster over its damage
// resistance text as the monster table gives it: the reader keeps exactly
// two whole numbers with one not 0 and reads its own writing back the same,
// and the sheet laid out for the monster shows a row per value that is not
// 0, its raising header below them, and none at all otherwise.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/MonsterUnit.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "master/MonsterMst.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Scene = BattleBuffListScene;
constexpr int kMonster = 7401;

// The demo's controls the block is placed by.
const char* const kControls[] = {"40,664,560,276,0,buff_layout_base", "0,0,240,32,0,center_headline",
                                 "50,40,48,48,0,p1_effect_icon", "110,40,440,24,20,p1_center_detail_1",
                                 "0,-8,560,2,0,center_line_s"};

void setUp() {
    tv2fuzz::setUpGame();
    LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (setUp(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);

    const std::vector<int> resist = Scene::readDamageResist(text);
    if (!resist.empty()) {
        if (resist.size() != 2 || (resist[0] == 0 && resist[1] == 0)) std::abort();
        if (Scene::readDamageResist(std::to_string(resist[0]) + "," + std::to_string(resist[1])) != resist)
            std::abort();
    }

    auto* record = new MonsterMst();
    record->setMonsterID(kMonster);
    record->setDamageResist(text);
    MonsterMstList::shared()->addObject(kMonster, record);
    engine::RefPtr<MonsterUnit> monster = engine::adoptRef(new MonsterUnit());
    monster->setMonsterDisID(kMonster);
    engine::RefPtr<Scene> sheet(new Scene(nullptr));
    for (const char* line : kControls) {
        engine::RefPtr<LayoutControl> control = engine::adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
        sheet->setCacheLayout(control.get());
    }
    sheet->setLayout(monster.get());

    const Scene::Sheet& shown = sheet->getSheet();
    int rows = 0;
    for (const Scene::Row& row : shown.rows) rows += row.kind == Scene::Row::RESIST;
    const int nonZero = resist.empty() ? 0 : (resist[0] != 0) + (resist[1] != 0);
    if (shown.parameters != !resist.empty() || rows != nonZero) std::abort();
    const float below = shown.sectionY[0] - shown.headlineY;
    const float expected = resist.empty() ? 0 : (static_cast<float>(rows) + 2) * Scene::ROW_HEIGHT;
    if (below != expected) std::abort();

    MonsterMstList::shared()->removeAllObjects();
    sheet.reset();
    monster.reset();
    LayerManager::getInstance()->removeAllChildren();
    tv2fuzz::drainPool();
    return 0;
}
