/*
 * Builds the key tables by which replies fill the account, team and link singletons. Each table
 * pairs a store's accessor with short reply keys and the setter, data member or lambda that takes
 * the value; the readers pass their table to the base reader when they are constructed. The tables
 * are function-local statics, so each is built at its first use and shared by later readers of its
 * class. The user and new-user tables start from one common field list and differ in their store,
 * one extra key and the step at the record's end.
 */
#include "protocol/response/UserResponses.h"

#include <vector>

#include "player/LocalSaveData.h"
#include "player/UserDebugInfo.h"
#include "common/TextNumbers.h"

namespace {

using store_fields::Field;

// The account keys of the user and new-user groups. "aigSzwVh",
// "iN7buP0j", "Ma5GnU0H" and "dzhBs92A" are the request's own device values
// echoed back: ignored.
std::vector<Field<UserInfo>> accountFields() {
    // Each call returns a new vector, so either table can join its own extra key without changing
    // the other's fields.
    return {
        {"h7eY3sAK", &UserInfo::setUserID},
        {"B5JQyV8j", &UserInfo::setHandleName},
        {"98WfKiyA", &UserInfo::setFriendID},
        {"90LWtVUN", &UserInfo::setContactID},
        {"6Zk2hNzj", &UserInfo::setAppVersion},
        {"EG9uBCM7", &UserInfo::setStartYMD},
        {"9Srd6H5c", &UserInfo::setStartDate},
        {"yHBg2k9S", &UserInfo::setHandleNameChangeDate},
        {"nrg19RGe", &UserInfo::setModelChangeCnt},
    };
}

// A changed name or model-change count reaches the local backup, and the
// account backup is written again each time.
void backUpChangedAccount(UserInfo& user) {
    LocalSaveData* save = LocalSaveData::shared();
    const std::string& name = user.getHandleName();
    // The name is copied only when the backup already holds one: a saved "Ann" becomes "Bob", but
    // an empty backup stays empty. An empty name in the user store does not wipe the saved one.
    if (!name.empty() && !save->getHandleName().empty() && name != save->getHandleName()) {
        save->setHandleName(name);
        save->saveAccountToKeyChain();
    }
    const int count = user.getModelChangeCnt();
    // A count of 0 is taken as no value: a saved 3 stays when the user's count is 0 and becomes 4
    // when it is 4. The test is for a difference, not for growth, so a lower count is copied too.
    if (count != 0 && count != save->getModelChangeCnt()) {
        save->setModelChangeCnt(count);
        save->saveAccountToKeyChain();
    }
}

// Hands the store out as a UserInfo pointer, the type the tables are declared for, so the setters
// in accountFields() also serve this second object.
UserInfo* newUserInfo() { return NewUserInfo::shared(); }

}  // namespace

const SingletonStoreKeys<UserInfo>& UserInfoResponse::keys() {
    static const SingletonStoreKeys<UserInfo> keys{
        &UserInfo::shared,
        MstFieldTable<UserInfo>(store_fields::joined<UserInfo>(
            accountFields(), {{"5MPcr0sp", [](UserInfo&, const std::string& v) {
                                   // This value bypasses the UserInfo it is given and goes to
                                   // another singleton, which is why the key needs a lambda and
                                   // not a setter.
                                   UserDebugInfo::shared()->setDebugMode(ResponseData::toBool(v));
                               }}})),
        &backUpChangedAccount,
    };
    return keys;
}

const SingletonStoreKeys<UserInfo>& NewUserInfoResponse::keys() {
    static const SingletonStoreKeys<UserInfo> keys{
        &newUserInfo,
        MstFieldTable<UserInfo>(store_fields::joined<UserInfo>(accountFields(), {{"D9wXQI2V", &UserInfo::setLv}})),
    };
    return keys;
}

