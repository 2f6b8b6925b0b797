/*
 * Plays the reward step of a mission result: zod, unit experience, EP and rank experience count up
 * on screen, first to their share without boost items and then, if such items were used, to the
 * full amount. updateEvent moves through the states, from the slide-in over both counts to the
 * slide-out and the next scene. While counting, the new zod, experience and level are written to
 * the shared user records, so the header follows. pushNextResultButton takes the short way: it
 * works out the final values from those noted on entry and joins the normal path at RESULT_INIT.
 * Controls must be cached by setLayoutControl before setLabels can place anything.
 */
#include "mission/MissionResultRewardScene.h"

#include <algorithm>
#include <functional>

#include "base/Log.h"
#include "battle/BattleLog.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "master/DefineMst.h"
#include "master/SystemMst.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserTeamInfo.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/ScaleGameSprite.h"
#include "ui/SpriteButton.h"

using namespace engine;
using namespace mission_result;

namespace {

constexpr const char* kCommonLayout = "layout/mission/MissionResultCommonCampus.csv";
constexpr const char* kFont32 = "font/common_num32_font";
constexpr const char* kFont18 = "font/common_num18_font";
constexpr const char* kGaugeControl = "rank_exp_slider";
constexpr const char* kRankTitle = "get_rank_exp";
constexpr const char* kRankNumber = "get_rank_exp_num";
constexpr const char* kRestTitle = "rankup_rest_exp";
constexpr const char* kRestNumber = "rankup_rest_exp_num";
constexpr int kRankLayer = 9;
constexpr int kNextLayer = MissionResultBaseScene::NEXT_BUTTON_LAYER;
// layersSliding polls this same list, so a layer added here also holds back the start of the count
// until it has come to rest.
constexpr int kSlideInLayers[] = {16, 6, 7, 8, 9, 10, 5};
// Not a mirror of the slide-in list: 3 and 19 also leave here though they are not slid in from
// that list.
constexpr int kSlideOutLayers[] = {3, 5, 6, 7, 8, 9, 10, 16, 19};
constexpr int kClearedLayers[] = {5, 6, 7, 8, 9, 10, 16, 19};

// What a row's number starts with.
enum class Initial { Zero, Rest, Spark, Critical, BattleCrystal, HeartCrystal };

// One title and number pair. The two control names serve three times: to find the layout
// rectangle, to build the cache group and to fetch the node again later.
struct Row {
    const char* title;
    const char* frame;
    int layer;
    const char* number;
    const char* font;
    float scale;
    float lower;  // both title and number sit this much under their controls
    Initial initial;
};

// The layer column also carries meaning: both rows on kRankLayer are hidden and shown together as
// the rank rows.
const Row kRows[] = {
    {"get_zod", "c_label_orange26_acquisitionzod.png", 6, "get_zod_num", kFont32, 0.85f, 0, Initial::Zero},
    {"get_sp", "c_label_orange26_acquisitionep.png", 7, "get_sp_num", kFont32, 0.85f, 0, Initial::Zero},
    {"get_unit_exp", "c_label_orange26_unitexp.png", 8, "get_unit_exp_num", kFont32, 0.85f, 0, Initial::Zero},
    {kRankTitle, "c_label_orange26_rankexp.png", kRankLayer, kRankNumber, kFont32, 0.85f, 0, Initial::Zero},
    {kRestTitle, "c_label_orange17_next.png", kRankLayer, kRestNumber, kFont18, 1.0f, 8, Initial::Rest},
    {"get_sum_spark", "c_label_green26_totalspark.png", 10, "get_sum_spark_num", kFont32, 0.85f, 0, Initial::Spark},
    {"get_sum_critical", "c_label_green26_totalcritical.png", 10, "get_sum_critical_num", kFont32, 0.85f, 0,
     Initial::Critical},
    {"get_drop_bc", "c_label_green26_bcdrop.png", 10, "get_drop_bc_num", kFont32, 0.85f, 0, Initial::BattleCrystal},
    {"get_drop_hc", "c_label_green26_hcdrop.png", 10, "get_drop_hc_num", kFont32, 0.85f, 0, Initial::HeartCrystal},
};

// The number control of each plain count.
const char* const kCountNumbers[MissionResultRewardScene::COUNTS] = {"get_zod_num", "get_unit_exp_num", "get_sp_num"};

// Storing and fetching a node must use the same group, so both go through here: "get_zod" gives
// "get_zod_key".
std::string groupOf(const std::string& control) { return control + "_key"; }

// Goes through an integer because std::to_string on a float would print six decimals, such as
// "12.000000".
std::string numberText(float value) { return std::to_string(clampToInt(value)); }

// rest is used by the Rest row alone, so callers that skip that row can pass 0.
int initialValue(Initial initial, int rest) {
    const BattleLog* log = BattleLog::shared();
    switch (initial) {
        case Initial::Rest: return rest;
        case Initial::Spark: return log->getSparkCnt();
        case Initial::Critical: return log->getCriticalCnt();
        case Initial::BattleCrystal: return log->getBattleCrystalNum();
        case Initial::HeartCrystal: return log->getHeartCrystalNum();
        case Initial::Zero: break;
    }
    return 0;
}

bool isRankRow(const Row& row) { return row.layer == kRankLayer; }

// Relies on the order of Initial: the battle totals come from Spark onwards, so a new kind that is
// no total must be placed before Spark.
bool isTotalRow(const Row& row) { return row.initial >= Initial::Spark; }

bool repeating() { return MissionRepeatConfigInfo::shared()->getAutoRepeatFlg(); }

int maxZod() { return DefineMstList::shared()->getMaxZod(); }

// What the first phase divides the rewards by; an item whose effect text
// gives no positive magnification divides by nothing.
float unboostedShare() {
    if (MissionResultBaseScene::getBoostItemIDs().empty()) return 1.0f;
    // The value is a divisor for the first phase: with 1.5, a reward of 300 counts to 200 first
    // and to 300 in the boost phase.
    const float magnification = MissionResultBaseScene::getBoostMagnification();
    return magnification > 0 ? magnification : 1.0f;
}

}  // namespace

