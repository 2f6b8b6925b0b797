#include "master/UnitDisplayMst.h"

#include "master/UnitMst.h"

const MstKeyTable<UnitDispPosMst>& UnitDispPosMstList::keyTable() {
    static const MstKeyTable<UnitDispPosMst> table{
        "F_UNIT_DISP_POS_MST",
        "dFR18YM5",
        {
            {"pn16CNah", &UnitDispPosMst::setUnitID},
            {"0vzt3dFb", &UnitDispPosMst::setOtherImageNum},
            {"aSJp1i9m", &UnitDispPosMst::setSceneType},
            {"0I4MtuDa", &UnitDispPosMst::setDispStatus},
        },
    };
    return table;
}

UnitDispPosMst* UnitDispPosMstList::getObject(int unitID, int sceneType) const {
    for (UnitDispPosMst* placement : *this) {
        if (placement->getUnitID() == unitID && placement->getSceneType() == sceneType) return placement;
    }
    return nullptr;
}

const MstKeyTable<UnitExplainMst>& UnitExplainMstList::keyTable() {
    static const MstKeyTable<UnitExplainMst> table{
        "F_UNIT_EXPLAIN_MST",
        "jKi4Rwp3",
        {
            {"pn16CNah", &UnitExplainMst::setUnitID},
            {"9PsmH7tz", &UnitExplainMst::setExplainText1},
            {"KU6tcDu4", &UnitExplainMst::setUnitDesc},
            {"8Juzm9Zy", &UnitExplainMst::setShortInfo},
            {"3pBmwuD0", &UnitExplainMst::setExplainText4},
            {"gb0qGa1W", &UnitExplainMst::setComment2},
            {"0pMem1xg", &UnitExplainMst::setComment3},
            {"ZEzhmS53", &UnitExplainMst::setComment1},
            {"kCU58MEg", &UnitExplainMst::setExplainText5},
            {"1BMQW4Xh", &UnitExplainMst::setExplainText6},
            {"DUksG72f", &UnitExplainMst::setExplainText7},
            {"T2hpnK5Z", &UnitExplainMst::setDownloadComment},
        },
    };
    return table;
}

std::vector<UnitExplainMst*> UnitExplainMstList::getDownloadCommnetList() const {
    std::vector<UnitExplainMst*> list;
    for (const auto& entry : *this) {
        UnitExplainMst* explain = entry.second;
        if (explain->getDownloadComment().empty()) continue;
        const UnitMst* unit = UnitMstList::shared()->getObject(explain->getUnitID());
        if (unit && unit->getDictionaryFlag() != 0) list.push_back(explain);
    }
    return list;
}

const MstKeyTable<UnitOtherImgMst>& UnitOtherImgMstList::keyTable() {
    static const MstKeyTable<UnitOtherImgMst> table{
        "F_UNIT_OTHER_IMG_MST",
        "J8ZcKdk3",
        {
            {"pn16CNah", &UnitOtherImgMst::setUnitID},
            {"0vzt3dFb", &UnitOtherImgMst::setOtherImageNum},
            {"v29WxbPd", &UnitOtherImgMst::setFaceDispStatus},
            {"pxt0BQ8I", &UnitOtherImgMst::setFootDispStatus},
            {"43sXhoyB", &UnitOtherImgMst::setNeedSwithInfo},
        },
    };
    return table;
}

std::vector<UnitOtherImgMst*> UnitOtherImgMstList::getList(int) const {
    return {};  // alternative pictures are not offered
}
