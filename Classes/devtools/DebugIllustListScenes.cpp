/*
 * Builds a scrolling list of illustrations and opens the adjuster for the row that is touched. The
 * base scene runs the whole sequence and leaves four steps to the unit and arms forms: bindGroups,
 * collect, drawRow and makeAdjuster. collect fills _entries, and an index into it ties everything
 * together: drawRow draws that entry, the row's tag encodes it, and a touch turns the tag back
 * into the index for makeAdjuster.
 */
#include "devtools/DebugIllustListScenes.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "devtools/DebugIllustAdjustScene.h"
#include "devtools/DummyHomeScene.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "rules/SummonerIllustView.h"
#include "rules/UnitIllustView.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/SpriteButton.h"

namespace {

constexpr char kReturnFrame[] = "btn_middle_label_return.png";
const engine::Color3B kGrey(64, 64, 64);

// Sorted by key, the record's address ordering equal keys.
template <typename R>
std::vector<engine::RefPtr<R>> sortedByKey(std::vector<std::pair<int, R*>> pairs) {
    // Equal keys fall back to comparing pointers, so their order can differ between runs.
    std::sort(pairs.begin(), pairs.end());
    std::vector<engine::RefPtr<R>> out;
    for (auto& p : pairs) out.emplace_back(p.second);
    return out;
}

}  // namespace

void DebugIllustListBaseScene::initialize() {
    clearWorkLayer();
    bindGroups();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    SpriteButton::createMiddleBtnWithSpriteFrameName(BACK_LAYER, 0, 16, BACK_TAG, kReturnFrame, kReturnFrame, 0);

    // Must come before the loop, as drawRow reads the entries by index without checking it.
    const size_t count = collect();
    _rows.clear();
    float y = ROW_HEIGHT;
    for (size_t i = 0; i < count; ++i) {
        // Taken from the rows kept so far, not from i, so the stripes still alternate after a
        // skipped record: if record 1 is skipped, record 2 is the grey one.
        const bool grey = _rows.size() % 2 == 1;
        // Taken from the record's index, not its place on screen. With two records skipped before
        // it, record 5 is the fourth row but still has ROW_TAG + 5, which leads back to entry 5.
        const int tag = ROW_TAG + static_cast<int>(i);
        // The row's background first, so a skipped record leaves none.
        GameSprite* back = GraphicUtils::getFillSprite(0, y, 640, ROW_HEIGHT, grey ? kGrey : COLOR_BLACK, 255);
        // A skipped record does not advance y, so the next one takes its place without a gap.
        if (!drawRow(i, y)) continue;
        if (back) {
            back->setTag(tag);
            LayerManager::getInstance()->addSprite(ROW_LAYER, back, 0, y, -1);
        }
        _rows.push_back({tag, y, grey});
        y += ROW_HEIGHT;
    }

    // Counts the rows kept, not the records: ten records with two skipped give eight row heights
    // to scroll.
    _contentLength = static_cast<int>(ROW_HEIGHT) * static_cast<int>(_rows.size());
    LayerManager* layers = LayerManager::getInstance();
    LayerScrollCreater::Type type;
    type.kind = LayerScrollCreater::Type::TOP_AND_BOTTOM_SHADOW;
    LayerScrollCreater::CreateLayerScroll(layers->get(ROW_LAYER), layers->get(BAR_LAYER),
                                          engine::Rect(0, 96, 640, 1040), engine::Rect(629, 97, 10, 1044),
                                          engine::Rect(0, 96, 640, 1040), _contentLength, type);
}

void DebugIllustListBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showFooter(-1, true);
    showHeader(-1, true);
}

void DebugIllustListBaseScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (isTouchTag(touch, BACK_LAYER, BACK_TAG)) {
        changeScene(new DummyHomeScene());
        return;
    }
    for (const Row& row : _rows) {
        if (!isTouchTag(touch, ROW_LAYER, row.tag)) continue;
        // Pushed on top of this scene, so the adjuster's popScene returns to the list; the back
        // button above replaces the list instead. A null adjuster opens nothing.
        if (GameScene* adjuster = makeAdjuster(static_cast<size_t>(row.tag - ROW_TAG))) pushScene(adjuster);
    }
}

// ---------------------------------------------------------------- units

void DebugUnitIllustListScene::bindGroups() { GameUtils::groupBindCpk("unit"); }

size_t DebugUnitIllustListScene::collect() {
    UnitMstList* units = UnitMstList::shared();
    std::vector<std::pair<int, UnitMst*>> pairs;
    for (int key : units->getAllKeys())
        if (UnitMst* unit = units->getObject(key)) pairs.emplace_back(unit->getUnitID(), unit);
    _entries = sortedByKey(std::move(pairs));
    return _entries.size();
}

bool DebugUnitIllustListScene::drawRow(size_t i, float y) {
    const UnitMst* unit = _entries[i].get();
    // Tested before anything is drawn, because the base expects a false result to leave nothing on
    // the layer.
    if (!CommonUtils::existsFile(GraphicUtils::getUnitThumbnailFilePath(unit->getUnitID(), 0))) return false;
    GraphicUtils::drawUnitThumbnail(this, ROW_LAYER, 0, 8, y + 8, 80, 80, 0, std::to_string(unit->getUnitID()), unit,
                                    0);
    GraphicUtils::drawString(ROW_LAYER, unit->getUnitName(), 100, y + 48, COLOR_WHITE, 4, 32, 0, true);
    return true;
}

GameScene* DebugUnitIllustListScene::makeAdjuster(size_t i) {
    // Guards the lookup, since the index is worked back from a tag.
    if (i >= _entries.size()) return nullptr;
    auto* adjuster = new DebugUnitIllustAdjustScene();
    // Set before the scene is pushed, because its initialize builds the view from this unit.
    adjuster->setParams(_entries[i]->getUnitID());
    return adjuster;
}

// ---------------------------------------------------------------- arms

void DebugArmsIllustListScene::bindGroups() {
    GameUtils::groupBindCpk("weapon");
    GameUtils::groupBindCpk("unit");
}

size_t DebugArmsIllustListScene::collect() {
    ArmsMstList* arms = ArmsMstList::shared();
    std::vector<std::pair<int, ArmsMst*>> pairs;
    for (int key : arms->getAllKeys())
        if (ArmsMst* row = arms->getObject(key)) pairs.emplace_back(row->getItemID(), row);
    _entries = sortedByKey(std::move(pairs));
    return _entries.size();
}

// Has no file check, unlike the unit form, so every arms record gets a row.
bool DebugArmsIllustListScene::drawRow(size_t i, float y) {
    const ArmsMst* arms = _entries[i].get();
    // The same tag the base gives the row's background, so the thumbnail leads to the same entry.
    const int tag = ROW_TAG + static_cast<int>(i);
    GraphicUtils::drawItemThumbnail(this, ROW_LAYER, 0, 8, y + 8, 80, 80, tag, std::to_string(arms->getItemID()),
                                    static_cast<const ItemBaseMst*>(arms));
    GraphicUtils::drawString(ROW_LAYER, arms->getName(), 100, y + 48, COLOR_WHITE, 4, 32, 0, true);
    return true;
}

GameScene* DebugArmsIllustListScene::makeAdjuster(size_t i) {
    if (i >= _entries.size()) return nullptr;
    auto* adjuster = new DebugArmsIllustAdjustScene();
    // The adjuster is given the item id, and finds both the summoner and the image from it.
    adjuster->setParams(_entries[i]->getItemID());
    return adjuster;
}
