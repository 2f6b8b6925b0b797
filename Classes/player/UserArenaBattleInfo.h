#pragma once
#include <array>
#include <string>
#include <vector>

// The opponent of one battle of the arena run.
struct UserArenaOpposition {
    int opponentKind = 0;  // 2: a prepared arena deck, opponentID its number; otherwise a player
    std::string opponentID;
    std::string arenaText2;  // kept as sent

    void clear() { *this = UserArenaOpposition(); }
};

// One battle of the player's current arena run, copied by value: the
// opponent, the battle's number in the run, its result, points and drops.
struct UserArenaBattleInfo : UserArenaOpposition {
    using Opposition = UserArenaOpposition;

    // "a:b:c:d": valid only from exactly four values; another text clears the
    // flag and leaves the numbers as they were.
    struct DropInfo {
        bool valid = false;
        std::array<int, 4> values{};
        void clear() { *this = DropInfo(); }
        void convert(const std::string& text);
    };
    // One entry "kind:points" of the point list.
    struct DropPoint {
        int kind = 0;
        int point = 0;
        void clear() { *this = DropPoint(); }
        // False (and nothing set) unless the entry has exactly two values.
        bool convert(const std::string& entry);
    };
    // One entry "type:id:num" of the item list.
    struct DropItem {
        int type = 0;
        int id = 0;
        int num = 0;
        void clear() { *this = DropItem(); }
        // False (and nothing set) unless the entry has exactly three values.
        bool convert(const std::string& entry);
    };

    DropInfo dropInfo;
    std::string dropInfoText;  // the drop info as sent
    int battleCnt = 0;         // 0: the player's own deck
    int arenaValue2 = 0;
    int battleState = 0;
    int battleResult = 0;  // 1: won
    int arenaPoint = 0;
    int arenaValue4 = 0;
    // The battle's points by kind: "kind:points" entries joined by ",".
    std::string pointDetailText;
    std::string arenaText4;  // the player's party as the battle left it (suspend text)
    std::vector<DropPoint> pointList;
    std::vector<DropItem> itemList;
    bool arenaFlag1 = true;
    bool arenaFlag2 = true;

    // What the battle reads of the record: the extra rule of the fight and
    // whether the player acts first (false: the rival does).
    int getRuleID() const { return arenaValue2; }
    bool isPlayerFirst() const { return arenaFlag1; }
    const std::string& getOpponentUserID() const { return opponentID; }

    // Numbers 0, texts and lists empty, both flags true.
    void clear() { *this = UserArenaBattleInfo(); }
    // Append the entries of a "," text that have the right number of
    // values; an empty text appends nothing.
    void convertPointList(const std::string& text);
    void convertItemList(const std::string& text);
};

// The battles of the current arena run, one record each, in battle order
// once a reply has been read; empty when no run waits to be settled.
class UserArenaBattleInfoList {
public:
    static UserArenaBattleInfoList* shared();

    const std::vector<UserArenaBattleInfo>& getList() const { return _list; }
    // Null outside the list.
    const UserArenaBattleInfo* findInfo(int index) const;
    // The record of battle n; the first record when none has it. Null on an
    // empty list.
    const UserArenaBattleInfo* getInfoWithBattleCnt(int n) const;
    // The last battle: the record whose number is the count of records; the
    // first record when none is. Null on an empty list.
    const UserArenaBattleInfo* findBack() const;
    // The list's last record, the one the arena requests report; null on an
    // empty list.
    UserArenaBattleInfo* getBack() { return _list.empty() ? nullptr : &_list.back(); }
    void pushback(const UserArenaBattleInfo& info) { _list.push_back(info); }
    // By battle number, keeping the order of equal numbers.
    void ascSort();
    void clear() { _list.clear(); }

private:
    UserArenaBattleInfoList() = default;

    std::vector<UserArenaBattleInfo> _list;
};
