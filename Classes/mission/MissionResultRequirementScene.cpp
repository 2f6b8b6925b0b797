/*
 * Plays the result step that lists a cleared mission's challenges, lights a star for each one
 * newly cleared and then reveals the completion reward. initialize loads the layouts, builds the
 * rows and slides the layers in; from there updateEvent drives a state machine through
 * CHALLENGE_*, COMPLETE_*, WAIT and SLIDE_OUT_* to the next scene. A touch or the back key can
 * jump to the at-once states, which reveal what is left without the waits. Both routes share
 * _current, _remaining and the star flags. _busy holds the machine while an effect runs, and
 * _presentationPending holds it while a pushed unit or arms screen is on top.
 */
#include "mission/MissionResultRequirementScene.h"

#include <algorithm>

#include "base/Log.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/MissionMst.h"
#include "master/RewardMst.h"
#include "master/UnitMst.h"
#include "mission/MissionResultChallenges.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "rules/GameUtils.h"
#include "rules/MailUtil.h"
#include "rules/RewardCategory.h"
#include "scene/UnitGetScreens.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;
using namespace mission_result;

namespace {

constexpr const char* kTag = "MissionResultRequirement";
constexpr const char* kCompleteKey = "reward_complete";
constexpr float kRowGap = 10;
// Moves a star left of the middle it is placed from; the row stars and the completion star both
// use it.
constexpr float kStarShift = 14;
constexpr int kAlignLeft = 4;
constexpr int kAlignRight = 6;
// The layers of the list and completion row. They slide in together, and CHALLENGE_INIT waits for
// them and for the next button's layer before it reveals anything.
constexpr int kSlideLayers[] = {16, 17, 18};
constexpr int kSlideOutLayers[] = {3, 4, 16, 17, 18};
const Color3B kWhite(255, 255, 255);

LayerScrollCreater::Type scrollType() {
    LayerScrollCreater::Type type;
    type.kind = LayerScrollCreater::Type::TOP_AND_BOTTOM_SHADOW;
    return type;
}

// The result is looked up anew on each call and can be null, so a caller tests it or relies on
// existCompleteReward having done so.
const MissionMst* clearMission() {
    return MissionMstList::shared()->getObjectWithMissionID(MissionRewardInfo::shared()->getClearMissionID());
}

// A reward's listed things: only the first when the record grants one switch reward.
std::vector<RewardMst::Info> listedItems(const RewardMst* reward) {
    if (!reward) return {};
    std::vector<RewardMst::Info> items = reward->getRewardInfoList();
    // With a positive icon ID a list of three things comes back with its first alone. The size
    // test also keeps resize from adding a blank entry to an empty list.
    if (reward->getIconID() > 0 && items.size() > 1) items.resize(1);
    return items;
}

constexpr int kFontSize = 22;

// Scales each axis on its own: a node of 50 by 20 stretched to 100 by 30 gets the scales 2 and
// 1.5, so the proportions are not kept. An axis with no size keeps its scale, which avoids a
// division by zero.
void stretch(Node* node, const Size& to) {
    const Size size = node->getContentSize();
    if (size.width > 0) node->setScaleX(to.width / size.width);
    if (size.height > 0) node->setScaleY(to.height / size.height);
}

}  // namespace

MissionResultRequirementScene::MissionResultRequirementScene() : MissionResultBaseScene(SCENE_ID) {
    setName("MissionResultRequirementScene");
    // Read once here. setChallengeList sizes _rows and _stars from it, and the range checks of the
    // effects compare against it, so it must not change while the scene lives.
    _count = MissionRewardInfo::shared()->getMissionChallengeNum();
}

// Covers a scene that is destroyed before SLIDE_OUT_END has stopped its animations.
MissionResultRequirementScene::~MissionResultRequirementScene() { stopAnimes(); }

// Every row uses the same control names, so this key is what keeps their labels and sprites apart
// in the cache. Challenge 3 gives "challenge_mission_requirement_3"; two rows with the same
// challenge ID would share their entries.
std::string MissionResultRequirementScene::getRewardCacheKey(const ChallengeReward* reward) {
    return "challenge_mission_requirement_" + std::to_string(reward ? reward->challengeID : 0);
}

bool MissionResultRequirementScene::repeating() const { return MissionRepeatConfigInfo::shared()->getAutoRepeatFlg(); }

// Looks at the states from before this run, so it means that there was nothing left to reveal. The
// count test keeps a mission without challenges from passing as complete.
bool MissionResultRequirementScene::isCompletedChallenge() const { return _count > 0 && allClearedBefore(_before); }

// The counterpart for the states after this run, with the same guard for a mission without
// challenges.
bool MissionResultRequirementScene::isJustCompleteChallenge() const { return _count > 0 && allCleared(_states); }

bool MissionResultRequirementScene::isNewlyCleared(int i) const { return mission_result::isNewlyCleared(_before, _states, i); }

// True only when the mission is found, is flagged as having a completion reward and the reward
// record lists at least one thing. A missing record ends up as an empty list, so callers can use
// the mission and the record without testing them after a true result.
bool MissionResultRequirementScene::existCompleteReward() const {
    const MissionMst* mission = clearMission();
    if (!mission || !mission->IsExistChallengeCompReward()) return false;
    return !listedItems(RewardMstList::shared()->getObject(mission->getChallengeCompRewardID())).empty();
}

// Callers pass the vertical middle of the control as y. The label is cached under group and name,
// which is how setRowText, setRowLabel and the completion reveal find it again to change its text.
void MissionResultRequirementScene::placeLabel(int layer, const std::string& group, const std::string& name,
                                               const std::string& text, int align, float x, float y) {
    if (StringLabel* label = setStringLabel(layer, text, x, y, kWhite, align, kFontSize, 3))
        setCacheStringLabel(group, name, label);
}

// ---------------------------------------------------------------- entry

