// Master table load on data like the game's: 20,000 records of 60 fields (a
// third of the integers JSON numbers, "," lists, points, Japanese names and
// descriptions) through the loader (file read, decode through the bridge,
// parse, records filled through a field-list record), against a plain
// picojson parse and walk of the same decoded lines. Both are timed in turn
// inside every iteration and given as a ratio; absolute times on a shared
// machine are noise. Beside it: the bridge's decoding against the codec
// called directly, and the binary cache read against the plain parse.
#include <benchmark/benchmark.h>

#include <picojson.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Codec/TextCodec.h"
#include "base/AutoreleasePool.h"
#include "HostStorageDir.h"
#include "fixtures/MstFixtureWriter.h"
#include "master/MstFiles.h"
#include "master/MstRecord.h"
#include "master/MstTable.h"
#include "master/MstText.h"
#include "master/VersionInfo.h"
#include "platform/FileUtils.h"
#include "common/JsonText.h"
#include "common/ProtocolBridge.h"
#include "common/Talvessa2JNI.h"
#include "common/TextNumbers.h"
#include "BenchTiming.h"

namespace {

using benchtiming::seconds;
using benchtiming::median;

constexpr int kRecords = 20000;
constexpr int kFields = 60;
const char kKey[] = "BenchKy1";

// How a field's value is written in the file, as the game's tables do.
enum class Gen {
    Number,    // an integer as a JSON number
    IntText,   // an integer as a string
    FloatText, // "12.25"
    Flag,      // "0" or "1" (a few "2")
    List,      // "1,2,3": ids, sometimes one, sometimes none ("")
    Point,     // "12,-4"
    Ascii,     // file names, "level:skill:value" entries, dates
    Japanese,  // names and descriptions in UTF-8
};

// One row per field: X(kind, Type, Name, key) G(how it is written). The
// record takes the X rows (TV2_MST_FIELDS), the writer both.
#define BENCH_FIELDS(X, G)                                        \
    X(VAL, int, ID, "u8jzPde0") G(Number)                         \
    X(VAL, std::string, Name, "IgxLd6Gn") G(Japanese)             \
    X(VAL, int, SummonerID, "cfBAepfJ") G(IntText)                \
    X(VAL, int, Rare, "Bd0Kh8oO") G(Number)                       \
    X(VAL, int, Cost, "OL8dKLzd") G(IntText)                      \
    X(VAL, int, SeriesID, "ocJ2isAj") G(IntText)                  \
    X(ROW, std::string, Role, "IhKtJ0Rl") G(List)                 \
    X(VAL, int, Kind, "gLKOmxgJ") G(Number)                       \
    X(VAL, int, MaxLv, "TeKdNnFR") G(IntText)                     \
    X(VAL, int, ExpPatternID, "IBXuDL7D") G(IntText)              \
    X(VAL, int, GrowType, "xtpYlSXp") G(Number)                   \
    X(VAL, int, MinHp, "fKtHF4vU") G(IntText)                     \
    X(VAL, int, MaxHp, "CsMehGAk") G(Number)                      \
    X(VAL, int, MinAtk, "Wvj7FAc9") G(IntText)                    \
    X(VAL, int, MaxAtk, "QeWJKY40") G(Number)                     \
    X(VAL, int, MinDef, "uvSwMFLZ") G(IntText)                    \
    X(VAL, int, MaxDef, "De1f8rES") G(IntText)                    \
    X(VAL, int, MinMDef, "QedUStPK") G(IntText)                   \
    X(VAL, int, MaxMDef, "R0CsTy4Q") G(Number)                    \
    X(VAL, std::string, ExtraText1, "wb8DwkNh") G(Ascii)          \
    X(VAL, std::string, BadStateResistText, "FdnXsiVp") G(Ascii)  \
    X(VAL, int, Element, "zz63FfkC") G(Number)                    \
    X(VAL, int, EffectProcessID, "zJr4i0B3") G(IntText)           \
    X(VAL, std::string, AtkPartitionText, "JrTAwR4y") G(List)     \
    X(VAL, int, MoveSpeed, "9ojfljoQ") G(IntText)                 \
    X(VAL, int, ActionMoveType, "oaF1Llqs") G(IntText)            \
    X(INT_AS_FLOAT, float, MoveRate, "ajAIxNKu") G(IntText)       \
    X(VAL, float, Scale, "8iS2G8NP") G(FloatText)                 \
    X(PARSED, MstTextPoint, MoveOffset, "RVdD53X8") G(Point)      \
    X(VAL, int, AfterImage, "3RZJzzzz") G(Number)                 \
    X(VAL, int, AiID, "gEOzdmen") G(IntText)                      \
    X(VAL, std::string, SkillInfo, "CkhvMdga") G(List)            \
    X(VAL, std::string, ArmsSkillInfo, "KjIg8xNb") G(Ascii)       \
    X(PARSED, MstIdList, AltSkillInfo, "e3nNyjOq") G(List)        \
    X(VAL, int, AltPoint, "9wMxEhh2") G(IntText)                  \
    X(PARSED, MstIdList, LeaderSkillInfo, "FDEEtfjg") G(List)     \
    X(VAL, int, DispOrder, "VvVqE1Sk") G(Number)                  \
    X(VAL, std::string, ImgFile, "Hbn88Hxj") G(Ascii)             \
    X(VAL, std::string, ImgThum, "SI6bWHtP") G(Ascii)             \
    X(PARSED, MstTextPoint, HpDispPos, "3fS2qHx6") G(Point)       \
    X(PARSED, MstTextPoint, CursorDispPos, "kwXoIIXG") G(Point)   \
    X(VAL, float, OffsetX, "vOoNZYW2") G(FloatText)               \
    X(VAL, float, OffsetY, "mZp0zVZo") G(FloatText)               \
    X(IS, bool, DictionaryFlag, "mHFwUbbY") G(Flag)               \
    X(FLAG_ONE, bool, Limited, "rEqmSM9w") G(Flag)                \
    X(VAL, int, DictionarySwitchID, "CZ7Uw9xf") G(IntText)        \
    X(VAL, std::string, Description, "ogoEmvnE") G(Japanese)      \
    X(VAL, std::string, Comment, "N5N1aE6P") G(Japanese)          \
    X(VAL, int, SkillSlotNum, "wZPf1Qh6") G(IntText)              \
    X(PARSED, MstIdList, PassiveSkills, "yYTWmE4l") G(List)       \
    X(ROW, std::string, UseCase, "BYOvfZ8U") G(List)              \
    X(VAL, int, ExtraValue1, "zDzV8fUk") G(IntText)               \
    X(VAL, int, ExtraValue2, "kibjL5DZ") G(Number)                \
    X(VAL, long long, OpenTime, "PjN0MEQ7") G(IntText)            \
    X(VAL, std::string, StartText, "wjJJibaZ") G(Ascii)           \
    X(VAL, std::string, EndText, "UPgHV7iB") G(Ascii)             \
    X(VAL, int, NeedSwitchInfo, "3m03nbqn") G(IntText)            \
    X(VAL, std::string, SwitchText, "sGpWLuqI") G(Ascii)          \
    X(VAL, int, CautionType, "A1id6Vw5") G(IntText)               \
    X(VAL, float, Rate, "DQL05HA0") G(FloatText)

#define BENCH_NO_GEN_(g)
#define BENCH_RECORD_FIELDS(X) BENCH_FIELDS(X, BENCH_NO_GEN_)

class BenchMst : public engine::Ref {
    TV2_MST_FIELDS(BenchMst, BENCH_RECORD_FIELDS)
    // Lists read into ids as the game's records do (ArmsMst::setRole).
    void setRole(const std::string& text) {
        for (int v : mst_convert::intList(text)) _roles.push_back(v);
    }
    void setUseCase(const std::string& text) {
        for (int v : mst_convert::intList(text)) _useCases.push_back(v != 0);
    }
    const std::vector<int>& roles() const { return _roles; }
    const std::vector<int>& leaderSkillIds() const { return m_LeaderSkillInfo.ids(); }
    const std::vector<bool>& useCases() const { return _useCases; }

private:
    std::vector<int> _roles;
    std::vector<bool> _useCases;
};

class BenchMstList : public MstVectorTable<BenchMstList, BenchMst> {
    TV2_MST_TABLE(BenchMstList, "F_BENCH_MST", "BenchMs1")
    std::string getMstFileKey() const override { return kKey; }
};

struct FieldGen {
    const char* key;
    Gen gen;
};
#define BENCH_GEN_KEY_(kind, T, N, K) {K,
#define BENCH_GEN_HOW_(g) Gen::g},
const FieldGen kFieldGens[] = {BENCH_FIELDS(BENCH_GEN_KEY_, BENCH_GEN_HOW_)};
static_assert(sizeof kFieldGens / sizeof kFieldGens[0] == kFields, "60 fields");

const char* const kNames[] = {"炎の剣士アレス", "氷の魔導士セレナ", "雷槍の騎士ガルド", "風の弓使いリィナ",
                              "光の聖女ミレーユ", "闇の暗殺者ゼクス", "大地の守護者ボルグ", "水精霊ウンディーネ"};
const char* const kDescriptions[] = {
    "古代の王国に伝わる伝説の剣士。炎をまとった一撃で敵全体に大ダメージを与える。",
    "氷の魔法を極めた魔導士。仲間の防御力を上げ、敵の行動を一定確率で封じる。",
    "雷を宿した槍で戦う騎士。攻撃のたびに雷属性の追加ダメージが発生する。",
    "森に住む風の民の弓使い。素早い連続攻撃でクリティカル率が高い。",
};
const char* const kComments[] = {"", "期間限定", "進化素材", "イベント報酬"};

// The value of field i of record r; the same record always gets the same values.
picojson::value fieldValue(int r, int i, Gen gen) {
    const int v = r * 61 + i;
    switch (gen) {
    case Gen::Number:
        return picojson::value(static_cast<int64_t>(i == 0 ? r + 1 : v % 5000));
    case Gen::IntText:
        return picojson::value(std::to_string(v % 100000));
    case Gen::FloatText:
        return picojson::value(std::to_string((r % 977) / 4) + "." + std::to_string((r % 4) * 25));
    case Gen::Flag:
        return picojson::value(std::string(1, static_cast<char>('0' + (v % 7 == 0 ? 2 : v % 2))));
    case Gen::List: {
        const int n = v % 5;  // "" now and then, as the tables have
        std::string text;
        for (int k = 0; k < n; ++k) text += (k ? "," : "") + std::to_string(100 + (v + k * 17) % 900);
        return picojson::value(text);
    }
    case Gen::Point:
        return picojson::value(std::to_string(v % 40 - 20) + "," + std::to_string(-(v % 13)));
    case Gen::Ascii:
        switch (i % 4) {
        case 0: return picojson::value(std::string());
        case 1: return picojson::value("10:" + std::to_string(700 + r % 50) + ":0,20:701:0,30:700:1");
        case 2: return picojson::value("unit_img_" + std::to_string(10000 + r) + ".png");
        default: return picojson::value(std::string("2024-04-01 12:00:00"));
        }
    case Gen::Japanese:
        if (i == 1) return picojson::value(std::string(kNames[r % 8]) + std::to_string(r % 5 + 1));
        if (i < 47) return picojson::value(std::string(kDescriptions[r % 4]));
        return picojson::value(std::string(kComments[r % 4]));
    }
    return picojson::value();
}

std::vector<std::string> makeLines() {
    std::vector<std::string> lines;
    lines.reserve(kRecords);
    for (int r = 0; r < kRecords; ++r) {
        picojson::object o;
        for (int i = 0; i < kFields; ++i) o[kFieldGens[i].key] = fieldValue(r, i, kFieldGens[i].gen);
        lines.push_back(picojson::value(o).serialize());
    }
    return lines;
}

// The engine and the host Java side over a temporary directory, the table's
// file written once for the whole run.
struct World {
    World() {
        storage.open("tv2bench");
        Talvessa2JNI::startUp();
        plain = makeLines();
        encoded = mstfixture::encodeLines(plain, kKey);
        VersionInfoList::shared()->addObject("F_BENCH_MST", "BenchMs1", 1);
        fileName = mst_files::makeVersionedMstFileName("BenchMs1", 1);
        engine::FileUtils::getInstance()->writeStringToFile(encoded, mst_files::getLocalPath(fileName));
        mst_text::forEachLine(encoded, [&](const std::string& l, size_t) {
            encodedLines.push_back(l);
            return true;
        });
    }
    tv2test::HostStorageDir storage;
    std::vector<std::string> plain;
    std::string encoded;
    std::vector<std::string> encodedLines;
    std::string fileName;
};

// The world lives to the end of the run (the engine's singletons point into
// it); its table files, some tens of megabytes, go with the run.
World& world() {
    static World* w = [] {
        World* made = new World();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(world().storage.path(), ec);
        });
        return made;
    }();
    return *w;
}

