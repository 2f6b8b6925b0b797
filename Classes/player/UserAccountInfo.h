#pragma once
#include <string>

// The device-change transfer code. Its users read and write the fields
// directly: the reply fills them, the transfer screens put in what the
// player typed, and the issue, check and end requests send them back.
// The code and password are secrets: nothing writes them to a log line or
// breadcrumb.
class UserAccountInfo {
public:
    static UserAccountInfo* shared();
    void clear() { *this = UserAccountInfo(); }

    int issueState = 0;  // returned unchanged by the request that issues a new code
    std::string transferCode;
    std::string transferPassword;
    std::string accountText;  // reported with the code and kept; nothing reads it

private:
    UserAccountInfo() = default;
};