void MissionResultRequirementScene::initialize() {
    MissionResultBaseScene::initialize();
    // With no challenges nothing is loaded or built. The layers are emptied and the next scene is
    // requested at once, so the rest of the state machine has no rows to work on.
    if (_count <= 0) {
        for (int layer : kSlideLayers) clearLayer(layer);
        ENGINE_LOGI(kTag, "no challenges: on at once");
        changeState(0);
        changeNextScenes(SCENE_ID);
        return;
    }
    loadLayout(COMMON_LAYOUT);
    loadLayout(LAYOUT);
    // Rows are placed from the cached layout rectangles, so both layouts have to be loaded before
    // this call.
    setChallengeList(ROW_LAYER, SCROLL_LAYER);
    for (int layer : kSlideLayers) slideInLayer(layer);
    if (SpriteButton* next = getNextResultBg()) {
        next->setVisible(true);
        next->setIsEnable(true);
    }
    // The button comes in from one screen width to the right, in a slide of its own beside those
    // of the list layers.
    if (GameLayer* layer = getLayer(NEXT_BUTTON_LAYER))
        layer->startSlide(Vec2(static_cast<float>(getScreenWidth()), 0), Vec2(0, 0), 0.3f, 0.3f, 0, 1.0f);
    changeState(CHALLENGE_INIT);
}

// Caches every control so that the drawing code can ask for its rectangle by name, and turns two
// of them into heading sprites. The completion heading is left out when the mission has no
// completion reward.
void MissionResultRequirementScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    const char* frame = nullptr;
    if (control->name == "challenge_label") frame = "c_label_orange24_challenge.png";
    else if (control->name == "complete_label" && existCompleteReward()) frame = "c_label_green24_complete.png";
    if (!frame) return;
    if (GameSprite* label = GameSprite::createWithSpriteFrameName(frame))
        LayerManager::getInstance()->addSprite(COMPLETE_LAYER, label, control->rect.origin.x, control->rect.origin.y, 1);
}

// Distance of row j from the first one. With a plate 90 high and the gap of 10, rows 0, 1 and 2
// lie at 0, 100 and 200. Without the layout the height counts as 0 and only the gap is left.
float MissionResultRequirementScene::rowOffset(int j) const {
    const LayoutCache* base = getCacheLayout("challenge_base_layer");
    const float height = base ? base->rect.size.height : 0;
    return j * (height + kRowGap);
}

// Collects all data first and draws afterwards: drawRow reads _rewards, _rows, _cacheKeys, _before
// and _stars by the same index, so each of them needs one entry per challenge by then.
void MissionResultRequirementScene::setChallengeList(int rowLayer, int scrollLayer) {
    MissionRewardInfo* info = MissionRewardInfo::shared();
    _remaining = _count;
    // This has to come first, because the states after the run are worked out with the states
    // before it as input.
    _before = readBeforeChallenges(info->getBeforeChallengeState(), _count);
    _states = readChallengeStates(info->getClearChallengeState(), _before);
    _rows.assign(static_cast<size_t>(_count), Row());
    _stars.assign(static_cast<size_t>(_count), nullptr);
    _cacheKeys.clear();
    _rewards.clear();
    const MissionMst* mission = clearMission();
    const int missionID = info->getClearMissionID();

    // A true result means that the mission and its reward record were both found, so neither is
    // tested inside. In the rest of the class a null _complete stands for a mission without a
    // completion reward.
    if (existCompleteReward()) {
        const RewardMst* reward = RewardMstList::shared()->getObject(mission->getChallengeCompRewardID());
        _complete = adoptRef(new CompleteReward());
        _complete->missionID = missionID;
        _complete->rewardName = reward->getName();
        _complete->hidden = reward->getExtraInt1();
        _complete->switchID = reward->getIconID();
        _complete->extra = reward->getExtraInt2();
        // The last listed thing is the one shown.
        for (const RewardMst::Info& item : listedItems(reward)) {
            _complete->kind = item.type;
            _complete->itemID = item.id;
            _complete->count = item.count;
            _complete->category = getCategoryType(item.type, item.id);
        }
    }

    const MissionRewardInfo::ChallengeMap& challenges = info->getChallengeRewards();
    for (int j = 0; j < _count; ++j) {
        auto row = adoptRef(new ChallengeReward());
        row->missionID = missionID;
        // A fallback for a row without a challenge record: row 0 gets 1, row 1 gets 2, so each
        // still has a cache key. The record's own number replaces it below.
        row->challengeID = j + 1;
        row->state = _states[static_cast<size_t>(j)];
        if (const MissionChallengeMst* challenge = challenges.at(j)) {
            row->challengeID = challenge->getChallengeNo();
            row->text = challenge->getName();
            row->text2 = challenge->getExtraText1();
            const RewardMst* reward = RewardMstList::shared()->getObject(challenge->getRewardID());
            const std::vector<RewardMst::Info> items = listedItems(reward);
            // The reward fields are filled only when something is listed. drawRow tests the kind
            // and otherwise draws neither a reward label nor a thumbnail.
            if (!items.empty()) {
                row->rewardName = reward->getName();
                row->hidden = reward->getExtraInt1();
                row->extra = reward->getExtraInt2();
                row->switchID = reward->getIconID();
                row->kind = items.front().type;
                row->itemID = items.front().id;
                row->count = items.front().count;
                row->category = getCategoryType(row->kind, row->itemID);
            }
        }
        _rewards.pushBack(row.get());
        _cacheKeys.push_back(getRewardCacheKey(row.get()));
    }

    for (int j = 0; j < _count; ++j) drawRow(j, rowLayer);
    if (_complete) drawCompleteRow();

    const LayoutCache* area = getCacheLayout("scroll_area_c");
    const LayoutCache* bar = getCacheLayout("scroll_bar_c");
    const LayoutCache* clip = getCacheLayout("clip_area_c");
    const LayoutCache* base = getCacheLayout("challenge_base_layer");
    GameLayer* rows = getLayer(rowLayer);
    if (area && bar && clip && base && rows) {
        // Height of the whole content: three rows with a plate 90 high give 3 * (90 + 10) = 300.
        // It has to use the same plate height and gap as rowOffset, or the scroll range would not
        // match the rows.
        const int height = static_cast<int>(_count * (base->rect.size.height + kRowGap));
        LayerScrollCreater::CreateLayerScroll(rows, getLayer(scrollLayer), area->rect, bar->rect, clip->rect, height,
                                              scrollType());
        // Scrolling stays off while the reveals play; WAIT switches it on.
        rows->setVerticalScroll(false);
    }
}