// A plain parse of every decoded line with a walk over its members.
size_t plainParseAndWalk(const std::vector<std::string>& lines) {
    size_t sum = 0;
    for (const std::string& line : lines) {
        picojson::value v;
        std::string err = picojson::parse(v, line);
        if (!err.empty() || !v.is<picojson::object>()) continue;
        for (const auto& m : v.get<picojson::object>()) {
            sum += m.first.size();
            if (m.second.is<std::string>()) sum += m.second.get<std::string>().size();
            else if (m.second.is<int64_t>()) sum += static_cast<size_t>(m.second.get<int64_t>() & 7);
        }
    }
    return sum;
}

// Times measured() and reference() in turn, the order swapped every
// iteration; the measured time is the benchmark's. The ratio is the median
// of the iterations' own ratios, so a time slice another process took in one
// iteration does not decide it; the times per item are the means. False
// stops the run (the workload did not do its work).
void timeAgainst(benchmark::State& state, const std::function<bool()>& measured,
                 const std::function<void()>& reference, double items, const char* measuredName,
                 const char* referenceName) {
    // Once each untimed: the first load builds the key table, once per process.
    if (!measured()) {
        state.SkipWithError("the measured workload did not do its work");
        return;
    }
    reference();
    double measuredTime = 0, referenceTime = 0;
    std::vector<double> ratios;
    bool measuredFirst = true;
    for (auto _ : state) {
        double m = 0, p = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const auto a = std::chrono::steady_clock::now();
            bool ok = true;
            if ((turn == 0) == measuredFirst) ok = measured();
            else reference();
            const auto b = std::chrono::steady_clock::now();
            if (!ok) {
                state.SkipWithError("the measured workload did not do its work");
                return;
            }
            ((turn == 0) == measuredFirst ? m : p) = seconds(a, b);
        }
        measuredFirst = !measuredFirst;
        state.SetIterationTime(m);
        measuredTime += m;
        referenceTime += p;
        ratios.push_back(m / p);
    }
    const double n = static_cast<double>(state.iterations()) * items;
    state.counters["ratio"] = median(ratios);
    state.counters[measuredName] = measuredTime * 1e9 / n;
    state.counters[referenceName] = referenceTime * 1e9 / n;
}

