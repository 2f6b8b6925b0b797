#include "master/XQBMst.h"

#include "scene/CommonUtils.h"

std::vector<std::string> XQBMst::getActiveCondUnitID() const { return CommonUtils::parseList(_activateCond, ","); }
