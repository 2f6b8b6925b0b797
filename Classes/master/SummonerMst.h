#pragma once
#include <string>

#include "base/Ref.h"
#include "master/MstRecord.h"

#define TV2_SUMMONER_FIELDS(X)                    \
    X(VAL, int, SummonerID, "73BLWpUu")           \
    X(VAL, std::string, SummonerName, "s35idar9") \
    X(VAL, int, SummonerValue, "j2PWmRC1")

// One summoner: the name mail and results give the summoner's unit.
class SummonerMst : public engine::Ref {
public:
    int getSummonerID() const { return _summonerID; }
    void setSummonerID(int v) { _summonerID = v; }
    const std::string& getSummonerName() const { return _summonerName; }
    void setSummonerName(const std::string& v) { _summonerName = v; }
    int getSummonerValue() const { return _summonerValue; }
    void setSummonerValue(int v) { _summonerValue = v; }

private:
    int _summonerID = 0;
    std::string _summonerName;
    int _summonerValue = 0;
};

// "F_SUMMONER_MST": summoners by id.
class SummonerMstList : public MstMapTable<SummonerMstList, int, SummonerMst> {
public:
    static const MstKeyTable<SummonerMst>& keyTable();
    static int recordKey(const SummonerMst& record) { return record.getSummonerID(); }

private:
    friend TableBase;
    SummonerMstList() = default;
};

using SummonerMstResponse = SummonerMstList::Reader;
