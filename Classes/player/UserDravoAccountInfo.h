#pragma once
#include <string>

// The link between this game data and the player's maker account. The
// identity id comes only from the Java side; the account reply and the
// link screens fill the rest.
//
// The password is a secret: nothing writes it to a log line or breadcrumb.
class UserDravoAccountInfo {
public:
    static UserDravoAccountInfo* shared();

    const std::string& getAccountID() const { return _accountID; }
    void setAccountID(const std::string& v) { _accountID = v; }
    const std::string& getIdentityID() const { return _identityID; }
    void setIdentityID(const std::string& v) { _identityID = v; }
    const std::string& getMailAddress() const { return _mailAddress; }
    void setMailAddress(const std::string& v) { _mailAddress = v; }
    const std::string& getPassword() const { return _password; }
    void setPassword(const std::string& v) { _password = v; }
    // 1: this game data is already linked to a maker account.
    int getLinkState() const { return _linkState; }
    void setLinkState(int v) { _linkState = v; }

    // The two texts the player types (mail address and password), emptied
    // before a transfer through the maker account starts.
    void clearAccountTexts() {
        _mailAddress.clear();
        _password.clear();
    }
    // Every text empty, no link.
    void clear() { *this = UserDravoAccountInfo(); }

private:
    UserDravoAccountInfo() = default;

    std::string _accountID;
    std::string _identityID;
    std::string _mailAddress;
    std::string _password;
    int _linkState = 0;
};
