#pragma once
#include <map>
#include <vector>

#include "gameserver/GameServer.h"

namespace gameserver {

// One request id serves several shops: a shop use ("32ibWjFG") names what it
// is by its use type ("60IsqxDt": 1 the unit shop, 2 the gem shop, 4 a box
// extension). A handler answering each use type by its own handler, the
// others (and a request without a use type) by the last one.
GameServer::Handler routeByUseType(std::map<long long, GameServer::Handler> routes, GameServer::Handler others);

// An exchange ("ecLN6Hd4") answered by the id of its first good
// ("2Sx1IpVz"), the others (and a request without one) by the last handler.
GameServer::Handler routeByExchangeGood(std::map<long long, GameServer::Handler> routes, GameServer::Handler others);

// A handler answering as `fixed` does, with the request's member of a
// group's first record written into the same member of the reply body's
// group's first record, as a server echoes what it was sent (the mission
// start's support records). A request without the member, or a reply that
// does not decode with the key, goes out as `fixed` made it.
GameServer::Handler echoingMember(GameServer::Handler fixed, std::string key, std::string group, std::string member);

// A handler answering with the replies one each, then repeating the last;
// an empty list answers 404.
GameServer::Handler inTurn(std::vector<Reply> replies);

}  // namespace gameserver
