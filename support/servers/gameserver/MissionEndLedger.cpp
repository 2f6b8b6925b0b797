/*
 * Settles mission ends against a kept balance of Zod and EP. A clear takes the reply of `fixed`,
 * reads the rewards in it, rewrites its points to the new balances and only then stores them;
 * another end state gets a reply built here with empty rewards and unchanged balances. The mutex
 * is held from the read of the balances to their update, so two ends cannot pay from the same
 * starting value.
 */
#include "gameserver/MissionEndLedger.h"

#include <algorithm>
#include <sstream>

#include "base/Log.h"
#include "gameserver/LedgerRows.h"
#include "gameserver/UnitShopLedger.h"

namespace gameserver {

namespace {
constexpr const char* kPoints = "6ZfM8K5Q";
constexpr const char* kReward = "F5Vs19mb";
constexpr const char* kRewardList = "kYC2eo6P";
constexpr long long kZod = 30, kEp = 32, kOwnSummoner = 1;

// The amount of a kind in a reward list ("kind:amount" joined by ","); the
// last entry of the kind counts, as the game reads it.
long long rewardOf(const picojson::object& body, long long kind) {
    long long amount = 0;
    for (const picojson::object& reward : bodyGroup(picojson::value(body), kReward)) {
        auto list = reward.find(kRewardList);
        if (list == reward.end() || !list->second.is<std::string>()) continue;
        std::istringstream entries(list->second.get<std::string>());
        std::string entry;
        while (std::getline(entries, entry, ',')) {
            long long k = 0, v = 0;
            char colon = 0;
            std::istringstream parts(entry);
            // For "30:100,32:20,30:250" and kind 30, amount is set to 100 and then to 250; entries
            // are not added up. One that does not read as number:number is passed over, and no
            // match gives 0.
            if (parts >> k >> colon >> v && colon == ':' && k == kind) amount = v;
        }
    }
    return amount;
}

picojson::object point(long long kind, long long target, long long value) {
    picojson::object record;
    record["chi8BwY9"] = number(kind);
    record["73BLWpUu"] = number(target);
    record["EoAPs12Y"] = number(value);
    return record;
}
}  // namespace

void MissionEndLedger::readUserInfo(const picojson::value& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const picojson::object& record : bodyGroup(body, kPoints)) {
        long long kind = 0, target = 0;
        if (!wholeMember(record, "chi8BwY9", &kind)) continue;
        wholeMember(record, "73BLWpUu", &target);
        if (kind == kZod) wholeMember(record, "EoAPs12Y", &_zod);
        // EP is taken only for target 1, while a Zod record is taken whatever its target.
        if (kind == kEp && target == kOwnSummoner) wholeMember(record, "EoAPs12Y", &_ep);
    }
}

long long MissionEndLedger::zod() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _zod;
}

long long MissionEndLedger::ep() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _ep;
}

Reply MissionEndLedger::answer(const ReceivedRequest& request, const GameServer::Handler& fixed,
                               const std::string& key, std::string* what) {
    const std::vector<picojson::object> mission = request.group("Lon89cRw");
    long long state = 0;
    if (mission.empty() || !wholeMember(mission[0], "A68VK7Ft", &state)) {
        if (what) *what = "refused: no end state";
        return UnitShopLedger::refusal(request.requestId, key, REFUSAL_TEXT);
    }
    // `fixed` runs under this lock, so it must not call back into this ledger's locking methods,
    // or it would wait for itself.
    std::lock_guard<std::mutex> lock(_mutex);
    if (state == CLEARED) {
        Reply reply = fixed ? fixed(request) : Reply::error(404);
        // The sums are worked out on copies, since the reply may fail to decode; the members
        // change only once the edit went through.
        long long zod = _zod, ep = _ep;
        const bool paid = reply.status == 200 && editReplyBody(reply.body, key, [&](picojson::object& body) {
            // With 999999900 held and a reward of 500, zod becomes 999999999 and the pay reported
            // is 99. EP is added without an upper limit.
            zod = std::min(ZOD_LIMIT, _zod + rewardOf(body, kZod));
            ep = _ep + rewardOf(body, kEp);
            picojson::array points;
            for (const picojson::object& record : bodyGroup(picojson::value(body), kPoints)) {
                long long kind = 0, target = 0;
                wholeMember(record, "chi8BwY9", &kind);
                wholeMember(record, "73BLWpUu", &target);
                // The reply's own Zod and own-summoner EP records are dropped and rebuilt below,
                // so each appears once; other points go through.
                if (kind != kZod && !(kind == kEp && target == kOwnSummoner)) points.push_back(picojson::value(record));
            }
            points.push_back(picojson::value(point(kZod, 0, zod)));
            points.push_back(picojson::value(point(kEp, kOwnSummoner, ep)));
            body[kPoints] = picojson::value(points);
            return true;
        });
        if (paid) {
            if (what) *what = "cleared: pays " + std::to_string(zod - _zod) + " Zod and " + std::to_string(ep - _ep) + " EP";
            _zod = zod;
            _ep = ep;
        } else if (what) {
            *what = "cleared: its reply does not read, nothing paid";
        }
        return reply;
    }
    // Not cleared: nothing won, nothing dropped, the balances as they stand.
    picojson::object reward;
    reward["3fHunNe4"] = number(0);
    reward[kRewardList] = picojson::value(std::string());
    reward["M5bID6To"] = picojson::value(std::string());
    reward["c97R1arw"] = picojson::value(std::string());
    reward["LE6JkUp7"] = picojson::value(std::string());
    picojson::object body;
    body[kReward] = picojson::value(picojson::array{picojson::value(reward)});
    body[kPoints] = picojson::value(
        picojson::array{picojson::value(point(kZod, 0, _zod)), picojson::value(point(kEp, kOwnSummoner, _ep))});
    if (what) *what = "not cleared (end state " + std::to_string(state) + "): pays nothing";
    return sealedReply(body, key, "mission-end");
}

GameServer::Handler MissionEndLedger::handler(std::shared_ptr<MissionEndLedger> ledger, GameServer::Handler fixed,
                                              std::string key) {
    // The shared pointer keeps the ledger alive as long as the handler is.
    return [ledger, fixed = std::move(fixed), key = std::move(key)](const ReceivedRequest& request) {
        std::string what;
        Reply reply = ledger->answer(request, fixed, key, &what);
        // zod() takes the lock itself, so it can be called only after answer has released it.
        // Another end settled in between may already show in the figure.
        ENGINE_LOGI("host", "demo game server: mission end %s, balance %lld Zod", what.c_str(), ledger->zod());
        return reply;
    };
}

}  // namespace gameserver
