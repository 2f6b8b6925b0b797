/*
 * Runs the chain of result steps after a mission: it picks each next step, presents rewards,
 * counts the header's values up and finally leaves for another scene. changeNextScenes gathers
 * facts from the shared player and master lists, lets nextStep decide and opens that scene; at
 * STEP_END returnFromChain does the like through returnScene and then resets the shared state. The
 * next button, cancel button and mask sit in static slots common to the steps, so the end of the
 * chain must clear them. Header gains are queued by refreshHeaderWithResult and applied piece by
 * piece in updateEvent.
 */
#include "mission/MissionResultBaseScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Log.h"
#include "battle/BattleRewardList.h"
#include "core/ActionEase.h"
#include "core/ActionInterval.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "master/AreaMst.h"
#include "master/ArmsMst.h"
#include "master/DefineMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "master/ItemMst.h"
#include "master/MissionMst.h"
#include "master/RewardMst.h"
#include "mission/MissionRepeatCancelCheckScene.h"
#include "player/DimentionInfo.h"
#include "player/FriendInfo.h"
#include "player/GimmickResultList.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserUnitInfoList.h"
#include "player/UserMissionInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "common/CommonUtils.h"
#include "rules/GameUtils.h"
#include "rules/RewardCategory.h"
#include "master/ItemMst.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/BitmapLabelEx.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"

using namespace engine;
using namespace mission_result;

namespace {

constexpr const char* kTag = "MissionResult";
constexpr int kHeaderLayer = 92;
constexpr int kFooterLayer = 94;
constexpr int kRankingEventDispType = 6;
constexpr const char* kBoostGroup = "boost_label";
constexpr const char* kRankUpProject = "spritestudio/battle_text/battle_text.ssbp";
constexpr const char* kRankUpAnime = "battleresult_rankup/anime";
constexpr int kRankUpLayer = 19;
constexpr float kRankUpSpeed = 1.25f;
constexpr int kDungeonSelectScene = 15200;
constexpr int kStoryAreaType = 3;
constexpr int kStoryWorldType = 6;

// Each slot is one static reference for all scenes of this class, made on first use. It keeps its
// object alive while one step scene gives way to the next, until it is replaced or
// clearResultSlots drops it.
RefPtr<SpriteButton>& nextSlot() { static RefPtr<SpriteButton> slot; return slot; }
RefPtr<SpriteButton>& cancelSlot() { static RefPtr<SpriteButton> slot; return slot; }
RefPtr<GameSprite>& maskSlot() { static RefPtr<GameSprite> slot; return slot; }

// Callers test the result for null, since the stored mission ID need not have a master entry.
const MissionMst* clearMission() {
    return MissionMstList::shared()->getObjectWithMissionID(MissionRewardInfo::shared()->getClearMissionID());
}

// Compares how many challenges were cleared before this run with how many the mission has. A
// before state of "3,7" counts as two, so a mission with three challenges is still open and one
// with two is not.
bool challengesOpen(int missionID) {
    if (!MissionChallengeMstList::shared()->isExist(missionID)) return false;
    const std::string before = MissionRewardInfo::shared()->getBeforeChallengeState();
    // Empty text is counted as none here, whatever split would make of it.
    const size_t cleared = before.empty() ? 0 : CommonUtils::split(before, ",").size();
    return cleared < MissionChallengeMstList::shared()->getObjectList(missionID).size();
}

bool anyDrop() {
    for (int kind : {20, 21, 22, 23, 10})
        if (!GameUtils::getMissionDropInfoWithCommonType(kind).empty()) return true;
    return false;
}

// Followed players count against the limit as well: 28 friends and 2 follows fill a list of 30.
bool friendListFull() {
    const FriendInfoList* friends = FriendInfoList::shared();
    return friends->getCountFriend() + friends->getCountFollow() >= UserTeamInfo::shared()->getMaxFriendCnt();
}

// A ranking event mission sits somewhere below an area of the ranking display type.
bool isRankingEventArea(int areaID) {
    const AreaMstList* areas = AreaMstList::shared();
    // Area ID 0 ends the climb, as does an ID without a master entry. The limit of 64 levels keeps
    // area data whose parents form a loop from hanging the game.
    for (int guard = 0; areaID != 0 && guard < 64; ++guard) {
        const AreaMst* area = areas->getObject(areaID);
        if (!area) return false;
        if (area->IsInDispType(AreaMst::DispType(kRankingEventDispType))) return true;
        areaID = area->getParentAreaID();
    }
    return false;
}

// The order decides when a mission passes more than one test: a laboratory mission below a ranking
// event area is Laboratory, and a normal mission there is RankingEvent.
MissionKind kindOf(int missionID, int areaID) {
    if (GameUtils::isLaboratoryMission(missionID)) return MissionKind::Laboratory;
    if (isRankingEventArea(areaID)) return MissionKind::RankingEvent;
    if (GameUtils::isNormalMission(missionID)) return MissionKind::Normal;
    if (GameUtils::isDimentionMission(missionID)) return MissionKind::Dimension;
    return MissionKind::Other;
}

}  // namespace

