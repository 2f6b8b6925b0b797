#pragma once
#include "player/MissionRewardInfo.h"
#include "player/QuelhunInfo.h"
#include "player/UserMissionInfo.h"
#include "protocol/StoreReader.h"

// "Lon89cRw": the mission being played, written field by field into the one
// record; nothing is reset, so what the group leaves out keeps its value.
class UserMissionInfoResponse : public SingletonStoreReader<UserMissionInfo> {
public:
    explicit UserMissionInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<UserMissionInfo>& keys();
};

// "UT1SVg59": played missions; a record replaces its mission's, the others stay.
class UserClearMissionInfoResponse : public RecordStoreReader<UserClearMissionInfo> {
public:
    explicit UserClearMissionInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserClearMissionInfo>& keys();
};

// "46xEYcmd": best scores by mission; mode 0 replaces the list.
class UserMissionScoreInfoResponse : public RecordStoreReader<UserMissionScoreInfo> {
public:
    explicit UserMissionScoreInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserMissionScoreInfo>& keys();
};

// "F5Vs19mb": the rewards of the mission just cleared.
class MissionRewardResponse : public SingletonStoreReader<MissionRewardInfo> {
public:
    explicit MissionRewardResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<MissionRewardInfo>& keys();
};

// "rWU1B2Ds": the result texts of a ranking event mission.
class MissionScoreResultResponse : public SingletonStoreReader<MissionScoreResult> {
public:
    explicit MissionScoreResultResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<MissionScoreResult>& keys();
};

// "cvg8hzp9": the score-hunt state; each record starts from state 3 with
// everything else empty, so the last record alone holds.
class QuelhunInfoResponse : public SingletonStoreReader<QuelhunInfo> {
public:
    explicit QuelhunInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<QuelhunInfo>& keys();
};
