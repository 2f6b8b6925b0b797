#pragma once
#include <picojson.h>

#include <map>
#include <mutex>
#include <string>

#include "gameserver/GameServer.h"

namespace gameserver {

// The box extensions a stand-in server sells: a shop use of kind 4 raises the
// team's bought addition of one box (by the kind code it sends) by the slots
// it names and spends its price from the gems, the paid ones first. The reply
// carries the team's new addition and the gems held, as the game server's
// does, so the box screens show the new capacity. A use the gems do not
// cover, of a kind it does not know or of no slots is refused with a server
// message and changes nothing.
class BoxExtensionLedger {
public:
    static constexpr const char* REFUSAL_TEXT = "The extension could not be bought.";

    // The team's additions ("fEi17cnx") and the gems ("x96XjbcN") of a user
    // information reply's body; what it lacks counts as 0.
    void readUserInfo(const picojson::value& body);

    // The team member that holds a kind code's addition; "" for no kind.
    static std::string additionKey(long long kindCode);
    long long addition(long long kindCode) const;
    long long gems() const;

    // Why a purchase is refused; "" when it is accepted.
    std::string refusalReason(const ReceivedRequest& request) const;
    // Answers one purchase, applying it when accepted; why it was refused
    // goes into *refused ("" when accepted) when given.
    Reply answer(const ReceivedRequest& request, const std::string& key, std::string* refused = nullptr);

private:
    std::string refusalLocked(const ReceivedRequest& request) const;

    mutable std::mutex _mutex;
    std::map<std::string, long long> _additions;  // by team member
    long long _paidGems = 0, _freeGems = 0;
};

}  // namespace gameserver
