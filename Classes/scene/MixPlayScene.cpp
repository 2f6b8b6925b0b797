/*
 * Plays the result of a fusion as a numbered sequence: the fusion animation, a result text, then a
 * panel where exp and skill gains count up. parseMixResult first freezes the values before and
 * after, with one record per level. From then on updateEvent drives runState, and playState says
 * which step is current. Touches and animation callbacks only set flags such as tapped, textEvent
 * and openEnded, which the steps read on a later frame. A skip jumps the shown values to the end
 * and plays just the openings still due.
 */
#include "scene/MixPlayScene.h"

#include <algorithm>
#include <utility>

#include "SpriteStudio/Player.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "player/UnitOpeResults.h"
#include "player/UnitStatusInfo.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/SystemWindow.h"
#include "scene/MixPlayCount.h"

using namespace engine;

namespace {
const Color3B kWhite(255, 255, 255);
const Color3B kBlue(0, 150, 220);
// Ids handed to playSe. kBonusSound has two uses, the status point opening and the skill level up
// in state 44, so changing it changes both.
constexpr int kFusionSound = 11;
constexpr int kLevelUpSound = 13;
constexpr int kBonusSound = 14;
constexpr int kOpenSound = 15;
// Figures stand with their right end on their control's right edge, clear of
// the arrows beside them (keypad alignment code: top right).
constexpr int kTopRight = 3;
// Captions stand from their control's corner, inside the panel's window.
constexpr int kTopLeft = 1;
// The panel's window lies under the gauges and labels made before it.
constexpr int kWindowZ = -1;
// Indexed by the OPEN_ constants, both in runState and through skipQueue, so the order here has to
// match theirs.
const char* const kOpenings[] = {"unit_bonuspoint_get/anime", "unit_enchant_open/anime", "unit_sqb_open/anime",
                                 "unit_wsphere_open/anime"};

// Anchors the sprite at its top left corner, so x and y can be taken straight from a layout rect's
// origin. Gives null when the frame is not found; a caller that keeps the result, as skillIcon is
// kept, has to test it.
GameSprite* addSprite(int layer, const std::string& frame, float x, float y) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    LayerManager::getInstance()->addSprite(layer, sprite, x, y, 0);
    return sprite;
}

// One maker shared by all scenes of this type. Being a local static, it is built on first use, so
// setCommentMaker works even when called during static initialisation. Until one is set it is
// empty, and state 7 then shows no comment.
MixPlayScene::CommentMaker& commentMaker() {
    static MixPlayScene::CommentMaker maker;
    return maker;
}
}  // namespace

void MixPlayScene::setCommentMaker(CommentMaker maker) { commentMaker() = std::move(maker); }

// Scenes autorelease themselves when built.
MixPlayScene::MixPlayScene() { setName("MixPlayScene"); }

MixPlayScene::~MixPlayScene() {
    // The players may outlive the scene in their layers: no callback into it.
    for (SSAnime* player : {fusionAnime, textAnime, levelAnime, skillAnime, openAnime}) {
        if (!player) continue;
        player->setUserDataCallback(nullptr);
        player->setPlayEndCallback(nullptr);
    }
    SSAnimeList::shared()->removeAllAnime();
    levelStatusList.clear();
}

void MixPlayScene::loadFiles() {
    GameUtils::groupBindCpkAsync("unit", false);
    // The bind above is asynchronous, so the wait has to stand between it and the sheet loads.
    GameUtils::groupBindWait();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
}

// Falls back to the last record for a level outside the list, so a count that ran past levelAfter
// still finds figures to draw. Null is possible only while the list is empty.
MixResultStatus* MixPlayScene::recordOf(int level) const {
    for (MixResultStatus* r : levelStatusList)
        if (r->getLv() == level) return r;
    return levelStatusList.empty() ? nullptr : levelStatusList.back();
}

