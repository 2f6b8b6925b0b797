/*
 * Keeps one replaceable factory function per page and calls it when a home screen asks for that
 * page. The set methods and the make methods share the single Makers object behind makers(), so a
 * page can be made only after its maker has been set.
 */
#include "scene/ProfilePages.h"

#include <utility>

namespace {
struct Makers {
    ProfilePages::BackMaker appearance;
    ProfilePages::BackMaker partnerName;
    ProfilePages::HelperArmsMaker helperArms;
    ProfilePages::SortMaker unitDictSort;
    ProfilePages::SortMaker armsDictSort;
};
Makers& makers() {
    // Built on the first call, so a maker may be set at any point of start-up, even from another
    // static's constructor.
    static Makers m;
    return m;
}
}  // namespace

void ProfilePages::setAppearanceMaker(BackMaker maker) { makers().appearance = std::move(maker); }
void ProfilePages::setPartnerNameMaker(BackMaker maker) { makers().partnerName = std::move(maker); }
void ProfilePages::setHelperArmsMaker(HelperArmsMaker maker) { makers().helperArms = std::move(maker); }
void ProfilePages::setUnitDictSortMaker(SortMaker maker) { makers().unitDictSort = std::move(maker); }
void ProfilePages::setArmsDictSortMaker(SortMaker maker) { makers().armsDictSort = std::move(maker); }

GameScene* ProfilePages::makeAppearance(int backSceneID) {
    // Calling an empty std::function throws, hence the test first; setting an empty maker
    // uninstalls the page.
    return makers().appearance ? makers().appearance(backSceneID) : nullptr;
}
GameScene* ProfilePages::makePartnerName(int backSceneID) {
    return makers().partnerName ? makers().partnerName(backSceneID) : nullptr;
}
GameScene* ProfilePages::makeHelperArms(int slot) { return makers().helperArms ? makers().helperArms(slot) : nullptr; }
GameScene* ProfilePages::makeUnitDictSort(int firstLayer, int lastLayer, int sceneId) {
    return makers().unitDictSort ? makers().unitDictSort(firstLayer, lastLayer, sceneId) : nullptr;
}
GameScene* ProfilePages::makeArmsDictSort(int firstLayer, int lastLayer, int sceneId) {
    return makers().armsDictSort ? makers().armsDictSort(firstLayer, lastLayer, sceneId) : nullptr;
}
