/*
 * Drives three scenes built on one arms list base: a list whose tap opens the skill choice, and a
 * grid and a row layout whose tap opens the equipment detail. The armsSkillEquipWide value in
 * UserState decides between the two layouts; the grid reads it on entry and hands over when it is
 * not 0, and the row layout sets it to 1 on entry and to 0 before toggling back. The row layout
 * draws its own rows instead of grid cells. Its drawArmList tags each row's plate with the list
 * index, and checkRowTouch turns a touch back into that index.
 */
#include "summon/ArmsSkillEquipListScenes.h"

#include <algorithm>

#include "base/Log.h"
#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "master/ArmsMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "rules/SummonerUnitUtils.h"
#include "summon/ArmsSkillEquipSelectScene.h"
#include "summon/SummonerArmSkillEquipDetailScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {
constexpr const char* kTag = "ArmsSkillEquipList";
const Color3B kWhite(255, 255, 255);
// Skill squares take kLit up to the number of skills set and kUnlit for the slots left over.
const Color3B kLit(250, 210, 40);
const Color3B kUnlit(26, 24, 32);
constexpr int kLeftTop = 1;
constexpr int kDefaultNameSize = 22;

// A control missing from the layout becomes a default Rect, so callers can use its numbers without
// a null test.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }
}  // namespace

// ---------------------------------------------------------------- top (24050)

ArmsSkillEquipTopScene::ArmsSkillEquipTopScene() {
    setName("ArmsSkillEquipTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

ArmsSkillEquipTopScene::~ArmsSkillEquipTopScene() {
    // onSceneInvisible stores the position on any way out, so it is dropped here unless
    // touchSummonerArm cleared the flag for a return from the skill choice.
    if (_forgetScroll) UserState::shared()->removeScrollPosition(SCENE_ID);
}

void ArmsSkillEquipTopScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("ARMS_SKILL_SET_TITLE"));
}

void ArmsSkillEquipTopScene::initialize() {
    setIsReadyEvoMark(false);
    // The summoner panel's places come with the grid's own layout.
    loadLayout(LAYOUT_SUMMONER_ARM_LIST);
    loadLayout(LAYOUT_SUMMONER_ARM_LIST_CLIP_SCROLL);
    SummonerArmListBaseScene::initialize();
    // The position is read back under the same id that onSceneInvisible saves it with, and applied
    // after the base has set the list up.
    if (GameLayer* list = getLayer(LIST_LAYER))
        list->setScrollPosition(UserState::shared()->getScrollPosition(SCENE_ID));
}

void ArmsSkillEquipTopScene::onSceneInvisible() {
    SummonerArmListBaseScene::onSceneInvisible();
    if (GameLayer* list = getLayer(LIST_LAYER))
        UserState::shared()->setScrollPosition(SCENE_ID, list->getRealPosition());
}

void ArmsSkillEquipTopScene::touchSummonerArm(int index) {
    playOkSe();
    const auto& list = getArmList();
    // The sound has already played by now: an index outside the list is heard but opens nothing
    // and leaves _forgetScroll as it was.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    RefPtr<ArmsSkillEquipSelectScene> choice(new ArmsSkillEquipSelectScene());
    choice->setParams(list.at(static_cast<size_t>(index)));
    ENGINE_LOGI(kTag, "skill choice for %s", list.at(static_cast<size_t>(index))->getUserArmsId().c_str());
    changeScene(choice.get());
    // Reached just when the choice really opens, so the destructor keeps the saved position for
    // the way back.
    _forgetScroll = false;
}

bool ArmsSkillEquipTopScene::touchBackPressed() {
    playCancelSe();
    changeScene(BACK_SCENE_ID);
    // _forgetScroll is still true on this path, so the destructor removes the position once more
    // should onSceneInvisible save it after this line.
    UserState::shared()->removeScrollPosition(SCENE_ID);
    return true;
}

// ---------------------------------------------------------------- both layouts

void SummonerArmSkillEquipListBase::touchSummonerArm(int index) {
    playOkSe();
    const auto& list = getArmList();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    RefPtr<SummonerArmSkillEquipDetailScene> detail(new SummonerArmSkillEquipDetailScene());
    detail->setParam(list.at(static_cast<size_t>(index)));
    ENGINE_LOGI(kTag, "equipment detail for %s", list.at(static_cast<size_t>(index))->getUserArmsId().c_str());
    changeScene(detail.get());
}

