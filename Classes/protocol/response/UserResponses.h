#pragma once
#include "protocol/ResponseData.h"

// "IKqx1Cn9": the player's account, set on UserInfo. At the end of the
// record a changed handle name or model-change count is copied to the local
// backup and the account backup is asked for.
class UserInfoResponse : public BaseResponse {
public:
    UserInfoResponse() = default;
    explicit UserInfoResponse(int mode) : BaseResponse(mode) {}
    int readParam(int recordIndex, int fieldIndex, const std::string& key, const std::string& value,
                  bool isLast) override;
};

// "6FrKacq7": the signal key the next requests send.
class SignalKeyResponse : public BaseResponse {
public:
    SignalKeyResponse() = default;
    explicit SignalKeyResponse(int mode) : BaseResponse(mode) {}
    int readParam(int recordIndex, int fieldIndex, const std::string& key, const std::string& value,
                  bool isLast) override;
};