void MixPlayScene::parseMixResult() {
    statusInfo = getStatusInfo();
    // The stored values are read by position, 0 to 10, so whatever fills the list has to keep
    // exactly this order.
    beforeList = UserState::shared()->getBeforeMixStatus();
    hpBefore = before(0);
    atkBefore = before(1);
    defBefore = before(2);
    mdefBefore = before(3);
    levelBefore = before(4);
    expBefore = before(5);
    skillExpBefore = before(6);
    qbLevelBefore = before(7);
    sqbLevelBefore = before(8);
    sphereCntBefore = before(9);
    statusPointBefore = before(10);

    UnitStatusInfo* info = statusInfo.get();
    // Without a status info each after value equals its before value, and the sequence runs with
    // nothing gained in level or status.
    levelAfter = info ? info->getLv() : levelBefore;
    expAfter = info ? info->getExp() : expBefore;
    qbExpAfter = info ? info->getQbExp() : skillExpBefore;
    qbLevelAfter = info ? info->getQbSkillLv() : qbLevelBefore;
    sqbLevelAfter = info ? info->getSqbSkillLv() : sqbLevelBefore;
    sphereCntAfter = info ? info->getSphereCnt() : sphereCntBefore;
    const MixResult* result = MixResult::shared();
    gainExp = result->getExp(71);
    gainSkillExp = result->getExp(72);
    successType = result->getSuccessType();

    const int hpEnd = info ? info->getBaseHp() : hpBefore;
    const int atkEnd = info ? info->getBaseAtk() : atkBefore;
    const int defEnd = info ? info->getBaseDef() : defBefore;
    const int mdefEnd = info ? info->getBaseMDef() : mdefBefore;
    // One record per level gained: a corrupt level in the reply or the
    // stored list must not make millions of them, so both stay inside the
    // unit's level range (a level lost is no level gained).
    const int maxLv = info ? info->getMaxLv() : 0;
    levelBefore = std::max(0, maxLv > 0 ? std::min(levelBefore, maxLv) : levelBefore);
    levelAfter = maxLv > 0 ? std::min(std::max(levelAfter, levelBefore), maxLv) : levelBefore;
    // Zero or more after the clamping above, so the loop below makes at least one record and
    // back() further down has something to return.
    const int n = levelAfter - levelBefore;
    // Spreads a rise evenly over the levels gained, counting back from the end value so the last
    // record hits it exactly. With hp 100 to 160 over n = 3, the records hold 100, 120, 140 and
    // 160. When no level was gained the single record keeps the old value, which also avoids
    // dividing by zero; such a rise then appears only through hpAfter and its siblings.
    auto between = [n](int from, int to, int i) {
        if (n == 0) return from;
        return static_cast<int>(static_cast<float>(to) -
                                static_cast<float>(to - from) * static_cast<float>(n - i) / static_cast<float>(n));
    };
    levelStatusList.clear();
    for (int i = 0; i <= n; ++i) {
        MixResultStatus* r = MixResultStatus::create();
        r->setLv(levelBefore + i);
        r->setHp(between(hpBefore, hpEnd, i));
        r->setAtk(between(atkBefore, atkEnd, i));
        r->setDef(between(defBefore, defEnd, i));
        r->setMDef(between(mdefBefore, mdefEnd, i));
        r->statusPoint = getBaseStatusPoint(levelAfter) + getStatusPoint(r->getLv());
        levelStatusList.pushBack(r);
    }
    const int pointEnd = levelStatusList.back()->statusPoint;
    // From here on 0 in an After field means "did not rise", not a value of zero. State 33,
    // drawParamUpStatus and the final pass of drawNowStatus all depend on that.
    hpAfter = hpEnd > hpBefore ? hpEnd : 0;
    atkAfter = atkEnd > atkBefore ? atkEnd : 0;
    defAfter = defEnd > defBefore ? defEnd : 0;
    mdefAfter = mdefEnd > mdefBefore ? mdefEnd : 0;
    statusPointAfter = pointEnd > statusPointBefore ? pointEnd : 0;

    // Chooses the skill the gauge starts on. A level of at least 1 before the fusion means the
    // second skill is already open, so its levels replace the first one's and onSqb keeps its
    // opening from playing again. Id, maximum level and icon have to change together, since the
    // later checks compare them with each other.
    if (sqbLevelBefore < 1) {
        shownSkillLevel = qbLevelBefore;
        skillMaxLv = getQbMaxLv();
        shownSkillId = getQbSkillID();
        skillIconFrame = QB_ICON;
    } else {
        shownSkillLevel = sqbLevelBefore;
        shownSkillId = getSqbSkillID();
        skillMaxLv = getSqbMaxLv();
        qbLevelBefore = sqbLevelBefore;
        qbLevelAfter = sqbLevelAfter;
        skillIconFrame = SQB_ICON;
        onSqb = true;
    }
    // Two copies of the skill level: the label runs one ahead for a moment in state 44, which is
    // how drawQBUpStatus recognises a rise.
    shownSkillLevelLabel = shownSkillLevel;
    shownSkillExp = skillExpBefore;
    restGainSkillExp = gainSkillExp;
    restGainExp = gainExp;
    shownLevel = levelBefore;
    shownExp = expBefore;
}

// The middle of a layout control, or the middle of the canvas when the layout lacks it, so an
// animation still has somewhere to play.
Vec2 MixPlayScene::centreOf(const std::string& control) const {
    const LayoutCache* at = getCacheLayout(control);
    if (!at) return Vec2(getGameCanvasWidth() / 2.0f, getGameCanvasHeight() / 2.0f);
    return Vec2(at->rect.getMidX(), at->rect.getMidY());
}

