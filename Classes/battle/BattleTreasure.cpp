/*
 * Puts treasure boxes on the battle field, plays their opening and carries them through the
 * suspend text. A box gets its figure in dropTreasureBox or restartMission, which also enter it in
 * the shared list; the mimic group has to be set before that, because the figure's first animation
 * depends on it. Opening runs a timed sequence on the figure, whose callbacks release the content
 * and then hide the box. The place of a box is kept by its figure alone, so a box without one
 * reads as standing at 0, 0. The list writes its boxes as text, rebuilds them from it, and learns
 * of the selected box through registered hooks.
 */
#include "battle/BattleTreasure.h"

#include <algorithm>

#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleState.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/anime/EdgeAnime.h"
#include "master/DefineMst.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

namespace {

constexpr int kAnimeWait = 0;
constexpr int kAnimeOpen = 1;
constexpr int kAnimeVibe = 2;
constexpr int kFingerLayer = 6;
constexpr float kFingerDx = -40;
constexpr float kFingerDy = -140;
constexpr int kFingerZBase = 2000;
constexpr int kContentLayer = 2;

}  // namespace

BattleTreasure::BattleTreasure() = default;

BattleTreasure::~BattleTreasure() {
    // The open and erase sequences call back into the box through a plain this, so they have to
    // stop before the box goes. The figure also leaves the shared figure list, where
    // createTreasureAnime entered it.
    if (_treasureAnime) {
        _treasureAnime->stopAnimeActions();
        EdgeAnimeList::shared()->removeAnime(_treasureAnime.get());
    }
    if (_touchAnime && _touchAnime->getParent()) LayerManager::getInstance()->removeChild(_touchAnime.get());
}

float BattleTreasure::getSortY() {
    if (_openFlg && _mimicMonsterGroupID != 0) return 0.0f;
    return getTreasureY();
}

void BattleTreasure::setZorder(int z) {
    if (_treasureAnime) _treasureAnime->setZorder(z);
}

// A falling box passes opacity 0 because its sequence fades it in; a restored one passes 255 and
// shows at once.
void BattleTreasure::createTreasureAnime(int opacity) {
    // Read once per process, like the drops' figures.
    BattleItemList* files = BattleItemList::shared();
    EdgeAnime* anime = EdgeAnime::create();
    anime->init(kLayer, CommonUtils::getTextureForResourceCpk("edge/treasure_box.png"),
                EdgeAnimeCgg::cggWithArray(files->loadCgg("edge/treasure_box_cgg.csv")), false);
    anime->setZorder(kFigureZ);
    anime->addCgs(kAnimeWait, EdgeAnimeCgs::cgsWithArray(files->loadCgs("edge/treasure_box_wait_cgs.csv")), 0);
    anime->addCgs(kAnimeOpen, EdgeAnimeCgs::cgsWithArray(files->loadCgs("edge/treasure_box_open_cgs.csv")), 1);
    anime->addCgs(kAnimeVibe, EdgeAnimeCgs::cgsWithArray(files->loadCgs("edge/treasure_box_vibe_cgs.csv")), 0);
    // A mimic's box shakes.
    anime->setActiveAnimeID(_mimicMonsterGroupID != 0 ? kAnimeVibe : kAnimeWait, false);
    anime->setOpacity(opacity);
    _treasureAnime = anime;
    EdgeAnimeList::shared()->addAnime(anime);
}

void BattleTreasure::dropTreasureBox(float x, float y) {
    using namespace engine;
    // The figure doubles as the mark of a box already on the field. A second fall would enter the
    // box in the list twice.
    if (_treasureAnime) return;
    createTreasureAnime(0);
    BattleTreasureList::shared()->addObject(this);
    _treasureAnime->setPositionUI(x, y);
    // The two steps take 0.2 seconds and shift the figure by (0, -16) and then (2, -2).
    // openTreasureBox refuses the box while they run.
    _treasureAnime->runAnimeAction(Sequence::create(
        Spawn::create(MoveBy::create(0.1f, Vec2(0, -16)), FadeIn::create(0.1f)), JumpBy::create(0.1f, Vec2(2, -2), 4, 1)));
}

