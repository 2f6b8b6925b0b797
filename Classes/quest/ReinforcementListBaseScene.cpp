/*
 * Lists the helpers a player can borrow and stores the chosen one for the mission. The filtered
 * helpers go into _list; plates, icons and thumbnails are drawn for the whole list, while name and
 * number labels are made for a window of rows that updateEvent moves with the scrolling.
 * _drawnKeys and _rowIndexes run in parallel, one entry per drawn row, and sprite tags hold the
 * index into _list, so the three must be rebuilt together. A tap turns a tag back into an index
 * and ends in InnerChangeNextScene. The sort dialog and the refresh set _redrawOnReturn, and
 * onSceneVisible then rebuilds the list.
 */
#include "quest/ReinforcementListBaseScene.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "base/Log.h"
#include "core/Touch.h"
#include "master/ArmsMst.h"
#include "master/FriendPointMst.h"
#include "master/ItemMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "player/FriendInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "protocol/request/FriendShopRequests.h"
#include "quest/ReinforcementSortScene.h"
#include "rules/FriendUtils.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"
#include "scene/SceneUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/UICacheList.h"
#include "scene/SortFilterButtons.h"

using namespace engine;

namespace {

constexpr const char* kTag = "ReinforcementListBaseScene";
const Color3B kWhite(255, 255, 255);
constexpr int kScrollType = 2;
constexpr int kSubHeaderX = 57, kSubHeaderY = 175;
constexpr float kRefreshX = 464, kButtonRowY = 170, kSortX = 548;
constexpr float kSphereNameShift = 7;
constexpr int kSphereNameFont = 18;
constexpr float kNumScale = 0.8f;

// Which summoner offers a side cannot take: the side's function type, when
// the rule applies, and the pseudo user unit ids it drops.
struct SummonerDropRule {
    int functionType;
    bool (*applies)();
    std::vector<std::string> dropped;
};
// The table is built on first use, but the conditions are asked again at each filtering, so a
// switch that opens while the game runs takes effect at the next one. Side 1 loses -2 and -3 until
// its switch opens, side 2 loses -1 and -3 once its own is open, and other sides lose nothing.
const std::vector<SummonerDropRule>& summonerDropRules() {
    static const std::vector<SummonerDropRule> rules = {
        {1, [] { return !UserSwitchInfoList::shared()->isOpenHeroMeetHeroine(); }, {"-2", "-3"}},
        {2, [] { return UserSwitchInfoList::shared()->isOpenHeroine(); }, {"-1", "-3"}},
    };
    return rules;
}

// A missing control gives an empty rectangle, so callers need no null check; rowPitch, for one,
// then comes down to ROW_GAP.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

// Top-left at its UI point, as the layout rectangles are.
GameSprite* topLeft(GameSprite* sprite, const Vec2& at) {
    // Passing null through lets this wrap a draw call whose sprite may not have been made.
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPositionUI(at);
    return sprite;
}

// The favourite mark is kept in the friend list and not in the helper record, so it is looked up
// by user id. A helper who is not in that list, or is there as something other than a friend, gets
// no star.
bool isFavouriteFriend(const ReinforcementInfo* r) {
    const FriendInfo* f = FriendInfoList::shared()->getObjectWithUserID(r->getUserID());
    return f && f->getFriendType() == FriendInfo::kTypeFriend && f->getFavorite() == 1;
}

}  // namespace

ReinforcementListBaseScene::ReinforcementListBaseScene(int partyIndex)
    : GameScene(TOP_WORK_LAYER), _partyIndex(partyIndex) {}

// ---------------------------------------------------------------- rules

std::string ReinforcementListBaseScene::getCacheKey(const ReinforcementInfo* helper) {
    // User 12 offering unit 34 of id 100 gives "user12_34_100". All three parts are needed, since
    // entries with equal keys count as duplicates and just the first of them is drawn.
    if (!helper) return "";
    return "user" + helper->getUserID() + "_" + helper->getUserUnitID() + "_" + std::to_string(helper->getUnitID());
}

// An unknown mission counts as one that does take a helper, so the list is shown for it.
bool ReinforcementListBaseScene::isMinigameWithoutReinforcement(const MissionMst* mission) {
    return mission && (mission->getMiniGameType() == 1 || mission->getMiniGameType() == 2);
}

