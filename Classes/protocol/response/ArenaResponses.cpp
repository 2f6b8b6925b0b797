/*
 * Supplies the key tables that route the arena groups' members into their stores. Each keys()
 * builds its table once and returns the same object afterwards, pairing a member key with a setter
 * that takes the member's text. The season, standing and result tables write straight into a
 * singleton, while opponents, battles and deck units are built as records and then added to a list
 * that the group empties. Battles need one more step, a sort once the whole group has been read.
 */
#include "protocol/response/ArenaResponses.h"

#include <utility>

#include "master/MstShapes.h"

namespace {

using store_fields::member;

// The key table of a singleton cleared at each record's first member.
template <class S>
SingletonStoreKeys<S> clearedPerRecord(MstFieldTable<S> fields) {
    // Clearing first means a member missing from the new record ends up at its cleared value
    // instead of keeping the one from an earlier reply. The two null entries leave those optional
    // steps of the table unused.
    return {&S::shared, std::move(fields), nullptr, nullptr, [](S& store) { store.clear(); }};
}

// A status pair of a deck unit; see mstStatusPair.
auto status(std::pair<int, int> UserArenaBattleUnitValues::*pair) {
    // The lambda holds the member pointer by value, so it stays usable after this function
    // returns. The pointer names the values class because the pairs are declared there; it applies
    // to a unit record all the same.
    return [pair](UserArenaBattleUnitInfo& unit, const std::string& text) { unit.*pair = mstStatusPair(text); };
}

}  // namespace

const SingletonStoreKeys<ArenaInfo>& ArenaInfoResponse::keys() {
    static const SingletonStoreKeys<ArenaInfo> keys = clearedPerRecord<ArenaInfo>({
        {"5hwIECV0", member<ArenaInfo>(&ArenaInfo::seasonValue)},
        {"9Srd6H5c", member<ArenaInfo>(&ArenaInfo::startDate)},
        {"Zp4JG7F3", member<ArenaInfo>(&ArenaInfo::endDate)},
        {"Aj6ncg0f", member<ArenaInfo>(&ArenaInfo::seasonFlag)},
        {"XH5r6G44", member<ArenaInfo>(&ArenaInfo::seasonText)},
    });
    return keys;
}

// Keys have meaning only within their table: "K9R70oe1" is the rank here but the result text in
// ArenaBattleResultResponse, so a row can't be moved between tables on its key alone.
const SingletonStoreKeys<UserArenaInfo>& UserArenaResponse::keys() {
    static const SingletonStoreKeys<UserArenaInfo> keys = clearedPerRecord<UserArenaInfo>({
        {"UIk2V70G", member<UserArenaInfo>(&UserArenaInfo::arenaPoint)},
        {"K9R70oe1", member<UserArenaInfo>(&UserArenaInfo::arenaRank)},
        {"69vnphig", member<UserArenaInfo>(&UserArenaInfo::battleCnt)},
        {"8CEu9Kcm", member<UserArenaInfo>(&UserArenaInfo::winCnt)},
        {"x34Q8aLA", member<UserArenaInfo>(&UserArenaInfo::consecutiveWinCnt)},
        {"Vz8wIC63", member<UserArenaInfo>(&UserArenaInfo::arenaValue6)},
        {"TQb9SW7K", member<UserArenaInfo>(&UserArenaInfo::ranking)},
    });
    return keys;
}

// Both members belong to the last battle's result; the clear keeps an old text from standing
// beside a new result when the reply omits it.
const SingletonStoreKeys<ArenaBattleResult>& ArenaBattleResultResponse::keys() {
    static const SingletonStoreKeys<ArenaBattleResult> keys = clearedPerRecord<ArenaBattleResult>({
        {"3tWuc7de", member<ArenaBattleResult>(&ArenaBattleResult::result)},
        {"K9R70oe1", member<ArenaBattleResult>(&ArenaBattleResult::resultText)},
    });
    return keys;
}

