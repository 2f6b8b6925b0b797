#pragma once
#include <string>

#include "protocol/BaseRequest.h"

// Mail and notice requests.

// The mail box. The kind is kept for the mail screen and not sent.
class MailListRequest : public BaseRequest {
public:
    MailListRequest() = default;
    std::string getRequestID() const override { return "37xKewBa"; }
    std::string getUrl() const override { return "/actionSymbol/4PK0ejW8.php"; }
    int getKindId() const { return _kindId; }
    void setKindId(int v) { _kindId = v; }

protected:
    void createBody() override;

private:
    int _kindId = 0;
};

// Receipt of mails: with receipt type 1 and target type 1 the ids of the
// mails received on the device since they were loaded.
class MailReceiptRequest : public BaseRequest {
public:
    MailReceiptRequest() = default;
    std::string getRequestID() const override { return "YLGBH73e"; }
    std::string getUrl() const override { return "/actionSymbol/9JLAI1k2.php"; }
    int getReceiptType() const { return _receiptType; }
    void setReceiptType(int v) { _receiptType = v; }
    void setTargetType(int v) { _targetType = v; }

protected:
    void createBody() override;

private:
    int _receiptType = 0;
    int _targetType = 0;
};

// The notices of a kind. Its own group goes first, then the notice user-info
// group; no version group.
class NoticeUpdateRequest : public BaseRequest {
public:
    NoticeUpdateRequest() = default;
    std::string getRequestID() const override { return "68pTQAJv"; }
    std::string getUrl() const override { return "/actionSymbol/68pTQAJv.php"; }
    int getKindId() const { return _kindId; }
    void setKindId(int v) { _kindId = v; }

protected:
    void createBody() override;

private:
    int _kindId = 1;
};

// The notices read and newly seen. The read-announcement text is kept in the
// request but not sent.
class NoticeReadUpdateRequest : public BaseRequest {
public:
    NoticeReadUpdateRequest() = default;
    std::string getRequestID() const override { return "cuKwx5rF"; }
    std::string getUrl() const override { return "/actionSymbol/cuKwx5rF.php"; }
    const std::string& getReadNoticeInfo() const { return _readNoticeInfo; }
    void setReadNoticeInfo(const std::string& v) { _readNoticeInfo = v; }
    const std::string& getNewNoticeInfo() const { return _newNoticeInfo; }
    void setNewNoticeInfo(const std::string& v) { _newNoticeInfo = v; }
    const std::string& getReadAnnouceInfo() const { return _readAnnouceInfo; }
    void setReadAnnouceInfo(const std::string& v) { _readAnnouceInfo = v; }

protected:
    void createBody() override;

private:
    std::string _readNoticeInfo;
    std::string _newNoticeInfo;
    std::string _readAnnouceInfo;
};

// The user-info group of the two notice requests: the account from UserInfo,
// else from the local backup, else none, then the device values and the
// friend id. The two requests list the account values in their own orders.
enum class NoticeUserInfoOrder { Update, ReadUpdate };
void addNoticeUserInfoGroup(BaseRequest* request, NoticeUserInfoOrder order);
