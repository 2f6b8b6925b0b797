/*
 * Holds one replaceable maker in a function-local static, which is built on first use and so is
 * ready whatever the start-up order.
 */
#include "scene/ItemDetailPages.h"

#include <utility>

namespace {
ItemDetailPages::Maker& maker() {
    static ItemDetailPages::Maker m;
    return m;
}
}  // namespace

void ItemDetailPages::setMaker(Maker m) { maker() = std::move(m); }

GameScene* ItemDetailPages::make(UserItemInfo* stack, const ItemBaseMst* master, int layer) {
    return maker() ? maker()(stack, master, layer) : nullptr;
}
