#pragma once
#include "protocol/BaseRequest.h"

// Start-up and account requests: first contact, user creation and the
// periodic user-data refresh.

// First contact of a launch. Sends no version-check ignore flag.
class InitializeRequest : public BaseRequest {
public:
    InitializeRequest() = default;
    std::string getRequestID() const override { return "MfZyu1q9"; }
    std::string getUrl() const override { return "/actionSymbol/qHNx5D4d.php"; }
    bool isSendVersionCheckIgnoreFlg() const override { return false; }

protected:
    void createBody() override;
};

class CreateUserRequest : public BaseRequest {
public:
    CreateUserRequest() = default;
    std::string getRequestID() const override { return "uV6yH5MX"; }
    std::string getUrl() const override { return "/actionSymbol/7jz4FDpS.php"; }

protected:
    void createBody() override;
};

class GetUserInfoRequest : public BaseRequest {
public:
    GetUserInfoRequest() = default;
    std::string getRequestID() const override { return "cTZ3W2JG"; }
    std::string getUrl() const override { return "/actionSymbol/1TU6SdK4.php"; }

protected:
    void createBody() override;
};

class UpdateInfoRequest : public BaseRequest {
public:
    UpdateInfoRequest() = default;
    std::string getRequestID() const override { return "RUV94Dqz"; }
    std::string getUrl() const override { return "/actionSymbol/U76S3c5Q.php"; }

protected:
    void createBody() override;
};

// The campaign code group: sent once when a campaign code or an inviting
// friend id is held, which are then emptied.
void addCampaignCodeGroup(BaseRequest* request);
