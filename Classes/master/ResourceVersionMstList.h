#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCVector.h"
#include "master/MstRecord.h"

// One changed resource file of the last reply: its new version, the checksum
// text of the new file (empty when the server sent "null") and its size.
// The keys of the reply group "Sd40Qf1K", read by
// protocol/response/VersionResponses.cpp.
#define TV2_RESOURCE_VERSION_FIELDS(X)     \
    X(VIRT, int, ResourceId, "02eYbcSD")   \
    X(VIRT, int, Version, "d2RFtP8T")      \
    X(VIRT, std::string, MD5, "jb0WsR6n")  \
    X(VIRT, int, FileSize, "ehu1gZ3I")

class ResourceVersionMst : public engine::Ref {
    TV2_MST_FIELDS(ResourceVersionMst, TV2_RESOURCE_VERSION_FIELDS)
    ResourceVersionMst() = default;
    ResourceVersionMst(int resourceId, int version, const std::string& md5, int fileSize) {
        m_ResourceId = resourceId; m_Version = version; m_MD5 = md5; m_FileSize = fileSize;
    }
};

// The changed resources of the last reply (group "Sd40Qf1K"), in reply order,
// and the parent resource version that the version reply sets, every request
// sends and the login saves once the files are installed.
class ResourceVersionMstList : public GenericCCVector<ResourceVersionMst> {
public:
    static ResourceVersionMstList* shared();

    // Takes over the caller's reference.
    void addObject(ResourceVersionMst* record) { GenericCCVector::addObject(record); }
    ResourceVersionMst* getObjectAtIndex(int index) const { return getObject(index); }
    // The first record of that id, or null.
    ResourceVersionMst* getObjectAtResourceID(int resourceId) const;

    int getParentResourceVersion() const { return _parentResourceVersion; }
    void setParentResourceVersion(int v) { _parentResourceVersion = v; }

private:
    ResourceVersionMstList() = default;
    int _parentResourceVersion = 0;
};

// Resources chosen for download, one record per id. Nothing in the game
// fills it yet; the login empties it after a resource download.
class DownloadResourceList : public engine::Ref {
public:
    static DownloadResourceList* shared();
    ~DownloadResourceList() override { removeAllObjects(); }

    // False (nothing changes) when the id is held with the same version;
    // otherwise a new record replaces any record of that id.
    bool addResource(int resourceId, int version, const std::string& md5, int fileSize);
    ResourceVersionMst* getObjectAtResourceId(int resourceId) const;
    // In the map's order (ascending ids).
    ResourceVersionMst* getObjectAtIndex(int index) const;
    int getCount() const { return static_cast<int>(_records.size()); }
    bool isDonwloadResource() const { return !_records.empty(); }
    void removeAllObjects();

private:
    DownloadResourceList() = default;
    std::map<int, engine::RefPtr<ResourceVersionMst>> _records;
};

class JsonGroup;

// Resource ids to check with the server, without duplicates. No request
// sends them: toJsonGroup gives no group.
class ResourceVersionCheckList {
public:
    static ResourceVersionCheckList* shared();

    void addResourceId(int resourceId);
    void clearResourceId() { _ids.clear(); }
    const std::vector<int>& getResourceIds() const { return _ids; }
    JsonGroup* toJsonGroup() const { return nullptr; }

private:
    ResourceVersionCheckList() = default;
    std::vector<int> _ids;
};