void BattleTreasure::restartMission(float x, float y) {
    createTreasureAnime(255);
    BattleTreasureList::shared()->addObject(this);
    // The open flag has to be restored before this call, as parseSuspendStr does, or an emptied
    // box would show again.
    if (_openFlg) _treasureAnime->setIsVisible(false);
    _treasureAnime->setPositionUI(x, y);
}

void BattleTreasure::setTouchAnime() {
    if (_openFlg) return;
    // The finger is made once and afterwards just shown again, at the place worked out the first
    // time.
    if (_touchAnime) {
        _touchAnime->setVisible(true);
        return;
    }
    GameSprite* finger = GameSprite::createWithSpriteFrameName("battle_finger.png");
    if (!finger) return;
    _touchAnime = finger;
    // The finger's height also gives its depth, so fingers further down lie in front: a box at y
    // 500 puts its finger at 360 with depth 2360.
    const float y = getTreasureY() + kFingerDy;
    finger->setPositionUI(getTreasureX() + kFingerDx, y);
    LayerManager::getInstance()->addChild(kFingerLayer, static_cast<int>(y) + kFingerZBase, finger);
    BattleUtils::createSelectIconAction(finger);
    // The game opens the boxes itself.
    if (BattleState::shared()->isAutoBattle(false)) finger->setVisible(false);
}

void BattleTreasure::setTouchAnimeVisible(bool visible) {
    if (_touchAnime) _touchAnime->setVisible(visible);
}

void BattleTreasure::openTreasureBox() {
    using namespace engine;
    // The running check keeps the box shut while it still falls, and the flag set at the end of
    // this method turns down a second opening.
    if (!_treasureAnime || _treasureAnime->isRunnningActions() || _openFlg) return;
    setTouchAnimeVisible(false);
    _treasureAnime->setZorder(kOpenZ);
    _treasureAnime->setActiveAnimeID(kAnimeOpen, false);
    if (_mimicMonsterGroupID != 0) {
        _treasureAnime->runAnimeAction(
            Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { eraseTreasureBox(); })));
    } else {
        // The content comes out after 0.1 seconds, the open box stays for another second and fades
        // for half a second, so it is hidden after 1.6 seconds.
        _treasureAnime->runAnimeAction(Sequence::create(DelayTime::create(0.1f),
                                                        CallFunc::create([this] { dropTreasureItem(); }),
                                                        DelayTime::create(1.0f), FadeOut::create(0.5f),
                                                        CallFunc::create([this] { eraseTreasureBox(); })));
    }
    BattleLog::shared()->setOpenTreasureBoxData(_waveNum, _groupOrder);
    _openFlg = true;
}

void BattleTreasure::dropTreasureItem() {
    if (_dropTreasureItemFlg || _mimicMonsterGroupID != 0 || !_drop) return;
    _dropTreasureItemFlg = true;
    BattleItemList* items = BattleItemList::shared();
    BattlePartyList* players = BattleState::shared()->getPlayerPartyList();
    const engine::Rect rect = getDropRect();
    // The rest is a number of pieces for crystals and materials, but an amount of money for
    // COMMON_ZOD.
    const int rest = _drop->getDropRest();
    switch (_drop->getCommonType()) {
    case BattleItem::COMMON_CRYSTAL: {
        const float rate = static_cast<float>(DefineMstList::shared()->getTreasureBoxBcHcRate());
        for (int i = 0; i < rest; ++i) {
            // The kind is rolled for each crystal, so one box can release a mixture of both.
            if (GameUtils::judgeBattlePercent(rate)) items->setBattleCrystal(kContentLayer, rect, players, false);
            else items->setHeartCrystal(kContentLayer, rect, players, false);
        }
        break;
    }
    case BattleItem::COMMON_ZOD: dropZod(rect, rest); break;
    case BattleItem::COMMON_MATERIAL:
        for (int i = 0; i < rest; ++i) items->setItem(kContentLayer, rect, _drop.get());
        break;
    default: break;
    }
}

