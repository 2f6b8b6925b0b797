/*
 * Keeps the dialog's maker in a function-local static, built on first use, and hands it the
 * opener's values unchanged.
 */
#include "scene/ListConfirmScreens.h"

#include <utility>

namespace {
ListConfirmScreens::Maker& maker() {
    static ListConfirmScreens::Maker installed;
    return installed;
}
}  // namespace

void ListConfirmScreens::setMaker(Maker made) { maker() = std::move(made); }

GameScene* ListConfirmScreens::make(const Params& params) {
    const Maker& made = maker();
    return made ? made(params) : nullptr;
}
