#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/MstShapes.h"

// What the unit screens show beside the unit record: per-screen picture
// placements, explanation and comment texts, alternative pictures.

// The unit picture a record is for (picture number 0: the normal one).
#define TV2_UNIT_PICTURE_FIELDS(X)       \
    X(VIRT, int, UnitID, "pn16CNah")     \
    X(VIRT, int, OtherImageNum, "0vzt3dFb")

#define TV2_UNIT_DISP_POS_FIELDS(X) TV2_UNIT_PICTURE_FIELDS(X) TV2_MST_SCENE_PLACEMENT_FIELDS(X)

// DownloadComment is shown while files download.
#define TV2_UNIT_EXPLAIN_FIELDS(X)                      \
    X(VAL, int, UnitID, "pn16CNah")                     \
    X(VAL, std::string, ExplainText1, "9PsmH7tz")       \
    X(VAL, std::string, UnitDesc, "KU6tcDu4")           \
    X(VAL, std::string, ShortInfo, "8Juzm9Zy")          \
    X(VAL, std::string, ExplainText4, "3pBmwuD0")       \
    X(VAL, std::string, Comment2, "gb0qGa1W")           \
    X(VAL, std::string, Comment3, "0pMem1xg")           \
    X(VAL, std::string, Comment1, "ZEzhmS53")           \
    X(VAL, std::string, ExplainText5, "kCU58MEg")       \
    X(VAL, std::string, ExplainText6, "1BMQW4Xh")       \
    X(VAL, std::string, ExplainText7, "DUksG72f")       \
    X(VAL, std::string, DownloadComment, "T2hpnK5Z")

// NeedSwithInfo: the switch condition that would offer the picture.
#define TV2_UNIT_OTHER_IMG_FIELDS(X) \
    TV2_UNIT_PICTURE_FIELDS(X)       \
    TV2_MST_FACE_FOOT_FIELDS(X)      \
    X(VIRT, std::string, NeedSwithInfo, "43sXhoyB")

// Where a unit's picture stands on one kind of screen.
class UnitDispPosMst : public engine::Ref, public MstScenePlacement {
    TV2_MST_FIELDS(UnitDispPosMst, TV2_UNIT_DISP_POS_FIELDS)
};

// "F_UNIT_DISP_POS_MST" (and the reply group "yXJ7sT2W", which replaces
// the whole table): placements in file order.
class UnitDispPosMstList : public MstVectorTable<UnitDispPosMstList, UnitDispPosMst> {
    TV2_MST_TABLE(UnitDispPosMstList, "F_UNIT_DISP_POS_MST", "dFR18YM5")
    using GenericCCVector<UnitDispPosMst>::getObject;  // by position
    // The first placement of the unit for the screen kind, or null.
    UnitDispPosMst* getObject(int unitID, int sceneType) const;
};

using UnitDispPosMstResponse = UnitDispPosMstList::Reader;

// A unit's explanation texts and its three lines of words.
class UnitExplainMst : public engine::Ref {
    TV2_MST_FIELDS(UnitExplainMst, TV2_UNIT_EXPLAIN_FIELDS)
};

// "F_UNIT_EXPLAIN_MST": explanations by unit id.
class UnitExplainMstList : public MstMapTable<UnitExplainMstList, int, UnitExplainMst> {
    TV2_MST_TABLE(UnitExplainMstList, "F_UNIT_EXPLAIN_MST", "jKi4Rwp3")
    static int recordKey(const UnitExplainMst& r) { return r.getUnitID(); }
    // In map order, every explanation with a download comment whose unit
    // exists and is listed in the dictionary.
    std::vector<UnitExplainMst*> getDownloadCommnetList() const;
};

using UnitExplainMstResponse = UnitExplainMstList::Reader;

// An alternative picture of a unit and its face and foot placements.
class UnitOtherImgMst : public engine::Ref, public MstFaceFootPlacements {
    TV2_MST_FIELDS(UnitOtherImgMst, TV2_UNIT_OTHER_IMG_FIELDS)
};

// "F_UNIT_OTHER_IMG_MST": alternative pictures in file order. They are kept
// but never offered: getList answers no picture for any unit.
class UnitOtherImgMstList : public MstVectorTable<UnitOtherImgMstList, UnitOtherImgMst> {
    TV2_MST_TABLE(UnitOtherImgMstList, "F_UNIT_OTHER_IMG_MST", "J8ZcKdk3")
    std::vector<UnitOtherImgMst*> getList(int) const { return {}; }
};

using UnitOtherImgMstResponse = UnitOtherImgMstList::Reader;
