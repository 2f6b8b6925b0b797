#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "master/GenericCCVector.h"

// The two logs a mission battle keeps for its log screen, written into and
// restored from the suspended battle as text. Nothing here goes to the server.

// One line of dialogue the battle showed.
class MissionSerifLogInfo : public engine::Ref {
public:
    int getDispWave() const { return _dispWave; }
    void setDispWave(int v) { _dispWave = v; }
    int getDispTurn() const { return _dispTurn; }
    void setDispTurn(int v) { _dispTurn = v; }
    int getLogEntryNo() const { return _logEntryNo; }
    void setLogEntryNo(int v) { _logEntryNo = v; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& v) { _name = v; }
    const std::string& getMessage() const { return _message; }
    void setMessage(const std::string& v) { _message = v; }
    const std::string& getThumPath() const { return _thumPath; }
    void setThumPath(const std::string& v) { _thumPath = v; }
    engine::Rect getThumRect() const { return _thumRect; }
    void setThumRect(const engine::Rect& r) { _thumRect = r; }

private:
    int _dispWave = 0;
    int _dispTurn = 0;
    int _logEntryNo = 0;
    std::string _name = "none";
    std::string _message = "none";
    std::string _thumPath = "none";
    engine::Rect _thumRect;
};

// One skill a monster used.
class MissionSkillLogInfo : public engine::Ref {
public:
    int getDispWave() const { return _dispWave; }
    void setDispWave(int v) { _dispWave = v; }
    int getDispTurn() const { return _dispTurn; }
    void setDispTurn(int v) { _dispTurn = v; }
    int getMonsterID() const { return _monsterID; }
    void setMonsterID(int v) { _monsterID = v; }
    int getMonsterIndex() const { return _monsterIndex; }
    void setMonsterIndex(int v) { _monsterIndex = v; }
    const std::string& getUserUnitID() const { return _userUnitID; }
    void setUserUnitID(const std::string& v) { _userUnitID = v; }
    int getUserUnitIndex() const { return _userUnitIndex; }
    void setUserUnitIndex(int v) { _userUnitIndex = v; }
    int getSkillID() const { return _skillID; }
    void setSkillID(int v) { _skillID = v; }
    int getMonsterElement() const { return _monsterElement; }
    void setMonsterElement(int v) { _monsterElement = v; }
    int getLogEntryNo() const { return _logEntryNo; }
    void setLogEntryNo(int v) { _logEntryNo = v; }

private:
    int _dispWave = 0;
    int _dispTurn = 0;
    int _monsterID = 0;
    int _monsterIndex = -1;
    std::string _userUnitID = "0";
    int _userUnitIndex = -1;
    int _skillID = 0;
    int _monsterElement = 0;
    int _logEntryNo = 0;
};

// The lookups both logs share. T has getDispWave and getDispTurn.
template <class T>
class MissionLogList : public GenericCCVector<T> {
public:
    static constexpr const char* EMPTY_TEXT = "none";

    // Each element carries its own reference.
    std::vector<engine::RefPtr<T>> getList() const { return pick([](const T*) { return true; }); }
    std::vector<engine::RefPtr<T>> getListWithTurn(int turn) const {
        return pick([turn](const T* e) { return e->getDispTurn() == turn; });
    }
    // The largest turn; 0 when empty.
    int getLastTurnNum() const {
        int last = 0;
        for (const T* e : *this) last = std::max(last, e->getDispTurn());
        return last;
    }

protected:
    template <class Keep>
    std::vector<engine::RefPtr<T>> pick(Keep keep) const {
        std::vector<engine::RefPtr<T>> out;
        for (T* e : *this)
            if (keep(e)) out.emplace_back(e);
        return out;
    }
};

// Speech log text: entries "wave:turn:name:message:entry:path" joined with
// ","; "none" when empty. The three texts are escaped ("%", "," and ":"), so
// any text comes back; the picture rectangle is not kept.
class MissionSerifLogInfoList : public MissionLogList<MissionSerifLogInfo> {
public:
    static MissionSerifLogInfoList* shared();

    std::string getCsv() const;
    // Replaces the list with the entries of the text.
    void loadCsv(const std::string& text);

    // No rewrite is needed: the text form escapes its own separators.
    static std::string codeReriteNtoS(const std::string& text) { return text; }
    static std::string codeReriteStoN(const std::string& text) { return text; }
};

// Skill log text: entries of the nine fields in field order joined with ":",
// entries joined with ","; "none" when empty.
class MissionSkillLogInfoList : public MissionLogList<MissionSkillLogInfo> {
public:
    static MissionSkillLogInfoList* shared();

    // The largest wave; 0 when empty.
    int getLastWaveNum() const;
    std::vector<engine::RefPtr<MissionSkillLogInfo>> getListWithWaveAndTurn(int wave, int turn) const;

    std::string getCsv() const;
    // Replaces the list with the entries of the text.
    void loadCsv(const std::string& text);

    // Line breaks as "<xxx>" and back, for texts kept on one line.
    static std::string codeReriteNtoS(const std::string& text);
    static std::string codeReriteStoN(const std::string& text);
};