ReinforcementListBaseScene::ReinList ReinforcementListBaseScene::filterSummoners(const ReinList& list) {
    const int functionType = UserState::shared()->getFunctionType();
    const std::vector<std::string>* dropped = nullptr;
    for (const SummonerDropRule& rule : summonerDropRules()) {
        if (rule.functionType == functionType && rule.applies()) {
            // This points into the static rule table, so it stays valid after the loop. The first
            // matching rule decides and later ones are not looked at.
            dropped = &rule.dropped;
            break;
        }
    }
    if (!dropped) return list;
    ReinList kept;
    for (ReinforcementInfo* r : list) {
        if (std::find(dropped->begin(), dropped->end(), r->getUserUnitID()) == dropped->end()) kept.pushBack(r);
    }
    return kept;
}

// Summoner offers are told from ordinary ones by these fixed ids in place of a real user unit id.
// The helper must not be null.
bool ReinforcementListBaseScene::isSummonerOffer(const ReinforcementInfo* helper) {
    const std::string& id = helper->getUserUnitID();
    return id == "-1" || id == "-2" || id == "-3";
}

// The id is looked up among the units first and then among the arms, because a summoner offer
// carries an arms id in its unit id field. False means that neither table knows the id and nothing
// was drawn.
bool ReinforcementListBaseScene::drawHelperThumbnail(UICacheOwner* scene, int layer, ReinforcementInfo* helper,
                                                     const Rect& at, int tag, const std::string& key) {
    const int unitId = helper->getUnitID();
    const float x = at.origin.x, y = at.origin.y, w = at.size.width, h = at.size.height;
    bool isArms = false;
    if (const UnitMst* unit = UnitMstList::shared()->getObject(unitId)) {
        GraphicUtils::drawUnitThumbnail(scene, layer, 0, x, y, w, h, tag, key, unit, 0);
    } else if (ArmsMstList::shared()->getObject(unitId)) {
        const ArmsImageMst* image = nullptr;
        // The image for -1 depends on the summoner's sex and hair, the one for -2 on the arms
        // alone. For other ids image stays null.
        if (helper->getUserUnitID() == "-1")
            image = ArmsImageMstList::shared()->getObject(unitId, helper->getSummonerSex(), helper->getSummonerHair());
        else if (helper->getUserUnitID() == "-2")
            image = ArmsImageMstList::shared()->getObjectByArmsID(2, unitId);
        GraphicUtils::drawSummonerUnitThumbnail(scene, layer, x, y, w, h, tag, key, image, 0);
        isArms = true;
    } else {
        return false;
    }
    UnitUtils::setLvIconNoneBatch(scene, key, layer, unitId, helper->getUnitLv(), x, y, w, h, isArms, true);
    return true;
}

void ReinforcementListBaseScene::drawHelperSphereIcons(UICacheOwner* scene, int layer, ReinforcementInfo* helper,
                                                       const LayoutCache* first, const LayoutCache* second, float dy,
                                                       const std::string& key) {
    // A summoner offer has a weapon in place of spheres: its icon takes the first sphere's place,
    // and the second stays empty.
    if (isSummonerOffer(helper)) {
        if (first && ArmsMstList::shared()->getObject(helper->getUnitID()))
            topLeft(GraphicUtils::drawGameSpriteFrameNameCache(scene, layer, "weapon_icon.png", first->rect.origin,
                                                               20, key, "arms_icon"),
                    first->rect.origin + Vec2(0, dy));
        return;
    }
    const std::vector<int>& spheres = helper->getEquipItemIDArray();
    const LayoutCache* places[2] = {first, second};
    // The loop ends at two places or at the end of the equipment, whichever comes first. An
    // unknown sphere leaves its own place empty and does not move the next one up, so icons stay
    // level with the names that showRowTexts writes by the same index.
    for (size_t s = 0; s < 2 && s < spheres.size(); ++s) {
        const SphereItemMst* item = SphereItemMstList::shared()->getObject(spheres[s]);
        if (!item || !places[s]) continue;
        GraphicUtils::drawSphereIcon(scene, layer, places[s]->rect.origin.x, places[s]->rect.origin.y + dy, key,
                                     "sphere_icon_" + std::to_string(s + 1), item->getRare(), 10);
    }
}

// The rule's points count double: a rule of 5 gives 10, and no rule gives 0. The row's label and
// the value stored on a tap both come from here, so they agree.
int ReinforcementListBaseScene::getFriendPointFor(const ReinforcementInfo* helper) {
    if (!helper) return 0;
    const FriendPointMst* rule = FriendPointMstList::shared()->getBestPriorityObject(helper->getFriendType());
    return rule ? rule->getPoint() * 2 : 0;
}

// ---------------------------------------------------------------- choosing