void MixPlayScene::initialize() {
    // Has to come before any drawing: the icon, the labels and the gauges below read the values it
    // sets.
    parseMixResult();
    loadLayout(LAYOUT);
    clearWorkLayer();
    if (GameSprite* mask = setMask(MASK_LAYER, 180)) mask->setOpacity(127);
    drawUnitIllust(ILLUST_LAYER, 480, 454, 127);
    drawBaseUnit(FIGURE_LAYER, 320, 712);
    if (const LayoutCache* at = getCacheLayout("skip_btn")) {
        skipButton = SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, at->rect.origin.x,
                                                             at->rect.origin.y + getBottomButtonOffsety(), SKIP_TAG,
                                                             "btn_middle1.png", "btn_middle_label_skip.png",
                                                             "btn_middle2.png", "btn_middle_label_skip.png");
    }
    showSkip(false);
    if (const LayoutCache* at = getCacheLayout("exp_base")) {
        const LayoutCache* bar = getCacheLayout("exp_bar");
        const Vec2 offset = bar ? Vec2(bar->rect.origin.x - at->rect.origin.x, bar->rect.origin.y - at->rect.origin.y)
                                : Vec2();
        expGauge = CProgressBar::createProgressBar(PANEL_LAYER, 0, at->rect.origin.x, at->rect.origin.y,
                                                   "loading_gauge_1.png", "loading_gauge_2.png", offset, Vec2(1, 1),
                                                   getRestExpPer());
    }
    if (const LayoutCache* at = getCacheLayout("qb_progress_base")) {
        skillGauge = CProgressBar::createProgressBar(PANEL_LAYER, 0, at->rect.origin.x, at->rect.origin.y,
                                                     "common_gauge_1.png", "common_gauge_2.png", Vec2(1, 0),
                                                     Vec2(1, 1), 0);
    }
    expPercent = getRestExpPer();
    restText = getText("REST") + " " + getRestExpForString();
    if (const LayoutCache* at = getCacheLayout("rest_exp"))
        restLabel =
            setStringLabel(PANEL_LAYER, restText, at->rect.getMaxX(), at->rect.origin.y, kWhite, kTopRight, 16, 0);
    updateSkillRestExp();
    drawInitImg();
    drawNowStatus(levelBefore, false);
    // Parks the panel one screen width to the left, where it waits until state 11 slides it in.
    if (GameLayer* panel = getLayer(PANEL_LAYER)) panel->setPositionUI(Vec2(-getScreenWidth(), 0));
    setLayerVisible(AFTER_LAYER, false);
    playState = 0;
}

void MixPlayScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, false);
    showFooter(-1, false);
}

// ---------------------------------------------------------------- animations

SSAnime* MixPlayScene::play(const std::string& name, float x, float y, int layer, int z) {
    // Recorded before the player is made, so a name is listed even if its creation fails.
    played.push_back(name);
    SSAnime* player = GameUtils::createEffectSpriteStudioPermitMultiple(PROJECT, name, x, y, layer, z, 1, 0, 1.0f);
    if (!player) return nullptr;
    // Both callbacks capture this scene, so a player that is dropped must have them cleared first,
    // as removeAnime and the destructor do.
    player->setUserDataCallback([this](ss::Player* p, const ss::UserData& data) {
        onLabel(static_cast<SSAnime*>(p), data.text);
    });
    player->setPlayEndCallback([this](ss::Player* p) { onEnd(static_cast<SSAnime*>(p)); });
    return player;
}

// Takes the member by reference and leaves it null, so a second call does nothing and the
// handlers, which compare players with the members, cannot match a dropped one.
void MixPlayScene::removeAnime(SSAnime*& player) {
    if (!player) return;
    player->setUserDataCallback(nullptr);
    player->setPlayEndCallback(nullptr);
    SSAnimeList::shared()->removeAnime(player);
    player->removeFromParent();
    player = nullptr;
}

// Labels only raise flags and never change playState; the step that waits for the flag moves on in
// runState.
void MixPlayScene::onLabel(SSAnime* player, const std::string& label) {
    if (player == fusionAnime && label == "text") {
        textEvent = true;
    } else if (player == openAnime && label == "stop") {
        // After a skip nobody taps: the openings play through.
        if (playState >= 61) return;
        player->animePause();
        openStopped = true;
    }
}

void MixPlayScene::onEnd(SSAnime* player) {
    if (player == textAnime) textEnded = true;
    if (player == openAnime) openEnded = true;
    if (player == skillAnime) skillEnded = true;
    if (player == levelAnime) {
        // Keeps playing from its loop label until the level is done.
        const int frame = player->getLabelToFrame("loop");
        player->play(player->getAnimeName(), 1, frame > 0 ? frame : 0);
    }
}

// Starts an opening and enters the state that waits for it. Both flags are reset first, because
// the previous opening left them set. If no player could be made it counts as ended, otherwise the
// sequence would wait forever.
void MixPlayScene::playOpening(int state, const std::string& name, int sound) {
    const Vec2 at = centreOf("bonus_text");
    openStopped = false;
    openEnded = false;
    openAnime = play(name, at.x, at.y, EFFECT_LAYER);
    if (!openAnime) openEnded = true;
    playSe(sound, false);
    playState = state;
}

void MixPlayScene::showSkip(bool shown) {
    skipShown = shown;
    if (!skipButton) return;
    skipButton->setIsVisible(shown);
    skipButton->setIsEnable(shown);
}

// ---------------------------------------------------------------- rules

bool MixPlayScene::checkSQBAnime(int level) const {
    // True once at most: state 48 sets onSqb as soon as this succeeds.
    return !onSqb && sqbLevelAfter > 0 && level == skillMaxLv;
}

