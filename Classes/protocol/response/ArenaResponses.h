#pragma once
#include "master/ArenaMst.h"
#include "player/ArenaInfo.h"
#include "player/ArenaOppositionInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "protocol/StoreReader.h"

// Readers of the arena's groups: its five tables and its stores.

// --- the tables: each group empties its table and fills it with copies --------

// The key table of an arena table: its record's field rows.
template <class List>
const ValueStoreKeys<typename List::Record>& arenaTableKeys() {
    using R = typename List::Record;
    static const ValueStoreKeys<R> keys{
        MstFieldTable<R>(R::template mstFieldRows<R>()),
        &store_commit::copyTo<List, R>,
        [] { List::shared()->clear(); },
    };
    return keys;
}

template <class List>
class ArenaTableResponse : public ValueStoreReader<typename List::Record> {
public:
    explicit ArenaTableResponse(int mode = 0) : ValueStoreReader<typename List::Record>(arenaTableKeys<List>(), mode) {}
};

// "gIcAvXzB", "6kWq78zx" and "i6Ef1hVc" append in reply order; "s74gu2Ky"
// and "YcZP2q8x" keep the first record of a key.
using ArenaExtraRuleMstResponse = ArenaTableResponse<ArenaExtraRuleMstList>;
using ArenaRankMstResponse = ArenaTableResponse<ArenaRankMstList>;
using ArenaRewardMstResponse = ArenaTableResponse<ArenaRewardMstList>;
using ArenaStormDeckMstResponse = ArenaTableResponse<ArenaStormDeckMstList>;
using ArenaStormUnitMstResponse = ArenaTableResponse<ArenaStormUnitMstList>;

// --- the stores --------------------------------------------------------------

// "8tSozD4f", "8jBJ7uKR" and "yTEvm85f": the season, the player's standing
// and the last result, each object cleared at every record's first member, so
// a group of several records leaves the last one's values alone.
class ArenaInfoResponse : public SingletonStoreReader<ArenaInfo> {
public:
    explicit ArenaInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<ArenaInfo>& keys();
};

class UserArenaResponse : public SingletonStoreReader<UserArenaInfo> {
public:
    explicit UserArenaResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<UserArenaInfo>& keys();
};

class ArenaBattleResultResponse : public SingletonStoreReader<ArenaBattleResult> {
public:
    explicit ArenaBattleResultResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<ArenaBattleResult>& keys();
};

// "NnaV37ep": the opponents offered, replacing the list.
class ArenaOppositionInfoResponce : public RecordStoreReader<ArenaOppositionInfo> {
public:
    explicit ArenaOppositionInfoResponce(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<ArenaOppositionInfo>& keys();
};

// "t3E7SxgV": the battles of the run, replacing the list; sorted by battle
// number when the group ends, equal numbers in reply order.
class UserArenaBattleInfoResponse : public ValueStoreReader<UserArenaBattleInfo> {
public:
    explicit UserArenaBattleInfoResponse(int mode = 0) : ValueStoreReader(keys(), mode) {}
    static const ValueStoreKeys<UserArenaBattleInfo>& keys();
    void onReadFinished() override;
};

// "k4YVo1RM": the units of every deck of the run, replacing the list.
class UserArenaBattleUnitInfoResponse : public RecordStoreReader<UserArenaBattleUnitInfo> {
public:
    explicit UserArenaBattleUnitInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserArenaBattleUnitInfo>& keys();
};