void BattleTreasure::dropZod(const engine::Rect& rect, int rest) {
    if (rest <= 0) return;
    // Rounds up, then caps. An amount of 45 gives 3 drops of 20, 20 and 5; 1030 would need 52, so
    // it gives 50, of which 49 carry 20 and the last one 50. The sum stays the full amount.
    const int count = std::min((rest + kZodPerDrop - 1) / kZodPerDrop, kMaxZodDrops);
    for (int i = 0; i < count; ++i) {
        // The last piece carries what the cap left over.
        const int value = i + 1 < count ? kZodPerDrop : rest - kZodPerDrop * (count - 1);
        // A fresh copy for each drop keeps the sideways shift within 4 of the box; shifting one
        // shared rect would add the shifts up.
        engine::Rect at = rect;
        at.origin.x += static_cast<float>(GameUtils::getBattleRandom(-4, 4));
        BattleItemList::shared()->setZod(kContentLayer, at, value, false);
    }
}

void BattleTreasure::actionEraseTreasureBox() {
    using namespace engine;
    if (!_treasureAnime || !_treasureAnime->getIsVisible()) return;
    _treasureAnime->runAnimeAction(
        Sequence::create(FadeOut::create(0.5f), CallFunc::create([this] { eraseTreasureBox(); })));
}

void BattleTreasure::eraseTreasureBox() {
    // The figure is hidden, not released, so the place of an opened box can still be read for the
    // suspend text.
    if (_treasureAnime) _treasureAnime->setIsVisible(false);
}

bool BattleTreasure::isEraseTreasureBox() const { return !_treasureAnime || !_treasureAnime->getIsVisible(); }

engine::Rect BattleTreasure::getTouchRect() const {
    if (!_treasureAnime) return engine::Rect();
    const engine::Size size = _treasureAnime->getSize(kAnimeWait);
    // The position is the middle of the figure's foot: a 40 by 30 figure at (100, 200) gives the
    // rect (80, 170, 40, 30). The size is that of the waiting box even while another animation
    // plays.
    return engine::Rect(getTreasureX() - size.width / 2, getTreasureY() - size.height, size.width, size.height);
}

engine::Rect BattleTreasure::getDropRect() const {
    const engine::Size size = _treasureAnime ? _treasureAnime->getSize(kAnimeWait) : engine::Size();
    const int r = GameUtils::getBattleRandom(-8, 8);
    return engine::Rect(getTreasureX(), getTreasureY() - size.height / 2 + static_cast<float>(r), size.width,
                        size.height);
}

float BattleTreasure::getTreasureX() const { return _treasureAnime ? _treasureAnime->getPositionUI().x : 0.0f; }

float BattleTreasure::getTreasureY() const { return _treasureAnime ? _treasureAnime->getPositionUI().y : 0.0f; }

int BattleTreasure::getMaxZod() const {
    return _drop && _drop->getCommonType() == BattleItem::COMMON_ZOD ? _drop->getDropRest() : 0;
}

// --- suspend text

std::string BattleTreasure::getSuspendBattleUnitDropItemCsv() const {
    // The order of the fields has to match parseSuspendBattleUnitDropItemCsv. Commas part them
    // because the list already uses colons and # around this text.
    if (!_drop) return std::string();
    return text_numbers::writeFloat(_drop->getDropPer()) + "," + std::to_string(_drop->getCommonType()) + "," +
           _drop->getItemID() + "," + std::to_string(_drop->getDropRest()) + ",";
}

