#pragma once
#include <map>
#include <string>
#include <vector>

#include "master/MstRecord.h"
#include "master/MstShapes.h"

// The arena's own tables: the extra rules a battle can be fought under, the
// ranks, the rank rewards, and the prepared opponent decks ("storm" decks)
// with their units. The server sends them with the arena replies, never as
// master files, so they have no loader and no registry row. Unlike the other
// tables they hold plain records, copied into standard containers; a
// record's clear() puts back its defaults (0 and empty texts).

#define TV2_ARENA_EXTRA_RULE_FIELDS(X)                 \
    X(VAL, int, RuleID, "IvuccUuD")                    \
    X(VAL, std::string, ExtraText1, "LikAxb70")        \
    X(VAL, int, ExtraValue1, "MTe20yCs")               \
    X(VAL, std::string, Img, "b5VveUd8")               \
    X(VAL, int, RuleKind, "hjAy9St3")                  \
    X(VAL, std::string, ParamText, "2Smu5Mtq")         \
    X(VAL, std::string, Description, "qp37xTDh")

#define TV2_ARENA_RANK_FIELDS(X)                       \
    X(VAL, int, RankID, "kVzs4U3o")                    \
    X(VAL, std::string, ExtraText1, "h6V4weL2")        \
    X(VAL, int, ExtraValue1, "8NW7zK2A")               \
    X(VAL, int, ExtraValue2, "JQ23rIvk")

#define TV2_ARENA_REWARD_FIELDS(X)                     \
    X(VAL, int, ArenaRewardID, "5hwIECV0")             \
    X(VAL, std::string, RankText, "kVzs4U3o")          \
    X(GET, RewardList, RewardList, "JQ23rIvk")

#define TV2_ARENA_STORM_DECK_FIELDS(X)                 \
    X(VAL, int, StormDeckNo, "ZU4nat7Q")               \
    X(VAL, std::string, Name, "y4k9o7Jt")              \
    X(GET, std::string, ExtraText1, "MTe20yCs")        \
    X(VAL, int, LeaderUnitID, "H41ywm5W")              \
    X(VAL, std::string, Img, "b5VveUd8")               \
    X(GET, tDispInfo, DispInfo, "crwd4ji1")            \
    X(VAL, std::string, Script, "diGe6u21")

// The four statuses come as "base,added" pairs, the two skill levels as one
// combined level; the rows of those keys fill two members each.
#define TV2_ARENA_STORM_UNIT_FIELDS(X)                 \
    X(VAL, int, StormDeckNo, "ZU4nat7Q")               \
    X(VAL, int, Position, "0I1UoKwL")                  \
    X(VAL, int, Role, "qSYh7B9M")                      \
    X(VAL, int, UnitID, "pn16CNah")                    \
    X(VAL, std::string, AtkDropInfo, "Gh2xT1tQ")       \
    X(VAL, int, Lv, "D9wXQI2V")                        \
    X(ROW, int, SkillLv, "0Ar0scn1")                   \
    X(KEEP, int, QbLv, "")                             \
    X(KEEP, int, SqbLv, "")                            \
    X(ROW, std::string, HpStatus, "fM6IAS2U")          \
    X(KEEP, int, BaseHp, "")                           \
    X(KEEP, int, AddHpStP, "")                         \
    X(ROW, std::string, AtkStatus, "9RFghs2N")         \
    X(KEEP, int, BaseAtk, "")                          \
    X(KEEP, int, AddAtkStP, "")                        \
    X(ROW, std::string, DefStatus, "kZ9q8zIL")         \
    X(KEEP, int, BaseDef, "")                          \
    X(KEEP, int, AddDefStP, "")                        \
    X(ROW, std::string, MDefStatus, "Yj45raUI")        \
    X(KEEP, int, BaseMDef, "")                         \
    X(KEEP, int, AddMDefStP, "")                       \
    X(VAL, std::string, EquipInfo, "nf4pU1sQ")         \
    X(VAL, std::string, PassiveSkillInfo, "E19X6kmB")  \
    X(VAL, std::string, ExtraText1, "sNWk1E3a")

// One extra rule an arena battle can be fought under; rule id 0 is no rule.
// The battle units test its kind (3: no skills; 5 and 6: by element and by
// sex, with the parameters as the elements or sexes and the corrections).
class ArenaExtraRuleMst {
    TV2_MST_FIELDS(ArenaExtraRuleMst, TV2_ARENA_EXTRA_RULE_FIELDS)
    void clear() { *this = ArenaExtraRuleMst(); }
};

// One arena rank; kept, read by nothing yet.
class ArenaRankMst {
    TV2_MST_FIELDS(ArenaRankMst, TV2_ARENA_RANK_FIELDS)
    void clear() { *this = ArenaRankMst(); }
};

