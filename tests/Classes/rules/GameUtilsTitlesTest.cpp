// The player's title text and colour as the header and profiles draw them.
#include <gtest/gtest.h>

#include <string>

#include "RulesFixture.h"
#include "master/ColorMst.h"
#include "master/SystemMst.h"
#include "rules/GameUtils.h"

namespace {

class GameUtilsTitles : public RulesFixture {
protected:
    static void title(int id, const std::string& name) {
        auto* t = new TitleMst();
        t->setId(id);
        t->setName(name);
        TitleMstList::shared()->addObject(t);
    }
    static void colour(int id, const std::string& rgb) {
        auto* c = new ColorMst();
        c->setColorID(id);
        c->setRgb(rgb);
        ColorMstList::shared()->addObject(c);
    }
};

// The second argument of getTitleString counts places in the id text, not titles found. In
// "3,99,7" place 1 is the unknown 99 and gives an empty text, while the joined string passes over
// it and goes on to 7. Nothing is put between joined names: the space comes from "Brave " itself.
TEST_F(GameUtilsTitles, TitleNamesJoinAndMissingIdsAreSkipped) {
    title(3, "Brave ");
    title(7, "Knight");
    const struct {
        std::string text, joined, second;
    } cases[] = {
        {"3,7", "Brave Knight", "Knight"},
        {"3,99,7", "Brave Knight", ""},
        {"7", "Knight", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameUtils::createTitleString(c.text), c.joined) << c.text;
        EXPECT_EQ(GameUtils::getTitleString(c.text, 1), c.second) << c.text;
    }
    EXPECT_EQ(GameUtils::getTitleString("3,7", 0), "Brave ");
    // A negative place is answered like one past the end, with an empty text.
    EXPECT_EQ(GameUtils::getTitleString("3,7", -1), "");
}

// Each part of the text is reduced on its own: 256 becomes 0 and 300 becomes 300 - 256 = 44. An id
// without a row gives white, not black.
TEST_F(GameUtilsTitles, TitleColoursWrapAndMissingRowsAreWhite) {
    colour(2, "10,20,30");
    colour(4, "256,300,255");
    EXPECT_EQ(GameUtils::getTitleColor3B(2), engine::Color3B(10, 20, 30));
    EXPECT_EQ(GameUtils::getTitleColor3B(4), engine::Color3B(0, 44, 255)) << "each value modulo 256";
    EXPECT_EQ(GameUtils::getTitleColor3B(9), engine::Color3B(255, 255, 255));
}

}  // namespace
