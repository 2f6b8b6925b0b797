#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "master/MstRecord.h"

// What the waves of a mission hold (battle groups, their monster groups, the
// parts of multi-part monsters, the special-battle settings of a wave) and
// the backdrops of battles and of other screens.

#define TV2_BATTLE_GROUP_FIELDS(X)                      \
    X(VAL, std::string, BattleGroupID, "ZSf8e1MG")      \
    X(VAL, std::string, BattleMonsterGroupID, "Qzhp8B40") \
    X(VAL, int, MissionID, "j28VNcUW")                  \
    X(VAL, int, BattleOrder, "VETu07N6")                \
    X(VAL, bool, BossFlg, "etM5TCb9")                   \
    X(VAL, float, FirstAttackRate, "5aetPz3C")          \
    X(VIRT, bool, FirstAttackMsgFlg, "mFxqsc7Y")        \
    X(VKEEP, int, BattleFormationType, "")

#define TV2_BATTLE_MONSTER_GROUP_FIELDS(X)              \
    X(VAL, std::string, BattleMonsterGroupID, "Qzhp8B40") \
    X(VAL, int, MonsterID, "o49dYfpH")                  \
    X(VAL, std::string, Position, "3g8PW6x0")           \
    X(VAL, int, GroupOrder, "hZtF1s8B")                 \
    X(VIRT, int, Line, "6GbitVF7")                      \
    X(VIRT, std::string, BattleMonsterGroupName, "q9I4karx") \
    X(VIRT, std::string, AtkDrop, "Gh2xT1tQ")

#define TV2_BATTLE_MONSTER_GROUP_PARTS_FIELDS(X)        \
    X(VAL, std::string, BattleMonsterGroupID, "Qzhp8B40") \
    X(VAL, int, MonsterID, "o49dYfpH")                  \
    X(SET, int, MainBodyFlg, "7Hf3DnVj")                \
    X(VAL, int, ZOrder, "2gZIRQ7D")                     \
    X(VAL, std::string, ImgAnime, "2EF0d6ue")           \
    X(VAL, std::string, ImgCgg, "QqfI9mM4")             \
    X(VAL, std::string, ImgCgs, "0QxL2is7")             \
    X(VAL, std::string, TargetArea, "8GNxt1XE")

#define TV2_BATTLE_SP_INFO_FIELDS(X)                    \
    X(VIRT, int, MissionID, "j28VNcUW")                 \
    X(VIRT, int, BattleOrder, "VETu07N6")               \
    X(VIRT, int, TriggerType, "y7Nit4U8")               \
    X(VIRT, int, SpInfoType, "TWLC1B5d")                \
    X(VIRT, int, SpInfo, "MWtU7bB3")                    \
    X(VIRT, std::string, Script, "diGe6u21")            \
    X(VKEEP, int, PincerID, "")                         \
    X(VKEEP, int, Type, "")                             \
    X(VKEEP, float, Scale, "")                          \
    X(VKEEP, std::string, Position, "")

#define TV2_BATTLE_BG_FIELDS(X)                         \
    X(VAL, int, BattleBGID, "4yAI5BTh")                 \
    X(VAL, int, ExtraValue1, "02eYbcSD")                \
    X(VAL, std::string, BgImg, "b5VveUd8")              \
    X(VAL, std::string, BgEffectInfo, "3o7Qc0EN")       \
    X(VAL, int, ExtraValue2, "Mz4yUjG8")                \
    X(PARSED, MstTextPoint, Pos, "muaow3W2")

#define TV2_BG_FIELDS(X)                                \
    X(VAL, int, BgID, "8q4pgcmV")                       \
    X(VAL, std::string, BgImg, "b5VveUd8")              \
    X(ROW, std::string, Pos, "muaow3W2")                \
    X(VAL, std::string, BgEffectInfo, "3o7Qc0EN")

// One wave of the running mission.
class BattleGroupMst : public engine::Ref {
    TV2_MST_FIELDS(BattleGroupMst, TV2_BATTLE_GROUP_FIELDS)
};

// One monster of a monster group. The group order and the line take the
// leading integer of their text (0 when it starts with no number).
class BattleMonsterGroupMst : public engine::Ref {
    TV2_MST_FIELDS(BattleMonsterGroupMst, TV2_BATTLE_MONSTER_GROUP_FIELDS)
};

// One part of a multi-part monster.
class BattleMonsterGroupPartsMst : public engine::Ref {
    TV2_MST_FIELDS(BattleMonsterGroupPartsMst, TV2_BATTLE_MONSTER_GROUP_PARTS_FIELDS)
    // Only 1 is the main body.
    bool getMainBodyFlg() const { return m_MainBodyFlg == 1; }
};

// The special-battle settings of one wave; the pincer id, type, scale and
// position are not in the file.
class BattleSpInfoMst : public engine::Ref {
    TV2_MST_FIELDS(BattleSpInfoMst, TV2_BATTLE_SP_INFO_FIELDS)
    BattleSpInfoMst() {
        m_Scale = 1.0f;
        m_Position = "0,0";
    }
};