bool MissionResultBaseScene::RESULT_DEBUG_MODE = false;

MissionResultBaseScene::MissionResultBaseScene(int stepID) : GameScene(SUB_HEADER_LAYER), _stepID(stepID) {
    setMySceneID(stepID);
}

// The animation's end callback holds a plain pointer to this scene, so the animation has to be
// stopped and the callback removed before the scene is gone.
MissionResultBaseScene::~MissionResultBaseScene() { stopRankUpAnime(); }

void MissionResultBaseScene::setNextResultBg(SpriteButton* button) { nextSlot() = button; }
SpriteButton* MissionResultBaseScene::getNextResultBg() { return nextSlot().get(); }
void MissionResultBaseScene::setCancelRepeatButton(SpriteButton* button) { cancelSlot() = button; }
SpriteButton* MissionResultBaseScene::getCancelRepeatButton() { return cancelSlot().get(); }
void MissionResultBaseScene::setResultMask(GameSprite* mask) { maskSlot() = mask; }
GameSprite* MissionResultBaseScene::getResultMask() { return maskSlot().get(); }

void MissionResultBaseScene::clearResultSlots() {
    nextSlot().reset();
    cancelSlot().reset();
    maskSlot().reset();
}

void MissionResultBaseScene::loadFiles() {
    // Each name gives a pair of files, so "unit" loads image/ui/unit.plist with image/ui/unit.png.
    for (const char* sheet : {"result", "unit", "quest", "colorlabel", "lab", "header"}) {
        const std::string base = std::string("image/ui/") + sheet;
        loadSpriteFrame(base + ".plist", base + ".png");
    }
    setLoadingFilesFlg(false);
}

void MissionResultBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setLayerActive(kHeaderLayer, false);
    setLayerActive(kFooterLayer, false);
    // The two opening steps keep the header and footer visible though inactive. Later steps hide
    // them as well, unless the mission was given up or the whole result is skipped, in which case
    // the player sees no further result step that would need the room.
    if (_stepID != STEP_START && _stepID != STEP_START_SHOW && !isGiveUp() && !checkAllResultSkip()) {
        setLayerVisible(kHeaderLayer, false);
        setLayerVisible(kFooterLayer, false);
        clearSubHeaderLayer();
    }
}

void MissionResultBaseScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // Between two steps of the chain the header and footer stay inactive. They are switched on
    // again here only when the current step number lies outside the range of result steps, for
    // instance after returnFromChain has set it to 0.
    if (_stepID < STEP_START || _stepID > STEP_QUELHUN_SCORE) {
        setLayerActive(kHeaderLayer, true);
        setLayerActive(kFooterLayer, true);
    }
}

// Any result kind other than 2 counts as given up, including kinds this class does not know.
bool MissionResultBaseScene::isGiveUp() { return UserMissionInfo::shared()->getMissionResultKind() != 2; }

// Only clear type 2 can skip the results. Once the mini game result is flagged, a single thing
// left to show is enough to answer false: a clear bonus, an open challenge, a drop or a friend
// offer.
bool MissionResultBaseScene::checkAllResultSkip() {
    const MissionRewardInfo* reward = MissionRewardInfo::shared();
    if (reward->getClearMissionType() != 2) return false;
    if (!MiniGameResultInfo::shared()->getDoResult()) return true;
    const int id = reward->getClearMissionID();
    if (reward->getClearBonus() && MissionMstList::shared()->isClearBonus(id)) return false;
    if (challengesOpen(id)) return false;
    const bool friendOffer = reward->enableReinFriendRequest() && !friendListFull();
    return !anyDrop() && !friendOffer;
}

// Takes one snapshot of the shared lists so that nextStep can decide from plain values. The bonus,
// challenge, drop and friend tests are the same as in checkAllResultSkip; change them together, or
// the two will disagree about what is left to show.
StepFacts MissionResultBaseScene::gatherStepFacts() {
    const MissionRewardInfo* reward = MissionRewardInfo::shared();
    const int id = reward->getClearMissionID();
    StepFacts f;
    f.cleared = !isGiveUp();
    f.clearType = reward->getClearMissionType();
    f.bonus = reward->getClearBonus() && MissionMstList::shared()->isClearBonus(id);
    f.challengesOpen = challengesOpen(id);
    f.challengesToShow = f.challengesOpen;
    f.drops = anyDrop();
    f.friendOffer = reward->enableReinFriendRequest() && !friendListFull();
    f.autoRepeat = MissionRepeatConfigInfo::shared()->getAutoRepeatFlg();
    f.miniGameResult = MiniGameResultInfo::shared()->getDoResult();
    f.partyCount = static_cast<int>(reward->getPartyDeckNo().size());
    f.partyNo = reward->getCurrentPartyNo();
    const int helpers = static_cast<int>(reward->getReinFriendIDs().size());
    // With three helpers, index 2 is the last request. With none the limit is -1, so index 0
    // already counts as last, and a full friend list ends the requests at any index.
    f.lastFriendRequest = reward->getFriendRequestIndex() >= helpers - 1 || friendListFull();
    return f;
}

