#pragma once
#include <string>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

// The fields of one opponent, apart so that clear() resets them in one step.
struct ArenaOppositionValues {
    std::string userID;
    std::string handleName;
    std::string titleInfo;
    int teamLv = 0;
    int ranking = 0;
    int arenaPoint = 0;
    int battleCnt = 0;
    int winCnt = 0;
    std::string friendID;
};

// One opponent the server offers for the arena.
class ArenaOppositionInfo : public engine::Ref, public ArenaOppositionValues {
public:
    void clear() { static_cast<ArenaOppositionValues&>(*this) = ArenaOppositionValues(); }
};

// The opponents of the last reply, in reply order; one static list.
class ArenaOppositionInfoList : public GenericCCVector<ArenaOppositionInfo> {
public:
    static ArenaOppositionInfoList* shared();
    // The first opponent with the user id, or null.
    ArenaOppositionInfo* findByUserID(const std::string& userId) const;

private:
    ArenaOppositionInfoList() = default;
};
