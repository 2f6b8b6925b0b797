#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "base/RefMap.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "master/GenericCCMap.h"
#include "master/MstShapes.h"

// The fields of a unit. Kind: 0 ordinary unit (the only fusion base), 1
// fusion material, 2 further material, 3 sale unit. ExpPatternID: decimal
// text, the key into the experience table. StatusPatternInfo: "level
// pattern,battle-count pattern". Element: 1 to 6, 0 none. AtkPartitionText:
// "physical,magic" in percent. SkillInfo: "QB skill,SQB skill". CautionFlag:
// non-zero asks before the unit is used up (the donation screen tests for
// 1). DictionaryBit: the unit's bit in the dictionary switch text.
// ExtraSphereCnt: sphere slots beyond the first. The last four are the
// game's own: the file's resistances and back move type become
// BadStateResists and BackMoveType, which the battle reads and may set.
#define TV2_UNIT_FIELDS(X)                                  \
    X(VAL, int, UnitID, "pn16CNah")                         \
    X(VAL, std::string, UnitName, "utP1c0CD")               \
    X(VAL, int, Rare, "7ofj5xa1")                           \
    X(VAL, int, Sex, "9i2xhMaJ")                            \
    X(VAL, int, SeriesID, "9PsmH7tz")                       \
    X(ROW, std::string, Role, "qSYh7B9M")                   \
    X(VAL, int, Kind, "xP9oi5Z2")                           \
    X(VAL, int, MaxLv, "EI1DF8Yt")                          \
    X(VAL, std::string, ExpPatternID, "5UvTp7q1")           \
    X(PARSED, MstIdList, StatusPatternInfo, "01BocZpR")     \
    X(VAL, int, GrowType, "pA9ZoWa2")                       \
    TV2_MST_STAT_RANGE_FIELDS(X)                            \
    X(VAL, std::string, ExtraText1, "imQJdg64")             \
    X(GET, std::string, BadStateResistText, "CEeqs63b")     \
    X(VAL, int, Element, "iNy0ZU5M")                        \
    X(VAL, int, EffectProcessID, "y8cu5XYj")                \
    X(GET, std::string, AtkPartitionText, "wHyN2c0D")       \
    X(VAL, int, MoveSpeed, "J2hPXGo5")                      \
    X(VAL, int, ActionMoveType, "mv4o39Uz")                 \
    X(GET, int, BackMoveTypeValue, "h2L1YI90")              \
    X(VAL, int, SkillMoveType, "XE7Yi5c3")                  \
    X(PARSED, MstTextPoint, MoveOffset, "jFX0a7qe")         \
    X(VAL, int, AfterImage, "D4Y5bWK7")                     \
    X(PARSED, MstIdList, SkillInfo, "5IyS4nBh")             \
    X(PARSED, MstIdList, AltSkillInfo, "A8HkfX6M")          \
    X(VAL, int, AltPoint, "fUKbaT28")                       \
    X(PARSED, MstIdList, LeaderSkillInfo, "fwGrMm39")       \
    X(PARSED, MstIdList, PassiveSkillGroupInfo, "JBuIF57S") \
    X(VAL, int, DispOrder, "XuJL4pc5")                      \
    X(VAL, std::string, ExtraText2, "QwN4hqJ2")             \
    X(VAL, std::string, AiID, "i74vGUFa")                   \
    TV2_MST_CGS_PICTURE_FIELDS(X)                           \
    TV2_MST_IMG_PLACEMENT_FIELDS(X)                         \
    X(PARSED, MstTextPoint, HpDispPos, "3BpHN6VD")          \
    X(PARSED, MstTextPoint, BuffIconDispPos, "7cgsB48P")    \
    X(PARSED, MstTextPoint, CursorDispPos, "Lkh6gYkT")      \
    TV2_MST_FACE_FOOT_FIELDS(X)                             \
    X(VAL, int, CautionFlag, "y4jAZ9nI")                    \
    X(VAL, int, DictionaryFlag, "S4ezp6uK")                 \
    X(VAL, int, DictionaryBit, "Do31Eex7")                  \
    X(VAL, std::string, ExtraText3, "3P45otSQ")             \
    X(VAL, std::string, Description, "qp37xTDh")            \
    X(VAL, std::string, ExtraText4, "kJ3PQNU2")             \
    X(VAL, std::string, ExtraText5, "VS7df4oH")             \
    X(VAL, int, ExtraSphereCnt, "FKVRt01T")                 \
    X(VAL, int, UnitType, "6yHMXYv1")                       \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB")         \
    TV2_MST_SWITCH_TEXT_FIELDS(X)                           \
    X(VAL, int, EditStatus, "P_EDIT_STATUS")                \
    X(KEEP, int, AttackType, "")                            \
    X(KEEP, std::string, SkillCutinImgPos, "")              \
    X(KEEP, int, BackMoveType, "")                          \
    X(KEEP, std::string, BadStateResists, "")

