#pragma once

// The player's archive records (fame and the achievements behind it).
// Least form: answers a fame of 0; not yet the records, their reply reader
// and the fame they add up to.
class UserArchiveInfoList {
public:
    static UserArchiveInfoList* shared() {
        static UserArchiveInfoList list;
        return &list;
    }
    long long getFamePoint() const { return 0; }
};