// Masking comes before the category, so a hidden reward never shows its count. For OTHER the
// record's name is used and the count is added only above 1: a count of 3 appends the multiply
// text and "3", a count of 1 appends nothing. The remaining categories get their name from kind,
// ID and count.
std::string MissionResultRequirementScene::rewardLabel(const std::string& name, int category, int kind, int id,
                                                       int count, bool masked) const {
    if (masked) return maskedName(name, getText("QUESTION_MARK"));
    if (category == reward_category::OTHER) {
        std::string label = name;
        if (count > 1) label += getText("MULTIPLY") + std::to_string(count);
        return label;
    }
    return MailUtil::createMailName(kind, id, count);
}

void MissionResultRequirementScene::drawRow(int j, int rowLayer) {
    ChallengeReward* reward = _rewards.at(j);
    Row& row = _rows[static_cast<size_t>(j)];
    const std::string& key = _cacheKeys[static_cast<size_t>(j)];
    const float dy = rowOffset(j);
    const bool before = _before[static_cast<size_t>(j)] == 1;
    // Fills r with the control's rectangle moved down to this row. It returns false and leaves r
    // alone when the layout lacks the control, so each block below must call it before reading r,
    // which still holds the previous control's values.
    auto at = [&](const char* name, Rect& r) {
        const LayoutCache* c = getCacheLayout(name);
        if (!c) return false;
        r = c->rect;
        r.origin.y += dy;
        return true;
    };
    Rect r;
    const std::pair<const char*, const char*> plates[] = {{"challenge_base_layer", "list_plate_s1.png"},
                                                          {"challenge_line", "list_plate_line.png"}};
    for (const auto& [control, frame] : plates) {
        if (!at(control, r)) continue;
        if (GameSprite* plate = GameSprite::createWithSpriteFrameName(frame)) {
            stretch(plate, r.size);
            LayerManager::getInstance()->addSprite(rowLayer, plate, r.origin.x, r.origin.y,
                                                   std::string(control) == "challenge_line" ? 1 : -2);
            setCacheSprite(key, control, plate);
        }
    }
    if (at("challenge_star", r)) {
        if (GameSprite* off = GameSprite::createWithSpriteFrameName("result_star1.png")) {
            stretch(off, r.size);
            LayerManager::getInstance()->addSprite(rowLayer, off, r.origin.x, r.origin.y, 0);
            setCacheSprite(key, "challenge_star_off", off);
        }
    }
    // A challenge cleared in an earlier run starts with its looping star. Setting starLit makes
    // startRowStar return early for this row, so neither the sound nor the entry animation plays.
    if (before) {
        row.starLit = true;
        const Vec2 p = starPosition(j);
        _stars[static_cast<size_t>(j)] =
            GameUtils::createEffectSpriteStudio(STAR_PROJECT, "star_loop/anime", p.x, p.y, rowLayer, -1, 0);
    }
    // Uses the state before the run, so a challenge cleared just now still starts with its
    // unrevealed text; challengeClearEffect changes it when its turn comes.
    row.text = challengeText(reward->text, before, getText("QUESTION_MARK"));
    if (at("challenge_text", r)) {
        placeLabel(rowLayer, key, "challenge_text", row.text, kAlignLeft, r.origin.x, r.origin.y + r.size.height / 2);
    }
    // A reward is masked only if it is marked hidden and the challenge was not cleared before.
    // Hidden 1 with before 0 is masked, hidden 1 with before 1 is shown, and hidden 0 is shown in
    // both cases.
    const bool masked = reward->hidden > 0 && !before;
    row.rewardLabel = reward->kind ? rewardLabel(reward->rewardName, reward->category, reward->kind, reward->itemID,
                                                 reward->count, masked)
                                   : std::string();
    if (at("challenge_reward", r)) {
        placeLabel(rowLayer, key, "challenge_reward", row.rewardLabel, kAlignLeft, r.origin.x, r.origin.y + r.size.height / 2);
    }
    if (reward->kind && at("challenge_reward_img", r)) {
        // onTouchLong finds the pressed row by this tag, row 2 having ROW_TAG_BASE + 2. The mask
        // gets the same tag but a separate cache key, so it does not replace the thumbnail's
        // entry.
        const int tag = ROW_TAG_BASE + j;
        row.thumbs = drawRewardThumbnail(rowLayer, 0, r.origin.x, r.origin.y, r.size.width, r.size.height, tag, key,
                                         reward->category, reward->itemID, reward->switchID);
        // The real thumbnail exists from the start, invisible and at opacity 0, and the mask lies
        // in the same rectangle. unmaskRow then only has to fade one in and the other out.
        if (masked) {
            for (GameSprite* thumb : row.thumbs) {
                thumb->setVisible(false);
                thumb->setOpacity(0);
            }
            row.masks = GraphicUtils::drawTypeThumbnail(this, rowLayer, 10, r.origin.x, r.origin.y, r.size.width,
                                                        r.size.height, tag, key + "_mask", MASK_THUMBNAIL_TYPE);
        }
    }
    if (at("challenge_clear_text", r)) {
        placeLabel(rowLayer, key, "challenge_clear_text", readChallengeComment(MissionRewardInfo::shared()->getChallengeComment(), j), kAlignRight, r.getMaxX(), r.origin.y + r.size.height / 2);
    }
}

