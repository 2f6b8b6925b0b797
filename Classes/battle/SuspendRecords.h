#pragma once
#include <string>

#include "common/ResponseData.h"

class BattleParty;
class BattleUnit;
class JsonLineWriter;

// The records of a suspended battle. Each is a process-wide reader whose
// create writes its part of the battle as text, one flat JSON line per entry
// (every value a string; empty values left out), and whose reading applies
// the lines back to the running battle through the battle objects' own
// suspend texts. SuspendManager joins them into groups.
class SuspendBase : public ResponseData {
public:
    // The record's text.
    std::string create() {
        std::string text;
        createTo(text);
        return text;
    }
    // The same text written over a buffer the caller keeps: the records are
    // written at every turn switch.
    virtual void createTo(std::string& text) = 0;
};

// Records without fields: each value is applied as it arrives.
class SuspendBattleReady : public SuspendBase {
public:
    static SuspendBattleReady* shared();
    int readParam(int, int, const std::string& key, const std::string& value, bool) override;
    void createTo(std::string& text) override;
};

class SuspendBattleInfo : public SuspendBase {
public:
    static SuspendBattleInfo* shared();
    int readParam(int, int, const std::string& key, const std::string& value, bool) override;
    void createTo(std::string& text) override;
};

class SuspendBattleManagerInfo : public SuspendBase {
public:
    static SuspendBattleManagerInfo* shared();
    int readParam(int, int, const std::string& key, const std::string& value, bool) override;
    void createTo(std::string& text) override;
};

// The active player party and the mission's automatic parties.
class SuspendBattleExtInfo : public SuspendBase {
public:
    static SuspendBattleExtInfo* shared();
    int readParam(int, int, const std::string& key, const std::string& value, bool isLast) override;
    void createTo(std::string& text) override;
    void clearParam();

private:
    int _activePartyNum = 0;
    std::string _autoParty;
};

// The running battle script's state: handed over by the mission host before
// a save (taken and cleared by create), and read back for the host to take.
class SuspendScriptInfo : public SuspendBase {
public:
    static SuspendScriptInfo* shared();
    int readParam(int, int, const std::string& key, const std::string& value, bool) override;
    void createTo(std::string& text) override;
    void SetSuspendData(const std::string& text) { _suspendData = text; }
    const std::string& GetSuspendData() const { return _suspendData; }
    void ClrSuspendData() { _suspendData.clear(); }
    const std::string& GetLoadData() const { return _loadData; }
    void ClrLoadData() { _loadData.clear(); }

private:
    std::string _suspendData;
    std::string _loadData;
    [[maybe_unused]] int _version = 0;
};

// The format version of a group; a group of another version is not restored.
class SuspendVersionInfo : public SuspendBase {
public:
    static constexpr int VERSION = 100;
    static SuspendVersionInfo* shared();
    int readParam(int, int, const std::string& key, const std::string& value, bool) override;
    void createTo(std::string& text) override;
    int getVersion() const { return _version; }
    void setVersion(int v) { _version = v; }

private:
    int _version = 0;
};

// A side's party list: its own base info.
class SuspendBattlePartyList : public SuspendBase {
public:
    int readParam(int, int, const std::string& key, const std::string& value, bool isLast) override;
    void createTo(std::string& text) override;
    void clearParam() { _baseInfo.clear(); }

protected:
    virtual bool isPlayerSide() const = 0;

private:
    std::string _baseInfo;
};

class SuspendBattlePlayerPartyList : public SuspendBattlePartyList {
public:
    static SuspendBattlePlayerPartyList* shared();

protected:
    bool isPlayerSide() const override { return true; }
};

class SuspendBattleEnemyPartyList : public SuspendBattlePartyList {
public:
    static SuspendBattleEnemyPartyList* shared();

protected:
    bool isPlayerSide() const override { return false; }
};

// One player party (and one alliance party) per line.
class SuspendBattlePartyInfo : public SuspendBase {
public:
    void clearParam();

protected:
    void createCommon(JsonLineWriter& node, BattleParty* party) const;
    // True when the key was one of the party's.
    bool readCommon(const std::string& key, const std::string& value);
    void parseCommon(BattleParty* party) const;

    int _partyNum = 0;
    std::string _xqbParam;
};

class SuspendBattlePlayerParty : public SuspendBattlePartyInfo {
public:
    static SuspendBattlePlayerParty* shared();
    int readParam(int, int, const std::string& key, const std::string& value, bool isLast) override;
    void createTo(std::string& text) override;
};

// The six texts every unit keeps.
class SuspendBattleUnit : public SuspendBase {
public:
    void clearParam();

protected:
    void createCommon(JsonLineWriter& node, BattleUnit* unit) const;
    bool readCommon(const std::string& key, const std::string& value);
    // Passive, passive limit, unit status, buff, bad state, AI: in that order.
    void parseCommon(BattleUnit* unit) const;

    std::string _status, _buff, _badState, _ai, _passive, _passiveLimit;
};

class SuspendBattlePlayerUnit : public SuspendBattleUnit {
public:
    static SuspendBattlePlayerUnit* shared();
    int readParam(int, int, const std::string& key, const std::string& value, bool isLast) override;
    void createTo(std::string& text) override;
    void clearParam();

private:
    void apply();
    void restore(BattleUnit* unit) const;

    int _partyNum = 0;
    int _basePos = 0;
    int _partyPos = 0;
    std::string _playerStatus;
};

class SuspendBattleMonsterUnit : public SuspendBattleUnit {
public:
    static SuspendBattleMonsterUnit* shared();
    int readParam(int, int, const std::string& key, const std::string& value, bool isLast) override;
    void createTo(std::string& text) override;
    void clearParam();

private:
    void apply();

    int _partyNum = 0;
    int _partyPos = 0;
    bool _line = false;
    int _monsterID = 0;
    std::string _monsterStatus;
    bool _callReinforcement = false;
};
