#pragma once

// What the server reports about the target of the last evolution and of the
// last user operation. No screen reads them yet.
class OpeEvoTargetInfo {
public:
    static OpeEvoTargetInfo* shared();
    int getTargetKind() const { return _targetKind; }
    void setTargetKind(int v) { _targetKind = v; }
    int getTargetId() const { return _targetId; }
    void setTargetId(int v) { _targetId = v; }
    void clear() { *this = OpeEvoTargetInfo(); }

private:
    OpeEvoTargetInfo() = default;
    int _targetKind = 0;
    int _targetId = 0;
};

class OpeUserTargetInfo {
public:
    static OpeUserTargetInfo* shared();
    int getTargetNum() const { return _targetNum; }
    void setTargetNum(int v) { _targetNum = v; }
    int getTargetKind() const { return _targetKind; }
    void setTargetKind(int v) { _targetKind = v; }
    int getTargetId() const { return _targetId; }
    void setTargetId(int v) { _targetId = v; }
    void clear() { *this = OpeUserTargetInfo(); }

private:
    OpeUserTargetInfo() = default;
    int _targetNum = 0;
    int _targetKind = 0;
    int _targetId = 0;
};
