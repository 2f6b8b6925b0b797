/*
 * Keeps one replaceable maker function and forwards each dialog request to it.
 */
#include "scene/ArmsSortPages.h"

#include <utility>

namespace {
// The static is built on first use, so a maker can be installed at any point of startup.
ArmsSortPages::CreateSortMaker& createSortMaker() {
    static ArmsSortPages::CreateSortMaker maker;
    return maker;
}
}  // namespace

void ArmsSortPages::setCreateSortMaker(CreateSortMaker maker) { createSortMaker() = std::move(maker); }

SortFilterBaseScene* ArmsSortPages::makeCreateSort(int firstLayer, int endLayer, int sceneId) {
    return createSortMaker() ? createSortMaker()(firstLayer, endLayer, sceneId) : nullptr;
}
