/*
 * Supplies the key tables that tell the store readers how to fill the statistics, archive counters
 * and book challenges. Each table is built once, on the first call of keys(), and shared by all
 * readers of its type. Counters and challenges are merged by key: a known key updates the held
 * record, a new one hands the parsed record to the list.
 */
#include "protocol/response/ArchiveResponses.h"

const SingletonStoreKeys<UserTeamArchive>& UserTeamArchiveResponse::keys() {
    static const SingletonStoreKeys<UserTeamArchive> keys{
        &UserTeamArchive::shared,
        MstFieldTable<UserTeamArchive>(UserTeamArchive::mstFieldRows()),
    };
    return keys;
}

const RecordStoreKeys<UserArchiveInfo>& UserArchiveInfoResponse::keys() {
    static const RecordStoreKeys<UserArchiveInfo> keys{
        MstFieldTable<UserArchiveInfo>(UserArchiveInfo::mstFieldRows()),
        [](engine::RefPtr<UserArchiveInfo> record) {
            UserArchiveInfoList* list = UserArchiveInfoList::shared();
            if (UserArchiveInfo* held = list->getObject(record->getArchiveId())) {
                held->setArchiveValue(record->getArchiveValue());  // the line's record goes with the reader's reference
                return;
            }
            // The id is read before detach() empties the pointer; inside one call the order of the
            // two arguments would not be fixed.
            const int id = record->getArchiveId();
            list->addObject(id, record.detach());
        },
        &store_commit::emptyStore<UserArchiveInfoList>,
        store_modes::mode(0),
    };
    return keys;
}

const RecordStoreKeys<UserBookChallengeInfo>& UserBookChallengeInfoResponse::keys() {
    static const RecordStoreKeys<UserBookChallengeInfo> keys{
        MstFieldTable<UserBookChallengeInfo>(UserBookChallengeInfo::mstFieldRows()),
        [](engine::RefPtr<UserBookChallengeInfo> record) {
            UserBookChallengeInfoList* list = UserBookChallengeInfoList::shared();
            // Only the value is copied, so pointers to the held record stay valid.
            if (UserBookChallengeInfo* held = list->getObjectByArchiveCounter(record->getArchiveCounter())) {
                held->setChallengeValue(record->getChallengeValue());
                return;
            }
            list->addObject(record.detach());
        },
        &store_commit::emptyStore<UserBookChallengeInfoList>,
        store_modes::mode(0),
    };
    return keys;
}
