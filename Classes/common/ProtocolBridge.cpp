/*
 * Passes each call straight on to CommonUtils, except decodeLines, which goes to
 * decodeLinesWithKey; nothing is kept between calls.
 */
#include "common/ProtocolBridge.h"

#include "common/CommonUtils.h"
#include "common/Talvessa2JNI.h"

namespace protocol_bridge {

std::string encodeText(const std::string& plain, const std::string& key) {
    return CommonUtils::encodeCStringForBase64(plain, key);
}

bool decodeText(const std::string& encoded, const std::string& key, std::string* out) {
    // out is dereferenced without a check, so it must not be null.
    return CommonUtils::decodeCStringForBase64(encoded, key, *out);
}

bool decodeLines(std::string_view encoded, const std::string& key, std::string* out) {
    // Text left from an earlier call is dropped before the decoder gets the string.
    out->clear();
    return decodeLinesWithKey(encoded, key, *out);
}

void leaveBreadcrumb(const std::string& text) {
    CommonUtils::leaveBreadcrumb(text);
}

std::string deviceName() {
    return CommonUtils::getDeviceName();
}

std::string deviceID() {
    return CommonUtils::getDeviceID();
}

int targetOs() {
    return CommonUtils::getTargetOs();
}

std::string phpUrl() {
    return CommonUtils::getPhpUrl();
}

}  // namespace protocol_bridge
