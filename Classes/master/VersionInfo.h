#pragma once
#include <map>
#include <string>
#include <utility>

#include "base/Ref.h"
#include "master/MstRecord.h"

// The current version of one master file as the server names it. Filled by
// the registry and the version reply's reader: no keys here.
#define TV2_VERSION_INFO_FIELDS(X)        \
    X(KEEP, std::string, FileName, "")    \
    X(KEEP, int, Version, "")

class VersionInfo : public engine::Ref {
    TV2_MST_FIELDS(VersionInfo, TV2_VERSION_INFO_FIELDS)
    VersionInfo() = default;
    VersionInfo(std::string fileName, int version) { m_FileName = std::move(fileName); m_Version = version; }
};

// Master name -> current version of its file, and the parent version of the
// whole master set that every request sends.
class VersionInfoList : public engine::Ref {
public:
    static VersionInfoList* shared();
    // Frees the table itself; the next shared() starts empty (no entries,
    // parent version 0). Pointers taken from the old table must not be kept.
    static void clear();

    // Puts a new entry under the name, releasing the one it replaces.
    void addObject(const std::string& masterName, const std::string& fileName, int version);
    void addObject(const std::string& masterName, VersionInfo* info);  // retains
    // The entry or null.
    VersionInfo* getObject(const std::string& masterName) const;
    // The entry of getTarget(index), or null outside 0 .. count - 1.
    VersionInfo* getObject(int index) const;
    // The index-th master name in the table's order; "" outside the range.
    std::string getTarget(int index) const;
    // The entry's version; 0 when the name has no entry.
    int getVersion(const std::string& masterName) const;
    size_t count() const { return _entries.size(); }
    int getCount() const { return static_cast<int>(_entries.size()); }
    // Releases every entry; the parent version stays.
    void removeAllObjects() { _entries.clear(); }

    int getParentMstVersion() const { return _parentMstVersion; }
    void setParentMstVersion(int v) { _parentMstVersion = v; }

private:
    VersionInfoList() = default;
    std::map<std::string, engine::RefPtr<VersionInfo>> _entries;
    int _parentMstVersion = 0;
};

// The application version the server requires, with the notice to show;
// the version-up reply's reader (protocol/response/VersionResponses.cpp)
// fills the one instance from these keys.
#define TV2_APP_VERSION_INFO_FIELDS(X)       \
    X(GET, int, AppVersion, "6Zk2hNzj")      \
    X(VAL, std::string, Message, "ZC0msu2L") \
    X(VAL, std::string, Url, "jsRoN50z")

class AppVersionInfo {
    TV2_MST_FIELDS(AppVersionInfo, TV2_APP_VERSION_INFO_FIELDS)
    static AppVersionInfo* shared();

    // Also raises the version-up mark.
    void setAppVersion(int v) {
        m_AppVersion = v;
        _versionup = true;
    }
    bool isVersionup() const { return _versionup; }
    // Clears only the version-up mark.
    void clear() { _versionup = false; }

private:
    AppVersionInfo() = default;
    bool _versionup = false;
};