bool MixPlayScene::checkWSphereAnime(int skillId, int level) {
    // skillMaxLv belongs to whichever skill is shown, so the id test makes sure the level is
    // compared with the second skill's maximum and not the first one's.
    return sphereCntBefore < sphereCntAfter && skillId == getSqbSkillID() && level == skillMaxLv;
}

void MixPlayScene::updateRestExp() {
    const int rest = getRestExp(shownLevel, shownExp);
    const int maxLv = statusInfo ? statusInfo->getMaxLv() : 0;
    // Dashes and a full gauge are kept for the maximum level. Below it, a need that has just been
    // met reads "0" until the level is raised.
    if (rest < 1 && shownLevel >= maxLv) {
        restText = "-----";
        expPercent = 100;
    } else {
        restText = rest < 1 ? "0" : std::to_string(rest);
        expPercent = getRestExpPer(shownLevel, shownExp);
    }
    if (restLabel) restLabel->changeString(restText);
    if (expGauge) expGauge->SetPercent(expPercent);
}

void MixPlayScene::updateSkillRestExp() {
    const int need = UnitUtils::getLvUpNeedUnitSkillExp(shownSkillId, shownSkillLevel);
    // Full only when the last level has nothing left to gain. Otherwise the share is held between
    // 0 and 100: 30 points of a need of 120 give 25. A need of 0 below the maximum gives an empty
    // gauge instead of a division by zero.
    if (need - shownSkillExp <= 0 && shownSkillLevel == skillMaxLv)
        skillPercent = 100;
    else
        skillPercent = need > 0 ? std::min(100.0f, std::max(0.0f, 100.0f * shownSkillExp / need)) : 0.0f;
    if (skillGauge) skillGauge->SetPercent(skillPercent);
}

// ---------------------------------------------------------------- panel

void MixPlayScene::drawInitImg() {
    if (const LayoutCache* at = getCacheLayout("unit_name"))
        if (statusInfo)
            setStringLabel(PANEL_LAYER, statusInfo->getName(), at->rect.getMidX() - 8, at->rect.origin.y, kWhite, 1, 32,
                           0);
    const LayoutCache* frame = getCacheLayout("status_frame");
    if (SystemWindow2* window = GraphicUtils::drawSystemWindow(PANEL_LAYER, frame, Vec2(), false))
        window->setLocalZOrder(kWindowZ);
    static const char* const kCaptions[][2] = {
        {"lv_label", "c_label_yellow22_lv.png"},         {"hp_label", "c_label_yellow22_hp.png"},
        {"atk_label", "c_label_yellow22_attack.png"},    {"def_label", "c_label_yellow22_defense.png"},
        {"mdef_label", "c_label_yellow22_defense_m.png"}};
    for (const auto& caption : kCaptions)
        if (const LayoutCache* at = getCacheLayout(caption[0]))
            addSprite(PANEL_LAYER, caption[1], at->rect.origin.x, at->rect.origin.y);
    if (const LayoutCache* at = getCacheLayout("qblv_label"))
        skillIcon = addSprite(PANEL_LAYER, skillIconFrame, at->rect.origin.x, at->rect.origin.y);
    if (const LayoutCache* at = getCacheLayout("status_p_label"))
        setStringLabel(PANEL_LAYER, "SP", at->rect.origin.x, at->rect.origin.y, kWhite, kTopLeft, 22, 0);
}

// Draws the current column from the record of that level. With final set, a status that rose shows
// its true end value instead of the record's. The skill row ignores both arguments and reads
// shownSkillLevelLabel, so that field has to be updated before the call.
void MixPlayScene::drawNowStatus(int level, bool final) {
    nowLevel = level;
    nowFinal = final;
    const MixResultStatus* r = recordOf(level);
    if (!r) return;
    auto pick = [final](int value, int after) { return final && after > 0 ? after : value; };
    const int maxLv = statusInfo ? statusInfo->getMaxLv() : 0;
    const struct {
        const char* group;
        const char* control;
        std::string text;
    } rows[] = {
        {"now_lv", "lv_num", std::to_string(r->getLv()) + "/" + std::to_string(maxLv)},
        {"now_hp", "hp_num", std::to_string(pick(r->getHp(), hpAfter))},
        {"now_atk", "atk_num", std::to_string(pick(r->getAtk(), atkAfter))},
        {"now_def", "def_num", std::to_string(pick(r->getDef(), defAfter))},
        {"now_mdef", "mdef_num", std::to_string(pick(r->getMDef(), mdefAfter))},
        {"now_qblv", "qblv_num", std::to_string(shownSkillLevelLabel) + "/" + std::to_string(skillMaxLv)},
        {"now_status_p", "status_p_num", std::to_string(pick(r->statusPoint, statusPointAfter))},
    };
    GameLayer* panel = getLayer(PANEL_LAYER);
    for (const auto& row : rows) {
        // Each label carries a fixed name so the next call can find and remove it; without this
        // the new figures would be drawn over the old ones.
        const std::string name = std::string("now_st/") + row.control;
        if (panel)
            if (Node* old = panel->getChildByName(name)) old->removeFromParent();
        if (const LayoutCache* at = getCacheLayout(row.group))
            if (StringLabel* label =
                    setStringLabel(PANEL_LAYER, row.text, at->rect.getMaxX(), at->rect.origin.y, kWhite, kTopRight, 22,
                                   0))
                label->setName(name);
    }
}

