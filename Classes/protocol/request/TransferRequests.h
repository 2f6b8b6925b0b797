#pragma once
#include <string>

#include "protocol/BaseRequest.h"

// Requests of the maker-account link and of the device-change transfer. Their
// bodies carry the account password or the transfer code and password: the
// protocol layer logs and breadcrumbs only request ids, never a body.

// Checks the maker account entered (or found by the identity id).
TV2_DECLARE_REQUEST(DravoAccountCheckRequest, "2L0qPjSX", "/actionSymbol/CnaeP2S9.php")
// Links this game data to the checked maker account.
TV2_DECLARE_REQUEST(DravoAccountLinkageRequest, "2I4hkbZy", "/actionSymbol/WgQX4M7p.php")
// Asks which game data the maker account holds, before taking it over.
TV2_DECLARE_REQUEST(DravoAccountTransferCheckRequest, "rw0SCv3N", "/actionSymbol/cn21aFSj.php")
// Takes the maker account's game data over to this device.
TV2_DECLARE_REQUEST(DravoAccountTransferEndRequest, "0Mv1jGri", "/actionSymbol/j75hvf07.php")
// Checks a transfer code and password typed on the new device.
TV2_DECLARE_REQUEST(ModelChangeIDCheckRequest, "Fn1UzTo3", "/actionSymbol/uY6pa3qV.php")
// Issues a transfer code on the old device.
TV2_DECLARE_REQUEST(ModelChangeIDIssueRequest, "LK9e0WyX", "/actionSymbol/b4cQg7KY.php")
// Completes the transfer on the new device.
TV2_DECLARE_REQUEST(ModelChangeEndRequest, "I9DyF2aU", "/actionSymbol/c34hvwqz.php")

