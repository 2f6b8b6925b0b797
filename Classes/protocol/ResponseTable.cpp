#include "protocol/ResponseTable.h"

#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "protocol/response/ProgressResponses.h"
#include "protocol/response/UserResponses.h"
#include "protocol/response/VersionResponses.h"

namespace {

template <class T>
ResponseTableRow row(const char* tag) {
    return {tag, [] { return static_cast<ResponseData*>(new T()); }};
}

template <class T>
ResponseTableRow row(const char* tag, int mode) {
    return {tag, [mode] { return static_cast<ResponseData*>(new T(mode)); }};
}

}  // namespace

const std::vector<ResponseTableRow>& builtinResponseTable() {
    static const std::vector<ResponseTableRow> rows = {
        row<SignalKeyResponse>("6FrKacq7"),
        row<VersionInfoResponse>("vjtD59aP"),
        row<UserInfoResponse>("IKqx1Cn9"),
        row<UserSwitchInfoResponse>("BGd1mj2h", 0),
        row<UserSwitchInfoResponse>("T1b5MvcU", 1),
        row<ScheduleInfoResponse>("3DUCks9K"),
        row<UserNoticeInfoResponse>("CihCiL05", 0),
        row<UnitMstResponse>("fcoRMe14"),
        row<UnitDispPosMstResponse>("yXJ7sT2W"),
    };
    return rows;
}
