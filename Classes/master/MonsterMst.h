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
// with replies (group "U0v5IeJo"), never from a master file.
class MonsterMst : public engine::Ref {
public:
    MonsterMst() { initData(); }
    ~MonsterMst() override = default;

    // The reader sets these two through the virtual slots.
    virtual int getEffectProcessID() const { return _effectProcessID; }
    virtual void setEffectProcessID(int v) { _effectProcessID = v; }
    // "physical,magic" in percent.
    virtual const std::string& getAtkPartition() const { return _atkPartition; }
    virtual void setAtkPartition(const std::string& v) { _atkPartition = v; }

    // Every field back to its default: 0, "", skill level 1, move offset "0,0".
    void initData();

    int getMonsterID() const { return _monsterID; }
    void setMonsterID(int v) { _monsterID = v; }
    const std::string& getMonsterName() const { return _monsterName; }
    void setMonsterName(const std::string& v) { _monsterName = v; }
    const std::string& getMonsterDispName() const { return _monsterDispName; }
    void setMonsterDispName(const std::string& v) { _monsterDispName = v; }
    int getHp() const { return _hp; }
    void setHp(int v) { _hp = v; }
    int getAtk() const { return _atk; }
    void setAtk(int v) { _atk = v; }
    int getDef() const { return _def; }
    void setDef(int v) { _def = v; }
    int getMDef() const { return _mDef; }
    void setMDef(int v) { _mDef = v; }
    int getElement() const { return _element; }
    void setElement(int v) { _element = v; }
    int getExp() const { return _exp; }
    void setExp(int v) { _exp = v; }
    int getAmount() const { return _amount; }
    void setAmount(int v) { _amount = v; }
    const std::string& getImgThum() const { return _imgThum; }
    void setImgThum(const std::string& v) { _imgThum = v; }
    const std::string& getImgA() const { return _imgA; }
    void setImgA(const std::string& v) { _imgA = v; }
    const std::string& getImgCgg() const { return _imgCgg; }
    void setImgCgg(const std::string& v) { _imgCgg = v; }
    const std::string& getImgCgs() const { return _imgCgs; }
    void setImgCgs(const std::string& v) { _imgCgs = v; }
    int getUnitID() const { return _unitID; }
    void setUnitID(int v) { _unitID = v; }
    int getMoveSpeed() const { return _moveSpeed; }
    void setMoveSpeed(int v) { _moveSpeed = v; }
    int getSkillMoveType() const { return _skillMoveType; }
    void setSkillMoveType(int v) { _skillMoveType = v; }
    int getBackMoveType() const { return _backMoveType; }
    void setBackMoveType(int v) { _backMoveType = v; }
    const std::string& getDescription() const { return _description; }
    void setDescription(const std::string& v) { _description = v; }
    const std::string& getEffectFrame() const { return _effectFrame; }
    void setEffectFrame(const std::string& v) { _effectFrame = v; }
    const std::string& getDamageFrame() const { return _damageFrame; }
    void setDamageFrame(const std::string& v) { _damageFrame = v; }
    const std::string& getAiID() const { return _aiID; }
    void setAiID(const std::string& v) { _aiID = v; }
    int getAfterImage() const { return _afterImage; }
    void setAfterImage(int v) { _afterImage = v; }
    int getMaxActCnt() const { return _maxActCnt; }
    void setMaxActCnt(int v) { _maxActCnt = v; }
    int getMinActCnt() const { return _minActCnt; }
    void setMinActCnt(int v) { _minActCnt = v; }
    float getActRate() const { return _actRate; }
    void setActRate(float v) { _actRate = v; }
    int getMonsterSkillSetID() const { return _monsterSkillSetID; }
    void setMonsterSkillSetID(int v) { _monsterSkillSetID = v; }
    int getSkillLevel() const { return _skillLevel; }
    void setSkillLevel(int v) { _skillLevel = v; }
    const std::string& getBadStateResists() const { return _badStateResists; }
    void setBadStateResists(const std::string& v) { _badStateResists = v; }
    int getMaxZodDrop() const { return _maxZodDrop; }
    void setMaxZodDrop(int v) { _maxZodDrop = v; }
    int getZodDropCnt() const { return _zodDropCnt; }
    void setZodDropCnt(int v) { _zodDropCnt = v; }
    const std::string& getMoveOffset() const { return _moveOffset; }
    void setMoveOffset(const std::string& v) { _moveOffset = v; }
    const std::string& getDebuffResist() const { return _debuffResist; }
    void setDebuffResist(const std::string& v) { _debuffResist = v; }
    const std::string& getDamageResist() const { return _damageResist; }
    void setDamageResist(const std::string& v) { _damageResist = v; }
    int getWait() const { return _wait; }
    void setWait(int v) { _wait = v; }
    const std::string& getPassiveSkillInfo() const { return _passiveSkillInfo; }
    void setPassiveSkillInfo(const std::string& v) { _passiveSkillInfo = v; }
    // The attack approach's move type.
    int getActionMoveType() const { return _actionMoveType; }
    void setAttackMoveType(int v) { _actionMoveType = v; }