// Fills the facts from the mission upwards: its area, that area's parent, then the world above.
// Where a level is missing the climb stops and the remaining facts keep their defaults, so
// returnScene must cope with a partly filled set.
ReturnFacts MissionResultBaseScene::gatherReturnFacts() {
    const MissionRewardInfo* reward = MissionRewardInfo::shared();
    ReturnFacts f;
    f.bonus = reward->getClearBonus();
    const MissionMst* mission = clearMission();
    if (!mission) return f;
    f.returnKind = mission->getResultReturnType();
    f.kind = kindOf(mission->getMissionID(), mission->getAreaID());
    const AreaMstList* areas = AreaMstList::shared();
    if (const AreaMst* area = areas->getObject(mission->getAreaID())) {
        f.areaKind = area->getAreaType();
        f.areaSubKind = area->getDispType();
        if (const AreaMst* parent = areas->getObject(area->getParentAreaID())) {
            f.parentKind = parent->getAreaType();
            f.parentSubKind = parent->getDispType();
            const AreaMst* world = areas->getObject(parent->getParentAreaID());
            // The world pointer is tested inside this condition, which is why the loop below may
            // use it without a further check.
            f.lastMainStory = mission->IsMainStory() && parent->getAreaType() == kStoryAreaType && world &&
                              world->getAreaType() == kStoryWorldType &&
                              MissionMstList::shared()->IsLastMainStoryMissionOfDungeon(mission) &&
                              areas->IsLastMainStoryDungeonQuest(area);
            // The next story area is the active one in the same world whose display order is
            // exactly one higher. After order 4 only order 5 will do; a gap in the numbers leaves
            // nextStoryArea at its default.
            if (f.lastMainStory)
                for (const AreaMst* next : areas->getActiveList(std::vector<int>{kStoryAreaType}, world->getAreaID()))
                    if (next->getDispOrder() == parent->getDispOrder() + 1) {
                        f.nextStoryArea = next->getAreaID();
                        break;
                    }
        }
    }
    return f;
}

// A step calls this with its own number when it is finished. STEP_END never reaches nextStep,
// since it leaves the chain instead of moving along it.
void MissionResultBaseScene::changeNextScenes(int step) {
    if (step == STEP_END) {
        returnFromChain();
        return;
    }
    if (step == STEP_START) removeMask();
    // The facts are read before any index below moves on. Advancing first would make nextStep
    // judge the following party or friend request instead of the one just shown.
    const StepChoice choice = nextStep(step, gatherStepFacts());
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    if (choice.nextParty) {
        // The party number and the reinforcement index rise in step, so that both stay on the same
        // party.
        reward->setCurrentPartyNo(reward->getCurrentPartyNo() + 1);
        reward->setCurrentReinIndex(reward->getCurrentReinIndex() + 1);
    }
    if (choice.nextFriend) reward->setFriendRequestIndex(reward->getFriendRequestIndex() + 1);
    // The music starts only on leaving STEP_START, and not when the chain would end at once.
    if (step == STEP_START && choice.next != STEP_END) playBgm(8);
    ENGINE_LOGI(kTag, "result step %d after %d", choice.next, step);
    // onSceneVisible and onSceneInvisible both judge by this number, so it is set to the chosen
    // step before the scene change is requested.
    _stepID = choice.next;
    if (choice.viaStepScene) changeStepScene(choice.next, true, 0);
    else changeScene(choice.next);
}

