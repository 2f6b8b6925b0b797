/*
 * Reads sphere lines into a shared store keyed by user sphere id, where a delete flag turns a line
 * into a removal. Mode 0 empties the store first; the temporary records go last, once the group is
 * read.
 */
#include "protocol/response/SphereResponses.h"

#include <utility>

const RecordStoreKeys<UserSphereInfo>& UserSphereInfoResponse::keys() {
    static const RecordStoreKeys<UserSphereInfo> keys{
        {
            {"utTzn60c", &UserSphereInfo::setUserSphereId},
            {"N3pWG2gV", &UserSphereInfo::setSphereId},
            {"73BLWpUu", &UserSphereInfo::setSummonerId},
            {"J86NMx0n", &UserSphereInfo::setDeleteFlg},
        },
        [](engine::RefPtr<UserSphereInfo> record) {
            UserSphereInfoList* list = UserSphereInfoList::shared();
            if (record->getDeleteFlg() != 0) {
                list->removeObject(record->getUserSphereId());  // the line itself is dropped
                return;
            }
            // Copied out first: as arguments of one call the two would have no fixed order, and
            // detach could empty the pointer before the id is read.
            const std::string key = record->getUserSphereId();
            list->addObject(key, record.detach());  // takes over the reader's reference
        },
        [] { UserSphereInfoList::shared()->removeAllObjects(); },
        store_modes::mode(0),
    };
    return keys;
}

void UserSphereInfoResponse::onReadFinished() { UserSphereInfoList::shared()->removeTmpObject(); }