// The rewards of one rank: "type:id:num" entries joined by ",".
class ArenaRewardMst {
public:
    struct Reward {
        int type = 0;
        int id = 0;
        int num = 0;
    };
    using RewardList = std::vector<Reward>;

    TV2_MST_FIELDS(ArenaRewardMst, TV2_ARENA_REWARD_FIELDS)
    void clear() { *this = ArenaRewardMst(); }
    // Replaces the list by the entries of exactly three values, in order;
    // any other entry gives no reward.
    void createRewardList(const std::string& text);
    void setRewardList(const std::string& text) { createRewardList(text); }
};

// One prepared opponent deck, shown in place of a player: its leader, name,
// title and team level.
class ArenaStormDeckMst {
public:
    // The display values: "team level,title", taken only from a text of
    // exactly count entries.
    struct tDispInfo {
        std::string teamLvText;
        std::string titleText;
        int count = 2;
        void convert(const std::string& text);
        // The texts only: the expected count stays.
        void clear() {
            teamLvText.clear();
            titleText.clear();
        }
    };

    TV2_MST_FIELDS(ArenaStormDeckMst, TV2_ARENA_STORM_DECK_FIELDS)
    void clear();
    // The server sends a character code: kept as the one character of its
    // low eight bits.
    void setExtraText1(int code) { m_ExtraText1.assign(1, static_cast<char>(code & 0xff)); }
    void setDispInfo(const std::string& text) { m_DispInfo.convert(text); }
};

// One unit of a prepared deck.
class ArenaStormUnitMst {
    TV2_MST_FIELDS(ArenaStormUnitMst, TV2_ARENA_STORM_UNIT_FIELDS)
    void clear() { *this = ArenaStormUnitMst(); }
    void setSkillLv(int combined);
    void setHpStatus(const std::string& text);
    void setAtkStatus(const std::string& text);
    void setDefStatus(const std::string& text);
    void setMDefStatus(const std::string& text);
};

// --- the lists -------------------------------------------------------------------
// Each list is one static object made on first use; a reply group empties it
// and fills it again.

// Records in the order received.
template <class List, class R>
class ArenaMstVector {
public:
    using Record = R;
    static List* shared() {
        static List list;
        return &list;
    }
    void add(const R& record) { _records.push_back(record); }
    void clear() { _records.clear(); }
    const std::vector<R>& getList() const { return _records; }

protected:
    ArenaMstVector() = default;
    std::vector<R> _records;
};

// Records by the key the getter reads. The first record of a key stays: a
// later one is dropped.
template <class List, class R, int (R::*KeyGetter)() const>
class ArenaMstMap {
public:
    using Record = R;
    static List* shared() {
        static List list;
        return &list;
    }
    // False when the key is held already.
    bool add(const R& record) { return _records.emplace((record.*KeyGetter)(), record).second; }
    void clear() { _records.clear(); }
    const std::map<int, R>& getMap() const { return _records; }
    // Null when no record has the key.
    const R* find(int key) const {
        auto it = _records.find(key);
        return it == _records.end() ? nullptr : &it->second;
    }

protected:
    ArenaMstMap() = default;
    std::map<int, R> _records;
};

// "gIcAvXzB": the extra rules.
class ArenaExtraRuleMstList : public ArenaMstVector<ArenaExtraRuleMstList, ArenaExtraRuleMst> {
public:
    // The first rule with the id, or null. It points into the list: the next
    // rule group leaves it dangling, so a holder past that keeps a copy.
    const ArenaExtraRuleMst* findInfo(int ruleID) const;

private:
    friend ArenaMstVector;
    ArenaExtraRuleMstList() = default;
};

// "6kWq78zx": the ranks.
class ArenaRankMstList : public ArenaMstVector<ArenaRankMstList, ArenaRankMst> {
    friend ArenaMstVector;
    ArenaRankMstList() = default;
};

// "s74gu2Ky": the rank rewards by reward id.
class ArenaRewardMstList : public ArenaMstMap<ArenaRewardMstList, ArenaRewardMst, &ArenaRewardMst::getArenaRewardID> {
    friend ArenaMstMap;
    ArenaRewardMstList() = default;
};

// "YcZP2q8x": the prepared decks by deck number.
class ArenaStormDeckMstList
    : public ArenaMstMap<ArenaStormDeckMstList, ArenaStormDeckMst, &ArenaStormDeckMst::getStormDeckNo> {
    friend ArenaMstMap;
    ArenaStormDeckMstList() = default;
};

// "i6Ef1hVc": the units of every prepared deck.
class ArenaStormUnitMstList : public ArenaMstVector<ArenaStormUnitMstList, ArenaStormUnitMst> {
public:
    // Copies of the deck's units in list order; empty for a deck without any.
    std::vector<ArenaStormUnitMst> findStormUnitList(int stormDeckNo) const;

private:
    friend ArenaMstVector;
    ArenaStormUnitMstList() = default;
};
