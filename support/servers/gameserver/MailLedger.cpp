/*
 * Holds a mail box and the stores its gifts flow into, all under one mutex. Mail list and user
 * information bodies fill the state; a receipt is first checked as a whole, then each chosen mail
 * is marked and its contents are added to the stores, with the changed records gathered in the
 * reply body. Later list replies get the kept box and balance written over theirs. Methods whose
 * names end in Locked expect the caller to hold the mutex, which is not recursive, so they must
 * not call the public ones.
 */
#include "gameserver/MailLedger.h"

#include <sstream>

#include "gameserver/LedgerRows.h"
#include "gameserver/UnitShopLedger.h"

namespace gameserver {

namespace {
constexpr const char* kBox = "7gTEQZ95";
constexpr const char* kMailId = "9eYq4mHD";
constexpr const char* kGift = "Zh9D4J7g";
constexpr const char* kReceived = "86HK8Xbq";
constexpr const char* kPoints = "6ZfM8K5Q";
constexpr const char* kGems = "x96XjbcN";
constexpr const char* kItems = "SXjC91xD";
constexpr const char* kItemPatch = "8dPz4gcq";
constexpr const char* kUnitPatch = "QaKs47oc";
constexpr const char* kSpherePatch = "We1I2mTX";
constexpr const char* kReceiptGroup = "U7vsv7QD";

struct Content {
    long long kind = 0, id = 0, count = 0;
};

// Entries are read as kind:id:count, and one that is malformed or has a count below 1 is dropped:
// "20:5:3,20:6:0" gives just the first.
std::vector<Content> contentsOf(const picojson::object& mail) {
    std::vector<Content> contents;
    auto gift = mail.find(kGift);
    if (gift == mail.end() || !gift->second.is<std::string>()) return contents;
    std::istringstream entries(gift->second.get<std::string>());
    std::string entry;
    while (std::getline(entries, entry, ',')) {
        Content c;
        char colon1 = 0, colon2 = 0;
        std::istringstream parts(entry);
        if (parts >> c.kind >> colon1 >> c.id >> colon2 >> c.count && colon1 == ':' && colon2 == ':' && c.count > 0)
            contents.push_back(c);
    }
    return contents;
}

// Ids may come as strings or numbers; both become text here, so a mail id of 12 matches "12" in a
// receipt.
std::string textOf(const picojson::object& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end()) return "";
    return it->second.is<std::string>() ? it->second.get<std::string>() : it->second.to_str();
}

bool unreceived(const picojson::object& mail) {
    long long type = 0;
    wholeMember(mail, kReceived, &type);
    return type == 0;
}

// changes[group] makes a null value on first use, which must become an array before the push.
void addRecord(picojson::object& changes, const char* group, const picojson::object& record) {
    picojson::value& list = changes[group];
    if (!list.is<picojson::array>()) list = picojson::value(picojson::array());
    list.get<picojson::array>().push_back(picojson::value(record));
}
}  // namespace

void MailLedger::readMailList(const picojson::value& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Replaces the whole box, so marks made by earlier receipts last only if the new list carries
    // them; a body without the group empties it.
    _mails = bodyGroup(body, kBox);
    for (const picojson::object& point : bodyGroup(body, kPoints)) {
        long long kind = 0;
        // A balance from the list sets the flag, and no method clears it, so user information read
        // afterwards no longer changes _zod.
        if (wholeMember(point, "chi8BwY9", &kind) && kind == 30 && wholeMember(point, "EoAPs12Y", &_zod))
            _zodFromList = true;
    }
}

void MailLedger::readUserInfo(const picojson::value& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const picojson::object& item : bodyGroup(body, kItems)) {
        long long kind = 0, id = 0, summoner = 0;
        wholeMember(item, "73BLWpUu", &summoner);
        // Merged by (kind, id), so kept records the body does not name stay. Items under a
        // summoner other than 0 are passed over.
        if (wholeMember(item, "chi8BwY9", &kind) && wholeMember(item, "kixHbe54", &id) && summoner == 0)
            _items[{kind, id}] = item;
    }
    for (const picojson::object& gem : bodyGroup(body, kGems)) {
        long long kind = 0, count = 0;
        if (wholeMember(gem, "Bam2hw6x", &kind) && wholeMember(gem, "r1nBXIa3", &count))
            (kind == 0 ? _paidGems : _freeGems) = count;
    }
    if (_zodFromList) return;
    for (const picojson::object& point : bodyGroup(body, kPoints)) {
        long long kind = 0;
        if (wholeMember(point, "chi8BwY9", &kind) && kind == 30) wholeMember(point, "EoAPs12Y", &_zod);
    }
}

