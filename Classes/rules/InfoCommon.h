#pragma once
#include <string>
#include <vector>

class NoticeMst;

// The reading state of the notices: the per-player bits the server keeps
// (switch records by switch type, most significant bit of the first digit
// first), the tests unread and new the notice list draws with, and the
// report of a visit's reading that travels with the next step scene.
class InfoCommon {
public:
    InfoCommon() = delete;

    // Kind 0 reads the notice's read switch type, kind 1 its seen one; any
    // other kind, no switch record of the type, or an index past the end of
    // the record's text reads not set.
    static bool isSwitchValidNotice(const NoticeMst* notice, int kind);

    // The read bit is not set and the id was not read in this visit.
    static bool checkUnreadNotice(const NoticeMst* notice);
    // The seen bit is not set, its new mark was not seen in this visit, and
    // now (seconds) lies in the new period: from its start up to, not
    // including, its end.
    static bool checkNewDisp(const NoticeMst* notice, long long now);

    // The year of a display date ("2016-03-01" is 2016); 0 when it has none.
    static int getTargetYear(const NoticeMst* notice);
    // The reading step of a notice opened from a current section: its id is
    // added to the read list unless the player's record of its year already
    // has its bit. Whether it was added (or already listed).
    static bool markRead(const NoticeMst* notice);

    // The leaving step: the shown-new ids join the seen list; with anything
    // read or seen and a user id, the ids go into the waiting notice-read
    // request (merged into one already queued, so an earlier visit's ids
    // stay) and the lists are emptied. Without a user id nothing is queued
    // and the lists are kept for a later visit. Whether a request holds them.
    static bool queueReadState(const std::vector<int>& shownNewIds);
};