void MixPlayScene::drawAfterStatus(int from, int to) { drawRises(recordOf(from), recordOf(to)); }

// Shows the new value, not the difference: hp 120 to 140 is drawn as "140" with an arrow. Rows
// that did not rise are left out. The layer is cleared first, so only the latest comparison stays
// on it.
void MixPlayScene::drawRises(const MixResultStatus* a, const MixResultStatus* b) {
    if (!a || !b) return;
    const int maxLv = statusInfo ? statusInfo->getMaxLv() : 0;
    clearLayer(AFTER_LAYER);
    afterRises.clear();
    const struct {
        const char* name;
        const char* control;
        const char* arrow;
        int from, to;
    } rows[] = {
        {"lv", "after_lv", "lv_arrow", a->getLv(), b->getLv()},
        {"hp", "after_hp", "hp_arrow", a->getHp(), b->getHp()},
        {"def", "after_def", "def_arrow", a->getDef(), b->getDef()},
        {"atk", "after_atk", "atk_arrow", a->getAtk(), b->getAtk()},
        {"mdef", "after_mdef", "mdef_arrow", a->getMDef(), b->getMDef()},
        {"status_p", "after_status_p", "status_p_arrow", a->statusPoint, b->statusPoint},
    };
    for (const auto& row : rows) {
        if (row.to <= row.from) continue;
        afterRises.push_back(row.name);
        std::string text = std::to_string(row.to);
        if (std::string(row.name) == "lv") text += "/" + std::to_string(maxLv);
        if (const LayoutCache* at = getCacheLayout(row.control))
            setStringLabel(AFTER_LAYER, text, at->rect.getMaxX(), at->rect.origin.y, kBlue, kTopRight, 22, 0);
        if (const LayoutCache* at = getCacheLayout(row.arrow))
            addSprite(AFTER_LAYER, "unit_status_arrow.png", at->rect.origin.x, at->rect.origin.y);
    }
}

// The summary shown after the exp count. It builds two temporary records instead of using the
// list, because a status can rise without any level gained, and the list then holds only the old
// values.
void MixPlayScene::drawParamUpStatus() {
    drawNowStatus(levelAfter, false);
    // The rises of the whole fusion: the values before against the values after.
    RefPtr<MixResultStatus> was = MixResultStatus::create();
    was->setLv(levelBefore);
    was->setHp(hpBefore);
    was->setAtk(atkBefore);
    was->setDef(defBefore);
    was->setMDef(mdefBefore);
    was->statusPoint = statusPointBefore;
    RefPtr<MixResultStatus> now = MixResultStatus::create();
    now->setLv(levelAfter);
    // Turns the "did not rise" 0 back into the old value, so both records are equal and drawRises
    // drops the row.
    now->setHp(std::max(hpAfter, hpBefore));
    now->setAtk(std::max(atkAfter, atkBefore));
    now->setDef(std::max(defAfter, defBefore));
    now->setMDef(std::max(mdefAfter, mdefBefore));
    now->statusPoint = std::max(statusPointAfter, statusPointBefore);
    drawRises(was.get(), now.get());
}

void MixPlayScene::drawQBUpStatus() {
    // Passes only between the two increments in state 44, while the label is one ahead of the
    // level.
    if (shownSkillLevelLabel <= shownSkillLevel) return;
    afterRises = {"qblv"};
    if (const LayoutCache* at = getCacheLayout("after_qblv"))
        setStringLabel(AFTER_LAYER, std::to_string(shownSkillLevelLabel) + "/" + std::to_string(skillMaxLv),
                       at->rect.getMaxX(), at->rect.origin.y, kBlue, kTopRight, 22, 0);
    if (const LayoutCache* at = getCacheLayout("qblv_arrow"))
        addSprite(AFTER_LAYER, "unit_status_arrow.png", at->rect.origin.x, at->rect.origin.y);
}

// ---------------------------------------------------------------- touches

void MixPlayScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch) return;
    // While the fusion animation and its text run, a touch anywhere hurries them on, without the
    // confirmation sound.
    if (playState == 2 || playState == 3) {
        tap(false);
        return;
    }
    if (skipShown && isTouchTag(touch, BUTTON_LAYER, SKIP_TAG)) {
        skip();
        return;
    }
    tap(true);
}

void MixPlayScene::tap(bool withSound) {
    if (withSound) playOkSe();
    tapped = true;
}

