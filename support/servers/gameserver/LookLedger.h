#pragma once
#include <picojson.h>

#include <mutex>
#include <string>

#include "gameserver/GameServer.h"

namespace gameserver {

// The look of the player's own summoner as a stand-in server keeps it: a
// summoner update ("SmAu8Q5I", group "fEi17cnx") stores the hairstyle
// ("4Nf5Ukm7", 1 to 3) and sex ("QkXo3AI5", 1 or 2) it sends; its reply and
// every later user information carry the look kept, so the new look stays
// after the next login. An update naming no look or one outside those is
// refused with a server message and changes nothing.
class LookLedger {
public:
    static constexpr const char* UPDATE_REQUEST = "SmAu8Q5I";
    static constexpr const char* REFUSAL_TEXT = "The appearance could not be changed.";

    // The team's look of a user information reply's body.
    void readUserInfo(const picojson::value& body);
    long long hairstyle() const;
    long long sex() const;

    // Why an update is refused; "" when it is accepted.
    std::string refusalReason(const ReceivedRequest& request) const;
    // Answers one update, keeping the look when accepted; why it was refused
    // goes into *refused ("" when accepted) when given.
    Reply answer(const ReceivedRequest& request, const std::string& key, std::string* refused = nullptr);
    // The team record of a reply body with the kept look written in; false
    // when the body has no team record.
    bool writeLook(picojson::object& body) const;

private:
    mutable std::mutex _mutex;
    long long _hairstyle = 1, _sex = 1;
};

}  // namespace gameserver
