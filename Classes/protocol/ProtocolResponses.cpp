#include "protocol/ProtocolResponses.h"

#include "player/GameState.h"
#include "player/MessageState.h"
#include "player/UserInfo.h"

int HeaderResponse::readParam(int, int, const std::string& key, const std::string& value, bool) {
    if (key == "ZC0msu2L") {
        GameState::shared()->setMaintenanceMessage(value);
    } else if (key == "e2LPRjc8") {
        GameState::shared()->setServerBaseData(value);
    }
    return 1;
}

int BodyResponse::readParam(int, int, const std::string& key, const std::string& value, bool) {
    if (key == "Kn51uR4Y") _encodeData = value;
    return 1;
}

int MessageResponse::readParam(int, int, const std::string& key, const std::string& value, bool) {
    MessageState* message = MessageState::shared();
    if (key == "3e9aGpus") {
        message->setType(toInt(value));
    } else if (key == "iPD12YCr") {
        message->setCmd(toInt(value));
    } else if (key == "ZC0msu2L") {
        message->setMessage(value);
    } else if (key == "zcJeTx18") {
        message->setUrl(value);
    } else if (key == "Kn51uR4Y") {
        if (!value.empty()) UserInfo::shared()->setSignalKey(value);
    }
    return 1;
}
