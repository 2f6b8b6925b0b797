// Master table load: 20,000 records of 60 fields through the loader (file
// read, decode through the bridge, parse, records filled) against a plain
// picojson parse and walk of the same decoded lines, timed in one run and
// given as a ratio; and the binary cache read of the same table.
#include <benchmark/benchmark.h>

#include <picojson.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Codec/TextCodec.h"
#include "HostStorageDir.h"
#include "fixtures/MstFixtureWriter.h"
#include "master/MstFiles.h"
#include "master/MstTable.h"
#include "master/MstText.h"
#include "master/VersionInfo.h"
#include "platform/FileUtils.h"
#include "common/ProtocolBridge.h"
#include "common/Talvessa2JNI.h"

namespace {

constexpr int kRecords = 20000;
constexpr int kFields = 60;
const char kKey[] = "BenchKy1";

// Field i: an int (i % 3 == 0), a float (1) or a text (2).
std::string fieldKey(int i) {
    char key[16];
    std::snprintf(key, sizeof key, "f%02dKey%02d", i, (i * 7) % 100);
    return key;
}

class BenchRecord : public engine::Ref {
public:
    template <int I>
    void setInt(int v) { ints[I / 3] = v; }
    template <int I>
    void setFloat(float v) { floats[I / 3] = v; }
    template <int I>
    void setText(const std::string& v) { texts[I / 3] = v; }

    std::array<int, kFields / 3> ints{};
    std::array<float, kFields / 3> floats{};
    std::array<std::string, kFields / 3> texts;
};

template <int I>
MstFieldTable<BenchRecord>::Field fieldOf() {
    static const std::string key = fieldKey(I);
    if constexpr (I % 3 == 0) return {key.c_str(), &BenchRecord::setInt<I>};
    else if constexpr (I % 3 == 1) return {key.c_str(), &BenchRecord::setFloat<I>};
    else return {key.c_str(), &BenchRecord::setText<I>};
}

template <int... I>
MstFieldTable<BenchRecord> fieldTable(std::integer_sequence<int, I...>) {
    return MstFieldTable<BenchRecord>{fieldOf<I>()...};
}

class BenchMstList : public MstVectorTable<BenchMstList, BenchRecord> {
public:
    static const MstKeyTable<BenchRecord>& keyTable() {
        static const MstKeyTable<BenchRecord> table{"F_BENCH_MST", "BenchMs1",
                                                    fieldTable(std::make_integer_sequence<int, kFields>())};
        return table;
    }
    std::string getMstFileKey() const override { return kKey; }

private:
    friend TableBase;
    BenchMstList() = default;
};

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

std::vector<std::string> makeLines() {
    std::vector<std::string> lines;
    lines.reserve(kRecords);
    for (int r = 0; r < kRecords; ++r) {
        picojson::object o;
        for (int i = 0; i < kFields; ++i) {
            std::string v;
            if (i % 3 == 0) v = std::to_string(r * 61 + i);
            else if (i % 3 == 1) v = std::to_string((r % 977) * 0.25 + i);
            else v = "name " + std::to_string(r) + "-" + std::to_string(i);
            o[fieldKey(i)] = picojson::value(v);
        }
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
    }
    tv2test::HostStorageDir storage;
    std::vector<std::string> plain;
    std::string encoded;
    std::string fileName;
};

World& world() {
    static World* w = new World();
    return *w;
}

// A plain parse of every decoded line with a walk over its members.
size_t plainParseAndWalk(const std::vector<std::string>& lines) {
    size_t bytes = 0;
    for (const std::string& line : lines) {
        picojson::value v;
        std::string err = picojson::parse(v, line);
        if (!err.empty() || !v.is<picojson::object>()) continue;
        for (const auto& m : v.get<picojson::object>()) bytes += m.first.size() + m.second.get<std::string>().size();
    }
    return bytes;
}

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// The loader's time is the benchmark's; the plain parse of the same lines is
// timed beside it in every iteration and the ratio given as a counter.
void BM_MasterLoadAgainstPlainParse(benchmark::State& state) {
    World& w = world();
    double loader = 0, plainTime = 0;
    for (auto _ : state) {
        auto a = std::chrono::steady_clock::now();
        const int result = BenchMstList::shared()->loadMst();
        auto b = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plainParseAndWalk(w.plain));
        auto c = std::chrono::steady_clock::now();
        if (result != MstDataLoader::kLoaded || BenchMstList::shared()->count() != kRecords) {
            state.SkipWithError("the table did not load");
            return;
        }
        state.SetIterationTime(seconds(a, b));
        loader += seconds(a, b);
        plainTime += seconds(b, c);
    }
    state.counters["plain_ms"] = benchmark::Counter(plainTime * 1e3 / state.iterations());
    state.counters["ratio"] = loader / plainTime;
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(w.encoded.size()) * state.iterations() / 1e6 / loader);
}

void BM_MasterPlainParse(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) benchmark::DoNotOptimize(plainParseAndWalk(w.plain));
}

void BM_MasterDecodeOnly(benchmark::State& state) {
    World& w = world();
    std::vector<std::string> lines;
    mst_text::forEachLine(w.encoded, [&](const std::string& l, size_t) { lines.push_back(l); return true; });
    for (auto _ : state) {
        std::string out;
        for (const auto& l : lines) benchmark::DoNotOptimize(protocol_bridge::decodeText(l, kKey, &out));
    }
}

// The codec called directly, without the bridge: what the route costs.
void BM_MasterDecodeCodecDirect(benchmark::State& state) {
    World& w = world();
    std::vector<std::string> lines;
    mst_text::forEachLine(w.encoded, [&](const std::string& l, size_t) { lines.push_back(l); return true; });
    for (auto _ : state) {
        std::string out;
        for (const auto& l : lines) benchmark::DoNotOptimize(codec::decodeText(l, kKey, &out));
    }
}

void BM_MasterCacheRead(benchmark::State& state) {
    World& w = world();
    CachedBenchList list;
    mst_files::removeLocalFile(list.getMstCacheFileName());
    if (list.loadMst() != MstDataLoader::kLoaded) {  // reads the file and writes the cache
        state.SkipWithError("the table did not load");
        return;
    }
    for (auto _ : state) {
        list.records.clear();
        if (list.loadMst() != MstDataLoader::kLoaded || list.records.size() != kRecords) {
            state.SkipWithError("the cache did not read");
            return;
        }
    }
    (void)w;
}

}  // namespace

BENCHMARK(BM_MasterLoadAgainstPlainParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MasterPlainParse)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MasterDecodeOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MasterDecodeCodecDirect)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MasterCacheRead)->Unit(benchmark::kMillisecond)->Iterations(3);
