#include "master/XQBMst.h"

#include "common/CommonUtils.h"

std::vector<std::string> XQBMst::getActiveCondUnitID() const { return CommonUtils::parseList(m_ActivateCond, ","); }
