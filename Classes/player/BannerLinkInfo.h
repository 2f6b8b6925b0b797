#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

// One banner link: where it leads, its picture (a file of the downloaded
// resources) and how its parameters are sent. Built from a banner row by
// GameUtils::createBannerLinkInfoList.
class BannerLinkInfo : public engine::Ref {
public:
    const std::string& getUrl() const { return _url; }
    void setUrl(const std::string& v) { _url = v; }
    const std::string& getBannerImg() const { return _bannerImg; }
    void setBannerImg(const std::string& v) { _bannerImg = v; }
    const std::string& getBannerName() const { return _bannerName; }
    void setBannerName(const std::string& v) { _bannerName = v; }
    // Parameter names joined by ","; for an app link the app's package name.
    const std::string& getParam() const { return _param; }
    void setParam(const std::string& v) { _param = v; }
    // "1" shows the link in the in-app web view.
    const std::string& getDispType() const { return _dispType; }
    void setDispType(const std::string& v) { _dispType = v; }
    // "1" sends the parameters encoded.
    const std::string& getEncodeType() const { return _encodeType; }
    void setEncodeType(const std::string& v) { _encodeType = v; }
    // The opening window the link is shown in; 0 always.
    int getScheduleID() const { return _scheduleID; }
    void setScheduleID(int v) { _scheduleID = v; }

    // The parameter text cut at "," (empty pieces kept, "" is one empty piece).
    std::vector<std::string> getParamList() const;

private:
    std::string _url;
    std::string _bannerImg;
    std::string _bannerName;
    std::string _param;
    std::string _dispType;
    std::string _encodeType;
    int _scheduleID = 0;
};

// The banner links in display order; holds one reference to each.
class BannerLinkInfoList : public GenericCCVector<BannerLinkInfo> {
public:
    static BannerLinkInfoList* shared();

private:
    BannerLinkInfoList() = default;
};