bool ReinforcementListBaseScene::checkReinforcementSelectSkip() {
    _skip = false;
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(UserState::shared()->getLastMissionID());
    if (isMinigameWithoutReinforcement(mission)) {
        _skip = true;
        // The slides are switched off before the change, as this screen has drawn nothing that
        // could slide out.
        setWorkLayerSlideFlg(false);
        setSubHeaderSlideFlg(false);
        InnerChangeNextScene(nullptr);
    }
    return _skip;
}

void ReinforcementListBaseScene::InnerChangeNextScene(ReinforcementInfo* helper) {
    // A null helper leaves the party's stored ids as they are; a caller that wants them empty has
    // to clear them itself, as onTouchNotReinforceBtn does.
    if (helper) {
        UserMissionInfo* info = UserMissionInfo::shared();
        info->setReinUserID(helper->getUserID(), _partyIndex);
        info->setReinUserUnitID(helper->getUserUnitID(), _partyIndex);
    }
    // Opened from the two-party edit, the screen fills one party's place there, so it returns to
    // the edit and the subclass's changeNextScene is not called.
    if (getBackSceneID() == TWO_PARTY_EDIT_SCENE_ID) {
        changeScene(TWO_PARTY_EDIT_SCENE_ID);
        return;
    }
    changeNextScene();
}

void ReinforcementListBaseScene::touchReinforcement(int index) {
    // The index counts entries of _list and not drawn rows; the two differ once a duplicate has
    // been left out.
    if (index < 0 || index >= static_cast<int>(_list.size())) return;
    ReinforcementInfo* helper = _list.at(static_cast<size_t>(index));
    setSlideDelay(SLIDE_OUT_SECONDS);
    // Sent with the start request; the server counts the points again itself.
    UserMissionInfo::shared()->setFriendPoint(getFriendPointFor(helper));
    InnerChangeNextScene(helper);
}

// A long press opens the helper's unit detail and chooses nothing: the stored ids and points stay
// as they were.
void ReinforcementListBaseScene::touchLongReinforcement(int index) {
    if (index < 0 || index >= static_cast<int>(_list.size())) return;
    playOkSe();
    pushUnitDetailScene(5, _list.at(static_cast<size_t>(index)));
}

void ReinforcementListBaseScene::changeBackScene() {
    playCancelSe();
    // The target is the mission list whatever getBackSceneID holds, so a subclass that wants its
    // own back scene has to go another way.
    changeScene(MISSION_SELECT_SCENE_ID);
}

void ReinforcementListBaseScene::touchSortFilterBtn() { pushSortFilterScene(LIST_LAYER, 5); }

void ReinforcementListBaseScene::pushSortFilterScene(int listLayer, int layerBase) {
    playOkSe();
    // Scenes autorelease, so the RefPtr holds the dialog through the setup and the slides until
    // this method ends.
    RefPtr<ReinforcementSortScene> dialog(new ReinforcementSortScene());
    dialog->setParam(listLayer, layerBase, _sortSceneId);
    slideOutWorkLayer();
    slideOutSubHeader();
    pushScene(dialog.get());
    // Nothing is redrawn now, since the settings change while the dialog is open. onSceneVisible
    // finds the flag on return, rebuilds the list and slides the work layer back in.
    _redrawOnReturn = true;
}

void ReinforcementListBaseScene::touchRemoveFilterBtn() {
    // The filter is reset before the buttons are updated because their look depends on whether a
    // filter is in use. No other screen opens here, so the list is redrawn at once and not through
    // _redrawOnReturn.
    UnitStatusSortInfo::shared()->selectAllFilter(_sortSceneId);
    updateSortFilterBtn();
    updateRemoveFilterBtn();
    redrawReinforcementList();
}

void ReinforcementListBaseScene::onTouchNotReinforceBtn() {
    playOkSe();
    InnerChangeNextScene(nullptr);
    // The change waits for the slides, so the next screen reads these.
    UserMissionInfo* info = UserMissionInfo::shared();
    // InnerChangeNextScene stores nothing for a null helper, so without these two lines a helper
    // chosen earlier for this party would stay. The friend points are already 0 from initialize.
    info->setReinUserID("", _partyIndex);
    info->setReinUserUnitID("", _partyIndex);
}

void ReinforcementListBaseScene::onTouchUnitChoiseBtn() {
    playOkSe();
    // The second value is this screen's own id, while confirmAnswerYes passes the back scene's id
    // in that place.
    changeScene(SceneUtils::getGameScene(OWN_UNIT_SCENE_ID, {getBackSceneID(), getMySceneID(), _partyIndex}));
}

