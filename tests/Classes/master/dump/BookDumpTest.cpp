/*
 * Joins the book and archive tables of the full fixture set into one text and compares it with the
 * dump kept under "book".
 */
#include <map>
#include <string>

#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/ArchiveMst.h"
#include "master/BookMst.h"

namespace mstdump {

// The conditions as "{id:value,...}".
inline std::string show(const std::map<int, long long>& conditions) {
    // The opening brace makes the size 1, so a comma is added only from the second entry on: {1:5,
    // 2:7} gives "{1:5,2:7}" and an empty map "{}". std::map iterates by ascending id, so
    // insertion order never shows.
    std::string out = "{";
    for (const auto& [id, value] : conditions)
        out += (out.size() > 1 ? "," : "") + std::to_string(id) + ":" + std::to_string(value);
    return out + "}";
}

}  // namespace mstdump

namespace {

// Adds AchieveCond to the challenge table's own field list.
#define BOOK_CHALLENGE_DUMP(X) TV2_BOOK_CHALLENGE_FIELDS(X) X(KEEP, _, AchieveCond, "")

class BookDump : public MasterFixture {};

// The archive and book tables of the full fixture set read as their kept dump.
TEST_F(BookDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    dump += mstdump::table<BookMstList>(TV2_MST_DUMP_LINE(TV2_BOOK_FIELDS));
    dump += mstdump::table<BookTypeMstList>(TV2_MST_DUMP_LINE(TV2_BOOK_TYPE_FIELDS));
    dump += mstdump::table<BookChallengeMstList>(TV2_MST_DUMP_LINE(BOOK_CHALLENGE_DUMP));
    dump += mstdump::table<ArchiveMstList>(TV2_MST_DUMP_LINE(TV2_ARCHIVE_FIELDS));
    dump += mstdump::table<ArchiveTypeMstList>(TV2_MST_DUMP_LINE(TV2_ARCHIVE_TYPE_FIELDS));
    mstdump::expectKept("book", dump);
}

}  // namespace