void BattleTreasure::parseSuspendBattleUnitDropItemCsv(const std::string& text) {
    const std::vector<std::string> f = text_lists::splitKeepEmpty(text, ",");
    // The four fields or no content.
    if (f.size() < 4) return;
    auto* drop = new BattleUnitDropItem(static_cast<float>(text_numbers::readInt(f[0])), text_numbers::readInt(f[1]),
                                        f[2], text_numbers::readInt(f[3]));
    _drop = engine::adoptRef(drop);
}

// --- the list

namespace {

constexpr size_t kSuspendFields = 8;

// A static inside a function is built on first use, so hooks can be set at any point of the
// program's start.
BattleTreasureList::SelectedBoxHooks& selectedBoxHooks() {
    static BattleTreasureList::SelectedBoxHooks hooks;
    return hooks;
}

}  // namespace

void BattleTreasureList::setSelectedBoxHooks(const SelectedBoxHooks& hooks) { selectedBoxHooks() = hooks; }

void BattleTreasureList::addObject(BattleTreasure* box) {
    if (box) _boxes.pushBack(box);
}

BattleTreasure* BattleTreasureList::getObject(int index) const {
    return index >= 0 && index < getCount() ? _boxes.at(static_cast<size_t>(index)) : nullptr;
}

void BattleTreasureList::removeObject(BattleTreasure* box) { _boxes.eraseObject(box); }

int BattleTreasureList::getNotOpenCount() const {
    int n = 0;
    for (BattleTreasure* box : _boxes)
        if (!box->isOpenTreasureBox()) ++n;
    return n;
}

void BattleTreasureList::removeAllObjects() { _boxes.clear(); }


std::string BattleTreasureList::getSuspendStr() const {
    const SelectedBoxHooks& hooks = selectedBoxHooks();
    BattleTreasure* selected = hooks.selected ? hooks.selected() : nullptr;
    std::string out;
    for (BattleTreasure* box : _boxes) {
        // The separator goes between boxes, so an empty list gives an empty text.
        if (!out.empty()) out += "#";
        out += text_numbers::writeFloat(box->getTreasureX()) + ":" + text_numbers::writeFloat(box->getTreasureY()) +
               ":" + std::to_string(box->getMimicMonsterGroupID()) + ":" + std::to_string(box->getWaveNum()) + ":" +
               std::to_string(box->getGroupOrder()) + ":" + (box->isOpenTreasureBox() ? "1" : "0") + ":" +
               box->getSuspendBattleUnitDropItemCsv() + ":" + (box == selected ? "1" : "0") + ":";
    }
    return out;
}

void BattleTreasureList::parseSuspendStr(const std::string& text) {
    // restartMission appends each restored box, so the old ones have to leave first.
    removeAllObjects();
    const SelectedBoxHooks& hooks = selectedBoxHooks();
    for (const std::string& part : text_lists::splitKeepEmpty(text, "#")) {
        const std::vector<std::string> f = text_lists::splitKeepEmpty(part, ":");
        // A cut-short part (the empty text of a list without boxes among them) is no box.
        if (f.size() < kSuspendFields) continue;
        auto box = engine::adoptRef(new BattleTreasure());
        box->setMimicMonsterGroupID(text_numbers::readInt(f[2]));
        box->setWaveNum(text_numbers::readInt(f[3]));
        box->setGroupOrder(text_numbers::readInt(f[4]));
        box->setOpenTreasureBoxFlg(text_numbers::readInt(f[5]) != 0);
        box->parseSuspendBattleUnitDropItemCsv(f[6]);
        if (text_numbers::readInt(f[7]) == 1 && hooks.select) hooks.select(box.get());
        // This comes last because it picks the animation from the mimic group and the visibility
        // from the open flag set above.
        box->restartMission(static_cast<float>(text_numbers::readInt(f[0])),
                            static_cast<float>(text_numbers::readInt(f[1])));
    }
}
