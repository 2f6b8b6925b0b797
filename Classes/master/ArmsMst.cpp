/*
 * Answers questions about arms: their skills and attack shares, their evolution recipes, their
 * stats at a level, and the pictures to show. Skill and share texts are kept as received and
 * parsed anew on each call, with 0 standing for a missing entry. Stats combine an arms row with a
 * point of the shared growth table, and image lookup consults the shared arms table, so both
 * tables must be filled before these results mean anything. The player's appearance comes from a
 * function registered from outside.
 */
#include "master/ArmsMst.h"

#include <algorithm>
#include <climits>

#include "common/CommonUtils.h"

namespace {

int entryOf(const std::vector<int>& list, int n) {
    if (n < 0 || static_cast<size_t>(n) >= list.size()) return 0;
    return list[static_cast<size_t>(n)];
}

// The non-empty pieces of a "," text by the integer rule.
std::vector<int> idsOf(const std::string& text) {
    std::vector<int> ids;
    for (const std::string& piece : mst_convert::tokens(text)) ids.push_back(mst_convert::from<int>(piece));
    return ids;
}

// A function-local static is built on first use, so a source can be registered even while other
// globals are still being initialised. The reference lets the setter replace it in place.
std::function<ArmsImageMstList::Appearance()>& appearanceSource() {
    static std::function<ArmsImageMstList::Appearance()> source;
    return source;
}

}  // namespace

// --- arms --------------------------------------------------------------------

const std::string& ArmsMst::getAbbrName() const {
    // Static because the name is returned by reference; a local string would be gone before the
    // caller read it.
    static const std::string kNone;
    return kNone;
}

void ArmsMst::setRole(const std::string& text) {
    // Appends to the roles already held, so setting the text twice on one record keeps both sets.
    for (int role : mst_convert::intList(text)) _roleList.push_back(role);
}

// With the text "60,40" the physical share is 60 and the magic share is 40.
int ArmsMst::getAtkParititionPhysical() const { return entryOf(idsOf(m_AtkPartitionText), 0); }

int ArmsMst::getAtkParititionMagic() const { return entryOf(idsOf(m_AtkPartitionText), 1); }

int ArmsMst::getQbSkillID() const { return entryOf(mst_convert::intList(m_SkillInfo), 0); }

int ArmsMst::getSqbSkillID() const { return entryOf(mst_convert::intList(m_SkillInfo), 1); }

// The first entry for the skill decides. A result of 0 can mean an unlisted skill or one listed
// with level 0.
int ArmsMst::getMasterableSkillLv(int armsSkillID) const {
    for (const ArmsSkillEntry& entry : getArmsSkillEntries()) {
        if (entry.armsSkillID == armsSkillID) return entry.lv;
    }
    return 0;
}

// "501:3:1,502:5" gives only skill 501 at level 3, since the second entry has two parts.
std::vector<ArmsMst::ArmsSkillEntry> ArmsMst::getArmsSkillEntries() const {
    std::vector<ArmsSkillEntry> out;
    for (const std::string& entry : mst_convert::pieces(m_ArmsSkillInfo)) {
        const std::vector<std::string> parts = CommonUtils::split(entry, ":");
        if (parts.size() < 3) continue;  // the third part is read by nothing, but it must be there
        out.push_back({mst_convert::from<int>(parts[0]), mst_convert::from<int>(parts[1])});
    }
    return out;
}

std::string ArmsMst::getSpriteFrameName() const {
    // Elements 1 to 5 have their own frame; every other value, 0 included, shares frame 6.
    if (m_Element >= 1 && m_Element <= 5) return "chara_frame_" + std::to_string(m_Element) + ".png";
    return "chara_frame_6.png";
}

// --- evolution recipes -------------------------------------------------------

engine::RefVector<ArmsClassUpMst> ArmsClassUpMstList::getObjectList(int armsID) const {
    engine::RefVector<ArmsClassUpMst> out;
    for (ArmsClassUpMst* r : *this) {
        if (r->getArmsID() == armsID) out.pushBack(r);
    }
    return out;
}

ArmsClassUpMst* ArmsClassUpMstList::getObject(int armsID, int classUpArmsID) const {
    return mstFirstOf(*this, [&](const ArmsClassUpMst& r) {
        return r.getArmsID() == armsID && r.getClassUpArmsID() == classUpArmsID;
    });
}