MissionResultRewardScene::MissionResultRewardScene() : MissionResultBaseScene(SCENE_ID) {
    // Levels gained while counting arrive here and play with sound; pushNextResultButton calls
    // rankUp itself, without it.
    _rank.onRankUp = [this](int level) { rankUp(level, true); };
}

MissionResultRewardScene::~MissionResultRewardScene() { stopRankUpAnime(); }

void MissionResultRewardScene::initialize() {
    MissionResultBaseScene::initialize();
    const UserTeamInfo* team = UserTeamInfo::shared();
    // Level, experience and zod are noted before counting starts, because the count overwrites the
    // shared records. Later sums start from these values; reading the records again would add what
    // was already counted a second time.
    _entryLevel = team->getLv();
    _entryExp = team->getExp();
    _zodStart = UserPointInfoList::shared()->getZod();
    _rank.level = _entryLevel;
    _rank.expInLevel = _entryExp;
    _rank.accumulated = 0;
    // What is still missing to the next level, never below 0: a need of 500 with 120 already
    // earned leaves 380.
    _rank.requirement = static_cast<float>(std::max(0.0, static_cast<double>(TeamLevels::needAfter(_entryLevel)) - _entryExp));
    _rank.rest = _rank.requirement;

    // setLayoutControl reads _rank for the gauge's first position, so _rank has to be filled
    // before the layouts are loaded.
    loadLayout(kCommonLayout);
    loadLayout(LAYOUT);

    for (int layer : kSlideInLayers) slideInLayer(layer);
    if (SpriteButton* next = getNextResultBg()) {
        next->setVisible(true);
        next->setIsEnable(true);
    }
    drawBoostInfo();
    if (GameLayer* layer = getLayer(kNextLayer))
        layer->startSlide(Vec2(static_cast<float>(getScreenWidth()), 0), Vec2(0, 0), 0.3f, 0.3f, 0, 1.0f);
    // Needs the rectangles cached while the layouts were loaded; a control that isn't cached gets
    // no title or number.
    setLabels();
    changeState(ALL_INIT);
}

void MissionResultRewardScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // Every control is cached, also those not drawn below, since setLabels, the touch test and
    // pushNextResultButton look them up by name. The cached rectangle lacks the 2 added to y for
    // the parts drawn here.
    setCacheLayout(control);
    const std::string& name = control->name;
    const Rect& r = control->rect;
    const float y = r.origin.y + 2;
    if (name == "nine_window_left_top") {
        GraphicUtils::drawSystemWindow(5, r.origin.x, y, r.size.width, r.size.height, false);
    } else if (name == "reward_line") {
        if (GameSprite* line = GameSprite::createWithSpriteFrameName("list_plate_line.png")) {
            const Size size = line->getContentSize();
            // An empty picture would make the scale divide by zero, so it keeps its own size.
            if (size.width > 0 && size.height > 0)
                line->setScale(r.size.width / size.width, r.size.height / size.height);
            LayerManager::getInstance()->addSprite(5, line, r.origin.x, y, 5);
        }
    } else if (name == kGaugeControl) {
        CScale3GameSprite* base = CScale3GameSprite::create("image/ui/window/common_gauge_1", 1);
        if (base) base->setSize(r.size);
        GameSprite* bar = GameSprite::createWithSpriteFrameName("battle_result_line2.png");
        CProgressBar* gauge = CProgressBar::create();
        // Without all three parts there is no gauge and _gaugeNode is not set; setRankGauge copes
        // with that and still records the percentage.
        if (!base || !bar || !gauge) {
            ENGINE_LOGW("MissionResultReward", "no rank gauge: a picture is missing");
            return;
        }
        // Stretches the bar to the control's width less 5 and to a height of 10: a control 205
        // wide gives a bar of 200 by 10.
        const Size barSize = bar->getContentSize();
        if (barSize.width > 0 && barSize.height > 0)
            bar->setScale((r.size.width - 5) / barSize.width, 10 / barSize.height);
        bar->setAnchorPoint(Vec2(0, 0));
        gauge->SetBar(base, bar, Vec2(2, 2));
        gauge->SetPositionUI(Vec2(r.origin.x, y));
        gauge->scheduleUpdate();
        LayerManager::getInstance()->addChild(kRankLayer, 2, gauge);
        setCacheCProgressBar(groupOf(kGaugeControl), kGaugeControl, gauge);
        // Must be set before the call below, or the first percentage would be recorded but not
        // reach the gauge.
        _gaugeNode = gauge;
        // The level's whole span is what is earned plus what is missing: 120 and 380 make 120 out
        // of 500.
        setRankGauge(rankGaugePercent(static_cast<float>(_rank.expInLevel),
                                      _rank.expInLevel + _rank.requirement, _rank.atMax()));
    }
}

// Creates the nodes that later steps only fetch from the cache, so it runs once, ahead of any
// counting.
void MissionResultRewardScene::setLabels() {
    const int rest = static_cast<int>(_rank.requirement);
    for (const Row& row : kRows) {
        const std::string value = std::to_string(initialValue(row.initial, rest));
        // Recorded before the layout is looked up, so getShownText also answers for a number that
        // has no control or label.
        _shown[row.number] = value;
        if (const LayoutCache* at = getCacheLayout(row.title)) {
            if (GameSprite* title = GameSprite::createWithSpriteFrameName(row.frame)) {
                LayerManager::getInstance()->addSprite(row.layer, title, at->rect.origin.x,
                                                       at->rect.origin.y + row.lower, 1);
                setCacheSprite(groupOf(row.title), row.title, title);
            }
        }
        const LayoutCache* at = getCacheLayout(row.number);
        if (!at) continue;
        const std::string font = row.font;
        // The x given is the control's right edge, not its left as for the title;
        // pushNextResultButton puts the label back at the same spot.
        BitmapLabelEx* number =
            BitmapLabelEx::createV3(row.layer, 1, at->rect.getMaxX(), at->rect.origin.y + row.lower, value, row.scale,
                                    font + ".fnt", font + ".png", Vec2(1, 1), true);
        if (number) setCacheBitmapLabelEx(groupOf(row.number), row.number, number);
    }
    // The rank rows come in with their count.
    setRowsVisible(false, true);
}

