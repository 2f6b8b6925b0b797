#include "master/VersionInfo.h"

VersionInfoList* VersionInfoList::shared() {
    static VersionInfoList* instance = new VersionInfoList();
    return instance;
}

void VersionInfoList::addObject(const std::string& masterName, const std::string& fileName, int version) {
    auto* info = new VersionInfo(fileName, version);
    _entries[masterName] = info;  // the map's reference; the old entry is released
    info->release();
}

VersionInfo* VersionInfoList::getObject(const std::string& masterName) const {
    auto it = _entries.find(masterName);
    return it == _entries.end() ? nullptr : it->second.get();
}
