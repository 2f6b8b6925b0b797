// What the fight shows besides its units: the hit effects and the skill
// cut-ins as they join their lists, and the stand-in cut-in overlay.
#include <algorithm>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "battle/view/BattleCutinData.h"
#include "battle/view/BattleEffectList.h"
#include "ui/LayoutCacheList.h"

namespace battleharness {

namespace {

// The cut-in overlay's layer and its three places on the 640-wide field.
constexpr int kCutinLayer = 30;
const engine::Rect kIllustrationPlace(0, 260, 640, 420);
const engine::Rect kEffectPlace(0, 360, 640, 120);
const engine::Rect kNamePlace(0, 480, 640, 48);

// Matches by address, not by content. The lists passed in hold references to their items, so an
// address found there cannot belong to a newer object that took over freed memory.
template <class T>
bool holds(const std::vector<engine::RefPtr<T>>& seen, const T* item) {
    return std::any_of(seen.begin(), seen.end(), [item](const engine::RefPtr<T>& s) { return s.get() == item; });
}

std::string point(float x, float y) { return std::to_string(int(x)) + "," + std::to_string(int(y)); }

// Tries the known kinds in turn and answers an empty string for any other, which the caller takes
// as nothing to print. Coordinates lose their fraction toward zero: a miss of type 2 at (100.7,
// 50.2) reads "miss 2 100,50".
std::string effectText(const BattleBaseEffect* e) {
    if (auto* c = dynamic_cast<const BattleCriticalEffect*>(e))
        return "critical " + point(c->getEffectX(), c->getEffectY()) + " wait=" + std::to_string(c->getWaitCount());
    if (auto* m = dynamic_cast<const BattleMissEffect*>(e))
        return "miss " + std::to_string(m->getMissType()) + " " + point(m->getEffectX(), m->getEffectY());
    if (auto* s = dynamic_cast<const BattleSparkEffect*>(e))
        return "spark " + std::to_string(s->getSparkType()) + " " + point(s->getEffectX(), s->getEffectY());
    return "";
}

// Either part of an entry may be null: without a label the name is empty and z is 0, and without
// an effect a dash stands in its place.
std::string cutinText(const BattleCutinData* entry) {
    const StringLabelList* label = entry->getLabel();
    const SSAnime* effect = entry->getEffect();
    return "cutin " + (label ? label->getString() : std::string()) +
           " z=" + std::to_string(label ? label->getLocalZOrder() : 0) +
           " effect=" + (effect ? effect->getAnimeName() : std::string("-"));
}

}  // namespace

// Empties the manager's queue of waiting cut-in units. The loop ends only when the manager has no
// top unit left, so each unit must be deleted from the queue once its cut-in is added. All units
// of one call share the same three layouts.
void presentSkillCutins(BattleManager& manager) {
    const engine::RefPtr<LayoutCache> illustration = engine::adoptRef(new LayoutCache(kIllustrationPlace, 0));
    const engine::RefPtr<LayoutCache> effect = engine::adoptRef(new LayoutCache(kEffectPlace, 0));
    const engine::RefPtr<LayoutCache> name = engine::adoptRef(new LayoutCache(kNamePlace, 0));
    while (BattleUnit* unit = manager.getTopSkillCutinUnit()) {
        BattleCutinUtil::skillCutinAdd(unit, illustration.get(), effect.get(), name.get(), kCutinLayer, 0);
        manager.delSkillCutinUnit(unit);
    }
}

// Compares the two lists with what the previous call saw and writes a line for each newcomer. It
// has to run every frame: an item that joins and leaves between two calls is never seen, and one
// that leaves and later returns is reported again.
std::string shownEffectLines(FrameLoop& loop, int frame) {
    std::string out;
    const std::string at = std::to_string(frame) + " ";
    std::vector<engine::RefPtr<BattleBaseEffect>> effects;
    BattleEffectList* list = BattleEffectList::shared();
    for (int i = 0; i < list->getCount(); ++i) {
        BattleBaseEffect* e = list->getObject(i);
        // Kept before the check for known items, so that an effect already reported stays in the
        // new snapshot. Otherwise it would be missing there and count as new on the next call.
        effects.emplace_back(e);
        if (holds(loop.effects, e)) continue;
        const std::string text = effectText(e);
        if (!text.empty()) out += at + "effect " + text + "\n";
    }
    // This frame's snapshot becomes the one to compare with next time; the old references go when
    // the local vector does.
    loop.effects.swap(effects);
    std::vector<engine::RefPtr<BattleCutinData>> cutins;
    for (BattleCutinData* entry : BattleCutinDataList::shared()->getList()) {
        cutins.emplace_back(entry);
        if (!holds(loop.cutins, entry)) out += at + cutinText(entry) + "\n";
    }
    loop.cutins.swap(cutins);
    return out;
}

}  // namespace battleharness
