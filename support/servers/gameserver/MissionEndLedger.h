#pragma once
#include <picojson.h>

#include <memory>
#include <mutex>
#include <string>

#include "gameserver/GameServer.h"

namespace gameserver {

// The pay of a mission's end as a stand-in server keeps it: a mission end
// ("9TvyNR5H") whose end state ("Lon89cRw" "A68VK7Ft") is 2, a clear, pays
// what its reward list ("F5Vs19mb" "kYC2eo6P") names, the Zod (30) to the
// balance and the EP (32) to the player's own summoner, and its reply is
// the mission's fixed one with the balances as they then stand
// ("6ZfM8K5Q"); any other end (3, a loss or a give-up) pays nothing: the
// reply names no rewards, no drops and the balances as they were. A mission
// end without an end state is refused with a server message.
class MissionEndLedger {
public:
    static constexpr const char* END_REQUEST = "9TvyNR5H";
    static constexpr const char* REFUSAL_TEXT = "The mission's end could not be recorded.";
    static constexpr int CLEARED = 2;
    static constexpr long long ZOD_LIMIT = 999999999;

    // The Zod and the player's summoner's EP of a user information reply's body.
    void readUserInfo(const picojson::value& body);
    long long zod() const;
    long long ep() const;

    // Answers one end; `fixed` answers a clear of the mission (asked only
    // for a clear, so replies given in turn stay in turn). What it paid goes
    // into *what when given.
    Reply answer(const ReceivedRequest& request, const GameServer::Handler& fixed, const std::string& key,
                 std::string* what = nullptr);
    static GameServer::Handler handler(std::shared_ptr<MissionEndLedger> ledger, GameServer::Handler fixed,
                                       std::string key);

private:
    mutable std::mutex _mutex;
    long long _zod = 0, _ep = 0;
};

}  // namespace gameserver
