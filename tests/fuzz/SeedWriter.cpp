// Writes the seed corpus and the dictionary of every fuzz target from the
// fixture sources and with the writers the suites use, so seeds follow the
// formats as they change and no byte is copied by hand.
//
//   fuzz_seeds <out-dir> [<tests-dir>]
//
// gives <out-dir>/<target>/<seed>... and <out-dir>/<target>.dict. The tests
// directory defaults to $TV2_TEST_SOURCE_DIR, then "tests".
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Android/host/HostJavaSide.h"
#include "Android/host/HostStores.h"
#include "Codec/TextCodec.h"
#include "Cri/CpkArchive.h"
#include "Cri/CpkManifest.h"
#include "FuzzSupport.h"
#include "FuzzTables.h"
#include "GameFuzzSupport.h"
#include "ImageFixtures.h"
#include "ParticleFixtures.h"
#include "PlistWriter.h"
#include "SevenSegmentFont.h"
#include "MovieFileWriter.h"
#include "SoundFileWriter.h"
#include "SsbpWriter.h"
#include "VfxbWriter.h"
#include "Core/Engine/Utility/Lzss.h"
#include "TextureFileWriter.h"
#include "base/AutoreleasePool.h"
#include "fixtures/MstFixtureWriter.h"
#include "gameserver/Envelope.h"
#include "gameserver/FixtureWriter.h"
#include "lib/cri/CriFileSystem.h"
#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "master/DataMstManager.h"
#include "mission/MissionScript.h"
#include "script/BtlScript.h"
#include "player/BattleEquipItemInfo.h"
#include "player/MissionLogInfo.h"
#include "player/SuspendManager.h"
#include "player/LocalSaveData.h"
#include "master/MstFiles.h"
#include "platform/UserDefault.h"
#include "player/ShopInfo.h"
#include "protocol/GameResponseParser.h"
#include "protocol/ResponseTable.h"
#include "protocol/request/AccountRequests.h"
#include "protocol/request/FriendShopRequests.h"
#include "protocol/request/MailNoticeRequests.h"
#include "protocol/request/PlayerRequests.h"
#include "protocol/request/TransferRequests.h"
#include "script/Script.h"

namespace fs = std::filesystem;

namespace {

// The output root, taken from the first argument. main sets it before it calls the seed functions,
// since seed and dictionary build their paths from it.
std::string g_out;
// The tests directory that the fixture paths start from, set once in main. A few seeds also reach
// the demo directory beside it through "/../demo", so the two have to sit next to each other.
std::string g_tests;
// Counts the problems of the whole run. A problem doesn't stop the writer, so one run lists what
// is missing, and main turns a count above zero into exit code 1.
int g_failures = 0;

// Reports and counts, then returns to the caller, which has to choose for itself whether to skip
// the item, leave its function or carry on.
void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz_seeds: %s\n", what.c_str());
    ++g_failures;
}

// Binary mode keeps CR LF ends and zero bytes as they are. A file that cannot be opened gives an
// empty string, the same as a file with nothing in it, which is why callers test the result with
// empty() to find missing fixtures.
std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The target's directory is made on demand, so a new target needs no set-up. An existing file is
// truncated: a second seed with the same target and name replaces the first, and names must
// therefore differ within a target.
void seed(const std::string& target, const std::string& name, const std::string& bytes) {
    const fs::path dir = fs::path(g_out) / target;
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    // Written by the string's length, so seeds with zero bytes come out whole. The stream test
    // below also catches a file that could not be opened, because writing to such a stream leaves
    // it failed.
    out << bytes;
    if (!out) fail("cannot write " + (dir / name).string());
}

// A libFuzzer dictionary: the static part kept in tests/fuzz/dict, then tokens.
void dictionary(const std::string& target, const std::vector<std::string>& staticParts,
                const std::set<std::string>& tokens) {
    // The whole dictionary is built in memory first: the static parts in the order given, then the
    // tokens. No directory is made here, so the seeds must be written first, as their directories
    // create the output root.
    std::string text;
    for (const auto& part : staticParts) {
        const std::string path = g_tests + "/fuzz/dict/" + part + ".dict";
        const std::string body = readWhole(path);
        // A part that is missing or empty counts as a failure, but the dictionary is still written
        // with what the other parts and the tokens give.
        if (body.empty()) fail("missing dictionary part " + path);
        text += body;
    }
    if (!tokens.empty()) text += "# from the tables and fixture sources\n";
    // The set holds a token once and in byte order, so the same fixtures give the same dictionary
    // text on each run.
    for (const auto& t : tokens) {
        std::string quoted = "\"";
        // The byte is read as unsigned, so 0x80 and above compare as large numbers and print as
        // two hex digits. As a negative char, 0xff would be widened and printed as ffffffff.
        for (unsigned char c : t) {
            // A dictionary entry is one quoted line, so a quote or backslash gets a backslash
            // before it, and a byte outside printable ASCII turns into a hex escape. A token of
            // the letter a, a quote and a line feed comes out as "a\"\x0a".
            if (c == '"' || c == '\\') {
                quoted += '\\';
                quoted += static_cast<char>(c);
            } else if (c < 0x20 || c >= 0x7f) {
                // Backslash, x, two digits and the closing zero take five bytes, so eight are
                // enough for one byte's escape.
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02x", c);
                quoted += buf;
            } else {
                quoted += static_cast<char>(c);
            }
        }
        text += quoted + "\"\n";
    }
    // The dictionary lies beside the target's seed directory, not in it, so it is not taken for a
    // seed.
    std::ofstream out(fs::path(g_out) / (target + ".dict"), std::ios::trunc);
    out << text;
}

std::string stemOf(const std::string& path) {
    // Cuts at the first dot, unlike the library's own stem(), which takes off just the last
    // extension: "ring.vfxb.txt" gives "ring", not "ring.vfxb". A name without a dot stays whole,
    // as substr accepts npos for its length.
    std::string name = fs::path(path).filename().string();
    return name.substr(0, name.find('.'));
}

// Every object key (recursively) of a JSON value.
void collectKeys(const picojson::value& v, std::set<std::string>* keys) {
    // Adds to the set without clearing it, so callers gather the keys of many values in one set.
    // Array elements are searched too, and a plain number, string or null ends the recursion.
    if (v.is<picojson::object>()) {
        for (const auto& [k, member] : v.get<picojson::object>()) {
            keys->insert(k);
            collectKeys(member, keys);
        }
    } else if (v.is<picojson::array>()) {
        for (const auto& e : v.get<picojson::array>()) collectKeys(e, keys);
    }
}

// --- the reply targets, from the reply fixture sources -----------------------

void replySeeds(std::set<std::string>* tags) {
    // Turns a reply source into up to four seeds: the full encoded reply for two targets, its body
    // as plain text, and the body's records one a line. The keys met on the way go into tags,
    // which main later uses as dictionary tokens.
    const std::string dir = g_tests + "/fixtures/protocol";
    const auto sources = gameserver::listFixtureSources(dir);
    // An empty list is counted, but the function goes on, because the tags of the response table
    // below don't depend on the sources.
    if (sources.empty()) fail("no reply sources in " + dir);
    for (const auto& path : sources) {
        picojson::value src;
        // picojson::parse returns its error text, so an empty result means success. A source that
        // parses to something other than an object is refused here, as the code below reads
        // members by name.
        if (!picojson::parse(src, readWhole(path)).empty() || !src.is<picojson::object>()) {
            fail(path + ": not a JSON object");
            continue;
        }
        // A reference into src, not a copy: the request id replaced below has to be seen by
        // writeReplyText, which is given src.
        auto& object = src.get<picojson::object>();
        collectKeys(src, tags);
        // The reply target decodes with one request's key: the body is
        // written with it unless the source chose a wrong key on purpose.
        if (object.count("request")) object["request"] = picojson::value(tv2fuzz::kReplyRequestId);
        std::string reply, error;
        // A source the writer refuses gives no seed for any of the four targets. The message names
        // the path, and the loop goes on with the next source.
        if (!gameserver::writeReplyText(src, &reply, &error)) {
            fail(path + ": " + error);
            continue;
        }
        const std::string stem = stemOf(path);
        seed("reply", stem, reply);
        seed("reply_worker", stem, reply);

        std::string body;
        // "bodyText" wins when a source has both members. It is taken as the bare string, so it
        // may hold text that is not valid JSON, while "body" is serialized from the parsed value.
        if (object.count("bodyText")) body = object["bodyText"].to_str();
        else if (object.count("body")) body = object["body"].serialize();
        // A source with neither member, or with an empty text, has the encoded reply seeds and no
        // more.
        if (body.empty()) continue;
        seed("reply_body", stem, body);
        // The same records as a line-per-record suspend text.
        if (object.count("body") && object["body"].is<picojson::object>()) {
            // The group tags are dropped and just the records stay. A body of
            // {"a":[{"x":1},{"x":2}],"b":{"y":3}} gives three lines. Serialized strings escape
            // their line feeds, so a record cannot spread over two lines.
            std::string lines;
            for (const auto& [tag, group] : object["body"].get<picojson::object>()) {
                if (group.is<picojson::array>()) {
                    for (const auto& r : group.get<picojson::array>()) lines += r.serialize() + "\n";
                } else {
                    lines += group.serialize() + "\n";
                }
            }
            seed("suspend_lines", stem, lines);
        }
    }
    // Adds the tags the game knows even when no fixture uses them, so mutation can put them into
    // an input.
    for (const auto& row : builtinResponseTable()) tags->insert(row.tag);
    for (const char* t : {GameResponseParser::TAG_HEADER, GameResponseParser::TAG_BODY, GameResponseParser::TAG_MESSAGE})
        tags->insert(t);
}

// --- the master targets, from the master fixture sources ---------------------

struct MasterSource {
    // The seed name: the name of the source's subdirectory, "_" and the file's stem. The prefix
    // keeps files of the same name in two subdirectories from replacing each other's seeds.
    std::string stem;
    // The file id the source declares. selectorOfFile compares it with getMstFileName of the
    // registered tables.
    std::string fileId;
    // The plain record lines in source order. joined puts a line feed after each of them, and the
    // line table gets them encoded instead.
    std::vector<std::string> lines;
};

// Reads the sources one directory level below the fixture root. A source that cannot be read is
// reported and left out, so the callers see complete entries.
std::vector<MasterSource> masterSources() {
    std::vector<MasterSource> out;
    const std::string root = g_tests + "/fixtures/master";
    for (const auto& entry : fs::directory_iterator(root)) {
        // Files lying directly in the root are passed over, as the seed name needs the
        // subdirectory's name.
        if (!entry.is_directory()) continue;
        for (const auto& path : mstfixture::listSources(entry.path().string())) {
            mstfixture::Source source;
            std::string error;
            if (!mstfixture::readSource(path, &source, &error)) {
                fail(path + ": " + error);
                continue;
            }
            // The braces fill MasterSource by position, so this order has to follow the order of
            // its fields: two of them are strings, and a swap would still compile.
            out.push_back({entry.path().filename().string() + "_" + stemOf(path), source.fileId, source.lines});
        }
    }
    if (out.empty()) fail("no master sources in " + root);
    return out;
}

// The last line is terminated as well, so a text of two records ends in a line feed, and an empty
// list gives an empty text.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

// The mst_lines selector byte of the registered table that reads a file id.
int selectorOfFile(const std::string& fileId) {
    // Goes from file id to table name to row number, since the selector byte counts rows of the
    // registration table. The tables must have been entered before, or there are no names to
    // search.
    for (const auto& name : DataMstManager::shared()->getRegisteredNames()) {
        const MstDataLoader* table = DataMstManager::shared()->findMstDataLoader(name);
        // The first table with this file id settles the answer, even if it is -1: tableSelector
        // gives that for a row without a loader or one past row 255, which a single byte cannot
        // reach.
        if (table && table->getMstFileName() == fileId) return tv2fuzz::tableSelector(name);
    }
    return -1;
}

