/*
 * Keeps one hairstyle and one sex behind a mutex, first taken from a user information body and
 * then replaced by accepted updates. An update is checked before the lock is taken and stored only
 * if it passes; writeLook later puts the stored pair into outgoing bodies. User information is
 * read and written through the same first team record.
 */
#include "gameserver/LookLedger.h"

#include "gameserver/UnitShopLedger.h"

namespace gameserver {

namespace {
constexpr const char* kTeamGroup = "fEi17cnx";
constexpr const char* kHair = "4Nf5Ukm7";
constexpr const char* kSex = "QkXo3AI5";

// Points into the body itself, so writes through it change the body, and it holds only while that
// array stays as it is.
picojson::object* teamRecord(picojson::object& body) {
    auto it = body.find(kTeamGroup);
    if (it == body.end() || !it->second.is<picojson::array>() || it->second.get<picojson::array>().empty() ||
        !it->second.get<picojson::array>()[0].is<picojson::object>())
        return nullptr;
    return &it->second.get<picojson::array>()[0].get<picojson::object>();
}

bool lookOf(const ReceivedRequest& request, long long* hair, long long* sex) {
    const std::vector<picojson::object> team = request.group(kTeamGroup);
    return !team.empty() && wholeMember(team[0], kHair, hair) && wholeMember(team[0], kSex, sex);
}
}  // namespace

void LookLedger::readUserInfo(const picojson::value& body) {
    if (!body.is<picojson::object>()) return;
    // teamRecord takes a body it may change, so a const body is copied first.
    picojson::object copy = body.get<picojson::object>();
    const picojson::object* team = teamRecord(copy);
    if (!team) return;
    std::lock_guard<std::mutex> lock(_mutex);
    wholeMember(*team, kHair, &_hairstyle);
    wholeMember(*team, kSex, &_sex);
}

long long LookLedger::hairstyle() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _hairstyle;
}

long long LookLedger::sex() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _sex;
}

std::string LookLedger::refusalReason(const ReceivedRequest& request) const {
    long long hair = 0, sex = 0;
    // Nothing kept is read here, so no lock is needed and answer can call this before locking.
    if (!lookOf(request, &hair, &sex)) return "no look sent";
    if (hair < 1 || hair > 3) return "hairstyle " + std::to_string(hair);
    if (sex < 1 || sex > 2) return "sex " + std::to_string(sex);
    return "";
}

Reply LookLedger::answer(const ReceivedRequest& request, const std::string& key, std::string* refused) {
    const std::string why = refusalReason(request);
    if (refused) *refused = why;
    if (!why.empty()) return UnitShopLedger::refusal(request.requestId, key, REFUSAL_TEXT);
    long long hair = 0, sex = 0;
    // Cannot fail here: refusalReason has already read the same look from the same request.
    lookOf(request, &hair, &sex);
    {
        // Both members change under one lock, so writeLook never pairs a new hairstyle with the
        // old sex.
        std::lock_guard<std::mutex> lock(_mutex);
        _hairstyle = hair;
        _sex = sex;
    }
    picojson::object team;
    team[kHair] = picojson::value(static_cast<int64_t>(hair));
    team[kSex] = picojson::value(static_cast<int64_t>(sex));
    picojson::object body;
    body[kTeamGroup] = picojson::value(picojson::array{picojson::value(team)});
    picojson::object header;
    header["e2LPRjc8"] = picojson::value(std::string("summoner-update"));
    return Reply::text(makeReplyText(picojson::value(header), picojson::value(body).serialize(), key));
}

bool LookLedger::writeLook(picojson::object& body) const {
    picojson::object* team = teamRecord(body);
    if (!team) return false;
    std::lock_guard<std::mutex> lock(_mutex);
    (*team)[kHair] = picojson::value(static_cast<int64_t>(_hairstyle));
    (*team)[kSex] = picojson::value(static_cast<int64_t>(_sex));
    return true;
}

}  // namespace gameserver