// Reads the recorded text, not the label; a name that was never recorded gives an empty string.
std::string MissionResultRewardScene::getShownText(const std::string& numberControl) const {
    const auto it = _shown.find(numberControl);
    return it == _shown.end() ? std::string() : it->second;
}

void MissionResultRewardScene::setNumber(const std::string& control, float value) {
    const std::string text = numberText(value);
    _shown[control] = text;
    if (BitmapLabelEx* label = getCacheBitmapLabelEx(groupOf(control), control)) label->updateStringV3(text);
}

void MissionResultRewardScene::setRankGauge(float percent) {
    _gauge = percent;
    if (_gaugeNode) _gaugeNode->SetPercent(percent);
}

// With rankOnly the rows on other layers are left as they are.
void MissionResultRewardScene::setRowsVisible(bool visible, bool rankOnly) {
    for (const Row& row : kRows) {
        if (rankOnly && !isRankRow(row)) continue;
        for (const char* control : {row.title, row.number}) {
            // Titles are cached as sprites and numbers as bitmap labels, so the second lookup is
            // tried when the first finds nothing.
            Node* node = getCacheSprite(groupOf(control), control);
            if (!node) node = getCacheBitmapLabelEx(groupOf(control), control);
            if (node) node->setVisible(visible);
        }
    }
    // The gauge goes with the rank rows. Hiding all rows without rankOnly leaves it untouched.
    if (_gaugeNode && (rankOnly || visible)) _gaugeNode->setVisible(visible);
}

bool MissionResultRewardScene::layersSliding() const {
    for (int layer : kSlideInLayers)
        if (isSlideLayer(layer)) return true;
    // The Next button's layer is started apart from the list in initialize, so it needs its own
    // check.
    return isSlideLayer(kNextLayer);
}

float MissionResultRewardScene::fullReward(Count c) const {
    switch (c) {
        case ZOD: return static_cast<float>(getRewardZod());
        case UNIT_EXP: return static_cast<float>(getRewardUnitEXP());
        // EP counts only with a summoner in the party; otherwise the target is 0 and the row stays
        // at 0.
        case EP: return MissionRewardInfo::shared()->isSummonerInPt() ? static_cast<float>(getRewardSP()) : 0.0f;
        default: return 0;
    }
}

// Sets up the first phase, in which each count aims at its reward divided by unboostedShare.
void MissionResultRewardScene::initCounts() {
    setAutoAdvance(repeating());
    const float magnification = unboostedShare();
    for (int c = 0; c < COUNTS; ++c) {
        _counts[c].shown = 0;
        _counts[c].start(fullReward(static_cast<Count>(c)) / magnification);
    }
    initRankExp();
}

void MissionResultRewardScene::initRankExp() {
    const float reward = static_cast<float>(getRewardEXP()) / unboostedShare();
    _rank.start(_rank.level, _rank.expInLevel, reward);
    // Reads _rank when it runs, not when it is made, so a delayed call shows the values the count
    // has reached by then.
    auto show = [this] {
        setRowsVisible(true, true);
        setNumber(kRestNumber, _rank.rest);
        setRankGauge(_rank.gauge());
    };
    // The title's node carries the 0.3 second delay, so stopping that node's actions also cancels
    // the reveal. With no title there is nothing to wait on and the rows show at once.
    if (GameSprite* title = getCacheSprite(groupOf(kRankTitle), kRankTitle))
        title->runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create(show)));
    else
        show();
}

void MissionResultRewardScene::showRank() {
    setNumber(kRankNumber, _rank.gained());
    setRankGauge(_rank.gauge());
    // The experience is stored before the header is refreshed, so that the header draws the new
    // value.
    UserTeamInfo::shared()->setExp(_rank.storeExp());
    refreshHeader();
    setNumber(kRestNumber, _rank.rest);
}

