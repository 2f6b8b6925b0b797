#include <algorithm>
#include <string>
#include <vector>

#include "master/BannerMst.h"
#include "player/BannerLinkInfo.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"

namespace {

// The list of a kind ("1" the official links, "2" the recommended apps)
// takes the rows of that kind; a row that names no kind (0), and every row
// for a list that names none, belong to every list.
bool isOfKind(const BannerMst& row, const std::string& kind) {
    return kind.empty() || row.getBannerValue1() == 0 || std::to_string(row.getBannerValue1()) == kind;
}

}  // namespace

void GameUtils::createBannerLinkInfoList(const std::string& kind) {
    BannerLinkInfoList* links = BannerLinkInfoList::shared();
    links->removeAllObjects();
    const std::string platform = std::to_string(CommonUtils::getTargetOs());
    std::vector<const BannerMst*> rows;
    for (const BannerMst* row : *BannerMstList::shared()) {
        if (row && (row->isTargetOsCommon() || row->getTargetOs() == platform) && isOfKind(*row, kind))
            rows.push_back(row);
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
