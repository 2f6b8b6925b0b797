#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstRecord.h"

// The trophy tables of the records screen: groups, trophies and the grades a
// player earns. They are registered, downloaded and loaded like the other
// master tables.

#define TV2_TROPHY_GROUP_FIELDS(X)             \
    X(VAL, int, TrophyGroupID, "b96suLJ4")     \
    X(VAL, std::string, Name, "6u5BD9ZA")      \
    X(VAL, std::string, ExtraText1, "iKY6cC3z") \
    X(VAL, int, DispOrder, "XuJL4pc5")

#define TV2_TROPHY_FIELDS(X)                     \
    X(VAL, int, TrophyID, "0xkdJSX7")            \
    X(VAL, std::string, Name, "x1evqVH6")        \
    X(VAL, int, TrophyGroupID, "b96suLJ4")       \
    X(VAL, int, DispOrder, "XuJL4pc5")           \
    X(VAL, std::string, Description, "qp37xTDh")

#define TV2_TROPHY_GRADE_FIELDS(X)           \
    X(VAL, int, TrophyGradeID, "ARn3u96q")   \
    X(VAL, int, TrophyID, "0xkdJSX7")        \
    X(VAL, int, Grade, "Moub12sU")           \
    X(VAL, int, ExtraInt1, "nVI70ie2")

// One trophy group; the records screen sorts groups by display order.
class TrophyGroupMst : public engine::Ref {
    TV2_MST_FIELDS(TrophyGroupMst, TV2_TROPHY_GROUP_FIELDS)
};

// One trophy of a group.
class TrophyMst : public engine::Ref {
    TV2_MST_FIELDS(TrophyMst, TV2_TROPHY_FIELDS)
};

// One grade of a trophy; the player's grade store holds grade ids.
class TrophyGradeMst : public engine::Ref {
    TV2_MST_FIELDS(TrophyGradeMst, TV2_TROPHY_GRADE_FIELDS)
};

// "F_TROPHY_GROUP_MST": groups in file order.
class TrophyGroupMstList : public MstVectorTable<TrophyGroupMstList, TrophyGroupMst> {
    TV2_MST_TABLE(TrophyGroupMstList, "F_TROPHY_GROUP_MST", "X74u8mIS")
    // The first group of that id in file order, or null.
    TrophyGroupMst* getObjectAtTrophyGroupID(int trophyGroupID) const;
};

// "F_TROPHY_MST": trophies in file order.
class TrophyMstList : public MstVectorTable<TrophyMstList, TrophyMst> {
    TV2_MST_TABLE(TrophyMstList, "F_TROPHY_MST", "72jYgkoa")
    // A new list holding the trophies of the group, in file order.
    engine::RefVector<TrophyMst> getList(int trophyGroupID) const;
};

// "F_TROPHY_GRADE_MST": grades in file order.
class TrophyGradeMstList : public MstVectorTable<TrophyGradeMstList, TrophyGradeMst> {
    TV2_MST_TABLE(TrophyGradeMstList, "F_TROPHY_GRADE_MST", "7f4JNbwr")
    // A new list holding the grades of the trophy, in file order.
    engine::RefVector<TrophyGradeMst> getList(int trophyID) const;
    // extraInt1 is 0 in every grade (true for an empty table); the text is
    // not read.
    bool isAllZero(const std::string& unused) const;
};

using TrophyGroupMstResponse = TrophyGroupMstList::Reader;
using TrophyMstResponse = TrophyMstList::Reader;
using TrophyGradeMstResponse = TrophyGradeMstList::Reader;
