// A 1 MB reply like the game's login reply (the player's account and team,
// every unit, their spheres and favourites, and master groups of units and
// skills with Japanese names and descriptions; JSON numbers, "," lists,
// dates) through GameResponseParser and the real readers into the real
// stores, against a plain picojson parse and walk of the same decoded body,
// decoding included. Both are timed in turn in every iteration and given as
// a ratio; absolute times on a shared machine are noise. Once synchronously,
// once through the worker thread with the per-frame callback applying it.
#include <benchmark/benchmark.h>

#include <picojson.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Codec/TextCodec.h"
#include "EngineTestFixture.h"
#include "HostStorageDir.h"
#include "base/AutoreleasePool.h"
#include "core/Director.h"
#include "gameserver/GameServer.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "player/UnitFavoriteList.h"
#include "player/UserInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/BaseRequest.h"
#include "protocol/GameResponseParser.h"
#include "common/Talvessa2JNI.h"
#include "BenchTiming.h"

namespace {

using benchtiming::seconds;
using benchtiming::median;

const char kKey[] = "BenchRp1";
constexpr size_t kReplyBytes = 1 << 20;
// Sized so the reply is about kReplyBytes (checked when it is made).
constexpr int kUnits = 1000;
constexpr int kUnitMasters = 200;
constexpr int kSkillMasters = 300;

class BenchRequest : public BaseRequest {
public:
    std::string getRequestID() const override { return "BnchRq01"; }
    std::string getEncodeKey() const override { return kKey; }
    bool isAsync() const override { return true; }

protected:
    void createBody() override {}
};

const char* const kUnitNames[] = {"炎の剣士アレス", "氷の魔導士セレナ", "雷槍の騎士ガルド", "風の弓使いリィナ",
                                  "光の聖女ミレーユ", "闇の暗殺者ゼクス", "大地の守護者ボルグ", "水精霊ウンディーネ"};
const char* const kUnitTexts[] = {
    "古代の王国に伝わる伝説の剣士。炎をまとった一撃で敵全体に大ダメージを与える。",
    "氷の魔法を極めた魔導士。仲間の防御力を上げ、敵の行動を一定確率で封じる。",
    "雷を宿した槍で戦う騎士。攻撃のたびに雷属性の追加ダメージが発生する。",
};
const char* const kSkillNames[] = {"フレイムランス", "癒しの雨", "ガードアップ", "サンダーストーム"};
const char* const kSkillTexts[] = {
    "敵単体に炎属性の大ダメージを与え、一定確率で火傷状態にする。",
    "味方全体のHPを回復し、3ターンの間毒状態を防ぐ。",
    "味方全体の防御力を2ターンの間大幅に上げる。",
};

picojson::value num(int64_t v) { return picojson::value(v); }
picojson::value text(const std::string& v) { return picojson::value(v); }

std::string userUnitId(int u) { return std::to_string(100200000 + u * 7); }

// One unit of the player as the server sends it: numbers as numbers, ids
// and lists as texts.
picojson::value userUnit(int u) {
    picojson::object o;
    o["AcK13Frq"] = num(u % 3 == 0 ? 2 : 1);
    o["edy7fq3L"] = text(userUnitId(u));
    o["pn16CNah"] = num(10011 + u % 300);
    o["PI8ToG0p"] = num(10011 + u % 300);
    o["p1aW5HqC"] = num(0);
    o["D9wXQI2V"] = num(1 + u % 100);
    o["d96tuT2E"] = num(u * 137 % 100000);
    o["gQInj3H6"] = num(u * 1373 % 1000000);
    o["0Ar0scn1"] = num(1 + u % 20);
    o["M5bID6To"] = num(u * 11 % 1000);
    o["N7Vs19r3"] = num(u * 113 % 10000);
    o["fM6IAS2U"] = text(std::to_string(u % 50) + ",0,0");
    o["9RFghs2N"] = text(std::to_string(u % 40) + ",0,0");
    o["kZ9q8zIL"] = text(std::to_string(u % 30) + ",0,0");
    o["Yj45raUI"] = text(std::to_string(u % 20) + ",0,0");
    o["Qyw6s7SV"] = num(u % 3);
    o["E19X6kmB"] = text(u % 4 == 0 ? "" : std::to_string(1000 + u % 90) + "," + std::to_string(2000 + u % 70));
    o["NF1J3WAG"] = num(u % 2);
    o["dJNpLc81"] = num(0);
    o["73BLWpUu"] = num(1 + u % 2);
    o["J86NMx0n"] = num(0);
    char date[32];  // when the unit joined: each its own second
    std::snprintf(date, sizeof date, "2024-%02d-%02d %02d:%02d:%02d", 1 + u / 28 % 12, 1 + u % 28, u % 24, u * 7 % 60,
                  u * 13 % 60);
    o["Bvkx8s6M"] = text(date);
    return picojson::value(o);
}

picojson::value equip(int u) {
    picojson::object o;
    o["31YmCVJS"] = num(u % 3 == 0 ? 2 : 1);
    o["edy7fq3L"] = text(userUnitId(u));
    o["nf4pU1sQ"] = text(u % 3 == 0 ? "" : std::to_string(500000 + u) + "," + std::to_string(600000 + u));
    return picojson::value(o);
}

picojson::value favourite(int u) {
    picojson::object o;
    o["edy7fq3L"] = text(userUnitId(u));
    o["5JbjC3Pp"] = num(1);
    return picojson::value(o);
}

// A unit row as the unit master group carries it: the demo's unit row with
// its own id, a Japanese name and description.
picojson::value unitMaster(int m) {
    static const picojson::value kTemplate = [] {
        picojson::value v;
        picojson::parse(v, R"({"pn16CNah":"10011","utP1c0CD":"Rina","7ofj5xa1":"3","9i2xhMaJ":"2","9PsmH7tz":"1001",)"
                           R"("qSYh7B9M":"1,3","xP9oi5Z2":"0","EI1DF8Yt":"100","5UvTp7q1":"7","01BocZpR":"1,2",)"
                           R"("pA9ZoWa2":"3","UZ1Bj7w2":"1000","3WMz78t6":"3000","i9Tn7kYr":"400","omuyP54D":"1200",)"
                           R"("q78KoWsg":"300","32INDST4":"900","XS8xR5g0":"200","uu64BmPq":"600",)"
                           R"("CEeqs63b":"10:0:0:0:0:20","iNy0ZU5M":"1","y8cu5XYj":"501","wHyN2c0D":"80,20",)"
                           R"("J2hPXGo5":"4","mv4o39Uz":"1","h2L1YI90":"2","XE7Yi5c3":"3","jFX0a7qe":"12.5,-4",)"
                           R"("5IyS4nBh":"10011,0","A8HkfX6M":"301,302","fUKbaT28":"5","fwGrMm39":"12010",)"
                           R"("JBuIF57S":"40,41","XuJL4pc5":"1","i74vGUFa":"ai_10011","QqfI9mM4":"unit_10011_cgg.csv",)"
                           R"("0QxL2is7":"unit_10011_cgs.csv,,idle","Rc6Y7ANx":"-8,16","1W9CxaFK":"10,-20,150",)"
                           R"("6z54rgb3":"4,5","MYK1fq6c":"1,2,80","KC3Jk8Br":"3","7hLR6pDN":"0,40,120",)"
                           R"("3BpHN6VD":"10,-20","7cgsB48P":"5,6","Lkh6gYkT":"7,8","v29WxbPd":"12,34",)"
                           R"("pxt0BQ8I":"1,2,50","y4jAZ9nI":"0","S4ezp6uK":"1","Do31Eex7":"0",)"
                           R"("qp37xTDh":"A swordswoman of the north.","FKVRt01T":"1","6yHMXYv1":"1","43sXhoyB":"",)"
                           R"("75AdZYih":"","V2k0ygRY":""})");
        return v;
    }();
    picojson::value v = kTemplate;
    picojson::object& o = v.get<picojson::object>();
    o["pn16CNah"] = num(10011 + m);
    o["utP1c0CD"] = text(std::string(kUnitNames[m % 8]) + std::to_string(m % 5 + 1));
    o["qp37xTDh"] = text(kUnitTexts[m % 3]);
    o["7ofj5xa1"] = num(1 + m % 6);
    o["EI1DF8Yt"] = num(40 + m % 80);
    return v;
}

picojson::value skillMaster(int s) {
    picojson::object o;
    o["nj9Lw7mV"] = num(10011 + s);
    o["0nxpBDz2"] = text(std::string(kSkillNames[s % 4]) + std::to_string(s % 3 + 1));
    o["h6UL9A1B"] = num(1 + s % 3);
    o["5UvTp7q1"] = text(std::to_string(1 + s % 5));
    o["I7cmtqW8"] = text(std::to_string(s % 4));
    o["K2i8emcH"] = text(std::to_string(s % 13));
    o["diGe6u21"] = num(s % 7 == 0 ? -1 : 90);
    o["57BsydKH"] = text(std::to_string(1 + s % 2));
    o["wHyN2c0D"] = text(s % 3 == 0 ? "" : "70,30");
    o["y8cu5XYj"] = num(500 + s % 20);
    o["9pXSKmn1"] = text(std::to_string(s % 30));
    o["iNy0ZU5M"] = num(s % 7);
    o["9PsmH7tz"] = text(std::to_string(s % 9));
    o["43sXhoyB"] = text(kSkillTexts[s % 3]);
    o["75AdZYih"] = text("");
    o["V2k0ygRY"] = text("");
    return picojson::value(o);
}

template <class Make>
picojson::value group(int n, Make make) {
    picojson::array list;
    list.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) list.push_back(make(i));
    return picojson::value(list);
}

