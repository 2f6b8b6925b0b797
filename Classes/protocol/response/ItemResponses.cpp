/*
 * Defines how item stacks, battle item decks and the item dictionary are read into their shared
 * lists. Stacks can be replaced whole or patched; for a patch, the raw object is searched for the
 * three members that identify a stack before its members are applied. Decks are replaced with
 * every group, while dictionary ids only accumulate.
 */
#include "protocol/response/ItemResponses.h"

#include <utility>

// --- item stacks -------------------------------------------------------------

namespace {

// Shared by the setter table and the patch lookup, so that both read a stack's identity from the
// same members.
constexpr char kKindKey[] = "chi8BwY9";
constexpr char kItemIDKey[] = "kixHbe54";
constexpr char kSummonerKey[] = "73BLWpUu";

// A member of the object as an integer; -1 when the object lacks it.
int memberInt(const picojson::object& object, const char* key) {
    // Uses find because the object is const and a missing member must not be created. A member
    // holding -1 itself reads the same as a missing one. The scratch string lives until toInt is
    // done, as memberText may place the text there.
    auto it = object.find(key);
    if (it == object.end()) return -1;
    std::string scratch;
    return ResponseData::toInt(ResponseData::memberText(it->second, &scratch));
}

}  // namespace

const RecordStoreKeys<UserItemInfo>& UserItemInfoResponse::keys() {
    static const RecordStoreKeys<UserItemInfo> keys{
        {
            {kKindKey, &UserItemInfo::setItemKind},
            {kItemIDKey, &UserItemInfo::setItemId},
            {kSummonerKey, &UserItemInfo::setSummonerId},
            {"wgV86x1q", &UserItemInfo::setPossessionCnt},
            {"bHr1GX2U", &UserItemInfo::setFrameCnt},
            {"2TYC6wSK", &UserItemInfo::setFrameLimit},
            {"TW6Ad7bi", &UserItemInfo::setLastFrameCnt},
            {"dJNpLc81", &UserItemInfo::setNewFlg},
            {"J86NMx0n", &UserItemInfo::setDeleteFlg},
        },
        nullptr,  // the patch rules hand records over
        [] { UserItemInfoList::shared()->removeAllObjects(); },
        store_modes::mode(0),
    };
    return keys;
}

const PatchRules<UserItemInfo>& UserItemInfoResponse::rules() {
    // The two null steps are those the arms rules use to clear derived stats and announce new
    // records; stacks have neither, so their new flag is only stored.
    static const PatchRules<UserItemInfo> rules{
        [](const picojson::object& object) -> UserItemInfo* {
            // Works on the raw object because the stack to write into must be known first. Only -1
            // counts as missing: kind 1, item 20 and summoner 0 is still looked up, while the same
            // object without a summoner becomes a new stack.
            const int kind = memberInt(object, kKindKey);
            const int itemID = memberInt(object, kItemIDKey);
            const int summonerID = memberInt(object, kSummonerKey);
            // An object that does not name all three is a new stack.
            if (kind == -1 || itemID == -1 || summonerID == -1) return nullptr;
            return UserItemInfoList::shared()->getObjectWithSummnerId(kind, itemID, summonerID);
        },
        nullptr,
        [](const UserItemInfo& stack) { return stack.getDeleteFlg() != 0; },
        nullptr,
        &store_commit::append<UserItemInfoList, UserItemInfo>,
        [](UserItemInfo* stack) { UserItemInfoList::shared()->removeObject(stack); },
    };
    return rules;
}

// --- battle item decks -------------------------------------------------------

const RecordStoreKeys<UserCarryItemInfo>& UserCarryItemInfoResponse::keys() {
    static const RecordStoreKeys<UserCarryItemInfo> keys{
        {
            {"31YmCVJS", &UserCarryItemInfo::setFunctionType},
            {"zsiAn9P1", &UserCarryItemInfo::setDeckNo},
            {"s35idar9", &UserCarryItemInfo::setDeckName},
            {"8fjZN6Mx", &UserCarryItemInfo::setItemInfo},
        },
        &store_commit::append<UserCarryItemInfoList>,
        [] { UserCarryItemInfoList::shared()->removeAllObjects(); },
        store_modes::all,
    };
    return keys;
}

// --- item dictionary ---------------------------------------------------------

const RecordStoreKeys<UserItemDictionary>& UserItemDinctionaryInfoResponse::keys() {
    // With no emptying step, ids from earlier groups stay in the dictionary.
    static const RecordStoreKeys<UserItemDictionary> keys{
        {
            {kItemIDKey, &UserItemDictionary::setItemID},
        },
        // The list takes its own reference.
        [](engine::RefPtr<UserItemDictionary> record) { UserItemDictionaryList::shared()->addObject(record.get()); },
    };
    return keys;
}