// The last record as the file wrote it, one field of each kind: the load
// filled the record, not only counted it.
bool lastRecordLoaded() {
    BenchMstList* list = BenchMstList::shared();
    if (list->count() != static_cast<size_t>(kRecords)) return false;
    const BenchMst& rec = *list->getObject(kRecords - 1);
    const int r = kRecords - 1;
    auto text = [&](int i) { return fieldValue(r, i, kFieldGens[i].gen).get<std::string>(); };
    auto listLength = [&](int i) { return static_cast<size_t>(std::max(1, (r * 61 + i) % 5)); };  // "" is one 0
    return rec.getID() == kRecords                                  // a JSON number
           && rec.getRare() == (r * 61 + 3) % 5000                  // another
           && rec.getCost() == (r * 61 + 4) % 100000                // an integer text
           && rec.getName() == text(1) && rec.getDescription() == text(46)  // Japanese
           && rec.getScale() == text_numbers::readFloat(text(27))  // a float text
           && rec.getMoveOffset() == text(28)                       // a point
           && rec.getLeaderSkillInfo() == text(35)                  // an id list
           && rec.leaderSkillIds().size() == static_cast<size_t>((r * 61 + 35) % 5)
           && rec.roles().size() == listLength(6)                   // an integer list
           && rec.getStartText() == text(54);
}