// Makes the master seeds and, along the way, fills defines with the named constants. Several later
// seeds of this function are built from that map, so the loop over the sources has to come first.
void masterSeeds(std::set<std::string>* keys) {
    std::map<std::string, std::string> defines;  // constant name -> value
    // Counts across all the sources, not per source, so the number alone already tells two
    // descriptions apart: the third one found is number 3 whatever file it comes from.
    int descRows = 0;
    // Has to run before selectorOfFile, which looks through the registered names.
    DataMstManager::shared()->entryMstDataLoader();
    for (const auto& source : masterSources()) {
        const std::string text = joined(source.lines);
        const int selector = selectorOfFile(source.fileId);
        // Without a selector the first byte would pick some other table, so this seed is left out.
        // The seeds below carry no selector and are written either way. Row 200 becomes the byte
        // 0xC8, which registeredTable takes as an unsigned 200 again.
        if (selector < 0)
            fail(source.stem + ": no registered table reads file id " + source.fileId);
        else
            seed("mst_lines", source.stem, std::string(1, static_cast<char>(selector)) + text);
        // From here the targets take the record text without a selector byte. Each gets the
        // sources of all tables, so the text in a seed often belongs to a table the target doesn't
        // read.
        seed("resource_mst", source.stem, text);
        seed("unit_msts", source.stem, text);
        seed("system_msts", source.stem, text);
        seed("item_msts", source.stem, text);
        seed("ai_reward_msts", source.stem, text);
        seed("presentation_msts", source.stem, text);
        seed("quest_msts", source.stem, text);
        seed("pet_book_msts", source.stem, text);
        seed("town_msts", source.stem, text);
        // The prefix keeps these apart from the seeds replySeeds wrote for the same target, which
        // are named by the bare stem.
        seed("suspend_lines", "mst_" + source.stem, text);
        for (const auto& line : source.lines) {
            picojson::value v;
            // Lines that are not JSON objects are skipped for the keys and constants below, but
            // they are still in the seeds above.
            if (!picojson::parse(v, line).empty() || !v.is<picojson::object>()) continue;
            collectKeys(v, keys);
            const auto& o = v.get<picojson::object>();
            // A row with both members is taken as a named constant and its value. to_str gives
            // text for a number as well as for a string, and a later row of the same name replaces
            // the earlier value.
            auto name = o.find("L5PdynB7"), value = o.find("Zty6Gi30");
            if (name != o.end() && value != o.end()) defines[name->second.to_str()] = value->second.to_str();
            // A row's description (a skill level's, or a leader, passive or
            // arms skill's) with the row's effect parameter text.
            auto explain = o.find("wLr0C2UG");
            // The second member is tried just when the first is absent. If the first is there but
            // empty, the row gives no description seed.
            if (explain == o.end()) explain = o.find("qp37xTDh");
            if (explain != o.end() && !explain->second.to_str().empty()) {
                // The seed is the description, a line feed and the parameter text. A row without
                // parameters keeps the line feed and ends there, so the target can still split the
                // two.
                auto process = o.find("2Smu5Mtq");
                seed("skill_desc", source.stem + "_" + std::to_string(++descRows),
                     explain->second.to_str() + "\n" + (process == o.end() ? "" : process->second.to_str()));
            }
        }

        // The line table loads the same lines and writes its binary cache.
        tv2fuzz::LineTable table(/*useCache=*/true);
        // The cache name is the same for each source, because LineTable returns fixed names and
        // the cache flag is set for all of them.
        const std::string cacheName = table.getMstCacheFileName();
        // Removes the cache of the source before, so that the cache read back below can only come
        // from this load.
        mst_files::removeLocalFile(cacheName);
        // The encoded file has to be in place before loadMst, and it is encoded with the table's
        // own key so that the table can read its lines back.
        tv2fuzz::writeFile(table.getVersionedFileName(), mstfixture::encodeLines(source.lines, table.getMstFileKey()));
        table.loadMst();
        const std::string cache = readWhole(mst_files::getLocalPath(cacheName));
        // A load that left no cache gives no seed here and is not counted as a failure.
        if (!cache.empty()) seed("mst_cache", source.stem, cache);
    }
    if (defines.empty()) fail("no named constants in the master sources");
    // One line per name, in the order of defineNames. A constant the sources lack gives an empty
    // line, which keeps the later values on their lines: values 12, none and 7 give "12", an empty
    // line and "7".
    std::string values;
    for (const auto& name : tv2fuzz::defineNames()) {
        auto it = defines.find(name);
        values += (it == defines.end() ? std::string() : it->second) + "\n";
    }
    seed("define_mst", "full", values);
    // The names go into the tokens even when no source has a value for them, so the dictionaries
    // cover all the constants the getters read.
    for (const auto& name : tv2fuzz::defineNames()) keys->insert(name);

    // The key-value store's own writer, over the same names and values plus
    // the bytes it must escape.
    engine::UserDefault::resetForTests();
    auto* store = engine::UserDefault::getInstance();
    for (const auto& [name, value] : defines) store->setStringForKey(name, value);
    // Ten bytes, given with their length: a letter, a control byte, a percent sign, the characters
    // XML reserves, a quote, a lone 0xff that is not valid UTF-8, and a two-byte letter.
    store->setStringForKey("escaped", std::string("a\x01%<&>\"\xff\xc3\xa9", 10));
    store->setIntegerForKey("int", -42);
    store->setBoolForKey("bool", true);
    store->setFloatForKey("float", 0.25f);
    // Far below the smallest value a float can hold, so the text written has to come from the
    // double itself and not from a float on the way.
    store->setDoubleForKey("double", 1e-300);
    // The file is read back on the next line, so the store has to be written out first.
    if (!store->flush()) fail("the key-value store did not write");
    seed("user_default", "store", readWhole(store->getFilePath()));
    engine::UserDefault::resetForTests();

    // The Java side's stores, written by themselves.
    const std::string prefsPath = tv2fuzz::writableDir() + "prefs.json";
    const std::string accountPath = tv2fuzz::writableDir() + "account.json";
    {
        // Both stores live in this block and are gone before their files are read for the seeds
        // below.
        device::SharedPreferences prefs(prefsPath);
        int n = 0;
        // Takes the first eight constants. The map is sorted by name, so the choice stays the same
        // until the sources change.
        for (const auto& [name, value] : defines)
            if (n++ < 8) prefs.putString(name, value);
        // A quote, a backslash, a line feed and a control byte, each of which a JSON string must
        // escape.
        prefs.putString("escaped", "q\"\\\n\x01");
        device::AccountStore account(accountPath);
        account.save("player-1", "pass word \"1\"");
    }
    seed("host_stores", "prefs", readWhole(prefsPath));
    seed("host_stores", "account", readWhole(accountPath));
    // The host's taps files: each kind of touch, and the demo mission's.
    seed("host_taps", "kinds", "# a tap, a flick, a long press\n2100:594,220@20\n10000:320,700>-200,40@90\n1000:5,6@3~45\n");
    seed("host_taps", "demo_mission", readWhole(g_tests + "/../demo/taps/mission-9001.txt"));
    // The developer console's framing: requests as a client sends them.
    {
        // Pairs of a seed name and its bytes. The requests are C strings, so none of them can hold
        // a zero byte. Lengths are written out by hand: "$3" stands before the three bytes of
        // "abc", and an edit to one needs an edit to the other.
        const char* const kSeeds[][2] = {
            {"hello", "*2\r\n+REQ HELLO 1\r\n+x\r\n"},
            {"no_argument", "+REQ HELLO\r\n"},
            {"end", "+REQ END 5\r\n"},
            {"stray_cr", "+REQ HE\rLLO 1\r\n"},
            {"two_in_one", "+REQ HELLO 1\r\n+REQ NOW 2\r\n"},
            {"echo_bulk", "*2\r\n+REQ ECHO 9\r\n$3\r\nabc\r\n"},
            {"help", "*2\r\n+REQ HELP 1\r\n+\r\n"},
            {"file", "*2\r\n+REQ FILE 1\r\n+LIST\r\n*2\r\n+REQ FILE 2\r\n+GET none\r\n"},
            {"virtual_file", "*2\r\n+REQ VIRTUAL_FILE 1\r\n*2\r\n+ADD a.txt\r\n$3\r\nabc\r\n"},
            {"values", ":-12\r\n$-1\r\n\r\n-oops\r\n*0\r\n*1\r\nxyz\r\n"},
        };
        // The first byte picks the cut sizes.
        for (const auto& s : kSeeds) seed("devtalk", s[0], std::string("\x05") + s[1]);
    }
    // The identity file as the Java side makes it in an empty directory, and
    // the account file; the first byte picks which file the rest is.
    {
        // This is the process-wide object set up by setUpGame. Its storage directory is moved for
        // a moment, so that the identity file comes from an empty directory and not from what
        // earlier steps left.
        auto& host = device::HostJavaSide::shared();
        const std::string fresh = tv2fuzz::writableDir() + "identity/";
        // The directory is made before the host is pointed at it.
        fs::create_directories(fresh);
        host.setStorageDirectory(fresh);
        (void)host.androidId();
        // Read while the path is known, right after androidId made the host write the file. An
        // empty result is reported, but the seeds below are still written.
        const std::string identity = readWhole(fresh + device::HostJavaSide::kIdentityFile);
        if (identity.empty()) fail("the Java side wrote no identity file");
        // Back to the shared directory, where the account file lies and where later steps expect
        // the host to store its files.
        host.setStorageDirectory(tv2fuzz::writableDir());
        // The selector is made with a count and a character, because a literal holding a zero byte
        // would count as an empty C string and the selector would be lost.
        seed("device_identity", "identity", std::string(1, '\0') + identity);
        seed("device_identity", "account", std::string(1, '\1') + readWhole(accountPath));
        seed("device_identity", "both_identity", std::string(1, '\2') + identity);
        // An identity written by hand with one of its two ids missing, so the reader's path for an
        // incomplete file is covered from the start.
        seed("device_identity", "no_device_id", std::string(1, '\0') + "{\"android_id\":\"0123456789abcdef\"}");
    }
    // Setting texts: snapshots as this and earlier runs wrote them, sort settings.
    seed("saved_settings", "snapshot", LocalSaveData::accountSnapshot("A:b,c", "", 2, "3,12"));
    // The older form leaves the values unescaped: a bare percent sign in the name, and a title
    // list "3,12" whose comma looks just like the one between two entries.
    seed("saved_settings", "old_snapshot",
         "keychain_data_handle_name:100%,keychain_data_contact_id:C-5,keychain_data_model_change_cnt:x7,"
         "keychain_data_title_info:3,12,");
    seed("saved_settings", "sort", "sort_order:1,sort_state:3,1:0,9:1,");
    // A unit row's bonus caps, whole and cut short, with the points saved.
    seed("bonus_caps", "whole", "50,40,30,20\n3,0,2,0");
    // Two caps where the whole text has four, and two saved points to match.
    seed("bonus_caps", "short", "50,40\n1,1");
    // The battle's ready text as a fresh battle and a scenario-marked one write it.
    BattleState::shared()->resetForTests();
    // Fixed numbers, so the text is the same on each run.
    BattleState::shared()->setMissionId(5);
    BattleState::shared()->setRandomSeed(100);
    seed("battle_ready", "fresh", BattleState::shared()->getSuspendReadyStr());
    // These calls add to the state above without a reset, so the second text still has mission 5
    // and seed 100 and adds a flag, the book numbers and a music name.
    BattleState::shared()->onMissionFlg(7);
    BattleState::shared()->setMissionBookInfo(2, 40);
    BattleState::shared()->setChangeBgm("bgm_boss");
    seed("battle_ready", "flags", BattleState::shared()->getSuspendReadyStr());
    // The state is shared by the process, so it is cleared again before other seeds are made.
    BattleState::shared()->resetForTests();
    // Treasure boxes as a suspended wave writes them (a money box and an
    // opened mimic), then a combo gauge's text.
    BattleTreasureList::shared()->parseSuspendStr("120:300:0:1:2:0:100,30,,45,:0:#200:310:9003:2:1:1::0:");
    // The boxes went through the list's own reader and writer, so this half of the seed has the
    // form written today. The gauge text after the bar is kept by hand.
    seed("battle_field_texts", "boxes", BattleTreasureList::shared()->getSuspendStr() + "|100:37.5:40:,");
    seed("battle_field_texts", "crystals", "64:500:0:3:1:0:12,80,,6,:1:|");
    // Empties the shared list, as nothing after this point should see these boxes.
    BattleTreasureList::shared()->removeAllObjects();
    // A stage: a picture, two effects, a turn limit and a line with a break.
    seed("battle_stage_texts", "turns", "image/battle/bg_01.png|0,120|0:7001,3:7002|2,5|Ada\nsays");
    // Unusual values in each part: a path that climbs out of its directory, a fraction, an empty
    // piece between two commas, and nothing after the last bar.
    seed("battle_stage_texts", "time", "../bg.png|12.5,7|2:1,,9|3,90|");
    // Skill process texts: two processes with parameters, a short piece.
    seed("battle_skill_process", "two", "1:12:1:1:100@0@0@0@0@0@1:0,3:0:2:2:20@3@0@0@1@0");
    // The first process stops after four fields and the second after two, so a reader that counts
    // on the parameters meets their absence.
    seed("battle_skill_process", "short", "1:0:1:1,5:9");
    // A battle item's level-1 processes: a heal, a revival with a heal, timed buffs and a cure.
    seed("battle_item_check", "heal", "2:0:2:1:30@0@0@0:0");
    seed("battle_item_check", "revive", "13:0:2:1:50:0,2:0:2:1:30:0");
    seed("battle_item_check", "buffs", "3:0:2:1:0@0@0@0@3:0,17:0:2:1:1&2@1@3:0,11:0:2:1:20:0");
    // The battle's item slots as the suspend record writes them: two slots, then none.
    BattleEquipItemInfoList* slots = BattleEquipItemInfoList::shared();
    // The list is shared, so it is emptied first and the text holds just the two records added
    // below.
    slots->removeAllObjects();
    // Item, slot and uses. The slots are 0 and 2, so slot 1 stays free and the text has to show a
    // gap between two filled slots.
    for (const auto& [item, slot, uses] : {std::tuple{1001, 0, 3}, std::tuple{1002, 2, 1}}) {
        auto* record = new BattleEquipItemInfo();
        record->setItemID(item);
        record->setDispOrder(slot);
        record->setItemNum(uses);
        slots->addObject(record);
    }
    seed("battle_item_slots", "two", slots->getCsv());
    // Empties the list for the second seed, so getCsv shows how a battle without items is written.
    slots->removeAllObjects();
    engine::AutoreleasePool::getInstance()->clear();  // the list took the records autoreleased
    seed("battle_item_slots", "none", slots->getCsv());
    // The library page's effect texts, each over a skill's process list.
    seed("description_effect_texts", "three", "2:0:100,1:5:200,-1:0:300\n1:300:1:1:10@20");
    seed("description_effect_texts", "own_side", "1:0:100\n2:301:2:2:30:0");
    // The first line ends in an entry of a single number, and the second line has a kind without
    // any parameter.
    seed("description_effect_texts", "short", "1:2,0\n1");
    seed("description_effect_texts", "empty", "");
    // The unit page's combo condition over its alternative form's text.
    seed("library_page_forms", "both", "10:10011,10:10030\n10012,Calm Form");
    seed("library_page_forms", "no_unit", "10011\n99999");
    seed("library_page_forms", "empty", "");
    // The combo preview's condition over a suspend text.
    seed("xqb_preview_party", "sword_vow", "10:10011,10:10013,11:101\n1,3,2");
    seed("xqb_preview_party", "unknown_kinds", "30:5,10:99999,10:10011\n2,x");
    seed("xqb_preview_party", "bare", "10011,:,10:\n");
    seed("xqb_preview_party", "empty", "");
    // Damage frame texts: two hits, every field, one field, none.
    seed("battle_damage_frames", "two", "0:50@50,10:50@50");
    seed("battle_damage_frames", "fields", "12:100@0:3:4:2,20:0@100:1:2:0");
    seed("battle_damage_frames", "short", "5,7:40");
    // Suspend groups as stored before encoding: the ready group with two
    // speech entries (one holding the separators), and a monster group of a
    // battle without enemies.
    for (const auto& [name, message] : {std::pair{"A", "a,b:c@d"}, std::pair{"say \"hi\"", "50%"}}) {
        // Two speakers: one message holds the comma, colon and at sign that serve as separators in
        // these texts, the other a percent sign, and a name has quotes. The group text built below
        // has to carry them all without breaking apart.
        auto* entry = new MissionSerifLogInfo();
        entry->setName(name);
        entry->setMessage(message);
        MissionSerifLogInfoList::shared()->addObject(entry);
    }
    seed("suspend_groups", "ready", SuspendManager::suspendStr(SuspendManager::shared()->getMissionReadyGroupList()));
    // Takes the two speeches out of the shared list again. The pool is cleared after that, when
    // the list no longer holds them.
    MissionSerifLogInfoList::shared()->removeAllObjects();
    engine::AutoreleasePool::getInstance()->clear();  // the list took the records autoreleased
    // Written by hand: two empty groups stand before the first at signs, so the groups are found
    // by position and not by what comes first.
    seed("suspend_groups", "monsters", "@@{\"BATTLE_COMMON_MANAGER_INFO\":\"1,,\"}@{\"VERSION\":\"100\"}");
    seed("battle_damage_frames", "empty", "");
    // Effect-group texts: the three placements, the background switches, cut short.
    seed("battle_effect_groups", "kinds", "3:30:700,5:40:701,2:50:702");
    seed("battle_effect_groups", "background", "-1:15:0,-2:40");
    seed("battle_effect_groups", "short", "3:30,4,0");
    // A unit's buffs | bad states: two of each, cut short, none.
    seed("battle_unit_states", "two", "1:1:-1:30:2.5:0:0:0:0:#12:3:-1:0:-1:0:1:5:2:|1:2:0:10,100,0,0,0,0:#15:1.5:0:1,1,0,0,0,0:");
    // The buff ends after eight fields and the bad state after three, where the whole texts above
    // go on with more.
    seed("battle_unit_states", "short", "1:1:-1:30:2.5:0:0:0:|1:2:0:");
    seed("battle_unit_states", "none", "|");
    // Three parts joined by bars. The literals on the following lines are one string to the
    // compiler, so a bar at the end of a line belongs to the text.
    seed("battle_unit_texts", "whole",
         "1:1:0:0:10,10,10,10:$40:2:1:0:50,7,1,100,100,0:|44,3,1,2000,9,2,0,:40,0,0,0,0,-1,12,|"
         "u-77:30:12:640:0:0:5:123.75:-40.5:120:80.25:3:4:1:0:1:98765:1:0:1:1:2:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:");
    // The same three parts cut short, so each part's reader runs out of fields.
    seed("battle_unit_texts", "short", "1:1:0|52,1,1|u-1:0:0:420:");
    seed("battle_unit_texts", "none", "||");
    seed("battle_unit_event", "move_by", "MOVEBY|10$-20$0$IDLE$IDLE");
    seed("battle_unit_event", "move_to", "MOVETO|SCREEN$DEFAULT$0.5$MOVE$SCRIPT1");
    seed("battle_unit_event", "setting", "ATKMISS|ON");
    // A combo: a unit walking aside and back, a wait on it, an animation
    // fading in, an effect; then copy units and waits nothing answers.
    seed("battle_xqb_combo", "moves", "C|1,2\nI|1|1,5001,3001$1\nI|2|2,fx:a.png:a_cgg.csv:a_cgs.csv\n"
                                      "P|1|1|3001|16|-60:0\nP|2|1|3001|3|5\nP|1|4|3002|4|3001:2\n"
                                      "P|1|2|fx|15|100:200\nP|2|2|fx|9|0.5\nP|1|5|burst|14|-2:3001");
    // The units and the target named here don't all match the ones the text introduces, and the
    // second line has an empty number between its commas.
    seed("battle_xqb_combo", "copies", "C|1,,1\nI|1|1,5001,3001,3002$1\nP|1|4|5001|17|0.2\nP|1|1|3003|4|nobody:1\n"
                                       "P|1|1|3003|11|\nP|1|3|3001|1|0:0:0");
    // A cut-in group: its sounds, its shake, its effects of the three kinds.
    seed("battle_xqb_cutin_groups", "kinds", "3:120,8:-1|1:4:6:10|5:1@2:0:0:0:-20:40:1:0:90,0:2:0:0:0:0:0,2:3:0:0:0:9:9:0:1:0:45:10");
    // The first part is a bare 0, and the two other parts are empty.
    seed("battle_xqb_cutin_groups", "none", "0||");
    // A defence game's indexes, then its parameters: a difficulty and a count, a word.
    seed("battle_defence_params", "two", "0,1,2\n30$5");
    // A negative index, and a word where the first text has a number.
    seed("battle_defence_params", "word", "0,1,-1\na$7");
    seed("xqb_action_params", "sword", "1.2,60:0.15");
    seed("xqb_action_params", "rush", "10,5,20:10");
    seed("xqb_action_params", "rhythm", "1:2:3,0:30:60,1:1:1");
    seed("xqb_action_params", "zeros", "0,0,0:0");
    // A sliding puzzle: instruction, pieces, limit, then arrangement and values.
    seed("slide_puzzle_params", "two_moves", "Slide the pieces,9,90,0:1:2:3:4:5:6:8:7,1,2,3");
    // Has three values and no arrangement, where the seed above has both an arrangement and
    // further values.
    seed("slide_puzzle_params", "bare", "Put it back,16,9999");
    // Thirty-six pieces need thirty-six numbers from 0 to 35. They stand in order except that the
    // first and the last are swapped, so 35 leads and 0 ends the list.
    seed("slide_puzzle_params", "six", "Big,36,0,35:1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:0,1:2,3,4");
    seed("slide_puzzle_params", "code_entry", "Enter the code,4,1:2:3:4@5:6:7:8,1:2,0,3");
    // A status sheet row: pattern, "id,element,parameters", templates P1 to P4.
    seed("buff_sheet_texts", "pair", "9\n1,0,5,3,4,2\n<param=num1>/<param=num2>\n<param=num3>/<param=num4>\n<param=num1>\n<param=num3>");
    seed("buff_sheet_texts", "skill_kinds", "12\n1,0,10,0,20,30\n<param=qbtype> +<param=num>%\n\n\n");
    seed("buff_sheet_texts", "sealed", "15\n15,0,1,0,2,0,1\nSealed\nQB:SQB:XQB:ALT:LS\n");
    seed("buff_sheet_texts", "element", "4\n13,-1,0,0,25\n<param=element> <param=num>%\n\n\n");
    // Just two lines, so the parameters after the id and the four templates are absent.
    seed("buff_sheet_texts", "short", "5\n110");
    // A monster's damage resistance text: physical and magic percentages.
    seed("buff_sheet_resist", "physical", "20,0");
    seed("buff_sheet_resist", "both", "10,30");
    seed("buff_sheet_resist", "one_number", "20");
    seed("buff_sheet_resist", "zero", "0,0");
    // A unique skill's explanation: entries at ",", "icon:text" or a text.
    seed("unique_explain", "lines", "3:Heal,Guard,<br>12:Up");
    // Icons that are not plain numbers: a letter, a number with letters behind it, a break tag
    // with no number, and a negative one. The last entry has a second colon, and two empty entries
    // follow it.
    seed("unique_explain", "odd_icons", "x:Bad,12ab:Lead,<br>:None,-4:Low,7:a:b,,");
    // A passive kind byte, a pieces byte, then the materials, the costs and the passive's parameters.
    seed("recipe_texts", "status", std::string("\x01\x02") + "20:1001:3,22:5\n30:0:500,30:0:800\n10,20,30,0");
    // The first two bytes are 40 and 4. In the material list one entry is a bare number, one has
    // two fields too many or too few beside its neighbours, and two are empty.
    seed("recipe_texts", "short_entries", std::string("\x28\x04") + "20,22:7:2,,\n30:800,1:x:7\n0,2,15,40");
    // The largest 32-bit number stands both as a piece count and as a price, so multiplying or
    // adding to it leaves the range.
    seed("recipe_texts", "elements", std::string("\x24\x07") + "20:1001:2147483647\n30:0:2147483647\n1,0,1,0,0,0,25");
    seed("recipe_texts", "empty", std::string("\x06\x01") + ":\n::\n");
    // A favourites byte, then an evolution step's cost and material texts.
    seed("evo_texts", "demo_step", std::string("\x00") + "20,1,30,800\n10:11:2,22:5:2,23:5:1");
    seed("evo_texts", "favourites", std::string("\x0a") + "30,5000\n10:10:2,10:13:1");
    // The byte 0xff has all its bits set. The texts behind it end in a cost without its partner
    // and in a material with both sides empty.
    seed("evo_texts", "short_pairs", std::string("\xff") + "10,5,30\n10:11,20:5:9,:");
    // Amounts at both ends of the 32-bit range, 2147483647 and -2147483648, with a cost of -1
    // beside them.
    seed("evo_texts", "extremes", std::string("\x01") + "30,2147483647,30,-1\n10:11:2147483647,10:11:-2147483648");
    // The battle's records, each behind the byte that picks its reader: the
    // log's record fresh and after a fight, a table, the used items, the won
    // items, the shown rewards and the point record.
    {
        // Puts the reader's number in front as one byte. The number has to agree with the way the
        // battle_records target picks its reader.
        auto picked = [](int reader, const std::string& text) { return std::string(1, static_cast<char>(reader)) + text; };
        BattleLog* log = BattleLog::shared();
        // The log is shared by the process, so it is cleared first and the fresh seed shows a
        // record with nothing in it.
        log->clear();
        seed("battle_records", "log_fresh", picked(0, log->createSuspendData()));
        // The calls below add up in the same log, so the second seed holds all of them in one
        // record. The numbers are fixed, which keeps the text the same on each run.
        log->incSumDamage(900);
        log->setMaxTurnDamage(400, 100);
        log->setClearTurnInfo(3, false);
        log->setUseSkillCntData("u1", 2, 100);
        log->setKoMonsterData(8101, "u1", 1, 0);
        log->setIncDamageData("u1", 500, 50);
        log->incSumHeal(120);
        log->setTurnMaxUnitDamageData("u1", 500, 50);
        seed("battle_records", "log_fought", picked(0, log->createSuspendData()));
        seed("battle_records", "log_old", picked(0, "3#2#900#600#300#500#400#100#0#0#0#4#5#0#0#"));
        seed("battle_records", "table_skills", picked(6, "u1:2:100:2,u2:1:0:1"));
        // The fight's numbers are taken out again here. The texts that follow are written by hand
        // and don't read the log.
        log->clear();
        seed("battle_records", "used_items", picked(1, "7:2,9:1"));
        seed("battle_records", "won_items", picked(2, "2:40:2,3:40:1"));
        seed("battle_records", "shown", picked(3, "30:100,20:1,10:1"));
        seed("battle_records", "point", picked(4, "250:0:300:0"));
        BattleScoreInfoList* score = BattleScoreInfoList::shared();
        score->removeAllObjects();
        // The list is emptied and switched on before the two missions are added, so the record
        // holds just these two.
        score->setIsEnable(true);
        score->addObject(1);
        score->addObject(2);
        score->incSparkCnt(1, 12);
        score->setMaxDmg(2, 5000, "u1");
        // The result is used without a test, which is sound here because number 2 was added a few
        // lines above.
        score->getObject(2)->aggregateFlgOn();
        // The number is worked out from kLogTables, so it moves along when the count of log tables
        // changes, while the numbers written out above stay.
        seed("battle_records", "score", picked(5 + kLogTables, score->getSuspendCsv()));
        score->removeAllObjects();
    }
    // A key given twice with different values, a key that is not a number, and an entry without a
    // colon.
    seed("saved_settings", "sort_odd", "sort_state:5,3:1,3:0,x:1,y");
    seed("saved_settings", "sort_no_key", "sort_order:1,sort_state:-1,23:1,24:1,103:0,");
    seed("saved_settings", "game_config",
         "game_config_bgm_vol:3,game_config_se_vol:0,game_config_qb_cutin:2,game_config_drop_item_disp:19,"
         "game_config_mirn_wisp_low_mode:1,game_config_growth_push:0,");
    seed("saved_settings", "home_customize",
         "hash_friend_id:-1433766383,display_party:0,display_banner:1,display_board:1,reel_rotate:0,color_frame:2,"
         "back_unit_id_hero:10010,back_user_unit_id_hero:55,back_unit_id_heroine:0,back_user_unit_id_heroine:-2,"
         "last_mission_id_hero:1201,last_mission_id_heroine:0,home_type:2,");

    // The decoder: lines of the sources, encoded with the target's key.
    int n = 0;
    // Four constants in name order, each wrapped as a small JSON object and encoded, which gives
    // seeds line1 to line4.
    for (const auto& [name, value] : defines) {
        if (n++ >= 4) break;
        seed("codec_decode", "line" + std::to_string(n), codec::encodeText("{\"" + name + "\":\"" + value + "\"}", "FuzzKey1"));
    }
    // An empty text still goes through the encoder, so this is the shortest input the encoder
    // itself would give.
    seed("codec_decode", "empty", codec::encodeText("", "FuzzKey1"));
    // Valid base64 over bytes that were never encoded with the target's key, so the two layers of
    // the decoder are tried apart from each other.
    seed("codec_decode", "base64", codec::base64Encode("plain bytes\x01\xff"));
}

