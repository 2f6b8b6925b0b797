#include "protocol/response/UserResponses.h"

#include "player/LocalSaveData.h"
#include "player/UserDebugInfo.h"
#include "player/UserInfo.h"

int UserInfoResponse::readParam(int, int, const std::string& key, const std::string& value, bool isLast) {
    UserInfo* user = UserInfo::shared();
    if (key == "h7eY3sAK") {
        user->setUserID(value);
    } else if (key == "B5JQyV8j") {
        user->setHandleName(value);
    } else if (key == "98WfKiyA") {
        user->setFriendID(value);
    } else if (key == "90LWtVUN") {
        user->setContactID(value);
    } else if (key == "6Zk2hNzj") {
        user->setAppVersion(toInt(value));
    } else if (key == "EG9uBCM7") {
        user->setStartYMD(value);
    } else if (key == "9Srd6H5c") {
        user->setStartDate(value);
    } else if (key == "yHBg2k9S") {
        user->setHandleNameChangeDate(value);
    } else if (key == "nrg19RGe") {
        user->setModelChangeCnt(toInt(value));
    }
    // "aigSzwVh", "iN7buP0j", "Ma5GnU0H", "dzhBs92A" are the request's own
    // device values echoed back: ignored.
    if (key == "5MPcr0sp") UserDebugInfo::shared()->setDebugMode(toBool(value));

    if (isLast) {
        LocalSaveData* save = LocalSaveData::shared();
        const std::string& name = user->getHandleName();
        if (!name.empty() && !save->getHandleName().empty() && name != save->getHandleName()) {
            save->setHandleName(name);
            save->saveAccountToKeyChain();
        }
        int count = user->getModelChangeCnt();
        if (count != 0 && count != save->getModelChangeCnt()) {
            save->setModelChangeCnt(count);
            save->saveAccountToKeyChain();
        }
    }
    return 1;
}

int SignalKeyResponse::readParam(int, int, const std::string& key, const std::string& value, bool) {
    if (key == "Kn51uR4Y") UserInfo::shared()->setSignalKey(value);
    return 1;
}
