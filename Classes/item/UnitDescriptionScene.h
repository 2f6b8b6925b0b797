#pragma once
#include "base/Ref.h"
#include "base/RefVector.h"
#include "item/DescriptionBaseScene.h"
#include "master/UnitMst.h"

// The dictionary page of a unit, paging through the list it came from.
// Least form: keeps the list and the record; shows nothing yet.
class UnitDescriptionScene : public DescriptionBaseScene {
public:
    UnitDescriptionScene() { setName("UnitDescriptionScene"); }

    // The list and the record are retained.
    void setParams(const engine::RefVector<UnitMst>& list, UnitMst* record) {
        _list = list;
        _record = record;
    }
    UnitMst* getUnitMst() const { return _record.get(); }
    const engine::RefVector<UnitMst>& getList() const { return _list; }
    // Whether the page may show its party-combo button (true at construction).
    void setXqbBtnEnable(bool on) { _xqbBtnEnable = on; }
    bool getXqbBtnEnable() const { return _xqbBtnEnable; }

private:
    bool _xqbBtnEnable = true;
    engine::RefVector<UnitMst> _list;
    engine::RefPtr<UnitMst> _record;
};
