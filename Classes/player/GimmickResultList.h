#pragma once
#include <string>
#include <vector>

// Results of the gimmicks (puzzle mini-games) of a mission, reported with it.
// Least form: keeps the reported results in order; not yet the request body
// that sends them.
class GimmickResultList {
public:
    struct Result { int gimmickID = 0; std::string result; int state = 0; };
    static GimmickResultList* shared() { static GimmickResultList list; return &list; }
    void addResult(int gimmickID, const std::string& result, int state) { _results.push_back({gimmickID, result, state}); }
    const std::vector<Result>& getResults() const { return _results; }
    void clear() { _results.clear(); }
private:
    std::vector<Result> _results;
};

// Whether a mini-game result waits to be reported.
// Least form: the flag only.
class MiniGameResultInfo {
public:
    static MiniGameResultInfo* shared() { static MiniGameResultInfo info; return &info; }
    bool isResult() const { return _result; }
    void setResult(bool on) { _result = on; }
private:
    bool _result = false;
};
