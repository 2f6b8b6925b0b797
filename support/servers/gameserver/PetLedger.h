#pragma once
#include <picojson.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "gameserver/GameServer.h"

namespace gameserver {

// The partners and their food as a stand-in server keeps them: a feeding
// ("0yIhxv8P", group "8Z2NQrx1": food records of kind 22 with their counts,
// then the pet's record of kind 12) takes the food from the player's items
// and adds each piece's value for that pet (the feed table) to the pet's
// affinity, raising its level while the affinity reaches the next level's
// total (the affinity table, per summoner, up to the pet's top level or the
// table's last, where the affinity stops at that level's total). The reply carries every pet
// and the food records as they now stand. A feeding of a pet not held, of
// food the pet has no value for or more than is held, is refused with a
// server message and changes nothing.
class PetLedger {
public:
    static constexpr const char* FEED_REQUEST = "0yIhxv8P";
    static constexpr const char* REFUSAL_TEXT = "The partner could not be fed.";

    struct Pet {
        long long id = 0, summoner = 0, level = 1, affinity = 0;
        std::string nickname;
    };

    // The pets ("DGYTv95i") and the food items (item kind 22 of "SXjC91xD")
    // of a user information reply's body.
    void readUserInfo(const picojson::value& body);
    // Master lines (one JSON object a line, "#" and blank lines skipped):
    // the feed values (pet, item, value), the affinity table (summoner,
    // level, points) and the pets' top levels; each gives the rows read.
    int readFeedTable(const std::string& jsonLines);
    int readAffinityTable(const std::string& jsonLines);
    int readPetTable(const std::string& jsonLines);

    bool pet(long long petId, Pet* out) const;
    long long food(long long itemId, long long summoner) const;
    // The affinity a summoner's pet stands at level `level` with.
    long long needTotal(long long summoner, long long level) const;

    std::string refusalReason(const ReceivedRequest& request) const;
    Reply answer(const ReceivedRequest& request, const std::string& key, std::string* refused = nullptr);
    // The kept pets written over a reply body's pet group; false when the
    // body has none.
    bool writePets(picojson::object& body) const;

private:
    struct Feeding {
        long long petId = 0;
        std::vector<std::pair<long long, long long>> foods;  // item, count
    };
    std::string refusalLocked(const ReceivedRequest& request, Feeding* feeding) const;
    long long needTotalLocked(long long summoner, long long level) const;
    picojson::array petRecordsLocked() const;
    // The food record of an item for the summoner (or for every summoner); null when none.
    picojson::object* foodLocked(long long itemId, long long summoner) const;

    mutable std::mutex _mutex;
    std::map<long long, Pet> _pets;
    mutable std::map<std::pair<long long, long long>, picojson::object> _foods;  // (item, summoner) -> item record
    std::map<std::pair<long long, long long>, long long> _feedValues;   // (pet, item) -> value
    std::map<std::pair<long long, long long>, long long> _levelCosts;   // (summoner, level) -> points
    std::map<long long, long long> _topLevels;                         // pet -> top level
};

}  // namespace gameserver
