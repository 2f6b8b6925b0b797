#include "protocol/ProtocolResponses.h"

#include "player/UserInfo.h"

const SingletonStoreKeys<GameState>& HeaderResponse::keys() {
    static const SingletonStoreKeys<GameState> keys{
        &GameState::shared,
        {
            {"ZC0msu2L", &GameState::setMaintenanceMessage},
            {"e2LPRjc8", &GameState::setServerBaseData},
        },
    };
    return keys;
}

int BodyResponse::readParam(int, int, const std::string& key, const std::string& value, bool) {
    if (key == "Kn51uR4Y") _encodeData = value;
    return 1;
}

const SingletonStoreKeys<MessageState>& MessageResponse::keys() {
    static const SingletonStoreKeys<MessageState> keys{
        &MessageState::shared,
        {
            {"3e9aGpus", &MessageState::setType},
            {"iPD12YCr", &MessageState::setCmd},
            {"ZC0msu2L", &MessageState::setMessage},
            {"zcJeTx18", &MessageState::setUrl},
            {"Kn51uR4Y",
             [](MessageState&, const std::string& v) {
                 if (!v.empty()) UserInfo::shared()->setSignalKey(v);  // the next requests send it
             }},
        },
    };
    return keys;
}
