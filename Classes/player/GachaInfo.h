#pragma once
#include <string>

// The summon about to be executed, set by the summon screens and sent as it
// is by the summon request: the chosen summon, an integer of its chosen
// entry, and how many (1 for a single summon).
class GachaExeInfo {
public:
    static GachaExeInfo* shared() {
        static GachaExeInfo* instance = new GachaExeInfo();
        return instance;
    }
    int getGachaID() const { return _gachaID; }
    void setGachaID(int v) { _gachaID = v; }
    int getGachaParam() const { return _gachaParam; }
    void setGachaParam(int v) { _gachaParam = v; }
    int getExeCount() const { return _exeCount; }
    void setExeCount(int v) { _exeCount = v; }
    void clear() { *this = GachaExeInfo(); }

private:
    GachaExeInfo() = default;
    GachaExeInfo(const GachaExeInfo&) = default;
    GachaExeInfo& operator=(const GachaExeInfo&) = default;
    int _gachaID = 0;
    int _gachaParam = 0;
    int _exeCount = 0;
};

// The outcome of the last summon as the server sent it.
class GachaResultInfo {
public:
    static GachaResultInfo* shared() {
        static GachaResultInfo* instance = new GachaResultInfo();
        return instance;
    }
    int getResult() const { return _result; }
    void setResult(int v) { _result = v; }
    const std::string& getPresentInfo() const { return _presentInfo; }
    void setPresentInfo(const std::string& v) { _presentInfo = v; }
    // Only the result goes back to 0; the present text stays until replaced.
    void init() { _result = 0; }
    void clear() { *this = GachaResultInfo(); }

private:
    GachaResultInfo() = default;
    GachaResultInfo(const GachaResultInfo&) = default;
    GachaResultInfo& operator=(const GachaResultInfo&) = default;
    int _result = 0;
    std::string _presentInfo;
};
