#pragma once
#include "base/Ref.h"
#include "master/GenericCCMap.h"

// One trophy grade the player holds.
class UserTrophyGradeInfo : public engine::Ref {
public:
    int getGradeID() const { return _gradeID; }
    void setGradeID(int v) { _gradeID = v; }

private:
    int _gradeID = 0;
};

// The grades held, by grade id ("H18CjPKI" replaces them).
class UserTrophyGradeInfoList : public GenericCCMap<int, UserTrophyGradeInfo> {
public:
    static UserTrophyGradeInfoList* shared();
    bool exist(int gradeID) const { return getObject(gradeID) != nullptr; }

private:
    UserTrophyGradeInfoList() = default;
};
