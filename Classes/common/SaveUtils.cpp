#include "common/SaveUtils.h"

#include "Android/BridgeNames.h"
#include "Android/jni/JniCall.h"
#include "platform/UserDefault.h"

#include <picojson.h>

using device::kBridgeClass;
namespace sig = device::sig;

void SaveUtils::saveUserDefaults(const std::string& name, const std::string& value) {
    jni::callStaticVoid(kBridgeClass, "callSetSharedPrefString", sig::kTwoStringsToVoid,
                        {kKeyPrefix + name, value.empty() ? std::string(kEmptyValue) : value});
}

void SaveUtils::saveUserDefaultsGroup(const NameValues& values) {
    if (values.empty()) return;
    // One bridge call with every pair as one JSON object text.
    picojson::object pairs;
    for (const auto& [name, value] : values) {
        pairs[kKeyPrefix + name] = picojson::value(value.empty() ? std::string(kEmptyValue) : value);
    }
    jni::callStaticVoid(kBridgeClass, "callSetSharedPrefStrings", sig::kStringToVoid,
                        {picojson::value(pairs).serialize()});
}

std::string SaveUtils::loadUserDefaults(const std::string& name) {
    jni::StaticMethod m(kBridgeClass, "callGetSharedPrefString", sig::kStringToString);
    if (m) {
        std::string stored;
        if (m.callStringChecked({kKeyPrefix + name}, &stored)) {
            if (stored == kEmptyValue) return std::string();
            if (!stored.empty()) return stored;
        }
    }
    return engine::UserDefault::getInstance()->getStringForKey(name, "");
}

void SaveUtils::saveKeyChain(const char*, const std::string& accountName, const std::string& password) {
    jni::callStaticVoid(kBridgeClass, "saveToAccount", sig::kTwoStringsToVoid, {accountName, password});
}

const char* SaveUtils::loadKeyChain(const char* service) { return service; }

void SaveUtils::deleteKeyChain(const std::string&, const char* service) { saveKeyChain(service, "", ""); }

std::string SaveUtils::getAccontNameFromKeyChain(const char*) {
    return jni::callStaticString(kBridgeClass, "getNameFromAccount", sig::kString);
}

std::string SaveUtils::getPasswordFromKeyChain(const char*) {
    return jni::callStaticString(kBridgeClass, "getPasswordFromAccount", sig::kString);
}