// One collectable unit: name, rarity, element, series, growth, base stats at
// level 1 and at the maximum level, skills, attack split, moves and pictures.
class UnitMst : public engine::Ref {
public:
    int getUnitID() const { return _unitID; }
    void setUnitID(int v) { _unitID = v; }
    const std::string& getUnitName() const { return _unitName; }
    void setUnitName(const std::string& v) { _unitName = v; }
    int getRare() const { return _rare; }
    void setRare(int v) { _rare = v; }
    int getSex() const { return _sex; }
    void setSex(int v) { _sex = v; }
    int getSeriesID() const { return _seriesID; }
    void setSeriesID(int v) { _seriesID = v; }
    // Roles are appended: each "," piece of the text, "" adding one 0.
    const std::vector<int>& getRoleList() const { return _roleList; }
    void addRole(int role) { _roleList.push_back(role); }
    void setRole(const std::string& text);
    // 0 ordinary unit (the only fusion base), 1 fusion material, 2 further
    // material, 3 sale unit.
    int getKind() const { return _kind; }
    void setKind(int v) { _kind = v; }
    int getMaxLv() const { return _maxLv; }
    void setMaxLv(int v) { _maxLv = v; }
    // Decimal text: the key into the experience table.
    const std::string& getExpPatternID() const { return _expPatternID; }
    void setExpPatternID(const std::string& v) { _expPatternID = v; }
    // "level pattern,battle-count pattern".
    const std::string& getStatusPatternInfo() const { return _statusPatternInfo; }
    void setStatusPatternInfo(const std::string& v) { _statusPatternInfo = v; }
    // Entry n of the status pattern text (empty pieces skipped); 0 when absent.
    int getStatusPatternID(int n) const;
    int getGrowType() const { return _growType; }
    void setGrowType(int v) { _growType = v; }

    int getHpMin() const { return _hpMin; }
    void setHpMin(int v) { _hpMin = v; }
    int getHpMax() const { return _hpMax; }
    void setHpMax(int v) { _hpMax = v; }
    int getAtkMin() const { return _atkMin; }
    void setAtkMin(int v) { _atkMin = v; }
    int getAtkMax() const { return _atkMax; }
    void setAtkMax(int v) { _atkMax = v; }
    int getDefMin() const { return _defMin; }
    void setDefMin(int v) { _defMin = v; }
    int getDefMax() const { return _defMax; }
    void setDefMax(int v) { _defMax = v; }
    int getMdefMin() const { return _mdefMin; }
    void setMdefMin(int v) { _mdefMin = v; }
    int getMdefMax() const { return _mdefMax; }
    void setMdefMax(int v) { _mdefMax = v; }