// --- the game server's requests, as the game's request kinds write them ------

void requestSeeds() {
    // The list owns the requests until the loop below releases them. A new request kind is added
    // here to get its seeds.
    std::vector<BaseRequest*> requests = {new InitializeRequest(), new CreateUserRequest(), new GetUserInfoRequest(),
                                          new UpdateInfoRequest(), new PlayerUpdateRequest(),
                                          new UpdateSwitchInfoRequest(), new FirstRewardRequest("1", "2", "3", "4", "5"),
                                          new MailReceiptRequest(), new NoticeUpdateRequest(),
                                          new NoticeReadUpdateRequest(), new DravoAccountCheckRequest(),
                                          new ModelChangeIDIssueRequest(), new EffectEditorRequest()};
    for (BaseRequest* r : requests) {
        // create builds the request's data, so it has to come before the two getters below.
        r->create();
        // Two seeds per kind under its request id: the data as it is sent, and the plain body with
        // "_plain" added to the name.
        seed("gameserver_request", r->getRequestID(), r->getSendData());
        seed("gameserver_request", r->getRequestID() + "_plain", r->getPlainBody());
        // Gives back the reference that came with new.
        r->release();
    }
    // A unit shop purchase of two offers, as the game writes it, and the
    // offers and set items the servers price it from.
    ShopUseInfo* use = ShopUseInfo::shared();
    // The purchase is described in a shared object and not passed to the request. It is cleared
    // first, so nothing but the values below ends up in the body.
    use->init();
    use->setUseType(1);
    use->setAmount(800);
    use->setShopItemID(13);
    // Two targets of the same kind that differ in the unit id, so the purchase has two records to
    // price.
    use->setTargetInfo(10, 10011, 3, 1);
    use->setTargetInfo(10, 10012, 3, 1);
    auto* purchase = new ShopUseRequest();
    // Comes after the shared object is filled, as the request takes its purchase from there.
    purchase->create();
    seed("unit_shop_ledger", "purchase", purchase->getPlainBody());
    purchase->release();
    // Clears the purchase again, so it cannot show up in anything made later.
    use->init();
    // Raw literals keep the JSON readable, since its quotes need no backslashes.
    seed("unit_shop_ledger", "offers", R"({"2EQ3uIvP":[{"pn16CNah":10011,"1ef7JNSC":300,"Bm80ZxtN":400}]})");
    // The first line is a comment and the record follows on the second, so the reader has to pass
    // over a line that is not JSON.
    seed("unit_shop_ledger", "set_items", "# items\n{\"0P4KLAhs\":\"11\",\"0I3i2TMg\":\"1500\"}\n");
    seed("box_extension_ledger", "user_info",
         R"({"fEi17cnx":[{"D9wXQI2V":31,"1E3CyKxD":5}],"x96XjbcN":[{"Bam2hw6x":0,"r1nBXIa3":2995},{"Bam2hw6x":1,"r1nBXIa3":5}]})");
    seed("box_extension_ledger", "purchase",
         R"({"32ibWjFG":[{"60IsqxDt":4,"03UGMHxF":10,"5gXxT7LZ":5,"chi8BwY9":10}]})");
    // The raw literals join into one JSON object. The comma closing the first literal separates
    // the two groups, so it has to stay when a group is changed.
    seed("demo_ledgers", "mail_list",
         R"({"7gTEQZ95":[{"9eYq4mHD":"1001","Zh9D4J7g":"10:10011:1,20:1:3,30:0:5,90:0:2","86HK8Xbq":0}],)"
         R"("6ZfM8K5Q":[{"chi8BwY9":30,"73BLWpUu":0,"EoAPs12Y":100}]})");
    seed("demo_ledgers", "receipt", R"({"U7vsv7QD":[{"mnZ5K4Ii":1,"1drK6wUW":1,"y74kCwTG":"1001"}]})");
    seed("demo_ledgers", "feeding",
         R"({"DGYTv95i":[{"76neXh9Z":10,"73BLWpUu":1,"D9wXQI2V":1,"3Bhcjis6":5}],)"
         R"("SXjC91xD":[{"chi8BwY9":22,"kixHbe54":1001,"73BLWpUu":1,"wgV86x1q":3,"2TYC6wSK":99}],)"
         R"("8Z2NQrx1":[{"TdDHf59J":1001,"mnZ5K4Ii":2,"29MgiJIQ":22,"wJsB35iH":2},)"
         R"({"TdDHf59J":10,"29MgiJIQ":12,"mnZ5K4Ii":1,"73BLWpUu":1}]})");
    seed("demo_ledgers", "look", R"({"fEi17cnx":[{"4Nf5Ukm7":3,"QkXo3AI5":2}]})");
    seed("demo_ledgers", "mission_end",
         R"({"Lon89cRw":[{"A68VK7Ft":2,"j28VNcUW":9001}],"F5Vs19mb":[{"kYC2eo6P":"30:450,32:90"}],)"
         R"("6ZfM8K5Q":[{"chi8BwY9":30,"73BLWpUu":0,"EoAPs12Y":777}]})");
}

