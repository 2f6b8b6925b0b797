/*
 * Answers whether a notice is unread or new, and gathers what the player has read into a request
 * for the server. Two sources are put together: the switch and notice records of the player, and
 * the lists in InformationParameter that hold the ids of the current visit. markRead fills the
 * read list while notices are opened; queueReadState then adds the shown-new ids, moves both lists
 * into one NoticeReadUpdateRequest and empties them. The lists are emptied last, so ids that could
 * not be queued are still there for the next call.
 */
#include "rules/InfoCommon.h"

#include <algorithm>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "master/NoticeMst.h"
#include "player/InformationParameter.h"
#include "player/UserInfo.h"
#include "player/UserNoticeInfo.h"
#include "player/UserSwitchInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MailNoticeRequests.h"
#include "common/TextNumbers.h"

namespace {

const char* const kTag = "InfoCommon";
// NoticeReadUpdateRequest's id.
const char* const kReadRequestId = "cuKwx5rF";

// The ids of a "," list, those already in ids first kept in their order.
void mergeIds(std::vector<int>& ids, const std::string& text) {
    // The ids from text come first and the ones in ids follow, each id once: ids 5, 7 with the
    // text "7,3" become 7, 3, 5.
    std::vector<int> merged;
    for (const std::string& part : CommonUtils::split(text, ",")) {
        if (part.empty()) continue;
        const int id = text_numbers::readInt(part);
        if (std::find(merged.begin(), merged.end(), id) == merged.end()) merged.push_back(id);
    }
    for (int id : ids) {
        if (std::find(merged.begin(), merged.end(), id) == merged.end()) merged.push_back(id);
    }
    ids.swap(merged);
}

}  // namespace

bool InfoCommon::isSwitchValidNotice(const NoticeMst* notice, int kind) {
    if (!notice) return false;
    const int type = kind == 0 ? notice->getSwitchType() : kind == 1 ? notice->getSwitchTypeNew() : 0;
    const UserSwitchInfo* record = UserSwitchInfoList::shared()->getObject(type);
    if (!record) return false;
    return CommonUtils::getSwitchInfoBitFlag(record->getValue(), notice->getSwitchIndex());
}

bool InfoCommon::checkUnreadNotice(const NoticeMst* notice) {
    if (!notice) return false;
    return !isSwitchValidNotice(notice, 0) &&
           !InformationParameter::shared()->findNoticeIdFromList(notice->getNoticeId());
}

bool InfoCommon::checkNewDisp(const NoticeMst* notice, long long now) {
    if (!notice) return false;
    if (isSwitchValidNotice(notice, 1)) return false;
    if (InformationParameter::shared()->findUnNewNoticeIdFromList(notice->getNoticeId())) return false;
    const long long start = CommonUtils::convertToTime(notice->getNewStartDate());
    const long long end = CommonUtils::convertToTime(notice->getNewEndDate());
    // A negative start is turned down by itself, because it would otherwise pass the test against
    // now.
    return start >= 0 && start <= now && now < end;
}

int InfoCommon::getTargetYear(const NoticeMst* notice) {
    if (!notice) return 0;
    const std::vector<std::string> parts = CommonUtils::split(notice->getDispDate(), "-");
    return parts.empty() ? 0 : text_numbers::readInt(parts.front());
}

bool InfoCommon::markRead(const NoticeMst* notice) {
    if (!notice) return false;
    // A notice whose bit is already in the record for its year is not reported again.
    if (UserNoticeInfoList::shared()->isValidWithTargetYear(getTargetYear(notice), notice->getSwitchIndex()))
        return false;
    InformationParameter::shared()->addReadNoticeIdList(notice->getNoticeId());
    return true;
}

bool InfoCommon::queueReadState(const std::vector<int>& shownNewIds) {
    InformationParameter* state = InformationParameter::shared();
    // The ids are added before the counts are tested, so a visit that only showed new marks and
    // opened nothing still gets its request.
    for (int id : shownNewIds) state->addUnNewNoticeIdList(id);
    if (state->countReadNoticeIdList() == 0 && state->countUnNewNoticeIdList() == 0) return false;
    if (UserInfo::shared()->getUserID().empty()) {
        ENGINE_LOGW(kTag, "no user id yet: the notices read are kept for a later report");
        return false;
    }
    // These are copies: merging changes them and leaves the lists in InformationParameter alone
    // until the request holds the ids.
    std::vector<int> read = state->getReadNoticeIdList();
    std::vector<int> seen = state->getUnNewNoticeIdList();
    ConnectRequestList* queue = ConnectRequestList::shared();
    // Both a missing request and one of another class give null here, and either way a new request
    // is made.
    if (auto* waiting = dynamic_cast<NoticeReadUpdateRequest*>(queue->getObjectRequestID(kReadRequestId))) {
        // One request per step: the waiting one takes this visit's ids too.
        mergeIds(read, waiting->getReadNoticeInfo());
        mergeIds(seen, waiting->getNewNoticeInfo());
        waiting->setReadNoticeInfo(InformationParameter::joinIds(read));
        waiting->setNewNoticeInfo(InformationParameter::joinIds(seen));
    } else {
        auto* request = new NoticeReadUpdateRequest();
        request->setReadNoticeInfo(InformationParameter::joinIds(read));
        request->setNewNoticeInfo(InformationParameter::joinIds(seen));
        queue->addObject(request);
    }
    // Emptying comes after the request is filled. Done earlier, the ids would be lost; left out,
    // the next call would report them again.
    state->removeReadNoticeIdList();
    state->removeUnNewNoticeIdList();
    return true;
}
