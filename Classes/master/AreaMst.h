#pragma once
#include "base/Ref.h"
#include "master/GenericCCMap.h"
#include "master/MstRecord.h"

// Filled by code, not yet by a loader: no keys.
#define TV2_AREA_FIELDS(X)              \
    X(KEEP, int, AreaID, "")            \
    X(KEEP, int, AreaType, "")          \
    X(KEEP, int, ParentAreaID, "")

// One area of the world map: its type and the area it sits in (parent 0
// for a root area).
// Least form: the id, type and parent the mission rules walk now, not yet
// the display fields, the loader and the active-list builders.
class AreaMst : public engine::Ref {
    TV2_MST_FIELDS(AreaMst, TV2_AREA_FIELDS)
    bool IsInAreaType(int type) const { return m_AreaType == type; }
};

// "F_AREA_MST": areas by id.
class AreaMstList : public GenericCCMap<int, AreaMst> {
public:
    static AreaMstList* shared();
    // Takes over the caller's reference.
    void addObject(AreaMst* record) { GenericCCMap<int, AreaMst>::addObject(record->getAreaID(), record); }
    // The area at the top of the parent chain of areaID; null when a link
    // is missing. A chain that loops ends at the first area seen again.
    AreaMst* getRootArea(int areaID) const;
    // An area of the Quelhun mode exists. Least form: false until the area
    // records carry their mode.
    bool isExistQuelhun() const { return false; }
};
