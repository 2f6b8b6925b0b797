#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "master/MstShapes.h"

// What the unit screens show beside the unit record: per-screen picture
// placements, explanation and comment texts, alternative pictures.

// The picture of a unit a record is for; picture number 0 is the normal
// picture.
#define TV2_UNIT_PICTURE_FIELDS(X)       \
    X(VIRT, int, UnitID, "pn16CNah")     \
    X(VIRT, int, OtherImageNum, "0vzt3dFb")

#define TV2_UNIT_DISP_POS_FIELDS(X) \
    TV2_UNIT_PICTURE_FIELDS(X)      \
    TV2_MST_SCENE_PLACEMENT_FIELDS(X)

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

// NeedSwithInfo: the switch condition under which the picture would be
// offered.
#define TV2_UNIT_OTHER_IMG_FIELDS(X) \
    TV2_UNIT_PICTURE_FIELDS(X)       \
    TV2_MST_FACE_FOOT_FIELDS(X)      \
    X(VIRT, std::string, NeedSwithInfo, "43sXhoyB")

// Where a unit's picture stands on one kind of screen.
class UnitDispPosMst : public engine::Ref {
public:
    virtual int getUnitID() const { return _unitID; }
    virtual void setUnitID(int v) { _unitID = v; }
    // 0: the normal picture.
    virtual int getOtherImageNum() const { return _otherImageNum; }
    virtual void setOtherImageNum(int v) { _otherImageNum = v; }
    virtual int getSceneType() const { return _sceneType; }
    virtual void setSceneType(int v) { _sceneType = v; }

    // "x,y,scale in percent", kept as its non-empty pieces.
    void setDispStatus(const std::string& v) { _dispStatus.setText(v); }
    const std::vector<std::string>& getDispStatus() const { return _dispStatus.getValues(); }
    engine::Vec2 getDispPos() const { return _dispStatus.getPos(); }
    float getDispScale() const { return _dispStatus.getScale(); }

private:
    int _unitID = 0;
    int _otherImageNum = 0;
    int _sceneType = 0;
    MstDispStatus _dispStatus;
};

// "F_UNIT_DISP_POS_MST" (and the reply group "yXJ7sT2W", which replaces
// the whole table): placements in file order.
class UnitDispPosMstList : public MstVectorTable<UnitDispPosMstList, UnitDispPosMst> {
public:
    static const MstKeyTable<UnitDispPosMst>& keyTable();
    using GenericCCVector<UnitDispPosMst>::getObject;  // by position
    // The first placement of the unit for the screen kind, or null.
    UnitDispPosMst* getObject(int unitID, int sceneType) const;

private:
    friend TableBase;
    UnitDispPosMstList() = default;
};

using UnitDispPosMstResponse = UnitDispPosMstList::Reader;

// A unit's explanation texts and its three lines of words.
class UnitExplainMst : public engine::Ref {
public:
    int getUnitID() const { return _unitID; }
    void setUnitID(int v) { _unitID = v; }
    const std::string& getExplainText1() const { return _explainText1; }
    void setExplainText1(const std::string& v) { _explainText1 = v; }
    const std::string& getUnitDesc() const { return _unitDesc; }
    void setUnitDesc(const std::string& v) { _unitDesc = v; }
    const std::string& getShortInfo() const { return _shortInfo; }
    void setShortInfo(const std::string& v) { _shortInfo = v; }
    const std::string& getExplainText4() const { return _explainText4; }
    void setExplainText4(const std::string& v) { _explainText4 = v; }
    const std::string& getComment1() const { return _comment1; }
    void setComment1(const std::string& v) { _comment1 = v; }
    const std::string& getComment2() const { return _comment2; }
    void setComment2(const std::string& v) { _comment2 = v; }
    const std::string& getComment3() const { return _comment3; }
    void setComment3(const std::string& v) { _comment3 = v; }
    const std::string& getExplainText5() const { return _explainText5; }
    void setExplainText5(const std::string& v) { _explainText5 = v; }
    const std::string& getExplainText6() const { return _explainText6; }
    void setExplainText6(const std::string& v) { _explainText6 = v; }
    const std::string& getExplainText7() const { return _explainText7; }
    void setExplainText7(const std::string& v) { _explainText7 = v; }
    // Shown while files download.
    const std::string& getDownloadComment() const { return _downloadComment; }
    void setDownloadComment(const std::string& v) { _downloadComment = v; }

private:
    int _unitID = 0;
    std::string _explainText1;
    std::string _unitDesc;
    std::string _shortInfo;
    std::string _explainText4;
    std::string _comment2;
    std::string _comment3;
    std::string _comment1;
    std::string _explainText5;
    std::string _explainText6;
    std::string _explainText7;
    std::string _downloadComment;
};

// "F_UNIT_EXPLAIN_MST": explanations by unit id.
class UnitExplainMstList : public MstMapTable<UnitExplainMstList, int, UnitExplainMst> {
public:
    static const MstKeyTable<UnitExplainMst>& keyTable();
    static int recordKey(const UnitExplainMst& r) { return r.getUnitID(); }
    // In map order, every explanation with a download comment whose unit
    // exists and is listed in the dictionary.
    std::vector<UnitExplainMst*> getDownloadCommnetList() const;

private:
    friend TableBase;
    UnitExplainMstList() = default;
};

using UnitExplainMstResponse = UnitExplainMstList::Reader;

// An alternative picture of a unit and its face and foot placements.
class UnitOtherImgMst : public engine::Ref {
public:
    virtual int getUnitID() const { return _unitID; }
    virtual void setUnitID(int v) { _unitID = v; }
    virtual int getOtherImageNum() const { return _otherImageNum; }
    virtual void setOtherImageNum(int v) { _otherImageNum = v; }
    // The switch condition under which the picture would be offered.
    virtual const std::string& getNeedSwithInfo() const { return _needSwithInfo; }
    virtual void setNeedSwithInfo(const std::string& v) { _needSwithInfo = v; }

    void setFaceDispStatus(const std::string& v) { _faceDispStatus.setText(v); }
    engine::Vec2 getFaceDispPos() const { return _faceDispStatus.getPos(); }
    float getFaceDispScale() const { return _faceDispStatus.getScale(); }
    void setFootDispStatus(const std::string& v) { _footDispStatus.setText(v); }
    engine::Vec2 getFootDispPos() const { return _footDispStatus.getPos(); }
    float getFootDispScale() const { return _footDispStatus.getScale(); }

private:
    int _unitID = 0;
    int _otherImageNum = 0;
    std::string _needSwithInfo;
    MstDispStatus _faceDispStatus;
    MstDispStatus _footDispStatus;
};

// "F_UNIT_OTHER_IMG_MST": alternative pictures in file order. They are kept
// but never offered: getList answers no picture for any unit.
class UnitOtherImgMstList : public MstVectorTable<UnitOtherImgMstList, UnitOtherImgMst> {
public:
    static const MstKeyTable<UnitOtherImgMst>& keyTable();
    std::vector<UnitOtherImgMst*> getList(int unitID) const;

private:
    friend TableBase;
    UnitOtherImgMstList() = default;
};

using UnitOtherImgMstResponse = UnitOtherImgMstList::Reader;