// Searches from the result back to a recipe, so the source arms are read from the record returned.
ArmsClassUpMst* ArmsClassUpMstList::getObjectAtClassUpArmsID(int classUpArmsID) const {
    return mstFirstOf(*this, [&](const ArmsClassUpMst& r) { return r.getClassUpArmsID() == classUpArmsID; });
}

// --- growth and experience ---------------------------------------------------

namespace {

int grownArmsStat(const ArmsMst* row, int level, int atLv1, int atMax) {
    const ArmsGrowMst* point = ArmsGrowMstList::shared()->getObjectWithKey(row->getMaxLv(), row->getGrowType(), level);
    // Without a growth point for this maximum level, growth type and level, the rate is 0 and the
    // stat stays at its level 1 value.
    const long long rate = point ? point->getGrowRate() : 0;
    // 64 bits so that a large downloaded rate cannot overflow.
    const long long value = atLv1 + (static_cast<long long>(atMax) - atLv1) * rate / 100;
    // A rate above 100 can carry the value past the int range; the clamp pins it to the limit
    // before it is narrowed.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

int ArmsGrowMstList::getBaseHp(const ArmsMst* row, int level) {
    return row ? grownArmsStat(row, level, row->getHpMin(), row->getHpMax()) : 0;
}
int ArmsGrowMstList::getBaseAtk(const ArmsMst* row, int level) {
    return row ? grownArmsStat(row, level, row->getAtkMin(), row->getAtkMax()) : 0;
}
int ArmsGrowMstList::getBaseDef(const ArmsMst* row, int level) {
    return row ? grownArmsStat(row, level, row->getDefMin(), row->getDefMax()) : 0;
}
int ArmsGrowMstList::getBaseMdef(const ArmsMst* row, int level) {
    return row ? grownArmsStat(row, level, row->getMdefMin(), row->getMdefMax()) : 0;
}

// --- images ------------------------------------------------------------------

std::vector<std::string> ArmsImageMst::getAnimeImgList() const {
    std::vector<std::string> out;
    if (!m_AnimeImgSub.empty()) out.push_back(m_AnimeImgSub);
    // The main picture is added even when its name is empty, so the list is never empty and its
    // last entry is the main picture.
    out.push_back(m_AnimeImg);
    return out;
}

ArmsImageMst* ArmsImageMstList::getObject(int armsID, int sex, int hair) const {
    for (ArmsImageMst* set : *this) {
        if (set->getArmsID() != armsID) continue;
        const ArmsMst* arms = ArmsMstList::shared()->getObject(armsID);
        if (!arms) continue;
        // Sex and hair count only for arms whose own row names summoner 1; for other arms the
        // first set with the id is taken, whatever look was asked for.
        if (arms->getSummonerID() == 1 && (set->getSummonerSex() != sex || set->getSummonerHair() != hair)) continue;
        return set;
    }
    return nullptr;
}

ArmsImageMst* ArmsImageMstList::getObjectByArmsID(int summonerID, int armsID) const {
    // The zeros are ignored unless the arms row itself names summoner 1; then only a set with sex
    // 0 and hair 0 matches.
    if (summonerID != 1) return getObject(armsID, 0, 0);
    const Appearance look = playerAppearance();
    return getObject(armsID, look.first, look.second);
}

void ArmsImageMstList::setAppearanceSource(std::function<Appearance()> source) {
    appearanceSource() = std::move(source);
}

ArmsImageMstList::Appearance ArmsImageMstList::playerAppearance() {
    // Asked on each call, so a changed look shows at the next lookup. The test is needed because
    // calling an empty std::function throws.
    return appearanceSource() ? appearanceSource()() : Appearance{0, 0};
}

// --- types and placements ----------------------------------------------------

ArmsImgDispPosMst* ArmsImgDispPosMstList::getObject(int armsImgID, int sceneType) const {
    // Both values must match; a placement for another scene is not used as a substitute.
    return mstFirstOf(*this, [&](const ArmsImgDispPosMst& r) {
        return r.getArmsImgID() == armsImgID && r.getSceneType() == sceneType;
    });
}
