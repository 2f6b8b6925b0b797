#pragma once
#include "player/UnitOpeResults.h"
#include "protocol/StoreReader.h"

// Readers of the unit operations' outcomes and of a summon's new units.

// "1M82xJnt": the evolved unit or arms; a member the object lacks keeps
// its value.
class EvoResultResponse : public SingletonStoreReader<EvoResult> {
public:
    explicit EvoResultResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<EvoResult>& keys();
};

// "46FpT7Zt": a fusion's experience per kind and its success grade.
class MixResultResponse : public SingletonStoreReader<MixResult> {
public:
    explicit MixResultResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<MixResult>& keys();
};

// "1ymWwix8": a summon's new user unit ids, one per record; the list is
// emptied at the first member the group delivers.
class NewUserUnitIDResponse : public SingletonStoreReader<NewUserUnitlList> {
public:
    explicit NewUserUnitIDResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<NewUserUnitlList>& keys();
};

// A unit operation's before and after values. No reply tag selects it;
// making the reader resets the record.
class UnitOpeResultResponse : public SingletonStoreReader<UnitOpeResult> {
public:
    explicit UnitOpeResultResponse(int mode = 0) : SingletonStoreReader(keys(), mode) { UnitOpeResult::shared()->init(); }
    static const SingletonStoreKeys<UnitOpeResult>& keys();
};
