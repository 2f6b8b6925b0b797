#pragma once
#include <string>

#include "base/Ref.h"
#include "master/MstRecord.h"

// The names of the player's lifetime records (archives) and of their
// groups, shown beside the player's counters (player/UserArchiveInfo.h).

#define TV2_ARCHIVE_FIELDS(X)                       \
    X(VAL, int, ArchiveID, "v4suNhG1")              \
    X(VAL, int, ArchiveTypeID, "9SAU2sRN")          \
    X(VAL, std::string, Name, "s35idar9")           \
    X(VAL, int, DispOrder, "XuJL4pc5")              \
    X(VAL, int, CounterID, "No17E6pS")              \
    X(VAL, std::string, Img, "IYuM8d4p")            \
    X(VAL, int, DictionaryFlag, "S4ezp6uK")         \
    X(VAL, std::string, ExtraText1, "qA7M9EjP")     \
    X(VAL, std::string, ExtraText2, "SzV0Nps7")

#define TV2_ARCHIVE_TYPE_FIELDS(X)                  \
    X(VAL, int, ArchiveTypeID, "9SAU2sRN")          \
    X(VAL, std::string, Name, "s35idar9")           \
    X(VAL, std::string, Img, "IYuM8d4p")

// One lifetime record; its counter id keys the player's archive counters,
// -1 for none.
class ArchiveMst : public engine::Ref {
    TV2_MST_FIELDS(ArchiveMst, TV2_ARCHIVE_FIELDS)
};

// "F_ARCHIVE_MST": records by id.
TV2_MST_MAP_LIST(ArchiveMstList, int, ArchiveMst, getArchiveID, "F_ARCHIVE_MST", "L54FCy2T");

// One group of lifetime records.
class ArchiveTypeMst : public engine::Ref {
    TV2_MST_FIELDS(ArchiveTypeMst, TV2_ARCHIVE_TYPE_FIELDS)
};

// "F_ARCHIVE_TYPE_MST": groups by id.
TV2_MST_MAP_LIST(ArchiveTypeMstList, int, ArchiveTypeMst, getArchiveTypeID, "F_ARCHIVE_TYPE_MST", "QX1t27xK");