// --- pictures, fonts, property lists, particles -----------------------------

std::vector<uint8_t> gradient(int w, int h, int channels) {
    // Pixels row by row, with a pixel's channels side by side, in all w * h * channels bytes. The
    // steps 37, 11 and 90 make neighbours differ, and the mask wraps the sum into a byte: x 6, y
    // 4, c 2 gives 222 + 44 + 180 = 446, stored as 190.
    std::vector<uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) px.push_back(static_cast<uint8_t>((x * 37 + y * 11 + c * 90) & 0xFF));
    return px;
}

// Copies by range, so zero bytes inside a picture don't end the string early.
std::string bytes(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

void imageSeeds() {
    seed("image", "rgb_7x5.png", bytes(tv2test::encodePNG(7, 5, 3, gradient(7, 5, 3))));
    seed("image", "rgba_4x4.png", bytes(tv2test::encodePNG(4, 4, 4, gradient(4, 4, 4))));
    seed("image", "rgba_1x1.png", bytes(tv2test::encodePNG(1, 1, 4, tv2test::solidPixels(1, 1, {255, 0, 0, 128}))));
    // JPEG codes blocks of 8 by 8 pixels, and 9 by 6 fills none evenly: the width needs a second
    // block for one column, and the height leaves part of a block unused.
    seed("image", "rgb_9x6.jpg", bytes(tv2test::encodeJPEG(9, 6, gradient(9, 6, 3), 90)));
    seed("image", "rgb_1x1.jpg", bytes(tv2test::encodeJPEG(1, 1, tv2test::solidPixels(1, 1, {0, 200, 0}), 50)));
}

// The UI suite's layout and text-table sources, as they are and with the
// missing last line feed added.
void uiSeeds() {
    // Pairs of target and fixture file. The file name is used as the seed name too.
    for (const auto& [target, name] : {std::pair<const char*, const char*>{"layout", "test_Common.csv"},
                                       std::pair<const char*, const char*>{"text_table", "text_ja.csv"}}) {
        const std::string body = readWhole(g_tests + "/fixtures/ui/src/" + name);
        if (body.empty()) fail(std::string("missing fixture source ") + name);
        seed(target, name, body);
        seed(target, std::string("terminated_") + name, body + "\n");
    }
    // Display units and flag texts: the text table's words, combining marks and flag digits.
    seed("text_units", "text_ja.csv", readWhole(g_tests + "/fixtures/ui/src/text_ja.csv"));
    // The first byte stands in a literal of its own, because a hex escape takes in all the hex
    // digits behind it and the letter e would become part of the number.
    seed("text_units", "combining.txt", "\x05" "e\xCC\x81>\xCC\x81\n\xE3\x81\x8B\xE3\x82\x99\xE2\x83\x90");
    // Split for the same reason: the text starts with the digit 0, which would otherwise lengthen
    // the escape.
    seed("text_units", "flags.txt", "\x15" "0f8a01");
    // Again split where the letters a and B follow an escape, as both are hex digits. The text
    // mixes three-byte characters with plain letters.
    seed("text_units", "passive_names.txt", "HP\xE3\x83\xBB\xE7\x82\x8E\xE3\x81\xAE\xE7\x9B\xBE" "a\xE6\xB0\xB4" "Bb");
    // Glyph tables: the digits font as it is and with CR LF ends.
    const std::string digits = readWhole(g_tests + "/fixtures/ui/src/digits.fnt");
    if (digits.empty()) fail("missing fixture source digits.fnt");
    seed("glyph_table", "digits.fnt", digits);
    std::string crlf;
    // Each line feed becomes CR LF and the other bytes are copied as they are.
    for (char c : digits) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    seed("glyph_table", "digits_crlf.fnt", crlf);
    // Tagged texts; the first byte picks the box width, alignment and breaks.
    seed("markup_text", "tags.txt", "\x85<center>Title</center><br><color=255:255:0>Yellow</color> <size=24>big</size>");
    // Names a parameter in four ways, one of them called missing, behind a byte different from the
    // other two seeds.
    seed("markup_text", "params.txt", "\x83<param=name>: <param=loop><param=ping><param=missing>");
    // Three-byte characters without a space between them, so lines can't be broken at spaces. Then
    // come two breaks in a row, and a tag that is opened in the last byte and not closed.
    seed("markup_text", "breaks.txt",
         "\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x80\x81\xE3\x81\x82<br><br>\n<right>R<");
}

// The animation suite's sheet and sequences, with LF and with CR LF ends.
void edgeAnimeSeeds() {
    // A sheet and two sequences go to two targets, so the sequence target starts with two
    // different shapes.
    for (const auto& [target, name] : {std::pair<const char*, const char*>{"edge_cgg", "box_cgg.csv"},
                                       std::pair<const char*, const char*>{"edge_cgs", "box_wait_cgs.csv"},
                                       std::pair<const char*, const char*>{"edge_cgs", "box_open_cgs.csv"}}) {
        const std::string body = readWhole(g_tests + "/fixtures/anime/src/" + name);
        if (body.empty()) fail(std::string("missing fixture source ") + name);
        seed(target, name, body);
        std::string crlf;
        // "a", line feed, "b" turns into "a", CR, LF, "b". The seed gets a prefix, so both forms
        // of the file stay in the corpus.
        for (char c : body) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        seed(target, std::string("crlf_") + name, crlf);
    }
}

// The sprite-animation projects of the player's suites.
void ssbpSeeds() {
    ssbptest::Project emblem = ssbptest::twoAnimationEmblem();
    // Written before the project is changed below, so the first seed is the plain emblem and the
    // second the same emblem with tags and keys.
    seed("ssbp", "emblem.ssbp", ssbptest::write(emblem));
    // The jump names the label "loop", which the same line sets, so the jump has a place to go.
    // The label sits at 1 and the jump at 2, so it leads back.
    emblem.animations[0].user(2, "JMP1:loop").user(3, "PAUSE").label("loop", 1);
    emblem.animations[1].part("monster_core", 0).key(1, "rot", 0, 90.0f).key(1, "alpha", 5, 0.25f);
    seed("ssbp", "emblem_tags.ssbp", ssbptest::write(emblem));
}

void fontSeeds() {
    labeltest::SevenSegmentFont font;
    const std::string dir = tv2fuzz::writableDir() + "font";
    // The font writer is handed a directory that already exists.
    fs::create_directories(dir);
    if (!font.write(dir, "digits")) {
        fail("cannot write the seven-segment font");
        return;
    }
    // Read through the path the font object keeps, which is why the seed comes after the
    // successful write.
    seed("bmfont", "digits.fnt", readWhole(font.fntPath));
}

engine::PlistValue particleDictionary(bool radial, const std::string& imageData) {
    using tv2test::plistInt;
    using tv2test::plistReal;
    using tv2test::plistString;
    // The two emitter kinds share this whole list: entries for gravity and for the radius are both
    // there, and just emitterType says which kind is meant. Each reader thus also meets the
    // entries of the other kind.
    particletest::Entries e = {
        {"maxParticles", plistInt(40)},           {"duration", plistReal(-1)},
        {"emitterType", plistInt(radial ? 1 : 0)}, {"particleLifespan", plistReal(0.5)},
        {"particleLifespanVariance", plistReal(0.1)}, {"angle", plistReal(90)},
        {"angleVariance", plistReal(10)},          {"speed", plistReal(100)},
        {"speedVariance", plistReal(5)},           {"gravityx", plistReal(0)},
        {"gravityy", plistReal(-50)},              {"startParticleSize", plistReal(8)},
        {"finishParticleSize", plistReal(-1)},     {"startColorRed", plistReal(1)},
        {"startColorAlpha", plistReal(1)},         {"finishColorBlue", plistReal(0.5)},
        {"blendFuncSource", plistInt(770)},        {"blendFuncDestination", plistInt(1)},
        {"maxRadius", plistReal(60)},              {"minRadius", plistReal(5)},
        {"rotatePerSecond", plistReal(30)},        {"positionType", plistInt(1)},
        {"textureFileName", plistString("spark.png")},
    };
    // Without picture data the key is left out altogether, which is a different case for the
    // reader than a key with an empty text.
    if (!imageData.empty()) e.push_back({"textureImageData", plistString(imageData)});
    return particletest::dictionary(e);
}

void plistSeeds() {
    // One small white picture serves all the seeds that embed their texture.
    const std::vector<uint8_t> png = tv2test::encodePNG(4, 4, 4, tv2test::solidPixels(4, 4, {255, 255, 255, 255}));
    seed("particle", "gravity.plist", tv2test::writePlist(particleDictionary(false, "")));
    seed("particle", "radial.plist", tv2test::writePlist(particleDictionary(true, "")));
    seed("particle", "embedded.plist", tv2test::writePlist(particleDictionary(false, particletest::base64(png, 60))));
    // The picture is compressed with gzip before base64 here, while the seed above holds the PNG
    // bytes directly, so both ways of unpacking are covered.
    seed("particle", "embedded_gzip.plist",
         tv2test::writePlist(particleDictionary(true, particletest::base64(particletest::gzip(png)))));

    using engine::PlistValue;
    // A rotated and trimmed frame: 16 by 16 of the picture is kept from a source of 18 by 18,
    // moved by 1 and -1. The numbers are texts in braces, so they have to be parsed a second time
    // after the property list itself.
    PlistValue::Dictionary frame = {{"frame", tv2test::plistString("{{0,0},{16,16}}")},
                                    {"offset", tv2test::plistString("{1,-1}")},
                                    {"rotated", tv2test::plistBool(true)},
                                    {"sourceSize", tv2test::plistString("{18,18}")}};
    PlistValue::Dictionary frames = {{"a.png", PlistValue::makeDictionary(frame)}};
    PlistValue::Dictionary metadata = {{"format", tv2test::plistInt(2)},
                                       {"textureFileName", tv2test::plistString("sheet.png")}};
    // An integer, a fraction and a text whose characters XML must escape.
    PlistValue::Array list = {tv2test::plistInt(1), tv2test::plistReal(2.5), tv2test::plistString("x&<y>")};
    PlistValue::Dictionary sheet = {{"frames", PlistValue::makeDictionary(frames)},
                                    {"metadata", PlistValue::makeDictionary(metadata)},
                                    {"list", PlistValue::makeArray(list)}};
    seed("plist", "sheet.plist", tv2test::writePlist(PlistValue::makeDictionary(sheet)));
    // Sprite sheets in the formats the frame cache reads: 2 (rotated, trimmed),
    // 3 (aliases, sprite sizes) and 0 (numbers).
    seed("sprite_sheet", "format2.plist", tv2test::writePlist(PlistValue::makeDictionary(
                                              {{"frames", PlistValue::makeDictionary(frames)},
                                               {"metadata", PlistValue::makeDictionary(metadata)}})));
    PlistValue::Dictionary format3 = {{"textureRect", tv2test::plistString("{{3,5},{4,6}}")},
                                      {"spriteSize", tv2test::plistString("{6,4}")},
                                      {"spriteOffset", tv2test::plistString("{-1,1}")},
                                      {"spriteSourceSize", tv2test::plistString("{10,8}")},
                                      {"textureRotated", tv2test::plistBool(true)},
                                      {"aliases", PlistValue::makeArray({tv2test::plistString("alias_a.png")})}};
    // The second frame has the members of format 2 although the sheet says format 3, so the reader
    // also meets a frame without the members it looks for.
    seed("sprite_sheet", "format3.plist",
         tv2test::writePlist(PlistValue::makeDictionary(
             {{"frames", PlistValue::makeDictionary({{"a.png", PlistValue::makeDictionary(format3)},
                                                     {"b.png", PlistValue::makeDictionary(frame)}})},
              {"metadata", PlistValue::makeDictionary({{"format", tv2test::plistInt(3)}})}})));
    // Here the values are plain numbers and not texts in braces. The vertical offset and the
    // original width are negative.
    PlistValue::Dictionary format0 = {{"x", tv2test::plistInt(1)},        {"y", tv2test::plistInt(2)},
                                      {"width", tv2test::plistInt(3)},    {"height", tv2test::plistInt(4)},
                                      {"offsetX", tv2test::plistInt(5)},  {"offsetY", tv2test::plistInt(-6)},
                                      {"originalWidth", tv2test::plistInt(-7)}, {"originalHeight", tv2test::plistInt(8)}};
    // The sheet has no metadata dictionary, so nothing in it names a format.
    seed("sprite_sheet", "format0.plist",
         tv2test::writePlist(PlistValue::makeDictionary(
             {{"frames", PlistValue::makeDictionary({{"old.png", PlistValue::makeDictionary(format0)}})}})));
    seed("plist", "particle.plist", tv2test::writePlist(particleDictionary(true, particletest::base64(png))));
}

// Effect packages from their readable sources, and the same images as LZSS
// streams behind the two-byte output size the lzss target reads.
void effectsSeeds(std::set<std::string>* tags) {
    // Builds each package image from its text source and uses it three times: as a seed of the
    // package reader, as a supply of dictionary words, and compressed as a seed of the
    // decompressor.
    const std::string dir = g_tests + "/fixtures/effects";
    static MIRNCore::Lzss lzss;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string path = entry.path().string();
        // The ending is nine characters long. The length is tested first because the subtraction
        // is unsigned and would wrap round for a shorter path.
        if (path.size() < 9 || path.compare(path.size() - 9, 9, ".vfxb.txt") != 0) continue;
        std::string image;
        try {
            // The builder reports a bad source by throwing. The error is counted with the path,
            // and the other packages are still built.
            image = effects_test::VfxbFromText(readWhole(path));
        } catch (const std::exception& e) {
            fail(path + ": " + e.what());
            continue;
        }
        const std::string stem = stemOf(path);
        seed("vfxb", stem + ".vfxb", image);
        // Takes the image's four-byte words at aligned places as tokens, leaving out the last
        // word: an image of 16 bytes gives those at 0, 4 and 8. Words that are not printable are
        // escaped when the dictionary is written.
        for (size_t at = 0; at + 8 <= image.size(); at += 4) tags->insert(image.substr(at, 4));
        // Keeps the length within 14 bits, at most 16383, and just that many bytes from the front
        // are compressed. An image of 20000 bytes gives 20000 - 16384 = 3616.
        const uint32_t n = uint32_t(image.size() & 0x3FFF);
        // The buffer has the largest size the encoder may need and is cut to the real size after
        // it succeeds.
        std::string packed(MIRNCore::Lzss::MaxEncodedSize(n), '\0');
        uint32_t packedSize = 0;
        if (n >= 2 && lzss.Encode(&packed[0], image.data(), n, packedSize)) {
            packed.resize(packedSize);
            // The size goes in front with its low byte first: 3616 is 0x0E20, so the bytes are
            // 0x20 and 0x0E. The braces make a string of these two characters, where parentheses
            // would read them as a count and a character.
            seed("lzss", stem + ".lzss", std::string{char(n & 0xFF), char(n >> 8)} + packed);
        }
        // Counts the packages that were built, so sources that all fail are reported below the
        // same way as an empty directory.
        ++count;
    }
    if (count == 0) fail("no effect package sources in " + dir);
}

