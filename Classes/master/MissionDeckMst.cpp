#include "master/MissionDeckMst.h"

#include "scene/CommonUtils.h"

void MissionDeckMst::setList(const std::string& text, std::string& keep, std::vector<int>& ids) {
    keep = text;
    ids = CommonUtils::parseIntList(text, ",");
}

void MissionDeckMst::setSphereInfo(const std::string& text) { _sphereIDs = CommonUtils::splitInt(text, ","); }