// Opens the scene that returnScene names, then puts the shared state back in order. It is the one
// place where the chain's slots, reward lists and step number are reset, so every way out of the
// results should pass through here.
void MissionResultBaseScene::returnFromChain() {
    const ReturnChoice choice = returnScene(gatherReturnFacts());
    if (choice.dimensionType >= 0) DimentionInfo::shared()->SetLastSelectDimentionType(choice.dimensionType);
    // A dungeon area of 0 or more asks for the dungeon map itself. If none is asked for, or the
    // map cannot be made, the StepScene branch below takes over with the chosen scene number.
    GameScene* storyMap =
        choice.dungeonArea >= 0 ? SceneUtils::getGameScene(kDungeonSelectScene, {choice.dungeonArea, 0}) : nullptr;
    if (storyMap) {
        ENGINE_LOGI(kTag, "the result chain returns to the dungeon map of area %d", choice.dungeonArea);
        changeStepSceneWithFadeBlack(storyMap);
    } else {
        auto* step = new StepScene();
        step->setNextSceneID(choice.scene);
        step->setNextFadeBlack(true);
        if (choice.backScene >= 0) step->setBackSceneID(choice.backScene);
        ENGINE_LOGI(kTag, "the result chain returns to %d", choice.scene);
        changeScene(step);
    }

    UserState* state = UserState::shared();
    state->setLastMissionID(0);
    if (choice.scene == 15200) state->setLastDungeonID(0);
    if (choice.scene == 15300) state->setScrollPosition(15200, Vec2(-1, -1));
    state->noReinforcementCount = 0;
    setLayerActive(kHeaderLayer, true);
    setLayerActive(kFooterLayer, true);
    GimmickResultList::shared()->removeAllObjects();
    BattleRewardList::shared()->removeAllObjects();
    BattleRewardList::shared()->removeAllRewardObjects();
    const MissionRewardInfo* reward = MissionRewardInfo::shared();
    // The count-ups may have been cut short or never queued, so the final level, experience,
    // premium and zod values from the reward info overwrite whatever the header had reached.
    UserTeamInfo::shared()->setLv(reward->getLaetestLv());
    UserTeamInfo::shared()->setExp(reward->getLaetestExp());
    UserDiamondInfoList::shared()->setDispDia(reward->getLaetestDia());
    UserPointInfoList::shared()->setZod(reward->getLaetestZod());
    clearResultSlots();
    _stepID = 0;
}

int MissionResultBaseScene::getRewardZod() { return MissionRewardInfo::shared()->getZod(); }
int MissionResultBaseScene::getRewardSP() { return MissionRewardInfo::shared()->getSP(); }
int MissionResultBaseScene::getRewardUnitEXP() { return MissionRewardInfo::shared()->getUnitExp(); }
int MissionResultBaseScene::getRewardEXP() { return MissionRewardInfo::shared()->getIncExp(); }

namespace {
// Gives default totals when the run earned no clear bonus or the mission has no master entry. The
// three bonus getters each work the totals out anew, so they follow any change of the reward info.
ClearBonusTotals clearBonusTotals() {
    if (!MissionRewardInfo::shared()->getClearBonus()) return {};
    const MissionMst* mission = clearMission();
    return mission ? RewardMstList::shared()->getClearBonusTotals(mission->getClearBonus()) : ClearBonusTotals{};
}
}  // namespace

int MissionResultBaseScene::getRewardBonusEXP() { return clearBonusTotals().exp; }
int MissionResultBaseScene::getRewardBonusDia() { return clearBonusTotals().premium; }
int MissionResultBaseScene::getRewardBonusZod() { return clearBonusTotals().gold; }

std::vector<int> MissionResultBaseScene::getBoostItemIDs() {
    std::vector<int> ids;
    for (int id : UserMissionInfo::shared()->getBoostItemCvsID()) {
        const ItemMst* item = ItemMstList::shared()->getObject(id);
        // IDs without a master entry and items of another kind are dropped; the order of the rest
        // is kept, which getBoostMagnification relies on when it takes the first one.
        if (item && item->getItemKind() == ItemMst::KIND_BOOST) ids.push_back(id);
    }
    return ids;
}

float MissionResultBaseScene::getMagnificationOfBoostItem(int itemID) {
    return ItemMstList::shared()->getBoostMultiplier(itemID);
}

float MissionResultBaseScene::getBoostMagnification() {
    for (int id : getBoostItemIDs())
        if (id != 0) return getMagnificationOfBoostItem(id);
    // A factor of 1 stands for no boost, so callers can multiply without a special case.
    return 1.0f;
}

// Puts the boost label and its factor to the right of the next button, which must therefore have
// been registered with setNextResultBg first.
void MissionResultBaseScene::drawBoostInfo() {
    const std::vector<int> ids = UserMissionInfo::shared()->getBoostItemCvsID();
    if (ids.empty()) return;
    const float magnification = getMagnificationOfBoostItem(ids.front());
    SpriteButton* next = getNextResultBg();
    GameLayer* layer = getLayer(NEXT_BUTTON_LAYER);
    // A factor of 1 or less is not worth showing. The cache test keeps a repeated call from
    // stacking a second label over the first.
    if (magnification <= 1.0f || !next || !layer || getCacheSprite(kBoostGroup, kBoostGroup)) return;
    GameSprite* label = GameSprite::createWithSpriteFrameName("c_label_yellow24_boost.png");
    if (!label) return;
    const Rect box = next->getBoundingBox();
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(Vec2(box.getMaxX() + 8, box.getMidY()));
    layer->addChild(label, 20);
    setCacheSprite(kBoostGroup, kBoostGroup, label);
    char text[16];
    std::snprintf(text, sizeof text, "x%.1f", magnification);
    StringLabel* value = setStringLabel(NEXT_BUTTON_LAYER, text, 0, 0, Color3B(255, 255, 0), 0, 20, 20);
    if (!value) return;
    value->setAnchorPoint(Vec2(0, 0.5f));
    // The number follows the label with a gap of 4. With the button's right edge at 200 and a
    // label 50 wide, the label starts at 208 and the number at 262.
    value->setPosition(Vec2(box.getMaxX() + 8 + label->getContentSize().width + 4, box.getMidY()));
    setCacheStringLabel(kBoostGroup, "magnification", value);
}

