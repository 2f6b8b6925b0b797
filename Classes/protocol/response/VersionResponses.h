#pragma once
#include <map>
#include <string>

#include "base/Ref.h"
#include "master/ResourceMst.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "protocol/StoreReader.h"

// One record of the version group: a target (a master name or one of the
// two parent versions) and its version.
class VersionTarget : public engine::Ref {
public:
    const std::string& getTargetName() const { return _targetName; }
    void setTargetName(const std::string& v) { _targetName = v; }
    int getVersion() const { return _version; }
    void setVersion(int v) { _version = v; }

private:
    std::string _targetName;
    int _version = 0;
};

// "vjtD59aP": the current version of every master file, plus the parent
// resource and master versions. The per-master versions reach VersionInfoList
// only when the whole group has been read; a record without a positive
// version fails the reply and none of them does.
class VersionInfoResponse : public RecordStoreReader<VersionTarget> {
public:
    explicit VersionInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<VersionTarget>& keys();
    void onReadFinished() override;

protected:
    bool commit(engine::RefPtr<VersionTarget> target) override;

private:
    void add(const std::string& targetName, const std::string& fileName, int version);

    std::map<std::string, engine::RefPtr<VersionInfo>> _collected;
};

// "uGey4j67": the newest application version, its message and store link,
// set on AppVersionInfo.
class AppVersionInfoResponse : public SingletonStoreReader<AppVersionInfo> {
public:
    explicit AppVersionInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<AppVersionInfo>& keys();
};

// "Sd40Qf1K": the resource files changed since the parent resource version.
// The group replaces the whole list: it is emptied at the first member of the
// first record (a group without records leaves it as it was). An MD5 text
// "null" is stored as "".
class ResourceVersionMstResponse : public RecordStoreReader<ResourceVersionMst> {
public:
    explicit ResourceVersionMstResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<ResourceVersionMst>& keys();
};

// The resource table's reply-format reader: it empties the records first and
// reads the path from "ZwstRU92", a key the table's line format does not
// use. The load never runs it (the table loads line by line).
class ResourceMstResponse : public RecordStoreReader<ResourceMst> {
public:
    explicit ResourceMstResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<ResourceMst>& keys();
};
