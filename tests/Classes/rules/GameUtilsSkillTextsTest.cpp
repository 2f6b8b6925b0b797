// A unit's leader and special attack texts, a sphere's passive line cut to
// its room without breaking a character, and the suspend record fields.
#include <algorithm>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "master/ItemMst.h"
#include "master/MstFixedTexts.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "rules/GameUtils.h"

namespace {

// Each of these is one character but three bytes in UTF-8. The byte counts in the tests below
// depend on that.
constexpr const char* kAnd = "・";
constexpr const char* kDots = "…";

// Whether every sequence of the text is whole (lead byte and its
// continuation bytes).
bool isWholeUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 0xE7 shifted right by 4 is 0xE, so three
        // bytes. A stray continuation byte matches no pattern and gives 0. The unsigned cast above
        // matters, since a signed char would turn negative and shift wrongly.
        const size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A sequence that runs past the end is a character cut in half, which is what the tests
        // look for.
        if (n == 0 || i + n > text.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            // Continuation bytes have the form 10xxxxxx, so the mask must leave 0x80.
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

class GameUtilsSkillTexts : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        TextManager::shared()->addLines({std::string("AND,") + kAnd, std::string("THREE_DOT,") + kDots,
                                         "NO_KORV_BURST,No burst", "NO_LEADER_SKILL,No leader skill"});
        // The launch hands the tables the text lookup.
        MstFixedTexts::setSource([](const std::string& key) { return TextManager::shared()->getText(key); });
    }
    void TearDown() override {
        // The lookup reads TextManager, so it is withdrawn before the base fixture is taken down.
        MstFixedTexts::setSource(nullptr);
        RulesFixture::TearDown();
    }
    static void unitRow(int unitId, const std::string& skills, const std::string& leaderSkills) {
        auto* u = new UnitMst();
        u->setUnitID(unitId);
        u->setSkillInfo(skills);
        u->setLeaderSkillInfo(leaderSkills);
        UnitMstList::shared()->addObject(u);
    }
    // A sphere whose short explanation gives one line per name.
    static SphereItemMst* sphereNamed(int sphereId, const std::vector<std::string>& names) {
        auto* sphere = new SphereItemMst();
        sphere->setItemID(sphereId);
        SphereItemMstList::shared()->storeRecord(sphere);
        std::string lines;
        // Builds the explanation as comma-separated entries with a number and colon in front, for
        // example "1:HP,1:炎の盾".
        for (const std::string& name : names) lines += (lines.empty() ? "1:" : ",1:") + name;
        auto* explain = new SphereItemExplainMst();
        explain->setItemID(sphereId);
        explain->setExplainShort(lines);
        SphereItemExplainMstList::shared()->storeRecord(explain);
        return sphere;
    }
};

TEST_F(GameUtilsSkillTexts, LeaderAndSpecialAttackTextsOfAUnit) {
    auto* leader = new LeaderSkillMst();
    leader->setLeaderSkillID(70);
    leader->setLeaderSkillName("Brave heart");
    leader->setDescription("Raises attack");
    LeaderSkillMstList::shared()->storeRecord(leader);
    auto* burst = new SkillMst();
    burst->setSkillID(500);
    burst->setSkillName("Flare");
    SkillMstList::shared()->storeRecord(burst);
    unitRow(1, "500", "70");
    unitRow(2, "501", "71");  // neither skill has a row
    // The burst has a row but no description, and then the text is 開発中. Without a skill row, or
    // without a unit row at all, the name falls back to the fixed text and the description is
    // empty.
    const struct {
        int unitId;
        const char *leaderName, *leaderDesc, *qbName, *qbDesc;
    } cases[] = {
        {1, "Brave heart", "Raises attack", "Flare", "開発中"},
        {2, "No leader skill", "", "No burst", ""},
        {3, "No leader skill", "", "No burst", ""},  // no unit row
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameUtils::getUnitLeaderSkillName(c.unitId), c.leaderName) << c.unitId;
        EXPECT_EQ(GameUtils::getUnitLeaderSkillDesc(c.unitId), c.leaderDesc) << c.unitId;
        EXPECT_EQ(GameUtils::getUnitQbSkillName(c.unitId), c.qbName) << c.unitId;
        EXPECT_EQ(GameUtils::getUnitQbSkillDesc(c.unitId), c.qbDesc) << c.unitId;
    }
    EXPECT_EQ(GameUtils::getUnitLeaderSkillName(leader), "Brave heart");
    // A null record is accepted and gives an empty description.
    EXPECT_EQ(GameUtils::getUnitLeaderSkillDesc(static_cast<const LeaderSkillMst*>(nullptr)), "");
}

