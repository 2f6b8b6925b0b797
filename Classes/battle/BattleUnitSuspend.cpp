// The unit's texts in the suspended battle: its status fields, its passive
// limit records and the forwarding of its passive sets.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/BattleUnit.h"
#include "common/CommonUtils.h"
#include "common/SuspendUtils.h"
#include "common/TextNumbers.h"
#include "lib/anime/BattleAnime.h"

namespace {

constexpr int kStatusFields = 37;
constexpr int kStatusReadFields = 23;
constexpr int kLimitFields = 7;

}  // namespace

std::string BattleUnit::getSuspendUnitStatusStr() const {
    std::string t;
    // Every unit every turn: room for the whole text at once.
    t.reserve(256);
    getSuspendUnitStatusStr(t);
    return t;
}

void BattleUnit::getSuspendUnitStatusStr(std::string& t) const {
    auto* self = const_cast<BattleUnit*>(this);
    t.clear();
    SuspendUtils::appendCsvTo(t, _userUnitID, ":");
    // Every unit every turn: the numbers gather in one buffer, appended once.
    char buffer[(kStatusReadFields - 1) * (SuspendUtils::kNumberRoom + 1)];
    char* at = buffer;
    auto field = [&at](auto value) {
        using Value = decltype(value);
        if constexpr (std::is_floating_point_v<Value>)
            at = SuspendUtils::writeNumber(at, static_cast<double>(value));
        else
            at = SuspendUtils::writeNumber(at, static_cast<long long>(value));
        *at++ = ':';
    };
    field(_maxHpUp);
    field(_maxMyHpUp);
    field(std::min(_hp, self->getTotalMaxHp()));
    field(_nowSkillGage);
    field(_nowExtraSkillGage);
    field(_uniquePoint);
    field(_x);
    field(_y);
    field(_defaultX);
    field(_defaultY);
    field(_basePartyPosition);
    field(_partyPosition);
    field(_leaderFlg ? 1 : 0);
    field(_reinforcementFlg ? 1 : 0);
    field(_friendFlg ? 1 : 0);
    field(_randmSeed);
    field(_insensitiveFlg ? 1 : 0);
    field(_sameSkillChainCount);
    field(_escapeFlg ? 1 : 0);
    field(_guardFlg ? 1 : 0);
    field(getLineNum());
    // A unit without a figure has no flip; the reader ignores it for such a unit.
    field(_anime && _anime->getIsFlipX() ? 1 : 0);
    t.append(buffer, static_cast<size_t>(at - buffer));
    // The fields nobody reads back are zeros, written in one append.
    static const std::string kUnreadZeros = [] {
        std::string zeros;
        for (int i = kStatusReadFields; i < kStatusFields; ++i) zeros += "0:";
        return zeros;
    }();
    t += kUnreadZeros;
}

void BattleUnit::parseSuspendUnitStatusStr(const std::string& text) {
    ++_suspendTextsRead;
    if (text.empty()) return;
    const std::vector<std::string> f = CommonUtils::split(text, ":");
    // A text cut short restores the fields it has and leaves the rest.
    const size_t n = std::min(f.size(), static_cast<size_t>(kStatusReadFields));
    auto num = [&f](size_t i) { return text_numbers::readInt(f[i]); };
    for (size_t i = 0; i < n; ++i) {
        switch (i) {
            case 0: setUserUnitID(f[i]); break;
            case 1: _maxHpUp = num(i); break;
            case 2: _maxMyHpUp = num(i); break;
            case 3: setHp(num(i)); break;
            case 4: setNowSkillGage(num(i)); break;
            case 5: setNowExtraSkillGage(num(i)); break;
            case 6: setUniquePoint(num(i)); break;
            case 7: setX(static_cast<float>(num(i))); break;
            case 8: setY(static_cast<float>(num(i))); break;
            case 9: _defaultX = static_cast<float>(num(i)); break;
            case 10: _defaultY = static_cast<float>(num(i)); break;
            case 11: _basePartyPosition = num(i); break;
            case 12: _partyPosition = num(i); break;
            case 13: _leaderFlg = num(i) != 0; break;
            case 14: _reinforcementFlg = num(i) != 0; break;
            case 15: _friendFlg = num(i) != 0; break;
            case 16: _randmSeed = num(i); break;
            case 17: _insensitiveFlg = num(i) != 0; break;
            case 18: _sameSkillChainCount = num(i); break;
            case 19: _escapeFlg = num(i) != 0; break;
            case 20: _guardFlg = num(i) != 0; break;
            case 21: setLineNum(num(i)); break;
            case 22:
                if (_anime) _anime->setIsFlipX(num(i) != 0);
                break;
            default: break;
        }
    }
}

std::string BattleUnit::getSuspendPassiveLimitDataStr() const {
    std::string out;
    getSuspendPassiveLimitDataStr(out);
    return out;
}

void BattleUnit::getSuspendPassiveLimitDataStr(std::string& out) const {
    out.clear();
    for (size_t i = 0; i < _passiveLimitList.size(); ++i) {
        const PassiveLimitData* r = _passiveLimitList.at(i);
        if (i) out += ":";
        for (int v : {r->getPassiveID(), r->getCount(), r->getEnable(), r->getLastParam(), r->getNextTurn(),
                      r->getPassiveIndex(), r->getBuffID()}) {
            SuspendUtils::appendCsvTo(out, v, ",");
        }
    }
}

void BattleUnit::parseSuspendPassiveLimitDataStr(const std::string& text) {
    ++_suspendTextsRead;
    if (text.empty()) return;
    // The text is the whole list: a unit restored twice must not hold each
    // limit twice. A text with no whole record leaves the list as it is.
    BattleUnitPassive::LimitList read;
    for (const std::string& record : CommonUtils::split(text, ":")) {
        const std::vector<std::string> f = CommonUtils::split(record, ",");
        // A record cut short would arm a passive with made-up counts.
        if (f.size() < static_cast<size_t>(kLimitFields)) continue;
        engine::RefPtr<PassiveLimitData> r = engine::adoptRef(new PassiveLimitData());
        r->setPassiveID(text_numbers::readInt(f[0]));
        r->setCount(text_numbers::readInt(f[1]));
        r->setEnable(text_numbers::readInt(f[2]) != 0 ? 1 : 0);
        r->setLastParam(text_numbers::readInt(f[3]));
        r->setNextTurn(text_numbers::readInt(f[4]));
        r->setPassiveIndex(text_numbers::readInt(f[5]));
        r->setBuffID(text_numbers::readInt(f[6]));
        read.pushBack(r.get());
    }
    if (!read.empty()) _passiveLimitList = read;
}

void BattleUnit::parseSuspendPassiveStr(const std::string& text) {
    ++_suspendTextsRead;
    _passive.parseSuspendStr(this, text);
}
