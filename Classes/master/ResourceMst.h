#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCVector.h"
#include "master/MstDataLoader.h"
#include "master/MstRecord.h"

// One downloadable resource file: its id, its kind (kept, read by no one),
// its file name (the local copy's name in the writable directory, which may
// hold "/" for a sub-directory) and its directory on the resource server
// below "resource/". The keys are the line format's (the reply form in
// protocol/response has its own).
#define TV2_RESOURCE_FIELDS(X)                  \
    X(VIRT, int, ResourceId, "02eYbcSD")        \
    X(VIRT, int, ResourceType, "7Iy69nVz")      \
    X(VIRT, std::string, FileName, "wKo1k2SA")  \
    X(VIRT, std::string, Path, "bF24omZY")

class ResourceMst : public engine::Ref {
    TV2_MST_FIELDS(ResourceMst, TV2_RESOURCE_FIELDS)
};

// The resource table ("F_RESOURCE_MST", file "hdt2N6mr"), the one table in
// the line format: each line is one resource, with the names of its bind
// group and its download group (an empty or missing name is no group). A
// load starts from empty records and group maps, so loading the same file
// twice leaves the same table.
class ResourceMstList : public MstDataLoader {
public:
    static ResourceMstList* shared();

    std::string getMstName() const override { return "F_RESOURCE_MST"; }
    std::string getMstFileName() const override { return "hdt2N6mr"; }
    std::string getMstFileKey() const override;
    void parseObject(const picojson::object& members) override;
    void onLoadStart() override;

    // Takes over the caller's reference.
    void addObject(ResourceMst* record) { _records.addObject(record); }
    // Releases every record; the group maps stay.
    void removeAllObjects() { _records.removeAllObjects(); }
    int getCount() const { return _records.getCount(); }
    ResourceMst* getObjectAtIndex(int index) const { return _records.getObject(index); }
    // The first record of that id, or null.
    ResourceMst* getObjectAtResourceID(int resourceId) const;
    const GenericCCVector<ResourceMst>& records() const { return _records; }

    // The ids of a group in file order; empty for a group no line names.
    const std::vector<int>& getBindGroupIdList(const std::string& name) const;
    std::vector<int> getDownloadGroupIdList(const std::string& name) const;
    size_t getBindGroupCount() const { return _bindGroups.size(); }
    size_t getDownloadGroupCount() const { return _downloadGroups.size(); }

    // The integer at the start of idText names a record; the last "/" piece
    // of its file name, or "" when there is no such record or piece.
    std::string getResourceImgName(const std::string& idText) const;

    // The table's reply-format reader; the load does not use it. Defined
    // with the reader, in protocol/response/VersionResponses.cpp.
    BaseResponse* createParser();

    // Forgets records and groups (tests, a new account).
    void clear();

private:
    ResourceMstList() = default;

    GenericCCVector<ResourceMst> _records;
    std::map<std::string, std::vector<int>> _bindGroups;
    std::map<std::string, std::vector<int>> _downloadGroups;
};

// The login's resource check, after the master tables have loaded: which
// resource files to install. What follows the installation saves a player
// value, so finishInstall lives with the saved data (player/LocalSaveData.h).
namespace resource_check {

struct InstallEntry {
    int resourceId = 0;
    // "resource/" + path + file name, below the resource server's address.
    std::string source;
    // The file name in the writable directory.
    std::string target;
    // The version record's checksum and size; "" and 0 without one.
    std::string md5;
    int fileSize = 0;
};

// Every resource, in table order, that has a version record or no non-empty
// local file. A file name that climbs out with ".." or starts with "/" is
// refused: never tested, queued or written.
std::vector<InstallEntry> collectInstallEntries();

}  // namespace resource_check
