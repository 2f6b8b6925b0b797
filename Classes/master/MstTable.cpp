#include "master/MstTable.h"

#include "base/Log.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"

std::string mstFileKeyFor(const std::string& fileId) {
    const std::string name = "game.master_key." + fileId;
    auto& settings = engine::Settings::shared();
    if (!settings.has(name)) {
        ENGINE_LOGE("master", "no decoder key setting for master file %s", fileId.c_str());
        return std::string();
    }
    return settings.get(name);
}

namespace mst_convert {

std::vector<std::string> pieces(const std::string& text) { return CommonUtils::split(text, ","); }

std::vector<int> intList(const std::string& text) {
    std::vector<int> values;
    for (const std::string& piece : pieces(text)) values.push_back(from<int>(piece));
    return values;
}

bool point(const std::string& text, engine::Vec2* out) {
    const std::vector<std::string> parts = pieces(text);
    if (parts.size() < 2) return false;
    *out = engine::Vec2(static_cast<float>(from<int>(parts[0])), static_cast<float>(from<int>(parts[1])));
    return true;
}

std::vector<std::string> tokens(const std::string& text) { return CommonUtils::parseList(text, ","); }

bool floatPoint(const std::string& text, engine::Vec2* out) {
    const std::vector<std::string> parts = tokens(text);
    if (parts.size() < 2) return false;
    *out = engine::Vec2(from<float>(parts[0]), from<float>(parts[1]));
    return true;
}

}  // namespace mst_convert
