/*
 * Defines how mission replies are read: the mission being played, cleared missions, scores,
 * rewards, ranking results and the score hunt. Cleared missions and scores are lists keyed by
 * mission id; the others each fill one shared record in place. For those single records it matters
 * whether a reset step is given, because a member the reply omits otherwise keeps its earlier
 * value. Only the score hunt has such a step here.
 */
#include "protocol/response/MissionResponses.h"

namespace {


// The slot number is a template argument, so each instance is a plain function that fits the
// setter table. With "3JfumHY7" holding "250", missionParam<2> runs and calls setMissionParam(2,
// 250).
template <int N>
void missionParam(UserMissionInfo& info, const std::string& text) {
    info.setMissionParam(N, mst_convert::from<int>(text));
}

// Works like missionParam, but passes the text on unconverted.
template <int N>
void missionText(UserMissionInfo& info, const std::string& text) {
    info.setMissionText(N, text);
}

}  // namespace

const SingletonStoreKeys<UserMissionInfo>& UserMissionInfoResponse::keys() {
    static const SingletonStoreKeys<UserMissionInfo> keys{
        [] { return UserMissionInfo::shared(); },
        {
            {"j28VNcUW", &UserMissionInfo::setMissionID},
            {"u31W0hBM", [](UserMissionInfo& info, const std::string& v) { info.setReinUserID(v); }},
            {"5X8xpbBa", [](UserMissionInfo& info, const std::string& v) { info.setReinUserUnitID(v); }},
            {"J3stQ7jd", &missionParam<1>},
            {"31YmCVJS", &UserMissionInfo::setDeckType},
            {"3JfumHY7", &missionParam<2>},
            {"zsiAn9P1", &UserMissionInfo::ParseDeckNo},
            {"NPQg3AV1", mst_field::floatFromInt(&UserMissionInfo::setCampaignRate)},
            {"A68VK7Ft", &UserMissionInfo::setMissionResultKind},
            {"LE6JkUp7", &missionText<1>},
            {"Eu31VY29", &missionText<2>},
            {"17Avo9kY", &missionText<3>},
            {"QW3HiNv8", &missionParam<3>},
            {"kEIyCD71", &missionParam<4>},
            {"pf17o4aR", &UserMissionInfo::setMissionReal},
        },
    };
    return keys;
}

const RecordStoreKeys<UserClearMissionInfo>& UserClearMissionInfoResponse::keys() {
    // Storing by mission id without emptying lets a reply carry just the missions that changed.
    static const RecordStoreKeys<UserClearMissionInfo> keys{
        MstFieldTable<UserClearMissionInfo>(UserClearMissionInfo::mstFieldRows()),
        &store_commit::putByKey<UserClearMissionInfoList, &UserClearMissionInfo::getMissionID>,
    };
    return keys;
}

const RecordStoreKeys<UserMissionScoreInfo>& UserMissionScoreInfoResponse::keys() {
    // Mode 0 drops scores the reply does not list. In another mode, a reply with one mission
    // replaces that mission's score and leaves the rest.
    static const RecordStoreKeys<UserMissionScoreInfo> keys{
        MstFieldTable<UserMissionScoreInfo>(UserMissionScoreInfo::mstFieldRows()),
        &store_commit::putByKey<UserMissionScoreInfoList, &UserMissionScoreInfo::getMissionID>,
        &store_commit::emptyStore<UserMissionScoreInfoList>,
        store_modes::mode(0),
    };
    return keys;
}

const SingletonStoreKeys<MissionRewardInfo>& MissionRewardResponse::keys() {
    // No reset step is given, so a reward member absent from the group keeps what an earlier one
    // wrote.
    static const SingletonStoreKeys<MissionRewardInfo> keys{
        &MissionRewardInfo::shared,
        {
            {"3fHunNe4", &MissionRewardInfo::setClearBonus},
            {"kYC2eo6P", &MissionRewardInfo::readRewardList},
            {"M5bID6To", &MissionRewardInfo::setUnitsQBExp},
            {"hC94fB26", &MissionRewardInfo::setClearChallengeState},
            {"c97R1arw", &MissionRewardInfo::setChallengeComment},
            {"LE6JkUp7", &MissionRewardInfo::setRewardDropInfo},
        },
    };
    return keys;
}

const SingletonStoreKeys<MissionScoreResult>& MissionScoreResultResponse::keys() {
    static const SingletonStoreKeys<MissionScoreResult> keys{
        &MissionScoreResult::shared,
        MstFieldTable<MissionScoreResult>(MissionScoreResult::mstFieldRows()),
    };
    return keys;
}

const SingletonStoreKeys<QuelhunInfo>& QuelhunInfoResponse::keys() {
    // The reset sits in the per-record place, not the group-start place used by the announcement.
    // It is needed because addHuntID adds to what is there: ids 1 and 2 followed by a second
    // record with id 3 must leave only 3, not all three.
    static const SingletonStoreKeys<QuelhunInfo> keys{
        &QuelhunInfo::shared,
        {
            {"c5yZnpB4", &QuelhunInfo::setHuntValue},
            {"x9Jb6Rwm", &QuelhunInfo::setHuntState},
            {"qA7M9EjP", &QuelhunInfo::setHuntText1},
            {"SzV0Nps7", &QuelhunInfo::setHuntText2},
            {"Aj6ncg0f", &QuelhunInfo::setHuntFlag},
            {"wJNV85MT", mst_field::intList(&QuelhunInfo::addHuntID)},
        },
        nullptr,
        nullptr,
        [](QuelhunInfo& info) { info.resetForRecord(); },
    };
    return keys;
}
