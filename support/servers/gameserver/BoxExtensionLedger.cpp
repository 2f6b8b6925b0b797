/*
 * Keeps a team's bought box slots and its paid and free gems, and sells extensions against them.
 * readUserInfo() loads the starting state; answer() then checks a request, applies it and builds a
 * reply from the new totals, in the same group layout that readUserInfo() accepts. The check is
 * shared with refusalReason(), which changes nothing. A mutex guards the additions and both gem
 * counts, and helpers that expect it to be held already do not take it again.
 */
#include "gameserver/BoxExtensionLedger.h"

#include <cstdlib>

#include "gameserver/UnitShopLedger.h"

namespace gameserver {

namespace {

// Used both to read the user information and to write the reply, so a changed name affects both
// directions.
constexpr const char* kTeamGroup = "fEi17cnx";
constexpr const char* kGemGroup = "x96XjbcN";
constexpr const char* kGemKind = "Bam2hw6x";
constexpr const char* kGemCount = "r1nBXIa3";


// The result points into body and is valid only while body lives unchanged; null stands for a
// missing group or one that is not an array.
const picojson::array* groupOf(const picojson::value& body, const char* tag) {
    if (!body.is<picojson::object>()) return nullptr;
    const auto& groups = body.get<picojson::object>();
    auto it = groups.find(tag);
    return it != groups.end() && it->second.is<picojson::array>() ? &it->second.get<picojson::array>() : nullptr;
}

struct Purchase {
    long long kind = 0, slots = 0, price = 0;
};

// Only the first record of the group is read. On false, *out may be partly filled, so use it only
// after true.
bool purchaseOf(const ReceivedRequest& request, Purchase* out) {
    const std::vector<picojson::object> use = request.group("32ibWjFG");
    long long useType = 0;
    if (use.empty() || !wholeMember(use[0], "60IsqxDt", &useType) || useType != 4) return false;
    return wholeMember(use[0], "chi8BwY9", &out->kind) && wholeMember(use[0], "5gXxT7LZ", &out->slots) &&
           wholeMember(use[0], "03UGMHxF", &out->price);
}

}  // namespace

// The empty string marks an unknown kind: refusalLocked() relies on it, and an accepted purchase
// therefore never stores under an empty key.
std::string BoxExtensionLedger::additionKey(long long kindCode) {
    switch (kindCode) {
        case 10: return "1E3CyKxD";  // units
        case 11: return "T1hgnI4E";  // arms
        case 20: return "xNqz81j4";  // battle items
        case 21: return "P4QHV9EG";  // spheres
        case 60: return "17IoySYQ";  // friends
        default: return "";
    }
}

void BoxExtensionLedger::readUserInfo(const picojson::value& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (const picojson::array* team = groupOf(body, kTeamGroup)) {
        for (const picojson::value& record : *team) {
            if (!record.is<picojson::object>()) continue;
            for (long long kind : {10, 11, 20, 21, 60}) {
                long long v = 0;
                // Only members that are present overwrite the stored value; if several records
                // carry the same one, the last wins.
                if (wholeMember(record.get<picojson::object>(), additionKey(kind), &v)) _additions[additionKey(kind)] = v;
            }
        }
    }
    if (const picojson::array* gems = groupOf(body, kGemGroup)) {
        for (const picojson::value& record : *gems) {
            if (!record.is<picojson::object>()) continue;
            long long kind = 0, count = 0;
            // A record needs both members to count. Kind 0 sets the paid gems and any other kind
            // the free ones; counts replace the old value and are not summed.
            if (!wholeMember(record.get<picojson::object>(), kGemKind, &kind) ||
                !wholeMember(record.get<picojson::object>(), kGemCount, &count))
                continue;
            (kind == 0 ? _paidGems : _freeGems) = count;
        }
    }
}

long long BoxExtensionLedger::addition(long long kindCode) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _additions.find(additionKey(kindCode));
    return it == _additions.end() ? 0 : it->second;
}

long long BoxExtensionLedger::gems() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _paidGems + _freeGems;
}

std::string BoxExtensionLedger::refusalReason(const ReceivedRequest& request) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return refusalLocked(request);
}

// The caller holds _mutex, which is not recursive, so locking here would hang. The order matters:
// the kind, slots and price are meaningful only once purchaseOf() has succeeded, and the first
// failing check gives the reason.
std::string BoxExtensionLedger::refusalLocked(const ReceivedRequest& request) const {
    Purchase p;
    if (!purchaseOf(request, &p)) return "not a box extension";
    if (additionKey(p.kind).empty()) return "no box of kind " + std::to_string(p.kind);
    if (p.slots < 1 || p.slots > 1000000) return "slots " + std::to_string(p.slots);
    if (p.price < 0) return "price " + std::to_string(p.price);
    // Both kinds of gems count together: with 30 paid and 50 free, a price of 80 passes and 81 is
    // refused. A price of 0 passes even with no gems.
    if (p.price > _paidGems + _freeGems) return "price " + std::to_string(p.price) + " above the gems held";
    return "";
}

Reply BoxExtensionLedger::answer(const ReceivedRequest& request, const std::string& key, std::string* refused) {
    picojson::object team, paid, free;
    {
        // One lock for the check and the purchase: two uses at once spend once each.
        std::lock_guard<std::mutex> lock(_mutex);
        const std::string why = refusalLocked(request);
        if (refused) *refused = why;
        // Returns before any state is touched, so a refused request costs nothing.
        if (!why.empty()) return UnitShopLedger::refusal(request.requestId, key, REFUSAL_TEXT);
        Purchase p;
        // The result needs no check: refusalLocked() has just parsed the same request under this
        // lock.
        purchaseOf(request, &p);
        // A reference into the map; a box with no addition yet is created at 0.
        long long& added = _additions[additionKey(p.kind)];
        added += p.slots;
        // Paid gems go first and free ones cover the rest. With 30 paid, 50 free and a price of
        // 40, 30 come from the paid and 10 from the free, leaving 0 and 40. The refusal check has
        // ensured that neither falls below 0.
        const long long fromPaid = p.price < _paidGems ? p.price : _paidGems;
        _paidGems -= fromPaid;
        _freeGems -= p.price - fromPaid;
        // The reply's team record names only the box just extended, with its total and not the
        // slots added: 5 more on 10 sends 15.
        team[additionKey(p.kind)] = picojson::value(static_cast<int64_t>(added));
        paid[kGemKind] = picojson::value(static_cast<int64_t>(0));
        paid[kGemCount] = picojson::value(static_cast<int64_t>(_paidGems));
        free[kGemKind] = picojson::value(static_cast<int64_t>(1));
        free[kGemCount] = picojson::value(static_cast<int64_t>(_freeGems));
    }
    // From here only local copies are used, so the reply is built without holding up other
    // requests.
    picojson::object body;
    body[kTeamGroup] = picojson::value(picojson::array{picojson::value(team)});
    body[kGemGroup] = picojson::value(picojson::array{picojson::value(paid), picojson::value(free)});
    picojson::object header;
    header["e2LPRjc8"] = picojson::value(std::string("box-extend"));
    return Reply::text(makeReplyText(picojson::value(header), picojson::value(body).serialize(), key));
}

}  // namespace gameserver
