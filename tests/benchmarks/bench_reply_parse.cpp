// A 1 MB reply of many groups through GameResponseParser: synchronously, and
// through the worker thread with the per-frame callback applying it.
#include <benchmark/benchmark.h>

#include <picojson.h>

#include <chrono>
#include <string>
#include <thread>

#include "EngineTestFixture.h"
#include "HostStorageDir.h"
#include "core/Director.h"
#include "gameserver/GameServer.h"
#include "protocol/BaseRequest.h"
#include "protocol/GameResponseParser.h"
#include "common/Talvessa2JNI.h"

namespace {

const char kKey[] = "BenchRp1";
constexpr size_t kReplyBytes = 1 << 20;

class BenchRequest : public BaseRequest {
public:
    std::string getRequestID() const override { return "BnchRq01"; }
    std::string getEncodeKey() const override { return kKey; }
    bool isAsync() const override { return true; }

protected:
    void createBody() override {}
};

size_t gValues = 0;

class CountingReader : public ResponseData {
public:
    int readParam(int, int, const std::string&, const std::string& value, bool) override {
        gValues += value.size() ? 1 : 1;
        return 1;
    }
};

std::string groupTag(int g) {
    char tag[16];
    std::snprintf(tag, sizeof tag, "g%03dTagz", g);
    return tag;
}

// A reply whose text is about 1 MB: the groups share the records evenly,
// each record 12 string members.
std::string makeReply(int groups, size_t* records) {
    // 12 members of about 24 bytes each, encoded at 4/3.
    const size_t perRecord = 12 * 24;
    const size_t total = kReplyBytes * 3 / 4 / perRecord;
    *records = total;
    picojson::object body;
    size_t made = 0;
    for (int g = 0; g < groups; ++g) {
        picojson::array list;
        const size_t n = total / groups + (static_cast<size_t>(g) < total % groups ? 1 : 0);
        for (size_t r = 0; r < n; ++r, ++made) {
            picojson::object o;
            for (int f = 0; f < 12; ++f) o["k" + std::to_string(f) + "abcdef"] = picojson::value(std::to_string(made * 13 + f) + "value");
            list.push_back(picojson::value(o));
        }
        body[groupTag(g)] = picojson::value(list);
    }
    picojson::object header;
    header["e2LPRjc8"] = picojson::value("bench-header");
    return gameserver::makeReplyText(picojson::value(header), picojson::value(body).serialize(), kKey);
}

struct World {
    World() {
        storage.open("tv2benchrp");
        Talvessa2JNI::startUp();
        request = new BenchRequest();
        engine::Director::getInstance()->setOpenGLView(engine::GLView::createWithFrameSize("bench", engine::Size(64, 64)));
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    }
    void registerGroups(int groups) {
        for (int g = 0; g < groups; ++g) GameResponseParser::shared()->registerResponse(groupTag(g), [] { return new CountingReader(); });
    }
    void unregisterGroups(int groups) {
        for (int g = 0; g < groups; ++g) GameResponseParser::shared()->unregisterResponse(groupTag(g));
    }
    tv2test::HostStorageDir storage;
    BaseRequest* request = nullptr;
};

World& world() {
    static World* w = new World();
    return *w;
}

void BM_ReplyParseSync(benchmark::State& state) {
    World& w = world();
    const int groups = static_cast<int>(state.range(0));
    size_t records = 0;
    const std::string reply = makeReply(groups, &records);
    w.registerGroups(groups);
    for (auto _ : state) {
        gValues = 0;
        if (!GameResponseParser::shared()->parse(reply, w.request) || gValues != records * 12) {
            state.SkipWithError("the reply did not parse");
            break;
        }
    }
    w.unregisterGroups(groups);
    state.SetBytesProcessed(static_cast<int64_t>(reply.size()) * state.iterations());
    state.counters["reply_KB"] = static_cast<double>(reply.size()) / 1024;
}

// Queued to the worker, then frames stepped until the callback applied every
// record (a frame at the earliest after the one the reply arrived in).
void BM_ReplyParseAsync(benchmark::State& state) {
    World& w = world();
    const int groups = static_cast<int>(state.range(0));
    size_t records = 0;
    const std::string reply = makeReply(groups, &records);
    w.registerGroups(groups);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        gValues = 0;
        if (GameResponseParser::shared()->addParseResponseAsync(reply, w.request) != 0) {
            state.SkipWithError("the worker did not start");
            break;
        }
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (gValues < records * 12 && std::chrono::steady_clock::now() < end) {
            director->mainLoop(1.0f / 60);
            if (gValues < records * 12) std::this_thread::yield();
        }
        if (gValues != records * 12) {
            state.SkipWithError("the reply was not applied");
            break;
        }
    }
    w.unregisterGroups(groups);
    GameResponseParser::shared()->shutdownAsyncWorker();
    state.SetBytesProcessed(static_cast<int64_t>(reply.size()) * state.iterations());
}

}  // namespace

BENCHMARK(BM_ReplyParseSync)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyParseAsync)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();
