#pragma once
#include <string>

// The player's account as the server last described it. The signal key is
// handed out by the server in reply messages and sent back with the next
// requests, so it changes often; the other fields change on login and on
// profile edits.
class UserInfo {
public:
    static UserInfo* shared();

    const std::string& getUserID() const { return _userID; }
    // Also names the player to the crash-report service.
    void setUserID(const std::string& v);
    // The player exists on the server (the login chooses by it).
    bool existUser() const { return !_userID.empty(); }
    const std::string& getHandleName() const { return _handleName; }
    void setHandleName(const std::string& v) { _handleName = v; }
    const std::string& getFriendID() const { return _friendID; }
    void setFriendID(const std::string& v) { _friendID = v; }
    const std::string& getContactID() const { return _contactID; }
    void setContactID(const std::string& v) { _contactID = v; }
    const std::string& getStartYMD() const { return _startYMD; }
    void setStartYMD(const std::string& v) { _startYMD = v; }
    const std::string& getStartDate() const { return _startDate; }
    void setStartDate(const std::string& v) { _startDate = v; }
    const std::string& getHandleNameChangeDate() const { return _handleNameChangeDate; }
    void setHandleNameChangeDate(const std::string& v) { _handleNameChangeDate = v; }
    const std::string& getSignalKey() const { return _signalKey; }
    void setSignalKey(const std::string& v) { _signalKey = v; }
    int getAppVersion() const { return _appVersion; }
    void setAppVersion(int v) { _appVersion = v; }
    int getModelChangeCnt() const { return _modelChangeCnt; }
    void setModelChangeCnt(int v) { _modelChangeCnt = v; }
    // Reported with an account a data transfer found; the team's level is
    // in UserTeamInfo.
    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }

    // Forgets the account (a new player, or the start of a test).
    void clear();

protected:
    UserInfo() = default;

private:

    std::string _userID;
    std::string _handleName;
    std::string _friendID;
    std::string _contactID;
    std::string _startYMD;
    std::string _startDate;
    std::string _handleNameChangeDate;
    std::string _signalKey;
    int _appVersion = 0;
    int _modelChangeCnt = 0;
    int _lv = 0;
};

// The account a data transfer (transfer code or maker account) found on the
// server, shown for confirmation before the device takes it over. A second,
// separate instance of the account fields.
class NewUserInfo : public UserInfo {
public:
    static NewUserInfo* shared();
    void clear() { *this = NewUserInfo(); }

private:
    NewUserInfo() = default;
};
