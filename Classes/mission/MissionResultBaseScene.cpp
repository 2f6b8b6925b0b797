#include "mission/MissionResultBaseScene.h"

#include <algorithm>
#include <cstdio>

#include "base/Log.h"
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
#include "scene/StepScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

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

RefPtr<SpriteButton>& nextSlot() { static RefPtr<SpriteButton> slot; return slot; }
RefPtr<SpriteButton>& cancelSlot() { static RefPtr<SpriteButton> slot; return slot; }
RefPtr<GameSprite>& maskSlot() { static RefPtr<GameSprite> slot; return slot; }

const MissionMst* clearMission() {
    return MissionMstList::shared()->getObjectWithMissionID(MissionRewardInfo::shared()->getClearMissionID());
}

bool challengesOpen(int missionID) {
    if (!MissionChallengeMstList::shared()->isExist(missionID)) return false;
    const std::string before = MissionRewardInfo::shared()->getBeforeChallengeState();
    const size_t cleared = before.empty() ? 0 : CommonUtils::split(before, ",").size();
    return cleared < MissionChallengeMstList::shared()->getObjectList(missionID).size();
}

bool anyDrop() {
    for (int kind : {20, 21, 22, 23, 10})
        if (!GameUtils::getMissionDropInfoWithCommonType(kind).empty()) return true;
    return false;
}

bool friendListFull() {
    const FriendInfoList* friends = FriendInfoList::shared();
    return friends->getCountFriend() + friends->getCountFollow() >= UserTeamInfo::shared()->getMaxFriendCnt();
}

// A ranking event mission sits somewhere below an area of the ranking display type.
bool isRankingEventArea(int areaID) {
    const AreaMstList* areas = AreaMstList::shared();
    for (int guard = 0; areaID != 0 && guard < 64; ++guard) {
        const AreaMst* area = areas->getObject(areaID);
        if (!area) return false;
        if (area->IsInDispType(AreaMst::DispType(kRankingEventDispType))) return true;
        areaID = area->getParentAreaID();
    }
    return false;
}

MissionKind kindOf(int missionID, int areaID) {
    if (GameUtils::isLaboratoryMission(missionID)) return MissionKind::Laboratory;
    if (isRankingEventArea(areaID)) return MissionKind::RankingEvent;
    if (GameUtils::isNormalMission(missionID)) return MissionKind::Normal;
    if (GameUtils::isDimentionMission(missionID)) return MissionKind::Dimension;
    return MissionKind::Other;
}

}  // namespace

MissionResultBaseScene::MissionResultBaseScene(int stepID) : GameScene(SUB_HEADER_LAYER), _stepID(stepID) {
    setMySceneID(stepID);
}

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
    if (_stepID != STEP_START && _stepID != STEP_START_SHOW && !isGiveUp() && !checkAllResultSkip()) {
        setLayerVisible(kHeaderLayer, false);
        setLayerVisible(kFooterLayer, false);
        clearSubHeaderLayer();
    }
}

void MissionResultBaseScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    if (_stepID < STEP_START || _stepID > STEP_QUELHUN_SCORE) {
        setLayerActive(kHeaderLayer, true);
        setLayerActive(kFooterLayer, true);
    }
}

bool MissionResultBaseScene::isGiveUp() { return UserMissionInfo::shared()->getMissionResultKind() != 2; }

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
    f.lastFriendRequest = reward->getFriendRequestIndex() >= helpers - 1 || friendListFull();
    return f;
}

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
        }
    }
    return f;
}

void MissionResultBaseScene::changeNextScenes(int step) {
    if (step == STEP_END) {
        returnFromChain();
        return;
    }
    if (step == STEP_START) removeMask();
    const StepChoice choice = nextStep(step, gatherStepFacts());
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    if (choice.nextParty) {
        reward->setCurrentPartyNo(reward->getCurrentPartyNo() + 1);
        reward->setCurrentReinIndex(reward->getCurrentReinIndex() + 1);
    }
    if (choice.nextFriend) reward->setFriendRequestIndex(reward->getFriendRequestIndex() + 1);
    if (step == STEP_START && choice.next != STEP_END) playBgm(8);
    ENGINE_LOGI(kTag, "result step %d after %d", choice.next, step);
    _stepID = choice.next;
    if (choice.viaStepScene) changeStepScene(choice.next, true, 0);
    else changeScene(choice.next);
}