    const std::string& getExtraText1() const { return _extraText1; }
    void setExtraText1(const std::string& v) { _extraText1 = v; }
    // The file's bad-state resistances; they also become the resistances
    // the battle reads (getBadStateResists).
    const std::string& getBadStateResistText() const { return _badStateResistText; }
    void setBadStateResistText(const std::string& v) {
        _badStateResistText = v;
        _badStateResists = v;
    }
    // 1 to 6; 0 none.
    int getElement() const { return _element; }
    void setElement(int v) { _element = v; }
    int getEffectProcessID() const { return _effectProcessID; }
    void setEffectProcessID(int v) { _effectProcessID = v; }
    // "physical,magic" in percent; storing it recomputes the attack type.
    const std::string& getAtkPartitionText() const { return _atkPartitionText; }
    void setAtkPartitionText(const std::string& v) {
        _atkPartitionText = v;
        setAttackType();
    }
    int getAtkParititionPhysical() const;
    int getAtkParititionMagic() const;
    // 1 physical (75 or more), 2 magic (75 or more), 3 mixed; 0 until a
    // partition text with values was read.
    int getAttackType() const { return _attackType; }
    void setAttackType();

    int getMoveSpeed() const { return _moveSpeed; }
    void setMoveSpeed(int v) { _moveSpeed = v; }
    int getActionMoveType() const { return _actionMoveType; }
    void setActionMoveType(int v) { _actionMoveType = v; }
    // The file's back move type; it also becomes getBackMoveType.
    int getBackMoveTypeValue() const { return _backMoveTypeValue; }
    void setBackMoveTypeValue(int v) {
        _backMoveTypeValue = v;
        _backMoveType = v;
    }
    int getSkillMoveType() const { return _skillMoveType; }
    void setSkillMoveType(int v) { _skillMoveType = v; }
    // "x,y"; the point changes only when the text holds two values.
    const std::string& getMoveOffset() const { return _moveOffset; }
    void setMoveOffset(const std::string& v);
    const engine::Vec2& getMoveOffsetPoint() const { return _moveOffsetPoint; }
    int getAfterImage() const { return _afterImage; }
    void setAfterImage(int v) { _afterImage = v; }

    // "QB skill,SQB skill".
    const std::string& getSkillInfo() const { return _skillInfo; }
    void setSkillInfo(const std::string& v);
    const std::vector<int>& getSkillIDList() const { return _skillIDList; }
    // Entry n of the list; 0 outside it.
    int getSkillID(int n) const;
    int getQbSkillID() const { return getSkillID(0); }
    int getSqbSkillID() const { return getSkillID(1); }
    const std::string& getAltSkillInfo() const { return _altSkillInfo; }
    void setAltSkillInfo(const std::string& v);
    int getAltSkillID(int n) const;
    std::vector<int> getAltSkillArray() const { return _altSkillIDList; }
    int getAltPoint() const { return _altPoint; }
    void setAltPoint(int v) { _altPoint = v; }
    const std::string& getLeaderSkillInfo() const { return _leaderSkillInfo; }
    void setLeaderSkillInfo(const std::string& v);
    int getLeaderSkillID(int n) const;
    const std::string& getPassiveSkillGroupInfo() const { return _passiveSkillGroupInfo; }
    void setPassiveSkillGroupInfo(const std::string& v);
    int getPassiveSkillGroupID(int n) const;
    std::vector<int> getPassiveSkillGroupArray() const { return _passiveSkillGroupIDList; }

    int getDispOrder() const { return _dispOrder; }
    void setDispOrder(int v) { _dispOrder = v; }
    const std::string& getExtraText2() const { return _extraText2; }
    void setExtraText2(const std::string& v) { _extraText2 = v; }
    const std::string& getImgCgg() const { return _imgCgg; }
    void setImgCgg(const std::string& v) { _imgCgg = v; }
    const std::string& getImgCgsInfo() const { return _imgCgsInfo; }
    void setImgCgsInfo(const std::string& v) { _imgCgsInfo = v; }
    // Piece n of the frame-sequence text (empty pieces kept); "" when absent.
    std::string getImgCgsParam(int n) const;

