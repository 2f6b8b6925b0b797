/*
 * Supplies the key tables and commit steps for the player's units, equipment, favourites, party
 * decks and unit dictionary. A reader fills a record through its table and hands it to a commit
 * function that adds it, merges it into what is held or removes by it; units go through patch
 * rules instead, which first look for a held unit to change. Ownership differs between the lists:
 * detach gives the record's reference away, get only lends the record.
 */
#include "protocol/response/UnitResponses.h"

#include "player/UserState.h"

// --- units ---------------------------------------------------------------------

namespace {

// One member feeds both values, so they agree after each read.
void setStatus(UserUnitInfo& unit, const std::string& text) {
    const int v = mst_convert::from<int>(text);
    unit.setBattleStatus(v);
    unit.setStatusPoint(v);
}

}  // namespace

const RecordStoreKeys<UserUnitInfo>& UserUnitInfoResponse::keys() {
    // 0Ar0scn1 carries two skill levels in one text, hence the pair of setters. The list is
    // emptied in mode 0 only; in another mode the units already held stay and can be patched.
    static const RecordStoreKeys<UserUnitInfo> keys{
        {
            {"AcK13Frq", &UserUnitInfo::setFunctionType},
            {"edy7fq3L", &UserUnitInfo::setUserUnitID},
            {"pn16CNah", &UserUnitInfo::setUnitID},
            {"PI8ToG0p", &UserUnitInfo::setFirstGetUnitID},
            {"p1aW5HqC", &UserUnitInfo::setPreUserUnitID},
            {"D9wXQI2V", &UserUnitInfo::setUnitLv},
            {"d96tuT2E", &UserUnitInfo::setExp},
            {"gQInj3H6", &UserUnitInfo::setTotalExp},
            {"0Ar0scn1", store_fields::combinedSkillLv(&UserUnitInfo::setQbSkillLv, &UserUnitInfo::setSqbSkillLv)},
            {"M5bID6To", &UserUnitInfo::setQbExp},
            {"N7Vs19r3", &UserUnitInfo::setTotalQbExp},
            {"fM6IAS2U", mst_field::firstOfList(&UserUnitInfo::setAddHpStP)},
            {"9RFghs2N", mst_field::firstOfList(&UserUnitInfo::setAddAtkStP)},
            {"kZ9q8zIL", mst_field::firstOfList(&UserUnitInfo::setAddDefStP)},
            {"Yj45raUI", mst_field::firstOfList(&UserUnitInfo::setAddMDefStP)},
            {"Qyw6s7SV", &UserUnitInfo::setSphereCnt},
            {"E19X6kmB", &UserUnitInfo::setPassiveSkillInfo},
            {"NF1J3WAG", &setStatus},
            {"dJNpLc81", &UserUnitInfo::setNewFlg},
            {"73BLWpUu", &UserUnitInfo::setSummonerID},
            {"J86NMx0n", &UserUnitInfo::setDeleteFlg},
            {"Bvkx8s6M", store_fields::dateTime(&UserUnitInfo::setReceiveDate)},
        },
        nullptr,  // the patch rules hand records over
        [] { UserUnitInfoList::shared()->removeAllObjects(); },
        store_modes::mode(0),
    };
    return keys;
}

const PatchRules<UserUnitInfo>& UserUnitInfoResponse::rules() {
    static const PatchRules<UserUnitInfo> rules{
        // Only units the list holds: a summoner's id would answer a new copy,
        // which a patch would change and then lose.
        [](const picojson::object& object) {
            // This must be the key the field table reads into setUserUnitID, or an object would be
            // matched to one unit and then given the id of another.
            return store_patch::byMember(object, "edy7fq3L", [](const std::string& id) {
                return UserUnitInfoList::shared()->getListObjectWithUserUnitID(id);
            });
        },
        [](UserUnitInfo& unit) { unit.clearBaseParam(); },
        [](const UserUnitInfo& unit) { return unit.getDeleteFlg() != 0; },
        // Announced also when the patch then drops or removes the unit.
        [](const UserUnitInfo& unit) {
            // A flag of 1 or more announces the unit, 0 or less does not. Flag and id come from
            // the unit itself, so its members have to be applied by now.
            if (unit.getNewFlg() > 0) UserState::shared()->addNewUserUnitIdList(unit.getUserUnitID());
        },
        &store_commit::append<UserUnitInfoList, UserUnitInfo>,
        [](UserUnitInfo* unit) { UserUnitInfoList::shared()->removeObject(unit); },
    };
    return rules;
}

// --- equipment ---------------------------------------------------------------

const RecordStoreKeys<UserUnitEquipInfo>& UserUnitEquipInfoResponse::keys() {
    static const RecordStoreKeys<UserUnitEquipInfo> keys{
        {
            {"31YmCVJS", &UserUnitEquipInfo::setFunctionType},
            {"edy7fq3L", &UserUnitEquipInfo::setUserUnitID},
            {"nf4pU1sQ", &UserUnitEquipInfo::setEquipInfo},
        },
        [](engine::RefPtr<UserUnitEquipInfo> record) {
            UserUnitEquipInfoList::shared()->addObjectInfo(record.detach());
        },
        [] { UserUnitEquipInfoList::shared()->removeAllObjects(); },
        store_modes::none,
        true,
    };
    return keys;
}

// --- favourites --------------------------------------------------------------