void MissionResultBaseScene::returnFromChain() {
    const ReturnChoice choice = returnScene(gatherReturnFacts());
    if (choice.dimensionType >= 0) DimentionInfo::shared()->SetLastSelectDimentionType(choice.dimensionType);
    auto* step = new StepScene();
    step->setNextSceneID(choice.scene);
    step->setNextFadeBlack(true);
    if (choice.backScene >= 0) step->setBackSceneID(choice.backScene);
    ENGINE_LOGI(kTag, "the result chain returns to %d", choice.scene);
    changeScene(step);

    UserState* state = UserState::shared();
    state->setLastMissionID(0);
    state->noReinforcementCount = 0;
    if (choice.scene == 15200) state->setLastDungeonID(0);
    if (choice.scene == 15300) state->setScrollPosition(15200, Vec2(-1, -1));
    setLayerActive(kHeaderLayer, true);
    setLayerActive(kFooterLayer, true);
    GimmickResultList::shared()->removeAllObjects();
    const MissionRewardInfo* reward = MissionRewardInfo::shared();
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

std::vector<int> MissionResultBaseScene::getBoostItemIDs() {
    std::vector<int> ids;
    for (int id : UserMissionInfo::shared()->getBoostItemCvsID()) {
        const ItemMst* item = ItemMstList::shared()->getObject(id);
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
    return 1.0f;
}

void MissionResultBaseScene::drawBoostInfo() {
    const std::vector<int> ids = UserMissionInfo::shared()->getBoostItemCvsID();
    if (ids.empty()) return;
    const float magnification = getMagnificationOfBoostItem(ids.front());
    SpriteButton* next = getNextResultBg();
    GameLayer* layer = getLayer(NEXT_BUTTON_LAYER);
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
    value->setPosition(Vec2(box.getMaxX() + 8 + label->getContentSize().width + 4, box.getMidY()));
    setCacheStringLabel(kBoostGroup, "magnification", value);
}

void MissionResultBaseScene::setBoostInfoVisible(bool visible) {
    if (GameSprite* label = getCacheSprite(kBoostGroup, kBoostGroup)) label->setVisible(visible);
    if (StringLabel* value = getCacheStringLabel(kBoostGroup, "magnification")) value->setVisible(visible);
}

void MissionResultBaseScene::pushRepeatCancelCheck() {
    playOkSe();
    auto* check = new MissionRepeatCancelCheckScene();
    check->setResultFlg(true);
    pushScene(check);
}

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
    if (counting) {
        pushNextResultButton();
        setSkipRequested(false);
    }
    return false;
}

bool MissionResultBaseScene::answerStepBack(bool counting) {
    setSkipRequested(true);
    if (!counting) playOkSe();
    pushNextResultButton();
    if (counting) setSkipRequested(false);
    return !counting;
}

void MissionResultBaseScene::playRankUpAnime() {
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
    RefPtr<SSAnime> anime = std::move(_rankUpAnime);
    stopSsbpAnime(anime.get());
    anime->removeFromParent();
}

void MissionResultBaseScene::stopSsbpAnime(SSAnime* anime) {
    if (!anime) return;
    anime->stop();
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

void MissionResultBaseScene::updateEvent() {
    GameScene::updateEvent();
    for (HeaderCount& count : _headerCounts) {
        const int added = count.step(isAutoAdvance());
        if (added > 0) applyHeaderCount(count, added);
    }
    _headerCounts.erase(std::remove_if(_headerCounts.begin(), _headerCounts.end(),
                                       [](const HeaderCount& c) { return c.done; }),
                        _headerCounts.end());
}

void MissionResultBaseScene::applyHeaderCount(const HeaderCount& count, int added) {
    switch (count.category) {
        case HEADER_ZOD: {
            UserPointInfoList* points = UserPointInfoList::shared();
            const long long zod = static_cast<long long>(points->getZod()) + added;
            points->setZod(static_cast<int>(std::min<long long>(zod, DefineMstList::shared()->getMaxZod())));
            break;
        }
        case HEADER_RANK_EXP: {
            UserTeamInfo* team = UserTeamInfo::shared();
            const TeamExpStep step = addTeamExp(team->getLv(), team->getExp(), added);
            team->setExp(step.exp);
            if (step.levelsGained > 0) {
                team->setLv(step.level);
                team->setRankupFlg(true);
                UserActionPointInfoList* ap = UserActionPointInfoList::shared();
                if (const TeamLvMst* row = TeamLvMstList::shared()->getObject(step.level))
                    if (ap->getActionPoint() < row->getActionPoint()) ap->setActionPoint(row->getActionPoint());
                playRankUpAnime();
                playSe(RANK_UP_SOUND, true);
            }
            break;
        }
        case HEADER_PREMIUM:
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
    for (UserUnitInfo* own : UserUnitInfoList::shared()->get())
        if (own && own->getUnitID() == unit->getUnitID()) newest = own;
    if (!newest || newest->getNewFlg() != 2) return false;
    _checkedUnits.insert(unit->getUnitID());
    return true;
}

bool MissionResultBaseScene::checkNewArmsReward(const ArmsMst* arms) {
    if (!arms || _checkedArms.count(arms->getArmsID())) return false;
    const std::vector<UserArmsInfo*> copies = UserArmsInfoList::shared()->getObjectListAtArmsID(arms->getArmsID());
    if (copies.empty() || !copies.back() || copies.back()->getNewFlg() != 2) return false;
    _checkedArms.insert(arms->getArmsID());
    return true;
}

int MissionResultBaseScene::getCategoryType(int kind, int id) { return reward_category::of(kind, id); }

GraphicUtils::SpriteList MissionResultBaseScene::drawCategoryThumbnail(int layer, int z, float x, float y, float w,
                                                                       float h, int tag, const std::string& key,
                                                                       int category) {
    GraphicUtils::SpriteList sprites;
    const reward_category::Icon* icon = reward_category::iconOf(category);
    if (!icon) return sprites;
    auto stretch = [](Node* node, float width, float height) {
        const Size size = node->getContentSize();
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
            return GraphicUtils::drawSwitchRewardThumnail(this, layer, z, x, y, w, h, tag, key, switchID, false);
        default: return {};
    }
}

void MissionResultBaseScene::moveActionLabel(Node* label, float duration, bool fromRight, float delay) {
    if (!label) return;
    const Vec2 to = label->getPosition();
    const float width = static_cast<float>(getScreenWidth());
    label->setPosition(Vec2(to.x + (fromRight ? width : -width), to.y));
    label->runAction(Sequence::create(DelayTime::create(delay), EaseOut::create(MoveTo::create(duration, to), 2.0f),
                                      DelayTime::create(0.2f)));
}
