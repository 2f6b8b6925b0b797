#pragma once
#include <picojson.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "gameserver/GameServer.h"

namespace gameserver {

// The present box as a stand-in server keeps it: the mails of the box
// ("7gTEQZ95") and the stores their contents go to. A receipt ("YLGBH73e",
// group "U7vsv7QD": receipt type "mnZ5K4Ii" 1 the mails listed under
// "y74kCwTG", 2 every mail not yet received, 3 delete the received ones)
// marks the mails received and moves their contents ("Zh9D4J7g": kind:id:
// count entries joined by ",") into the stores: units (10) as new units,
// items (20, 22) and spheres (21) added, Zod (30) within its limit, gems
// (90) to the free gems; other kinds change no store. A mail whose Zod
// would pass the limit stays unreceived. The reply carries the box and the
// stores the receipt changed; the box's later lists carry the box as it
// stands. A receipt of a mail not in the box, or of a type it does not
// know, is refused with a server message and changes nothing.
class MailLedger {
public:
    static constexpr const char* RECEIPT_REQUEST = "YLGBH73e";
    static constexpr const char* LIST_REQUEST = "37xKewBa";
    static constexpr const char* REFUSAL_TEXT = "The present could not be received.";
    static constexpr long long ZOD_LIMIT = 999999999;

    // The box and the Zod balance of a mail list reply's body.
    void readMailList(const picojson::value& body);
    // The items, gems and Zod (unless the mail list gave it) of a user
    // information reply's body.
    void readUserInfo(const picojson::value& body);

    // The mail's receive type; -1 when it is not in the box.
    long long receiveType(const std::string& mailId) const;
    size_t mailCount() const;
    long long zod() const;
    long long freeGems() const;
    // The count held of an item (kind 20 or 22) or sphere id (21).
    long long held(long long kind, long long id) const;
    // The user unit ids the receipts made, in order.
    std::vector<std::string> newUnits() const;

    std::string refusalReason(const ReceivedRequest& request) const;
    Reply answer(const ReceivedRequest& request, const std::string& key, std::string* refused = nullptr);
    // The kept box (and Zod, when the body carries a balance) written over
    // a mail list reply's body; false when the body has no box.
    bool writeBox(picojson::object& body) const;

private:
    struct Receipt {
        long long type = 0;
        std::vector<std::string> ids;
    };
    std::string refusalLocked(const ReceivedRequest& request, Receipt* receipt) const;
    bool fitsLocked(const picojson::object& mail) const;
    void receiveLocked(picojson::object& mail, picojson::object& changes);
    picojson::array boxLocked() const;

    mutable std::mutex _mutex;
    std::vector<picojson::object> _mails;
    std::map<std::pair<long long, long long>, picojson::object> _items;  // (kind, id) -> item record
    std::vector<std::string> _newUnits;
    long long _zod = 0, _paidGems = 0, _freeGems = 0;
    bool _zodFromList = false;
    long long _nextUnit = 950001, _nextSphere = 960001;
};

}  // namespace gameserver
