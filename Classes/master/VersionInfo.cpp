/*
 * Holds the shared table of master file versions, created on first use and again after clear(),
 * and the single application version record, which lives until exit. Entries are reached by master
 * name or by position in name order.
 */
#include "master/VersionInfo.h"

#include <iterator>
#include <utility>

namespace {
// Never destroyed, so nothing is torn down at exit.
engine::RefPtr<VersionInfoList>& versions() {
    static auto* held = new engine::RefPtr<VersionInfoList>();
    return *held;
}
}  // namespace

VersionInfoList* VersionInfoList::shared() {
    engine::RefPtr<VersionInfoList>& list = versions();
    if (!list) list = engine::adoptRef(new VersionInfoList());
    return list.get();
}

void VersionInfoList::clear() {
    // The list is released when old leaves scope; by then the holder is empty, so a shared() call
    // made during that release would get a new list.
    engine::RefPtr<VersionInfoList> old = std::move(versions());  // empty before the list goes
}

void VersionInfoList::addObject(const std::string& masterName, const std::string& fileName, int version) {
    _entries[masterName] = engine::adoptRef(new VersionInfo(fileName, version));  // the old entry is released
}

void VersionInfoList::addObject(const std::string& masterName, VersionInfo* info) {
    // A null info leaves an existing entry as it was.
    if (info) _entries[masterName] = info;
}

VersionInfo* VersionInfoList::getObject(const std::string& masterName) const {
    auto it = _entries.find(masterName);
    return it == _entries.end() ? nullptr : it->second.get();
}

VersionInfo* VersionInfoList::getObject(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _entries.size()) return nullptr;
    // Steps through the map from its start, and positions shift as names are added: with "A" and
    // "C" index 1 is "C", and after adding "B" it is "B".
    return std::next(_entries.begin(), index)->second.get();
}

std::string VersionInfoList::getTarget(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _entries.size()) return std::string();
    return std::next(_entries.begin(), index)->first;
}

int VersionInfoList::getVersion(const std::string& masterName) const {
    const VersionInfo* info = getObject(masterName);
    // A result of 0 can also come from an entry stored with version 0.
    return info ? info->getVersion() : 0;
}

AppVersionInfo* AppVersionInfo::shared() {
    static AppVersionInfo* instance = new AppVersionInfo();
    return instance;
}
