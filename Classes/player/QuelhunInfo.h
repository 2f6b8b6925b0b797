#pragma once
#include <string>
#include <vector>

// The state of the score-hunt mode ("cvg8hzp9"). Created on first use with
// state 1 and everything else empty or 0.
class QuelhunInfo {
public:
    static QuelhunInfo* shared() {
        static QuelhunInfo info;
        return &info;
    }
    // Back to the state at creation.
    void clear() { *this = QuelhunInfo(); }
    // What a record starts from: state 3, everything else empty or 0.
    void resetForRecord() {
        *this = QuelhunInfo();
        _huntState = 3;
    }

    int getHuntValue() const { return _huntValue; }
    void setHuntValue(int v) { _huntValue = v; }
    int getHuntState() const { return _huntState; }
    // Only 1 to 3 are states; anything else is kept as 3.
    void setHuntState(int v) { _huntState = v >= 1 && v <= 3 ? v : 3; }
    const std::string& getHuntText1() const { return _huntText1; }
    void setHuntText1(const std::string& v) { _huntText1 = v; }
    const std::string& getHuntText2() const { return _huntText2; }
    void setHuntText2(const std::string& v) { _huntText2 = v; }
    int getHuntFlag() const { return _huntFlag; }
    void setHuntFlag(int v) { _huntFlag = v; }
    const std::vector<int>& getHuntIdList() const { return _huntIdList; }
    void addHuntID(int id) { _huntIdList.push_back(id); }

private:
    int _huntValue = 0;
    int _huntState = 1;
    std::string _huntText1;
    std::string _huntText2;
    int _huntFlag = 0;
    std::vector<int> _huntIdList;
};
