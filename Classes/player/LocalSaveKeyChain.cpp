// The account backup of LocalSaveData: the account store (keychain) with
// its verified tries, the key-value store's fallback keys, delete and
// replace. No log line here names the account: user id, contact id, handle
// name and snapshot stay out of every message.
#include "player/LocalSaveData.h"

#include "base/Log.h"
#include "constants/SaveKeys.h"
#include "player/LocalSaveFormats.h"
#include "player/UserInfo.h"
#include "player/UserTeamInfo.h"
#include "common/CommonUtils.h"
#include "common/SaveUtils.h"
#include "common/TextNumbers.h"

namespace {

const char* const kTag = "LocalSaveData";

// The characters that would break a snapshot pair.
const char kSnapshotEscaped[] = "%,:";

// Shares its character set with decodeSnapshotValue. A character escaped here but unknown to the
// decoder would stay a percent code after loading.
std::string encodeSnapshotValue(const std::string& value) { return local_save::percentEncode(value, kSnapshotEscaped); }

// The account the user info describes, as the backup stores it.
struct Account {
    std::string userID;
    std::string handleName;
    std::string contactID;
    int modelChangeCnt = 0;
    std::string titleInfo;
};

// Takes copies, so everything a caller builds from one Account agrees with itself.
Account currentAccount() {
    const UserInfo* user = UserInfo::shared();
    Account a;
    a.userID = user->getUserID();
    a.handleName = user->getHandleName();
    a.contactID = user->getContactID();
    a.modelChangeCnt = user->getModelChangeCnt();
    a.titleInfo = UserTeamInfo::shared()->getTitleInfo();
    return a;
}

// Carries no handle name or title info, so a load from these keys leaves those two members as they
// were.
SaveUtils::NameValues fallbackKeys(const Account& a) {
    return {{SAVE_KEY_USER_ID, a.userID},
            {SAVE_KEY_CONTACT_ID, a.contactID},
            {SAVE_KEY_MODEL_CHANGE_CNT, local_save::integerText(a.modelChangeCnt)}};
}

}  // namespace

// The pair separator also closes the last pair, so pairs can simply be appended to one another;
// forEachGroupPair skips an empty piece that this leaves.
std::string LocalSaveData::groupPair(const std::string& key, const std::string& value) {
    return key + SAVE_PAIR_KEY_SEPARATOR + value + SAVE_PAIR_SEPARATOR;
}

void LocalSaveData::forEachGroupPair(const std::string& text, const PairHandler& handler) {
    if (text.empty()) return;
    for (const std::string& item : CommonUtils::split(text, SAVE_PAIR_SEPARATOR)) {
        if (item.empty()) continue;
        const std::vector<std::string> pair = CommonUtils::split(item, SAVE_PAIR_KEY_SEPARATOR);
        // A piece that does not cut into exactly a key and a value is skipped. A raw separator
        // inside a value would therefore lose the whole pair, which is why the snapshot's texts
        // are encoded before grouping.
        if (pair.size() == 2) handler(pair[0], pair[1]);
    }
}

// An empty contact id is written as "0". loadAccountFromKeyChain takes an empty contact id as
// missing and turns to the fallback keys, so the "0" marks the snapshot as complete. The count
// goes in unencoded because a decimal number holds none of the escaped characters.
std::string LocalSaveData::accountSnapshot(const std::string& handleName, const std::string& contactID,
                                           int modelChangeCnt, const std::string& titleInfo) {
    return groupPair(SAVE_KEYCHAIN_DATA_HANDLE_NAME, encodeSnapshotValue(handleName)) +
           groupPair(SAVE_KEYCHAIN_DATA_CONTACT_ID, encodeSnapshotValue(contactID.empty() ? "0" : contactID)) +
           groupPair(SAVE_KEYCHAIN_DATA_MODEL_CHANGE_CNT, std::to_string(modelChangeCnt)) +
           groupPair(SAVE_KEYCHAIN_DATA_TITLE_INFO, encodeSnapshotValue(titleInfo));
}

std::string LocalSaveData::decodeSnapshotValue(const std::string& value) {
    return local_save::percentDecode(value, kSnapshotEscaped);
}

// Succeeds only when the account store gives back the user id just written; the comparison covers
// the id, not the snapshot.
bool LocalSaveData::saveAccountToKeyChain() {
    const Account a = currentAccount();
    const std::string snapshot = accountSnapshot(a.handleName, a.contactID, a.modelChangeCnt, a.titleInfo);
    // Nothing has been written yet at this point, so a missing user id or handle name leaves an
    // existing backup as it was.
    if (a.userID.empty() || a.handleName.empty()) return false;
    for (int attempt = 0; attempt < kKeyChainSaveTries; ++attempt) {
        SaveUtils::saveKeyChain(kKeyChainService, a.userID, snapshot);
        const std::string readBack = SaveUtils::getAccontNameFromKeyChain(kKeyChainService);
        if (!readBack.empty() && readBack == a.userID) return true;
        // Reached only after a failed try. The fallback keys then hold the ids and the count even
        // if every later try fails too; a first try that succeeds does not write them.
        saveAccountKeys();
    }
    ENGINE_LOGW(kTag, "the account store did not keep the account backup after %d tries; the fallback keys hold it",
                kKeyChainSaveTries);
    return false;
}