    // Picture positions: x and y by the integer rule from two values or more
    // (fewer leave them); the scaled ones take a third value in percent.
    void setBaseImgPos(const std::string& v) { _baseImgPos.setText(v, false); }
    const engine::Vec2& getBaseImgPos() const { return _baseImgPos.getPos(); }
    void setHomeImgPos(const std::string& v) { _homeImgPos.setText(v, true); }
    const engine::Vec2& getHomeImgPos() const { return _homeImgPos.getPos(); }
    float getHomeImgScale() const { return _homeImgPos.getScale(); }
    void setDetailImgPos(const std::string& v) { _detailImgPos.setText(v, true); }
    const engine::Vec2& getDetailImgPos() const { return _detailImgPos.getPos(); }
    float getDetailImgScale() const { return _detailImgPos.getScale(); }
    void setConfirmImgPos(const std::string& v) { _confirmImgPos.setText(v, true); }
    const engine::Vec2& getConfirmImgPos() const { return _confirmImgPos.getPos(); }
    float getConfirmImgScale() const { return _confirmImgPos.getScale(); }
    void setSummonImgPos(const std::string& v) { _summonImgPos.setText(v, true); }
    const engine::Vec2& getSummonImgPos() const { return _summonImgPos.getPos(); }
    float getSummonImgScale() const { return _summonImgPos.getScale(); }
    void setCutInImgPos(const std::string& v) { _cutInImgPos.setText(v, true); }
    const engine::Vec2& getCutInImgPos() const { return _cutInImgPos.getPos(); }
    float getCutInImgScale() const { return _cutInImgPos.getScale(); }

    // Battle offsets: the text kept, its first two values as floats (fewer
    // leave the point).
    const std::string& getHpDispPos() const { return _hpDispPos; }
    void setHpDispPos(const std::string& v);
    const engine::Vec2& getHpDispPoint() const { return _hpDispPoint; }
    const std::string& getBuffIconDispPos() const { return _buffIconDispPos; }
    void setBuffIconDispPos(const std::string& v);
    const engine::Vec2& getBuffIconDispPoint() const { return _buffIconDispPoint; }
    const std::string& getCursorDispPos() const { return _cursorDispPos; }
    void setCursorDispPos(const std::string& v);
    const engine::Vec2& getCursorDispPoint() const { return _cursorDispPoint; }

    void setFaceDispStatus(const std::string& v) { _faceDispStatus.setText(v); }
    const std::vector<std::string>& getFaceDispStatus() const { return _faceDispStatus.getValues(); }
    bool isLoadFaceDispStatus() const { return _faceDispStatus.isLoaded(); }
    engine::Vec2 getFaceDispPos() const { return _faceDispStatus.getPos(); }
    float getFaceDispScale() const { return _faceDispStatus.getScale(); }
    void setFootDispStatus(const std::string& v) { _footDispStatus.setText(v); }
    const std::vector<std::string>& getFootDispStatus() const { return _footDispStatus.getValues(); }
    engine::Vec2 getFootDispPos() const { return _footDispStatus.getPos(); }
    float getFootDispScale() const { return _footDispStatus.getScale(); }

