#include "master/MstTable.h"

#include "base/Settings.h"

std::string mstFileKeyFor(const std::string& fileId) {
    const std::string name = "game.master_key." + fileId;
    auto& settings = engine::Settings::shared();
    return settings.has(name) ? settings.get(name) : std::string();
}
