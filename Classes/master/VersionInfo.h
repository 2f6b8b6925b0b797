#pragma once
#include <map>
#include <string>

#include "base/Ref.h"

// The current version of one master file as the server names it.
class VersionInfo : public engine::Ref {
public:
    VersionInfo() = default;
    VersionInfo(std::string fileName, int version) : _fileName(std::move(fileName)), _version(version) {}

    const std::string& getFileName() const { return _fileName; }
    void setFileName(const std::string& v) { _fileName = v; }
    int getVersion() const { return _version; }
    void setVersion(int v) { _version = v; }

private:
    std::string _fileName;
    int _version = 0;
};

// Master name -> current version of its file, and the parent version of the
// whole master set that every request sends.
class VersionInfoList {
public:
    static VersionInfoList* shared();

    // Puts a new entry under the name, releasing the one it replaces.
    void addObject(const std::string& masterName, const std::string& fileName, int version);
    // The entry or null.
    VersionInfo* getObject(const std::string& masterName) const;
    size_t count() const { return _entries.size(); }
    void removeAllObjects() { _entries.clear(); }

    int getParentMstVersion() const { return _parentMstVersion; }
    void setParentMstVersion(int v) { _parentMstVersion = v; }

private:
    VersionInfoList() = default;
    std::map<std::string, engine::RefPtr<VersionInfo>> _entries;
    int _parentMstVersion = 0;
};