// Expects _complete to be set. Unlike a row, its mask depends on all challenges having been
// cleared before this run, not on a single one.
void MissionResultRequirementScene::drawCompleteRow() {
    const bool completed = isCompletedChallenge();
    const bool masked = _complete->hidden > 0 && !completed;
    const int layer = COMPLETE_LAYER;
    const std::pair<const char*, const char*> plates[] = {{"complete_base_layer", "list_plate_s1.png"},
                                                          {"complete_line", "list_plate_line.png"},
                                                          {"complete_treasure", "result_complete_blank.png"}};
    for (const auto& [control, frame] : plates) {
        const LayoutCache* c = getCacheLayout(control);
        if (!c) continue;
        if (GameSprite* plate = GameSprite::createWithSpriteFrameName(frame)) {
            stretch(plate, c->rect.size);
            const std::string name = control;
            LayerManager::getInstance()->addSprite(layer, plate, c->rect.origin.x, c->rect.origin.y,
                                                   name == "complete_base_layer" ? -2 : name == "complete_line" ? 1 : 2);
            setCacheSprite(kCompleteKey, name == "complete_treasure" ? "complete_star_blank" : name, plate);
        }
    }
    if (const LayoutCache* c = getCacheLayout("complete_text"))
        placeLabel(layer, kCompleteKey, "complete_text", getText("MISSION_REQUIREMENT_COMPLETE_TEXT"), kAlignLeft, c->rect.origin.x, c->rect.getMidY());
    _completeRow.rewardLabel = rewardLabel(_complete->rewardName, _complete->category, _complete->kind,
                                           _complete->itemID, _complete->count, masked);
    if (const LayoutCache* c = getCacheLayout("complete_reward"))
        placeLabel(layer, kCompleteKey, "complete_reward", _completeRow.rewardLabel, kAlignLeft, c->rect.origin.x,
                   c->rect.getMidY());
    if (completed) {
        // Tells challengeCompleteEffect and updateCompleteAtOnce that the star is already there,
        // so they neither play the sound nor count the reward on the header.
        _completeStarLit = true;
        startCompleteStar();
    }
    if (const LayoutCache* c = getCacheLayout("complete_reward_img")) {
        const Rect& r = c->rect;
        _completeRow.thumbs = drawRewardThumbnail(layer, 0, r.origin.x, r.origin.y, r.size.width, r.size.height,
                                                  COMPLETE_TAG, kCompleteKey, _complete->category, _complete->itemID,
                                                  _complete->switchID);
        if (masked) {
            for (GameSprite* thumb : _completeRow.thumbs) {
                thumb->setVisible(false);
                thumb->setOpacity(0);
            }
            _completeRow.masks =
                GraphicUtils::drawTypeThumbnail(this, layer, 10, r.origin.x, r.origin.y, r.size.width, r.size.height,
                                                COMPLETE_TAG, std::string(kCompleteKey) + "_mask", MASK_THUMBNAIL_TYPE);
        }
    }
}

// The middle of the base plate, shifted left and moved down by the row offset. A plate at x 20
// with a width of 600 has its middle at 320 and the star at 306. Without the layout the position
// is the origin.
Vec2 MissionResultRequirementScene::starPosition(int i) const {
    const LayoutCache* base = getCacheLayout("challenge_base_layer");
    if (!base) return Vec2(0, 0);
    return Vec2(base->rect.getMidX() - kStarShift, base->rect.getMidY() + rowOffset(i));
}

// ---------------------------------------------------------------- reveals

void MissionResultRequirementScene::setRowText(int i, bool revealed) {
    // The text is kept in the row as well as in the label, so getRowText reports it even when the
    // layout had no control and no label was made. setRowLabel does the same for the reward.
    Row& row = _rows[static_cast<size_t>(i)];
    row.text = challengeText(_rewards.at(i)->text, revealed, getText("QUESTION_MARK"));
    if (StringLabel* label = getCacheStringLabel(_cacheKeys[static_cast<size_t>(i)], "challenge_text"))
        label->changeString(row.text);
}

void MissionResultRequirementScene::setRowLabel(int i, const std::string& label) {
    _rows[static_cast<size_t>(i)].rewardLabel = label;
    if (StringLabel* node = getCacheStringLabel(_cacheKeys[static_cast<size_t>(i)], "challenge_reward"))
        node->changeString(label);
}

// Swaps masks for thumbnails, either as a cross-fade or at once. With a fade and at least one
// mask, then runs after the fade; in the other cases it runs before this method returns, so a
// caller must not count on a delay.
void MissionResultRequirementScene::unmaskRow(Row& row, bool fade, const std::function<void()>& then) {
    const float time = getDelayTime(0.25f);
    for (GameSprite* thumb : row.thumbs) {
        thumb->setVisible(true);
        if (fade) thumb->runAction(FadeIn::create(time));
        else thumb->setOpacity(255);
    }
    // The masks leave the row before the fade starts. A second call therefore finds none to fade,
    // and isRowMasked stops reporting the row while the fade is still running.
    const std::vector<GameSprite*> masks = std::move(row.masks);
    row.masks.clear();
    if (masks.empty() || !fade) {
        for (GameSprite* mask : masks) mask->setVisible(false);
        if (then) then();
        return;
    }
    for (size_t m = 0; m < masks.size(); ++m) {
        GameSprite* mask = masks[m];
        // All fades take the same time and only the last mask carries the callback: with three
        // masks then runs once, not three times.
        const bool last = m + 1 == masks.size();
        mask->runAction(Sequence::create(FadeOut::create(time), CallFunc::create([mask, last, then] {
            mask->setVisible(false);
            if (last && then) then();
        })));
    }
}

