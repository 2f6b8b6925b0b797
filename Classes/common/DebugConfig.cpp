/*
 * Looks each setting up under the prefix and key, joined without a separator.
 */
#include "common/DebugConfig.h"

#include "platform/UserDefault.h"

std::string DebugConfig::get(const std::string& key) const {
    return engine::UserDefault::getInstance()->getStringForKey(_prefix + key, "");
}