// The callback goes through the virtual touchToggleButton, so one button serves both layouts and
// each decides where it leads. It captures this, so the button must not be pressed after the scene
// is gone.
void SummonerArmSkillEquipListBase::drawToggleButton() {
    _toggle = SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, TOGGLE_X, TOGGLE_Y, "btn_square_sub1.png",
                                                      "btn_square_sub2.png", [this] { touchToggleButton(); });
}

// ---------------------------------------------------------------- grid (21402)

SummonerArmSkillEquipListScene::SummonerArmSkillEquipListScene() {
    setName("SummonerArmSkillEquipListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

void SummonerArmSkillEquipListScene::initSubHeader() {
    // No header is set for a grid that onSceneVisible is about to replace with the row layout.
    if (UserState::shared()->armsSkillEquipWide != 0) return;
    GameScene::initSubHeader();
    setSubHeaderShort(getText("ARMS_SKILL_EQUIP_LIST_TITLE"));
}

void SummonerArmSkillEquipListScene::initialize() {
    // Leaves before any layout is loaded or button drawn; the change to the row layout itself is
    // made in onSceneVisible.
    if (UserState::shared()->armsSkillEquipWide != 0) {
        ENGINE_LOGI(kTag, "grid layout skipped: the wide one was last used");
        return;
    }
    loadLayout(LAYOUT_SUMMONER_ARM_LIST);
    // The offset is looked up after the first layout is loaded, and its origin shifts the
    // thumbnail layout loaded next. Without the entry the shift is 0, 0.
    const LayoutCache* offset = getCacheLayout("summoner_unit_offset");
    const Vec2 at = offset ? offset->rect.origin : Vec2(0, 0);
    loadLayout(LAYOUT_UNIT_THUM, at.x, at.y);
    loadLayout(LAYOUT_SUMMONER_ARM_LIST_CLIP_SCROLL);
    SummonerArmListBaseScene::initialize();
    drawToggleButton();
}

void SummonerArmSkillEquipListScene::onSceneVisible() {
    SummonerArmListBaseScene::onSceneVisible();
    if (UserState::shared()->armsSkillEquipWide == 0) return;
    changeScene(WIDE_SCENE_ID);
    // Nothing of this layout is shown: nothing slides.
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
}

void SummonerArmSkillEquipListScene::touchToggleButton() {
    playOkSe();
    // The flag needs no change here, since the row layout's initialize sets it to 1.
    changeScene(WIDE_SCENE_ID);
}

// ---------------------------------------------------------------- wide (21404)

SummonerArmSkillEquipListWideScene::SummonerArmSkillEquipListWideScene() {
    setName("SummonerArmSkillEquipListWideScene");
    // One saved sort and filter setting for both layouts.
    setMySceneID(GRID_SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

// The list layer holds the row nodes as well, so dropping _rows alone would leave them on screen.
SummonerArmSkillEquipListWideScene::~SummonerArmSkillEquipListWideScene() { clearRows(); }

void SummonerArmSkillEquipListWideScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeaderShort(getText("ARMS_SKILL_EQUIP_LIST_TITLE"));
}

void SummonerArmSkillEquipListWideScene::initialize() {
    // The factory gave it its own id; the setting is the grid's.
    setMySceneID(GRID_SCENE_ID);
    // From here on, opening the grid scene leads straight to this layout until the toggle sets the
    // value back to 0.
    UserState::shared()->armsSkillEquipWide = 1;
    loadLayout(LAYOUT_SUMMONER_ARM_LIST_WIDE);
    loadLayout(LAYOUT_SUMMONER_ARM_SKILL_FRAME);
    SummonerArmListBaseScene::initialize();
    drawToggleButton();
}

void SummonerArmSkillEquipListWideScene::touchToggleButton() {
    playOkSe();
    // Must come before the change: the grid reads the value on entry and would send the player
    // straight back here.
    UserState::shared()->armsSkillEquipWide = 0;
    changeScene(GRID_SCENE_ID);
}

// Takes a row away in two steps, because its parts have two keepers: plates, labels and squares
// are in _rows, while the thumbnail is in the UI cache under the row's key. The parent test skips
// nodes that a layer clear has already detached.
void SummonerArmSkillEquipListWideScene::clearRows() {
    for (auto& [key, nodes] : _rows) {
        for (auto& node : nodes)
            if (node->getParent()) node->removeFromParent();
        getUICacheList()->removeAllCacheAndChildren(key);
    }
    _rows.clear();
}

// Draws the rows from start up to start + count, cut to the list, after removing the ones drawn
// before. With reset it also rewinds the list and works out the scroll range anew; without it the
// scroll state stays, so it suits redrawing while the list moves.
void SummonerArmSkillEquipListWideScene::drawArmList(int start, int count, bool reset) {
    if (reset) {
        if (GameLayer* list = getLayer(LIST_LAYER)) {
            list->setScrollBar(nullptr);  // it goes with its layer
            list->setScrollHeight(0, 0);
            list->setScrollPosition(Vec2(0, 0));
        }
        clearLayer(SCROLL_LAYER);
    }
    clearRows();
    _rowInfo.clear();
    const auto& arms = getArmList();
    const int size = static_cast<int>(arms.size());
    const Rect frameArea = rectOf(getCacheLayout("arm_frame_area"));
    const int functionType = UserState::shared()->getFunctionType();
    LayerManager* layers = LayerManager::getInstance();
    // Both ends are clamped: with 10 arms, start 6 and count 6 draw rows 6 to 9, and start -2 with
    // count 6 draws rows 0 to 3.
    for (int i = std::max(0, start); i < std::min(size, start + count); ++i) {
        UserArmsInfo* userArms = arms.at(static_cast<size_t>(i));
        const ArmsMst* mst = ArmsMstList::shared()->getObject(userArms->getArmsId());
        // An arms without master data gets no row, but its place stays blank because positions
        // follow the list index. Positions in _rowInfo can therefore differ from list indices;
        // userArmsId tells which arms a record belongs to.
        if (!mst) continue;
        // The row's shift, added to the y of each control: with a frame origin of 20 and a height
        // of 100, row 3 is shifted by 320.
        const float dy = frameArea.origin.y + i * frameArea.size.height;
        const std::string key = "arm_list_" + userArms->getUserArmsId();
        // Creates the entry even if no node follows, so that clearRows finds the key and removes
        // the thumbnail too.
        auto& nodes = _rows[key];
        // Adds one sprite of the row at its layout place and remembers it for clearRows. A missing
        // control or picture just leaves that part out; a negative tag means the sprite gets none.
        const auto place = [&](const std::string& control, const std::string& frame, int tag) {
            const LayoutCache* c = getCacheLayout(control);
            if (!c) return;
            GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
            if (!sprite) return;
            sprite->setAnchorPoint(Vec2(0, 1));
            layers->addSprite(LIST_LAYER, sprite, c->rect.origin.x, c->rect.origin.y + dy, 0);
            if (tag >= 0) sprite->setTag(tag);
            nodes.emplace_back(sprite);
        };
        // The plate carries the tag that checkRowTouch looks for, so the two must use the same
        // base and index.
        place("arm_frame", "list_plate_d.png", THUMB_TAG_BASE + i);
        if (const LayoutCache* thum = getCacheLayout("arm_thum")) {
            const Rect& r = thum->rect;
            GraphicUtils::drawArmsThumbnail(this, LIST_LAYER, 1, r.origin.x, r.origin.y + dy, r.size.width,
                                            r.size.height, -1, key, mst);
        }
        // The layout entry's id serves as the font size; 0 or less falls back to kDefaultNameSize.
        if (const LayoutCache* name = getCacheLayout("arm_name")) {
            if (StringLabelList* label =
                    GraphicUtils::drawString(LIST_LAYER, mst->getName(), name->rect.origin.x, name->rect.origin.y + dy,
                                             kWhite, kLeftTop, name->id > 0 ? name->id : kDefaultNameSize, 0, true))
                nodes.emplace_back(label);
        }
        place("skill_set_num_cap", "weapon_skill_setnumber.png", -1);
        Row row;
        row.userArmsId = userArms->getUserArmsId();
        row.slots = std::max(0, mst->getSkillSlotNum());
        row.lit = static_cast<int>(SummonerUnitUtils::getEquipSkillList(functionType, userArms).size());
        row.y = dy;
        if (const LayoutCache* info = getCacheLayout("skill_set_info")) {
            // With 4 slots and 2 skills set, squares stand 0, 60, 120 and 180 units from the
            // control, the first two lit. The loop ends at the slot count, so a larger number of
            // set skills adds no squares.
            for (int j = 0; j < row.slots; ++j) {
                GameSprite* square =
                    GraphicUtils::getFillSprite(info->rect.origin.x + SQUARE_STEP * j, info->rect.origin.y + dy,
                                                SQUARE_SIZE, SQUARE_SIZE, j < row.lit ? kLit : kUnlit, 255);
                if (!square) continue;
                layers->addChild(LIST_LAYER, SQUARE_Z, square);
                nodes.emplace_back(square);
            }
        }
        place("skill_cost_cap", "weapon_plate_skillcost.png", -1);
        // Cost in use against the arms' cap: skills costing 12 on an arms with cap 20 read
        // "12/20".
        row.costText = std::to_string(SummonerUnitUtils::getEquipSkillCost(functionType, userArms)) + "/" +
                       std::to_string(mst->getCost());
        if (const LayoutCache* cost = getCacheLayout("skill_cost_info")) {
            if (StringLabelList* label = GraphicUtils::drawString(LIST_LAYER, row.costText, cost->rect.origin.x,
                                                                   cost->rect.origin.y + dy, kWhite, kLeftTop,
                                                                   COST_FONT_SIZE, 0, true))
                nodes.emplace_back(label);
        }
        _rowInfo.push_back(row);
    }
    if (reset) {
        const Rect clip = rectOf(getCacheLayout("clip_area"));
        const Rect area = rectOf(getCacheLayout("scroll_area"));
        const Rect bar = rectOf(getCacheLayout("scroll_bar"));
        // The range counts rows by this height while the rows are placed by the arm_frame_area
        // height, so the two have to agree for scrolling to end at the last row.
        const float pitch = rectOf(getCacheLayout("summoner_unit_offset")).size.height;
        // How far the rows reach past the visible area. With equal origins, a pitch of 100 and an
        // area 600 high, 10 arms give 400 and the list scrolls; 5 arms give -100 and it stays
        // fixed.
        const int content =
            static_cast<int>(frameArea.origin.y - area.origin.y + size * pitch - area.size.height);
        GameLayer* list = getLayer(LIST_LAYER);
        if (content > 0 && list) {
            // The clip keeps the layout's vertical limits but spans the whole screen width.
            const Rect wide(static_cast<float>(getScreenStartX()), clip.origin.y,
                            static_cast<float>(getScreenWidth()), clip.size.height);
            LayerScrollCreater::Type type;
            LayerScrollCreater::CreateLayerScroll(list, getLayer(SCROLL_LAYER), area, bar, wide,
                                                  static_cast<int>(content + area.size.height), type);
        } else if (list) {
            list->setScrollHeight(0, 0);
        }
    }
    ENGINE_LOGI(kTag, "wide rows: %d of %d arms drawn from %d", static_cast<int>(_rowInfo.size()), size, start);
}

// A window of VISIBLE_ROWS starting at first: for first 3, rows 3 to 8 count as visible.
bool SummonerArmSkillEquipListWideScene::getArmVisibleFlg(int first, int index) {
    return first <= index && index < first + VISIBLE_ROWS;
}

// Turns the scroll distance into the first row to draw, one row early so that a partly scrolled
// row is kept. With rows 100 high, a distance of 450 gives 4 - 1 = 3, and 50 gives -1, raised to
// 0.
int SummonerArmSkillEquipListWideScene::getArmDispIndex() {
    const LayoutCache* offset = getCacheLayout("summoner_unit_offset");
    if (!offset) return 0;
    const int h = static_cast<int>(offset->rect.size.height);
    // Avoids a division by zero and keeps the last known row.
    if (h <= 0) return _firstVisible;
    const GameLayer* list = getLayer(LIST_LAYER);
    const int span = list ? static_cast<int>(list->getRealPosition().y) : 0;
    _firstVisible = std::max(0, span / h - 1);
    return _firstVisible;
}

// Tries the plate tags of the whole list in order; the lowest matching index wins.
int SummonerArmSkillEquipListWideScene::checkRowTouch(Touch* touch) {
    if (!touch) return -1;
    const int size = static_cast<int>(getArmList().size());
    for (int i = 0; i < size; ++i)
        if (isTouchTag(touch, LIST_LAYER, THUMB_TAG_BASE + i)) return i;
    return -1;
}

void SummonerArmSkillEquipListWideScene::onTouchEnded(Touch* touch, Event* event) {
    // The base's test walks the grid's cells; the rows are tested here.
    GameScene::onTouchEnded(touch, event);
    if (!touch || !isInitialized()) return;
    // The sort button is tested first and ends the handling, so one touch cannot also open a row.
    // Either tag may be on the button, depending on whether a filter is in use.
    if (isTouchTag(touch, BUTTON_LAYER, SORT_TAG_DEFAULT) || isTouchTag(touch, BUTTON_LAYER, SORT_TAG_USED)) {
        playOkSe();
        touchSortFilterBtn();
        return;
    }
    // Rows can be scrolled beyond the list's area; a touch out there must not open them.
    if (!rectOf(getCacheLayout("scroll_area")).containsPoint(touch->getLocationInView())) return;
    const int index = checkRowTouch(touch);
    if (index < 0) return;
    // Saved before touchSummonerArm, which changes the scene.
    saveLayerScrollPos();
    touchSummonerArm(index);
}
