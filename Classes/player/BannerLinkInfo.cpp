/*
 * Cuts a link's parameter text afresh on each call and creates the shared banner list on first
 * use.
 */
#include "player/BannerLinkInfo.h"

#include "common/CommonUtils.h"

std::vector<std::string> BannerLinkInfo::getParamList() const { return CommonUtils::split(_param, ","); }

BannerLinkInfoList* BannerLinkInfoList::shared() {
    static BannerLinkInfoList* instance = new BannerLinkInfoList();
    return instance;
}