// Fills the members from the account store and leaves alone those it has no value for. The result
// tells only whether an account name was found; the snapshot is read either way, and pairs with
// other keys are ignored.
bool LocalSaveData::readKeyChain() {
    const std::string name = SaveUtils::getAccontNameFromKeyChain(kKeyChainService);
    if (!name.empty()) _userID = name;
    forEachGroupPair(SaveUtils::getPasswordFromKeyChain(kKeyChainService),
                     [this](const std::string& key, const std::string& raw) {
                         const std::string value = decodeSnapshotValue(raw);
                         if (key == SAVE_KEYCHAIN_DATA_HANDLE_NAME) {
                             _handleName = value;
                         } else if (key == SAVE_KEYCHAIN_DATA_CONTACT_ID) {
                             _contactID = value;
                         } else if (key == SAVE_KEYCHAIN_DATA_MODEL_CHANGE_CNT) {
                             _modelChangeCnt = text_numbers::readInt(value);
                         } else if (key == SAVE_KEYCHAIN_DATA_TITLE_INFO) {
                             _titleInfo = value;
                         }
                     });
    return !name.empty();
}

void LocalSaveData::loadAccountFromKeyChain() {
    readKeyChain();
    // Tests the members, not readKeyChain's result, so ids already in memory count as present. If
    // either is empty, all the fallback keys are read, and a stored user id there replaces the one
    // from the account store.
    if (_userID.empty() || _contactID.empty()) loadAccountKeys();
}

bool LocalSaveData::deleteAccountKeyChain() {
    // Each pass re-reads the account store only: the fallback keys still hold
    // the account until deleteAccountKeys below, and reading them here would
    // bring the user id back on every pass.
    int passes = 0;
    // Works from the user id in memory, so the account has to be loaded first: with an empty id no
    // delete is made and the result is true.
    while (!_userID.empty() && passes < kKeyChainDeletePasses) {
        SaveUtils::deleteKeyChain(_userID, kKeyChainService);
        // readKeyChain sets the id only when the store still returns a name. Clearing it first
        // makes an empty id afterwards mean that the account is gone, and a name that does come
        // back is the one the next pass deletes.
        _userID.clear();
        readKeyChain();
        ++passes;
    }
    const bool cleared = _userID.empty();
    if (!cleared) ENGINE_LOGW(kTag, "the account store kept its account after %d deletes", passes);
    deleteAccountKeys();
    return cleared;
}

bool LocalSaveData::replaceAccountKeyChain() {
    const Account a = currentAccount();
    if (a.userID.empty() || a.handleName.empty()) {
        ENGINE_LOGW(kTag, "no account to replace the backup with: the old one stays");
        return false;
    }
    // The result is kept for the caller but does not stop the steps below: the fallback keys and
    // the members take the new account even when the account store did not.
    const bool stored = saveAccountToKeyChain();
    SaveUtils::NameValues keys = fallbackKeys(a);
    // Goes into the same group as the new ids, so the stored dungeon event state is emptied in the
    // same write.
    keys.emplace_back(SAVE_KEY_DUNGEON_EVENT_STATE, std::string());
    SaveUtils::saveUserDefaultsGroup(keys);
    _userID = a.userID;
    _handleName = a.handleName;
    // Matches what readKeyChain would load from the snapshot, while the fallback key keeps the
    // contact id as it is, empty included.
    _contactID = a.contactID.empty() ? "0" : a.contactID;
    _modelChangeCnt = a.modelChangeCnt;
    _titleInfo = a.titleInfo;
    return stored;
}

void LocalSaveData::saveAccountKeys() { SaveUtils::saveUserDefaultsGroup(fallbackKeys(currentAccount())); }

void LocalSaveData::loadAccountKeys() {
    const std::string userID = local_save::readText(SAVE_KEY_USER_ID);
    // Empty text counts as not stored, so keys emptied by deleteAccountKeys cannot wipe an account
    // that is already in memory.
    if (!userID.empty()) _userID = userID;
    const std::string contactID = local_save::readText(SAVE_KEY_CONTACT_ID);
    if (!contactID.empty()) _contactID = contactID;
    // Empty is "not stored" here, not the Integer rule's 0: the copy keeps its count.
    const std::string count = local_save::readText(SAVE_KEY_MODEL_CHANGE_CNT);
    if (!count.empty()) _modelChangeCnt = local_save::integerValue(count);
}

// Writes empty texts over the keys, which loadAccountKeys reads as nothing stored.
void LocalSaveData::deleteAccountKeys() {
    SaveUtils::saveUserDefaultsGroup({{SAVE_KEY_USER_ID, std::string()},
                                      {SAVE_KEY_CONTACT_ID, std::string()},
                                      {SAVE_KEY_MODEL_CHANGE_CNT, std::string()},
                                      {SAVE_KEY_DUNGEON_EVENT_STATE, std::string()}});
}
