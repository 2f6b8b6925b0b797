#pragma once
#include <picojson.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "gameserver/GameServer.h"

namespace gameserver {

// The player's progress switches as a stand-in server keeps them: the groups
// of the user information ("BGd1mj2h": group id "1Fx6ugCn", bits "03LxzfkX"
// as hexadecimal digits, bit n in digit n / 4 with weight 2^(3 - n % 4)),
// the switch table mapping a switch id to its group and bit. A switch
// report ("udmD4IZ9") turns on the switches it lists; the answer to it and
// every later user information carry the groups as they stand, so a seen
// story stays seen.
class SwitchLedger {
public:
    static constexpr const char* REPORT_REQUEST = "udmD4IZ9";
    static constexpr const char* GROUP_TAG = "BGd1mj2h";

    // The rows of a switch table source (one JSON object a line, "#" lines
    // and blank lines skipped); how many switches it maps.
    int readSwitchTable(const std::string& jsonLines);
    // The switch groups of a user information reply's body.
    void readUserInfo(const picojson::value& body);

    // Turns a switch on; false for a switch the table does not map.
    bool turnOn(int switchId);
    // Turns on every switch a report lists ("F34ALofd" records' "W2unS5Yt",
    // ids joined by ","); how many it turned on.
    int turnOnReported(const ReceivedRequest& request);
    bool isOn(int switchId) const;
    // The bits of a group as the reply writes them; "" for a group not held.
    std::string groupBits(long long groupId) const;
    // Every held group as records of the user's switch group.
    picojson::array groupRecords() const;

    // A handler answering as `fixed` does with the reply body's switch group
    // set to the groups as they stand, after `before` has seen the request
    // (nothing when empty). A reply that does not decode with the key goes
    // out as `fixed` made it.
    static GameServer::Handler answering(std::shared_ptr<SwitchLedger> ledger, GameServer::Handler fixed,
                                         std::string key,
                                         std::function<void(SwitchLedger&, const ReceivedRequest&)> before = {});

private:
    mutable std::mutex _mutex;
    std::map<int, std::pair<long long, int>> _table;  // switch id -> group, bit
    std::map<long long, std::string> _groups;         // group id -> hexadecimal bits
};

}  // namespace gameserver
