#pragma once
#include <map>
#include <string>

#include "base/Ref.h"
#include "master/ResourceMst.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "protocol/response/ProgressResponses.h"
#include "protocol/ResponseData.h"

// "vjtD59aP": the current version of every master file, plus the parent
// resource and master versions. The per-master versions reach VersionInfoList
// only when the whole group has been read; a record without a positive
// version fails the reply and none of them does.
class VersionInfoResponse : public BaseResponse {
public:
    VersionInfoResponse() = default;
    explicit VersionInfoResponse(int mode) : BaseResponse(mode) {}
    int readParam(int recordIndex, int fieldIndex, const std::string& key, const std::string& value,
                  bool isLast) override;
    void onReadFinished() override;

private:
    void add(const std::string& targetName, const std::string& fileName, int version);

    std::string _targetName;
    int _version = 0;
    std::map<std::string, engine::RefPtr<VersionInfo>> _collected;
};

// "Sd40Qf1K": the resource files changed since the parent resource version.
// The group replaces the whole list: it is emptied at the first member of the
// first record (a group without records leaves it as it was). An MD5 text
// "null" is stored as "".
class ResourceVersionMstResponse : public RecordResponse<ResourceVersionMst> {
public:
    ResourceVersionMstResponse() = default;
    explicit ResourceVersionMstResponse(int mode) : RecordResponse(mode) {}
    int readParam(int recordIndex, int fieldIndex, const std::string& key, const std::string& value,
                  bool isLast) override;

protected:
    const MstFieldTable<ResourceVersionMst>& fields() const override;
    void commit(ResourceVersionMst* record) override;
};

// The resource table's reply-format reader: it empties the records first and
// reads the path from "ZwstRU92", a key the table's line format does not
// use. The load never runs it (the table loads line by line).
class ResourceMstResponse : public RecordResponse<ResourceMst> {
public:
    ResourceMstResponse() = default;
    void onReadStarted() override;

protected:
    const MstFieldTable<ResourceMst>& fields() const override;
    void commit(ResourceMst* record) override;
};