// Advances the counters by one step. With boostOnly, those without a boost flag are passed over
// and keep their final number.
void MissionResultRewardScene::updateCounts(bool boostOnly) {
    // Read once, so that all counters in this call act on the same request.
    const bool skip = isSkipRequested();
    for (int c = 0; c < COUNTS; ++c) {
        CountUp& count = _counts[c];
        if (count.done || (boostOnly && !count.boost)) continue;
        if (!count.step(skip)) continue;
        setNumber(kCountNumbers[c], count.shown);
        if (c == ZOD) {
            // Built from the entry value each time, not added to the stored one, so repeated steps
            // don't pile up: an entry of 900 with 50 shown stores 950. The cap from maxZod applies
            // to the sum.
            UserPointInfoList::shared()->setZod(
                std::min(maxZod(), clampToInt(static_cast<double>(count.shown) + _zodStart)));
            refreshHeader();
        }
    }
    if (!_rank.done && (!boostOnly || _rank.boost) && _rank.step(skip)) showRank();
}

// Closes a phase by bringing the counters to their targets. After the first phase it also sets the
// boost flags, which decide who takes part in the second.
void MissionResultRewardScene::endCounts(bool boostOnly) {
    const bool boosted = !getBoostItemIDs().empty();
    for (int c = 0; c < COUNTS; ++c) {
        CountUp& count = _counts[c];
        if (boostOnly && !count.boost) continue;
        count.finish();
        setNumber(kCountNumbers[c], count.shown);
        if (!boostOnly) count.boost = boosted;
    }
    if (boostOnly) {
        // The level is already stored when it is reached, so the call only refreshes the header
        // here. With a boost, the first phase leaves this to the end of the second.
        if (_rank.boost) setLvActionHeader(_rank.level, false);
        return;
    }
    _rank.boost = boosted;
    if (!boosted) setLvActionHeader(_rank.level, false);
}

// Aims the flagged counters at the full reward. Without boost items no flag is set, the counters
// stay done, and the boost states pass through with nothing to count.
void MissionResultRewardScene::initBoost() {
    for (int c = 0; c < COUNTS; ++c)
        if (_counts[c].boost) _counts[c].start(fullReward(static_cast<Count>(c)));
    if (!_rank.boost) return;
    _rank.startBoost(static_cast<float>(getRewardEXP()));
    setNumber(kRankNumber, _rank.gained());
    // At the last level there is no next one to count towards, so the remaining amount and the
    // gauge stay as they are.
    if (!TeamLevels::hasAfter(_rank.level)) return;
    setNumber(kRestNumber, _rank.rest);
    setRankGauge(_rank.gauge());
}

void MissionResultRewardScene::rankUp(int level, bool sound) {
    // Level and action points are stored first, so the header is up to date when the animation
    // starts.
    setLvActionHeader(level, true);
    if (getRankUpAnime()) _rankUpTimer = RANK_UP_TIMER;
    playRankUpAnime();
    if (sound) playSe(RANK_UP_SOUND, true);
}

void MissionResultRewardScene::setLvActionHeader(int level, bool raise) {
    if (raise) {
        UserTeamInfo* team = UserTeamInfo::shared();
        // The comparison must come before setLv; afterwards the stored level would no longer be
        // lower and the flag would not be set.
        if (team->getLv() < level) team->setRankupFlg(true);
        team->setLv(level);
        UserActionPointInfoList* points = UserActionPointInfoList::shared();
        // Action points are raised to the new level's amount but never cut: with 45 for the level,
        // 30 becomes 45 and 60 stays 60. A level without a row changes nothing.
        if (const TeamLvMst* row = TeamLvMstList::shared()->getObject(level))
            if (points->getActionPoint() < row->getActionPoint()) points->setActionPoint(row->getActionPoint());
    }
    refreshHeader();
}

