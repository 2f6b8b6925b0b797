// The package's particle draw: the tree's draw step fills this frame's draw
// lists, then the package's draw order runs each list.
#include <algorithm>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {
namespace {

using Lists = PackageInstance::ParticleDrawList[kParticleDrawPriorityCount];

// Strictly less-than, as std::sort requires; entries of equal depth may therefore come out in
// either order.
bool Ascending(const PackageInstance::ParticleSortObject& a, const PackageInstance::ParticleSortObject& b) {
    return a.m_Depth < b.m_Depth;
}

// Both depth orders share one ascending sort and differ only in the walk. Depths 5, 1, 3 are
// sorted to 1, 3, 5, and walking backward draws 5, 3, 1. Sorting stays inside a list, so a lower
// priority index is drawn first whatever the depths.
template <bool kSort, bool kBackward>
void RunLists(Lists& lists) {
    for (PackageInstance::ParticleDrawList& list : lists) {
        if (list.SortObjects == nullptr || list.FilledCount <= 0) continue;
        PackageInstance::ParticleSortObject* first = list.SortObjects;
        PackageInstance::ParticleSortObject* last = first + list.FilledCount;
        if (kSort) std::sort(first, last, Ascending);
        if (kBackward) {
            for (PackageInstance::ParticleSortObject* p = last; p != first;) (--p)->m_pParticleUnit->ExecuteDraw();
        } else {
            for (PackageInstance::ParticleSortObject* p = first; p != last; ++p) p->m_pParticleUnit->ExecuteDraw();
        }
    }
}

}  // namespace

void PackageInstance::DrawOrder_Added(Lists& lists, bool) { RunLists<false, false>(lists); }
void PackageInstance::DrawOrder_Reversed(Lists& lists, bool) { RunLists<false, true>(lists); }
void PackageInstance::DrawOrder_DepthFarFirst(Lists& lists, bool reverse) {
    if (reverse) RunLists<true, false>(lists);
    else RunLists<true, true>(lists);
}
void PackageInstance::DrawOrder_DepthNearFirst(Lists& lists, bool reverse) {
    if (reverse) RunLists<true, true>(lists);
    else RunLists<true, false>(lists);
}
const PackageInstance::DrawOrderProc PackageInstance::DrawOrderProcTbl[4] = {
    &PackageInstance::DrawOrder_Added, &PackageInstance::DrawOrder_Reversed, &PackageInstance::DrawOrder_DepthFarFirst,
    &PackageInstance::DrawOrder_DepthNearFirst};

// The bounds are checked before the table is indexed, and a refusal leaves the list unchanged.
bool PackageInstance::AppendToDrawList(uint32_t type, uint32_t priority, ParticleUnit* unit, float depth) {
    if (m_pDrawLists == nullptr || type >= kParticleDrawTypeCount || priority >= kParticleDrawPriorityCount)
        return false;
    ParticleDrawList& list = m_pDrawLists->Lists[type][priority];
    // Storage is this frame's, sized by Count at the update: a unit that
    // registered later waits for the next frame.
    if (list.SortObjects == nullptr || list.FilledCount >= list.Count) return false;
    list.SortObjects[list.FilledCount++] = ParticleSortObject{unit, depth};
    return true;
}

// Can be called once per draw type in a frame, reusing the arrays that Update provided.
void PackageInstance::DrawByParticleDrawType(uint32_t type) {
    if (m_pDrawLists == nullptr || type >= kParticleDrawTypeCount) return;
    // The fill counts of both draw types are cleared, so a second call does not draw the entries
    // of the first again. Count and the storage stay as they are.
    for (auto& set : m_pDrawLists->Lists)
        for (ParticleDrawList& list : set) list.FilledCount = 0;
    // This walk through the tree has to finish before a list is run, because sorting needs the
    // complete set of entries.
    BaseInstance::Draw();
    const bool reverse = Engine::m_pWorkData != nullptr && Engine::m_pWorkData->parameter.ReverseDepthSort != 0;
    // The mask keeps the order within the four table entries.
    DrawOrderProcTbl[m_pPackageData->GetDrawOrder() & 3](m_pDrawLists->Lists[type], reverse);
}

}  // namespace MIRNCore
