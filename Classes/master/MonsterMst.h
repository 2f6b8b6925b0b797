#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "master/MstRecord.h"
#include "master/MstTable.h"

#define TV2_MONSTER_FIELDS(X)                               \
    X(VAL, int, MonsterID, "o49dYfpH")                      \
    X(VAL, std::string, MonsterName, "Btf93Xs1")            \
    X(VAL, std::string, MonsterDispName, "3evIn0zZ")        \
    X(VAL, int, Hp, "e7DK0FQT")                             \
    X(VAL, int, Atk, "67CApcti")                            \
    X(VAL, int, Def, "q08xLEsy")                            \
    X(VAL, int, MDef, "Z8f2xpYg")                           \
    X(VAL, int, Element, "iNy0ZU5M")                        \
    X(VAL, std::string, EffectFrame, "eyUo6a8c")            \
    X(VAL, std::string, DamageFrame, "6Aou5M9r")            \
    X(VAL, int, Exp, "d96tuT2E")                            \
    X(VAL, int, Amount, "Rs7bCE3t")                         \
    X(VAL, std::string, ImgThum, "M2cv6dum")                \
    X(VAL, std::string, ImgA, "2EF0d6ue")                   \
    X(VAL, std::string, ImgCgg, "QqfI9mM4")                 \
    X(VAL, std::string, ImgCgs, "0QxL2is7")                 \
    X(VAL, int, UnitID, "pn16CNah")                         \
    X(VAL, std::string, Description, "qp37xTDh")           \
    X(VAL, int, MoveSpeed, "J2hPXGo5")                      \
    X(KEEP, int, ActionMoveType, "")                        \
    X(ROW, int, AttackMoveType, "mv4o39Uz")                 \
    X(VAL, int, BackMoveType, "h2L1YI90")                   \
    X(VAL, std::string, AiID, "i74vGUFa")                   \
    X(VIRT, std::string, AtkPartition, "wHyN2c0D")          \
    X(VIRT, int, EffectProcessID, "y8cu5XYj")               \
    X(VAL, int, AfterImage, "D4Y5bWK7")                     \
    X(VAL, int, MaxActCnt, "oMGC3hW0")                      \
    X(VAL, int, MinActCnt, "m4EK7Gt6")                      \
    X(INT_AS_FLOAT, float, ActRate, "6fwL59FT")             \
    X(VAL, int, MonsterSkillSetID, "KVZ8ag9n")              \
    X(KEEP, int, SkillLevel, "")                            \
    X(VAL, int, SkillMoveType, "XE7Yi5c3")                  \
    X(VAL, std::string, BadStateResists, "CEeqs63b")        \
    X(VAL, int, MaxZodDrop, "Najhr8m6")                     \
    X(VAL, int, ZodDropCnt, "9FN0GAei")                     \
    X(PARSED, MstTextPoint, HpDispPos, "3BpHN6VD")          \
    X(PARSED, MstTextPoint, BuffIconDispPos, "7cgsB48P")    \
    X(PARSED, MstTextPoint, CursorDispPos, "Lkh6gYkT")      \
    X(VAL, std::string, PassiveSkillInfo, "E19X6kmB")       \
    X(VAL, std::string, MoveOffset, "CYk84E3W")             \
    X(VAL, std::string, DebuffResist, "Y6bd4fXp")           \
    X(VAL, std::string, DamageResist, "jm6JSK2D")           \
    X(VAL, int, Wait, "9pXSKmn1")                           \
    X(ROW, int, CalcDamageType, "Hu5E8VgS")                 \
    X(ROW, int, EditStatus, "P_EDIT_STATUS")

#define TV2_MONSTER_SKILL_SET_FIELDS(X)             \
    X(VAL, int, MonsterSkillSetID, "KVZ8ag9n")      \
    X(VAL, std::string, SkillInfo, "5IyS4nBh")

// An enemy: stats, element, drops, pictures and frames, moves, AI, skills,
// resistances and where the battle draws its gauges. Monsters come only
// with replies (group "U0v5IeJo"), never from a master file. The attack
// partition is "physical,magic" in percent; the action move type is the
// attack approach's (read as setAttackMoveType); the hp, buff icon and
// cursor positions are "x,y" texts whose point changes only when the text
// has two values.
class MonsterMst : public engine::Ref {
    TV2_MST_FIELDS(MonsterMst, TV2_MONSTER_FIELDS)
    MonsterMst() { initData(); }

    // Every field back to its default: 0, "", skill level 1, move offset "0,0".
    void initData();

    void setAttackMoveType(int v) { m_ActionMoveType = v; }
    void setCalcDamageType(int v) { calcDamageType = v; }
    void setEditStatus(int v) { editStatus = v; }
    const engine::Vec2& getHpDispPoint() const { return m_HpDispPos.point(); }
    const engine::Vec2& getBuffIconDispPoint() const { return m_BuffIconDispPos.point(); }
    const engine::Vec2& getCursorDispPoint() const { return m_CursorDispPos.point(); }
    // The move offset as (x, y); (0, 0) when the text has fewer than two values.
    engine::Vec2 getMoveOffsetPoint() const;

    int getAtkPartitionPhysical() const;
    int getAtkPartitionMagic() const;
    // Entry n of the frame-sequence text (empty pieces kept); "" when absent.
    std::string getImgCgsParam(int n) const { return mstPieceOf(m_ImgCgs, n); }

    // Read directly by the battle unit and the developer monster list.
    int calcDamageType = 0;
    int editStatus = 0;
};

// "F_MONSTER_MST": every monster a reply brought, by monster id, for the
// rest of the process. A later row with the same monster id replaces the
// earlier one; nothing else is removed.
class MonsterMstList : public MstMapTable<MonsterMstList, int, MonsterMst> {
    TV2_MST_TABLE(MonsterMstList, "F_MONSTER_MST", "L3DJusX0")
    // Monsters of earlier missions stay reachable.
    static constexpr bool kEmptiesOnLoad = false;
    static int recordKey(const MonsterMst& r) { return r.getMonsterID(); }

    // Replaces the table by the three test monsters 20352, 30551 and 10352.
    void createDummy();
};

using MonsterMstResponse = MonsterMstList::Reader;

// The skills of a monster: "skill[:flag]" entries joined by ",".
class MonsterSkillSetMst : public engine::Ref {
public:
    struct Entry {
        int skillID = 0;
        bool showName = false;  // a non-zero flag shows the name when used
    };

    TV2_MST_FIELDS(MonsterSkillSetMst, TV2_MONSTER_SKILL_SET_FIELDS)
    // The entries in order (empty entries skipped).
    std::vector<Entry> getSkillEntries() const;
};

// "F_MONSTER_SKILL_SET_MST": skill sets by id.
TV2_MST_MAP_LIST(MonsterSkillSetMstList, int, MonsterSkillSetMst, getMonsterSkillSetID, "F_MONSTER_SKILL_SET_MST",
                 "4R9rMf80");
