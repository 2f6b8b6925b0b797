#pragma once
#include "base/Ref.h"

class XQBMst;

// What a party-combo list of the library asks of the shared row drawer: in
// the catalogue variant a row shows the catalogue block instead of its cost
// gauge and type icon. Autoreleased on creation.
class XqbListExt : public engine::Ref {
public:
    static XqbListExt* create();

    int getUnitID() const { return _unitID; }
    void setUnitID(int id) { _unitID = id; }
    bool getCatalogFlg() const { return _catalog; }
    void setCatalogFlg(bool on) { _catalog = on; }
    bool isCatalog() const { return _catalog; }
    // The notice that the unit takes no part in the combo, or an empty
    // label when it does.
    void drawCatalog(int layer, float x, float y, const XQBMst* combo, int z) const;

protected:
    XqbListExt() = default;

private:
    int _unitID = 0;
    bool _catalog = false;
};
