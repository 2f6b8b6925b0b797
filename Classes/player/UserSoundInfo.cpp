/*
 * Keeps the sound room entries in one shared list and finds a sound by scanning, ignoring user
 * ids.
 */
#include "player/UserSoundInfo.h"

UserSoundInfoList* UserSoundInfoList::shared() {
    static UserSoundInfoList* instance = new UserSoundInfoList();
    return instance;
}

bool UserSoundInfoList::isExistSound(const std::string& soundID) const {
    for (const UserSoundInfo* entry : *this) {
        if (entry->getSoundID() == soundID) return true;
    }
    return false;
}
