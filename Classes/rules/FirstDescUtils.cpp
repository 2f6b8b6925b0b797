#include "rules/FirstDescUtils.h"

const FirstDescMst* FirstDescUtils::isDisplay(int, Timing) { return nullptr; }

const FirstDescMst* FirstDescUtils::isDisplayHelpButton(int) { return nullptr; }
