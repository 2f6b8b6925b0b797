/*
 * Takes the listed nodes off their parents when the view dies.
 */
#include "script/BgViewPos.h"

BgViewPos::~BgViewPos() {
    for (auto& node : _extraNodes)
        if (node->getParent()) node->removeFromParentAndCleanup(true);
    _extraNodes.clear();
}
