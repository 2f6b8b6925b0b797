/*
 * Feeds pets from a kept store of food and raises their levels. User information fills the pets
 * and foods, and three master tables give food values, level costs and top levels; a feeding is
 * refused unless the pet, the food and its value for that pet are known. It is checked in full
 * first, then under the same lock the food is deducted, affinity is added and the level is worked
 * out. Helpers ending in Locked expect the caller to hold the mutex.
 */
#include "gameserver/PetLedger.h"

#include <algorithm>

#include "gameserver/LedgerRows.h"
#include "gameserver/UnitShopLedger.h"

namespace gameserver {

namespace {
constexpr const char* kPetGroup = "DGYTv95i";
constexpr const char* kItemGroup = "SXjC91xD";
constexpr const char* kItemPatchGroup = "8dPz4gcq";
constexpr const char* kTargetGroup = "8Z2NQrx1";
constexpr long long kFoodKind = 22, kPetKind = 12;

// The count member and the frames the count fills, as the item box reads them.
void setCount(picojson::object& item, long long count) {
    item["wgV86x1q"] = number(count);
    long long perFrame = 0;
    if (!wholeMember(item, "2TYC6wSK", &perFrame) || perFrame < 1) return;
    // At 10 a frame, 25 fills (25 + 9) / 10 = 3 frames and the last holds 25 - 24 / 10 * 10 = 5.
    // With 20 the last holds 20 - 19 / 10 * 10 = 10, not 0, which is why 1 is taken off first; a
    // count of 0 is handled apart.
    item["bHr1GX2U"] = number((count + perFrame - 1) / perFrame);
    item["TW6Ad7bi"] = number(count == 0 ? 0 : count - (count - 1) / perFrame * perFrame);
}
}  // namespace

void PetLedger::readUserInfo(const picojson::value& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const picojson::object& record : bodyGroup(body, kPetGroup)) {
        Pet pet;
        if (!wholeMember(record, "76neXh9Z", &pet.id)) continue;
        wholeMember(record, "73BLWpUu", &pet.summoner);
        wholeMember(record, "D9wXQI2V", &pet.level);
        wholeMember(record, "3Bhcjis6", &pet.affinity);
        auto nick = record.find("N81Tibre");
        if (nick != record.end() && nick->second.is<std::string>()) pet.nickname = nick->second.get<std::string>();
        _pets[pet.id] = pet;
    }
    for (const picojson::object& record : bodyGroup(body, kItemGroup)) {
        long long kind = 0, id = 0, summoner = 0;
        if (!wholeMember(record, "chi8BwY9", &kind) || kind != kFoodKind || !wholeMember(record, "kixHbe54", &id))
            continue;
        wholeMember(record, "73BLWpUu", &summoner);
        // Keyed by summoner too, since foodLocked looks for the summoner's own stock first and for
        // 0 second.
        _foods[{id, summoner}] = record;
    }
}

int PetLedger::readFeedTable(const std::string& jsonLines) {
    std::lock_guard<std::mutex> lock(_mutex);
    // The first row for a pet and item counts and later ones are ignored. The number given back
    // covers every object row, used or not.
    return forEachMasterRow(jsonLines, [this](const picojson::object& row) {
        long long pet = 0, item = 0, value = 0;
        if (wholeMember(row, "76neXh9Z", &pet) && wholeMember(row, "1k7moxTZ", &item) &&
            wholeMember(row, "FIcEV1x2", &value) && !_feedValues.count({pet, item}))
            _feedValues[{pet, item}] = value;
    });
}

int PetLedger::readAffinityTable(const std::string& jsonLines) {
    std::lock_guard<std::mutex> lock(_mutex);
    return forEachMasterRow(jsonLines, [this](const picojson::object& row) {
        long long summoner = 0, level = 0, points = 0;
        if (wholeMember(row, "73BLWpUu", &summoner) && wholeMember(row, "D9wXQI2V", &level) &&
            wholeMember(row, "6Twsmqk2", &points) && !_levelCosts.count({summoner, level}))
            _levelCosts[{summoner, level}] = points;
    });
}

int PetLedger::readPetTable(const std::string& jsonLines) {
    std::lock_guard<std::mutex> lock(_mutex);
    return forEachMasterRow(jsonLines, [this](const picojson::object& row) {
        long long pet = 0, top = 0;
        // Unlike in the two tables above, a later row for the same pet replaces the earlier one.
        if (wholeMember(row, "76neXh9Z", &pet) && wholeMember(row, "EI1DF8Yt", &top)) _topLevels[pet] = top;
    });
}

bool PetLedger::pet(long long petId, Pet* out) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _pets.find(petId);
    if (it == _pets.end()) return false;
    *out = it->second;
    return true;
}

picojson::object* PetLedger::foodLocked(long long itemId, long long summoner) const {
    auto it = _foods.find({itemId, summoner});
    // The stock under 0 is used just when the summoner has no record of the item; a record with
    // count 0 still hides it, and the two are never summed.
    if (it == _foods.end()) it = _foods.find({itemId, 0});
    return it == _foods.end() ? nullptr : &it->second;
}

long long PetLedger::food(long long itemId, long long summoner) const {
    std::lock_guard<std::mutex> lock(_mutex);
    long long count = 0;
    if (const picojson::object* held = foodLocked(itemId, summoner)) wholeMember(*held, "wgV86x1q", &count);
    return count;
}

long long PetLedger::needTotal(long long summoner, long long level) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return needTotalLocked(summoner, level);
}

