#pragma once
#include <string>

// Set-up of the targets that run game code: the engine (FuzzSupport.h) and the
// host Java side over the writable directory, with the natives registered, as
// the host runs the game. The keyed decoder the game uses goes through it.
namespace tv2fuzz {

void setUpGame();
// The key of a request id from the settings table ("game.request_key.<id>").
std::string requestKey(const std::string& requestId);
// The request whose key the reply targets use: the login's user data.
inline constexpr const char* kReplyRequestId = "cTZ3W2JG";

}  // namespace tv2fuzz