std::string makeBody() {
    picojson::object user;
    user["h7eY3sAK"] = text("100200300");
    user["B5JQyV8j"] = text("勇者たろう");
    user["90LWtVUN"] = text("DEMO-1");
    user["nrg19RGe"] = num(2);
    picojson::object team;
    team["D9wXQI2V"] = num(131);
    team["d96tuT2E"] = num(4242000);
    team["vS8Xtm1C"] = num(6);
    team["R23mqHGt"] = text("1,2,5,9");
    team["ZC0msu2L"] = text("よろしくお願いします！毎日ログインしています。");
    team["Rt9HX7qg"] = num(8);
    picojson::object body;
    body["IKqx1Cn9"] = picojson::value(picojson::array{picojson::value(user)});
    body["fEi17cnx"] = picojson::value(picojson::array{picojson::value(team)});
    body["4ceMWH6k"] = group(kUnits, userUnit);
    body["SULK9x6P"] = group(kUnits, equip);
    body["3kcmQy7B"] = group(kUnits / 10, [](int i) { return favourite(i * 10); });
    body["fcoRMe14"] = group(kUnitMasters, unitMaster);
    body["5hafnym7"] = group(kSkillMasters, skillMaster);
    return picojson::value(body).serialize();
}

struct World {
    World() {
        storage.open("tv2benchrp");
        Talvessa2JNI::startUp();
        request = new BenchRequest();
        engine::Director::getInstance()->setOpenGLView(engine::GLView::createWithFrameSize("bench", engine::Size(64, 64)));
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        plainBody = makeBody();
        picojson::object header;
        header["e2LPRjc8"] = picojson::value("bench-header");
        reply = gameserver::makeReplyText(picojson::value(header), plainBody, kKey);
        // The encoded body as the reply carries it.
        picojson::value v;
        picojson::parse(v, reply);
        encodedBody = v.get("a3vSYuq2").get("Kn51uR4Y").get<std::string>();
    }
    tv2test::HostStorageDir storage;
    BaseRequest* request = nullptr;
    std::string plainBody;
    std::string reply;
    std::string encodedBody;
};