void ReinforcementListBaseScene::updateReinListUpdateConect() {
    setUseConnectScene(true);
    accessPhp(new ReinforcementListRequest());
    // The reply is shown by the same path as a return from the sort dialog: onSceneVisible sees
    // the flag and rebuilds the list.
    _redrawOnReturn = true;
}

void ReinforcementListBaseScene::confirmAnswerYes(int id) {
    if (id != CONFIRM_OWN_UNIT) return;
    changeScene(SceneUtils::getGameScene(OWN_UNIT_SCENE_ID, {getBackSceneID(), getBackSceneID(), _partyIndex}));
}

void ReinforcementListBaseScene::confirmAnswerNo(int id) {
    // Declining goes on with no helper, by the same exit as a choice. Answers to other dialogs are
    // ignored in both methods.
    if (id == CONFIRM_OWN_UNIT) InnerChangeNextScene(nullptr);
}

// ---------------------------------------------------------------- the list

float ReinforcementListBaseScene::rowPitch() const {
    // The height is floored because the scroll height and the first visible row are worked out
    // with the pitch cut to an int. A frame 100.5 high counts as 100, so positions do not drift
    // apart further down the list.
    return std::floor(rectOf(getCacheLayout("rein_frame")).size.height) + ROW_GAP;
}

bool ReinforcementListBaseScene::getReinforcementVisibleFlg(int row) const {
    // The window is half open: with _firstRow at 3 it holds row 3 and ends before row 3 +
    // VISIBLE_ROWS.
    return row >= _firstRow && row < _firstRow + VISIBLE_ROWS;
}

int ReinforcementListBaseScene::getReinforcementDispIndex() const {
    const GameLayer* list = getLayer(LIST_LAYER);
    const int pitch = static_cast<int>(rowPitch());
    if (!list || pitch <= 0) return 0;
    const int scrolled = static_cast<int>(list->getRealPosition().y);
    // The window starts one row early so that a row just leaving the top keeps its texts: 350
    // scrolled at a pitch of 100 gives 3 - 1 = 2. At the top, or pulled beyond it, the result
    // would be negative and is held at 0. The check above also keeps a zero pitch out of the
    // division.
    return std::max(0, scrolled / pitch - 1);
}

void ReinforcementListBaseScene::createReinforcementList() {
    _list.clear();
    ReinList list = filterSummoners(FriendUtils::getReinforcementList());
    if (MissionDeckTermsMstList::shared()->IsNeedDualPartyEditMission(UserState::shared()->getLastMissionID())) {
        // A helper lends to one party of a mission only.
        std::unordered_set<std::string> taken;
        const UserMissionInfo* info = UserMissionInfo::shared();
        for (int party : info->getPartyIndexList()) {
            const std::string id = info->getReinUserID(party);
            // An empty id means that the party has no helper yet. Matching goes by user, so every
            // offer of a taken user is left out, not just the unit that was lent.
            if (!id.empty()) taken.insert(id);
        }
        ReinList kept;
        for (ReinforcementInfo* r : list) {
            if (!taken.count(r->getUserID())) kept.pushBack(r);
        }
        list = kept;
    }
    _list = list;
}

void ReinforcementListBaseScene::updateSortFilterBtn() {
    SortFilterButtons::update(this, SORT_GROUP, BUTTON_LAYER, kSortX, kButtonRowY, SORT_TAG_DEFAULT, SORT_TAG_USED,
                              UnitStatusSortInfo::shared()->isFilterUse());
}

