#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstRecord.h"

// The fields of a gimmick result under the keys of the reply group and of
// the mission end's group alike.
#define TV2_GIMMICK_RESULT_FIELDS(X)                    \
    X(VAL, int, GimmickID, "a5P9fTBM")                  \
    X(VAL, std::string, GimmickResult, "3tWuc7de")      \
    X(VAL, std::string, GimmickState, "x9Jb6Rwm")       \
    X(VAL, std::string, GimmickExInfo, "gg69JHMH")

// One gimmick (puzzle mini-game) result of a mission: reported by the
// mini-game screens and scripts, read back from the server, and sent with
// the mission's end.
class GimmickResult : public engine::Ref {
    TV2_MST_FIELDS(GimmickResult, TV2_GIMMICK_RESULT_FIELDS)
    // Id 0 and every text empty.
    void init();
};

// The gimmick results of the mission being played, in the order reported.
class GimmickResultList {
public:
    static GimmickResultList* shared();

    // Takes over the caller's reference.
    void addObject(GimmickResult* result);
    void removeAllObjects() { _results.clear(); }
    int getCount() const { return static_cast<int>(_results.size()); }
    // By gimmick id, not by position: the first result of that gimmick, or null.
    GimmickResult* getObject(int gimmickID) const;
    // A copy holding a reference of its own to each result.
    engine::RefVector<GimmickResult> getList() const { return _results; }

private:
    GimmickResultList() = default;
    engine::RefVector<GimmickResult> _results;
};

// The last mini-game's outcome, read by the mission result screens.
class MiniGameResultInfo {
public:
    static MiniGameResultInfo* shared();

    // A result set, not done, no clear time, no other clear info.
    void init();
    // Set by init(): a mini-game ended since the store was emptied.
    bool isResultSet() const { return _resultSet; }
    bool getDoResult() const { return _doResult; }
    void setDoResult(bool v) { _doResult = v; }
    // Seconds the game took.
    int getClearTimer() const { return _clearTimer; }
    void setClearTimer(int v) { _clearTimer = v; }
    // Entries of a label and a value joined by ":", separated by ",".
    const std::string& getOtherClearInfo() const { return _otherClearInfo; }
    void setOtherClearInfo(const std::string& v) { _otherClearInfo = v; }
    // Back to the state before any mini-game.
    void clear() { *this = MiniGameResultInfo(); }

    // What a mini-game screen reports when its game ends: the outcome
    // stored here (init, done flag, clear time) and one gimmick result
    // appended for the mission end: the gimmick id, the result number in
    // decimal, the state digit, and for a gimmick of type 1 the clear time.
    struct Ending {
        int gimmickID = 0;
        bool doResult = false;
        int clearTimer = 0;
        int result = 0;
        std::string state;
    };
    static void report(const Ending& ending);

private:
    MiniGameResultInfo() = default;
    MiniGameResultInfo(const MiniGameResultInfo&) = default;
    MiniGameResultInfo& operator=(const MiniGameResultInfo&) = default;

    bool _resultSet = false;
    bool _doResult = false;
    int _clearTimer = 0;
    std::string _otherClearInfo;
};