long long MailLedger::receiveType(const std::string& mailId) const {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const picojson::object& mail : _mails) {
        if (textOf(mail, kMailId) != mailId) continue;
        long long type = 0;
        wholeMember(mail, kReceived, &type);
        return type;
    }
    return -1;
}

size_t MailLedger::mailCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _mails.size();
}

long long MailLedger::zod() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _zod;
}

long long MailLedger::freeGems() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _freeGems;
}

long long MailLedger::held(long long kind, long long id) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _items.find({kind, id});
    long long count = 0;
    if (it != _items.end()) wholeMember(it->second, "wgV86x1q", &count);
    return count;
}

std::vector<std::string> MailLedger::newUnits() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _newUnits;
}

std::string MailLedger::refusalReason(const ReceivedRequest& request) const {
    std::lock_guard<std::mutex> lock(_mutex);
    Receipt receipt;
    return refusalLocked(request, &receipt);
}

// Reads the ledger and fills *receipt without changing any store, so a refusal leaves the state as
// it was. Ids pushed before a refusal remain in *receipt, which is therefore meaningful only when
// "" is returned.
std::string MailLedger::refusalLocked(const ReceivedRequest& request, Receipt* receipt) const {
    const std::vector<picojson::object> group = request.group(kReceiptGroup);
    if (group.empty() || !wholeMember(group[0], "mnZ5K4Ii", &receipt->type)) return "no receipt type";
    if (receipt->type < 1 || receipt->type > 3) return "receipt type " + std::to_string(receipt->type);
    if (receipt->type != 1) return "";
    std::istringstream ids(textOf(group[0], "y74kCwTG"));
    std::string id;
    while (std::getline(ids, id, ',')) {
        bool found = false;
        for (const picojson::object& mail : _mails) {
            if (textOf(mail, kMailId) != id) continue;
            found = true;
            // Each mail is checked against the present balance alone. With 999 Zod of room, two
            // mails of 600 both pass here; answer then receives the first and leaves the second
            // unreceived. A mail already received passes too and is skipped later.
            if (unreceived(mail) && !fitsLocked(mail)) return "mail " + id + " does not fit";
        }
        if (!found) return "mail " + id + " is not in the box";
        receipt->ids.push_back(id);
    }
    if (receipt->ids.empty()) return "no mail listed";
    return "";
}

bool MailLedger::fitsLocked(const picojson::object& mail) const {
    long long zod = _zod;
    for (const Content& c : contentsOf(mail)) {
        if (c.kind != 30) continue;
        // Comparing with the room left avoids summing past the limit. With 999 of room and entries
        // of 600 and 600, the first leaves 399, so the second does not fit and the whole mail is
        // held back.
        if (c.count > ZOD_LIMIT - zod) return false;
        zod += c.count;
    }
    return true;
}