void ReinforcementListBaseScene::drawReinforcementList() {
    _drawnKeys.clear();
    _rowIndexes.clear();
    const LayoutCache* frame = getCacheLayout("rein_frame");
    const LayoutCache* sphere1 = getCacheLayout("sphere_icon1");
    const LayoutCache* sphere2 = getCacheLayout("sphere_icon2");
    const LayoutCache* thumb = getCacheLayout("unit_thum");
    const LayoutCache* line = getCacheLayout("rein_line");
    if (!frame) ENGINE_LOGW(kTag, "no cached control rein_frame: the layout was not loaded");
    const float pitch = rowPitch();
    std::unordered_set<std::string> seen;
    for (size_t i = 0; i < _list.size(); ++i) {
        ReinforcementInfo* helper = _list.at(i);
        const std::string key = getCacheKey(helper);
        // For entries A, A, B the second A is skipped, which makes B row 1 with list index 2. The
        // row sets the position on screen, the index goes into the tags, and _rowIndexes joins the
        // two.
        if (!seen.insert(key).second) continue;
        const int row = static_cast<int>(_drawnKeys.size());
        _drawnKeys.push_back(key);
        _rowIndexes.push_back(static_cast<int>(i));
        // The layout describes the first row; everything in a later row is moved down by this
        // amount.
        const float dy = static_cast<float>(row) * pitch;
        const int index = static_cast<int>(i);
        if (frame) {
            GameSprite* plate = topLeft(GraphicUtils::drawGameSpriteFrameNameCache(
                                            this, LIST_LAYER, "list_plate1.png", frame, Vec2(0, dy), 0, key, "plate"),
                                        frame->rect.origin + Vec2(0, dy));
            // plateIndexAt searches for PLATE_TAG_BASE plus the index, so the number must be the
            // list index and not the row.
            if (plate) plate->setTag(PLATE_TAG_BASE + index);
        }
        drawHelperSphereIcons(this, LIST_LAYER, helper, sphere1, sphere2, dy, key);
        if (thumb) {
            Rect at = thumb->rect;
            at.origin.y += dy;
            drawHelperThumbnail(this, LIST_LAYER, helper, at, THUMB_TAG_BASE + index, key);
            const float lx = at.origin.x - 2;
            switch (helper->getFriendType()) {
                case 1: UnitUtils::setLeaderLabelIcon(this, key, LIST_LAYER, lx, at.origin.y, true); break;
                case 2: UnitUtils::setFollowLabelIcon(this, key, LIST_LAYER, lx, at.origin.y); break;
                case 3: UnitUtils::setFollowerLabelIcon(this, key, LIST_LAYER, lx, at.origin.y); break;
                default: break;
            }
        }
        if (line) {
            GameSprite* sep = getCacheSprite(key, "rein_line_img");
            if (!sep) {
                sep = GraphicUtils::drawGameImage("list_plate_line.png", LIST_LAYER, false, line->rect.origin.x,
                                                  line->rect.origin.y + dy, line->rect.size.width,
                                                  line->rect.size.height, 20);
                if (sep) setCacheSprite(key, "rein_line_img", sep);
            } else {
                // A cached separator may have lost its parent when the layer was cleared, and its
                // helper may now stand in another row, so it is attached again and moved.
                if (!sep->getParent()) LayerManager::getInstance()->addChild(LIST_LAYER, sep);
                sep->setPositionUI(line->rect.origin.x, line->rect.origin.y + dy);
            }
        }
    }
    const LayoutCache* clip = getCacheLayout("clip_area");
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    // Without these three controls the rows stay drawn but no scrolling is set up.
    if (!clip || !area || !bar) return;
    Rect wide = clip->rect;
    // The clip is widened to the whole canvas, so rows are cut at its top and bottom but not at
    // its sides.
    wide.origin.x = 0;
    wide.size.width = static_cast<float>(getGameCanvasWidth());
    LayerScrollCreater::Type type;
    type.kind = kScrollType;
    // The height counts drawn rows and not _list entries, so skipped duplicates leave no gap at
    // the end: 7 rows at a pitch of 100 give 705.
    const int height = 5 + static_cast<int>(pitch) * static_cast<int>(_drawnKeys.size());
    LayerScrollCreater::CreateLayerScroll(getLayer(LIST_LAYER), getLayer(SCROLL_LAYER), area->rect, bar->rect, wide,
                                          height, type);
}

void ReinforcementListBaseScene::updateReinforcementVisible(bool force) {
    const int first = getReinforcementDispIndex();
    // This runs on every update, so an unchanged window has to cost next to nothing. A forced call
    // goes on because the labels may have been thrown away while the position stayed the same.
    if (first == _firstRow && !force) return;
    // Rows outside both the old and the new window hold no texts already:
    // only the rows the window left or reached need a walk.
    size_t from = 0, to = _rowIndexes.size();
    if (!force && _firstRow >= 0) {
        // Going from first row 4 to 6, the walk covers row 4 up to, but not including, 6 +
        // VISIBLE_ROWS. A _firstRow of -1 means that no window is known, and all rows are walked.
        from = static_cast<size_t>(std::min(first, _firstRow));
        to = std::min(to, static_cast<size_t>(std::max(first, _firstRow) + VISIBLE_ROWS));
    }
    // This has to be set before the loop, because getReinforcementVisibleFlg compares against it.
    _firstRow = first;
    for (size_t row = from; row < to; ++row) {
        if (getReinforcementVisibleFlg(static_cast<int>(row)))
            showRowTexts(_rowIndexes[row], static_cast<int>(row));
        else
            hideRowTexts(_drawnKeys[row]);
    }
}