void MissionResultBaseScene::setBoostInfoVisible(bool visible) {
    // The two are looked up separately because drawBoostInfo can leave the label without its
    // number; before it has drawn anything, this does nothing.
    if (GameSprite* label = getCacheSprite(kBoostGroup, kBoostGroup)) label->setVisible(visible);
    if (StringLabel* value = getCacheStringLabel(kBoostGroup, "magnification")) value->setVisible(visible);
}

void MissionResultBaseScene::pushRepeatCancelCheck() {
    playOkSe();
    auto* check = new MissionRepeatCancelCheckScene();
    check->setResultFlg(true);
    pushScene(check);
}

// Returns true only for a touch on the next button itself. The cancel button is tested first, so
// that opening its check neither requests a skip nor moves the results on.
bool MissionResultBaseScene::answerStepTouch(engine::Touch* touch, bool counting) {
    if (isTouchTag(touch, CANCEL_REPEAT_LAYER, CANCEL_REPEAT_TAG)) {
        pushRepeatCancelCheck();
        return false;
    }
    setSkipRequested(true);
    playOkSe();
    if (isTouchTag(touch, NEXT_BUTTON_LAYER, NEXT_BUTTON_TAG)) {
        pushNextResultButton();
        return true;
    }
    // A touch elsewhere during a count also pushes the next button, but the skip request is taken
    // back straight after that call. With no count running, the request stays set and the button
    // is not pushed.
    if (counting) {
        pushNextResultButton();
        setSkipRequested(false);
    }
    return false;
}

// The back key always pushes the next button. During a count it makes no sound, withdraws the skip
// request afterwards and returns false, so the caller can tell a cut-short count from a finished
// step.
bool MissionResultBaseScene::answerStepBack(bool counting) {
    setSkipRequested(true);
    if (!counting) playOkSe();
    pushNextResultButton();
    if (counting) setSkipRequested(false);
    return !counting;
}

void MissionResultBaseScene::playRankUpAnime() {
    // Two levels gained in quick succession would otherwise overlap their effects, and the member
    // could keep track of only the later one.
    stopRankUpAnime();
    const float x = getScreenStartX() + getGameCanvasWidth() / 2.0f;
    const float y = getScreenStartY() + getGameCanvasHeight() / 2.0f;
    SSAnime* anime = GameUtils::createEffectSpriteStudio(kRankUpProject, kRankUpAnime, x, y, kRankUpLayer, 0, 1);
    if (!anime) return;
    anime->setStep(kRankUpSpeed);
    // The list keeps the player until its next update; the callback stays in place while it runs.
    anime->setPlayEndCallback([this](ss::Player* ended) {
        SSAnimeList::shared()->removeAnime(static_cast<SSAnime*>(ended));
        ended->setVisible(false);
        _rankUpAnime.reset();
    });
    _rankUpAnime = anime;
}

void MissionResultBaseScene::stopRankUpAnime() {
    if (!_rankUpAnime) return;
    // Moving the reference out empties the member first and keeps the animation alive until it has
    // left both the list and its parent.
    RefPtr<SSAnime> anime = std::move(_rankUpAnime);
    stopSsbpAnime(anime.get());
    anime->removeFromParent();
}

void MissionResultBaseScene::stopSsbpAnime(SSAnime* anime) {
    if (!anime) return;
    anime->stop();
    // Without this the end handler could still run for an animation that was stopped on purpose,
    // possibly after its scene is gone.
    anime->setPlayEndCallback(nullptr);
    anime->setVisible(false);
    SSAnimeList::shared()->removeAnime(anime);
}

// ---------------------------------------------------------------- header count-ups

void MissionResultBaseScene::refreshHeaderWithResult(int category, int amount) {
    if (!isHeaderCategory(category) || amount <= 0) return;
    int from = 0;
    switch (category) {
        case HEADER_ZOD: from = UserPointInfoList::shared()->getZod(); break;
        case HEADER_RANK_EXP: from = UserTeamInfo::shared()->getExp(); break;
        case HEADER_PREMIUM: from = UserDiamondInfoList::shared()->getDispDia(); break;
        default: break;
    }
    _headerCounts.emplace_back(category, from, amount);
}

// Moves every queued count on by one step per call and applies just the part added in that step. A
// count that adds nothing this time causes no redraw.
void MissionResultBaseScene::updateEvent() {
    GameScene::updateEvent();
    for (HeaderCount& count : _headerCounts) {
        const int added = count.step(isAutoAdvance());
        if (added > 0) applyHeaderCount(count, added);
    }
    // Finished counts are removed after the loop, so erasing cannot upset the iteration and the
    // last step has already been applied.
    _headerCounts.erase(std::remove_if(_headerCounts.begin(), _headerCounts.end(),
                                       [](const HeaderCount& c) { return c.done; }),
                        _headerCounts.end());
}

