/*
 * Pairs each key of a banner record with the BannerMst setter that takes its value, so that a
 * record can be filled key by key.
 */
#include "master/BannerMst.h"

const MstKeyTable<BannerMst>& BannerMstList::keyTable() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const MstKeyTable<BannerMst> table{
        "F_BANNER_MST",
        "Y70NXZUz",
        {
            {"oL71Fz3a", &BannerMst::setBannerID},
            {"GSDk1Jh6", &BannerMst::setBannerValue1},
            {"s35idar9", &BannerMst::setBannerName},
            {"X3zk7AuE", &BannerMst::setTargetOs},
            {"XuJL4pc5", &BannerMst::setDispOrder},
            {"1gDkL6XR", &BannerMst::setBannerImg},
            {"jsRoN50z", &BannerMst::setUrl},
            {"t5R47iwj", &BannerMst::setParam},
            {"X4mIT5Lc", &BannerMst::setDispType},
            {"Z65mIxvJ", &BannerMst::setBannerValue2},
            {"nEj78MRq", &BannerMst::setEncodeType},
            {"UYJk1GR4", &BannerMst::setScheduleID},
        },
    };
    return table;
}
