/*
 * Keeps the running skill cut-ins and takes them down again. skillCutinUpdate looks for entries
 * that have played out, skillCutinDrawDel removes their pictures, and the shared list then forgets
 * them. Resource and animation names come from one table indexed by element. Pause and resume act
 * on the name labels of the listed entries.
 */
#include "battle/view/BattleCutinData.h"

#include "core/ActionManager.h"
#include "lib/anime/SSAnimeList.h"

namespace {

struct ElementNames {
    const char* package;
    const char* animation;
    const char* back;
};

// Index 0 is fire, which also stands for any unknown element.
constexpr ElementNames kNames[] = {
    {"qb_base_fx_fire.ssbp", "qb_fire/anime", "sqb_fire_back/anime"},
    {"qb_base_fx_water.ssbp", "qb_water/anime", "sqb_water_back/anime"},
    {"qb_base_fx_tree.ssbp", "qb_tree/anime", "sqb_tree_back/anime"},
    {"qb_base_fx_thunder.ssbp", "qb_thunder/anime", "sqb_thunder_back/anime"},
    {"qb_base_fx_light.ssbp", "qb_light/anime", "sqb_light_back/anime"},
    {"qb_base_fx_dark.ssbp", "qb_dark/anime", "sqb_dark_back/anime"},
};

// Elements count from 1 and the table from 0: element 2 reads index 1 (water), while 0 or 7 falls
// back to index 0.
const ElementNames& namesOf(int element) { return kNames[element >= 1 && element <= 6 ? element - 1 : 0]; }

void takeOff(engine::Node* node) {
    node->stopAllActions();
    node->removeFromParent();
}

void dropPlayer(SSAnime* player) {
    if (!player) return;
    // Taken off its parent first, then dropped from the animation list, which may hold the last
    // reference.
    takeOff(player);
    SSAnimeList::shared()->removeAnime(player);
}

bool finished(const BattleCutinData* entry) {
    SSAnime* effect = entry->getEffect();
    // A player that has not started yet is not finished, although it is not playing either. A null
    // effect passes this test, and the sprites alone decide.
    if (effect && !(effect->isStart() && !effect->isPlaying())) return false;
    for (engine::Node* sprite : entry->getSprites())
        if (sprite->getNumberOfRunningActions() > 0) return false;
    return true;
}

}  // namespace

// --- entries

BattleCutinData* BattleCutinData::create(SSAnime* effect, StringLabelList* label,
                                         const std::vector<engine::Node*>& sprites, SSAnime* backEffect) {
    auto* entry = new BattleCutinData();
    entry->_effect = effect;
    // Recorded now, because the weak reference cannot later tell a player that has gone from one
    // that never existed.
    entry->_hadEffect = effect != nullptr;
    entry->_label = label;
    for (engine::Node* sprite : sprites) entry->_sprites.pushBack(sprite);
    entry->_backEffect = backEffect;
    entry->autorelease();
    return entry;
}

void BattleCutinData::clear() {
    _effect = engine::WeakRef<SSAnime>();
    _backEffect = engine::WeakRef<SSAnime>();
    _label.reset();
    _sprites.clear();
}

void BattleCutinDataList::addObject(BattleCutinData* entry) {
    if (entry) _list.pushBack(entry);
}

void BattleCutinDataList::remove(BattleCutinData* entry) {
    _list.eraseObject(entry);
    // The z base returns to 0 only when nothing is left. While an older cut-in still runs, the
    // next one must keep stacking above it.
    if (_list.empty()) _backZorder = 0;
}

void BattleCutinDataList::removeAllObjects() {
    _list.clear();
    _backZorder = 0;
}

// --- names

std::string BattleCutinUtil::getResourceName(int element, bool) { return namesOf(element).package; }

std::string BattleCutinUtil::getAnimeName(int element, bool extra, bool) {
    // The extra form only puts an "s" in front: "qb_fire/anime" becomes "sqb_fire/anime".
    return std::string(extra ? "s" : "") + namesOf(element).animation;
}

std::string BattleCutinUtil::getAnimeBackName(int element, bool flag, bool) {
    return flag ? namesOf(element).back : "";
}

// --- steps

void BattleCutinUtil::skillCutinUpdate() {
    BattleCutinDataList* list = BattleCutinDataList::shared();
    // getList returns a copy, so removing from the list inside the loop is fine, and the copy
    // keeps the entry alive while its pictures are taken down.
    for (BattleCutinData* entry : list->getList()) {
        if (!finished(entry)) continue;
        skillCutinDrawDel(entry);
        list->remove(entry);
    }
}

void BattleCutinUtil::skillCutinDrawDel(BattleCutinData* entry) {
    if (!entry) return;
    dropPlayer(entry->getEffect());
    dropPlayer(entry->getBackEffect());
    if (StringLabelList* label = entry->getLabel()) {
        label->stopStringActions();
        takeOff(label);
    }
    for (engine::Node* sprite : entry->getSprites()) takeOff(sprite);
    entry->clear();
}

void BattleCutinUtil::skillCutinAllDel() {
    BattleCutinDataList* list = BattleCutinDataList::shared();
    for (BattleCutinData* entry : list->getList()) {
        // Judged by how the entry was made, so one whose player has already gone is still removed
        // here.
        if (!entry->hadEffect()) continue;
        skillCutinDrawDel(entry);
        list->remove(entry);
    }
}

// The name's flight runs on its driver; the label's own actions go with it.
void BattleCutinUtil::pause() {
    for (BattleCutinData* entry : BattleCutinDataList::shared()->getList()) {
        if (StringLabelList* label = entry->getLabel()) {
            label->getActionManager()->pauseTarget(label);
            label->pauseAnime();
        }
    }
}

void BattleCutinUtil::resume() {
    for (BattleCutinData* entry : BattleCutinDataList::shared()->getList()) {
        if (StringLabelList* label = entry->getLabel()) {
            label->getActionManager()->resumeTarget(label);
            label->resumeAnime();
        }
    }
}