// --- effect textures, archives, cue sheets, CSV files ------------------------

void textureSeeds() {
    using effects_test::DdsFields;
    using effects_test::WriteDds;
    using effects_test::WriteKtx;
    // Fills a header from the few values that differ between the seeds. A null fourCC stands for
    // uncompressed pixels, which the bit count and the masks then describe.
    auto dds = [](uint32_t w, uint32_t h, uint32_t mips, const char* fourCC, uint32_t bits, uint32_t red,
                  uint32_t alpha, bool cube) {
        DdsFields f;
        f.Width = w, f.Height = h, f.MipCount = mips, f.FourCC = fourCC, f.BitCount = bits;
        f.RedMask = red, f.AlphaMask = alpha, f.Cube = cube;
        // Just the 32-bit form sets green and blue here. Blue takes the place that red leaves
        // free: with red at 0x00FF0000 it is 0x000000FF, and otherwise it is 0x00FF0000.
        if (bits == 32) f.GreenMask = 0x0000FF00, f.BlueMask = red == 0x00FF0000 ? 0x000000FF : 0x00FF0000;
        return f;
    };
    struct Dds {
        const char* name;
        DdsFields fields;
        // The bytes of all mip levels and cube faces together. The table spells them out as a sum,
        // so the size can be checked against the picture's width, height and level count.
        size_t texelBytes;
    };
    // Compressed formats count whole 4 by 4 blocks. DXT1 at 3 by 5 needs 1 by 2 blocks of 8 bytes,
    // 16 in all, and its second level of 1 by 2 pixels one block, 8 more. The cube multiplies the
    // sum of its levels by six faces.
    const Dds files[] = {
        {"dxt1_3x5_2.dds", dds(3, 5, 2, "DXT1", 0, 0, 0, false), 16 + 8},
        {"dxt3_8x8_4.dds", dds(8, 8, 4, "DXT3", 0, 0, 0, false), 64 + 16 + 16 + 16},
        {"dxt5_cube_8x4_3.dds", dds(8, 4, 3, "DXT5", 0, 0, 0, true), 6 * (32 + 16 + 16)},
        {"rgba8888_4x4_2.dds", dds(4, 4, 2, nullptr, 32, 0x00FF0000, 0xFF000000, false), 64 + 16},
        {"rgba4444_2x2.dds", dds(2, 2, 1, nullptr, 16, 0x0F00, 0xF000, false), 8},
        {"rgba5551_2x2.dds", dds(2, 2, 1, nullptr, 16, 0x7C00, 0x8000, false), 8},
        {"alpha8_4x2.dds", dds(4, 2, 1, nullptr, 8, 0, 0xFF, false), 8},
        {"luminance8_cube_2x2.dds", dds(2, 2, 1, nullptr, 8, 0xFF, 0, true), 6 * 4},
    };
    for (const Dds& f : files) {
        std::vector<uint8_t> texels(f.texelBytes);
        // The odd step 29 gives 256 different values before the pattern repeats, so texels read
        // from a wrong place show up: the bytes start with 7, 36, 65.
        for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<uint8_t>(i * 29 + 7);
        seed("texture_file", f.name, bytes(WriteDds(f.fields, texels)));
    }
    // The numbers OpenGL gives these compressed formats, which a KTX header stores as the internal
    // format.
    const uint32_t kEtc1 = 0x8D64, kEtc2Rgba = 0x9278, kDxt1 = 0x83F1, kPvrtc4 = 0x8C02;
    // Two levels, each with its own fill byte: 8 by 4 pixels are two blocks of 8 bytes, and 4 by 2
    // pixels take one block.
    seed("texture_file", "etc1_8x4_2.ktx",
         bytes(WriteKtx(0, kEtc1, 8, 4, 1, {std::vector<uint8_t>(16, 1), std::vector<uint8_t>(8, 2)})));
    // Six faces, with the level sizes given per face: 8 by 8 pixels are four blocks of 8 bytes, 32
    // in all, and 4 by 4 pixels one block.
    seed("texture_file", "etc1_cube_8x8_keyvalue.ktx",
         bytes(WriteKtx(0, kEtc1, 8, 8, 6, {std::vector<uint8_t>(32, 1), std::vector<uint8_t>(8, 2)}, 8)));
    // The second level has 6 bytes, less than the 16 of one block in this format and not a
    // multiple of four, so both the size test and the padding between levels come into play.
    seed("texture_file", "etc2_rgba_4x4_odd_image.ktx",
         bytes(WriteKtx(0, kEtc2Rgba, 4, 4, 1, {std::vector<uint8_t>(16, 3), std::vector<uint8_t>(6, 4)})));
    seed("texture_file", "dxt1_4x4.ktx", bytes(WriteKtx(0, kDxt1, 4, 4, 1, {std::vector<uint8_t>(8, 5)})));
    seed("texture_file", "pvrtc4_8x8.ktx", bytes(WriteKtx(0, kPvrtc4, 8, 8, 1, {std::vector<uint8_t>(32, 6)})));
}

// An item is a path and its data, then optionally "scramble" and a group name. The first two are
// read with at(), which throws on a shorter item, while the optional ones become empty texts.
std::vector<uint8_t> archiveOf(const std::vector<std::vector<std::string>>& items) {
    cri::CpkWriter writer;
    // The archive writer knows no scrambling of its own. It is given the game's, the same one the
    // manifest is packed with below, so scrambled entries can be read back by the game's code.
    writer.setScrambler([](uint8_t* data, size_t size, const std::string& name) {
        scrambleBuffer(data, static_cast<int64_t>(size), name);
    });
    for (const auto& i : items) writer.add(i.at(0), i.at(1), i.size() > 2 ? i[2] : "", i.size() > 3 ? i[3] : "");
    return writer.build();
}

void archiveSeeds() {
    // The fixture archive, packed from its manifest as tv2pack packs it.
    const std::string packed = tv2fuzz::writableDir() + "common.cpk";
    std::string error;
    // packManifest takes the scrambler as a parameter too and reports a problem through error.
    if (!cri::packManifest(g_tests + "/fixtures/cri/common.manifest", packed,
                           [](uint8_t* data, size_t size, const std::string& name) {
                               scrambleBuffer(data, static_cast<int64_t>(size), name);
                           },
                           &error)) {
        // Leaves the function, so without the fixture archive none of the other archives is
        // written either.
        fail("cannot pack the fixture manifest: " + error);
        return;
    }
    // What the manifest cannot say: no entries, an empty file, a path twice,
    // groups (one of empty files only, one of names sharing their data).
    const std::string hello = readWhole(g_tests + "/fixtures/cri/src/hello.txt");
    cri::CpkWriter shared;
    shared.add("g/data.bin", hello, "", "shared");
    // The alias refers to the path added on the line before, so the two names share one piece of
    // data within a group.
    shared.addAlias("g/again.bin", "g/data.bin", "shared");
    // The name is also the seed's name. The archives are finished here, as shared.build() runs
    // after its entry and alias were added.
    const std::map<std::string, std::string> archives = {
        {"common.cpk", readWhole(packed)},
        {"empty.cpk", bytes(archiveOf({}))},
        {"empty_entry.cpk", bytes(archiveOf({{"a/empty.txt", ""}, {"b.txt", hello, "", "g"}}))},
        {"path_twice.cpk", bytes(archiveOf({{"x.txt", hello}, {"x.txt", "second", "scramble"}}))},
        {"groups.cpk", bytes(archiveOf({{"g/a.txt", "alpha", "", "battle"}, {"g/b.txt", "beta", "scramble", "battle"},
                                        {"g/empty.txt", "", "", "nothing"}, {"c.txt", hello}}))},
        {"aliases.cpk", bytes(shared.build())},
    };
    // The same archives go to both targets, one reading the archive itself and the other going
    // through the files in it.
    for (const char* target : {"cpk_archive", "archive_files"})
        for (const auto& [name, archive] : archives) seed(target, name, archive);
}

void cueSheetSeeds() {
    const std::string dir = g_tests + "/fixtures/cri/sheets";
    int n = 0;
    // Going through a directory that doesn't exist would throw. With this test it ends in the
    // failure message below, like a directory without sheets.
    if (fs::is_directory(dir)) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".acb") continue;
            // Two targets read the same sheets, so each sheet is written twice.
            for (const char* target : {"cue_sheet", "sound_players"})
                seed(target, entry.path().filename().string(), readWhole(entry.path().string()));
            ++n;
        }
    }
    if (n == 0) fail("no cue sheets in " + dir);
}

