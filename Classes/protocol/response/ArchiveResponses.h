#pragma once
#include "player/UserArchiveInfo.h"
#include "player/UserBookInfo.h"
#include "protocol/StoreReader.h"

// Readers of the player's lifetime statistics, archive counters and book
// challenge progress. Their values are 64-bit: a number reaches a reader as
// "%f" text, which the integer rule reads whole up to 2^53, and a value sent
// as a string keeps every digit.

// "zI2tJB7R": the lifetime statistics, written into UserTeamArchive.
class UserTeamArchiveResponse : public SingletonStoreReader<UserTeamArchive> {
public:
    explicit UserTeamArchiveResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<UserTeamArchive>& keys();
};

// "6JTBtc5M" (mode 0) replaces the counters; "u9MXbTK4" (mode 1) keeps them.
// In both, a line for a stored archive id changes only that record's value.
class UserArchiveInfoResponse : public RecordStoreReader<UserArchiveInfo> {
public:
    explicit UserArchiveInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserArchiveInfo>& keys();
};

// "37DVysTz" (mode 0) replaces the challenges; "89nQy5pY" (mode 1) keeps
// them. In both, a line for a stored archive counter changes only that
// record's value; any other is appended.
class UserBookChallengeInfoResponse : public RecordStoreReader<UserBookChallengeInfo> {
public:
    explicit UserBookChallengeInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserBookChallengeInfo>& keys();
};
