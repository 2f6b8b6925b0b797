#include "scene/UnitGetScreens.h"

#include <utility>

namespace {
UnitGetScreens::Maker& makerOf(UnitGetScreens::Kind kind) {
    static UnitGetScreens::Maker makers[UnitGetScreens::KIND_COUNT];
    return makers[static_cast<int>(kind)];
}
}  // namespace

void UnitGetScreens::setMaker(Kind kind, Maker maker) { makerOf(kind) = std::move(maker); }

GameScene* UnitGetScreens::make(Kind kind, int unitID, int layerOffset) {
    const Maker& maker = makerOf(kind);
    return maker ? maker(unitID, layerOffset) : nullptr;
}
