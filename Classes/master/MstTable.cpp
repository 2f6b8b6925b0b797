#include "master/MstTable.h"

#include "base/Log.h"
#include "base/Settings.h"

std::string mstFileKeyFor(const std::string& fileId) {
    const std::string name = "game.master_key." + fileId;
    auto& settings = engine::Settings::shared();
    if (!settings.has(name)) {
        ENGINE_LOGE("master", "no decoder key setting for master file %s", fileId.c_str());
        return std::string();
    }
    return settings.get(name);
}