TEST_F(GameUtilsSkillTexts, PassiveNamesJoinAndALongLineIsCut) {
    const SphereItemMst* one = sphereNamed(1, {"炎の盾"});
    EXPECT_EQ(GameUtils::getSpherePassiveDescription(one, 10), "炎の盾");
    const SphereItemMst* two = sphereNamed(2, {"HP", "炎の盾"});
    EXPECT_EQ(GameUtils::getSpherePassiveDescription(two, 10), std::string("HP") + kAnd + "炎の盾");
    // "HP・炎の盾" is 14 bytes. At 4 characters (12 bytes) 9 bytes may stay,
    // which end inside "の"; at 3, 6 bytes, inside "炎". The cut goes back
    // to the start of that character.
    EXPECT_EQ(GameUtils::getSpherePassiveDescription(two, 4), std::string("HP") + kAnd + "炎" + kDots);
    // Of the 6 bytes that may stay, "HP" and the separator use 5. The separator is kept in front
    // of the dots even though no name follows it.
    EXPECT_EQ(GameUtils::getSpherePassiveDescription(two, 3), std::string("HP") + kAnd + kDots);
    EXPECT_EQ(GameUtils::getSpherePassiveDescription(two, 5), std::string("HP") + kAnd + "炎の盾") << "15 bytes of room";
    EXPECT_EQ(GameUtils::getSpherePassiveDescription(nullptr, 4), "");
}

TEST_F(GameUtilsSkillTexts, EveryCutOfAMixedLineKeepsWholeCharacters) {
    // One-byte and three-byte characters are mixed, so cuts fall both on the edge of a character
    // and inside one.
    const SphereItemMst* sphere = sphereNamed(3, {"a", "炎", "Bb", "水の加護", "c"});
    const std::string joined = GameUtils::getSpherePassiveDescription(sphere, 1000);
    ASSERT_TRUE(isWholeUtf8(joined));
    const std::string dots = kDots;
    // The joined line is 31 bytes, so the loop runs from 0 to 11. Up to 10, with 30 bytes of room,
    // the line is cut, and at 11 it fits whole.
    for (int maxChars = 0; maxChars * 3 <= static_cast<int>(joined.size()) + 3; ++maxChars) {
        const std::string line = GameUtils::getSpherePassiveDescription(sphere, maxChars);
        EXPECT_TRUE(isWholeUtf8(line)) << "at " << maxChars;
        if (static_cast<int>(joined.size()) <= maxChars * 3) {
            EXPECT_EQ(line, joined) << "at " << maxChars;
            continue;
        }
        // Must stop the test, because the subtraction below would wrap around on a line shorter
        // than the dots.
        ASSERT_GE(line.size(), dots.size());
        const std::string kept = line.substr(0, line.size() - dots.size());
        EXPECT_EQ(line.substr(kept.size()), dots) << "at " << maxChars;
        EXPECT_EQ(joined.compare(0, kept.size(), kept), 0) << "a prefix at " << maxChars;
        // The dots take three bytes of the room. At 0 that would leave a negative amount, so
        // nothing but the dots may remain.
        EXPECT_LE(static_cast<int>(kept.size()), std::max(0, maxChars * 3 - 3)) << "at " << maxChars;
        // Stepping back to the start of a three-byte character gives up two bytes at most. At 2
        // characters, 3 bytes may stay, but "a" and the separator need 4, so only 1 is kept.
        EXPECT_GT(static_cast<int>(kept.size()), maxChars * 3 - 3 - 3) << "no more than one character lost at "
                                                                       << maxChars;
    }
}

TEST_F(GameUtilsSkillTexts, SuspendFieldsWriteAnEmptyValueAsASpace) {
    EXPECT_EQ(GameUtils::appendSuspendCsv("1,", "", ","), "1, ,");
    EXPECT_EQ(GameUtils::appendSuspendCsv("1,", 7, ","), "1,7,");
    EXPECT_EQ(GameUtils::appendSuspendCsv("", "ab", ":"), "ab:");
    // An empty separator adds nothing, so the number ends the record.
    EXPECT_EQ(GameUtils::appendSuspendCsv("x", -12, ""), "x-12");
    // The value is beyond the range of a 32-bit int and must come through unchanged.
    EXPECT_EQ(GameUtils::appendSuspendCsv("x", 3000000000LL, ","), "x3000000000,");
}

}  // namespace
