/*
 * Forwards page requests to two replaceable maker functions held for the whole program. Installing
 * a maker drops the one before it, and installing an empty one makes the matching request return
 * null again.
 */
#include "scene/SpherePages.h"

#include <utility>

namespace {
// Built on the first call, so installing a maker does not depend on the order of static
// initialisation.
SpherePages::DetailMaker& detailMaker() {
    static SpherePages::DetailMaker maker;
    return maker;
}
SpherePages::SortMaker& sortMaker() {
    static SpherePages::SortMaker maker;
    return maker;
}
}  // namespace

void SpherePages::setDetailMaker(DetailMaker maker) { detailMaker() = std::move(maker); }

void SpherePages::setSortMaker(SortMaker maker) { sortMaker() = std::move(maker); }

GameScene* SpherePages::makeDetail(UserSphereInfo* sphere, int returnLayer) {
    return detailMaker() ? detailMaker()(sphere, returnLayer) : nullptr;
}

GameScene* SpherePages::makeSort(int firstLayer, int endLayer, int sceneId, const std::string& subHeaderText) {
    return sortMaker() ? sortMaker()(firstLayer, endLayer, sceneId, subHeaderText) : nullptr;
}