// Lists the openings the player would still have met, at most one of each kind however many levels
// remain. It depends on how far the count had got, so it must run before skip moves the shown
// values to the end.
void MixPlayScene::setSkipAnime() {
    skipQueue.clear();
    const int s = playState;
    if (s <= 37) {
        // In states 20 to 24 the bonus opening of the shown level is already under way, so the
        // search starts one level later. Skipping in state 21 at level 12 with 15 as the end looks
        // for a bonus in 13 to 15, but for an enchant in 12 to 15, because that check for level 12
        // comes only in state 25.
        const int bonusFrom = shownLevel + (s >= 20 && s <= 24 ? 1 : 0);
        for (int lv = bonusFrom; lv <= levelAfter; ++lv)
            if (isGetStatusPointLv(lv)) {
                skipQueue.push_back(OPEN_BONUS);
                break;
            }
        const int enchantFrom = shownLevel + (s <= 15 || (s >= 26 && s <= 30) ? 1 : 0);
        for (int lv = enchantFrom; lv <= levelAfter; ++lv)
            if (isOpenEnchantLv(lv)) {
                skipQueue.push_back(OPEN_ENCHANT);
                break;
            }
    }
    if (!onSqb && sqbLevelAfter > 0) skipQueue.push_back(OPEN_SQB);
    // States 55 to 58 are this very opening, so a skip there does not queue it again.
    if (!(s >= 55 && s <= 58) && sqbLevelAfter >= 1 && sphereCntBefore < sphereCntAfter && sqbLevelAfter == skillMaxLv)
        skipQueue.push_back(OPEN_WSPHERE);
}

void MixPlayScene::skip() {
    // From state 59 the same button carries the "next" label, and pressing it leaves the scene.
    if (playState > 58) {
        changeNextScene();
        return;
    }
    if (!skipShown) return;
    playOkSe();
    setSkipAnime();
    shownLevel = levelAfter;
    shownExp = expAfter;
    restGainExp = 0;
    restGainSkillExp = 0;
    // Goes by the level after the fusion, not by onSqb, since the second skill may open in this
    // fusion while the count was still on the first.
    if (sqbLevelAfter > 0) {
        onSqb = true;
        skillIconFrame = SQB_ICON;
        shownSkillId = getSqbSkillID();
        skillMaxLv = getSqbMaxLv();
        shownSkillLevel = sqbLevelAfter;
    } else {
        shownSkillId = getQbSkillID();
        skillMaxLv = getQbMaxLv();
        shownSkillLevel = qbLevelAfter;
    }
    shownSkillLevelLabel = shownSkillLevel;
    shownSkillExp = qbExpAfter;
    if (skillIcon) skillIcon->setSpriteFrame(skillIconFrame);
    updateRestExp();
    updateSkillRestExp();
    // Comes after the skill fields are set, because the skill row is drawn from them.
    drawNowStatus(levelAfter, true);
    removeAnime(fusionAnime);
    removeAnime(textAnime);
    removeAnime(levelAnime);
    removeAnime(skillAnime);
    removeAnime(openAnime);
    setLayerVisible(AFTER_LAYER, false);
    tapped = false;
    playState = 61;
}

void MixPlayScene::changeNextScene() {
    // The skip button and the tap in state 60 both lead here; the flag lets the scene change
    // happen once and also stops updateEvent.
    if (leaving) return;
    leaving = true;
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    removeMask(MASK_LAYER);
    changeScene(getNextSceneID());
}

// ---------------------------------------------------------------- sequence

void MixPlayScene::updateEvent() {
    if (leaving) return;
    // The text starts here and not in the label callback, which only sets the flag. textShown
    // keeps it from starting twice.
    if (textEvent && !textShown) {
        textShown = true;
        static const char* const kTexts[] = {"unit_text_result1/anime", "unit_text_result2/anime",
                                             "unit_text_result3/anime"};
        const int kind = successType >= 0 && successType <= 2 ? successType : 0;
        textAnime = play(kTexts[kind], getGameCanvasWidth() / 2.0f, getGameCanvasHeight() / 2.0f, FUSION_LAYER);
        if (!textAnime) textEnded = true;
    }
    // Ascending: several states may pass in one frame.
    for (int guard = 0; guard < 64 && !leaving; ++guard) {
        const int was = playState;
        runState();
        // A wait begins on the next frame.
        if (playState <= was || waitFrame > 0) break;
    }
    // A tap no step used is dropped here, so an early touch cannot answer a later wait.
    tapped = false;
}

