/*
 * Keeps switch states as strings of hexadecimal digits and reaches a single switch through a table
 * from its id to a group and a bit. The table has to be read before switches can be turned on or
 * queried, as an unmapped id is turned away. User information fills the groups, reports change
 * them, and the answering handler writes them back into replies. The public methods that touch the
 * maps take the one mutex themselves.
 */
#include "gameserver/SwitchLedger.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "base/JsonParse.h"

namespace gameserver {

namespace {

const char* const kHex = "0123456789ABCDEF";

// The test of c is needed because strchr also finds the string's terminating zero. A character
// that is no hexadecimal digit counts as 0.
int hexValue(char c) {
    const char* at = std::strchr(kHex, std::toupper(static_cast<unsigned char>(c)));
    return at && c ? static_cast<int>(at - kHex) : 0;
}

// Bit 6 lies in digit 1 under the mask 8 >> 2 = 2. A bit past the end of the string is off.
bool bitOn(const std::string& bits, int bit) {
    const size_t digit = static_cast<size_t>(bit / 4);
    return bit >= 0 && digit < bits.size() && (hexValue(bits[digit]) & (8 >> (bit % 4))) != 0;
}

// Turning on bit 5 in "8" first pads it to "80", then sets mask 4 in digit 1, giving "84". The bit
// must not be negative; the table reader drops rows where it is.
void setBit(std::string& bits, int bit) {
    const size_t digit = static_cast<size_t>(bit / 4);
    if (bits.size() <= digit) bits.resize(digit + 1, '0');
    bits[digit] = kHex[hexValue(bits[digit]) | (8 >> (bit % 4))];
}

}  // namespace

int SwitchLedger::readSwitchTable(const std::string& jsonLines) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::istringstream lines(jsonLines);
    std::string line;
    int mapped = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] != '{') continue;
        picojson::value row;
        if (!engine::parseJson(row, line).empty() || !row.is<picojson::object>()) continue;
        const picojson::object& record = row.get<picojson::object>();
        long long id = 0, group = 0, bit = 0;
        if (!wholeMember(record, "1XmYw8Ae", &id) || !wholeMember(record, "1Fx6ugCn", &group) ||
            !wholeMember(record, "0S1jS5fM", &bit) || bit < 0)
            continue;
        // A later row for the same id replaces the earlier one, though both are counted.
        _table[static_cast<int>(id)] = {group, static_cast<int>(bit)};
        ++mapped;
    }
    return mapped;
}

void SwitchLedger::readUserInfo(const picojson::value& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!body.is<picojson::object>() || !body.contains(GROUP_TAG) || !body.get(GROUP_TAG).is<picojson::array>()) return;
    for (const picojson::value& item : body.get(GROUP_TAG).get<picojson::array>()) {
        if (!item.is<picojson::object>()) continue;
        long long group = 0;
        if (!wholeMember(item.get<picojson::object>(), "1Fx6ugCn", &group)) continue;
        // The body's bits replace the held ones instead of being merged with them, while groups
        // the body does not name stay. A record without bits gives an empty string, which reads as
        // all off.
        _groups[group] = item.contains("03LxzfkX") ? item.get("03LxzfkX").to_str() : std::string();
    }
}

bool SwitchLedger::turnOn(int switchId) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _table.find(switchId);
    if (found == _table.end()) return false;
    // A mapped group not yet held is created here, starting from an empty string.
    setBit(_groups[found->second.first], found->second.second);
    return true;
}

// Takes no lock of its own: turnOn locks for each id, and the mutex is not recursive, so holding
// it here would deadlock.
int SwitchLedger::turnOnReported(const ReceivedRequest& request) {
    int turned = 0;
    for (const picojson::object& record : request.group("F34ALofd")) {
        auto ids = record.find("W2unS5Yt");
        if (ids == record.end()) continue;
        std::stringstream list(ids->second.to_str());
        std::string id;
        while (std::getline(list, id, ',')) {
            char* end = nullptr;
            const long value = std::strtol(id.c_str(), &end, 10);
            // The whole piece must be a number: "12x" and an empty piece are passed over. A switch
            // that was already on still counts.
            if (!id.empty() && end && *end == '\0' && turnOn(static_cast<int>(value))) ++turned;
        }
    }
    return turned;
}

bool SwitchLedger::isOn(int switchId) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _table.find(switchId);
    if (found == _table.end()) return false;
    auto group = _groups.find(found->second.first);
    return group != _groups.end() && bitOn(group->second, found->second.second);
}

std::string SwitchLedger::groupBits(long long groupId) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto group = _groups.find(groupId);
    return group == _groups.end() ? std::string() : group->second;
}

picojson::array SwitchLedger::groupRecords() const {
    std::lock_guard<std::mutex> lock(_mutex);
    picojson::array records;
    for (const auto& [id, bits] : _groups) {
        picojson::object record;
        record["1Fx6ugCn"] = picojson::value(std::to_string(id));
        record["03LxzfkX"] = picojson::value(bits);
        records.emplace_back(record);
    }
    return records;
}

GameServer::Handler SwitchLedger::answering(std::shared_ptr<SwitchLedger> ledger, GameServer::Handler fixed,
                                            std::string key,
                                            std::function<void(SwitchLedger&, const ReceivedRequest&)> before) {
    return [ledger = std::move(ledger), fixed = std::move(fixed), key = std::move(key),
            before = std::move(before)](const ReceivedRequest& request) -> Reply {
        // Runs ahead of the fixed handler and outside the ledger's lock, so it may call the
        // locking methods, and the switches it turns on appear in this same reply. It runs even
        // when the reply turns out not to be a 200.
        if (before) before(*ledger, request);
        Reply reply = fixed ? fixed(request) : Reply::error(404);
        if (reply.status != 200) return reply;
        editReplyBody(reply.body, key, [&](picojson::object& body) {
            body[GROUP_TAG] = picojson::value(ledger->groupRecords());
            return true;
        });
        return reply;
    };
}

}  // namespace gameserver
