#include "rules/SkillUtils.h"

#include "common/CommonUtils.h"

std::string SkillUtils::replaceText(const std::string& text, const std::string& placeholder,
                                    const std::string& value) {
    return CommonUtils::strReplace(text, placeholder, value);
}
