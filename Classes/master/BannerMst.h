#pragma once
#include <string>

#include "base/Ref.h"
#include "master/MstRecord.h"

// One home banner; the game utilities turn banners into links. The target
// OS is "0" every platform, "1" iOS, "2" Android. The first value is the
// list the banner belongs to: 1 the official links, 2 the recommended apps,
// 0 both.
#define TV2_BANNER_FIELDS(X)                    \
    X(VAL, int, BannerID, "oL71Fz3a")           \
    X(VAL, int, BannerValue1, "GSDk1Jh6")       \
    X(VAL, std::string, BannerName, "s35idar9") \
    X(VAL, std::string, TargetOs, "X3zk7AuE")   \
    X(VAL, int, DispOrder, "XuJL4pc5")          \
    X(VAL, std::string, BannerImg, "1gDkL6XR")  \
    X(VAL, std::string, Url, "jsRoN50z")        \
    X(VAL, std::string, Param, "t5R47iwj")      \
    X(VAL, int, DispType, "X4mIT5Lc")           \
    X(VAL, int, BannerValue2, "Z65mIxvJ")       \
    X(VAL, int, EncodeType, "nEj78MRq")         \
    X(VAL, int, ScheduleID, "UYJk1GR4")

class BannerMst : public engine::Ref {
    TV2_MST_FIELDS(BannerMst, TV2_BANNER_FIELDS)
    // Compared as texts: " 1" or "01" is no platform code.
    bool isTargetOsCommon() const { return m_TargetOs == "0"; }
    bool isTargetOsiOS() const { return m_TargetOs == "1"; }
    bool isTargetOsAndroid() const { return m_TargetOs == "2"; }
};

// "F_BANNER_MST": banners in file order.
TV2_MST_VECTOR_LIST(BannerMstList, BannerMst, "F_BANNER_MST", "Y70NXZUz");
