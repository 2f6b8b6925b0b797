#pragma once
#include <functional>
#include <string>

#include "protocol/BaseRequest.h"

// Mission, arena and deck requests: a mission's start, end, continue and
// restart, the arena's round trip, the score-hunt info and deck edits.

class UserPartyDeck;

// The values the end requests read of the finished battle. The battle's
// stores stand above the protocol, so the battle installs the reader at
// launch; without one every value reads "" and its key is left out.
enum class BattleRecordValue {
    UseItemCsv,
    SendZod,
    ItemCsv,
    OpenTreasureBoxCsv,
    BattleCrystalNum,
    MaxTurnBattleCrystalNum,
    HeartCrystalNum,
    MaxTurnHeartCrystalNum,
    SendSumDamage,
    SendMaxTurnDamage,
    SumDamage,
    MaxTurnDamage,
    TurnMaxUnitDamageCsv,
    IncDamageCsv,
    SumHeal,
    SparkCnt,
    MaxTurnSparkCnt,
    SparkDataCsv,
    MaxTurnCriticalCnt,
    CriticalCnt,
    UseSkillCntCsv,
    GuardCntCsv,
    MimicCnt,
    OverKillAttackCnt,
    MaxTurnOverKill,
    KoMonsterCsv,
    EscapeCnt,
    ClearTurnInfo,
    WeakElemDamage,
    StrongElemDamage,
    MultiKillCnt,
    BadStateCntCsv,
    DeadCsv,
    MissionBookInfo,
    ScoreNote,
    ArenaUnitStatus,
    ArenaWeakElemKillCnt,
    SuspendArenaStr,
};

struct BattleRecordSource {
    std::function<std::string(BattleRecordValue)> read;
    // The mission end uses up the book info and the score list once written.
    std::function<void()> clearMissionBookInfo;
    std::function<void()> clearScoreList;
};
void setBattleRecordSource(BattleRecordSource source);

// One "dX7S2Lc1" record of a deck: its kind, number, name and member text.
void addDeckRecord(JsonGroup* group, const UserPartyDeck& deck);

// Starts the last mission chosen with its parties, support units and
// summoners' arms. Fills the mission record (party 1's deck when no party
// was chosen, then UserMissionInfo::create) as its body is built.
class MissionStartRequest : public BaseRequest {
public:
    MissionStartRequest(int deckType, int summonerType) : _deckType(deckType), _summonerType(summonerType) {}
    static MissionStartRequest* create(int deckType, int summonerType) {
        return new MissionStartRequest(deckType, summonerType);
    }
    std::string getRequestID() const override { return "jE6Sp0q4"; }
    std::string getUrl() const override { return "/actionSymbol/I4vTo3Xw.php"; }
    // Set by the mission start screen; sent only above 0.
    void setExtraValue(int v) { _extraValue = v; }
    int getExtraValue() const { return _extraValue; }

protected:
    void createBody() override;

private:
    int _deckType;
    int _summonerType;
    int _extraValue = 0;
};

// The report of a finished mission: opened switches, the battle's
// statistics, gimmick results and the decks played. Its body uses up the
// mission book info and the score list.
class MissionEndRequest : public BaseRequest {
public:
    MissionEndRequest() = default;
    std::string getRequestID() const override { return "9TvyNR5H"; }
    std::string getUrl() const override { return "/actionSymbol/QNa7hKX9.php"; }

protected:
    void createBody() override;
};

// Continues the last mission after a lost battle.
class MissionContinueRequest : public BaseRequest {
public:
    MissionContinueRequest() = default;
    std::string getRequestID() const override { return "p8B2i9rJ"; }
    std::string getUrl() const override { return "/actionSymbol/vcn2pb38.php"; }

protected:
    void createBody() override;
};

// Starts the last mission again from its beginning.
class MissionRestartRequest : public BaseRequest {
public:
    MissionRestartRequest() = default;
    std::string getRequestID() const override { return "IP96ys7T"; }
    std::string getUrl() const override { return "/actionSymbol/DBWkH1P0.php"; }

protected:
    void createBody() override;
};

// Asks for the opponent of battle n of the arena run.
class ArenaStartRequest : public BaseRequest {
public:
    explicit ArenaStartRequest(int battleCount) : _battleCount(battleCount) {}
    std::string getRequestID() const override { return "zu6ifpy0"; }
    std::string getUrl() const override { return "/actionSymbol/kY5bUnA9.php"; }

protected:
    void createBody() override;

private:
    int _battleCount;
};

// The arena season and the player's arena state.
class ArenaInfoRequest : public BaseRequest {
public:
    ArenaInfoRequest() = default;
    std::string getRequestID() const override { return "oim9TU1D"; }
    std::string getUrl() const override { return "/actionSymbol/t20kJzBS.php"; }

protected:
    void createBody() override;
};

// Announces the start of the run's last battle.
class ArenaBattleStartRequest : public BaseRequest {
public:
    ArenaBattleStartRequest() = default;
    std::string getRequestID() const override { return "7f1rg92L"; }
    std::string getUrl() const override { return "/actionSymbol/v3Z2EzKw.php"; }

protected:
    void createBody() override;
};

// Reports a finished arena battle: its outcome and statistics.
class ArenaBattleEndRequest : public BaseRequest {
public:
    enum eType { WIN = 1, LOSE = 2 };
    explicit ArenaBattleEndRequest(eType kind) : _kind(kind) {}
    std::string getRequestID() const override { return "oQNtKU51"; }
    std::string getUrl() const override { return "/actionSymbol/L2QJTwR6.php"; }
    eType getKind() const { return _kind; }

protected:
    void createBody() override;

private:
    eType _kind;
};

// Ends the arena run.
class ArenaEndRequest : public BaseRequest {
public:
    ArenaEndRequest() = default;
    std::string getRequestID() const override { return "3CG2JQxw"; }
    std::string getUrl() const override { return "/actionSymbol/5pdu8zN4.php"; }

protected:
    void createBody() override;
};

// The score-hunt state. Its address is the sphere equipment's: the server
// tells the two apart by request id.
class GetQuelhunInfoRequest : public BaseRequest {
public:
    GetQuelhunInfoRequest() = default;
    std::string getRequestID() const override { return "nUAW2B0a"; }
    std::string getUrl() const override { return "/actionSymbol/b2JQsRZ1.php"; }

protected:
    void createBody() override;
};

// The decks of one kind and its active-deck record (kind 100: the story
// decks from the given first number).
class DeckEditRequest : public BaseRequest {
public:
    // Null for the temporary decks (101), which stay on the device, and for
    // story decks without a first number.
    static DeckEditRequest* create(int deckType, int value);
    std::string getRequestID() const override { return "m2Ve9PkJ"; }
    std::string getUrl() const override { return "/actionSymbol/IGN1o5VY.php"; }
    int getDeckType() const { return _deckType; }
    int getValue() const { return _value; }

protected:
    void createBody() override;

private:
    DeckEditRequest(int deckType, int value) : _deckType(deckType), _value(value) {}
    int _deckType;
    int _value;
};