// The numbers run in stretches: 0 to 4 fusion animation and text, 7 comment, 11 and 12 panel
// slide, 13 to 32 exp count, 33 to 38 status rises, 39 to 58 skill count, 59 and 60 waiting to
// leave, 61 to 63 openings after a skip. Their order carries meaning: updateEvent, onLabel, skip
// and setSkipAnime compare them, so renumbering a state means checking all four.
void MixPlayScene::runState() {
    if (waitFrame > 0) {
        --waitFrame;
        return;
    }
    // Steps that use the tap clear the member, because several steps may run in one frame and one
    // touch must not pass two waits.
    const bool tap = tapped;
    switch (playState) {
    case 0:
        playSe(kFusionSound, false);
        fusionAnime = play("unit_intensification/anime", 320, 606, FUSION_LAYER);
        // Without a player no "text" label will come, so the event is raised by hand.
        if (!fusionAnime) textEvent = true;
        playState = 1;
        break;
    case 1: playState = 2; break;
    case 2:
        if (textEvent) {
            playState = 3;
        } else if (tap && fusionAnime) {
            tapped = false;
            const int frame = fusionAnime->getLabelToFrame("text");
            // Jumps to just before the label, not past it, so playback still reaches it and
            // onLabel starts the text.
            fusionAnime->ReqChangeFrameNo(frame > 0 ? frame - 1 : 0);
        }
        break;
    case 3:
        // textEvent may have been set during this same frame; the text itself starts at the top of
        // the next updateEvent.
        if (!textShown) break;
        if (textEnded || tap) {
            tapped = false;
            removeAnime(textAnime);
            if (fusionAnime) fusionAnime->ReqChangeFrameNo(fusionAnime->getMaxFrame() - 1);
            playState = 4;
        }
        break;
    case 4:
        if (fusionAnime) fusionAnime->ReqChangeFrameNo(fusionAnime->getMaxFrame() - 1);
        removeAnime(textAnime);
        playState = 7;
        break;
    case 7: {
        const std::string comment = getComment();
        if (!comment.empty() && commentMaker()) commentMaker()(COMMENT_LAYER, comment, Rect(99, 828, 442, 250));
        playState = 11;
        break;
    }
    case 11: {
        GameLayer* panel = getLayer(PANEL_LAYER);
        // If the slide cannot start, the panel is put straight in its place, and state 12 finds
        // nothing to wait for.
        if (panel && !panel->startSlide(Vec2(-getScreenWidth(), 0), Vec2(0, 0), 0.6f, 0, 0, 1))
            panel->setPositionUI(Vec2(0, 0));
        playState = 12;
        break;
    }
    case 12: {
        const GameLayer* panel = getLayer(PANEL_LAYER);
        if (!panel || !panel->IsInStateSlide()) playState = 13;
        break;
    }
    case 13:
        showSkip(true);
        if (gainExp <= 0) {
            playState = 15;
        } else {
            waitFrame = COUNT_WAIT;
            playState = 14;
        }
        break;
    case 14: {
        // One frame of counting. With a need of 100, 70 shown, 50 left and a step of 40, only 30
        // fit: the level fills, 20 stay in restGainExp, and after the level up the count resumes
        // from 0 with those 20.
        const mixplay::CountResult r =
            mixplay::countFrame(getLvUpNeedUnitExp(shownLevel), EXP_PERCENT, shownExp, restGainExp);
        updateRestExp();
        if (r == mixplay::CountResult::LevelUp) playState = 16;
        if (r == mixplay::CountResult::Done) playState = 15;
        break;
    }
    case 15: playState = 33; break;
    case 16: {
        ++shownLevel;
        shownExp = 0;
        // The player is kept hidden between levels and restarted, so several levels in a row share
        // one animation.
        if (levelAnime) {
            levelAnime->setVisible(true);
            levelAnime->play(levelAnime->getAnimeName(), 1, 0);
        } else {
            const Vec2 at = centreOf("lvup_label");
            levelAnime = play("unit_levelup/anime", at.x, at.y, EFFECT_LAYER);
        }
        playSe(kLevelUpSound, false);
        drawNowStatus(shownLevel, false);
        drawAfterStatus(shownLevel - 1, shownLevel);
        setLayerVisible(AFTER_LAYER, true);
        updateRestExp();
        waitFrame = 10;
        playState = 17;
        break;
    }
    case 18:
        if (tap) {
            tapped = false;
            playState = 19;
        }
        break;
    case 19: playState = isGetStatusPointLv(shownLevel) ? 20 : 25; break;
    case 20: playOpening(21, kOpenings[OPEN_BONUS], kBonusSound); break;
    case 26: playOpening(27, kOpenings[OPEN_ENCHANT], kOpenSound); break;
    case 49: playOpening(50, kOpenings[OPEN_SQB], kOpenSound); break;
    case 55: playOpening(56, kOpenings[OPEN_WSPHERE], kOpenSound); break;
    case 21: case 27: case 50: case 56:
        // Paused on its "stop" label, waiting for a tap.
        if (openEnded) playState += playState <= 27 ? 3 : 2;
        else if (openStopped) ++playState;
        break;
    case 22: case 28: case 51: case 57:
        if (openEnded) {
            playState += playState <= 28 ? 2 : 1;
        } else if (tap) {
            tapped = false;
            if (openAnime) openAnime->animeResume();
            playState += playState <= 28 ? 2 : 1;
        }
        break;
    case 24: case 30: case 52: case 58:
        if (openEnded) {
            removeAnime(openAnime);
            playState = playState == 24 ? 25 : playState == 30 ? 31 : playState == 52 ? 53 : 39;
        }
        break;
    case 25: playState = isOpenEnchantLv(shownLevel) ? 26 : 31; break;
    case 31:
        drawNowStatus(shownLevel, false);
        setLayerVisible(AFTER_LAYER, false);
        playState = 32;
        break;
    case 32: {
        const GameLayer* layer = getLayer(EFFECT_LAYER);
        if (layer && layer->IsInStateSlide()) break;
        if (levelAnime) {
            levelAnime->stop();
            levelAnime->setVisible(false);
        }
        // Back to the count for what is left of the gain; state 14 goes on to 15 once nothing
        // remains.
        playState = 14;
        break;
    }
    case 33: {
        const bool rose = hpAfter > 0 || atkAfter > 0 || defAfter > 0 || mdefAfter > 0 || statusPointAfter > 0;
        if (rose) {
            showSkip(true);
            waitFrame = COUNT_WAIT;
            playState = 34;
        } else {
            playState = 39;
        }
        break;
    }
    case 34:
        drawParamUpStatus();
        setLayerVisible(AFTER_LAYER, true);
        playState = 36;
        break;
    case 36:
        if (tap) {
            tapped = false;
            playState = 37;
        }
        break;
    case 37:
        drawNowStatus(levelAfter, true);
        setLayerVisible(AFTER_LAYER, false);
        playState = 38;
        break;
    case 38: {
        const GameLayer* layer = getLayer(EFFECT_LAYER);
        if (!layer || !layer->IsInStateSlide()) playState = 39;
        break;
    }
    case 39:
        // Each skill level returns here, so the rest of the gain is carried on until it is used up
        // or the shown skill is at its maximum.
        if (restGainSkillExp > 0 && shownSkillLevel < skillMaxLv) {
            waitFrame = COUNT_WAIT;
            playState = 41;
        } else {
            playState = 59;
        }
        break;
    case 41: {
        const int need = UnitUtils::getLvUpNeedUnitSkillExp(shownSkillId, shownSkillLevel);
        const mixplay::CountResult r = mixplay::countFrame(need, SKILL_PERCENT, shownSkillExp, restGainSkillExp);
        updateSkillRestExp();
        if (r == mixplay::CountResult::LevelUp) playState = 43;
        if (r == mixplay::CountResult::Done) playState = 59;
        break;
    }
    case 43:
        clearLayer(CLEAR_LAYER);
        setLayerVisible(COMMENT_LAYER, true);
        showSkip(true);
        waitFrame = 10;
        playState = 44;
        break;
    case 44: {
        // The order matters: label up, rise drawn, then level up. Raising both together would make
        // drawQBUpStatus see no rise and draw nothing.
        ++shownSkillLevelLabel;
        drawQBUpStatus();
        ++shownSkillLevel;
        drawNowStatus(levelAfter, true);
        setLayerVisible(AFTER_LAYER, true);
        const Vec2 at = centreOf("qb_progress_base");
        skillEnded = false;
        skillAnime = play(onSqb ? "unit_levelup_sqb/anime" : "unit_levelup_qb/anime", at.x, at.y, EFFECT_LAYER, 100);
        if (!skillAnime) skillEnded = true;
        playSe(kBonusSound, false);
        playState = 45;
        break;
    }
    case 45:
        if (skillEnded) {
            removeAnime(skillAnime);
            playState = 47;
        }
        break;
    case 47:
        shownSkillExp = 0;
        playState = 48;
        break;
    case 48:
        // The first skill has reached its maximum and the second opens, so the count switches to
        // it at level 1. The gain left over then goes to the new skill. Icon, figures and gauge
        // follow in state 53, after the opening has played.
        if (checkSQBAnime(shownSkillLevel)) {
            onSqb = true;
            shownSkillId = getSqbSkillID();
            skillMaxLv = getSqbMaxLv();
            shownSkillLevel = 1;
            shownSkillLevelLabel = 1;
            playState = 49;
        } else {
            playState = 54;
        }
        break;
    case 53:
        skillIconFrame = SQB_ICON;
        if (skillIcon) skillIcon->setSpriteFrame(skillIconFrame);
        drawNowStatus(levelAfter, true);
        updateSkillRestExp();
        playState = 54;
        break;
    case 54: playState = checkWSphereAnime(shownSkillId, shownSkillLevel) ? 55 : 39; break;
    case 59:
        showSkip(true);
        nextButton = true;
        if (skipButton) skipButton->changeLabelSprite("btn_middle_label_next.png", "btn_middle_label_next.png");
        playState = 60;
        break;
    case 60:
        if (tap) {
            tapped = false;
            changeNextScene();
        }
        break;
    case 61:
        // Takes one opening per round, through 62 and 63 and back here, and goes to the final wait
        // when the queue is empty.
        if (skipQueue.empty()) {
            playState = 59;
            break;
        }
        showSkip(false);
        {
            const int opening = skipQueue.front();
            skipQueue.erase(skipQueue.begin());
            playOpening(62, kOpenings[opening], opening == OPEN_BONUS ? kBonusSound : kOpenSound);
        }
        break;
    case 62:
        if (openEnded) {
            removeAnime(openAnime);
            waitFrame = 5;
            playState = 63;
        }
        break;
    case 63: playState = 61; break;
    // Passes through numbers without a step of their own. State 17 relies on it: the wait set in
    // state 16 runs out there before 18 begins to accept a tap.
    default: ++playState; break;
    }
}