void MissionResultBaseScene::applyHeaderCount(const HeaderCount& count, int added) {
    switch (count.category) {
        case HEADER_ZOD: {
            UserPointInfoList* points = UserPointInfoList::shared();
            // The sum is made in 64 bits, because two large int values could overflow before the
            // limit is applied. With a limit of 1000, 990 plus 25 becomes 1000.
            const long long zod = static_cast<long long>(points->getZod()) + added;
            points->setZod(static_cast<int>(std::min<long long>(zod, DefineMstList::shared()->getMaxZod())));
            break;
        }
        case HEADER_RANK_EXP: {
            UserTeamInfo* team = UserTeamInfo::shared();
            // Only this step's share is added, so the level can rise in the middle of a count and
            // the effect starts at that moment rather than at the end.
            const TeamExpStep step = addTeamExp(team->getLv(), team->getExp(), added);
            team->setExp(step.exp);
            if (step.levelsGained > 0) {
                team->setLv(step.level);
                team->setRankupFlg(true);
                UserActionPointInfoList* ap = UserActionPointInfoList::shared();
                // Action points are only ever raised here. If the new level's row gives 42, a
                // player with 30 gets 42 while one with 50 keeps 50; a level without a row changes
                // nothing.
                if (const TeamLvMst* row = TeamLvMstList::shared()->getObject(step.level))
                    if (ap->getActionPoint() < row->getActionPoint()) ap->setActionPoint(row->getActionPoint());
                playRankUpAnime();
                playSe(RANK_UP_SOUND, true);
            }
            break;
        }
        case HEADER_PREMIUM:
            // Takes the count's own running value instead of adding to the current one, unlike the
            // two cases above.
            UserDiamondInfoList::shared()->setDispDia(count.shown());
            break;
        default: break;
    }
    refreshHeader();
}

// ---------------------------------------------------------------- rewards

bool MissionResultBaseScene::checkNewUnitReward(const UnitMst* unit) {
    if (!unit || _checkedUnits.count(unit->getUnitID())) return false;
    const UserUnitInfo* newest = nullptr;
    // The loop has no break on purpose: the last matching entry in the list wins and is taken as
    // the newest copy.
    for (const UserUnitInfo* own : *UserUnitInfoList::shared())
        if (own && own->getUnitID() == unit->getUnitID()) newest = own;
    if (!newest || newest->getNewFlg() != 2) return false;
    _checkedUnits.insert(unit->getUnitID());
    return true;
}

bool MissionResultBaseScene::checkNewArmsReward(const ArmsMst* arms) {
    if (!arms || _checkedArms.count(arms->getArmsID())) return false;
    const std::vector<UserArmsInfo*> copies = UserArmsInfoList::shared()->getObjectListAtArmsID(arms->getArmsID());
    // The last copy in the list is the one judged, as with units, and an empty list means nothing
    // was gained.
    if (copies.empty() || !copies.back() || copies.back()->getNewFlg() != 2) return false;
    _checkedArms.insert(arms->getArmsID());
    return true;
}

int MissionResultBaseScene::getCategoryType(int kind, int id) { return reward_category::of(kind, id); }

// Draws two frames stretched to the full w by h and a smaller icon centred on them. Frames that
// cannot be created are left out, so the returned list may hold fewer than three sprites, and it
// is empty for a category without an icon.
GraphicUtils::SpriteList MissionResultBaseScene::drawCategoryThumbnail(int layer, int z, float x, float y, float w,
                                                                       float h, int tag, const std::string& key,
                                                                       int category) {
    GraphicUtils::SpriteList sprites;
    const reward_category::Icon* icon = reward_category::iconOf(category);
    if (!icon) return sprites;
    auto stretch = [](Node* node, float width, float height) {
        const Size size = node->getContentSize();
        // A sprite of zero width or height keeps its scale, which avoids a division by zero.
        if (size.width > 0) node->setScaleX(width / size.width);
        if (size.height > 0) node->setScaleY(height / size.height);
    };
    for (const char* frame : {"frame_grayout.png", "common_frame_small.png"}) {
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
        if (!sprite) continue;
        stretch(sprite, w, h);
        sprite->setTag(tag);
        LayerManager::getInstance()->addSprite(layer, sprite, x, y, z);
        setCacheSprite(key, frame, sprite);
        sprites.push_back(sprite);
    }
    if (GameSprite* small = GameSprite::createWithSpriteFrameName(icon->frame)) {
        // The factor shrinks both sides alike: in an 80 by 80 box a factor of 0.5 gives a 40 by 40
        // icon centred at (x + 40, y + 40).
        stretch(small, w * icon->factor, h * icon->factor);
        small->setAnchorPoint(Vec2(0.5f, 0.5f));
        small->setTag(tag);
        LayerManager::getInstance()->addSprite(layer, small, x + w / 2, y + h / 2, z);
        setCacheSprite(key, icon->frame, small);
        sprites.push_back(small);
    }
    return sprites;
}