void csvSeeds() {
    const std::string table = readWhole(g_tests + "/fixtures/cri/src/table.csv");
    if (table.empty()) {
        fail("no CSV fixture");
        return;
    }
    // Two forms with uniform line ends are made from the fixture, which is also kept as it is.
    std::string lf, crlf;
    // All carriage returns go first. The CR LF form is then built from this result, so a line that
    // already ended in CR LF doesn't get a second CR.
    for (char c : table) {
        if (c != '\r') lf += c;
    }
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Takes off all line feeds at the end and nothing else, so a text ending in CR LF keeps its CR
    // as the last byte.
    std::string unfinished = table;
    while (!unfinished.empty() && unfinished.back() == '\n') unfinished.pop_back();
    seed("script_list", "demo", readWhole(g_tests + "/../demo/base/src/_script_list.csv"));
    // One field holds two slashes in the middle, so a reader that looks for comments has to tell
    // them from a comment's start. The last line has no line end.
    seed("script_list", "comment_in_field", "#ATB,a,b\r\n#SCR,Web,http://host/x,a\r\n#SCR,Two,b.txt,b,c");
    seed("csv_lines", "table.csv", table);
    seed("csv_lines", "table_lf.csv", lf);
    seed("csv_lines", "table_crlf.csv", crlf);
    seed("csv_lines", "table_unfinished.csv", unfinished);
    // A blank line in front, blank lines behind, and a single CR as the very last byte.
    seed("csv_lines", "table_blank_lines.csv", "\n" + table + "\r\n\n\r");
}

}  // namespace

// Loose sound files: the first byte picks mp3 (0) or wav (1), then the file.
void soundFileSeeds() {
    // The kind is made with a count, so the kind byte 0 is kept in front of the file's bytes.
    const auto withKind = [](char kind, const std::vector<uint8_t>& file) { return std::string(1, kind) + bytes(file); };
    seed("sound_durations", "tone.wav", withKind('\1', tv2test::wavFile(8000, 1200, true)));
    seed("sound_durations", "plain.wav", withKind('\1', tv2test::wavFile(22050, 441, false)));
    seed("sound_durations", "tagged.mp3", withKind('\0', tv2test::mp3File(3, true)));
    seed("sound_durations", "frames.mp3", withKind('\0', tv2test::mp3File(2, false)));
    // The kind byte is 2 here, while the other two mp3 seeds have 0.
    seed("sound_durations", "looped.mp3", withKind('\2', tv2test::mp3File(1, false)));
}

// Movie files: short and long movies, and one cut inside its header.
void movieSeeds() {
    seed("movie_file", "short.usm", tv2test::movieFile(30, 30, 640, 1136));
    seed("movie_file", "long.usm", tv2test::movieFile(1000000, 240, 8192, 8192));
    seed("movie_file", "odd_rate.usm", tv2test::movieFile(7, 24, 1, 1));
    const std::string whole = tv2test::movieFile(3, 60, 32, 32);
    // Keeps the word "size" and two more bytes, so the text ends inside that header line and
    // nothing of the movie behind it is left.
    seed("movie_file", "cut.usm", whole.substr(0, whole.find("size") + 6));
}

// Downloads: a path line as the server lists name files, then the body.
void downloadSeeds() {
    seed("download", "png", "a/b.png\n" + bytes(tv2test::encodePNG(2, 2, 4, tv2test::solidPixels(2, 2, {1, 2, 3, 255}))));
    seed("download", "csv", "mst/F_TEST_MST.csv\n1,2,3\n4,5,6\n");
    seed("download", "url", "https://cdn.example/resource/x.bin\n\x01\x02\x03");
    // The path ends in "..", so it names a directory above the one it starts in. The body is
    // ordinary, which leaves the path as the one odd thing.
    seed("download", "climb", "x/..\nbytes");
    // An empty directory name between two slashes, and a body of just four bytes.
    seed("download", "local", "dir//name.cpk\nTV2K");
}

// Scenario scripts: the fixture scripts of the script suite, as they are.
void scriptSeeds() {
    for (const char* name : {"story_intro.txt", "battle_triggers.txt", "stage_effects.txt", "characters.txt",
                             "talk_choice.txt", "mission_battle.txt", "trigger_queries.txt", "media_effects.txt"}) {
        const std::string text = readWhole(g_tests + "/fixtures/script/" + name);
        // A missing script is counted, and the loop goes on to the others.
        if (text.empty()) fail(std::string("missing script fixture ") + name);
        seed("script_text", name, text);
    }
}

// The harness mission's battle script (tests/battle_harness/mission): the
// spent-trigger lists its saves write, with every trigger spent and with
// every other one, and the defence end texts that name its regular events.
void missionScriptSeeds() {
    const std::string text = readWhole(g_tests + "/battle_harness/mission/mission_script.txt");
    if (text.empty()) fail("missing battle harness mission script");
    // A step of 1 marks all triggers, 2 every other one and 3 every third, starting with the first
    // each time: with seven triggers a step of 3 marks numbers 0, 3 and 6.
    for (int step : {1, 2, 3}) {
        {
            // A new script for each step, so the marks of the step before are gone. init sets the
            // script type before the commands are made from the text.
            CBtlScript script;
            script.init(CMissionScript::kScriptType);
            script.makeCmdList(text);
            // A reference into the script, so it must not be used after the block that holds the
            // script.
            const CScript::CmdList& triggers = script.getTriggerList();
            for (size_t i = 0; i < triggers.size(); i += static_cast<size_t>(step))
                triggers[i]->flags |= CScript::kCmdFired;
            // Reads the marks set above. They are set by hand, so no battle has to run for the
            // list to be written.
            seed("trigger_disable_list", "harness_every_" + std::to_string(step), script.makeTrgEvtDisableList());
        }
        // Stands after the block, so the script is already gone when the pool lets go of its
        // nodes.
        engine::AutoreleasePool::getInstance()->clear();  // the script's nodes were made autoreleased
    }
    // Forms the writer above doesn't give on its own: an unknown key, an index that is a word, an
    // empty tag, and indexes that are too large and negative.
    seed("trigger_disable_list", "other_forms", "FOO:1,IDX:abc,TAG:,IDX:99,IDX:-1,TAG:boss");
    // Declared outside the block, as the numbers are needed after the script is gone.
    std::vector<int> regular;
    {
        CBtlScript script;
        script.init(CMissionScript::kScriptType);
        script.makeCmdList(text);
        // Collects the first parameter of each regular event as a number, in script order.
        for (const auto& head : script.getTriggerList())
            if (head->type == SCMD_EVT_BTL_REGULARLY)
                regular.push_back(scriptInt(CScript::paramAt(CScript::getParams(head->text), 0)));
    }
    engine::AutoreleasePool::getInstance()->clear();
    if (regular.size() < 2) fail("the harness mission script has fewer than two regular events");
    // Two clauses joined by "&", each a number, "$" and an event of the script, so the text names
    // events that exist.
    const std::string two = "50$" + std::to_string(regular[0]) + "&80$" + std::to_string(regular[1]);
    // The results lie above both clause numbers 50 and 80, between them, and below both, so each
    // outcome has its own seed. The result is the first byte.
    for (int result : {85, 60, 40}) seed("defence_end_text", "harness_" + std::to_string(result), std::string(1, char(result)) + two);
    // Clauses with an empty side, without an event, with nothing between two separators, with one
    // separator too many, and with a negative number.
    seed("defence_end_text", "odd_clauses", std::string(1, char(100)) + "$&50&&x$3$4&-1$" + std::to_string(regular[0]));
}

// Script layout tables: the four fixture tables of the script suite, as they are.
void scriptLayoutSeeds() {
    for (const char* name : {"lot_navinat_tv2.csv", "lot_edgeanme.csv", "lot_window.csv", "lot_paramtbl.csv"}) {
        const std::string text = readWhole(g_tests + "/fixtures/script/" + name);
        if (text.empty()) fail(std::string("missing script layout fixture ") + name);
        seed("script_layout", name, text);
    }
}

// Web view links: a page of the game's host and a foreign one, each command.
void webCommandSeeds() {
    const std::pair<const char*, const char*> links[] = {
        {"browser", "tv2call://openbrowser=https//host.test/path?friend_id="},
        {"browser_colon", "tv2call://openbrowser=http://host.test/a"},
        {"summon", "tv2call://movescene=4230,param=7"},
        {"account", "tv2call://movescene=140"},
        {"mail", "tv2call://movescene=9000"},
        {"sibling", "tv2call://startvq1"},
        {"close", "tv2call://webviewclose"},
    };
    // Each command is tried from two pages. The page is the first line and the link the second.
    for (const auto& [name, link] : links) {
        seed("web_command", std::string(name) + "_game", std::string("https://tv2-game.test/tv2/app/notice\n") + link);
        // The game's host name stands before "@" here. By the rules of URLs that part is user
        // information, and the host is what follows, so a test on how the address begins would
        // take the wrong page for the game's.
        seed("web_command", std::string(name) + "_foreign", std::string("https://tv2-game.test@evil.test/\n") + link);
    }
}

// Effect tables' texts: a group's effect list, its sounds and its shake, one a line.
void effectTextSeeds() {
    // Three lines per text, joined by line feeds. The short entries leave out fields, whole
    // entries and numbers, so each line's reader meets gaps.
    const std::pair<const char*, const char*> texts[] = {
        {"band", "0:1001:150:2:2:3:0:-10\n12:305,12:-1\n0:1:10:0:3:30"},
        {"jitter_flips", "0:1:100:1:1:1:0:0:1:0:30:20:10,4:1001:80:3:6:5:-2:2\n0:5,4\n6:2:1:2:0:60:30"},
        {"short_entries", "0:1001:150::2:3:0:-10,1:1001,,\n,,4:9,\n7,0:3:1"},
    };
    for (const auto& [name, text] : texts) seed("effect_texts", name, text);
}

// Skill descriptions with parameter tokens over effect parameter texts.
void skillDescSeeds() {
    // In the limits text 5000 times 2000000 is 10000000000, above 2147483647, and -2147483648 less
    // 1 is below the 32-bit range. The out_of_range tokens name processes and parameters that
    // aren't there, divide by zero, and end without a bracket.
    const std::pair<const char*, const char*> texts[] = {
        {"tokens", "2:Deals <1:2>% damage,<1:1,/10> turns<br> left,Heals <2:1,*3>\n1:0:120:0:10@-250:5,3:1:0:0:40"},
        {"out_of_range", "<1:3>,<2:1>,<x>,<0:1>,<1:2,/0>,<1:2\n1:0:0:0:5"},
        {"limits", "<1:1,*2000000>,<2:1,-1>\n1:0:0:0:5000,1:0:0:0:-2147483648"},
        {"pet", "Learns <1><br> and <02>\n"},
    };
    // masterSeeds writes to this target as well. Its names end in "_" and a number, which none of
    // these do.
    for (const auto& [name, text] : texts) seed("skill_desc", name, text);
}

// The selector byte ("0" the comma text, "1" the key-value text), then the text.
void reinforcementTextSeeds() {
    // The selector is the digit as a character, not a byte of that value. The names hold %2C and
    // %3A, an escaped comma and colon, which must be split around first and turned back
    // afterwards.
    const std::pair<const char*, const char*> texts[] = {
        {"csv", "0Mia%2Cx,501,88,3,12,8,2,45,F501,1,1700000000,10,1234,45,10,3,900,300,200,100,1,2,3,4,5:0:7,"
                "31:32,2,1,1,40,12,"},
        {"csv_short", "0 ,501,88, ,2,45,F501,1,1700000000,"},
        {"json", "1B5JQyV8j:A%2Ch7eY3sAK%3Ax,h7eY3sAK:501,R23mqHGt:3,12,f91oUy7C:31,32,Ge8Yo32T:5$0$7,I74yGSbX:12"},
    };
    for (const auto& [name, text] : texts) seed("reinforcement_texts", name, text);
}

// Mission drop texts as the server writes them, and short or broken ones.
void missionDropSeeds() {
    // The last text is a plain reward list without any battle, and the short one leaves out fields
    // between all the separators at once.
    const std::pair<const char*, const char*> texts[] = {
        {"two_battles", "1|0:1001:5:1| @2| |0/1/1:0:300-1/1/4:0:5001:2"},
        {"mimic", "3|1:2002:10:2:sk1|2/2/9:1:abc-0/1/3:0:40"},
        {"short", "1|0:77@2| |0/1-/@@|4|:::"},
        {"rewards", "30:500,99:1,71:20,70"},
    };
    for (const auto& [name, text] : texts) seed("mission_drops", name, text);
}

