#pragma once
#include "player/ArmsResultInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserArmsSkillInfo.h"
#include "player/UserSummonerInfo.h"
#include "protocol/StoreReader.h"

// Readers of the summoners' arms, their arms skills, what each summoner
// wields and the results of the arms requests.

// "aLI4Ce3Y" (mode 0): the whole arms list, replaced in reply order.
// "62TeQ9dq" (mode 1): a patch. An object naming an arms of the list changes
// that arms in place (its base stats are computed again) or, with the delete
// flag, removes it; any other object is a new arms appended at the end, or
// nothing with the delete flag. New arms are announced to UserState in both
// modes, also when they are then removed.
class UserArmsInfoResponse : public PatchingStoreReader<UserArmsInfo> {
public:
    explicit UserArmsInfoResponse(int mode = 0) : PatchingStoreReader(keys(), rules(), mode) {}
    static const RecordStoreKeys<UserArmsInfo>& keys();
    static const PatchRules<UserArmsInfo>& rules();
};

// The three below start from an empty store in every group and append each
// record.

// "j41VDZ5N": each summoner's mastered and masterable arms skills.
class UserArmsSkillInfoResponse : public RecordStoreReader<UserArmsSkillInfo> {
public:
    explicit UserArmsSkillInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserArmsSkillInfo>& keys();
};

// "Se0vJ17Q": the arms each summoner wields, per function type.
class UserSummonerInfoResponse : public RecordStoreReader<UserSummonerInfo> {
public:
    explicit UserSummonerInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserSummonerInfo>& keys();
};

// "1Tjm3CEg": the arms skills equipped on each arms, per function type.
class UserSummonerEquipInfoResponse : public RecordStoreReader<UserSummonerEquipInfo> {
public:
    explicit UserSummonerEquipInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserSummonerEquipInfo>& keys();
};

// "V5R2LkmS": the last arms evolution's result; cleared when the group starts.
class ArmsEvoResultInfoResponse : public SingletonStoreReader<ArmsEvoResultInfo> {
public:
    explicit ArmsEvoResultInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<ArmsEvoResultInfo>& keys();
};

// "K0R3BaUr": the last arms operation's result; cleared when the group starts.
class ArmsOpeResultInfoResponse : public SingletonStoreReader<ArmsOpeResultInfo> {
public:
    explicit ArmsOpeResultInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<ArmsOpeResultInfo>& keys();
};