    // Non-zero: a caution before the unit is used up (the donation screen
    // tests for 1).
    int getCautionFlag() const { return _cautionFlag; }
    void setCautionFlag(int v) { _cautionFlag = v; }
    int getDictionaryFlag() const { return _dictionaryFlag; }
    void setDictionaryFlag(int v) { _dictionaryFlag = v; }
    // The unit's bit in the dictionary switch text.
    int getDictionaryBit() const { return _dictionaryBit; }
    void setDictionaryBit(int v) { _dictionaryBit = v; }
    const std::string& getExtraText3() const { return _extraText3; }
    void setExtraText3(const std::string& v) { _extraText3 = v; }
    const std::string& getDescription() const { return _description; }
    void setDescription(const std::string& v) { _description = v; }
    const std::string& getExtraText4() const { return _extraText4; }
    void setExtraText4(const std::string& v) { _extraText4 = v; }
    const std::string& getExtraText5() const { return _extraText5; }
    void setExtraText5(const std::string& v) { _extraText5 = v; }
    // Sphere slots beyond the first.
    int getExtraSphereCnt() const { return _extraSphereCnt; }
    void setExtraSphereCnt(int v) { _extraSphereCnt = v; }
    int getUnitType() const { return _unitType; }
    void setUnitType(int v) { _unitType = v; }
    const std::string& getNeedSwitchInfo() const { return _needSwitchInfo; }
    void setNeedSwitchInfo(const std::string& v) { _needSwitchInfo = v; }
    const std::string& getHideSwitchInfo() const { return _hideSwitchInfo; }
    void setHideSwitchInfo(const std::string& v) { _hideSwitchInfo = v; }
    const std::string& getOpenSwitchInfo() const { return _openSwitchInfo; }
    void setOpenSwitchInfo(const std::string& v) { _openSwitchInfo = v; }
    int getEditStatus() const { return _editStatus; }
    void setEditStatus(int v) { _editStatus = v; }

    // "chara_frame_1.png" to "chara_frame_6.png" by element, else "chara_frame_7.png".
    std::string getSpriteFrameName() const;

    const std::string& getSkillCutinImgPos() const { return _skillCutinImgPos; }
    void setSkillCutinImgPos(const std::string& v) { _skillCutinImgPos = v; }
    int getBackMoveType() const { return _backMoveType; }
    void setBackMoveType(int v) { _backMoveType = v; }
    const std::string& getAiID() const { return _aiID; }
    void setAiID(const std::string& v) { _aiID = v; }
    // Six values joined by ":"; the file's text unless set by hand.
    const std::string& getBadStateResists() const { return _badStateResists; }
    void setBadStateResists(const std::string& v) { _badStateResists = v; }

private:
    int _unitID = 0;
    std::string _unitName;
    int _rare = 0;
    int _sex = 0;
    int _seriesID = 0;
    std::vector<int> _roleList;
    int _kind = 0;
    int _maxLv = 0;
    std::string _expPatternID;
    std::string _statusPatternInfo;
    int _growType = 0;
    int _hpMin = 0;
    int _hpMax = 0;
    int _atkMin = 0;
    int _atkMax = 0;
    int _defMin = 0;
    int _defMax = 0;
    int _mdefMin = 0;
    int _mdefMax = 0;
    std::string _extraText1;
    std::string _badStateResistText;
    int _element = 0;
    int _effectProcessID = 0;
    std::string _atkPartitionText;
    int _moveSpeed = 0;
    int _actionMoveType = 0;
    int _backMoveTypeValue = 0;
    int _skillMoveType = 0;
    std::string _moveOffset = "0,0";
    engine::Vec2 _moveOffsetPoint{0, 0};
    int _afterImage = 1;
    std::string _skillInfo;
    std::vector<int> _skillIDList;
    std::string _altSkillInfo;
    std::vector<int> _altSkillIDList;
    int _altPoint = 0;
    std::string _leaderSkillInfo;
    std::vector<int> _leaderSkillIDList;
    std::string _passiveSkillGroupInfo;
    std::vector<int> _passiveSkillGroupIDList;
    int _dispOrder = 0;
    std::string _extraText2;
    std::string _imgCgg;
    std::string _imgCgsInfo;
    MstImgPos _baseImgPos;
    MstImgPos _homeImgPos;
    MstImgPos _detailImgPos;
    MstImgPos _confirmImgPos;
    MstImgPos _summonImgPos;
    MstImgPos _cutInImgPos;
    std::string _hpDispPos = "0,0";
    engine::Vec2 _hpDispPoint{0, 0};
    std::string _buffIconDispPos;
    engine::Vec2 _buffIconDispPoint{0, 0};
    std::string _cursorDispPos;
    engine::Vec2 _cursorDispPoint{0, 0};
    MstDispStatus _faceDispStatus;
    MstDispStatus _footDispStatus;
    int _cautionFlag = 0;
    int _dictionaryFlag = 0;
    int _dictionaryBit = 0;
    std::string _extraText3;
    std::string _description;
    std::string _extraText4;
    std::string _extraText5;
    int _extraSphereCnt = 0;
    int _unitType = 0;
    std::string _needSwitchInfo;
    std::string _hideSwitchInfo;
    std::string _openSwitchInfo;
    int _editStatus = 0;
    int _attackType = 0;
    std::string _skillCutinImgPos;
    int _backMoveType = 0;
    std::string _aiID;
    std::string _badStateResists;
};

