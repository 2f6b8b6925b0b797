#pragma once
#include "base/Ref.h"
#include "base/RefVector.h"
#include "item/DescriptionBaseScene.h"
#include "master/ArmsMst.h"

// The dictionary page of an arms, paging through the list it came from.
// Least form: keeps the list and the record; shows nothing yet.
class ArmDescriptionScene : public DescriptionBaseScene {
public:
    ArmDescriptionScene() { setName("ArmDescriptionScene"); }

    // The list and the record are retained.
    void setParams(const engine::RefVector<ArmsMst>& list, ArmsMst* record) {
        _list = list;
        _record = record;
    }
    ArmsMst* getArmsMst() const { return _record.get(); }
    const engine::RefVector<ArmsMst>& getList() const { return _list; }

private:
    engine::RefVector<ArmsMst> _list;
    engine::RefPtr<ArmsMst> _record;
};