const RecordStoreKeys<UnitFavoriteObj>& UnitFavoriteResponse::keys() {
    static const RecordStoreKeys<UnitFavoriteObj> keys{
        {
            {"edy7fq3L", &UnitFavoriteObj::setUserUnitID},
            {"5JbjC3Pp", &UnitFavoriteObj::setFavorit},
        },
        [](engine::RefPtr<UnitFavoriteObj> record) {
            // The first record of a unit holds; the list takes its own reference.
            if (!UnitFavoriteList::shared()->exist(record->getUserUnitID()))
                UnitFavoriteList::shared()->addObject(record.get());
        },
        [] { UnitFavoriteList::shared()->removeAllObjects(); },
        store_modes::none,
        true,
    };
    return keys;
}

// --- party decks -------------------------------------------------------------

namespace {

// The members go into the record, not into a held deck: the kind and the deck number may not have
// been read yet, so merging waits for commitDeck.
void readMemberText(UserPartyDeck& deck, const std::string& text) {
    deck.setMemberText(text);
    engine::RefVector<UserPartyInfo> members;
    UserPartyInfo::MakePartyInfoListFromMemberText(text, members);
    for (UserPartyInfo* member : members) deck.appendObject(member);
}

// Kind, deck number and party index together find a deck. The index follows from the deck number
// for the temporary kind and is 1 otherwise. An unknown deck is stored as the record itself; a
// known one keeps its object and takes over the record's members, so pointers to the deck stay
// valid.
void commitDeck(engine::RefPtr<UserPartyDeck> record) {
    const int kind = record->getFunctionType();
    const int partyIndex = kind == UserPartyDeckList::kTemporaryKind
                               ? UserPartyDeckList::GetPartyIndexOfTemporaryTypeByDeckNum(record->getDeckNo())
                               : 1;
    UserPartyDeckList* decks = UserPartyDeckList::shared();
    UserPartyDeck* held = decks->getObject(kind, record->getDeckNo(), partyIndex);
    if (!held) {
        decks->addObject(record.detach(), partyIndex);
        return;
    }
    // Members go out before the new ones come in: a held deck of five that arrives with three
    // would otherwise end with eight.
    held->removeObjectWithOrder(UserPartyInfo::kFriendDispOrder);
    held->removeAllObjects();
    for (UserPartyInfo* member : *record) held->appendObject(member);
}

}  // namespace

const RecordStoreKeys<UserPartyDeck>& UserPartyDeckInfoResponse::keys() {
    // No emptying function is given, so decks the reply leaves out stay as they are.
    static const RecordStoreKeys<UserPartyDeck> keys{
        {
            {"31YmCVJS", &UserPartyDeck::setFunctionType},
            {"zsiAn9P1", &UserPartyDeck::setDeckNo},
            {"s35idar9", &UserPartyDeck::setDeckName},
            {"bS9s4GCp", &readMemberText},
        },
        &commitDeck,
    };
    return keys;
}

// --- untagged favourite and dictionary readers ---------------------------------

namespace {

// Shared by the add and the delete reader, so both treat the id alike and a delete can match what
// an add stored.
const MstFieldTable<UnitFavoriteObj>& favoriteChangeFields() {
    static const MstFieldTable<UnitFavoriteObj> fields{
        {"edy7fq3L", mst_field::intText(&UnitFavoriteObj::setUserUnitID)},
        {"5JbjC3Pp", &UnitFavoriteObj::setFavorit},
    };
    return fields;
}

}  // namespace

const RecordStoreKeys<UnitFavoriteObj>& UnitFavoriteAddResponse::keys() {
    static const RecordStoreKeys<UnitFavoriteObj> keys{
        favoriteChangeFields(),
        [](engine::RefPtr<UnitFavoriteObj> record) {
            // An id already in the list is skipped, so a repeat neither doubles the entry nor
            // changes its favourite value.
            if (!UnitFavoriteList::shared()->exist(record->getUserUnitID()))
                UnitFavoriteList::shared()->addObject(record.get());
        },
    };
    return keys;
}

const RecordStoreKeys<UnitFavoriteObj>& UnitFavoriteDelResponse::keys() {
    // Only the id decides what goes; the favourite value is read but not consulted.
    static const RecordStoreKeys<UnitFavoriteObj> keys{
        favoriteChangeFields(),
        [](engine::RefPtr<UnitFavoriteObj> record) { UnitFavoriteList::shared()->remove(record->getUserUnitID()); },
    };
    return keys;
}

const RecordStoreKeys<UserUnitDictionary>& UserUnitDictionaryResponse::keys() {
    static const RecordStoreKeys<UserUnitDictionary> keys{
        {
            {"h7eY3sAK", &UserUnitDictionary::setUserID},
            {"pn16CNah", &UserUnitDictionary::setUnitID},
            {"2pAyFjmZ", &UserUnitDictionary::setImgTypeFlg},
        },
        [](engine::RefPtr<UserUnitDictionary> record) {
            UserUnitDictionaryList* list = UserUnitDictionaryList::shared();
            // The removal by unit id must come before the add, or it would take out the new record
            // too. Unit 10011 sent twice thus leaves one entry, the later one.
            list->removeObjectWithUnitID(record->getUnitID());
            list->addObject(record.get());
            // The emptying function below clears only this second list; the dictionary itself is
            // not cleared here, so units from earlier replies stay in it.
            UserUnitDictionaryReferenceList::shared()->addObject(record.get());
        },
        [] { UserUnitDictionaryReferenceList::shared()->removeAllObjects(); },
        store_modes::none,
        true,
    };
    return keys;
}
