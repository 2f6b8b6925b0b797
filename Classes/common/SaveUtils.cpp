/*
 * Saves and loads small texts through static methods of the Java bridge, with the engine's
 * UserDefault as a read-only second source. Saving swaps an empty value for kEmptyValue; both
 * readers turn that marker back into "" and take a plain empty answer to mean nothing is stored.
 * Only then, or when the bridge call fails, do they ask the engine store, using the name without
 * its prefix. The account functions go to separate bridge methods and share none of this.
 */
#include "common/SaveUtils.h"

#include "Android/BridgeNames.h"
#include "Android/jni/JniCall.h"
#include "platform/UserDefault.h"

#include <picojson.h>

using device::kBridgeClass;
namespace sig = device::sig;

namespace {

// The bridge's names as texts once, and the stored name over one kept buffer:
// the suspend record is saved and read back at every turn.
const std::string& bridgeClass() {
    static const std::string name(kBridgeClass);
    return name;
}

// The returned reference points at one static buffer that the next call overwrites, so use it up
// before calling again and never hold two results at once. This also ties the function to a single
// thread.
const std::string& storedName(const std::string& name) {
    static std::string key;
    key.assign(SaveUtils::kKeyPrefix).append(name);
    return key;
}

const std::string& emptyValue() {
    static const std::string value(SaveUtils::kEmptyValue);
    return value;
}

}  // namespace

void SaveUtils::saveUserDefaults(const std::string& name, const std::string& value) {
    static const std::string method("callSetSharedPrefString");
    static const std::string signature(sig::kTwoStringsToVoid);
    jni::callStaticVoid(bridgeClass(), method, signature, {storedName(name), value.empty() ? emptyValue() : value});
}

void SaveUtils::saveUserDefaultsGroup(const NameValues& values) {
    if (values.empty()) return;
    // One bridge call with every pair as one JSON object text.
    picojson::object pairs;
    for (const auto& [name, value] : values) {
        // The object is keyed by name, so assigning a repeated name replaces the earlier value
        // before anything is sent.
        pairs[kKeyPrefix + name] = picojson::value(value.empty() ? std::string(kEmptyValue) : value);
    }
    jni::callStaticVoid(kBridgeClass, "callSetSharedPrefStrings", sig::kStringToVoid,
                        {picojson::value(pairs).serialize()});
}

namespace {

const std::string& loadMethod() {
    static const std::string method("callGetSharedPrefString");
    return method;
}

const std::string& loadSignature() {
    static const std::string signature(sig::kStringToString);
    return signature;
}

}  // namespace

std::string SaveUtils::loadUserDefaults(const std::string& name) {
    jni::StaticMethod m(bridgeClass(), loadMethod(), loadSignature());
    if (m) {
        std::string stored;
        if (m.callStringChecked({storedName(name)}, &stored)) {
            // The marker has to be tested before the emptiness check: a value saved as "" ends
            // here, while a bare "" falls through to the engine store, which may hold another
            // value under the same name.
            if (stored == kEmptyValue) return std::string();
            if (!stored.empty()) return stored;
        }
    }
    return engine::UserDefault::getInstance()->getStringForKey(name, "");
}

bool SaveUtils::userDefaultsEqual(const std::string& name, const std::string& text) {
    jni::StaticMethod m(bridgeClass(), loadMethod(), loadSignature());
    if (m) {
        const jni::jobject result = m.callObject({storedName(name)});
        if (!m.raised()) {
            const jni::jstring str = jni::Env::asString(result);
            const std::string& stored = m.env().getStringUTFView(str);
            bool decided = true;
            bool equal = false;
            if (stored == kEmptyValue) equal = text.empty();
            else if (!stored.empty()) equal = stored == text;
            else decided = false;
            // The comparison is finished before the reference is released, because stored views
            // the text of that Java string.
            m.env().deleteLocalRef(result);
            if (decided) return equal;
        } else {
            m.env().deleteLocalRef(result);
        }
    }
    return engine::UserDefault::getInstance()->getStringForKey(name, "") == text;
}

void SaveUtils::saveKeyChain(const char*, const std::string& accountName, const std::string& password) {
    jni::callStaticVoid(kBridgeClass, "saveToAccount", sig::kTwoStringsToVoid, {accountName, password});
}

const char* SaveUtils::loadKeyChain(const char* service) { return service; }

// Deleting overwrites the account with an empty name and password; the key plays no part.
void SaveUtils::deleteKeyChain(const std::string&, const char* service) { saveKeyChain(service, "", ""); }

std::string SaveUtils::getAccontNameFromKeyChain(const char*) {
    return jni::callStaticString(kBridgeClass, "getNameFromAccount", sig::kString);
}

std::string SaveUtils::getPasswordFromKeyChain(const char*) {
    return jni::callStaticString(kBridgeClass, "getPasswordFromAccount", sig::kString);
}
