#pragma once
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

// One mail of the player's mail box.
class UserMailInfo : public engine::Ref {
public:
    uint64_t getMailID() const { return _mailID; }
    void setMailID(uint64_t v) { _mailID = v; }
    const std::string& getTitle() const { return _title; }
    void setTitle(const std::string& v) { _title = v; }
    const std::string& getMessage() const { return _message; }
    void setMessage(const std::string& v) { _message = v; }
    // 1 a plain mail, 2 a present mail.
    int getMailType() const { return _mailType; }
    void setMailType(int v) { _mailType = v; }
    const std::string& getPresentInfo() const { return _presentInfo; }
    void setPresentInfo(const std::string& v) { _presentInfo = v; }

    // Receipt state, 2 received; -1 until set.
    int getReceiveType() const { return _receiveType; }
    // A set state of 0 or more that changes is remembered as the previous one.
    void setReceiveType(int type);
    int getPrevReceiveType() const { return _prevReceiveType; }
    bool getIsReceipt() const { return _receiveType == 2; }
    // Received on the device since the mail was loaded.
    bool isChangeReceiveType() const { return _prevReceiveType >= 0 && _receiveType == 2; }

private:
    uint64_t _mailID = 0;
    std::string _title;
    std::string _message;
    int _mailType = 0;
    std::string _presentInfo;
    int _receiveType = -1;
    int _prevReceiveType = -1;
};

// The mail box in reply order.
//
// Least form: holds the mails and their receipt states for the receipt
// request; the mail reader, the remaining mail fields, replaceObject and
// isUnReceivedMail come with the mail screens.
class UserMailInfoList : public GenericCCVector<UserMailInfo> {
public:
    static UserMailInfoList* shared();

    UserMailInfo* getObjectWithMailID(uint64_t id) const;

private:
    UserMailInfoList() = default;
};