// The starLit flag makes a second call harmless, whichever route it comes from. It is set before
// the animation is created, so the row counts as lit even if that fails.
void MissionResultRequirementScene::startRowStar(int i) {
    Row& row = _rows[static_cast<size_t>(i)];
    if (row.starLit) return;
    row.starLit = true;
    playSe(STAR_SOUND, true);
    const Vec2 p = starPosition(i);
    SSAnime* star = GameUtils::createEffectSpriteStudio(STAR_PROJECT, "star_in/anime", p.x, p.y, ROW_LAYER, -1, 1);
    _stars[static_cast<size_t>(i)] = star;
    if (!star) return;
    // The entry animation plays once and is then replaced by the looping one at the same place. If
    // the loop cannot be created, the finished star stays as it is.
    star->setPlayEndCallback([this, i](ss::Player*) {
        const Vec2 at = starPosition(i);
        SSAnime* old = _stars[static_cast<size_t>(i)].get();
        SSAnime* loop = GameUtils::createEffectSpriteStudio(STAR_PROJECT, "star_loop/anime", at.x, at.y, ROW_LAYER, -1, 0);
        if (!loop) return;
        if (old) stopSsbpAnime(old);
        _stars[static_cast<size_t>(i)] = loop;
    });
}

// Shows the text and the star, then waits 0.25 seconds when advancing by itself or 0.5 otherwise.
// _busy stays set until the delay is over, which keeps CHALLENGE_UPDATE from starting the effect
// again on the next update.
void MissionResultRequirementScene::challengeClearEffect(int i) {
    if (i < 0 || i >= _count) return;
    _busy = true;
    setRowText(i, true);
    startRowStar(i);
    const float delay = isAutoAdvance() ? 0.25f : 0.5f;
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this] {
        _busy = false;
        _wait = 10;
        // A touch during the delay may already have moved the machine to ALL_AT_ONCE. Without this
        // test the late callback would pull it back into the row-by-row route.
        if (!_skipAll && _state == CHALLENGE_UPDATE) changeState(CHALLENGE_END);
    })));
}

// For hidden rewards: the label changes at once, the thumbnail cross-fades, and the clear effect
// follows. _busy is set here and released only by the end of challengeClearEffect, so the two
// effects count as one.
void MissionResultRequirementScene::challengeMaskFadeout(int i) {
    if (i < 0 || i >= _count) return;
    _busy = true;
    const ChallengeReward* reward = _rewards.at(i);
    setRowLabel(i, rewardLabel(reward->rewardName, reward->category, reward->kind, reward->itemID, reward->count, false));
    unmaskRow(_rows[static_cast<size_t>(i)], true, [this, i] { challengeClearEffect(i); });
}

// If all challenges were cleared before this run the loop starts directly; otherwise the entry
// animation plays once and its end callback puts the loop in place. An existing star is kept.
void MissionResultRequirementScene::startCompleteStar() {
    if (_completeStar) return;
    const LayoutCache* treasure = getCacheLayout("complete_treasure");
    const float x = getScreenStartX() + getGameCanvasWidth() / 2.0f - kStarShift;
    const float y = treasure ? treasure->rect.getMidY() : getScreenStartY() + getGameCanvasHeight() / 2.0f;
    const bool lit = isCompletedChallenge();
    _completeStar = GameUtils::createEffectSpriteStudio(
        STAR_PROJECT, lit ? "star_complete_loop/anime" : "star_complete_in/anime", x, y, COMPLETE_LAYER, 10, lit ? 0 : 1);
    if (!_completeStar || lit) return;
    _completeStar->setPlayEndCallback([this, x, y](ss::Player*) {
        SSAnime* loop =
            GameUtils::createEffectSpriteStudio(STAR_PROJECT, "star_complete_loop/anime", x, y, COMPLETE_LAYER, 10, 0);
        if (!loop) return;
        stopSsbpAnime(_completeStar.get());
        _completeStar = loop;
    });
}

// Runs through in a single call and then clears _busy, which completeMaskFadeout may have left set
// during its fade. _completeStarLit ensures that the reward is counted on the header only once.
void MissionResultRequirementScene::challengeCompleteEffect() {
    _busy = true;
    if (_complete && !_completeStarLit) {
        _completeStarLit = true;
        playSe(COMPLETE_SOUND, true);
        startCompleteStar();
        refreshHeaderWithResult(_complete->category, _complete->count);
    }
    _busy = false;
    // As with the rows, the state changes only if no touch has moved the machine on during the
    // fade.
    if (!_skipAll && _state == COMPLETE_UPDATE) changeState(COMPLETE_END);
}

void MissionResultRequirementScene::completeMaskFadeout() {
    if (!_complete || _complete->hidden <= 0) return;
    _busy = true;
    _completeRow.rewardLabel = rewardLabel(_complete->rewardName, _complete->category, _complete->kind,
                                           _complete->itemID, _complete->count, false);
    if (StringLabel* node = getCacheStringLabel(kCompleteKey, "complete_reward")) node->changeString(_completeRow.rewardLabel);
    unmaskRow(_completeRow, true, [this] { challengeCompleteEffect(); });
}

// _bannerShown stays set after COMPLETE_UPDATE has released the banner, so a later jump to
// COMPLETE_AT_ONCE does not play it a second time.
void MissionResultRequirementScene::startBanner() {
    if (_banner || _bannerShown) return;
    _bannerShown = true;
    const float x = getScreenStartX() + getGameCanvasWidth() / 2.0f;
    const float y = getScreenStartY() + getGameCanvasHeight() / 2.0f;
    _banner = GameUtils::createEffectSpriteStudio(BANNER_PROJECT, "complete/anime", x, y, COMPLETE_LAYER, 20, 1);
}

// ---------------------------------------------------------------- presentations

bool MissionResultRequirementScene::doDetailUnit(int unitID, int /*extra*/, int returnLayer) {
    // Returns true only when a screen was really pushed, which updatePresentations relies on to
    // pause. Only a unit that passes the new-unit check is shown, and during automatic repetition
    // only if the settings say to stop for new units.
    const UnitMst* unit = UnitMstList::shared()->getObject(unitID);
    if (!unit || !checkNewUnitReward(unit)) return false;
    if (repeating() && !MissionRepeatConfigInfo::shared()->getNewUnitStopFlg()) return false;
    ++_presentations;
    GameScene* scene = UnitGetScreens::make(UnitGetScreens::Kind::Result, unitID, returnLayer);
    if (!scene) return false;
    // Has to be set before the push: onSceneInvisible reads it to keep the rows under the new
    // screen, and updateEvent stands still until onSceneVisible clears it.
    _presentationPending = true;
    pushScene(scene);
    return true;
}

