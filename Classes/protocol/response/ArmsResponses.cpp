/*
 * Supplies the tables and rules by which reply groups about arms become records in shared stores.
 * A keys() table pairs a member's tag with the setter that receives its text; for a list it also
 * tells how a finished record is stored and when the list is emptied. The main arms list can also
 * be patched, so its rules() find, change, add or remove single arms. The two result readers have
 * no list and write straight into one shared record each.
 */
#include "protocol/response/ArmsResponses.h"

#include "player/UserState.h"

// --- arms --------------------------------------------------------------------------

const RecordStoreKeys<UserArmsInfo>& UserArmsInfoResponse::keys() {
    // Built on the first call and kept for the rest of the run, so a reader can hold the
    // reference. A tag has meaning only within its table: "M5bID6To" is setQbExp here but
    // setUnitsQBExp in the mission rewards. The store step is null because rules() hands records
    // over. Emptying is tied to mode 0, since in mode 1 it would drop every arms the patch does
    // not mention.
    static const RecordStoreKeys<UserArmsInfo> keys{
        {
            {"7LsMcW3r", &UserArmsInfo::setUserArmsId},
            {"j2PWmRC1", &UserArmsInfo::setArmsId},
            {"xS24yrAw", &UserArmsInfo::setExtraParam},
            {"D9wXQI2V", &UserArmsInfo::setLv},
            {"d96tuT2E", &UserArmsInfo::setExp},
            {"0Ar0scn1", store_fields::combinedSkillLv(&UserArmsInfo::setQbLv, &UserArmsInfo::setSqbLv)},
            {"M5bID6To", &UserArmsInfo::setQbExp},
            {"fM6IAS2U", mst_field::firstOfList(&UserArmsInfo::setAddHpStP)},
            {"9RFghs2N", mst_field::firstOfList(&UserArmsInfo::setAddAtkStP)},
            {"kZ9q8zIL", mst_field::firstOfList(&UserArmsInfo::setAddDefStP)},
            {"Yj45raUI", mst_field::firstOfList(&UserArmsInfo::setAddMDefStP)},
            {"J86NMx0n", &UserArmsInfo::setDeleteFlg},
            {"Bvkx8s6M", store_fields::dateTime(&UserArmsInfo::setReceiveDate)},
            {"dJNpLc81", &UserArmsInfo::setNewFlg},
        },
        nullptr,
        &store_commit::emptyStore<UserArmsInfoList>,
        store_modes::mode(0),
    };
    return keys;
}

const PatchRules<UserArmsInfo>& UserArmsInfoResponse::rules() {
    static const PatchRules<UserArmsInfo> rules{
        [](const picojson::object& object) {
            // Yields a pointer to the list's own record, so the setters that follow change the
            // held arms and not a copy.
            return store_patch::byMember(object, "7LsMcW3r", [](const std::string& id) {
                return UserArmsInfoList::shared()->getObjectAtUserArmsID(id);
            });
        },
        // So that a changed level shows its stats.
        [](UserArmsInfo& arms) { arms.clearBaseParam(); },
        [](const UserArmsInfo& arms) { return arms.getDeleteFlg() != 0; },
        [](const UserArmsInfo& arms) {
            // A flag of 1 announces the arms, 0 does not; UserState is given the id, not the
            // record.
            if (arms.getNewFlg() > 0) UserState::shared()->addNewUserArmsIdList(arms.getUserArmsId());
        },
        &store_commit::append<UserArmsInfoList, UserArmsInfo>,
        [](UserArmsInfo* arms) { UserArmsInfoList::shared()->removeObject(arms); },
    };
    return rules;
}

// --- arms skills and the summoners' equipment ------------------------------------------

const RecordStoreKeys<UserArmsSkillInfo>& UserArmsSkillInfoResponse::keys() {
    static const RecordStoreKeys<UserArmsSkillInfo> keys{
        {
            {"73BLWpUu", &UserArmsSkillInfo::setSummonerId},
            {"f91oUy7C", &UserArmsSkillInfo::setArmsSkillInfo},
            {"dE1CMp2J", &UserArmsSkillInfo::setMasterableArmsSkillInfo},
        },
        &store_commit::append<UserArmsSkillInfoList, UserArmsSkillInfo>,
        &store_commit::emptyStore<UserArmsSkillInfoList>,
        store_modes::all,
    };
    return keys;
}

// Append compares no ids, so emptying in every mode is what keeps a second reply from doubling the
// entries of the first.
const RecordStoreKeys<UserSummonerInfo>& UserSummonerInfoResponse::keys() {
    static const RecordStoreKeys<UserSummonerInfo> keys{
        {
            {"31YmCVJS", &UserSummonerInfo::setFunctionType},
            {"73BLWpUu", &UserSummonerInfo::setSummonerID},
            {"7LsMcW3r", &UserSummonerInfo::setUserArmsID},
        },
        &store_commit::append<UserSummonerInfoList, UserSummonerInfo>,
        &store_commit::emptyStore<UserSummonerInfoList>,
        store_modes::all,
    };
    return keys;
}

const RecordStoreKeys<UserSummonerEquipInfo>& UserSummonerEquipInfoResponse::keys() {
    static const RecordStoreKeys<UserSummonerEquipInfo> keys{
        {
            {"31YmCVJS", &UserSummonerEquipInfo::setFunctionType},
            {"7LsMcW3r", &UserSummonerEquipInfo::setUserArmsID},
            {"f91oUy7C", &UserSummonerEquipInfo::setArmsSkillInfo},
        },
        &store_commit::append<UserSummonerEquipInfoList, UserSummonerEquipInfo>,
        &store_commit::emptyStore<UserSummonerEquipInfoList>,
        store_modes::all,
    };
    return keys;
}

// --- results of the arms requests ----------------------------------------------------------

namespace {

// The record's own field list is the key table; the group starts from a clear record.
template <class S>
SingletonStoreKeys<S> resultKeys() {
    // S must offer shared(), mstFieldRows() and clear(). Without the clear, a member left out of a
    // reply would still show the previous request's result.
    return {&S::shared, MstFieldTable<S>(S::template mstFieldRows<S>()), nullptr, [](S& result) { result.clear(); }};
}

}  // namespace

const SingletonStoreKeys<ArmsEvoResultInfo>& ArmsEvoResultInfoResponse::keys() {
    static const SingletonStoreKeys<ArmsEvoResultInfo> keys = resultKeys<ArmsEvoResultInfo>();
    return keys;
}

const SingletonStoreKeys<ArmsOpeResultInfo>& ArmsOpeResultInfoResponse::keys() {
    static const SingletonStoreKeys<ArmsOpeResultInfo> keys = resultKeys<ArmsOpeResultInfo>();
    return keys;
}