// One battle background: the image at the point of its "x,y" text (kept
// when the text has fewer than two values) and its effects (","-separated
// entries of ":" pieces, piece 1 an effect id).
class BattleBGMst : public engine::Ref {
    TV2_MST_FIELDS(BattleBGMst, TV2_BATTLE_BG_FIELDS)
    const engine::Vec2& getPosPoint() const { return m_Pos.point(); }
    // How dark the home screen's mask over this background is, in percent.
    int getMaskPercent() const { return m_ExtraValue1; }
};

// One screen background. Its "x,y" text is not kept: x is read as a
// decimal number, y as an integer, and only when both are there.
class BgMst : public engine::Ref {
    TV2_MST_FIELDS(BgMst, TV2_BG_FIELDS)
    void setPos(const std::string& text);
    const engine::Vec2& getPosPoint() const { return _posPoint; }

private:
    engine::Vec2 _posPoint{0, 0};
};

// The reader of a wave table filled by reply groups only: the whole list is
// emptied when the read starts and again at the first member of the first
// record, so a group always leaves only its own rows.
template <class List, class R>
class WaveTableReader : public MstRecordReader<List, R> {
public:
    WaveTableReader() = default;
    explicit WaveTableReader(int mode) : MstRecordReader<List, R>(mode) {}
    int readParam(int recordIndex, int fieldIndex, const std::string& key, const std::string& value,
                  bool isLast) override {
        if (recordIndex == 0 && fieldIndex == 0) List::shared()->removeAllObjects();
        return MstRecordReader<List, R>::readParam(recordIndex, fieldIndex, key, value, isLast);
    }
};

// "F_BATTLE_GROUP_MST": the waves of the last reply that carried the group
// "pj41dy9g", in the order received. No file fills it; it is not registered.
class BattleGroupMstList : public MstVectorTable<BattleGroupMstList, BattleGroupMst> {
    TV2_MST_TABLE(BattleGroupMstList, "F_BATTLE_GROUP_MST", "kFM19G2S")
    using Reader = WaveTableReader<BattleGroupMstList, BattleGroupMst>;
    BaseResponse* createParser() override { return new Reader(); }

    // The first wave with both values, or null (also past the last wave).
    BattleGroupMst* getObjectWithMissionID(int missionID, int battleOrder) const;
    // The number of waves of the mission.
    int getCount(int missionID) const;
    using MstVectorTable::getCount;
    engine::RefVector<BattleGroupMst> getList(int missionID) const;
    // Exact text comparison; the first match or null.
    BattleGroupMst* getObjectWithBattleGroupID(const std::string& id) const;
    BattleGroupMst* getObjectWithBattleMonsterGroupID(const std::string& id) const;
};

using BattleGroupMstResponse = BattleGroupMstList::Reader;

// "F_BATTLE_MONSTER_GROUP_MST": the monsters of the last reply that carried
// the group "75t0sx9z", in the order received; not registered either.
class BattleMonsterGroupMstList : public MstVectorTable<BattleMonsterGroupMstList, BattleMonsterGroupMst> {
    TV2_MST_TABLE(BattleMonsterGroupMstList, "F_BATTLE_MONSTER_GROUP_MST", "rZ9qjan8")
    using Reader = WaveTableReader<BattleMonsterGroupMstList, BattleMonsterGroupMst>;
    BaseResponse* createParser() override { return new Reader(); }

    // Every row of the group in list order, duplicates kept.
    engine::RefVector<BattleMonsterGroupMst> getList(const std::string& groupID) const;
    bool contains(const std::string& groupID) const;
};

using BattleMonsterGroupMstResponse = BattleMonsterGroupMstList::Reader;

// "F_BATTLE_MONSTER_GROUP_PARTS_MST" (and the reply group "n64NOpfy", which
// replaces it): parts in order.
class BattleMonsterGroupPartsMstList
    : public MstVectorTable<BattleMonsterGroupPartsMstList, BattleMonsterGroupPartsMst> {
    TV2_MST_TABLE(BattleMonsterGroupPartsMstList, "F_BATTLE_MONSTER_GROUP_PARTS_MST", "jSVJWx06")
    // The first part of the group and monster, or null.
    BattleMonsterGroupPartsMst* getObjectID(const std::string& groupID, int monsterID) const;
};

using BattleMonsterGroupPartsMstResponse = BattleMonsterGroupPartsMstList::Reader;

// "F_BATTLE_SP_INFO_MST": special-battle settings in file order; a wave with
// a row starts as a special battle.
class BattleSpInfoMstList : public MstVectorTable<BattleSpInfoMstList, BattleSpInfoMst> {
    TV2_MST_TABLE(BattleSpInfoMstList, "F_BATTLE_SP_INFO_MST", "fpAF49u2")
    BattleSpInfoMst* getObjectWithMissionID(int missionID, int battleOrder) const;
};

using BattleSpInfoMstResponse = BattleSpInfoMstList::Reader;

TV2_MST_MAP_LIST(BattleBGMstList, int, BattleBGMst, getBattleBGID, "F_BATTLE_BG_MST", "9SyMp4kF");
TV2_MST_MAP_LIST(BgMstList, int, BgMst, getBgID, "F_BG_MST", "ahem7EL9");