namespace {
// The text parts of a row that leave the list layer outside the window.
const char* const kStringParts[] = {"handel_name", "title_text", "sphere_name1", "sphere_name2"};
// Bitmap labels sit in a cache of their own, hence the second list. A label that showRowTexts
// makes under a name in neither list would stay on the layer when its row is hidden. These are
// cache names, which can differ from layout names: "handel_name" is placed by "handle_name".
const char* const kNumberParts[] = {"rank", "friend_point"};
}  // namespace

// The labels leave the layer but stay in the cache, so showRowTexts can put them back without
// making them again.
void ReinforcementListBaseScene::hideRowTexts(const std::string& key) {
    for (const char* name : kStringParts) {
        if (StringLabel* label = getUICacheList()->getStringLabel(key, name)) {
            if (label->getParent()) label->removeFromParent();
        }
    }
    for (const char* name : kNumberParts) {
        if (BitmapLabelEx* label = getCacheBitmapLabelEx(key, name)) {
            if (label->getParent()) label->removeFromParent();
        }
    }
}

void ReinforcementListBaseScene::showRowTexts(int listIndex, int row) {
    ReinforcementInfo* helper = _list.at(static_cast<size_t>(listIndex));
    const std::string key = getCacheKey(helper);
    LayerManager* layers = LayerManager::getInstance();
    // The name label stands for the whole row: once it is cached, the row's other texts count as
    // made too, and nothing is created or moved.
    if (getUICacheList()->getStringLabel(key, "handel_name")) {
        // Made before: back onto the list layer where they stood.
        for (const char* name : kStringParts) {
            StringLabel* label = getUICacheList()->getStringLabel(key, name);
            if (label && !label->getParent()) layers->addChild(LIST_LAYER, label);
        }
        for (const char* name : kNumberParts) {
            BitmapLabelEx* label = getCacheBitmapLabelEx(key, name);
            if (label && !label->getParent()) layers->addChild(LIST_LAYER, label);
        }
        return;
    }
    // Counts rows whose texts were newly made; rows put back from the cache return above and do
    // not add to it.
    ++_textRowsCreated;
    const float dy = static_cast<float>(row) * rowPitch();
    auto at = [this](const char* name) { return getCacheLayout(name); };
    // A text of another player is drawn as it is: a plain label reads no
    // colour or parameter tags, so a name cannot restyle the screen.
    auto text = [&](const char* name, const std::string& value, const LayoutCache* place, float dx, int size,
                    const Color3B& colour) {
        if (!place) return;
        StringLabel* label = getCacheStringLabel(LIST_LAYER, key, name, value, colour, 4, size);
        if (label)
            label->setUIPosition(LIST_LAYER, place->rect.origin.x + dx,
                                 place->rect.origin.y + dy + place->rect.size.height / 2);
    };
    auto number = [&](const char* name, const std::string& value, const LayoutCache* place) {
        // As in the other two helpers, a control missing from the layout leaves its part out and
        // the rest of the row is still drawn.
        if (!place) return;
        BitmapLabelEx* label =
            BitmapLabelEx::createV3(LIST_LAYER, 10, place->rect.origin.x + place->rect.size.width,
                                    place->rect.origin.y + dy, value, kNumScale, NUM_FONT, NUM_TEXTURE, Vec2(1, 1), true);
        if (label) setCacheBitmapLabelEx(key, name, label);
    };
    auto icon = [&](const char* frame, const LayoutCache* place, const char* name) {
        if (place)
            topLeft(GraphicUtils::drawGameSpriteFrameNameCache(this, LIST_LAYER, frame, place->rect.origin, 10, key,
                                                               name),
                    place->rect.origin + Vec2(0, dy));
    };

    const LayoutCache* namePlace = at("handle_name");
    float nameShift = 0;
    if (isFavouriteFriend(helper)) {
        if (const LayoutCache* fav = at("favorite_icon")) {
            // The name moves right by the star's width, and just when a star was really made, so
            // names without one start at the layout's place.
            if (GameSprite* star = GraphicUtils::setFavoIcon(this, key, LIST_LAYER, 10, true, fav->rect.origin.x,
                                                             fav->rect.origin.y + dy, 0, 0))
                nameShift = star->getContentSize().width;
        }
    }
    {
        // The braces end the font setting's life right after this label, before the row's other
        // texts are made.
        UserFontSetting::CSetting font(NAME_FONT);
        text("handel_name", helper->getHandleName(), namePlace, nameShift, namePlace ? namePlace->id : 0, kWhite);
    }
    icon("title_icon.png", at("player_title_icon"), "title_icon");
    if (const LayoutCache* title = at("player_title_text")) {
        UserFontSetting::CSetting font(NAME_FONT);
        // The layout control's id serves as the font size, less 2 for the title: an id of 20 gives
        // size 18.
        text("title_text", GameUtils::createTitleString(helper->getTitleInfo()), title, 0, title->id - 2,
             GameUtils::getTitleColor3B(helper->getTitleColorID()));
    }
    icon("txt_rank.png", at("rank_icon"), "rank_icon");
    number("rank", std::to_string(helper->getTeamLv()), at("rank_cap"));
    if (isSummonerOffer(helper)) {
        const ArmsMst* arms = ArmsMstList::shared()->getObject(helper->getUnitID());
        // The arms' name takes the first sphere's line, next to the weapon icon that
        // drawHelperSphereIcons puts there.
        if (arms) text("sphere_name1", arms->getName(), at("sphere_name1"), 0, kSphereNameFont, kWhite);
    } else {
        const std::vector<int>& spheres = helper->getEquipItemIDArray();
        const char* names[2] = {"sphere_name1", "sphere_name2"};
        for (size_t s = 0; s < 2 && s < spheres.size(); ++s) {
            const SphereItemMst* item = SphereItemMstList::shared()->getObject(spheres[s]);
            if (item) text(names[s], item->getName(), at(names[s]), kSphereNameShift, kSphereNameFont, kWhite);
        }
    }
    icon("friend_icon_small.png", at("friend_p_icon"), "friend_p_icon");
    number("friend_point", "+" + std::to_string(getFriendPointFor(helper)), at("friend_p_cap"));
}

