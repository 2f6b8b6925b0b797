#pragma once
#include <string>

#include "player/GameState.h"
#include "player/MessageState.h"
#include "protocol/StoreReader.h"

// Readers of the three top-level members of a reply.

// "F4q6i9xe": the header, written to GameState. Never rejects a reply.
class HeaderResponse : public SingletonStoreReader<GameState> {
public:
    HeaderResponse() : SingletonStoreReader(keys(), 0) {}
    static const SingletonStoreKeys<GameState>& keys();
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
class MessageResponse : public SingletonStoreReader<MessageState> {
public:
    MessageResponse() : SingletonStoreReader(keys(), 0) {}
    static const SingletonStoreKeys<MessageState>& keys();
};
