/*
 * Builds the resource table line by line and works out from it which files to install. Each parsed
 * line becomes a record and, if it names groups, adds its id to the bind and download maps;
 * onLoadStart has to run before the first line to empty all three. collectInstallEntries then
 * joins the records with ResourceVersionMstList by resource id, so both tables must be filled
 * before it is called.
 */
#include "master/ResourceMst.h"

#include "base/Log.h"
#include "master/MstShapes.h"
#include "master/ResourceVersionMstList.h"
#include "common/ResponseData.h"
#include "common/CommonUtils.h"

namespace {

const char* const kTag = "ResourceMst";

// A member's text: a string as it is, any other value as its JSON text.
std::string valueText(const picojson::value& value) {
    return value.is<std::string>() ? value.get<std::string>() : ResponseData::valueText(value);
}

std::string memberText(const picojson::object& members, const char* key) {
    auto it = members.find(key);
    return it == members.end() ? std::string() : valueText(it->second);
}

void appendToGroup(std::map<std::string, std::vector<int>>& groups, const std::string& name, int id) {
    // The first id creates the group. Ids are not checked for duplicates, so a resource on two
    // lines of one group is listed twice.
    if (!name.empty()) groups[name].push_back(id);
}

}  // namespace

ResourceMstList* ResourceMstList::shared() {
    static ResourceMstList* instance = new ResourceMstList();
    return instance;
}

std::string ResourceMstList::getMstFileKey() const { return mstFileKeyFor(getMstFileName()); }

void ResourceMstList::onLoadStart() {
    // A second load in one run would otherwise append every line again.
    clear();
}

void ResourceMstList::clear() {
    _records.removeAllObjects();
    _bindGroups.clear();
    _downloadGroups.clear();
}

void ResourceMstList::parseObject(const picojson::object& members) {
    // The group names are fetched separately because they are not fields of ResourceMst; a missing
    // key gives "", which appendToGroup ignores.
    const std::string bindGroup = memberText(members, "WRU8I5ck");
    const std::string downloadGroup = memberText(members, "e3w7iQEx");
    // Built once, on the first line parsed, and reused for every later one.
    static const MstFieldTable<ResourceMst> fields(ResourceMst::mstFieldRows());
    auto* record = new ResourceMst();
    for (const auto& member : members) fields.apply(*record, member.first, valueText(member.second));
    // Copied out before addObject takes over the reference, so the group steps need not touch the
    // record again.
    const int id = record->getResourceId();
    addObject(record);
    appendToGroup(_bindGroups, bindGroup, id);
    appendToGroup(_downloadGroups, downloadGroup, id);
}

ResourceMst* ResourceMstList::getObjectAtResourceID(int resourceId) const {
    return mstFirstOf(_records, [resourceId](const ResourceMst& r) { return r.getResourceId() == resourceId; });
}

const std::vector<int>& ResourceMstList::getBindGroupIdList(const std::string& name) const {
    // The function returns a reference, so the empty answer has to outlive the call. A reference
    // to a real group points into the map and is invalid after clear(); getDownloadGroupIdList
    // returns a copy instead.
    static const std::vector<int> kNone;
    auto it = _bindGroups.find(name);
    return it == _bindGroups.end() ? kNone : it->second;
}

std::vector<int> ResourceMstList::getDownloadGroupIdList(const std::string& name) const {
    auto it = _downloadGroups.find(name);
    return it == _downloadGroups.end() ? std::vector<int>() : it->second;
}

std::string ResourceMstList::getResourceImgName(const std::string& idText) const {
    const ResourceMst* record = getObjectAtResourceID(text_numbers::readInt(idText));
    if (!record) return std::string();
    // A file name "unit/img/a.png" gives "a.png".
    const std::vector<std::string> pieces = CommonUtils::split(record->getFileName(), "/");
    return pieces.empty() ? std::string() : pieces.back();
}

// --- resource check -------------------------------------------------------------

namespace resource_check {

std::vector<InstallEntry> collectInstallEntries() {
    std::vector<InstallEntry> entries;
    const ResourceVersionMstList* versions = ResourceVersionMstList::shared();
    for (const ResourceMst* record : ResourceMstList::shared()->records()) {
        const std::string& name = record->getFileName();
        if (!CommonUtils::isSafePath(name)) {
            // The name came with the downloaded table; it is not logged.
            ENGINE_LOGE(kTag, "resource %d: refused a file name that is empty, absolute or climbs out with \"..\"",
                        record->getResourceId());
            continue;
        }
        const ResourceVersionMst* version = versions->getObjectAtResourceID(record->getResourceId());
        // A version record means the file changed, so it is queued even if a local copy exists.
        // Without one, only a missing file is queued, and its entry keeps an empty md5 and size 0.
        if (!version && CommonUtils::existsLocalFile(name)) continue;
        InstallEntry entry;
        entry.resourceId = record->getResourceId();
        // No separator is added, so the path must bring its own: "unit/" and "a.png" give
        // "resource/unit/a.png".
        entry.source = "resource/" + record->getPath() + name;
        entry.target = name;
        if (version) {
            entry.md5 = version->getMD5();
            entry.fileSize = version->getFileSize();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace resource_check