void MissionResultRewardScene::updateEvent() {
    MissionResultBaseScene::updateEvent();
    // One state is handled per call: a change takes effect on the next call, and an early return
    // repeats the same state.
    switch (_state) {
        case ALL_INIT:
            if (layersSliding()) return;
            initCounts();
            changeState(ALL_UPDATE);
            break;
        case ALL_UPDATE:
            updateCounts(false);
            // All four counters must be done; the slowest one sets the length of the phase.
            if (_counts[ZOD].done && _counts[UNIT_EXP].done && _counts[EP].done && _rank.done) changeState(ALL_END);
            break;
        case ALL_END:
            endCounts(false);
            changeState(BOOST_INIT);
            break;
        case BOOST_INIT:
            initBoost();
            changeState(BOOST_UPDATE);
            break;
        case BOOST_UPDATE:
            updateCounts(true);
            if (_counts[ZOD].done && _counts[UNIT_EXP].done && _counts[EP].done && _rank.done)
                changeState(BOOST_END);
            break;
        case BOOST_END:
            endCounts(true);
            changeState(RESULT_INIT);
            break;
        case RESULT_INIT:
            // Holds the result until the rank-up animation has played out.
            if (getRankUpAnime() && getRankUpAnime()->isPlaying()) return;
            setAutoAdvance(repeating());
            changeState(RESULT_UPDATE);
            break;
        case RESULT_UPDATE:
            changeState(RESULT_END);
            break;
        case RESULT_END:
            setAutoAdvance(repeating());
            // Drops a request made during the count. SLIDE_OUT_INIT takes a pending request as
            // leave to go on, so the press that hurried the numbers would otherwise also close the
            // screen.
            setSkipRequested(false);
            _slideOutWait = SLIDE_OUT_WAIT;
            _rankUpTimer = RANK_UP_TIMER;
            changeState(SLIDE_OUT_INIT);
            break;
        case SLIDE_OUT_INIT:
            updateSlideOutInit();
            break;
        case SLIDE_OUT_UPDATE:
            for (int layer : kSlideOutLayers) slideOutLayer(layer);
            changeState(SLIDE_OUT_END);
            break;
        case SLIDE_OUT_END:
            // Only the Next button's layer is watched to tell that the slide-out is over; a scene
            // change already pending also holds this back.
            if (isSlideLayer(kNextLayer) || isChangePending()) return;
            setBoostInfoVisible(false);
            // Set before the scene change is asked for, so that further calls fall to the default
            // case and don't ask again.
            changeState(0);
            changeNextScenes(SCENE_ID);
            break;
        default:
            break;
    }
}

void MissionResultRewardScene::updateSlideOutInit() {
    // Under auto advance the result stays up for a while: from a wait of 3, two calls return early
    // and the third goes on.
    if (isAutoAdvance() && _slideOutWait > 0) {
        --_slideOutWait;
        if (_slideOutWait > 0) return;
    }
    // Counts the rank-up animation down and stops it at the end. Without auto advance this goes on
    // while the player looks at the result.
    if (_rankUpTimer <= 0) {
        _rankUpTimer = 0;
        stopRankUpAnime();
    } else {
        --_rankUpTimer;
    }
    // Without auto advance the state stays here until a skip is requested.
    if (isSkipRequested() || isAutoAdvance()) changeState(SLIDE_OUT_UPDATE);
}

