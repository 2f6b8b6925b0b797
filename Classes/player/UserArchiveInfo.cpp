/*
 * Keeps the process-wide statistics record and archive counter list, each created on first use,
 * and answers counter values by id. The fame lookup is an ordinary counter lookup whose id comes
 * from the constants table.
 */
#include "player/UserArchiveInfo.h"

#include "master/DefineMst.h"

UserTeamArchive* UserTeamArchive::shared() {
    static UserTeamArchive* instance = new UserTeamArchive();
    return instance;
}

void UserTeamArchive::clear() {
// Expands the field list into one assignment per member, so a field added to that list is reset
// here too.
#define TV2_CLEAR_FIELD_(kind, T, N, K) m_##N = {};
    TV2_USER_TEAM_ARCHIVE_FIELDS(TV2_CLEAR_FIELD_)
#undef TV2_CLEAR_FIELD_
}

UserArchiveInfoList* UserArchiveInfoList::shared() {
    static UserArchiveInfoList* instance = new UserArchiveInfoList();
    return instance;
}

long long UserArchiveInfoList::getFamePoint() const {
    return getArchiveValue(DefineMstList::shared()->getArchiveIDFame());
}

long long UserArchiveInfoList::getArchiveValue(int archiveId) const {
    const UserArchiveInfo* info = getObject(archiveId);
    return info ? info->getArchiveValue() : 0;
}
