#pragma once
#include <string>

#include "base/Ref.h"
#include "master/MstTable.h"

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

// One home banner; the game utilities turn banners into links.
class BannerMst : public engine::Ref {
public:
    int getBannerID() const { return _bannerID; }
    void setBannerID(int v) { _bannerID = v; }
    int getBannerValue1() const { return _bannerValue1; }
    void setBannerValue1(int v) { _bannerValue1 = v; }
    const std::string& getBannerName() const { return _bannerName; }
    void setBannerName(const std::string& v) { _bannerName = v; }
    // "0" every platform, "1" iOS, "2" Android.
    const std::string& getTargetOs() const { return _targetOs; }
    void setTargetOs(const std::string& v) { _targetOs = v; }
    int getDispOrder() const { return _dispOrder; }
    void setDispOrder(int v) { _dispOrder = v; }
    const std::string& getBannerImg() const { return _bannerImg; }
    void setBannerImg(const std::string& v) { _bannerImg = v; }
    const std::string& getUrl() const { return _url; }
    void setUrl(const std::string& v) { _url = v; }
    const std::string& getParam() const { return _param; }
    void setParam(const std::string& v) { _param = v; }
    int getDispType() const { return _dispType; }
    void setDispType(int v) { _dispType = v; }
    int getBannerValue2() const { return _bannerValue2; }
    void setBannerValue2(int v) { _bannerValue2 = v; }
    int getEncodeType() const { return _encodeType; }
    void setEncodeType(int v) { _encodeType = v; }
    int getScheduleID() const { return _scheduleID; }
    void setScheduleID(int v) { _scheduleID = v; }

    // Compared as texts: " 1" or "01" is no platform code.
    bool isTargetOsCommon() const { return _targetOs == "0"; }
    bool isTargetOsiOS() const { return _targetOs == "1"; }
    bool isTargetOsAndroid() const { return _targetOs == "2"; }

private:
    int _bannerID = 0;
    int _bannerValue1 = 0;
    std::string _bannerName;
    std::string _targetOs;
    int _dispOrder = 0;
    std::string _bannerImg;
    std::string _url;
    std::string _param;
    int _dispType = 0;
    int _bannerValue2 = 0;
    int _encodeType = 0;
    int _scheduleID = 0;
};

// "F_BANNER_MST": banners in file order.
class BannerMstList : public MstVectorTable<BannerMstList, BannerMst> {
public:
    static const MstKeyTable<BannerMst>& keyTable();

private:
    friend TableBase;
    BannerMstList() = default;
};

using BannerMstResponse = BannerMstList::Reader;
