#include "protocol/response/ProgressResponses.h"

#include <cmath>
#include <limits>

#include "player/ScheduleInfo.h"
#include "player/UserNoticeInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "scene/CommonUtils.h"

long long UserSwitchInfoResponse::groupIDFromText(const std::string& text) {
    const double v = toDouble(text);
    // 2^63 exactly; a double at or beyond it has no 64-bit integer.
    constexpr double kLimit = 9223372036854775808.0;
    if (std::isnan(v)) return 0;
    if (v >= kLimit) return std::numeric_limits<long long>::max();
    if (v < -kLimit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(v);
}

int UserSwitchInfoResponse::readParam(int, int fieldIndex, const std::string& key, const std::string& value,
                                      bool isLast) {
    UserSwitchInfo* record = current(fieldIndex);
    if (key == "1Fx6ugCn") {
        record->setGroupID(groupIDFromText(value));
    } else if (key == "03LxzfkX") {
        record->setValue(value);
    }
    if (isLast) {
        record = take();
        UserSwitchInfoList::shared()->addObject(record->getGroupID(), record);  // takes the reference
    }
    return 1;
}

void UserSwitchInfoResponse::onReadStarted() {
    // Only a mode no tag selects empties the groups: replies send what changed.
    if (getUpdateMode() == 3) UserSwitchInfoList::shared()->removeAllObjects();
}

void UserSwitchInfoResponse::onReadFinished() {
    if (UserSwitchInfoList::shared()->isOpenHeroMeetHeroine()) UserState::shared()->setHomeType(3);
}

int ScheduleInfoResponse::readParam(int, int fieldIndex, const std::string& key, const std::string& value,
                                    bool isLast) {
    ScheduleInfo* record = current(fieldIndex);
    if (key == "UYJk1GR4") {
        record->setId(toInt(value));
    } else if (key == "9Srd6H5c") {
        record->setStartDate(value);
    } else if (key == "Zp4JG7F3") {
        record->setEndDate(value);
    } else if (key == "pfR3Yq2t") {
        record->setStartSec(toInt(value));
    } else if (key == "Aj6ncg0f") {
        record->setEndSec(toInt(value));
    } else if (key == "9aLm1IY2") {
        record->setScheduleText1(value);
    } else if (key == "67iNGCXF") {
        record->setScheduleText2(value);
    } else if (key == "e8zyc9gV") {
        record->setScheduleText3(value);
    }
    if (isLast) {
        record = take();
        ScheduleInfoList::shared()->addObject(record->getId(), record);
    }
    return 1;
}

void ScheduleInfoResponse::onReadStarted() {
    ScheduleInfoList* list = ScheduleInfoList::shared();
    list->removeAllObjects();
    list->setReceivedAt(CommonUtils::getNowUnixTime());
}

int UserNoticeInfoResponse::readParam(int, int fieldIndex, const std::string& key, const std::string& value,
                                      bool isLast) {
    UserNoticeInfo* record = current(fieldIndex);
    if (key == "I986MdjX") {
        record->setTargetYear(toInt(value));
    } else if (key == "T134tP4K") {
        record->setNoticeInfo(value);
    }
    if (isLast) {
        record = take();
        UserNoticeInfoList::shared()->addObject(record);
        record->release();  // the list holds its own reference
    }
    return 1;
}

void UserNoticeInfoResponse::onReadStarted() {
    if (getUpdateMode() == 0) UserNoticeInfoList::shared()->removeAllObjects();
}