// Each parsed opponent is appended as its own record. The emptying step is registered for
// store_modes::all, where the archive counters register theirs for mode 0 only.
const RecordStoreKeys<ArenaOppositionInfo>& ArenaOppositionInfoResponce::keys() {
    using R = ArenaOppositionInfo;
    static const RecordStoreKeys<R> keys{
        {
            {"h7eY3sAK", member<R>(&R::userID)},
            {"B5JQyV8j", member<R>(&R::handleName)},
            {"R23mqHGt", member<R>(&R::titleInfo)},
            {"2Fh3J7ng", member<R>(&R::teamLv)},
            {"TQb9SW7K", member<R>(&R::ranking)},
            {"UIk2V70G", member<R>(&R::arenaPoint)},
            {"69vnphig", member<R>(&R::battleCnt)},
            {"8CEu9Kcm", member<R>(&R::winCnt)},
            {"98WfKiyA", member<R>(&R::friendID)},
        },
        &store_commit::append<ArenaOppositionInfoList, R>,
        [] { ArenaOppositionInfoList::shared()->removeAllObjects(); },
        store_modes::all,
    };
    return keys;
}

// Most members are stored directly, but three need parsing: the drop info, the point list and the
// item list go through converters, which turn one text into structured data on the battle.
const ValueStoreKeys<UserArenaBattleInfo>& UserArenaBattleInfoResponse::keys() {
    using R = UserArenaBattleInfo;
    static const ValueStoreKeys<R> keys{
        {
            {"69vnphig", member<R>(&R::battleCnt)},
            {"KVP3uz6S", member<R>(&R::opponentKind)},
            {"X2xk8msg", member<R>(&R::opponentID)},
            {"cVt87qEx", member<R>(&R::arenaText2)},
            {"eFz3u8V9",
             [](R& battle, const std::string& text) {
                 // The drop info is kept twice, parsed and as the raw text it came from; code that
                 // changes one has to keep the other in step.
                 battle.dropInfo.convert(text);
                 battle.dropInfoText = text;
             }},
            {"IvuccUuD", member<R>(&R::arenaValue2)},
            {"x9Jb6Rwm", member<R>(&R::battleState)},
            {"3tWuc7de", member<R>(&R::battleResult)},
            {"UIk2V70G", member<R>(&R::arenaPoint)},
            {"MTe20yCs", member<R>(&R::arenaValue4)},
            {"XH5r6G44", member<R>(&R::pointDetailText)},
            {"SA3ky0z5", member<R>(&R::arenaText4)},
            {"0K5UMQYz", [](R& battle, const std::string& text) { battle.convertPointList(text); }},
            {"4T0Q2Bh5", [](R& battle, const std::string& text) { battle.convertItemList(text); }},
            {"B4s6KIvM", member<R>(&R::arenaFlag1)},
            {"1waCq2Rm", member<R>(&R::arenaFlag2)},
        },
        [](const R& battle) { UserArenaBattleInfoList::shared()->pushback(battle); },
        [] { UserArenaBattleInfoList::shared()->clear(); },
    };
    return keys;
}

// Sorting waits for the end of the group because battles are pushed in reply order, and a single
// pass then orders the full list.
void UserArenaBattleInfoResponse::onReadFinished() { UserArenaBattleInfoList::shared()->ascSort(); }

// A unit record carries its battle number, position and role, so units of all decks can share one
// flat list and still be told apart.
const RecordStoreKeys<UserArenaBattleUnitInfo>& UserArenaBattleUnitInfoResponse::keys() {
    using R = UserArenaBattleUnitInfo;
    // Some texts fill two numbers: "0Ar0scn1" sets both qbLv and sqbLv, and each of the four
    // status members becomes an int pair through status(). The status keys are the ones
    // UnitStatusEditRequest sends, in the same hp, atk, def, mdef order.
    static const RecordStoreKeys<R> keys{
        {
            {"69vnphig", member<R>(&R::battleCnt)},
            {"0I1UoKwL", member<R>(&R::position)},
            {"qSYh7B9M", member<R>(&R::role)},
            {"edy7fq3L", member<R>(&R::userUnitID)},
            {"pn16CNah", member<R>(&R::unitID)},
            {"D9wXQI2V", member<R>(&R::lv)},
            {"0Ar0scn1", store_fields::combinedSkillLv(&R::qbLv, &R::sqbLv)},
            {"fM6IAS2U", status(&R::hpStatus)},
            {"9RFghs2N", status(&R::atkStatus)},
            {"kZ9q8zIL", status(&R::defStatus)},
            {"Yj45raUI", status(&R::mdefStatus)},
            {"nf4pU1sQ", member<R>(&R::equipText)},
            {"E19X6kmB", member<R>(&R::passiveSkillInfo)},
            {"Gh2xT1tQ", member<R>(&R::unitText)},
        },
        &store_commit::append<UserArenaBattleUnitInfoList, R>,
        [] { UserArenaBattleUnitInfoList::shared()->removeAllObjects(); },
        store_modes::all,
    };
    return keys;
}
