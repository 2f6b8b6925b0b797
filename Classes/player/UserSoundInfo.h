#pragma once
#include <string>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

// One sound room entry to exchange: the player and the sound.
class UserSoundInfo : public engine::Ref {
public:
    const std::string& getUserID() const { return _userID; }
    void setUserID(const std::string& v) { _userID = v; }
    const std::string& getSoundID() const { return _soundID; }
    void setSoundID(const std::string& v) { _soundID = v; }

private:
    std::string _userID;
    std::string _soundID;
};

// The sound room's entries; the sound exchange request sends every sound id.
class UserSoundInfoList : public GenericCCVector<UserSoundInfo> {
public:
    static UserSoundInfoList* shared();
    bool isExistSound(const std::string& soundID) const;

private:
    UserSoundInfoList() = default;
};
