#pragma once
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "master/GenericCCVector.h"
#include "master/MstRecord.h"

// The mail fields the reply fills as they are; the receipt state has its
// own rule and is written by hand.
#define TV2_USER_MAIL_FIELDS(X)                      \
    X(VAL, uint64_t, MailID, "9eYq4mHD")             \
    X(VAL, std::string, Title, "yEi6I3nF")           \
    X(VAL, std::string, Message, "ZC0msu2L")         \
    X(VAL, int, MailType, "97yTNbfr")                \
    X(VAL, int, PresentCount, "zNFAmVsk")            \
    X(VAL, std::string, PresentInfo, "Zh9D4J7g")     \
    X(VAL, int, MailValue, "W89NhjT7")               \
    X(VAL, std::string, SendDate, "FwuzwYW6")        \
    X(VAL, std::string, MailText, "t4qsTbNq")        \
    X(KEEP, std::string, ReceiveTypeText, "")

// One mail of the player's mail box. The id is 64-bit and read from the
// value's text, so an id sent as a string keeps every digit. Mail type 1 is
// a plain mail, 2 a present mail; the present info lists the attachments
// (pieces of ":" numbers, the first the kind, joined with ","), each taken
// present count times (the screens read 0 as 1). The send date is shown as
// it came; the mail value and text are stored, nothing reads them.
class UserMailInfo : public engine::Ref {
    TV2_MST_FIELDS(UserMailInfo, TV2_USER_MAIL_FIELDS)

    // Receipt state, 2 received; -1 until set.
    int getReceiveType() const { return _receiveType; }
    // A set state of 0 or more that changes is remembered as the previous one.
    void setReceiveType(int type);
    int getPrevReceiveType() const { return _prevReceiveType; }
    bool getIsReceipt() const { return _receiveType == 2; }
    // Received on the device since the mail was loaded.
    bool isChangeReceiveType() const { return _prevReceiveType >= 0 && _receiveType == 2; }

private:
    int _receiveType = -1;
    int _prevReceiveType = -1;
};

// The mail box in reply order; the mail reply replaces it whole.
class UserMailInfoList : public GenericCCVector<UserMailInfo> {
public:
    static UserMailInfoList* shared();

    UserMailInfo* getObjectWithMailID(uint64_t id) const;
    // Takes out and releases the first mail with the new one's id, then
    // appends the new one, taking over the caller's reference as addObject
    // does; the stored mail itself handed in moves to the end on the list's
    // own reference.
    void replaceObject(UserMailInfo* mail);
    // Some mail with attachments is not received yet (receipt state 0).
    bool isUnReceivedMail() const;

private:
    UserMailInfoList() = default;
};