// The file through the bridge as the load hands it over: chunks of whole
// lines, one call each; visit(decoded) after each call. False when a call
// refused its chunk.
template <class Visit>
bool decodeInChunks(const std::string& text, Visit visit) {
    const char* at = text.data();
    const char* const end = at + text.size();
    std::string chunk, decoded;
    while (at < end) {
        const char* stop = mst_text::chunkEnd(at, end, mst_text::kDecodeChunkBytes);
        chunk.assign(at, stop);
        if (!protocol_bridge::decodeLines(chunk, kKey, &decoded)) return false;
        visit(decoded);
        at = stop;
    }
    return true;
}

// The load's stages one after another over the same file, each timed: the
// file read in pieces, the bridge's decoding of its chunks, the parse of each
// decoded line (over the last line's value, its texts taken away after it,
// as the load parses), and what is left of the load (the records filled), in
// ns a record, medians of three passes.
void reportLoadStages(benchmark::State& state, double loadNsPerRecord) {
    World& w = world();
    std::vector<double> read, decode, parse;
    for (int pass = 0; pass < 3; ++pass) {
        // Read in pieces as the load reads it, each piece only counted.
        size_t bytes = 0;
        const auto a = std::chrono::steady_clock::now();
        mst_files::readLocalFileInPieces(w.fileName, mst_text::kDecodeChunkBytes, [&](const char*, size_t size) {
            bytes += size;
            return true;
        });
        const auto b = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bytes);
        read.push_back(seconds(a, b));
        std::string text;
        mst_files::readLocalFile(w.fileName, &text);
        // Each chunk parsed after its decode, each line over the last one's
        // value, as the load does, each step timed.
        double decodeTime = 0, parseTime = 0;
        size_t objects = 0;
        picojson::value v;
        std::vector<std::string> taken;
        auto chunkStart = std::chrono::steady_clock::now();
        decodeInChunks(text, [&](const std::string& decoded) {
            const auto decodedAt = std::chrono::steady_clock::now();
            decodeTime += seconds(chunkStart, decodedAt);
            mst_text::forEachLine(decoded, [&](const std::string& line, size_t) {
                if (!json_text::parseOver(line.data(), line.data() + line.size(), &v) || !v.is<picojson::object>())
                    return true;
                ++objects;
                // The texts go, as the records take them.
                for (auto& m : v.get<picojson::object>()) {
                    if (m.second.is<std::string>()) taken.push_back(std::move(m.second.get<std::string>()));
                }
                return true;
            });
            taken.clear();
            chunkStart = std::chrono::steady_clock::now();
            parseTime += seconds(decodedAt, chunkStart);
        });
        benchmark::DoNotOptimize(objects);
        decode.push_back(decodeTime);
        parse.push_back(parseTime);
    }
    const double perRecord = 1e9 / kRecords;
    const double r = median(read) * perRecord, d = median(decode) * perRecord, p = median(parse) * perRecord;
    state.counters["read_ns_per_record"] = r;
    state.counters["decode_ns_per_record"] = d;
    state.counters["parse_ns_per_record"] = p;
    state.counters["fill_ns_per_record"] = loadNsPerRecord - r - d - p;
}

