#pragma once

// The server's debug-mode switch for this account.
class UserDebugInfo {
public:
    static UserDebugInfo* shared();
    bool getDebugMode() const { return _debugMode; }
    void setDebugMode(bool v) { _debugMode = v; }

private:
    UserDebugInfo() = default;
    bool _debugMode = false;
};
