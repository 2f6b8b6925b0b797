/*
 * Computes an arms' base stats on demand and answers searches and counts over the player's arms.
 * The searches share two scanning helpers that differ only in the test passed in, while the counts
 * that depend on the summoner join each record with its arms row. Base stats are cached in the
 * record, and favourite flags live in a separate store keyed by user arms id.
 */
#include "player/UserArmsInfo.h"

#include "master/ArmsMst.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"

// --- one arms -------------------------------------------------------------------

int UserArmsInfo::baseStat(int& cache, int (*formula)(const ArmsMst*, int)) {
    // The cache is a reference to the stat's own field, and 0 means not computed yet. A level or
    // arms id changed after the first read has no effect on the result until clearBaseParam resets
    // the field.
    if (cache == 0) cache = formula(ArmsMstList::shared()->getObject(_armsId), _lv);
    return cache;
}

int UserArmsInfo::getBaseHp() { return baseStat(_baseHp, &ArmsGrowMstList::getBaseHp); }
int UserArmsInfo::getBaseAtk() { return baseStat(_baseAtk, &ArmsGrowMstList::getBaseAtk); }
int UserArmsInfo::getBaseDef() { return baseStat(_baseDef, &ArmsGrowMstList::getBaseDef); }
int UserArmsInfo::getBaseMdef() { return baseStat(_baseMdef, &ArmsGrowMstList::getBaseMdef); }

int UserArmsInfo::getFavorite() const { return UserFavoriteInfoList::shared()->isFavoriteArms(_userArmsId); }

void UserArmsInfo::setFavorite(int flag) {
    // The kind is part of the key, as the favourite store is not limited to arms.
    UserFavoriteInfoList::shared()->setFavorite(kFavoriteKind, _userArmsId, flag);
}

// --- the list ----------------------------------------------------------------------

UserArmsInfoList* UserArmsInfoList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserArmsInfoList* instance = new UserArmsInfoList();
    return instance;
}

namespace {

template <class Keep>
std::vector<UserArmsInfo*> armsWhere(const UserArmsInfoList& list, Keep keep) {
    // The vector holds plain pointers and takes no reference, so they are valid only while the
    // records live.
    std::vector<UserArmsInfo*> out;
    for (UserArmsInfo* a : list) {
        if (keep(*a)) out.push_back(a);
    }
    return out;
}

template <class Keep>
UserArmsInfo* firstArmsWhere(const UserArmsInfoList& list, Keep keep) {
    // List order decides among several matches, so the earliest record is returned.
    for (UserArmsInfo* a : list) {
        if (keep(*a)) return a;
    }
    return nullptr;
}

// The records whose arms row the test accepts; records without a row are not counted.
template <class Keep>
int countWithRow(const UserArmsInfoList& list, Keep keep) {
    int n = 0;
    for (const UserArmsInfo* a : list) {
        const ArmsMst* mst = ArmsMstList::shared()->getObject(a->getArmsId());
        // The row is tested first because the conditions take it by reference and could not be
        // called with null.
        if (mst && keep(*a, *mst)) ++n;
    }
    return n;
}

}  // namespace

UserArmsInfo* UserArmsInfoList::getObjectAtArmsID(int armsId) const {
    return firstArmsWhere(*this, [&](const UserArmsInfo& a) { return a.getArmsId() == armsId; });
}

UserArmsInfo* UserArmsInfoList::getObjectAtUserArmsID(const std::string& userArmsId) const {
    return firstArmsWhere(*this, [&](const UserArmsInfo& a) { return a.getUserArmsId() == userArmsId; });
}

std::vector<UserArmsInfo*> UserArmsInfoList::getObjectListAtArmsID(int armsId) const {
    return armsWhere(*this, [&](const UserArmsInfo& a) { return a.getArmsId() == armsId; });
}

std::vector<UserArmsInfo*> UserArmsInfoList::getObjectWithAllNewFlg() const {
    // A record with flag 1 also counts as new but is not listed here.
    return armsWhere(*this, [](const UserArmsInfo& a) { return a.getNewFlg() == 2; });
}

void UserArmsInfoList::replaceObject(UserArmsInfo* record) {
    // The search must come before the append: afterwards, with no older record present, it would
    // find the new record and remove it again.
    if (!record) return;
    // A record replaced by itself lives on in the caller's reference.
    if (UserArmsInfo* old = getObjectAtUserArmsID(record->getUserArmsId())) removeObject(old);
    addObject(record);
}

int UserArmsInfoList::getCountFromSummonerID(int summonerId) const {
    // This count is the plain list size, so unlike the filtered one below it includes records
    // without an arms row.
    if (UserSwitchInfoList::shared()->isOpenHeroMeetHeroine()) return getCount();
    return countWithRow(*this, [&](const UserArmsInfo&, const ArmsMst& mst) { return mst.getSummonerID() == summonerId; });
}

int UserArmsInfoList::getCountAtArmsIDWithFunctionType(int armsId, int functionType) const {
    return countWithRow(*this, [&](const UserArmsInfo& a, const ArmsMst& mst) {
        // For function type 2 an arms of summoner 1 gives 0 however many are owned; with any other
        // type each owned copy that has a row counts.
        return a.getArmsId() == armsId && (functionType != 2 || mst.getSummonerID() == 2);
    });
}

int UserArmsInfoList::getCountFromHomeType() const {
    const UserState* state = UserState::shared();
    if (state->isHomeTypeHeroMeetHeroine()) return getCount();
    // Summoner 2 is the heroine and 1 the hero; any home type that is neither heroine nor the
    // combined one counts the hero's arms.
    const int summonerId = state->isHomeTypeHeroine() ? 2 : 1;
    return countWithRow(*this, [&](const UserArmsInfo&, const ArmsMst& mst) { return mst.getSummonerID() == summonerId; });
}
