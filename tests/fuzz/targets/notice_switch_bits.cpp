// The notices' read and seen bits as the server's switch texts carry them:
// a notice of the input's switch index and display date read through
// InfoCommon::isSwitchValidNotice for the input's kind, the unread test, the
// reading step of a detail and the report queued on leaving the list. A set
// bit lies inside its text and is a hexadecimal digit's bit; a kind other
// than 0 and 1 reads the record of type 0; a notice read in this visit is no
// longer unread; the report takes the lists and leaves them empty.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "master/NoticeMst.h"
#include "player/InformationParameter.h"
#include "player/UserInfo.h"
#include "player/UserNoticeInfo.h"
#include "player/UserSwitchInfo.h"
#include "protocol/ConnectRequestList.h"
#include "rules/InfoCommon.h"

namespace {

constexpr int kReadType = 60;
constexpr int kSeenType = 61;

void setSwitch(long long type, const std::string& bits) {
    engine::RefPtr<UserSwitchInfo> record(new UserSwitchInfo());
    record->release();  // the list holds it from here
    record->setGroupID(type);
    record->setValue(bits);
    UserSwitchInfoList::shared()->addObject(type, record.get());
}

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::vector<std::string> lines = CommonUtils::split(tv2fuzz::text(data, size), "\n");
    const auto line = [&](size_t i) { return i < lines.size() ? lines[i] : std::string(); };

    setSwitch(kReadType, line(0));
    setSwitch(kSeenType, line(1));
    engine::RefPtr<NoticeMst> notice(NoticeMst::create());
    notice->release();
    notice->setNoticeId(7);
    notice->setSwitchType(kReadType);
    notice->setSwitchTypeNew(kSeenType);
    const int index = text_numbers::readInt(line(2));
    notice->setSwitchIndex(index);
    const int kind = text_numbers::readInt(line(3));
    notice->setDispDate(line(4));

    for (int k : {0, 1, kind}) {
        const bool set = InfoCommon::isSwitchValidNotice(notice.get(), k);
        const std::string& bits = k == 0 ? line(0) : k == 1 ? line(1) : std::string();
        if (k != 0 && k != 1) tv2fuzz::require(!set);  // no record of type 0 here
        if (set) {
            tv2fuzz::require(index >= 0 && static_cast<size_t>(index / 4) < bits.size());
            tv2fuzz::require(isHex(bits[static_cast<size_t>(index / 4)]));
        }
    }

    InformationParameter* state = InformationParameter::shared();
    tv2fuzz::require(InfoCommon::checkUnreadNotice(notice.get()) == !InfoCommon::isSwitchValidNotice(notice.get(), 0));
    // The player's read notices of 2016 carry the read text too.
    UserNoticeInfoList::shared()->removeAllObjects();
    engine::RefPtr<UserNoticeInfo> year(new UserNoticeInfo());
    year->release();
    year->setTargetYear(2016);
    year->setNoticeInfo(line(0));
    UserNoticeInfoList::shared()->addObject(year.get());
    const bool readBefore = InfoCommon::getTargetYear(notice.get()) == 2016 &&
                            UserNoticeInfoList::shared()->isValidWithTargetYear(2016, index);
    const bool marked = InfoCommon::markRead(notice.get());
    tv2fuzz::require(marked != readBefore);
    if (marked) tv2fuzz::require(!InfoCommon::checkUnreadNotice(notice.get()));
    InfoCommon::checkNewDisp(notice.get(), text_numbers::readInt(line(5)));

    UserInfo::shared()->setUserID("fuzz");
    InfoCommon::queueReadState({index});
    tv2fuzz::require(state->countReadNoticeIdList() == 0 && state->countUnNewNoticeIdList() == 0);
    // The step scene sends what waits.
    ConnectRequestList::shared()->removeAllObjects();
    return 0;
}