// Expects an unreceived mail that fitsLocked accepted; it checks neither, and a second call would
// add the contents again.
void MailLedger::receiveLocked(picojson::object& mail, picojson::object& changes) {
    mail[kReceived] = number(2);
    for (const Content& c : contentsOf(mail)) {
        switch (c.kind) {
            case 10:
                for (long long n = 0; n < c.count; ++n) {
                    picojson::object unit;
                    const std::string id = std::to_string(_nextUnit++);
                    unit["edy7fq3L"] = picojson::value(id);
                    unit["pn16CNah"] = number(c.id);
                    unit["D9wXQI2V"] = number(1);
                    unit["d96tuT2E"] = number(0);
                    unit["dJNpLc81"] = number(2);
                    addRecord(changes, kUnitPatch, unit);
                    _newUnits.push_back(id);
                }
                break;
            case 20:
            case 22: {
                picojson::object& item = _items[{c.kind, c.id}];
                long long count = 0;
                // The old count must be read before the new sum is written over it; the [] above
                // makes an empty record for an item not held before.
                wholeMember(item, "wgV86x1q", &count);
                item["chi8BwY9"] = number(c.kind);
                item["kixHbe54"] = number(c.id);
                item["73BLWpUu"] = number(0);
                item["wgV86x1q"] = number(count + c.count);
                long long perFrame = 0;
                // Frames are rounded up: 8 held plus 5 given at 10 a frame is (13 + 10 - 1) / 10 =
                // 2. A record without a frame size gets no new frame count.
                if (wholeMember(item, "2TYC6wSK", &perFrame) && perFrame > 0)
                    item["bHr1GX2U"] = number((count + c.count + perFrame - 1) / perFrame);
                addRecord(changes, kItemPatch, item);
                break;
            }
            case 21:
                for (long long n = 0; n < c.count; ++n) {
                    picojson::object sphere;
                    sphere["utTzn60c"] = picojson::value(std::to_string(_nextSphere++));
                    sphere["N3pWG2gV"] = number(c.id);
                    sphere["73BLWpUu"] = number(0);
                    addRecord(changes, kSpherePatch, sphere);
                    // The store keeps one total per sphere id for held to read, while the reply
                    // lists each sphere as its own record.
                    picojson::object& kept = _items[{21, c.id}];
                    long long had = 0;
                    wholeMember(kept, "wgV86x1q", &had);
                    kept["wgV86x1q"] = number(had + 1);
                }
                break;
            case 30: {
                _zod += c.count;
                picojson::object point;
                point["chi8BwY9"] = number(30);
                point["73BLWpUu"] = number(0);
                point["EoAPs12Y"] = number(_zod);
                // Assigned, not appended: several Zod entries in one receipt leave one record with
                // the final balance.
                changes[kPoints] = picojson::value(picojson::array{picojson::value(point)});
                break;
            }
            case 90: {
                _freeGems += c.count;
                picojson::object paid, free;
                paid["Bam2hw6x"] = number(0);
                paid["r1nBXIa3"] = number(_paidGems);
                free["Bam2hw6x"] = number(1);
                free["r1nBXIa3"] = number(_freeGems);
                changes[kGems] = picojson::value(picojson::array{picojson::value(paid), picojson::value(free)});
                break;
            }
            default:
                break;  // key items and the like: nothing kept here
        }
    }
}

picojson::array MailLedger::boxLocked() const {
    picojson::array box;
    for (const picojson::object& mail : _mails) box.push_back(picojson::value(mail));
    return box;
}

Reply MailLedger::answer(const ReceivedRequest& request, const std::string& key, std::string* refused) {
    picojson::object body;
    {
        // One lock spans the check and the changes, so nothing can alter the box or balance
        // between them; sealing waits until it is released.
        std::lock_guard<std::mutex> lock(_mutex);
        Receipt receipt;
        const std::string why = refusalLocked(request, &receipt);
        if (refused) *refused = why;
        if (!why.empty()) return UnitShopLedger::refusal(request.requestId, key, REFUSAL_TEXT);
        // Type 3 drops the received mails and receives none: no id is listed and the type is not
        // 2, so the loop below picks nothing.
        if (receipt.type == 3) {
            std::vector<picojson::object> kept;
            for (const picojson::object& mail : _mails)
                if (unreceived(mail)) kept.push_back(mail);
            _mails = std::move(kept);
        }
        for (picojson::object& mail : _mails) {
            if (!unreceived(mail)) continue;
            // Type 2 passes over mails with no readable contents, while a mail listed by id is
            // received even when it has none.
            bool listed = receipt.type == 2 && !contentsOf(mail).empty();
            // The walk is over the box, not the ids, so an id listed twice is received once.
            for (const std::string& id : receipt.ids) listed = listed || textOf(mail, kMailId) == id;
            // fitsLocked runs again because mails received earlier in this loop may have raised
            // the balance.
            if (listed && fitsLocked(mail)) receiveLocked(mail, body);
        }
        body[kBox] = picojson::value(boxLocked());
    }
    return sealedReply(body, key, "mail-receipt");
}

bool MailLedger::writeBox(picojson::object& body) const {
    if (!body.count(kBox)) return false;
    std::lock_guard<std::mutex> lock(_mutex);
    body[kBox] = picojson::value(boxLocked());
    auto points = body.find(kPoints);
    if (points == body.end() || !points->second.is<picojson::array>()) return true;
    // Only the kind 30 balance is overwritten; other points keep the values the body came with.
    for (picojson::value& point : points->second.get<picojson::array>()) {
        long long kind = 0;
        if (point.is<picojson::object>() && wholeMember(point.get<picojson::object>(), "chi8BwY9", &kind) && kind == 30)
            point.get<picojson::object>()["EoAPs12Y"] = number(_zod);
    }
    return true;
}

}  // namespace gameserver