void BM_MasterLoadAgainstPlainParse(benchmark::State& state) {
    World& w = world();
    timeAgainst(
        state,
        [] {
            const bool loaded = BenchMstList::shared()->loadMst() == MstDataLoader::kLoaded && lastRecordLoaded();
            engine::AutoreleasePool::getInstance()->clear();  // the frame's end: the table keeps its records
            return loaded;
        },
        [&] { benchmark::DoNotOptimize(plainParseAndWalk(w.plain)); }, kRecords, "load_ns_per_record",
        "plain_ns_per_record");
    if (state.counters.count("load_ns_per_record")) reportLoadStages(state, state.counters["load_ns_per_record"]);
}

// The file through the bridge in chunks of whole lines (as the load decodes
// it) against every line through the codec called directly: what the route
// to the platform side costs.
void BM_MasterDecodeBridgeAgainstCodec(benchmark::State& state) {
    World& w = world();
    timeAgainst(
        state,
        [&] {
            size_t bytes = 0;
            if (!decodeInChunks(w.encoded, [&](const std::string& decoded) { bytes += decoded.size(); })) return false;
            benchmark::DoNotOptimize(bytes);
            return true;
        },
        [&] {
            std::string out;
            size_t bytes = 0;
            for (const auto& l : w.encodedLines) {
                codec::decodeText(l, kKey, &out);
                bytes += out.size();
            }
            benchmark::DoNotOptimize(bytes);
        },
        kRecords, "bridge_ns_per_line", "codec_ns_per_line");
}

