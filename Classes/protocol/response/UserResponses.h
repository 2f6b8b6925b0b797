#pragma once
#include "player/UserAccountInfo.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/StoreReader.h"

// Readers of the player's own account and team, each a singleton store.

// "IKqx1Cn9": the player's account, set on UserInfo (and the debug-mode
// switch on UserDebugInfo). At the end of the record a changed handle name or
// model-change count is copied to the local backup and the account backup is
// asked for.
class UserInfoResponse : public SingletonStoreReader<UserInfo> {
public:
    explicit UserInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<UserInfo>& keys();
};

// "w8jp3cqh": the account a data transfer found, set on NewUserInfo: the
// account keys plus the level, no debug switch, nothing at the record's end.
class NewUserInfoResponse : public SingletonStoreReader<UserInfo> {
public:
    explicit NewUserInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<UserInfo>& keys();
};

// "6FrKacq7": the signal key the next requests send.
class SignalKeyResponse : public SingletonStoreReader<UserInfo> {
public:
    explicit SignalKeyResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<UserInfo>& keys();
};

// "fEi17cnx": the player's team. A title colour that reads as 0 stores 1;
// the comment is stored without line breaks.
class UserTeamInfoResponse : public SingletonStoreReader<UserTeamInfo> {
public:
    explicit UserTeamInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<UserTeamInfo>& keys();
};

// "1hgGV4Kn": the device-change transfer code and its password.
class UserAccountInfoResponse : public SingletonStoreReader<UserAccountInfo> {
public:
    explicit UserAccountInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<UserAccountInfo>& keys();
};

// "uzkEq02Q": the maker-account link. The identity id the group carries is
// ignored: only the Java side sets it.
class UserDravoAccountInfoResponse : public SingletonStoreReader<UserDravoAccountInfo> {
public:
    explicit UserDravoAccountInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<UserDravoAccountInfo>& keys();
};