// Clear lists, conditions and reward names as the requirement dialog reads
// them, and repeated, empty or broken ones.
void missionRequirementSeeds() {
    // A clear list, a condition and a reward name joined by bars. The broken text ends after two
    // bytes of a three-byte character and has a bracket that is not closed.
    const std::pair<const char*, const char*> texts[] = {
        {"sorted", "3,1|Beat <boss>|Fire Stone"},
        {"japanese", "1,2,3|<\xE7\xAB\x9C\xE7\x8E\x8B>\xE3\x82\x92\xE5\x80\x92\xE3\x81\x99|\xE7\x82\x8E\xE3\x81\xAE\xE5\x89\xA3"},
        {"repeated", "1,1,2|<a><b>|x"},
        {"empty", ",,3|Clear in <5> turns|"},
        {"broken", "2,x,-1|<open|\xE7\x82"},
    };
    for (const auto& [name, text] : texts) seed("mission_requirement_texts", name, text);
    // Numbers at their limits: 1e400 is more than a double can hold, 1e308 still fits, and the
    // twenty nines are more than 64 bits can hold.
    const std::pair<const char*, const char*> quelhun[] = {
        {"achievements", "3,1,5"}, {"all", "1,2,3,4,5,6,7,8,9"}, {"time", "1:05.3"},
        {"edge", "0:59.999"},      {"broken", ",x,-2,1e400"},    {"huge", "99999999999999999999:1e308"},
    };
    for (const auto& [name, text] : quelhun) seed("quelhun_texts", name, text);
    // The Quelhun top: a period, then a rank and a result text per mission.
    const std::pair<const char*, const char*> rows[] = {
        {"held", "2024-05-31 23:59:59\n12\n184200\n1000000\n01:42.35"},
        {"short", "ab\n0\n\n-5\n-"},
        {"japanese", "\xE6\x9C\x88\xE6\x9C\xAB\xE3\x81\xBE\xE3\x81\xA7\n999999\n\xE7\x82\x8E\n2147483647\n1:05.3"},
        {"empty", ""},
    };
    // Five lines a row: the period, the rank and three more. The short text has an empty line and
    // a negative number, and the empty one has no lines.
    for (const auto& [name, text] : rows) seed("quelhun_list_rows", name, text);
    // The book rows' descriptions: width / 4, height and font size bytes, then the text.
    const std::pair<const char*, std::string> books[] = {
        {"lines", std::string("\x64\x28\x14") + "Win ten battles<br>in the desert<br>at night"},
        {"long", std::string("\x32\x14\x14") + std::string(80, 'a')},
        {"wide", std::string("\x32\x14\x14") + "\xE7\xAB\x9C\xE7\x8E\x8B\xE3\x82\x92\xE5\x80\x92\xE3\x81\x99\xE7\x82\x8E\xE3\x81\xAE\xE5\x89\xA3\xE7\xAB\x9C\xE7\x8E\x8B"},
        {"broken", std::string("\x08\x00\x3f") + "\xE7\x82 cut \xF0\x9F\x98 <br"},
        {"fits", std::string("\xff\xff\x01") + "Short"},
    };
    // Width is stored as a quarter to fit in a byte: in the first text 0x64 is 100, so the box is
    // 400 wide, with a height of 40 and a font size of 20. The long text has 80 letters without a
    // space for a box 200 wide.
    for (const auto& [name, text] : books) seed("book_descriptions", name, text);
    // The result step's: a count byte, then before, clear, comments and a text.
    const std::pair<const char*, std::string> states[] = {
        {"three", std::string("\x03") + "1|1,3|done,,done|Beat <boss>"},
        {"ten", std::string("\x0a") + "2,10|3,10,2|a,b,c|<\xE7\xAB\x9C>"},
        {"outside", std::string("\x02") + "0,5,-1|9,,x|,|<open"},
        {"none", std::string("\x00") + "1|1||"},
    };
    // The count and the lists need not agree: the second text says ten and has two or three
    // entries in its lists, and the third lists numbers outside its count of two.
    for (const auto& [name, text] : states) seed("result_challenge_states", name, text);
    // The bonus step's: a switch byte, the clear bonus list, the sets' entries.
    const std::pair<const char*, std::string> bonuses[] = {
        {"demo", std::string(1, '\0') + "1,2|90:0:50:0,10:1001:1:1|30:0:1000:0,70:0:300:0"},
        {"switch", std::string("\x02") + "1,2,3|90:0:5:0|30:0:10:0|70:0:1:0"},
        {"repeated", std::string(1, '\0') + "2,2,9,x|20:31:2:0|21:1:1:0,11:5:1:60"},
        {"broken", std::string("\xff") + ",,1|90:x:1,:::,30:0|"},
    };
    // The repeated text names bonuses twice, one of them beyond the others and one as a letter.
    // The broken one has entries of nothing but separators and a piece that stops after two
    // fields.
    for (const auto& [name, text] : bonuses) seed("bonus_rows", name, text);
}

// Arms' skill list texts: the demo arms', out of order, short entries, and broken ones.
void armsSkillListSeeds() {
    // Entries of three numbers split by colons. The mixed list is not in order, so sorting
    // matters, and the broken one has empty entries, letters and missing fields.
    const std::pair<const char*, const char*> texts[] = {
        {"demo", "1:501:0,5:502:0,10:503:0"},
        {"mixed", "10:501:0,3:502,20:503:1"},
        {"unknown", "5:503:0,1:999:0,2:1:0:7"},
        {"broken", ",,::,1::,x:y:z,:501:"},
    };
    for (const auto& [name, text] : texts) seed("arms_skill_list", name, text);
}

// The units' QB exp texts of a mission's result, and short or broken ones.
void unitsQbExpSeeds() {
    // A unit and its amount. The short text has an entry without an amount, one without either,
    // one without a unit and one with a field too many.
    const std::pair<const char*, const char*> texts[] = {
        {"two_units", "u1:30,u2:40"},
        {"summoners", "-1:120,-2:0,1001:15"},
        {"short", "u1,:,u2:,:9,u3:x:4"},
    };
    for (const auto& [name, text] : texts) seed("units_qb_exp", name, text);
}

// Script message texts; four bytes first: rectangle x, width, options, font size.
void scriptMarkupSeeds() {
    // The four leading bytes are given with their length, since some are zero: the first text has
    // 16, 48, 0 and 24. The last text cuts a four-byte character in half and ends inside a size
    // tag.
    const std::pair<const char*, std::string> texts[] = {
        {"styles", std::string("\x10\x30\x00\x18", 4) +
                       "<size=48>abc<br></size>abcde<anchor=center><color=ff0000>red</color><shadow>dark</shadow>"},
        {"cues", std::string("\x00\x40\x04\x18", 4) + "abcde<wait=10>fghij<speed=0>klm</speed>no<MESBGM_A><MESSE_1>"},
        {"names", std::string("\x08\x0a\x01\x38", 4) +
                      "\xF0\x9F\x98\x80\xE3\x81\x82\xC3\xA9<br>ab\xF0\x9F<\x80<><size=9999"},
    };
    for (const auto& [name, text] : texts) seed("script_markup", name, text);
}

// Typed texts as the input rules' suite tries them; the first byte is the
// limit times 8 plus the mode.
void typedTextSeeds() {
    // 0x51 is 81, which is 10 * 8 + 1: a limit of ten in mode 1, for a text of twelve characters.
    // 0xA3 is 163, or 20 * 8 + 3. The marked text starts with a UTF-8 byte order mark and ends
    // within a character.
    const std::pair<const char*, std::string> texts[] = {
        {"kanji", std::string("\x51") + "漢漢漢漢漢漢漢漢漢漢漢漢"},
        {"fullwidth", std::string("\xA3") + "ａｂｃ１２３"},
        {"marked", std::string("\xA0") + "\xEF\xBB\xBF" "ab\xE6\xBC"},
        {"forbidden", std::string("\xA4") + "black★star a>b \\ \"hi\" \xF0\x9F\x8D\xA3〃㈱"},
        {"symbols", std::string("\xA4") + "a'*>,<#\"b-c dゔかゕゖ\x80"},
        {"spaces", std::string("\xA1") + "　　　ｱｲあア、。abc-123"},
    };
    for (const auto& [name, text] : texts) seed("typed_text", name, text);
}

// Helper list texts: the three kinds, a fourth unit, other kinds, broken entries.
void reinTextSeeds() {
    // The full text has four units of kind 10, one more than the profile's entries suggest, and
    // the broken one has missing kinds, missing ids and an id with a colon in it.
    const std::pair<const char*, const char*> texts[] = {
        {"profile", "1:p,10:q,10:r"},
        {"full", "1:a1,2:a2,10:u1,10:u2,10:u3,10:u4"},
        {"other_kinds", "3:x,7:y,10:"},
        {"broken", ":,1,,10:a:b,2:"},
    };
    for (const auto& [name, text] : texts) seed("rein_text", name, text);
}

// Profile texts: face, titles, colour and a challenge condition joined by "|".
void profileTextSeeds() {
    // Four parts joined by bars. The short text has the face alone, and the broken one has empty
    // pieces and brackets that don't pair up.
    const std::pair<const char*, const char*> texts[] = {
        {"unit_face", "10,10011|3,9,5|300,20,7|Defeat <5> enemies"},
        {"summoner_face", "1,100102,1,2,|1,2|10,20,30|<火属性>で<3>ターン以内"},
        {"short", "10|||"},
        {"broken", ",,|,,x|a,b|><<a>b>"},
    };
    for (const auto& [name, text] : texts) seed("profile_texts", name, text);
}

// Every reward text of the reply fixture sources (the mail and reward groups'
// "Zh9D4J7g"), behind a byte for the mail's summoner and kind, and a few
// short or broken ones.
void collectRewardTexts(const picojson::value& v, std::set<std::string>* texts) {
    if (v.is<picojson::object>()) {
        for (const auto& [k, member] : v.get<picojson::object>()) {
            // The text is taken only when the member is a string. The search goes on into the
            // member in any case, so groups nested deeper are found too.
            if (k == "Zh9D4J7g" && member.is<std::string>()) texts->insert(member.get<std::string>());
            collectRewardTexts(member, texts);
        }
    } else if (v.is<picojson::array>()) {
        for (const auto& e : v.get<picojson::array>()) collectRewardTexts(e, texts);
    }
}

void mailRewardSeeds() {
    // Starts with the hand-written texts and adds those of the replies. The set drops repeats, so
    // a text found in several replies gives one seed.
    std::set<std::string> texts = {"20:1:3", "30:0:500", "70", "20:1", ",20:1:1", "98:3:7,99:1:2,32:0:5"};
    for (const auto& path : gameserver::listFixtureSources(g_tests + "/fixtures/protocol")) {
        picojson::value src;
        // A source that doesn't parse is passed over in silence, as replySeeds has already
        // reported the same files.
        if (picojson::parse(src, readWhole(path)).empty()) collectRewardTexts(src, &texts);
    }
    // Numbers follow the sorted order of the texts, so a new text in a fixture moves the names of
    // those sorted after it.
    int n = 0;
    for (const std::string& text : texts) {
        // The first byte changes between 0 and 5 from text to text, so both settings are in the
        // corpus without doubling it.
        seed("mail_rewards", "rewards" + std::to_string(n), std::string(1, static_cast<char>(n % 2 == 0 ? 0 : 5)) + text);
        ++n;
    }
}

// The contents texts of the demo's mail replies (the present box the host
// opens) and of the reply fixtures, each behind a byte for the function type,
// receive state and units received before, and a few texts the check meets
// at its limits: two diamond contents, units over the box, a broken entry.
void mailPossessionSeeds() {
    // Several texts carry one content in two entries, 60000 twice or 499 and 2, so that a sum over
    // the entries counts and not just one entry's amount.
    std::set<std::string> texts = {"90:0:60000,90:0:60000", "10:10011:3,10:10011:3", "20:1:92,20:1:1",
                                   "22:2:10,20:1:30", "30:0:499,30:0:2", "23:1:1,50:0:9,98:3:7,99:1:2", "::,30,7:x:y"};
    // The demo replies come from outside the tests directory. Both directories feed one set, so a
    // text they share is written once.
    for (const std::string& dir : {g_tests + "/../demo/replies", g_tests + "/fixtures/protocol"}) {
        for (const auto& path : gameserver::listFixtureSources(dir)) {
            picojson::value src;
            if (picojson::parse(src, readWhole(path)).empty()) collectRewardTexts(src, &texts);
        }
    }
    int n = 0;
    for (const std::string& text : texts) {
        // Three bytes in turn: contents0 gets 1, contents1 gets 0x32, contents2 gets 8, and
        // contents3 starts again with 1.
        const char first = static_cast<char>(n % 3 == 0 ? 1 : n % 3 == 1 ? 0x32 : 0x08);
        seed("mail_possession", "contents" + std::to_string(n), std::string(1, first) + text);
        ++n;
    }
}

// Player status texts as a suspend record holds them: a transformed unit, a
// changed guest, a short one and one with the record's next part.
void playerStatusSeeds() {
    // The short text stops after its second field, and the last one runs on into a comma and
    // another part, so the reader has to know where the status ends.
    const std::pair<const char*, const char*> texts[] = {
        {"trance", "10011:2.5:0::"},
        {"guest", "10010:0:700:4_20001:"},
        {"short", "10011:3"},
        {"next_part", "10011:1:0: ,x"},
    };
    for (const auto& [name, text] : texts) seed("battle_player_status", name, text);
}

// The enemy side's texts: a monster in break, a short status, the manager's
// seven fields with a fractional clock offset, hit drops and the on-death
// text with its treasure part, and AI texts whole and cut short.
void monsterTextSeeds() {
    // Whole texts have a short partner that ends early, and the hit drops include an entry of
    // separators alone between good ones.
    const std::pair<const char*, const char*> texts[] = {
        {"status", "1:2.5:31:1:,"},
        {"status_short", "1:1.5"},
        {"manager", "2,5,3,9,120,12.75,4,"},
        {"manager_short", "2,7"},
        {"hit_drops", "50:1:100,:::,20:2:7:3,50:1"},
        {"on_dead", "1:2@1@item10@3:3@1@item11@1,2:1@5@item12@1|1:2@900@1@item20@1"},
        {"ai", "0:1:0:3:-1:-1:,1#1#2#3#,1:0:0:2:0:0:0:,70#0#0#30#0#0#0#0#45#:72#1#2#3#4#5#6#7#28#,"},
        {"ai_short", "5:6:,1#1#2"},
    };
    for (const auto& [name, text] : texts) seed("battle_monster_texts", name, text);
}

// The arena opponent's texts: hit drops with a skipped and a short entry,
// drop informations whole and short, and storm deck numbers.
void arenaTextSeeds() {
    // The second hit drop is empty and the third lacks its last two fields. The deck number comes
    // once clean and once with letters behind its digits.
    const std::pair<const char*, const char*> texts[] = {
        {"hit_drops", "12.5:2:77:3,:::,40:1"},
        {"drop_info", "2:1:500:1"},
        {"drop_info_short", "2:1:500"},
        {"storm_deck", "40"},
        {"storm_deck_word", "40abc"},
    };
    for (const auto& [name, text] : texts) seed("battle_arena_texts", name, text);
}