// The containers of the unit table: the id map (one reference per unit), an
// index in id-map order built on first indexed use (one reference each,
// dropped whenever the id map changes) and the series index (series id ->
// units in the order their ids were first added; no references, never a unit
// the id map no longer holds).
class UnitMstMaps {
public:
    using SeriesIndex = std::map<int, std::vector<UnitMst*>>;

    // Takes over the caller's reference. A unit already held under the id is
    // released and its series entry replaced in place (or moved, when the
    // series changed).
    void addObject(UnitMst* record);
    UnitMst* getObject(int unitID) const { return _units.getObject(unitID); }
    int getCount() const { return _units.getCount(); }
    size_t count() const { return _units.count(); }
    std::vector<int> getAllKeys() const { return _units.getAllKeys(); }
    std::vector<UnitMst*> getList() const;
    // Unit i of the index; null outside 0 .. count - 1.
    UnitMst* getObjectAtIndex(int i);
    // The first unit in id-map order with the display order; null when none.
    UnitMst* getObjectAtDispOrder(int order) const;
    // The greatest display order; 0 for an empty table.
    int getMaxDispOrder() const;
    // A copy of the id map that holds its own reference to each unit.
    engine::RefMap<int, UnitMst> getMapList() const;
    const SeriesIndex& getSeriesIndex() const { return _series; }

    void removeSeriesUnitMapList() { _series.clear(); }
    // The series index again from every unit of the id map, in first-add order.
    void rebuildSeriesIndex();
    void removeAllObjects();

protected:
    UnitMstMaps() = default;
    ~UnitMstMaps() = default;

private:
    GenericCCMap<int, UnitMst> _units;
    engine::RefVector<UnitMst> _index;
    SeriesIndex _series;
    std::vector<int> _addOrder;  // unit ids, each once, in first-add order
};

// "F_UNIT_MST" (and the reply group "fcoRMe14", which patches single units):
// every unit by id. A read keeps the units it does not carry; the series
// index is rebuilt from the whole id map when a read finishes, so a patch of
// one unit leaves every series whole.
class UnitMstList : public MstTableBase<UnitMstList, UnitMst, UnitMstMaps> {
public:
    using SeriesList = engine::RefVector<UnitMst>;
    using SeriesMap = std::map<int, SeriesList>;

    static const MstKeyTable<UnitMst>& keyTable();
    void storeRecord(UnitMst* record) { addObject(record); }
    void onTableReadStarted() { removeSeriesUnitMapList(); }
    void onTableReadFinished() { rebuildSeriesIndex(); }

    // out emptied, then the units of the series with rarity minRare or more
    // in series order; nothing for a series the index lacks.
    void MakeListOfSeries(SeriesList& out, int seriesID, int minRare) const;
    // out emptied; for each unit id with a unit, its series' units from its
    // rarity up under the series id (a later unit of a series overwrites
    // the entry). flag has no effect.
    void MakeUnitMstMapListKeySeries(SeriesMap& out, const std::vector<int>& unitIDs, bool flag) const;

    // Replaces the table by the two fixed test units 10011 and 10030.
    void createDummy();

private:
    friend TableBase;
    UnitMstList() = default;
};

using UnitMstResponse = UnitMstList::Reader;