bool MissionResultRequirementScene::doDetailArms(int armsID, int returnLayer) {
    const ArmsMst* arms = ArmsMstList::shared()->getObject(armsID);
    if (!arms || !checkNewArmsReward(arms)) return false;
    // Arms obey the same new-unit stop setting as units.
    if (repeating() && !MissionRepeatConfigInfo::shared()->getNewUnitStopFlg()) return false;
    ++_presentations;
    GameScene* scene = UnitGetScreens::make(UnitGetScreens::Kind::ResultArms, armsID, returnLayer);
    if (!scene) return false;
    _presentationPending = true;
    pushScene(scene);
    return true;
}

void MissionResultRequirementScene::presentReward(int kind, int id, int extra) {
    if (kind == KIND_UNIT) doDetailUnit(id, extra, DETAIL_LAYER);
    else if (kind == KIND_ARMS) doDetailArms(id, DETAIL_LAYER);
}

// Kinds other than unit and arms have no screen and give false, so the caller goes straight on to
// the next row.
bool MissionResultRequirementScene::presentChallenge(int i) {
    const ChallengeReward* reward = _rewards.at(i);
    if (reward->kind == KIND_UNIT) return doDetailUnit(reward->itemID, reward->extra, DETAIL_LAYER);
    if (reward->kind == KIND_ARMS) return doDetailArms(reward->itemID, DETAIL_LAYER);
    return false;
}

// ---------------------------------------------------------------- states

bool MissionResultRequirementScene::layersSliding() const {
    for (int layer : kSlideLayers)
        if (isSlideLayer(layer)) return true;
    return isSlideLayer(NEXT_BUTTON_LAYER);
}

// Counts down first and tests afterwards: from 10 it returns true nine times and false on the
// tenth call. At 0 it returns false at once.
bool MissionResultRequirementScene::waitCounter() {
    if (_wait > 0) --_wait;
    return _wait > 0;
}

// Chooses the way on after the last row. The completion reveal needs both a reward and all
// challenges cleared by now; otherwise the skip request is dropped and COMPLETE_END goes on
// towards WAIT.
void MissionResultRequirementScene::afterChallenges() {
    if (_complete && isCompletedNow()) {
        changeState(COMPLETE_INIT);
        return;
    }
    setSkipRequested(false);
    changeState(COMPLETE_END);
}

void MissionResultRequirementScene::updateEvent() {
    MissionResultBaseScene::updateEvent();
    // No state advances while the header is still counting or a pushed screen covers this one.
    if (isHeaderCounting() || _presentationPending) return;
    switch (_state) {
        // Looks at one row per update. With three challenges of which only the second is newly
        // cleared, the first update passes row 0, the next goes to CHALLENGE_UPDATE, and after its
        // effect row 2 is passed, which brings _remaining to 0. _current and _remaining must
        // always move together.
        case CHALLENGE_INIT:
            if (layersSliding()) return;
            setAutoAdvance(repeating());
            if (isCompletedChallenge()) {
                setSkipRequested(false);
                changeState(COMPLETE_END);
            } else if (isNewlyCleared(_current)) {
                changeState(CHALLENGE_UPDATE);
            } else {
                ++_current;
                --_remaining;
                if (_remaining <= 0) afterChallenges();
            }
            break;
        case CHALLENGE_UPDATE:
            if (_busy) return;
            if (_rewards.at(_current)->hidden > 0) challengeMaskFadeout(_current);
            else challengeClearEffect(_current);
            break;
        case CHALLENGE_END: {
            if (waitCounter()) return;
            --_remaining;
            const ChallengeReward* reward = _rewards.at(_current);
            // This may push a screen. The rest of the step still runs, but the next state does not
            // act until that screen has closed.
            presentChallenge(_current);
            refreshHeaderWithResult(reward->category, reward->count);
            ++_current;
            if (_remaining > 0) changeState(CHALLENGE_INIT);
            else afterChallenges();
            break;
        }
        case COMPLETE_INIT:
            setAutoAdvance(repeating());
            if (_complete) startBanner();
            _wait = 10;
            changeState(COMPLETE_UPDATE);
            break;
        case COMPLETE_UPDATE:
            // Waits for the banner to finish, releases it and only then starts on the ten counts
            // set in COMPLETE_INIT, so the reward is revealed shortly after the banner has gone.
            if (_busy || (_banner && _banner->isPlaying())) return;
            if (_banner) {
                stopSsbpAnime(_banner.get());
                _banner.reset();
            }
            if (waitCounter()) return;
            if (!_complete) changeState(COMPLETE_END);
            else if (_complete->hidden <= 0) challengeCompleteEffect();
            else completeMaskFadeout();
            break;
        case COMPLETE_END:
            if (_busy) return;
            if (_complete && isCompletedNow()) presentReward(_complete->kind, _complete->itemID, _complete->extra);
            _wait = 5;
            setSkipRequested(false);
            if (GameLayer* layer = getLayer(4))
                layer->startSlide(Vec2(static_cast<float>(getScreenWidth()), 0), Vec2(0, 0), 0.3f, 0.3f, 0, 1.0f);
            changeState(WAIT);
            break;
        case WAIT:
            if (isSlideLayer(4)) return;
            setAutoAdvance(repeating());
            // The counter set in COMPLETE_END matters only when advancing by itself; otherwise the
            // scene stays here until a touch or the back key asks to go on.
            if (isAutoAdvance() && waitCounter()) return;
            if (GameLayer* rows = getLayer(ROW_LAYER)) rows->setVerticalScroll(true);
            // Long presses open details only while the scene rests in this state. The flag is
            // taken back below as soon as it is about to leave.
            _longTouch = true;
            if (isSkipRequested() || isAutoAdvance() || _skipAll) {
                _longTouch = false;
                changeState(SLIDE_OUT_INIT);
            }
            break;
        case SLIDE_OUT_INIT:
            changeState(SLIDE_OUT_UPDATE);
            break;
        case SLIDE_OUT_UPDATE:
            // Starts the slides once. SLIDE_OUT_END then checks on each update whether any of
            // these layers is still moving before it asks for the next scene.
            for (int layer : kSlideOutLayers) slideOutLayer(layer);
            changeState(SLIDE_OUT_END);
            break;
        case SLIDE_OUT_END:
            for (int layer : kSlideOutLayers)
                if (isSlideLayer(layer)) return;
            if (isChangePending()) return;
            stopAnimes();
            changeState(0);
            changeNextScenes(SCENE_ID);
            break;
        case ALL_AT_ONCE: updateAllAtOnce(); break;
        case PRESENTATIONS: updatePresentations(); break;
        case COMPLETE_AT_ONCE: updateCompleteAtOnce(); break;
        default: break;
    }
}

