// The demo game server's ledgers that follow what the game sent: the input as
// the plain body of the replies they start from (a user information, a mail
// list) and as the plain body of the requests they answer (a present receipt,
// a feeding, a look update, a mission end), answered against them.
#include <picojson.h>

#include "FuzzSupport.h"
#include "base/JsonParse.h"
#include "gameserver/LookLedger.h"
#include "gameserver/MailLedger.h"
#include "gameserver/MissionEndLedger.h"
#include "gameserver/PetLedger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    gameserver::ReceivedRequest request;
    if (!engine::parseJson(request.body, text).empty()) return 0;
    gameserver::MailLedger mails;
    mails.readMailList(request.body);
    mails.readUserInfo(request.body);
    mails.answer(request, "key");
    mails.answer(request, "key");
    picojson::object box = request.body.is<picojson::object>() ? request.body.get<picojson::object>() : picojson::object();
    mails.writeBox(box);
    gameserver::PetLedger pets;
    pets.readUserInfo(request.body);
    pets.readFeedTable(text);
    pets.readAffinityTable(text);
    pets.readPetTable(text);
    pets.answer(request, "key");
    pets.writePets(box);
    gameserver::LookLedger look;
    look.readUserInfo(request.body);
    look.answer(request, "key");
    look.writeLook(box);
    gameserver::MissionEndLedger pay;
    pay.readUserInfo(request.body);
    const std::string reply = gameserver::makeReplyText(picojson::value(picojson::object()), text, "key");
    pay.answer(request, [&](const gameserver::ReceivedRequest&) { return gameserver::Reply::text(reply); }, "key");
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
