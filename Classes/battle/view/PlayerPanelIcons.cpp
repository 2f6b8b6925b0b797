// The player panel's status icons, bad-state animations and thumbnail shake.
#include <algorithm>

#include "battle/BattleUnit.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/view/PlayerPanel.h"
#include "battle/view/PlayerPanelManager.h"
#include "common/Coord.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/anime/SSAnimeList.h"
#include "rules/GameUtils.h"
#include "scene/GameScene.h"
#include "ui/LayoutCacheList.h"

using engine::Vec2;

namespace {

// Indexed by ChannelKind, so the order must stay buff, debuff, other. changeBuffIconPos also
// relies on it: buff category 1 to 3 less one gives the same index.
const char* const kChannelControls[] = {"unit_buff_icon", "unit_debuff_icon", "unit_other_buff_icon"};

// The ten bad-state slots, in the order they are tested.
struct BadStateSlot {
    // A plain function pointer, which the table's lambdas can convert to only because they capture
    // nothing.
    bool (*test)(BattleUnit* unit);
    const char* control;
    float yOffset;
    const char* anime;
};
// A row's index is the slot number under which the panel keeps the running animation. The tests
// are independent, so several rows can hold at once and play over the same control. The row count
// has to match BAD_STATE_SLOTS: a missing row would leave a null test, which updateBadStateIcon
// would call.
const BadStateSlot kBadStateSlots[PlayerPanel::BAD_STATE_SLOTS] = {
    {[](BattleUnit* u) { return u->isBadState(7); }, "unit_thum", 0, "unit_paralysis/anime"},
    {[](BattleUnit* u) { return u->isBadState(8); }, "unit_skill", 8, "unit_curse/anime"},
    {[](BattleUnit* u) { return u->isBadState(13); }, "unit_thum", 0, "unit_charm/anime"},
    {[](BattleUnit* u) { return u->isBadState(10); }, "unit_thum", 0, "unit_confusion/anime"},
    {[](BattleUnit* u) { return u->isBadState(14); }, "unit_thum", 0, "unit_restraint/anime"},
    {[](BattleUnit* u) { return u->getBadStateList().isOblivionQB(); }, "unit_thum", -5, "unit_oblivion_qb/anime"},
    {[](BattleUnit* u) { return u->getBadStateList().isOblivionSQB(); }, "unit_thum", -5, "unit_oblivion_sqb/anime"},
    {[](BattleUnit* u) { return u->getBadStateList().isOblivionXQB(); }, "unit_thum", -5, "unit_oblivion_xqb/anime"},
    {[](BattleUnit* u) { return u->getBadStateList().isOblivionALT(); }, "unit_thum", -5, "unit_oblivion_alt/anime"},
    {[](BattleUnit* u) { return u->getBadStateList().isOblivionLS(); }, "unit_thum", -5, "unit_oblivion_ls/anime"},
};

void showNode(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void hideIcon(BattleUnitState* state) {
    if (!state) return;
    showNode(state->getIcon(), false);
    showNode(state->getIconMask(), false);
}

// Icons sit by their top-left corner at a UI point.
void placeIcon(engine::Node* icon, const Vec2& ui) {
    if (!icon) return;
    // In engine space y grows upward, so the anchor (0, 1) is the icon's top-left corner.
    icon->setAnchorPoint(Vec2(0, 1));
    icon->setPosition(Coord::UItoCCS(ui));
}

// A panel without a strip reads a timer of 0 and so stays on the first state of each channel.
int iconTimer(PlayerPanelManager* strip) { return strip ? strip->getIconTimer() : 0; }

}  // namespace

// ================================================================ icons

void PlayerPanel::updateStateIcon() {
    if (_eventOff) return;
    updateBadStateIcon();
    updateBuffIcon();
    updateDebuffIcon();
    updateOtherIcon();
}

void PlayerPanel::initStateIcon() {
    // Index -1 equals no computed index, so the next pick in updateChannel counts as a change and
    // places its icon anew.
    for (Channel& channel : _channels) channel = Channel();
}

void PlayerPanel::updateBuffIcon() { updateChannel(BUFF); }
void PlayerPanel::updateDebuffIcon() { updateChannel(DEBUFF); }
void PlayerPanel::updateOtherIcon() { updateChannel(OTHER); }

void PlayerPanel::channelStates(ChannelKind kind, std::vector<BattleUnitState*>& states) const {
    // The append calls below only add to the buffer, which the caller reuses for other channels
    // and panels, so it has to be emptied first. With no unit it stays empty, and updateChannel
    // then lets go of the state it held.
    states.clear();
    if (!_drawUnit) return;
    switch (kind) {
    case BUFF:
        _drawUnit->appendStateIcons(1, states);
        break;
    case DEBUFF:
        _drawUnit->appendStateIcons(2, states);
        // Bad states share the debuff channel and follow the debuffs in the cycle: with two
        // debuffs and one bad state, index 2 is the bad state.
        _drawUnit->appendBadStateIcons(states);
        break;
    case OTHER:
        _drawUnit->appendStateIcons(3, states);
        break;
    }
}

void PlayerPanel::dropShown(BattleUnitState* state) {
    // The list's reference may be the last one, so callers clear the channel's pointer first and
    // do not touch the state afterwards.
    if (state) _shownStates.eraseObject(state);
}

bool PlayerPanel::isOffFrameShown() const { return _offFrame && _offFrame->isVisible(); }

void PlayerPanel::updateChannel(ChannelKind kind) {
    if (_eventOff) return;
    Channel& channel = _channels[kind];
    // A hidden panel keeps its state and index and hides only the nodes, so the same icon can come
    // back once the panel is visible.
    if (!_visible && channel.state) {
        hideIcon(channel.state);
        return;
    }
    // Every panel's three channels every frame: one kept buffer, read only
    // before anything below can call out.
    thread_local std::vector<BattleUnitState*> states;
    channelStates(kind, states);
    if (states.empty()) {
        if (channel.state) {
            BattleUnitState* gone = channel.state;
            channel.state = nullptr;
            dropShown(gone);
        }
        return;
    }
    // The strip's timer picks the state, which keeps all its panels in step. With three states,
    // timer 200 gives 200 / 90 = 2, the third state; timer 270 gives 3 % 3 = 0, the first again.
    // The empty list was turned away above, so the modulo never divides by zero.
    const int i = (iconTimer(_parent) / ICON_PERIOD) % int(states.size());
    BattleUnitState* s = states[size_t(i)];
    // Both are compared because the list can change under an unchanged index: when a lone state is
    // replaced by another, the index is 0 both times.
    if (i != channel.index || s != channel.state) {
        if (channel.state) {
            hideIcon(channel.state);
            BattleUnitState* gone = channel.state;
            channel.state = nullptr;
            dropShown(gone);
        }
        channel.index = i;
        channel.state = s;
        // The channel holds a bare pointer; this entry is the reference that keeps the state alive
        // while it is shown.
        _shownStates.pushBack(s);
        const LayoutCache* place = control(kChannelControls[kind]);
        placeIcon(s->getIcon(), place ? place->rect.origin : Vec2());
    }
    // Done on every call, not only on a change, since the hidden-panel branch above may have
    // hidden this same icon.
    showNode(channel.state->getIcon(), true);
    engine::Node* mask = channel.state->getIconMask();
    if (!mask) return;
    if (isOffFrameShown()) {
        engine::Node* icon = channel.state->getIcon();
        mask->setAnchorPoint(Vec2(0, 1));
        // The mask is not placed when the state is picked, so it takes over the icon's current
        // position whenever it is shown.
        if (icon) mask->setPosition(icon->getPosition());
        mask->setVisible(true);
    } else {
        mask->setVisible(false);
    }
}

// updateChannel places an icon only when its state changes, so icons already on show need this
// when the slot's controls are elsewhere. A state of no known channel, or one whose control is
// missing, goes to the UI origin.
void PlayerPanel::changeBuffIconPos() {
    for (BattleUnitState* state : _shownStates) {
        const char* name = nullptr;
        if (auto* buff = dynamic_cast<BattleUnitBuff*>(state)) {
            const int category = buff->getBuffCategory();
            if (category >= 1 && category <= 3) name = kChannelControls[category - 1];
        } else if (dynamic_cast<BattleUnitBadState*>(state)) {
            name = kChannelControls[DEBUFF];
        }
        const LayoutCache* place = name ? control(name) : nullptr;
        const Vec2 at = place ? place->rect.origin : Vec2();
        placeIcon(state->getIcon(), at);
        placeIcon(state->getIconMask(), at);
    }
}

// ================================================================ bad states

std::string PlayerPanel::getBadStateAnimeName(int slot) {
    // Slot 0 and any slot out of range share the first row's name, so slot 10 gives
    // "unit_paralysis/anime".
    if (slot < 1 || slot >= BAD_STATE_SLOTS) return kBadStateSlots[0].anime;
    return kBadStateSlots[slot].anime;
}

SSAnime* PlayerPanel::getBadStateAnime(int slot) const {
    const auto it = _badStateAnimes.find(slot);
    return it == _badStateAnimes.end() ? nullptr : it->second.get();
}

void PlayerPanel::updateBadStateIcon() {
    if (!_drawUnit || _eventOff) return;
    for (int slot = 0; slot < BAD_STATE_SLOTS; ++slot) {
        const BadStateSlot& row = kBadStateSlots[slot];
        // Runs for each slot on every update; both calls return at once when the slot is already
        // as wanted, so a running animation is not restarted.
        if (row.test(_drawUnit)) addBadStateAnime(slot, row.control, row.yOffset);
        else eraseBadStateAnime(slot);
    }
}

void PlayerPanel::addBadStateAnime(int slot, const std::string& name, float yOffset) {
    if (_badStateAnimes.count(slot)) return;
    const LayoutCache* place = control(name);
    if (!place) return;  // no place for it in this layout
    const engine::Rect& r = place->rect;
    // Centred on the control, then shifted by the row's offset. A control at y 20 with height 40
    // and an offset of 8 puts the animation at y 48.
    SSAnime* anime = GameUtils::createEffectSpriteStudioPermitMultiple(
        BAD_STATE_PACKAGE, getBadStateAnimeName(slot), r.origin.x + r.size.width / 2,
        r.origin.y + r.size.height / 2 + yOffset, getLayerID(), 110, 0, 0, 1.0f);
    if (!anime) return;
    _badStateAnimes[slot] = anime;
    if (!_visible) anime->setVisible(false);
    addScrlObject(anime);
}

void PlayerPanel::eraseBadStateAnime(int slot) {
    const auto it = _badStateAnimes.find(slot);
    if (it == _badStateAnimes.end()) return;
    // This extra reference keeps the animation alive through all the removals, until the function
    // returns.
    engine::RefPtr<SSAnime> anime = it->second;
    erasePartRecords({anime.get()});
    SSAnimeList::shared()->removeAnime(anime.get());
    anime->removeFromParent();
    _badStateAnimes.erase(it);
}

// ================================================================ shake

void PlayerPanel::setThumVibe() {
    // A shake under way is not restarted: a second chain would move the same thumbnail and draw
    // more battle randoms.
    if (_eventOff || !_thumNode || _vibeCount != 0) return;
    _vibeCount = SHAKE_JUMPS;
    setThumVibeCallFunc(SHAKE_JUMPS);
}

// Deliberately as the game always shook: offsets of -7 to +1 (not centred),
// and two draws of the shared battle random per jump, which moves every
// later battle draw.
void PlayerPanel::setThumVibeCallFunc(int count) {
    if (_eventOff) return;
    _vibeCount = count;
    if (!_thum) return;
    // The chain calls itself with one less after each jump. From 10 it makes ten jumps of 0.05
    // seconds and 20 draws, and the call with 0 puts the thumbnail back at its UI place and allows
    // a new shake.
    if (count < 1) {
        _vibeCount = 0;
        _thum->setPositionUI(_thumPos);
        return;
    }
    // Two separate statements fix the order of the draws, x before y; as arguments of one call
    // their order would be unspecified.
    const int r1 = GameUtils::getBattleRandom(0, 8);
    const int r2 = GameUtils::getBattleRandom(0, 8);
    // Measured from the resting place rather than the current position, so the jumps do not add up
    // to a drift.
    const Vec2 target(_thumBasePos.x + float(r1 - 7), _thumBasePos.y + float(r2 - 7));
    _thum->runAction(engine::Sequence::create(engine::MoveTo::create(SHAKE_STEP, target),
                                              engine::CallFunc::create([this, count] {
                                                  setThumVibeCallFunc(count - 1);
                                              })));
}