// Writes to the same UserInfo object as UserInfoResponse, but without the backup step, so a reply
// with a new signal key leaves the local backup alone.
const SingletonStoreKeys<UserInfo>& SignalKeyResponse::keys() {
    static const SingletonStoreKeys<UserInfo> keys{&UserInfo::shared, {{"Kn51uR4Y", &UserInfo::setSignalKey}}};
    return keys;
}

const SingletonStoreKeys<UserTeamInfo>& UserTeamInfoResponse::keys() {
    static const SingletonStoreKeys<UserTeamInfo> keys{
        &UserTeamInfo::shared,
        {
            {"D9wXQI2V", &UserTeamInfo::setLv},
            {"d96tuT2E", &UserTeamInfo::setExp},
            {"1E3CyKxD", &UserTeamInfo::setExtUnitCnt},
            {"17IoySYQ", &UserTeamInfo::setExtFriendCnt},
            {"T1hgnI4E", &UserTeamInfo::setExtArmsCnt},
            {"xNqz81j4", &UserTeamInfo::setExtItemFrame},
            {"P4QHV9EG", &UserTeamInfo::setExtSphereCnt},
            {"Qz0vkS1X", &UserTeamInfo::setTeamParam1},
            {"p4henrS8", &UserTeamInfo::setTeamParam2},
            {"eDj82kMN", &UserTeamInfo::setTeamParam3},
            {"y04LRnC5", &UserTeamInfo::setTeamParam4},
            {"4Nf5Ukm7", &UserTeamInfo::setSummonerHair},
            {"QkXo3AI5", &UserTeamInfo::setSummonerSex},
            {"R23mqHGt", &UserTeamInfo::setTitleInfo},
            {"vS8Xtm1C",
             [](UserTeamInfo& team, const std::string& v) {
                 // Keeps the stored colour id from being 0: "0" gives 1, while "5" stays 5.
                 const int color = text_numbers::readInt(v);
                 team.setTitleColorID(color == 0 ? 1 : color);
             }},
            {"0icx87kY", &UserTeamInfo::setReinInfo},
            {"ZC0msu2L",
             [](UserTeamInfo& team, const std::string& v) {
                 team.setMessage(UserTeamInfo::deleteNewLineMessage(v));
             }},
            {"Rt9HX7qg", &UserTeamInfo::setFollowerNum},
            {"2HF4c1qC", &UserTeamInfo::setProfileInfo},
        },
    };
    return keys;
}

const SingletonStoreKeys<UserAccountInfo>& UserAccountInfoResponse::keys() {
    using store_fields::member;
    // The values go straight into data members; member() wraps each member pointer as a field the
    // table can hold.
    static const SingletonStoreKeys<UserAccountInfo> keys{
        &UserAccountInfo::shared,
        {
            {"U2RP7BZV", member<UserAccountInfo>(&UserAccountInfo::issueState)},
            {"LZ2PfNm4", member<UserAccountInfo>(&UserAccountInfo::transferCode)},
            {"4WSu1irc", member<UserAccountInfo>(&UserAccountInfo::transferPassword)},
            {"2zp9B6MT", member<UserAccountInfo>(&UserAccountInfo::accountText)},
        },
    };
    return keys;
}

// The key "4WSu1irc" also stands in the table of UserAccountInfoResponse. The two don't clash,
// because each reader looks keys up in its own table and sets its own store.
const SingletonStoreKeys<UserDravoAccountInfo>& UserDravoAccountInfoResponse::keys() {
    static const SingletonStoreKeys<UserDravoAccountInfo> keys{
        &UserDravoAccountInfo::shared,
        {
            {"4KNnSvo0", &UserDravoAccountInfo::setAccountID},
            {"4hcAavZ7", &UserDravoAccountInfo::setMailAddress},
            {"4WSu1irc", &UserDravoAccountInfo::setPassword},
            {"x9Jb6Rwm", &UserDravoAccountInfo::setLinkState},
        },
    };
    return keys;
}
