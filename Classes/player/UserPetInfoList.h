#pragma once
#include <string>

// The player's partner pets. Least form: holds the partner's nickname now,
// not yet the pet records of the server's reply.
class UserPetInfoList {
public:
    static UserPetInfoList* shared() { static UserPetInfoList list; return &list; }
    const std::string& getNickname() const { return _nickname; }
    void setNickname(const std::string& name) { _nickname = name; }
private:
    std::string _nickname;
};
