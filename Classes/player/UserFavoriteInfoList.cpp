/*
 * Keeps one map of flags per kind and picks it through flagsOf, whose null for other kinds makes
 * setFavorite do nothing and getKeys return an empty list.
 */
#include "player/UserFavoriteInfoList.h"

UserFavoriteInfoList* UserFavoriteInfoList::shared() {
    static UserFavoriteInfoList* instance = new UserFavoriteInfoList();
    return instance;
}

// Reuses the const overload's switch, so a new kind is added in one place; the cast only takes off
// the const added for that call.
UserFavoriteInfoList::Flags* UserFavoriteInfoList::flagsOf(int kind) {
    return const_cast<Flags*>(static_cast<const UserFavoriteInfoList*>(this)->flagsOf(kind));
}

const UserFavoriteInfoList::Flags* UserFavoriteInfoList::flagsOf(int kind) const {
    switch (kind) {
        case kUnit: return &_units;
        case kArms: return &_arms;
        case kSphere: return &_spheres;
        default: return nullptr;
    }
}

int UserFavoriteInfoList::valueOf(const Flags& flags, const std::string& id) {
    // Uses find, not [], because [] would insert the id and getKeys would then list it.
    auto it = flags.find(id);
    return it == flags.end() ? 0 : it->second;
}

void UserFavoriteInfoList::setFavorite(int kind, const std::string& id, int value) {
    if (Flags* flags = flagsOf(kind)) (*flags)[id] = value;
}

std::vector<std::string> UserFavoriteInfoList::getKeys(int kind) const {
    std::vector<std::string> keys;
    if (const Flags* flags = flagsOf(kind)) {
        for (const auto& entry : *flags) keys.push_back(entry.first);
    }
    return keys;
}

void UserFavoriteInfoList::removeAllObjects() {
    _units.clear();
    _arms.clear();
    _spheres.clear();
}
