#include "protocol/response/VersionResponses.h"

#include "master/DataMstManager.h"
#include "master/ResourceVersionMstList.h"

int VersionInfoResponse::readParam(int, int fieldIndex, const std::string& key, const std::string& value,
                                   bool isLast) {
    if (fieldIndex == 0) {
        _targetName.clear();
        _version = 0;
    }
    if (key == "moWQ30GH") {
        _targetName = value;
    } else if (key == "d2RFtP8T") {
        _version = toInt(value);  // leading digits, as atoi reads them, clamped
    }
    if (!isLast) return 1;
    if (_version <= 0) return 0;

    if (MstDataLoader* loader = DataMstManager::shared()->findMstDataLoader(_targetName)) {
        add(_targetName, loader->getMstFileName(), _version);
    } else if (_targetName == "F_RSC_VERSION") {
        ResourceVersionMstList::shared()->setParentResourceVersion(_version);
    } else if (_targetName == "F_MST_VERSION") {
        VersionInfoList::shared()->setParentMstVersion(_version);
    }
    return 1;
}

void VersionInfoResponse::add(const std::string& targetName, const std::string& fileName, int version) {
    auto* info = new VersionInfo(fileName, version);
    _collected[targetName] = info;
    info->release();
}

void VersionInfoResponse::onReadFinished() {
    for (const auto& entry : _collected) {
        VersionInfoList::shared()->addObject(entry.first, entry.second->getFileName(), entry.second->getVersion());
    }
}

// --- resource versions ---------------------------------------------------

int ResourceVersionMstResponse::readParam(int recordIndex, int fieldIndex, const std::string& key,
                                          const std::string& value, bool isLast) {
    if (recordIndex == 0 && fieldIndex == 0) ResourceVersionMstList::shared()->removeAllObjects();
    return RecordResponse::readParam(recordIndex, fieldIndex, key, value, isLast);
}

const MstFieldTable<ResourceVersionMst>& ResourceVersionMstResponse::fields() const {
    static const MstFieldTable<ResourceVersionMst> table{
        {"02eYbcSD", &ResourceVersionMst::setResourceId},
        {"d2RFtP8T", &ResourceVersionMst::setVersion},
        {"jb0WsR6n", [](ResourceVersionMst& r, const std::string& v) { r.setMD5(v == "null" ? std::string() : v); }},
        {"ehu1gZ3I", &ResourceVersionMst::setFileSize},
    };
    return table;
}

void ResourceVersionMstResponse::commit(ResourceVersionMst* record) {
    ResourceVersionMstList::shared()->addObject(record);  // takes the reference
}

// --- the resource table's reply form ---------------------------------------

void ResourceMstResponse::onReadStarted() { ResourceMstList::shared()->removeAllObjects(); }

const MstFieldTable<ResourceMst>& ResourceMstResponse::fields() const {
    static const MstFieldTable<ResourceMst> table{
        {"02eYbcSD", &ResourceMst::setResourceId},
        {"7Iy69nVz", &ResourceMst::setResourceType},
        {"ZwstRU92", &ResourceMst::setPath},
        {"wKo1k2SA", &ResourceMst::setFileName},
    };
    return table;
}

void ResourceMstResponse::commit(ResourceMst* record) {
    ResourceMstList::shared()->addObject(record);  // takes the reference
}