// The same table in the line format with the binary cache on: records kept
// as their 60 texts.
class CachedBenchList : public MstDataLoader {
public:
    std::string getMstName() const override { return "F_BENCH_MST"; }
    std::string getMstFileName() const override { return "BenchMs1"; }
    std::string getMstFileKey() const override { return kKey; }
    bool isUseMstCache() const override { return true; }
    void onLoadStart() override { records.clear(); }
    void parseObject(const picojson::object& members) override {
        std::vector<std::string> r;
        r.reserve(members.size());
        for (const auto& m : members) r.push_back(ResponseData::valueText(m.second));
        records.push_back(std::move(r));
    }
    void writeMstCacheBody(MstCacheWriter& w) override {
        w.writeInt32(static_cast<int32_t>(records.size()));
        for (const auto& r : records) {
            w.writeInt32(static_cast<int32_t>(r.size()));
            for (const auto& t : r) w.writeText(t);
        }
    }
    bool readMstCacheBody(MstCacheReader& reader) override {
        int32_t count = 0;
        if (!reader.readInt32(&count) || count < 0) return false;
        records.resize(static_cast<size_t>(count));
        for (auto& r : records) {
            int32_t n = 0;
            if (!reader.readInt32(&n) || n < 0) return false;
            r.resize(static_cast<size_t>(n));
            for (auto& t : r) {
                if (!reader.readText(&t)) return false;
            }
        }
        return true;
    }
    std::vector<std::vector<std::string>> records;
};

// The binary cache read of the table against the plain parse of its lines.
void BM_MasterCacheReadAgainstPlainParse(benchmark::State& state) {
    World& w = world();
    CachedBenchList list;
    mst_files::removeLocalFile(list.getMstCacheFileName());
    if (list.loadMst() != MstDataLoader::kLoaded) {  // reads the file and writes the cache
        state.SkipWithError("the table did not load");
        return;
    }
    timeAgainst(
        state,
        [&] {
            list.records.clear();
            return list.loadMst() == MstDataLoader::kLoaded && list.records.size() == static_cast<size_t>(kRecords) &&
                   list.records.back().size() == static_cast<size_t>(kFields);
        },
        [&] { benchmark::DoNotOptimize(plainParseAndWalk(w.plain)); }, kRecords, "cache_ns_per_record",
        "plain_ns_per_record");
    mst_files::removeLocalFile(list.getMstCacheFileName());
}

}  // namespace

BENCHMARK(BM_MasterLoadAgainstPlainParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_MasterDecodeBridgeAgainstCodec)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_MasterCacheReadAgainstPlainParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
