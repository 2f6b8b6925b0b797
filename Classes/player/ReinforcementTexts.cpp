// The two texts a chosen reinforcement is saved and sent in.
#include <string>
#include <vector>

#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "player/ReinforcementInfo.h"

namespace {

using R = ReinforcementInfo;

// One value of a text form: how it is written and read back.
struct TextField {
    // Plain function pointers, so the lambdas that fill them can capture nothing; the record
    // always comes in as the argument and the tables hold no state of their own.
    std::string (*write)(R&);
    void (*read)(R&, const std::string&);
};

std::string number(int v) { return std::to_string(v); }
int numberOf(const std::string& text) { return text_numbers::readInt(text); }

std::string join(const std::vector<int>& ids, const char* separator) { return R::joinIDs(ids, separator); }
std::vector<int> listOf(const std::string& text, const char* separator) { return R::idsOf(text, separator); }

#define TV2_INT_FIELD(get, set) \
    TextField { [](R& r) { return number(r.get()); }, [](R& r, const std::string& v) { r.set(numberOf(v)); } }
// The std::string(...) wrap gives the lambda one return type whether the getter returns a
// reference or a value.
#define TV2_TEXT_FIELD(get, set) \
    TextField { [](R& r) { return std::string(r.get()); }, [](R& r, const std::string& v) { r.set(v); } }

// The name is free text, so it goes through the escape. The other text fields are written as they
// stand, which is why both readers must cope with the commas inside the title text. The tables
// below copy these constants, so keep the constants above them.
const TextField kHandleName{[](R& r) { return R::encodeHandleName(r.getHandleName()); },
                            [](R& r, const std::string& v) { r.setHandleName(R::decodeHandleName(v)); }};
const TextField kUserID{[](R& r) { return r.getUserID(); }, [](R& r, const std::string& v) { r.setUserID(v); }};
const TextField kTeamLv = TV2_INT_FIELD(getTeamLv, setTeamLv);
const TextField kTitleInfo = TV2_TEXT_FIELD(getTitleInfo, setTitleInfo);
const TextField kTitleColorID = TV2_INT_FIELD(getTitleColorID, setTitleColorID);
const TextField kUnitID = TV2_INT_FIELD(getUnitID, setUnitID);
const TextField kUnitLv = TV2_INT_FIELD(getUnitLv, setUnitLv);
const TextField kFriendID = TV2_TEXT_FIELD(getFriendID, setFriendID);
const TextField kFriendType = TV2_INT_FIELD(getFriendType, setFriendType);
const TextField kLastLoginDate = TV2_INT_FIELD(getLastLoginDate, setLastLoginDate);
const TextField kReinType = TV2_INT_FIELD(getReinType, setReinType);
const TextField kQbSkillLv = TV2_INT_FIELD(getQbSkillLv, setQbSkillLv);
const TextField kSqbSkillLv = TV2_INT_FIELD(getSqbSkillLv, setSqbSkillLv);
const TextField kAddHp = TV2_INT_FIELD(getAddHpStP, setAddHpStP);
const TextField kAddAtk = TV2_INT_FIELD(getAddAtkStP, setAddAtkStP);
const TextField kAddDef = TV2_INT_FIELD(getAddDefStP, setAddDefStP);
const TextField kAddMDef = TV2_INT_FIELD(getAddMDefStP, setAddMDefStP);
const TextField kHair = TV2_INT_FIELD(getSummonerHair, setSummonerHair);
const TextField kSex = TV2_INT_FIELD(getSummonerSex, setSummonerSex);
const TextField kImgType = TV2_INT_FIELD(getUnitImgType, setUnitImgType);
const TextField kPetID = TV2_INT_FIELD(getPetID, setPetID);
const TextField kPetLv = TV2_INT_FIELD(getPetLv, setPetLv);

// The key-value text, in its order.
struct KeyedField {
    const char* key;
    TextField field;
};
// Reading looks entries up by key, so the order here only shapes the written text. Changing a key
// makes entries already saved under the old one count as unknown, and readParam skips those.
const KeyedField kJsonFields[] = {
    {"B5JQyV8j", kHandleName},
    {"h7eY3sAK", kUserID},
    {"2Fh3J7ng", kTeamLv},
    {"R23mqHGt", kTitleInfo},
    {"vS8Xtm1C", kTitleColorID},
    {"pn16CNah", kUnitID},
    {"4A6LzBxr", kUnitLv},
    {"edy7fq3L", TV2_TEXT_FIELD(getUserUnitID, setUserUnitID)},
    {"98WfKiyA", kFriendID},
    {"96Nxs2WQ", kFriendType},
    {"0CAQ6wUe", kLastLoginDate},
    {"4N25Z87R", kReinType},
    {"0Ar0scn1", kQbSkillLv},
    {"wvANuT8R", kSqbSkillLv},
    {"fM6IAS2U", kAddHp},
    {"9RFghs2N", kAddAtk},
    {"kZ9q8zIL", kAddDef},
    {"Yj45raUI", kAddMDef},
    {"Ge8Yo32T", {[](R& r) { return join(r.getEquipItemIDArray(), "$"); },
                  [](R& r, const std::string& v) { r.setEquipItemIDArray(listOf(v, "$")); }}},
    {"f91oUy7C", {[](R& r) { return r.getArmsSkillIDStr(); },
                  [](R& r, const std::string& v) { r.setArmsSkillIDs(listOf(v, "$")); }}},
    {"4Nf5Ukm7", kHair},
    {"QkXo3AI5", kSex},
    {"V84rU5dA", kImgType},
    {"76neXh9Z", kPetID},
    {"I74yGSbX", kPetLv},
};

// These two must stay equal to their keys in kJsonFields. loadJson compares them with the current
// key to place pieces that have no ":"; with a mismatch, all but the first piece of a title text
// would be dropped.
constexpr char kArmsKey[] = "f91oUy7C";
constexpr char kTitleKey[] = "R23mqHGt";

// The comma text, in its order: the unit level twice (the second wins).
const TextField kCsvFields[] = {
    kHandleName, kUserID, kTeamLv, kTitleInfo, kTitleColorID, kUnitLv, kFriendID, kFriendType, kLastLoginDate,
    kReinType, kUnitID, kUnitLv, kQbSkillLv, kSqbSkillLv,
    {[](R& r) { return number(r.getBaseHp()); }, [](R& r, const std::string& v) { r.setBaseHp(numberOf(v)); }},
    {[](R& r) { return number(r.getBaseAtk()); }, [](R& r, const std::string& v) { r.setBaseAtk(numberOf(v)); }},
    {[](R& r) { return number(r.getBaseDef()); }, [](R& r, const std::string& v) { r.setBaseDef(numberOf(v)); }},
    {[](R& r) { return number(r.getBaseMDef()); }, [](R& r, const std::string& v) { r.setBaseMDef(numberOf(v)); }},
    kAddHp, kAddAtk, kAddDef, kAddMDef,
    {[](R& r) { return join(r.getEquipItemIDArray(), ":"); },
     [](R& r, const std::string& v) { r.setEquipItemIDArray(listOf(v, ":")); }},
    {[](R& r) { return join(r.getArmsSkillIDs(), ":"); }, [](R& r, const std::string& v) { r.setArmsSkillInfo(v); }},
    kHair, kSex, kImgType, kPetID, kPetLv,
};
// Taken from the table so that load's count of surplus pieces follows it. Columns are matched by
// position alone, so a new one belongs at the end, where shorter texts simply stop before it.
constexpr size_t kCsvCount = sizeof(kCsvFields) / sizeof(kCsvFields[0]);
// Counted from 0: handle name 0, user id 1, team level 2, title info 3. It must move if a column
// is put in front of the title info.
constexpr size_t kCsvTitleIndex = 3;

#undef TV2_INT_FIELD
#undef TV2_TEXT_FIELD

// The characters that would cut or extend either text, and their codes.
struct Escape {
    char plain;
    const char* code;
};
// "%" is listed so that a name that really contains "%2C" survives: it is written as "%252C" and
// read back as "%2C". Each code must be three characters with upper-case digits, since sameCode
// and decodeHandleName count on both.
const Escape kEscapes[] = {{'%', "%25"}, {',', "%2C"}, {':', "%3A"}, {'|', "%7C"}};

bool sameCode(const std::string& text, size_t at, const char* code) {
    // The length test comes first and keeps the two reads below inside the text: for "a%2" at
    // position 1, 4 > 3 ends it.
    if (at + 3 > text.size() || text[at] != '%') return false;
    // Only the text's side is raised to upper case, so "%2c" and "%2C" both match.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return upper(text[at + 1]) == code[1] && upper(text[at + 2]) == code[2];
}

}  // namespace

