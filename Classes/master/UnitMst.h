#pragma once
#include <map>
#include <string>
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
// ExtraSphereCnt: sphere slots beyond the first. The KEEP rows are the
// game's own: the attack type, and the resistances (six values joined by
// ":") and back move type the battle reads, the file's unless set by hand.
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
// Picture positions: x and y by the integer rule from two values or more
// (fewer leave them); the scaled ones take a third value in percent.
class UnitMst : public engine::Ref, public MstImgPlacements, public MstFaceFootPlacements {
    TV2_MST_FIELDS(UnitMst, TV2_UNIT_FIELDS)
    UnitMst() {
        m_MoveOffset.set("0,0");
        m_AfterImage = 1;
        m_HpDispPos.set("0,0");
    }

    // Roles are appended: each "," piece of the text, "" adding one 0.
    const std::vector<int>& getRoleList() const { return _roleList; }
    void addRole(int role) { _roleList.push_back(role); }
    void setRole(const std::string& text);
    // Entry n of the status pattern text (empty pieces skipped); 0 when absent.
    int getStatusPatternID(int n) const { return m_StatusPatternInfo.at(n); }
    void setBadStateResistText(const std::string& v) { m_BadStateResistText = m_BadStateResists = v; }
    // Storing the partition text recomputes the attack type.
    void setAtkPartitionText(const std::string& v);
    int getAtkParititionPhysical() const { return _atkShares.at(0); }
    int getAtkParititionMagic() const { return _atkShares.at(1); }
    // The attack type from the partition text: 1 physical (75 or more), 2
    // magic (75 or more), 3 mixed; a text without values leaves it (0 at first).
    void setAttackType();
    void setBackMoveTypeValue(int v) { m_BackMoveTypeValue = m_BackMoveType = v; }
    // The point changes only when the text holds two values.
    const engine::Vec2& getMoveOffsetPoint() const { return m_MoveOffset.point(); }

    const std::vector<int>& getSkillIDList() const { return m_SkillInfo.ids(); }
    // Entry n of the list; 0 outside it.
    int getSkillID(int n) const { return m_SkillInfo.at(n); }
    int getQbSkillID() const { return getSkillID(0); }
    int getSqbSkillID() const { return getSkillID(1); }
    int getAltSkillID(int n) const { return m_AltSkillInfo.at(n); }
    std::vector<int> getAltSkillArray() const { return m_AltSkillInfo.ids(); }
    int getLeaderSkillID(int n) const { return m_LeaderSkillInfo.at(n); }
    int getPassiveSkillGroupID(int n) const { return m_PassiveSkillGroupInfo.at(n); }
    std::vector<int> getPassiveSkillGroupArray() const { return m_PassiveSkillGroupInfo.ids(); }

    // Piece n of the frame-sequence text (empty pieces kept); "" when absent.
    std::string getImgCgsParam(int n) const { return mstPieceOf(m_ImgCgsInfo, n); }
    // Battle offsets: the texts' first two values as floats (fewer leave the point).
    const engine::Vec2& getHpDispPoint() const { return m_HpDispPos.point(); }
    const engine::Vec2& getBuffIconDispPoint() const { return m_BuffIconDispPos.point(); }
    const engine::Vec2& getCursorDispPoint() const { return m_CursorDispPos.point(); }

    // "chara_frame_1.png" to "chara_frame_6.png" by element, else "chara_frame_7.png".
    std::string getSpriteFrameName() const;

private:
    std::vector<int> _roleList;
    MstIdList _atkShares;  // the partition text's values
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
    TV2_MST_TABLE(UnitMstList, "F_UNIT_MST", "2r9cNSdt")
    static constexpr bool kEmptiesOnLoad = false;
    using SeriesList = engine::RefVector<UnitMst>;
    using SeriesMap = std::map<int, SeriesList>;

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
};

using UnitMstResponse = UnitMstList::Reader;
