#include "protocol/ProtocolBridge.h"

#include "Codec/TextCodec.h"
#include "base/Log.h"
#include "base/Settings.h"

namespace protocol_bridge {

std::string encodeText(const std::string& plain, const std::string& key) {
    return codec::encodeText(plain, key);
}

bool decodeText(const std::string& encoded, const std::string& key, std::string* out) {
    out->clear();
    std::string plain;
    if (!codec::decodeText(encoded, key, &plain)) return false;
    out->append(plain);
    return true;
}

void leaveBreadcrumb(const std::string& text) {
    engine::Log::write(engine::LogLevel::Info, "Breadcrumb", text);
}

std::string deviceName() {
    return "";
}

std::string deviceID() {
    return "";
}

int targetOs() {
    return 2;
}

std::string phpUrl() {
    return engine::Settings::shared().get("game.server_url");
}

}  // namespace protocol_bridge