// Ends all counting at once and may be called in the middle of it, so each value is set outright
// and nothing builds on how far the counters got.
void MissionResultRewardScene::pushNextResultButton() {
    for (const Row& row : kRows) {
        for (const char* control : {row.title, row.number}) {
            Node* node = getCacheSprite(groupOf(control), control);
            if (!node) node = getCacheBitmapLabelEx(groupOf(control), control);
            const LayoutCache* at = getCacheLayout(control);
            if (!node) continue;
            // Halts whatever still runs on the node, including the delayed reveal from
            // initRankExp; the position is then set again from the layout, with the row's own
            // offset.
            node->stopAllActions();
            if (at) {
                if (auto* sprite = dynamic_cast<GameSprite*>(node))
                    sprite->setPositionUI(at->rect.origin.x, at->rect.origin.y + row.lower);
                else if (auto* label = dynamic_cast<BitmapLabelEx*>(node))
                    label->setPositionUI(Vec2(at->rect.getMaxX(), at->rect.origin.y + row.lower));
            }
            node->setVisible(true);
        }
    }
    for (int c = 0; c < COUNTS; ++c) {
        // Aims straight at the full reward, so the boost phase isn't needed on this path.
        _counts[c].target = fullReward(static_cast<Count>(c));
        _counts[c].finish();
        setNumber(kCountNumbers[c], _counts[c].shown);
    }
    UserPointInfoList::shared()->setZod(std::min(maxZod(), clampToInt(static_cast<double>(getRewardZod()) + _zodStart)));

    const int reward = getRewardEXP();
    // Starts from the entry level and experience, not from the running _rank, whose values may
    // already include part of the reward.
    const RankJump jump = jumpRankExp(_entryLevel, _entryExp, reward);
    _rank.level = jump.level;
    _rank.expInLevel = jump.expInLevel;
    _rank.remaining = static_cast<float>(jump.remaining);
    _rank.progress = 0;
    _rank.accumulated = static_cast<float>(jump.gained);
    _rank.rest = static_cast<float>(jump.rest);
    _rank.done = true;
    // Puts the layer at its resting place in case it was still sliding in.
    if (GameLayer* layer = getLayer(kRankLayer)) layer->setPosition(Vec2(0, 0));
    setRowsVisible(true, true);
    // With no rank experience earned, the numbers and gauge keep what they already show.
    if (reward != 0) {
        setNumber(kRankNumber, static_cast<float>(jump.gained));
        setNumber(kRestNumber, static_cast<float>(jump.rest));
        setRankGauge(jump.gauge);
    }
    // Plays the rank-up only if the count hadn't stored this level yet. It must stand before
    // setLvActionHeader below, which raises the stored level and would make the test fail.
    if (jump.levelGained && UserTeamInfo::shared()->getLv() < jump.level) rankUp(jump.level, false);
    UserTeamInfo::shared()->setExp(clampToInt(static_cast<double>(jump.expInLevel) + jump.remaining));
    // Comes after setExp so that the refreshed header includes the new experience.
    setLvActionHeader(jump.level, jump.levelGained);
    for (const Row& row : kRows)
        if (isTotalRow(row)) setNumber(row.number, static_cast<float>(initialValue(row.initial, 0)));
    // Skips the rest of both counting phases; RESULT_INIT still waits for a rank-up animation
    // started above.
    changeState(RESULT_INIT);
}

bool MissionResultRewardScene::onTouchBegan(Touch* touch, Event* event) {
    // Declines touches while the Next button is still moving.
    if (isSlideLayer(kNextLayer)) return false;
    GameScene::onTouchBegan(touch, event);
    return true;
}

void MissionResultRewardScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    const LayoutCache* area = getCacheLayout(TOUCH_RECT);
    // Only a release inside the layout's touch area counts, so nothing happens if that control was
    // not cached.
    if (!touch || !area || !area->rect.containsPoint(touch->getLocationInView())) return;
    stopRankUpAnime();
    // Tells answerStepTouch whether counting is still on, by a range test that depends on the
    // numeric order of the states. When it answers true, the slide-out begins.
    if (answerStepTouch(touch, _state >= ALL_INIT && _state <= BOOST_END)) changeState(SLIDE_OUT_INIT);
}

bool MissionResultRewardScene::touchBackPressed() {
    // During the count a back press leaves the rank-up animation running; after it, the animation
    // is stopped.
    if (_state > BOOST_END) stopRankUpAnime();
    if (answerStepBack(_state <= BOOST_END)) changeState(SLIDE_OUT_INIT);
    return true;
}

void MissionResultRewardScene::onTouchAndroidBackKey() {
    // The back key is ignored while a connection is under way.
    if (!isConnect()) touchBackPressed();
}

void MissionResultRewardScene::onSceneVisible() {
    MissionResultBaseScene::onSceneVisible();
    // Empties the layers ahead of the first set-up; a scene that is already initialized keeps what
    // it has drawn.
    if (!isInitialized())
        for (int layer : kClearedLayers) clearLayer(layer);
}

void MissionResultRewardScene::onSceneInvisible() {
    MissionResultBaseScene::onSceneInvisible();
    // Clears on every exit, with no check for initialization. Layer 3 slides out with the others
    // but isn't in this list.
    for (int layer : kClearedLayers) clearLayer(layer);
}
