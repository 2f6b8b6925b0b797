/*
 * Lists one level of a category tree and lets the player go down a level, go back up, or replay a
 * script. createListData turns master records into sorted rows, initialize sizes the scroll area
 * from the row count, and updateEvent then draws the rows in batches through drawRow. A tap on a
 * row leads to touchCategory or touchScenario by its kind. The category travels with a replay as
 * the return code, which initialize reads back, so the same level can be shown again.
 */
#include "town/DurivizLibraryScriptListScene.h"

#include <algorithm>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "lib/cri/SoundUtils.h"
#include "master/BattleGroupMst.h"
#include "master/LibraryMst.h"
#include "master/ScenarioMstList.h"
#include "master/SoundMst.h"
#include "player/UserSwitchInfo.h"
#include "scene/GameSceneFactory.h"
#include "script/BaseEventScene.h"
#include "script/PlayScenarioInfo.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kTag = "DurivizLibraryScriptList";
const Color3B kWhite(255, 255, 255);
const Color3B kSeparator(181, 140, 57);
constexpr float kRaise = 5;

bool holds(const std::string& condition) { return UserSwitchInfoList::shared()->isSwitchValid(condition); }

}  // namespace

DurivizLibraryScriptListScene::DurivizLibraryScriptListScene(int categoryId)
    : GameScene(TOP_LAYER), _category(categoryId) {
    setName("DurivizLibraryScriptListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

DurivizLibraryScriptListScene::~DurivizLibraryScriptListScene() = default;

// Fills _rows from one of two sources. A category other than 0 that is marked lowest gives its
// scripts; anything else, 0 included, gives the categories directly below it. With display 1 the
// new rows are added to those already held, and the sort then covers both.
void DurivizLibraryScriptListScene::createListData(int display, int category) {
    if (display != 1) _rows.clear();
    _category = category;
    const ScenarioCategoryMstList* categories = ScenarioCategoryMstList::shared();
    if (category != 0 && categories->isLowest(category)) {
        for (const LibraryScenarioMst* script : LibraryScenarioMstList::shared()->getMstByCategoryID(category)) {
            // A display order of 0 hides a record, and so does a switch condition that does not
            // hold. The category branch applies the same two tests.
            if (script->getDispOrder() == 0 || !holds(script->getNeedSwitchInfo())) continue;
            _rows.push_back({1, script->getScenarioId(), script->getName(), script->getDescription(),
                             script->getDispOrder()});
        }
    } else {
        for (const ScenarioCategoryMst* sub : categories->getMstbyUpperCategoryId(category)) {
            if (sub->getDispOrder() == 0 || !holds(sub->getReleaseSwitchText())) continue;
            _rows.push_back({0, sub->getCategoryID(), sub->getName(), sub->getDescription(), sub->getDispOrder()});
        }
    }
    // The sort is stable, so rows with equal order keep the sequence in which they were added:
    // orders 3, 1, 3 become 1, 3, 3 with the earlier 3 still ahead.
    std::stable_sort(_rows.begin(), _rows.end(), [](const Row& a, const Row& b) { return a.order < b.order; });
}

// Moving between levels is a scene change to this same scene type with another category, not a
// refill of the current rows. The drawing progress in _drawn and _done therefore starts afresh.
void DurivizLibraryScriptListScene::changeNextList(int id) {
    int sceneId = SCENE_ID;
    changeScene(GameSceneFactory<DurivizLibraryScriptListScene>::Create(sceneId, id));
}

void DurivizLibraryScriptListScene::touchCategory(int id) { changeNextList(id); }

void DurivizLibraryScriptListScene::touchScenario(int scenarioId) {
    const LibraryScenarioMst* script = LibraryScenarioMstList::shared()->getObject(scenarioId);
    if (!script) return;
    // The name comes from master data: only a plain path inside the archives plays.
    const std::string& file = script->getScriptFileName();
    if (file.empty() || !CommonUtils::isSafePath(file)) {
        ENGINE_LOGW(kTag, "library scenario %d: script name refused, nothing replays", scenarioId);
        return;
    }
    // The current category goes out as returnCode. On the way back initialize takes a code above 0
    // as its category, while a code of 0 leaves the category given to the constructor.
    BaseEventScene::CParam block;
    block.scriptFile = file;
    block.summary = script->getExtraText2();
    block.nextSceneID = SCENE_ID;
    block.returnCode = _category;
    block.value1 = REPLAY_MODE;
    GameScene* event = BaseEventScene::makeAreaEvent(block);
    if (!event) {
        ENGINE_LOGW(kTag, "library scenario %d: no area event scene", scenarioId);
        return;
    }
    // Reached once the event scene exists, so each early return above leaves the scenario state
    // and the music as they were.
    PlayScenarioInfo::shared()->clear();
    PlayScenarioInfo::shared()->setReturnLibrary(true);
    SoundUtils::fadeOutBgm(MUSIC_FADE);
    changeScene(event);
}

void DurivizLibraryScriptListScene::initialize() {
    if (getEventReturnCode() > 0) {
        _category = getEventReturnCode();
        // Reset once read, so the same code is not applied again. This block must run before
        // createListData and initSubHeader's lookup, which both depend on _category.
        setEventReturnCode(0);
    }
    clearWorkLayer();
    loadLayout(LAYOUT, 0, 0);
    loadSpriteFrame("library.plist", "library.png");
    // The rows must be built before the scroll area, whose length is worked out from their number.
    // The cached layout rectangles below likewise need loadLayout to have run.
    createListData(0, _category);
    const LayoutCache* frame = getCacheLayout("script_frame");
    const LayoutCache* scroll = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    GameLayer* rows = getLayer(ROW_LAYER);
    if (frame && scroll && bar && clip && rows) {
        // Ten units of lead plus one pitch a row: with a frame 100 high and 4 rows this is 10 +
        // 110 * 4 = 450.
        const float content = 10 + (frame->rect.size.height + ROW_GAP) * static_cast<float>(_rows.size());
        LayerScrollCreater::Type type;
        type.kind = LayerScrollCreater::Type::TOP_SHADOW;
        LayerScrollCreater::CreateLayerScroll(rows, getLayer(BAR_LAYER), scroll->rect, bar->rect, clip->rect,
                                              static_cast<int>(content), type);
    }
    if (NaviCharaMst* navi = NaviCharaMstList::shared()->getMstByScene(NAVI_SCENE_ID)) {
        BgMst* bg = BgMstList::shared()->getObject(navi->getBgID());
        setBaseLayer(GameSprite::init(getTextureForCpk(bg ? bg->getBgImg() : std::string())));
        if (navi->getBgmID() != 0) playBgm(SoundMstList::shared()->getSoundFile(navi->getBgmID()), true);
    }
}

void DurivizLibraryScriptListScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

// Draws row i by shifting each layout rectangle down by i pitches. The index must lie within
// _rows, which updateEvent sees to. Apart from the frame, a layout piece that is missing drops
// just that piece of the row.
void DurivizLibraryScriptListScene::drawRow(int i) {
    const LayoutCache* frame = getCacheLayout("script_frame");
    if (!frame) return;
    const Row& row = _rows[static_cast<size_t>(i)];
    const bool script = row.kind == 1;
    // With a frame 90 high the pitch is 100, so row 3 lies 300 below row 0.
    const float d = (frame->rect.size.height + ROW_GAP) * static_cast<float>(i);
    const std::string key = "script_list_key_" + std::to_string(row.id);
    GameSprite* plate = GraphicUtils::setListFrame(this, key, ROW_LAYER, 0, frame->rect.origin.x,
                                                   frame->rect.origin.y + d, "list_plate1.png");
    // Checking for a touch component first keeps a plate that already has one from getting a
    // second handler.
    if (plate && !ccsutil::node::getTouchComponent(plate)) {
        if (TouchComponent* touch = ccsutil::node::addTouchComponent(plate, nullptr)) {
            // Not swallowed, so a touch that lands on a plate can still reach other listeners.
            touch->setSwallowTouches(false);
            // The handler keeps copies of the ID and the kind. A reference to the row would dangle
            // once createListData clears or grows _rows.
            const int id = row.id;
            touch->onTap = [this, id, script] {
                playOkSe();
                if (script) touchScenario(id);
                else touchCategory(id);
            };
        }
    }
    if (const LayoutCache* title = getCacheLayout(script ? "title_s" : "title"))
        GraphicUtils::drawString(ROW_LAYER, row.title, title->rect.origin.x, title->rect.origin.y + d,
                                 title->rect.size.width, title->rect.size.height, kWhite, 7, title->id, 0, true, true,
                                 1);
    if (const LayoutCache* bar = getCacheLayout(script ? "separate_bar_s" : "separate_bar"))
        GraphicUtils::fillRect(ROW_LAYER, bar->rect.origin.x, bar->rect.origin.y + d, bar->rect.size.width,
                               bar->rect.size.height, kSeparator, 1, 255);
    // The text is raised by kRaise: a description at y 200 with a pitch of 110 is drawn in row 2
    // at 200 + 220 - 5 = 415.
    if (const LayoutCache* desc = getCacheLayout(script ? "description_s" : "description"))
        GraphicUtils::drawString(ROW_LAYER, row.description, desc->rect.origin.x, desc->rect.origin.y + d - kRaise,
                                 desc->rect.size.width, desc->rect.size.height, kWhite, 1, desc->id - 2, 6, true, true,
                                 1);
    if (script) {
        if (const LayoutCache* icon = getCacheLayout("read_icon")) {
            if (GameSprite* sprite = GameSprite::createWithSpriteFrameName("library_icon_read.png")) {
                sprite->setAnchorPoint(Vec2(0, 1));
                sprite->setPositionUI(icon->rect.origin.x, icon->rect.origin.y + d - kRaise);
                LayerManager::getInstance()->addChild(ROW_LAYER, 2, sprite);
            }
        }
    }
}

// Spreads the drawing over several calls. With 16 rows _drawn goes 7, 14, 16 and the third call
// sets _done; an empty list is done on its first call.
void DurivizLibraryScriptListScene::updateEvent() {
    if (_done) return;
    const int end = std::min(_drawn + ROWS_PER_FRAME, static_cast<int>(_rows.size()));
    for (int i = _drawn; i < end; ++i) drawRow(i);
    _drawn = end;
    if (_drawn >= static_cast<int>(_rows.size())) _done = true;
}

void DurivizLibraryScriptListScene::initSubHeader() {
    const ScenarioCategoryMst* current = ScenarioCategoryMstList::shared()->getObject(_category);
    setSubHeader(current ? current->getName() : getText("DURIVIZ_LIBRARY_SUB_HEADER"));
}

void DurivizLibraryScriptListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Back from a replayed script the story has hidden both, and a flag left
    // set would send the next ordinary story's scene change here.
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    PlayScenarioInfo::shared()->setReturnLibrary(false);
}

// Goes up one level at a time. From category 12 with upper category 3 it opens the list of 3, from
// a category whose upper is 0 it opens the top list, and from the top list it leaves for the back
// scene.
bool DurivizLibraryScriptListScene::touchBackPressed() {
    playCancelSe();
    if (_category <= 0) {
        changeStepScene(BACK_SCENE_ID, true, 0);
        return true;
    }
    // A level whose record is gone goes back to the top.
    const ScenarioCategoryMst* current = ScenarioCategoryMstList::shared()->getObject(_category);
    changeNextList(current ? current->getUpperCategoryID() : 0);
    return true;
}