// Reveals the rows from _current on in a single call, so rows that have had their turn are not
// touched again. Unit and arms screens cannot be shown in the same call and are left to
// PRESENTATIONS.
void MissionResultRequirementScene::updateAllAtOnce() {
    _detailIndex = _current;
    _detailRemaining = _count - _current;
    if (isCompletedChallenge()) {
        setSkipRequested(false);
        changeState(WAIT);
        return;
    }
    if (hasCompleteBanner()) {
        changeState(COMPLETE_AT_ONCE);
        return;
    }
    for (int i = _current; i < _count; ++i) {
        if (!isNewlyCleared(i)) continue;
        const ChallengeReward* reward = _rewards.at(i);
        Row& row = _rows[static_cast<size_t>(i)];
        // Without a fade the masks vanish at once, and since the loop handles the text and the
        // star itself no callback is needed.
        if (reward->hidden > 0) unmaskRow(row, false, nullptr);
        setRowLabel(i, rewardLabel(reward->rewardName, reward->category, reward->kind, reward->itemID, reward->count,
                                   false));
        setRowText(i, true);
        if (!row.starLit) {
            startRowStar(i);
            refreshHeaderWithResult(reward->category, reward->count);
        }
    }
    _detailIndex = _current;
    _detailRemaining = _count - _current;
    changeState(PRESENTATIONS);
}

void MissionResultRequirementScene::updatePresentations() {
    // Passes rows without a screen in one go and stops at the first that pushes one. The index has
    // already moved on by then: if rows 1 and 3 of four have screens, the first call ends after
    // row 1 with index 2, the next after row 3, and the third leaves the loop.
    while (_detailRemaining > 0 && _detailIndex < _count) {
        const int i = _detailIndex++;
        --_detailRemaining;
        if (isNewlyCleared(i) && presentChallenge(i)) return;  // on after it closes
    }
    // Marks the list as finished, so another jump to ALL_AT_ONCE finds no rows left to go through.
    _current = _count;
    _remaining = 0;
    if (isCompletedNow()) {
        changeState(COMPLETE_AT_ONCE);
        return;
    }
    setSkipRequested(false);
    changeState(WAIT);
}

// The completion reveal without waiting: the mask is removed without a fade, and the state goes on
// to WAIT while the banner may still be playing.
void MissionResultRequirementScene::updateCompleteAtOnce() {
    if (_complete && isCompletedNow()) {
        startBanner();
        if (_complete->hidden > 0) {
            unmaskRow(_completeRow, false, nullptr);
            _completeRow.rewardLabel = rewardLabel(_complete->rewardName, _complete->category, _complete->kind,
                                                   _complete->itemID, _complete->count, false);
            if (StringLabel* node = getCacheStringLabel(kCompleteKey, "complete_reward"))
                node->changeString(_completeRow.rewardLabel);
        }
        if (!_completeStarLit) {
            _completeStarLit = true;
            playSe(COMPLETE_SOUND, true);
            startCompleteStar();
            refreshHeaderWithResult(_complete->category, _complete->count);
            presentReward(_complete->kind, _complete->itemID, _complete->extra);
        }
    }
    // The request that led here is used up; unless _skipAll is set or the scene advances by
    // itself, WAIT needs a new one.
    setSkipRequested(false);
    changeState(WAIT);
}

void MissionResultRequirementScene::pushNextResultButton() { changeState(ALL_AT_ONCE); }

void MissionResultRequirementScene::stopAnimes() {
    for (RefPtr<SSAnime>& star : _stars)
        if (star) stopSsbpAnime(star.get());
    if (_completeStar) stopSsbpAnime(_completeStar.get());
    if (_banner) stopSsbpAnime(_banner.get());
}

// ---------------------------------------------------------------- what shows

std::string MissionResultRequirementScene::getRowText(int i) const {
    // Tests against _rows rather than _count, so it returns an empty string also when the list has
    // not been built yet.
    return i >= 0 && i < static_cast<int>(_rows.size()) ? _rows[static_cast<size_t>(i)].text : std::string();
}

std::string MissionResultRequirementScene::getRowRewardLabel(int i) const {
    return i >= 0 && i < static_cast<int>(_rows.size()) ? _rows[static_cast<size_t>(i)].rewardLabel : std::string();
}

std::string MissionResultRequirementScene::getCompleteRewardLabel() const { return _completeRow.rewardLabel; }

bool MissionResultRequirementScene::isRowMasked(int i) const {
    // A row counts as masked while it holds a mask or has an invisible thumbnail. A row without a
    // reward has neither and is not masked.
    if (i < 0 || i >= static_cast<int>(_rows.size())) return false;
    const Row& row = _rows[static_cast<size_t>(i)];
    return !row.masks.empty() || std::any_of(row.thumbs.begin(), row.thumbs.end(),
                                             [](GameSprite* s) { return !s->isVisible(); });
}

bool MissionResultRequirementScene::isRowStarLit(int i) const {
    return i >= 0 && i < static_cast<int>(_rows.size()) && _rows[static_cast<size_t>(i)].starLit;
}