GraphicUtils::SpriteList MissionResultBaseScene::drawRewardThumbnail(int layer, int z, float x, float y, float w,
                                                                     float h, int tag, const std::string& key,
                                                                     int category, int id, int switchID) {
    // Categories with an icon of their own need no master entry, so the id matters only for those
    // that reach the switch. Each group there looks the id up in a different master list; a
    // category not listed draws nothing.
    if (reward_category::iconOf(category)) return drawCategoryThumbnail(layer, z, x, y, w, h, tag, key, category);
    switch (category) {
        case 5: return GraphicUtils::drawItemThumbnail(this, layer, z, x, y, w, h, tag, key,
                                                       SphereItemMstList::shared()->getObject(id));
        case 6: case 7: return GraphicUtils::drawArmsThumbnail(this, layer, z, x, y, w, h, tag, key,
                                                               ArmsMstList::shared()->getObject(id));
        case 8: return GraphicUtils::drawUnitThumbnail(this, layer, z, x, y, w, h, tag, key,
                                                       UnitMstList::shared()->getObject(id), 0);
        case 9: case 13: case 14: case 15:
            return GraphicUtils::drawItemThumbnail(this, layer, z, x, y, w, h, tag, key,
                                                   ItemMstList::shared()->getObject(id));
        case 10: case 11: case 12:
            return GraphicUtils::drawItemThumbnail(this, layer, z, x, y, w, h, tag, key,
                                                   ElementItemMstList::shared()->getObject(id));
        case 16: case 17:
            return GraphicUtils::drawItemThumbnail(this, layer, z, x, y, w, h, tag, key,
                                                   ImportantItemMstList::shared()->getObject(id));
        case reward_category::OTHER:
            // This category is identified by switchID and ignores id.
            return GraphicUtils::drawSwitchRewardThumnail(this, layer, z, x, y, w, h, tag, key, switchID, false);
        default: return {};
    }
}

// ---------------------------------------------------------------- moves

void MissionResultBaseScene::moveActionNode(Node* node, float duration, bool in, float delay) {
    if (!node) return;
    const Vec2 at = node->getPosition();
    const float width = static_cast<float>(getGameCanvasWidth());
    if (in) node->setPosition(Vec2(at.x + width, at.y));
    // On a canvas 640 wide, a node at x 100 comes in from 740 to 100, or goes out from 100 to
    // -540.
    const Vec2 to = in ? at : Vec2(at.x - width, at.y);
    // The closing delay keeps the sequence running for 0.2 seconds after the node has arrived, so
    // code that waits for its actions to end waits that much longer.
    node->runAction(Sequence::create(DelayTime::create(delay), EaseOut::create(MoveTo::create(duration, to), 2.0f),
                                     DelayTime::create(0.2f)));
}

void MissionResultBaseScene::moveActionSprite(GameSprite* sprite, float duration, bool in, float delay) {
    moveActionNode(sprite, duration, in, delay);
}

void MissionResultBaseScene::moveActionLabel(StringLabel* label, float duration, bool in, float delay) {
    moveActionNode(label, duration, in, delay);
}

void MissionResultBaseScene::moveActionLabel(StringLabelList* label, float duration, bool in, float delay) {
    moveActionNode(label, duration, in, delay);
}

void MissionResultBaseScene::moveActionBitmapLabelEx(BitmapLabelEx* label, float duration, bool in, float delay) {
    moveActionNode(label, duration, in, delay);
}

StringLabel* MissionResultBaseScene::setMoveLabel(int layer, const std::string& layoutName, const std::string& text) {
    const LayoutCache* at = getCacheLayout(layoutName);
    // A layout name without an entry draws nothing and gives null, so callers must check the
    // result before using it.
    if (!at) return nullptr;
    StringLabel* label =
        setStringLabel(layer, text, at->rect.origin.x, at->rect.origin.y, Color3B(255, 255, 255), 0, at->id, 1);
    if (label) moveActionLabel(label, 0.3f, true, 0);
    return label;
}

StringLabel* MissionResultBaseScene::setMoveNum(int layer, const std::string& layoutName, int number) {
    return setMoveNum(layer, layoutName, number, Vec2(0, 0));
}

