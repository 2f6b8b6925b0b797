#include "master/VersionInfo.h"

#include <iterator>

namespace {
VersionInfoList* s_versions = nullptr;
}

VersionInfoList* VersionInfoList::shared() {
    if (!s_versions) s_versions = new VersionInfoList();
    return s_versions;
}

void VersionInfoList::clear() {
    VersionInfoList* old = s_versions;
    s_versions = nullptr;
    if (old) old->release();
}

void VersionInfoList::addObject(const std::string& masterName, const std::string& fileName, int version) {
    auto* info = new VersionInfo(fileName, version);
    _entries[masterName] = info;  // the map's reference; the old entry is released
    info->release();
}

void VersionInfoList::addObject(const std::string& masterName, VersionInfo* info) {
    if (info) _entries[masterName] = info;
}

VersionInfo* VersionInfoList::getObject(const std::string& masterName) const {
    auto it = _entries.find(masterName);
    return it == _entries.end() ? nullptr : it->second.get();
}

VersionInfo* VersionInfoList::getObject(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _entries.size()) return nullptr;
    return std::next(_entries.begin(), index)->second.get();
}

std::string VersionInfoList::getTarget(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _entries.size()) return std::string();
    return std::next(_entries.begin(), index)->first;
}

int VersionInfoList::getVersion(const std::string& masterName) const {
    const VersionInfo* info = getObject(masterName);
    return info ? info->getVersion() : 0;
}

AppVersionInfo* AppVersionInfo::shared() {
    static AppVersionInfo* instance = new AppVersionInfo();
    return instance;
}
