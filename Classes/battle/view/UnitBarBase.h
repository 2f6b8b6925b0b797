#pragma once
#include "core/Node.h"

// The bar a battle unit shows over itself (hit points and the like).
// Least form: a plain node that the UI caches store and show or hide; the
// gauges and their updates come with the battle presentation.
class UnitBarBase : public engine::Node {
public:
    static UnitBarBase* create();

protected:
    UnitBarBase() = default;
};