// The arena season: both dates, a closed arena, a date without seconds and
// a date inside other text.
void arenaSeasonSeeds() {
    // Two lines, the opening and the closing date. The closed text is a line feed alone, so both
    // dates are empty.
    const std::pair<const char*, const char*> texts[] = {
        {"open", "2024-03-05 18:30:00\n2024-04-02 12:00:00"},
        {"closed", "\n"},
        {"no_seconds", "2024-03-05 18:30\n2024-04-02 12:00:00"},
        {"inside_text", "from 2024-3-5 8:30:05 on\n"},
    };
    for (const auto& [name, text] : texts) seed("arena_season_dates", name, text);
    {
        const std::vector<std::pair<std::string, std::string>> banners = {
            {"square", "40,100#0,0:200,0:200,100:0,100\nbanner.png,flash.png\n100\n100,50,250,50,0,0"},
            {"l_shape", "0,0#0,0:100,0:100,100:200,100:200,200:0,200\nb.png\n5\n50,150,150,50,100,100"},
            {"plain", "120,300\nsummon_gacha.png\n\n0,0,200,100,201,50"},
            {"bad", "x,y#:,:a,b\n,\n-3\n-1,-1"},
        };
        // The plain banner has no "#" part, and the last one has letters for numbers, a point
        // without a partner and a negative time.
        for (const auto& [name, text] : banners) seed("summon_banner_texts", name, text);
    }
    {
        // read bits, seen bits, switch index, kind, display date, now.
        const std::vector<std::pair<std::string, std::string>> bits = {
            {"second_digit", "0400\n0000\n5\n0\n2016-03-01\n1456790400"},
            {"past_end", "0400\n04\n16\n1\n2016-03-01 12:00:00\n0"},
            {"other_kind", "ffff\nffff\n3\n2\n2015-12-31\n-1"},
            {"not_hex", "0g00\nzz\n4\n1\n-\n"},
            {"negative", "8\n8\n-1\n0\n\n"},
        };
        // A hex digit holds four switches, so index 5 falls in the second digit. Four digits hold
        // the indexes 0 to 15, which puts 16 just past the end of the first text.
        for (const auto& [name, text] : bits) seed("notice_switch_bits", name, text);
    }
}

// The ABP breakdown of a won arena battle: the three categories of the
// window's example, a short pair, huge and negative values, an empty text.
void arenaBreakdownSeeds() {
    // The huge text has 2147483647 twice, which adds up to 4294967294 and no longer fits in 32
    // bits, and a -2147483648 beside them.
    const std::pair<const char*, const char*> texts[] = {
        {"example", "0:30,21:50,99:10"},
        {"all_kinds", "0:1,5:2,20:3,30:4,8:5"},
        {"short_pair", "30:40,5,,7:"},
        {"huge", "99:2147483647,0:2147483647,1:-2147483648"},
        {"drops", "10:1:1,1:10011:1,2:20001:3"},
        {"empty", ""},
    };
    for (const auto& [name, text] : texts) seed("arena_abp_breakdown", name, text);
}

// Writes the seeds first and the dictionaries after them, because the tokens are gathered while
// the seeds are made. Exits with 2 on a wrong call, 1 if anything failed and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <out-dir> [<tests-dir>]\n");
        return 2;
    }
    g_out = argv[1];
    const char* env = std::getenv("TV2_TEST_SOURCE_DIR");
    // An argument wins over the environment, and a variable that is set but empty counts as not
    // set.
    g_tests = argc > 2 ? argv[2] : (env && *env ? env : "tests");
    // Has to come before the seed functions: they use the writable directory, the host Java side
    // and the game's own writers.
    tv2fuzz::setUpGame();

    // tags gathers the keys of the replies and keys those of the master tables. They stay apart
    // because the master dictionaries take just the second set.
    std::set<std::string> tags, keys;
    replySeeds(&tags);
    masterSeeds(&keys);
    requestSeeds();
    imageSeeds();
    fontSeeds();
    plistSeeds();
    // Kept apart from the two sets above, as these are binary words that would be of no use in a
    // JSON dictionary.
    std::set<std::string> effectTags;
    effectsSeeds(&effectTags);
    textureSeeds();
    archiveSeeds();
    cueSheetSeeds();
    csvSeeds();
    uiSeeds();
    edgeAnimeSeeds();
    ssbpSeeds();
    downloadSeeds();
    scriptSeeds();
    missionScriptSeeds();
    webCommandSeeds();
    scriptLayoutSeeds();
    soundFileSeeds();
    movieSeeds();
    effectTextSeeds();
    skillDescSeeds();
    reinforcementTextSeeds();
    missionDropSeeds();
    missionRequirementSeeds();
    unitsQbExpSeeds();
    armsSkillListSeeds();
    scriptMarkupSeeds();
    typedTextSeeds();
    reinTextSeeds();
    mailRewardSeeds();
    mailPossessionSeeds();
    playerStatusSeeds();
    profileTextSeeds();
    monsterTextSeeds();
    arenaTextSeeds();
    arenaSeasonSeeds();
    arenaBreakdownSeeds();

    // A copy, so the reply targets get both sets while keys itself stays as it is for the master
    // targets below.
    std::set<std::string> replyTokens = tags;
    replyTokens.insert(keys.begin(), keys.end());
    for (const char* t : {"reply", "reply_body", "suspend_lines", "gameserver_request", "reply_worker"})
        dictionary(t, {"json"}, replyTokens);
    for (const char* t :
         {"mst_lines", "unit_msts", "system_msts", "item_msts", "ai_reward_msts", "presentation_msts", "define_mst",
          "resource_mst", "quest_msts", "pet_book_msts", "town_msts"})
        dictionary(t, {"json"}, keys);
    // The JSON part by itself, without tokens.
    dictionary("host_stores", {"json"}, {});
    dictionary("device_identity", {"json"}, {"android_id", "device_id", "name", "password"});
    // The last three tokens are the escaped forms of the percent sign, the comma and the colon,
    // which separate entries when they stand bare.
    dictionary("saved_settings", {}, {"keychain_data_handle_name", "keychain_data_contact_id",
                                      "keychain_data_model_change_cnt", "keychain_data_title_info", "sort_order",
                                      "sort_state", "%25", "%2C", "%3A"});
    // Takes the text for an empty slot from the class itself, so the token changes along with the
    // format.
    dictionary("battle_item_slots", {}, {BattleEquipItemInfoList::EMPTY_TEXT, ":", ",", "-", "2147483647"});
    dictionary("battle_unit_states", {}, {":", "#", "|", ",", "-1", "-255", "2.5"});
    dictionary("host_taps", {}, {":", ",", "@", ">", "~", "#", "\n", "-640", "10000"});
    // The last token announces 1048577 parts, one more than 2 to the power of 20, with nothing
    // behind it.
    dictionary("devtalk", {}, {"\r\n", "*2\r\n", "+REQ ", "+RES ", "$-1\r\n\r\n", "REQ END 1", "REQ NOW 1", "ECHO",
                               "FILE", "HELLO", "HELP", "VIRTUAL_FILE", "LIST", "GET", "ADD", "*1048577\r\n"});
    dictionary("battle_unit_texts", {}, {":", "$", "|", ",", "&", "#", "-1", "123.75"});
    dictionary("battle_xqb_cutin_groups", {}, {"|", ":", ",", "@", "-1", "0", "120", "-20"});
    dictionary("battle_xqb_combo", {}, {"P|", "I|", "C|", "|", ":", ",", "$", "\n", "3001", "5001", "17", "-1"});
    dictionary("battle_unit_event", {}, {"MOVETO", "MOVEBY", "ATKMISS", "DEFPARRY", "ON", "DEFAULT", "SCREEN",
                                         "IDLE", "MOVE", "SCRIPT3", "$", "|", "1e9", "-0.5"});
    dictionary("buff_sheet_texts", {}, {"<param=", ">", "<br>", ":", ",", "99", "100", "109", "-1", "nan"});
    dictionary("buff_sheet_resist", {}, {",", "-", "+", " ", "0", "2147483647", "-2147483648", "1e3", "0x10"});
    dictionary("evo_texts", {}, {":", ",", "\n", "30,", "10:", "20:", "22:", "23:", "-1", "2147483647"});
    dictionary("recipe_texts", {}, {":", ",", "\n", "-1", "1001", "20:", "21:", "30:0:", "-2147483648", "2147483647"});
    dictionary("suspend_groups", {"json"}, {"@", "%40", "%25", "%2C", "%3A", "none", "VERSION", "SERIF_LOG", "SKILL_LOG",
                                            "BATTLE_STATE_READY", "SPD_KEY_SCRIPT_INFO", "BATTLE_MANAGER_INFO"});
    // The key-value store's seed is made from the constants, so their names are useful tokens for
    // its XML too.
    dictionary("user_default", {"xml"}, keys);
    dictionary("image", {"png"}, {});
    dictionary("bmfont", {"fnt"}, {});
    dictionary("glyph_table", {"fnt"}, {});
    dictionary("markup_text", {}, {"<br>", "<center>", "</center>", "<left>", "<right>", "</right>", "<color=",
                                   "</color>", "<size=", "</size>", "<param=", "<param=name>", "<param=loop>", ":",
                                   "\xE3\x80\x81", "\xE3\x80\x82"});
    dictionary("plist", {"plist"}, {});
    dictionary("sprite_sheet", {"plist"}, {"frames", "metadata", "format", "frame", "offset", "rotated", "sourceSize",
                                           "textureRect", "spriteSize", "spriteOffset", "spriteSourceSize",
                                           "textureRotated", "aliases", "{{0,0},{4,4}}", "{1,-1}"});
    dictionary("particle", {"plist"}, {});
    // The words come from the package images themselves, so there is no static part to keep up to
    // date.
    dictionary("vfxb", {}, effectTags);
    dictionary("texture_file", {"texture"}, {});
    dictionary("cpk_archive", {"cpk"}, {});
    dictionary("archive_files", {"cpk"}, {});
    dictionary("sound_durations", {"sound"}, {});
    dictionary("cue_sheet", {"cue_sheet"}, {});
    dictionary("movie_file", {}, {"TV2USM 1\n", "frames ", "rate ", "size ", " ", "\r\n"});
    dictionary("sound_players", {"cue_sheet"}, {});
    dictionary("ssbp", {}, {"TV2SS 1\n", "cellmap ", "cell ", "anime ", "label ", "user ", "part ", "key ", " x ", " y ",
                            " sx ", " sy ", " rot ", " alpha ", " cell ", " hide ", "JMP1:", "PAUSE", " -1"});
    // Fixed separators, labels and two numbers far outside the 32-bit range. The command names are
    // added below.
    std::set<std::string> scriptWords = {"*", "#", "param=", ",type=", "MESTRG,", "LOAD_0000,", "<rep_handlename>", "SW$", "RUNTIME",
                                            "KICK$", "SKIPFADE", "START", "END", "ON",
                                            "1e30", "-3e9"};
    // Starts at 1, so number 0 gives no token, and takes the names from the script class, so a
    // command added there gets into the dictionary by itself.
    for (int no = 1; no < kScriptCommandCount; ++no) scriptWords.insert(CScript::GetCmdName(no));
    dictionary("script_text", {}, scriptWords);
    dictionary("web_command", {}, {"tv2call://", "openbrowser=", "movescene=", "startvq1", "webviewclose", "http//",
                                   "https//", "http://", "https://", ",param=", "?friend_id=", "@", ":8080", "[::1]",
                                   "4230", "140", "9000", "\\"});
    dictionary("effect_texts", {}, {":", ",", "\n", "-1", "1001", "::"});
    dictionary("mission_drops", {}, {"@", "|", " ", "-", "/", ":", ",", "4:0:", "/2/"});
    // The last token is the full-width question mark, three bytes that random changes would hardly
    // put together.
    dictionary("mission_requirement_texts", {}, {"|", ",", "<", ">", "1", "2", "3", "\xEF\xBC\x9F"});
    dictionary("quelhun_texts", {}, {",", ":", ".", "-", "e308", "nan", "inf", "59.999"});
    dictionary("quelhun_list_rows", {}, {"\n", "-", ":", " ", "999999", "1000000", "<br>", "\xE3\x80\x9C"});
    // Whole characters of three and four bytes, and a lone first byte of a two-byte character.
    dictionary("book_descriptions", {}, {"<br>", "<br", "\xE3\x81\x82", "\xF0\x9F\x98\x80", "\xC3"});
    dictionary("units_qb_exp", {}, {":", ",", "-1", "-2", "u1", "2147483648", "-2147483648"});
    // 1e39 is more than a float can hold, and "nan" is a word the C number readers accept.
    dictionary("battle_monster_texts", {}, {":", ",", "|", "@", ":::", "1e39", "nan", "-2147483648"});
    dictionary("battle_arena_texts", {}, {":", ",", ":::", "1e39", "nan", "-2147483648"});
    dictionary("arena_abp_breakdown", {}, {":", ",", "0:", "21:", "30:", "99:", "2147483647", "-1"});
    dictionary("arena_season_dates", {}, {"-", ":", " ", "\t", "\n", "2024", "<br>", "$2"});
    dictionary("summon_banner_texts", {}, {",", ":", "#", "\n", "-", "0", "200", ".png"});
    dictionary("mail_possession", {}, {":", ",", "10:", "11:", "20:", "21:", "22:", "23:", "30:0:", "32:0:", "40:0:",
                                       "90:0:", "2147483647"});
    dictionary("notice_switch_bits", {}, {"\n", "-", "0", "f", "F", "8", "2016-", "2147483647", "-2147483648"});
    dictionary("mail_rewards", {}, {":", ",", "10:", "20:", "30:0:", "32:0:", "70:", "98:", "99:", "-2147483648"});
    dictionary("skill_desc", {}, {"<br>", "<1:1>", "<", ">", ":", ",", "@", "\n", ",+", ",-", ",*", ",/", "-2147483648"});
    dictionary("script_layout", {}, {"*", "#", ",type=", "LAYOUT_0000,", "EDGINF_0000,", "SCRWIND_0000,",
                                     "PRMTBL_0000,", "origin", "offset", "type", "PYPOS", "ENPOS", "PNG", "CGG",
                                     "kind", "path", "wnd", "tail", "tail_ofs", "text_ofs", "text_col", "shadow",
                                     "font", "form", "top", "right", "rigth", "bottom", "left", "Tex9", "TexV3",
                                     "Tex1", "NoTex", "&", "0x", "$", "../", "-1"});
    dictionary("script_markup", {}, {"<br>", "<size=", "</size>", "<anchor=left>", "<anchor=center>",
                                     "<anchor=right>", "<color=", "</color>", "<wait=", "<speed=", "</speed>",
                                     "<shadow>", "</shadow>", "<MESBGM", "<MESSE", ">", "\xF0\x9F\x98\x80"});
    dictionary("trigger_disable_list", {}, {"TAG:", "IDX:", ",", ":", "boss", "x", "-1", "99", "2147483648"});
    dictionary("defence_end_text", {}, {"$", "&", "50$3", "80$4", "-1", "2147483648"});
    // The exit code covers the seeds and the static dictionary parts alike, as both report through
    // fail.
    return g_failures == 0 ? 0 : 1;
}