// ---------------------------------------------------------------- visibility and touches

void MissionResultRequirementScene::onSceneVisible() {
    MissionResultBaseScene::onSceneVisible();
    // Runs when a pushed unit or arms screen has closed and lets updateEvent carry on from the
    // state it was left in.
    _presentationPending = false;
    if (!isInitialized())
        for (int layer : {16, 18, 17}) clearLayer(layer);
}

void MissionResultRequirementScene::onSceneInvisible() {
    MissionResultBaseScene::onSceneInvisible();
    // A presentation over the step keeps the rows.
    if (_presentationPending) return;
    for (int layer : {16, 18, 17}) clearLayer(layer);
}

bool MissionResultRequirementScene::onTouchBegan(Touch* touch, Event* event) {
    // Touches are refused while layers 3 and 4 slide, so the next button cannot be hit on its way
    // in or out.
    if (isSlideLayer(3) || isSlideLayer(4)) return false;
    GameScene::onTouchBegan(touch, event);
    return true;
}

void MissionResultRequirementScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    const LayoutCache* area = getCacheLayout(TOUCH_RECT);
    if (!touch || !area || !area->rect.containsPoint(touch->getLocationInView())) return;
    setSkipRequested(true);
    if (isTouchTag(touch, CANCEL_REPEAT_LAYER, CANCEL_REPEAT_TAG)) {
        pushRepeatCancelCheck();
        return;
    }
    playOkSe();
    // Depends on the order of the enumerators: the states from CHALLENGE_INIT to COMPLETE_UPDATE
    // must stay together. In a later state nothing is jumped over, and the skip request set above
    // is what lets WAIT go on.
    const bool early = _state >= CHALLENGE_INIT && _state <= COMPLETE_UPDATE;
    if (isTouchTag(touch, NEXT_BUTTON_LAYER, NEXT_BUTTON_TAG)) {
        // The next button skips the reveals and also leaves: _skipAll stays set, so WAIT slides
        // out without another touch. A touch elsewhere only finishes the reveals, because its skip
        // request is taken back after the jump.
        if (early && !_skipAll) {
            _skipAll = true;
            changeState(ALL_AT_ONCE);
        }
    } else if (early) {
        changeState(ALL_AT_ONCE);
        setSkipRequested(false);
    }
}

// In WAIT the skip request stays set and the next update starts the slide out. During the reveals
// it is dropped after the jump, so a second press is needed to leave. The three at-once states are
// named one by one to keep them out of the leaving branch.
bool MissionResultRequirementScene::touchBackPressed() {
    setSkipRequested(true);
    if (_state > COMPLETE_UPDATE && _state != ALL_AT_ONCE && _state != PRESENTATIONS && _state != COMPLETE_AT_ONCE) {
        playOkSe();
        changeState(WAIT);
    } else {
        changeState(ALL_AT_ONCE);
        setSkipRequested(false);
    }
    return true;
}

void MissionResultRequirementScene::onTouchAndroidBackKey() {
    if (!isConnect()) touchBackPressed();
}

bool MissionResultRequirementScene::onTouchLong(Touch* touch, Event* event) {
    GameScene::onTouchLong(touch, event);
    if (!_longTouch || !touch) return false;
    const LayoutCache* area = getCacheLayout("scroll_area_c");
    // Rows scrolled out of sight still exist on the layer, so a press must lie inside the visible
    // list before the row tags are tried.
    const bool inList = area && area->rect.containsPoint(touch->getLocationInView());
    if (inList) {
        for (int j = 0; j < _count; ++j) {
            if (!isTouchTag(touch, ROW_LAYER, ROW_TAG_BASE + j)) continue;
            const ChallengeReward* reward = _rewards.at(j);
            const bool shown = reward->hidden <= 0 || (_before[static_cast<size_t>(j)] == 1 &&
                                                       _states[static_cast<size_t>(j)] == CHALLENGE_CLEARED);
            if (!shown) return false;
            playOkSe();
            openDetail(reward->category, reward->itemID, reward->extra, false);
            return true;
        }
        return false;
    }
    if (_complete && isTouchTag(touch, COMPLETE_LAYER, COMPLETE_TAG)) {
        // A hidden completion reward can be opened only once all challenges are cleared, this run
        // included.
        if (_complete->hidden > 0 && !isJustCompleteChallenge()) return false;
        playOkSe();
        openDetail(_complete->category, _complete->itemID, _complete->extra, true);
        return true;
    }
    return false;
}

// Chooses the master list and detail page by category. An ID without a record, or a category that
// none of the branches covers, opens no page.
void MissionResultRequirementScene::openDetail(int category, int id, int extra, bool completion) {
    if (category == 5) {
        // The sphere page is a floor-mate's screen: the item page shows the sphere.
        if (const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(id)) pushItemDetailScene(DETAIL_LAYER, sphere);
    } else if (category == 6 || category == 7) {
        ArmsMst* arms = ArmsMstList::shared()->getObject(id);
        if (!arms) return;
        // Arms open at their top level only when a challenge's extra value equals it: with a
        // maximum of 60, an extra of 60 opens at 60 and an extra of 40 at 1. The completion reward
        // opens at 1 whatever its extra value is.
        const int level = !completion && extra == arms->getMaxLv() ? extra : 1;
        pushUnitDetailScene(DETAIL_LAYER, arms, level);
    } else if (category == 9 || (category >= 13 && category <= 15)) {
        if (const ItemMst* item = ItemMstList::shared()->getObject(id)) pushItemDetailScene(DETAIL_LAYER, item);
    } else if (category >= 10 && category <= 12) {
        if (const ElementItemMst* item = ElementItemMstList::shared()->getObject(id)) pushItemDetailScene(DETAIL_LAYER, item);
    } else if (category == 16 || category == 17) {
        if (const ImportantItemMst* item = ImportantItemMstList::shared()->getObject(id))
            pushItemDetailScene(DETAIL_LAYER, item);
    }
}