// Costs are per level and add up: with 0, 100 and 250 for levels 1 to 3, level 3 needs 350 in
// total. Levels without a row add nothing.
long long PetLedger::needTotalLocked(long long summoner, long long level) const {
    long long total = 0;
    for (long long l = 1; l <= level; ++l) {
        auto it = _levelCosts.find({summoner, l});
        if (it != _levelCosts.end()) total += it->second;
    }
    return total;
}

std::string PetLedger::refusalReason(const ReceivedRequest& request) const {
    std::lock_guard<std::mutex> lock(_mutex);
    Feeding feeding;
    return refusalLocked(request, &feeding);
}

// Changes no kept state. answer relies on "" meaning that the pet is held, that each food has a
// value for it and that enough of each is in stock.
std::string PetLedger::refusalLocked(const ReceivedRequest& request, Feeding* feeding) const {
    bool petNamed = false;
    for (const picojson::object& record : request.group(kTargetGroup)) {
        long long kind = 0, id = 0, count = 0;
        if (!wholeMember(record, "29MgiJIQ", &kind) || !wholeMember(record, "TdDHf59J", &id)) return "a target without kind or id";
        if (kind == kPetKind) {
            feeding->petId = id;
            petNamed = true;
        } else if (kind == kFoodKind) {
            if (!wholeMember(record, "wJsB35iH", &count) || count < 1 || count > 9999)
                return "food " + std::to_string(id) + " without a count";
            feeding->foods.push_back({id, count});
        } else {
            return "a target of kind " + std::to_string(kind);
        }
    }
    if (!petNamed) return "no pet named";
    auto pet = _pets.find(feeding->petId);
    if (pet == _pets.end()) return "pet " + std::to_string(feeding->petId) + " is not held";
    if (feeding->foods.empty()) return "no food given";
    // Counts are summed per item first: two records of 3 with 5 held would each pass alone, but 6
    // > 5 is refused.
    std::map<long long, long long> given;
    for (const auto& [item, count] : feeding->foods) given[item] += count;
    for (const auto& [item, count] : given) {
        if (!_feedValues.count({feeding->petId, item}))
            return "food " + std::to_string(item) + " has no value for pet " + std::to_string(feeding->petId);
        long long have = 0;
        if (const picojson::object* held = foodLocked(item, pet->second.summoner)) wholeMember(*held, "wgV86x1q", &have);
        if (count > have) return "food " + std::to_string(item) + ": " + std::to_string(count) + " given, " +
                                 std::to_string(have) + " held";
    }
    return "";
}

picojson::array PetLedger::petRecordsLocked() const {
    picojson::array pets;
    for (const auto& [id, pet] : _pets) {
        picojson::object record;
        record["76neXh9Z"] = number(pet.id);
        record["73BLWpUu"] = number(pet.summoner);
        record["N81Tibre"] = picojson::value(pet.nickname);
        record["D9wXQI2V"] = number(pet.level);
        // Affinity goes out under two members; readUserInfo takes it back from "3Bhcjis6" only.
        record["FIcEV1x2"] = number(pet.affinity);
        record["3Bhcjis6"] = number(pet.affinity);
        pets.push_back(picojson::value(record));
    }
    return pets;
}

Reply PetLedger::answer(const ReceivedRequest& request, const std::string& key, std::string* refused) {
    picojson::object body;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        Feeding feeding;
        const std::string why = refusalLocked(request, &feeding);
        if (refused) *refused = why;
        if (!why.empty()) return UnitShopLedger::refusal(request.requestId, key, REFUSAL_TEXT);
        Pet& pet = _pets[feeding.petId];
        picojson::array items;
        for (const auto& [item, count] : feeding.foods) {
            // Cannot be null, as the check found enough of this item. An item given in two records
            // is deducted in two steps and listed twice, the later entry with the final count.
            picojson::object* held = foodLocked(item, pet.summoner);
            long long have = 0;
            wholeMember(*held, "wgV86x1q", &have);
            setCount(*held, have - count);
            items.push_back(picojson::value(*held));
            pet.affinity += _feedValues[{feeding.petId, item}] * count;
        }
        // The top level: the pet's own, and no higher than the affinity table goes.
        long long tableTop = 0;
        for (const auto& [row, points] : _levelCosts)
            if (row.first == pet.summoner && row.second > tableTop) tableTop = row.second;
        const auto top = _topLevels.find(pet.id);
        // A pet at level 5 with its own top at 20 and a table reaching 10 stops at 10. The outer
        // max keeps a pet already at 12 from being lowered.
        const long long topLevel =
            std::max(pet.level, std::min(top == _topLevels.end() ? pet.level : top->second, tableTop));
        // As the growth screen counts: a level while the affinity reaches the
        // next one's total; at the top level the affinity stops at its total.
        while (pet.level < topLevel && pet.affinity >= needTotalLocked(pet.summoner, pet.level + 1)) ++pet.level;
        // Affinity is a running total, not reset on a new level. With costs 0, 100 and 250, a pet
        // at level 1 with 120 goes to 2 and stops short of 350; with 400 and a top level of 3 it
        // reaches 3 and is cut to 350.
        if (pet.level >= topLevel && pet.affinity > needTotalLocked(pet.summoner, topLevel))
            pet.affinity = needTotalLocked(pet.summoner, topLevel);
        body[kPetGroup] = picojson::value(petRecordsLocked());
        body[kItemPatchGroup] = picojson::value(items);
    }
    return sealedReply(body, key, "pet-reinforce");
}

bool PetLedger::writePets(picojson::object& body) const {
    if (!body.count(kPetGroup)) return false;
    std::lock_guard<std::mutex> lock(_mutex);
    // Replaces the group whole, so members of the body's own records that petRecordsLocked does
    // not write are gone.
    body[kPetGroup] = picojson::value(petRecordsLocked());
    return true;
}

}  // namespace gameserver
