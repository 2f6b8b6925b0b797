#include <algorithm>
#include <string>
#include <vector>

#include "master/BannerMst.h"
#include "player/BannerLinkInfo.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"

void GameUtils::createBannerLinkInfoList(const std::string& /*spare*/) {
    BannerLinkInfoList* links = BannerLinkInfoList::shared();
    links->removeAllObjects();
    const std::string platform = std::to_string(CommonUtils::getTargetOs());
    std::vector<const BannerMst*> rows;
    for (const BannerMst* row : *BannerMstList::shared()) {
        if (row && (row->isTargetOsCommon() || row->getTargetOs() == platform)) rows.push_back(row);
    }
    // Table order among equal order values.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const BannerMst* a, const BannerMst* b) { return a->getDispOrder() < b->getDispOrder(); });
    for (const BannerMst* row : rows) {
        auto* link = new BannerLinkInfo();
        link->setUrl(row->getUrl());
        link->setBannerImg(row->getBannerImg());
        link->setBannerName(row->getBannerName());
        link->setParam(row->getParam());
        link->setEncodeType(std::to_string(row->getEncodeType()));
        link->setDispType(std::to_string(row->getDispType()));
        link->setScheduleID(row->getScheduleID());
        links->addObject(link);  // takes over the reference
    }
}

void GameUtils::copyClipBoardForLobi() {}
