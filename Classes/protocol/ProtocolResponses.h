#pragma once
#include <string>

#include "protocol/ResponseData.h"

// Readers of the three top-level members of a reply.

// "F4q6i9xe": the header, written to GameState. Never rejects a reply.
class HeaderResponse : public BaseResponse {
public:
    HeaderResponse() = default;
    int readParam(int recordIndex, int fieldIndex, const std::string& key, const std::string& value,
                  bool isLast) override;
};

// "a3vSYuq2": the body object; keeps the encoded body text.
class BodyResponse : public BaseResponse {
public:
    BodyResponse() = default;
    int readParam(int recordIndex, int fieldIndex, const std::string& key, const std::string& value,
                  bool isLast) override;
    const std::string& getEncodeData() const { return _encodeData; }

private:
    std::string _encodeData;
};

// "b5PH6mZa": the server message, written to MessageState, and the new signal
// key, written to UserInfo. Never rejects a reply.
class MessageResponse : public BaseResponse {
public:
    MessageResponse() = default;
    int readParam(int recordIndex, int fieldIndex, const std::string& key, const std::string& value,
                  bool isLast) override;
};
