/*
 * Keeps three run-wide lists about resource versions, each created on the first call of its
 * shared(). The changed resources are searched from the front by id, the download choices sit in a
 * map with one record per id, and the ids to check form a plain list in the order they were added.
 */
#include "master/ResourceVersionMstList.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "master/MstShapes.h"

ResourceVersionMstList* ResourceVersionMstList::shared() {
    static ResourceVersionMstList* instance = new ResourceVersionMstList();
    return instance;
}

ResourceVersionMst* ResourceVersionMstList::getObjectAtResourceID(int resourceId) const {
    return mstFirstOf(*this, [resourceId](const ResourceVersionMst& r) { return r.getResourceId() == resourceId; });
}

// --- DownloadResourceList -----------------------------------------------------

DownloadResourceList* DownloadResourceList::shared() {
    static DownloadResourceList* instance = new DownloadResourceList();
    return instance;
}

bool DownloadResourceList::addResource(int resourceId, int version, const std::string& md5, int fileSize) {
    auto it = _records.find(resourceId);
    // Only the version is compared: the same version with another checksum or size leaves the held
    // record as it is.
    if (it != _records.end() && it->second->getVersion() == version) return false;
    auto record = engine::adoptRef(new ResourceVersionMst(resourceId, version, md5, fileSize));
    if (it == _records.end()) {
        _records.emplace(resourceId, std::move(record));
    } else {
        // The map lets go of the old record here, so a raw pointer fetched earlier for this id is
        // no longer kept alive by the list.
        it->second = std::move(record);
    }
    return true;
}

ResourceVersionMst* DownloadResourceList::getObjectAtResourceId(int resourceId) const {
    auto it = _records.find(resourceId);
    return it == _records.end() ? nullptr : it->second.get();
}

ResourceVersionMst* DownloadResourceList::getObjectAtIndex(int index) const {
    if (index < 0 || index >= getCount()) return nullptr;
    // The range check above is essential, as stepping past the map's end is undefined. Each call
    // walks from the start, so its cost grows with the index.
    return std::next(_records.begin(), index)->second.get();
}

void DownloadResourceList::removeAllObjects() {
    std::map<int, engine::RefPtr<ResourceVersionMst>> old;
    old.swap(_records);  // empty before the records go
}

// --- ResourceVersionCheckList -------------------------------------------------

ResourceVersionCheckList* ResourceVersionCheckList::shared() {
    static ResourceVersionCheckList* instance = new ResourceVersionCheckList();
    return instance;
}

void ResourceVersionCheckList::addResourceId(int resourceId) {
    if (std::find(_ids.begin(), _ids.end(), resourceId) == _ids.end()) _ids.push_back(resourceId);
}