    // "x,y" texts; the point changes only when the text has two values.
    const std::string& getHpDispPos() const { return _hpDispPos; }
    void setHpDispPos(const std::string& v);
    const engine::Vec2& getHpDispPoint() const { return _hpDispPoint; }
    const std::string& getBuffIconDispPos() const { return _buffIconDispPos; }
    void setBuffIconDispPos(const std::string& v);
    const engine::Vec2& getBuffIconDispPoint() const { return _buffIconDispPoint; }
    const std::string& getCursorDispPos() const { return _cursorDispPos; }
    void setCursorDispPos(const std::string& v);
    const engine::Vec2& getCursorDispPoint() const { return _cursorDispPoint; }
    // The move offset as (x, y); (0, 0) when the text has fewer than two values.
    engine::Vec2 getMoveOffsetPoint() const;

    int getAtkPartitionPhysical() const;
    int getAtkPartitionMagic() const;
    // Entry n of the frame-sequence text (empty pieces kept); "" when absent.
    std::string getImgCgsParam(int n) const;

    // Read directly by the battle unit and the developer monster list.
    int calcDamageType = 0;
    int editStatus = 0;

private:
    int _monsterID;
    std::string _monsterName;
    std::string _monsterDispName;
    int _hp;
    int _atk;
    int _def;
    int _mDef;
    int _element;
    int _exp;
    int _amount;
    std::string _imgThum;
    std::string _imgA;
    std::string _imgCgg;
    std::string _imgCgs;
    int _unitID;
    int _moveSpeed;
    int _skillMoveType;
    int _backMoveType;
    std::string _description;
    std::string _effectFrame;
    std::string _damageFrame;
    std::string _aiID;
    int _afterImage;
    int _maxActCnt;
    int _minActCnt;
    float _actRate;
    int _monsterSkillSetID;
    int _skillLevel;
    std::string _badStateResists;
    int _maxZodDrop;
    int _zodDropCnt;
    std::string _moveOffset;
    std::string _debuffResist;
    std::string _damageResist;
    int _wait;
    std::string _passiveSkillInfo;

    int _actionMoveType;
    std::string _hpDispPos;
    engine::Vec2 _hpDispPoint;
    std::string _buffIconDispPos;
    engine::Vec2 _buffIconDispPoint;
    std::string _cursorDispPos;
    engine::Vec2 _cursorDispPoint;
    int _effectProcessID;
    std::string _atkPartition;
};

// "F_MONSTER_MST": every monster a reply brought, by monster id, for the
// rest of the process. A later row with the same monster id replaces the
// earlier one; nothing else is removed.
class MonsterMstList : public MstMapTable<MonsterMstList, int, MonsterMst> {
public:
    static const MstKeyTable<MonsterMst>& keyTable();
    static int recordKey(const MonsterMst& r) { return r.getMonsterID(); }

    // Replaces the table by the three test monsters 20352, 30551 and 10352.
    void createDummy();

private:
    friend TableBase;
    MonsterMstList() = default;
};

using MonsterMstResponse = MonsterMstList::Reader;

// The skills of a monster: "skill[:flag]" entries joined by ",".
class MonsterSkillSetMst : public engine::Ref {
public:
    struct Entry {
        int skillID = 0;
        bool showName = false;  // a non-zero flag shows the name when used
    };

    int getMonsterSkillSetID() const { return _monsterSkillSetID; }
    void setMonsterSkillSetID(int v) { _monsterSkillSetID = v; }
    const std::string& getSkillInfo() const { return _skillInfo; }
    void setSkillInfo(const std::string& v) { _skillInfo = v; }
    // The entries in order (empty entries skipped).
    std::vector<Entry> getSkillEntries() const;

private:
    int _monsterSkillSetID = 0;
    std::string _skillInfo;
};

// "F_MONSTER_SKILL_SET_MST": skill sets by id.
class MonsterSkillSetMstList : public MstMapTable<MonsterSkillSetMstList, int, MonsterSkillSetMst> {
public:
    static const MstKeyTable<MonsterSkillSetMst>& keyTable();
    static int recordKey(const MonsterSkillSetMst& r) { return r.getMonsterSkillSetID(); }

private:
    friend TableBase;
    MonsterSkillSetMstList() = default;
};

using MonsterSkillSetMstResponse = MonsterSkillSetMstList::Reader;