StringLabel* MissionResultBaseScene::setMoveNum(int layer, const std::string& layoutName, int number,
                                                const Vec2& anchor) {
    const LayoutCache* at = getCacheLayout(layoutName);
    if (!at) return nullptr;
    const Rect& r = at->rect;
    // The horizontal anchor picks the point inside the layout box as well as on the label: in a
    // box at x 100 and 60 wide, 0 starts the number at 100, 0.5 centres it on 130 and 1 ends it at
    // 160.
    StringLabel* label = setStringLabel(layer, std::to_string(number), r.origin.x + r.size.width * anchor.x,
                                        r.origin.y, Color3B(255, 255, 255), 0, at->id, 1);
    if (!label) return nullptr;
    // Only the horizontal part of the anchor is used; the label keeps its own vertical one.
    label->setAnchorPoint(Vec2(anchor.x, label->getAnchorPoint().y));
    // Numbers aligned left or right slide in, while any other anchor, such as a centred one,
    // appears in place at once.
    if (anchor.x == 0 || anchor.x == 1) moveActionLabel(label, 0.3f, true, 0);
    return label;
}

GameSprite* MissionResultBaseScene::setMoveSprite(int layer, const std::string& layoutName, GameSprite* sprite) {
    const LayoutCache* at = getCacheLayout(layoutName);
    // On a missing layout the sprite is neither added to a layer nor kept, and stays the caller's
    // concern.
    if (!at || !sprite) return nullptr;
    const Size size = sprite->getContentSize();
    // Scales the picture to fill the layout box, each axis by itself, so its proportions follow
    // the box.
    if (size.width > 0) sprite->setScaleX(at->rect.size.width / size.width);
    if (size.height > 0) sprite->setScaleY(at->rect.size.height / size.height);
    LayerManager::getInstance()->addSprite(layer, sprite, at->rect.origin.x, at->rect.origin.y, 1);
    moveActionSprite(sprite, 0.3f, true, 0);
    return sprite;
}

// ---------------------------------------------------------------- boost digits

GraphicUtils::SpriteList MissionResultBaseScene::setBoostParam(int layer, const std::string& layoutName,
                                                               int itemID) {
    GraphicUtils::SpriteList sprites;
    const LayoutCache* at = getCacheLayout(layoutName);
    if (!at) return sprites;
    // Tenths, rounded: 1.5 reads 15 however the float landed.
    const int tenths = static_cast<int>(std::lround(getMagnificationOfBoostItem(itemID) * 10));
    // The digits stand on the sheet in the order 1 to 9 with 0 after them, so 1 has offset 0, 2
    // lies one digit width further and 0 is found at 90.
    auto cellOf = [](int digit) { return digit == 0 ? 90.0f : (digit - 1) * BOOST_DIGIT_WIDTH; };
    std::vector<float> cells = {cellOf(tenths / 10 % 10)};
    // A whole factor gets no decimals. 1.5 becomes 15 tenths and yields the cells for 1, the point
    // at 100 and 5; 2.0 becomes 20 and yields only the cell for 2.
    if (tenths % 10 != 0) {
        cells.push_back(100);
        cells.push_back(cellOf(tenths % 10));
    }
    auto add = [&sprites](GameSprite* sprite) {
        if (sprite) sprites.push_back(sprite);
    };
    add(GameSprite::createWithSpriteFrameName("experience_point.png"));
    for (float cell : cells) {
        GameSprite* digit = GameSprite::createWithSpriteFrameName(BOOST_DIGIT_SHEET);
        if (!digit) continue;
        const Rect sheet = digit->getTextureRect();
        // The offset is added to the frame's own origin because the sheet may sit anywhere within
        // a larger texture.
        digit->setTextureRect(Rect(sheet.origin.x + cell, sheet.origin.y, BOOST_DIGIT_WIDTH, BOOST_DIGIT_HEIGHT),
                              digit->isTextureRectRotated(), Size(BOOST_DIGIT_WIDTH, BOOST_DIGIT_HEIGHT));
        add(digit);
    }
    add(GameSprite::createWithSpriteFrameName("several_time_s.png"));
    float total = 0;
    // The widths are summed once all pieces exist, since a piece that could not be created must
    // not leave a gap or shift the centre.
    for (GameSprite* sprite : sprites) total += sprite->getContentSize().width;
    // The row is centred on the canvas, not on the layout box, which supplies only the height:
    // pieces 200 wide in total on a 640 canvas start at 220.
    float x = (getGameCanvasWidth() - total) / 2;
    const float bottom = at->rect.origin.y - BOOST_PARAM_RISE;
    for (GameSprite* sprite : sprites) {
        // Subtracting each piece's own height lines up the lower edges, so pictures of different
        // heights share one base line.
        LayerManager::getInstance()->addSprite(layer, sprite, x, bottom - sprite->getContentSize().height, 1);
        x += sprite->getContentSize().width;
    }
    return sprites;
}

// ---------------------------------------------------------------- the rank-up effect

void MissionResultBaseScene::rankUpEffectSkip() {
    for (const HeaderCount& count : _headerCounts)
        if (count.category == HEADER_RANK_EXP && !count.done) {
            stopRankUpAnime();
            return;
        }
}