// One pass over the original characters, so the "%" of an inserted code is not encoded again:
// "a,b:c" becomes "a%2Cb%3Ac".
std::string ReinforcementInfo::encodeHandleName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        const Escape* hit = nullptr;
        for (const Escape& e : kEscapes) {
            if (e.plain == c) hit = &e;
        }
        if (hit) {
            out += hit->code;
        } else {
            out += c;
        }
    }
    return out;
}

// Goes left to right and never looks again at a character it has produced, which is what undoes
// the encoding exactly once. A "%" that starts none of the four codes is kept, so "50%" stays
// "50%".
std::string ReinforcementInfo::decodeHandleName(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const Escape* hit = nullptr;
        for (const Escape& e : kEscapes) {
            if (sameCode(text, i, e.code)) hit = &e;
        }
        if (hit) {
            out += hit->plain;
            // With the loop's own step this passes the three characters of the code.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool ReinforcementInfo::loadEitherText(const std::string& text) {
    // Without a "," find gives npos and the whole text is the first entry.
    const std::string first = text.substr(0, text.find(','));
    if (first.find(':') != std::string::npos) {
        loadJson(text);
        return true;
    }
    load(text);
    return false;
}

// --- key-value text --------------------------------------------------------------

std::string ReinforcementInfo::getJson() {
    std::string out;
    for (const KeyedField& f : kJsonFields) {
        // The key goes in even when its value is empty, so after the first entry the text is never
        // empty and each later entry gets its comma.
        if (!out.empty()) out += ',';
        out += f.key;
        out += ':';
        out += f.field.write(*this);
    }
    return out;
}

// The value passes through the record's setter, so whatever the setter derives is rebuilt too,
// such as the title map. If a key occurs twice in a text, the later value wins.
void ReinforcementInfo::readParam(const std::string& key, const std::string& value) {
    for (const KeyedField& f : kJsonFields) {
        if (key == f.key) {
            f.field.read(*this, value);
            return;
        }
    }
}

// A piece with ":" starts a new entry; one without belongs to the entry before it.
// "R23mqHGt:1,2,3" arrives as three pieces: the first sets the title to "1", the next two make it
// "1,2" and "1,2,3". Arms skill ids work alike: the first piece replaces the list and the later
// ones are appended.
void ReinforcementInfo::loadJson(const std::string& text) {
    for (const std::string& piece : text_lists::splitKeepEmpty(text, ",")) {
        const std::vector<std::string> parts = text_lists::splitKeepEmpty(piece, ":");
        // Only the first two parts are used, so a ":" within a value would cut it short; the
        // handle name is encoded for this reason.
        if (parts.size() >= 2) {
            // Set for unknown keys as well, so that loose pieces after one are not added to an
            // earlier title or skill list.
            _currentKey = parts[0];
            readParam(parts[0], parts[1]);
        } else if (_currentKey == kArmsKey) {
            // The ids of an older text that joined them with ",".
            if (!piece.empty()) _reinArmsSkillIDs.push_back(text_numbers::readInt(piece));
        } else if (_currentKey == kTitleKey) {
            // The title info keeps its commas.
            setTitleInfo(getTitleInfo() + "," + piece);
        }
    }
}

// --- comma text ------------------------------------------------------------------

std::string ReinforcementInfo::getCsv() {
    std::string out;
    for (const TextField& f : kCsvFields) {
        const std::string value = f.write(*this);
        // load drops empty pieces, so an empty value written as nothing would move each later
        // column forward by one. The blank holds the place.
        out += value.empty() ? std::string(" ") : value;
        out += ',';
    }
    return out;
}

void ReinforcementInfo::load(const std::string& text) {
    // Dropping empty pieces also removes the one after the closing ",", which would otherwise be
    // counted as a title piece.
    const std::vector<std::string> values = text_lists::splitDropEmpty(text, ",");
    // Pieces beyond the full count are the title info's own commas.
    const size_t extra = values.size() > kCsvCount ? values.size() - kCsvCount : 0;
    // Index into the pieces, which runs ahead of the column once the title has taken more than
    // one. With title "1,2,3" there are 31 pieces and extra is 2: column 3 takes pieces 3 to 5,
    // and column 4 reads piece 6.
    size_t at = 0;
    for (size_t column = 0; column < kCsvCount && at < values.size(); ++column) {
        std::string value = values[at++];
        if (column == kCsvTitleIndex) {
            for (size_t i = 0; i < extra; ++i) value += "," + values[at++];
        }
        // The arms skill column goes through setArmsSkillInfo, which also sets the equipped arms
        // skill text; the key-value text sets the ids alone.
        kCsvFields[column].read(*this, value);
    }
}
