#pragma once
#include <mutex>
#include <set>
#include <string>

#include "gameserver/GameServer.h"

namespace gameserver {

// The player's progress switches as the test server keeps them, switch n
// being bit 0 of group n (the layout the game suites' switch table gives,
// tv2test::defineSwitch). The switch report turns on every switch it
// lists; a request named with answerTurningOn turns its switch on when
// answered, as the server does for a battle's end or a first choice. Each
// reply carries the groups turned on so far.
class SwitchKeeper {
public:
    explicit SwitchKeeper(GameServer& server) : _server(server) {}
    SwitchKeeper(const SwitchKeeper&) = delete;
    SwitchKeeper& operator=(const SwitchKeeper&) = delete;

    // Answers UpdateSwitchInfoRequest ("udmD4IZ9").
    void answerSwitchReports();
    void answerTurningOn(const std::string& requestId, int switchId);
    // Answers with the switches as they stand, turning nothing on.
    void answerWithSwitches(const std::string& requestId);

    std::set<int> opened() const;
    void open(int switchId);

    // The reply to requestId carrying every open switch's group.
    std::string replyText(const std::string& requestId) const;

private:
    GameServer& _server;
    mutable std::mutex _mutex;
    std::set<int> _opened;
};

}  // namespace gameserver
