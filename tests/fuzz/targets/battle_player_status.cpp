// A player unit's status text of a suspend record (PlayerUnit::
// parseSuspendStatusStr: unit id, trance turns, guest deck and guest id),
// read by a unit of its own id as a resumed battle reads it; what it applied
// is written out, and that text read into a fresh unit writes out the same.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/PlayerUnit.h"
#include "master/UnitMst.h"

#include <cstdlib>

namespace {

constexpr int kOwnUnit = 10010;

void addUnit(int id) {
    auto* unit = new UnitMst();
    unit->setUnitID(id);
    unit->setMaxLv(1);
    unit->setHpMin(100);
    unit->setHpMax(100);
    UnitMstList::shared()->addObject(unit);
}

PlayerUnit* freshUnit() {
    auto* unit = new PlayerUnit();
    unit->setUnitID(kOwnUnit);
    return unit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), addUnit(kOwnUnit), addUnit(10011), addUnit(20001), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    engine::RefPtr<PlayerUnit> unit = engine::adoptRef(freshUnit());
    unit->parseSuspendStatusStr(text);
    const std::string written = unit->getSuspendStatusStr();
    engine::RefPtr<PlayerUnit> again = engine::adoptRef(freshUnit());
    again->parseSuspendStatusStr(written);
    if (again->getUnitID() != unit->getUnitID()) std::abort();
    // The text keeps six digits of the turns, so the written text, not the
    // one read, is what must come back the same.
    if (again->getSuspendStatusStr() != written) std::abort();
    tv2fuzz::drainPool();
    return 0;
}
