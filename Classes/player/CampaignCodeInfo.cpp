/*
 * Creates the shared holder of codes and friend ids on the first call.
 */
#include "player/CampaignCodeInfo.h"

CampaignCodeInfo* CampaignCodeInfo::shared() {
    static CampaignCodeInfo* instance = new CampaignCodeInfo();
    return instance;
}
