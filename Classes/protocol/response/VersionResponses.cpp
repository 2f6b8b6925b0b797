/*
 * Reads the version groups and the resource table's reply form into their stores. In the version
 * group each record becomes a VersionTarget, commit() sorts it by name, and master versions wait
 * in a map until onReadFinished() passes them to VersionInfoList. The two parent versions skip the
 * map and are set as soon as their record is committed. The other readers here consist only of key
 * tables, which set a singleton or append records to a list.
 */
#include "protocol/response/VersionResponses.h"

#include "master/DataMstManager.h"
#include "master/ResourceVersionMstList.h"

const RecordStoreKeys<VersionTarget>& VersionInfoResponse::keys() {
    static const RecordStoreKeys<VersionTarget> keys{
        {
            {"moWQ30GH", &VersionTarget::setTargetName},
            {"d2RFtP8T", &VersionTarget::setVersion},  // the leading number by the integer rule
        },
        nullptr,  // the reader keeps the versions until the group ends
    };
    return keys;
}

// False rejects the record before anything is stored, so a version of 0 or -1 leaves no trace.
// Parent versions set by earlier records stay set even if a later record fails.
bool VersionInfoResponse::commit(engine::RefPtr<VersionTarget> target) {
    const std::string& name = target->getTargetName();
    const int version = target->getVersion();
    if (version <= 0) return false;

    // The loader lookup comes first, so the two parent names count only when no loader bears them.
    // A name that matches nothing is skipped and still returns true, so an unknown target does not
    // fail the reply.
    if (MstDataLoader* loader = DataMstManager::shared()->findMstDataLoader(name)) {
        add(name, loader->getMstFileName(), version);
    } else if (name == "F_RSC_VERSION") {
        ResourceVersionMstList::shared()->setParentResourceVersion(version);
    } else if (name == "F_MST_VERSION") {
        VersionInfoList::shared()->setParentMstVersion(version);
    }
    return true;
}

void VersionInfoResponse::add(const std::string& targetName, const std::string& fileName, int version) {
    // A repeated target overwrites its earlier entry: versions 3 and then 5 leave 5. adoptRef
    // takes over the new object's first reference, so the map alone owns it.
    _collected[targetName] = engine::adoptRef(new VersionInfo(fileName, version));
}

void VersionInfoResponse::onReadFinished() {
    // The map is walked in order of target name, not in reply order.
    for (const auto& entry : _collected) {
        VersionInfoList::shared()->addObject(entry.first, entry.second->getFileName(), entry.second->getVersion());
    }
}

const SingletonStoreKeys<AppVersionInfo>& AppVersionInfoResponse::keys() {
    static const SingletonStoreKeys<AppVersionInfo> keys{
        &AppVersionInfo::shared,
        {
            {"6Zk2hNzj", &AppVersionInfo::setAppVersion},
            {"ZC0msu2L", &AppVersionInfo::setMessage},
            {"jsRoN50z", &AppVersionInfo::setUrl},
        },
    };
    return keys;
}

// --- resource versions ---------------------------------------------------

const RecordStoreKeys<ResourceVersionMst>& ResourceVersionMstResponse::keys() {
    // Finished records are appended to the same singleton that receives the parent resource
    // version in VersionInfoResponse::commit().
    static const RecordStoreKeys<ResourceVersionMst> keys{
        {
            {"02eYbcSD", &ResourceVersionMst::setResourceId},
            {"d2RFtP8T", &ResourceVersionMst::setVersion},
            {"jb0WsR6n", [](ResourceVersionMst& r, const std::string& v) { r.setMD5(v == "null" ? std::string() : v); }},
            {"ehu1gZ3I", &ResourceVersionMst::setFileSize},
        },
        &store_commit::append<ResourceVersionMstList, ResourceVersionMst>,
        [] { ResourceVersionMstList::shared()->removeAllObjects(); },
        store_modes::none,
        true,
    };
    return keys;
}

// --- the resource table's reply form ---------------------------------------

BaseResponse* ResourceMstList::createParser() { return new ResourceMstResponse(); }

const RecordStoreKeys<ResourceMst>& ResourceMstResponse::keys() {
    // The id key "02eYbcSD" is the one the resource version group uses too, so both kinds of
    // record name a resource in the same way.
    static const RecordStoreKeys<ResourceMst> keys{
        {
            {"02eYbcSD", &ResourceMst::setResourceId},
            {"7Iy69nVz", &ResourceMst::setResourceType},
            {"ZwstRU92", &ResourceMst::setPath},
            {"wKo1k2SA", &ResourceMst::setFileName},
        },
        &store_commit::append<ResourceMstList, ResourceMst>,
        [] { ResourceMstList::shared()->removeAllObjects(); },
        store_modes::all,
    };
    return keys;
}