World& world() {
    static World* w = new World();
    return *w;
}

void walk(const picojson::value& v, size_t* sum) {
    if (v.is<picojson::object>()) {
        for (const auto& m : v.get<picojson::object>()) {
            *sum += m.first.size();
            walk(m.second, sum);
        }
    } else if (v.is<picojson::array>()) {
        for (const auto& e : v.get<picojson::array>()) walk(e, sum);
    } else if (v.is<std::string>()) {
        *sum += v.get<std::string>().size();
    } else if (v.is<int64_t>()) {
        *sum += static_cast<size_t>(v.get<int64_t>() & 7);
    }
}

// The reference: the body decoded by the codec itself, parsed by plain
// picojson and walked.
size_t plainDecodeParseAndWalk(const std::string& encodedBody) {
    std::string plain;
    if (!codec::decodeText(encodedBody, kKey, &plain)) return 0;
    picojson::value v;
    if (!picojson::parse(v, plain).empty()) return 0;
    size_t sum = 0;
    walk(v, &sum);
    return sum;
}

// Every group reached its store: the last unit, its spheres and favourite,
// the last unit and skill rows with their Japanese names.
bool storesFilled() {
    const int last = kUnits - 1;
    UserUnitInfoList* units = UserUnitInfoList::shared();
    if (units->count() != static_cast<size_t>(kUnits)) return false;
    const UserUnitInfo* unit = units->getObject(last);
    const int worn = last - last % 3 - 1;  // a unit of function type 1 with two spheres
    const UserUnitEquipInfo* eq = UserUnitEquipInfoList::shared()->getObjectWithUserUnitID(userUnitId(worn), 1);
    const UnitMst* unitRow = UnitMstList::shared()->getObject(10011 + kUnitMasters - 1);
    const SkillMst* skillRow = SkillMstList::shared()->getObject(10011 + kSkillMasters - 1);
    return unit && unit->getUserUnitID() == userUnitId(last) && unit->getUnitLv() == 1 + last % 100 &&
           unit->getPassiveSkillArray().size() == 2 && eq && eq->getEquipID(1) == std::to_string(600000 + worn) &&
           UnitFavoriteList::shared()->checkFavorite(userUnitId((kUnits / 10 - 1) * 10)) && unitRow &&
           unitRow->getUnitName() == unitMaster(kUnitMasters - 1).get("utP1c0CD").get<std::string>() && skillRow &&
           skillRow->getSkillName() == skillMaster(kSkillMasters - 1).get("0nxpBDz2").get<std::string>() &&
           UserInfo::shared()->getHandleName() == "勇者たろう";
}