void ReinforcementListBaseScene::redrawReinforcementList() {
    clearLayer(LIST_LAYER);
    // The old keys are the record of what to drop from the cache, so this loop must run before
    // _drawnKeys is cleared and the new list is made.
    for (const std::string& key : _drawnKeys) {
        getUICacheList()->setIsVisible(key, false);
        removeAllCacheAndChildrenWithKey(key);
    }
    _drawnKeys.clear();
    // The sphere icons' batch left the layer with it: a new one is made.
    removeAllCacheAndChildrenWithKey("sphereIcon");
    createReinforcementList();
    drawReinforcementList();
    // The walk is forced because the cached texts are gone, while the first visible row may well
    // be the same as before.
    updateReinforcementVisible(true);
    // Visibility was switched off by key above, and a helper who is still listed gets the same key
    // again, so it is switched back on for the new rows.
    for (const std::string& key : _drawnKeys) getUICacheList()->setIsVisible(key, true);
}

// ---------------------------------------------------------------- scene

void ReinforcementListBaseScene::loadFiles() {
    GameUtils::groupBindCpkAsync("unit", false);
    // The bind is started asynchronously but waited for here, so this method does not go on before
    // it has ended.
    GameUtils::groupBindWait();
    loadSpriteFrame("quest.plist", "quest.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
}

void ReinforcementListBaseScene::initialize() {
    clearWorkLayer();
    // Points and friend id of an earlier choice are reset before the skip check, so a mission that
    // takes no helper does not carry them along either.
    UserMissionInfo::shared()->setFriendPoint(0);
    UserState::shared()->setSelectFriendID("");
    // This return leaves _initDone false, which keeps updateEvent and the touch handlers away from
    // a list that was never built.
    if (checkReinforcementSelectSkip()) return;
    // The count comes from the full helper list less the dropped summoners, not from _list, so the
    // notice about having no helpers does not appear merely because the player's filter hides
    // everyone.
    _entryCount = static_cast<int>(filterSummoners(ReinforcementInfoList::shared()->getList()).size());
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    sort->setTabNo(UserState::shared()->isHomeTypeHeroine() ? 1 : 0);
    // The settings stored under this list's sort id are fetched before the list is made and before
    // the buttons ask whether a filter is in use.
    sort->getFlgWithSceneID(_sortSceneId);
    createReinforcementList();
    updateSortFilterBtn();
    updateRemoveFilterBtn();

    struct Button {
        const char* place;
        const char* normal;
        const char* pressed;
        const char* label;
        void (ReinforcementListBaseScene::*action)();
    };
    const Button buttons[] = {
        {"friend_unit_select_btn", "btn_middle1.png", "btn_middle2.png", "btn_middle_label_nohelper.png",
         &ReinforcementListBaseScene::onTouchNotReinforceBtn},
        {"unit_select_btn", "btn_middle1.png", "btn_middle2.png", "btn_middle_label_myunitchoice.png",
         &ReinforcementListBaseScene::onTouchUnitChoiseBtn},
        {nullptr, "btn_square_sub1.png", "btn_square_sub2.png", "btn_square_sub_label_update.png",
         &ReinforcementListBaseScene::updateReinListUpdateConect},
    };
    for (const Button& b : buttons) {
        Vec2 at(kRefreshX, kButtonRowY);
        if (b.place) {
            const LayoutCache* place = getCacheLayout(b.place);
            // A button whose place is missing from the layout is left out; the refresh button has
            // no layout place and uses the fixed position above.
            if (!place) continue;
            at = place->rect.origin;
        }
        // The pointer is copied so that the lambda holds it by value. The button outlives this
        // method, while the table that b refers to does not.
        auto action = b.action;
        SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, at.x, at.y, b.normal, b.label, b.pressed, b.label,
                                                [this, action] { (this->*action)(); });
    }

    if (_entryCount == 0) {
        // Once per run of the app: the counter is not stored.
        UserState* state = UserState::shared();
        if (state->noReinforcementCount == 0) changeNoticeScene(0, getText("NO_REINFORCEMENT"), true, "");
        ++state->noReinforcementCount;
    }
    drawReinforcementList();
    _initDone = true;
}

