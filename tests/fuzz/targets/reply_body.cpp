// A decoded reply body: the input is the plain body, written into a reply
// with the test key by the game server's reply writer, then parsed as the
// connector would. Reaches every body group reader of the reply table, and
// hands each group to the readers no tag selects, as their screens do; the
// fusion result then reads the result and the first unit as scene 2330 does.
#include "GameFuzzSupport.h"
#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "base/JsonParse.h"
#include "gameserver/Envelope.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "protocol/GameResponseParser.h"
#include "protocol/response/UnitResponses.h"
#include "unit/UnitMixPlayScene.h"

namespace {

template <class Reader>
void readUntagged(const picojson::value& group) {
    auto* reader = new Reader();
    reader->parse(group);
    reader->release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string key = [] {
        tv2fuzz::setUpGame();
        return tv2fuzz::requestKey(tv2fuzz::kReplyRequestId);
    }();
    static const picojson::value header = [] {
        picojson::object h;
        h["e2LPRjc8"] = picojson::value("fuzz");  // a header must hold a member
        return picojson::value(h);
    }();
    const std::string reply = gameserver::makeReplyText(header, tv2fuzz::text(data, size), key);
    GameResponseParser::shared()->parse(reply, key);
    picojson::value body;
    // The game's own reader: picojson's throws on a number past double's range.
    if (engine::parseJson(body, tv2fuzz::text(data, size)).empty() && body.is<picojson::object>()) {
        for (const auto& member : body.get<picojson::object>()) {
            readUntagged<UnitFavoriteAddResponse>(member.second);
            readUntagged<UnitFavoriteDelResponse>(member.second);
            readUntagged<UserUnitDictionaryResponse>(member.second);
        }
    }
    // One level record per level gained: a corrupt level must stay cheap.
    const UserUnitInfoList::Units units = UserUnitInfoList::shared()->get();
    if (!units.empty()) {
        UserState::shared()->setSelectUserUnitID(units.front()->getUserUnitID());
        engine::RefPtr<UnitMixPlayScene> play(UnitMixPlayScene::create());
        play->parseMixResult();
    }
    tv2fuzz::drainPool();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
