#pragma once
#include "player/FriendInfo.h"
#include "player/GachaInfo.h"
#include "player/GimmickResultList.h"
#include "player/UserMailInfo.h"
#include "protocol/StoreReader.h"

// Readers of the mail box, the summon and gimmick results and the other
// players (friends, followers, details).

// "7gTEQZ95": the mail box, replaced whole. The id is read from the value's
// text as an unsigned 64-bit integer: an id sent as a string keeps every
// digit (a JSON number arrives as "%f" text, whole only up to 2^53). The
// receipt state goes through setReceiveType and is kept as text too.
class UserMailInfoResponse : public RecordStoreReader<UserMailInfo> {
public:
    explicit UserMailInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserMailInfo>& keys();
};

// "MUVd2C4Y": the summon's result, reset when the group starts.
class GachaResultInfoResponse : public SingletonStoreReader<GachaResultInfo> {
public:
    explicit GachaResultInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<GachaResultInfo>& keys();
};

// "zti9pZ8f": the gimmick results, replaced whole, in reply order.
class GimmickResultResponse : public RecordStoreReader<GimmickResult> {
public:
    explicit GimmickResultResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<GimmickResult>& keys();
};

// "tojMy68W", "x8KFI9bL" and "3EFG8QZ5": the friend, follower and detail
// lists, each replaced whole and read by the one player-record key table (a
// new flag of empty text reads 0). The friend and follower lists drop a
// record without a user id; the detail list keeps every record.
class FriendInfoResponse : public RecordStoreReader<FriendInfo> {
public:
    explicit FriendInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<FriendInfo>& keys();
};

class FollowerInfoResponse : public RecordStoreReader<FollowerInfo> {
public:
    explicit FollowerInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<FollowerInfo>& keys();
};

class FriendDetailInfoResponse : public RecordStoreReader<FriendDetailInfo> {
public:
    explicit FriendDetailInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<FriendDetailInfo>& keys();
};