void ReinforcementListBaseScene::initSubHeader() {
    GameScene::initSubHeader();
    // The flag is set by checkReinforcementSelectSkip within initialize, so that has to run first
    // for the title to stay away on a skip.
    if (_skip) return;
    setSubHeader(kSubHeaderX, kSubHeaderY, getText("REINFORCEMENT_SELECT_TITLE"), true, false, false);
}

void ReinforcementListBaseScene::updateEvent() {
    if (!_initDone) return;
    updateReinforcementVisible(false);
}

void ReinforcementListBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (!_initDone) {
        setWorkLayerSlideFlg(true);
        setSubHeaderSlideFlg(true);
    }
    showHeader(0, _initDone);
    showFooter(-2, _initDone);
    // No real first row is negative, so the next update sees a change and walks all rows.
    _firstRow = -1;
    GameUtils::resetAnimeFlashing(getAnimeStopList(), getAnimeFlashList());
    if (_redrawOnReturn) {
        // redrawReinforcementList clears the list layer alone; the scroll layer is cleared here so
        // that the scroll made for the old height goes too.
        clearLayer(LIST_LAYER, SCROLL_LAYER);
        _redrawOnReturn = false;
        updateSortFilterBtn();
        updateRemoveFilterBtn();
        redrawReinforcementList();
        slideInWorkLayer();
    }
}

int ReinforcementListBaseScene::plateIndexAt(const Vec2& point, int tagBase) {
    for (size_t i = 0; i < _list.size(); ++i) {
        // The search goes over list indexes, so the result fits _list directly. An entry skipped
        // as a duplicate was given no tagged plate and finds nothing.
        if (isTouchTag(point, LIST_LAYER, tagBase + static_cast<int>(i)))
            return static_cast<int>(i);
    }
    return -1;
}

void ReinforcementListBaseScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch || !_initDone) return;
    // The sort button carries one of two tags depending on whether a filter is in use, so both are
    // tried.
    if (isTouchTag(touch, BUTTON_LAYER, SORT_TAG_DEFAULT) || isTouchTag(touch, BUTTON_LAYER, SORT_TAG_USED)) {
        playOkSe();
        touchSortFilterBtn();
        return;
    }
    const Vec2 point = touch->getLocationInView();
    // Rows scrolled out of view are still on the list layer, so a point outside the scroll area
    // must not reach them.
    if (!rectOf(getCacheLayout("scroll_area")).containsPoint(point)) return;
    const int index = plateIndexAt(point, PLATE_TAG_BASE);
    if (index < 0) return;
    playOkSe();
    touchReinforcement(index);
}

bool ReinforcementListBaseScene::onTouchLong(Touch* touch, Event* event) {
    GameScene::onTouchLong(touch, event);
    if (!touch || !_initDone) return false;
    const Vec2 point = touch->getLocationInView();
    if (!rectOf(getCacheLayout("scroll_area")).containsPoint(point)) return false;
    // Just the thumbnail answers a long press, whereas a tap counts anywhere on the plate. True is
    // returned when a helper was found under the finger.
    const int index = plateIndexAt(point, THUMB_TAG_BASE);
    if (index < 0) return false;
    touchLongReinforcement(index);
    return true;
}