// Times measured() and the plain reference in turn, the order swapped every
// iteration; the measured time is the benchmark's. The ratio is the median
// of the iterations' own ratios, so a time slice another process took in one
// iteration does not decide it; the times per reply are the means.
void timeAgainstPlain(benchmark::State& state, const World& w, const std::function<bool()>& measured) {
    if (w.reply.size() < kReplyBytes * 9 / 10 || w.reply.size() > kReplyBytes * 11 / 10) {
        state.SkipWithError("the reply is not about 1 MB");
        return;
    }
    // Once each untimed: the first parse builds the readers' key tables and
    // the stores, once per process.
    if (!measured()) {
        state.SkipWithError("the reply did not reach the stores");
        return;
    }
    benchmark::DoNotOptimize(plainDecodeParseAndWalk(w.encodedBody));
    benchtiming::TurnTimes times;
    if (!benchtiming::timeInTurns(state, measured, [&] { benchmark::DoNotOptimize(plainDecodeParseAndWalk(w.encodedBody)); },
                                  times)) {
        state.SkipWithError("the reply did not reach the stores");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["parse_ms_per_reply"] = times.measured * 1e3 / n;
    state.counters["plain_ms_per_reply"] = times.plain * 1e3 / n;
    state.counters["reply_KB"] = static_cast<double>(w.reply.size()) / 1024;
}

// Stores emptied before each parse, so a check after it sees this parse's work.
void emptyStores() {
    UserUnitInfoList::shared()->removeAllObjects();
    UserUnitEquipInfoList::shared()->removeAllObjects();
    UnitFavoriteList::shared()->removeAllObjects();
    UnitMstList::shared()->removeAllObjects();
    SkillMstList::shared()->removeAllObjects();
}

void BM_ReplyParseAgainstPlainParse(benchmark::State& state) {
    World& w = world();
    timeAgainstPlain(state, w, [&] {
        emptyStores();
        const bool filled = GameResponseParser::shared()->parse(w.reply, w.request) && storesFilled();
        engine::AutoreleasePool::getInstance()->clear();  // the frame's end: the stores keep their records
        return filled;
    });
}

// Queued to the worker, then frames stepped until the callback applied the
// reply (a frame at the earliest after the one the reply arrived in).
void BM_ReplyParseAsyncAgainstPlainParse(benchmark::State& state) {
    World& w = world();
    engine::Director* director = engine::Director::getInstance();
    timeAgainstPlain(state, w, [&] {
        emptyStores();
        if (GameResponseParser::shared()->addParseResponseAsync(w.reply, w.request) != 0) return false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (GameResponseParser::shared()->getAsyncPendingCount() > 0 && std::chrono::steady_clock::now() < end) {
            director->mainLoop(1.0f / 60);
            if (GameResponseParser::shared()->getAsyncPendingCount() > 0) std::this_thread::yield();
        }
        return storesFilled();
    });
    GameResponseParser::shared()->shutdownAsyncWorker();
}

}  // namespace

BENCHMARK(BM_ReplyParseAgainstPlainParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_ReplyParseAsyncAgainstPlainParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
