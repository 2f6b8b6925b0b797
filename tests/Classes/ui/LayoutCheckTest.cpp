// The layout check over small screens: each kind of finding on a screen
// with the fault, and nothing on the same screen mended.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/Node.h"
#include "label/Label.h"
#include "nodes/ClippingNode.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCheck.h"

using namespace engine;

namespace {

// The coordinates of the cases are chosen against this size, with y counted up from the bottom
// edge: x beyond 640 or y below 0 is off the screen.
const Size kScreen(640, 400);

// A text with its bottom-left corner at a world point.
Label* text(Node* parent, const std::string& s, float x, float y, float size = 20) {
    Label* label = Label::createWithSystemFont(s, "", size);
    // With the anchor in the corner, the position is the lower left of the text's box, so a case
    // can be worked out from its numbers alone. The parent holds the label, and the returned
    // pointer lets a case change it further.
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2(x, y));
    parent->addChild(label);
    return label;
}
// A filled picture with its bottom-left corner at a world point.
GameSprite* picture(Node* parent, float x, float y, float w, float h) {
    GameSprite* sprite = GameSprite::createFill(w, h, Color3B(40, 60, 200));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(Vec2(x, y));
    parent->addChild(sprite);
    return sprite;
}

struct Case {
    const char* name;
    // The kind the faulty screen shows ("" for a screen that must say nothing).
    const char* kind;
    // Builds the screen under root; mended: the fault taken away.
    std::function<void(Node* root, bool mended)> build;
};

// The two builds of a case differ only by the fault. If the mended one is silent, the finding on
// the other comes from that fault and not from the rest of the screen.
const Case kCases[] = {
    {"two texts on one another", "texts",
     [](Node* root, bool mended) {
         text(root, "LEVEL UP", 100, 200);
         // At 120 the name starts inside the longer text that begins at 100; at 300 it stands
         // clear of it.
         text(root, "Rina", mended ? 300 : 120, 205);
     }},
    {"a text over another's picture", "over-picture",
     [](Node* root, bool mended) {
         text(root, "RINA+", 100, 200);
         // The picture is added after the text and spans x 95 to 115, over the text's start at
         // 100. Mended, it ends at 40.
         picture(root, mended ? 20 : 95, 198, 20, 20);
     }},
    {"a text half over a thumbnail beside it", "over-picture",
     [](Node* root, bool mended) {
         picture(root, 100, 180, 60, 60);
         // The thumbnail spans x 100 to 160: a text from 140 stands partly on it, one from 170
         // beside it.
         text(root, "Luck Charm", mended ? 170 : 140, 200);
     }},
    {"a text cut by the screen's right edge over the background", "cut",
     [](Node* root, bool mended) {
         // The background lies wholly under the text and must not be reported itself; "cut" is the
         // only kind allowed here.
         picture(root, 0, 0, 640, 400);
         text(root, "ARENA", mended ? 520 : 600, 200);
     }},
    {"a text cut by the screen's bottom edge", "cut",
     [](Node* root, bool mended) { text(root, "AUTO SETTINGS", 100, mended ? 20 : -10); }},
    {"a plate with its text cut by the left edge", "cut",
     [](Node* root, bool mended) {
         GameSprite* plate = picture(root, mended ? 10 : -40, 100, 200, 40);
         // The text starts at -40 + 60 = 20, inside the screen. It is the plate carrying it that
         // crosses the left edge, and that alone has to be reported.
         text(plate, "SORT", 60, 10);
     }},
    {"a text past the plate it is laid in", "past-plate",
     [](Node* root, bool mended) {
         GameSprite* plate = picture(root, 100, 100, 80, 40);
         // The plate is 80 wide and the text starts 4 in, which leaves 76: enough for "HP", not
         // for the longer line.
         text(plate, mended ? "HP" : "HP 1010/1010", 4, 10);
     }},
    {"a text past its own box", "past-frame",
     [](Node* root, bool mended) {
         Label* label = text(root, "", 100, 200);
         // The box is fixed at 100 by 30 before the string is set, so a long string cannot widen
         // it and runs past it instead.
         label->setDimensions(100, 30);
         label->setString(mended ? "Grey" : "Grey the guest of the mission");
     }},
    {"a picture with a missing texture", "missing",
     [](Node* root, bool mended) {
         GameSprite* sprite = mended ? GameSprite::createFill(20, 20, Color3B(1, 2, 3))
                                     : GameSprite::init("image/no/such/picture.png");
         // Loading a missing picture still answers a sprite, not null; without one there would be
         // no node for the check to report.
         ASSERT_NE(sprite, nullptr);
         root->addChild(sprite);
     }},
    {"a picture drawn with a stand-in", "stand-in",
     [](Node* root, bool mended) {
         GameSprite* box = picture(root, 100, 100, 48, 64);
         // The mark is the only difference between the two builds, so the finding rests on it and
         // not on what the picture looks like.
         if (!mended) box->addLayoutMarks(layout_marks::STAND_IN);
     }},
    {"digits drawn on one another", "digits",
     [](Node* root, bool mended) {
         Label* count = text(root, "55", 100, 200);
         // A negative kerning of 12 at size 20 pulls the second digit onto the first. Both digits
         // belong to one label, so this is no overlap of two texts.
         count->setAdditionalKerning(mended ? 0 : -12);
     }},
    {"a window with an empty title", "empty",
     [](Node* root, bool mended) {
         Label* title = text(root, mended ? "Confirm" : "", 100, 300);
         // An empty label draws nothing; the mark tells the check that a text was expected here.
         title->addLayoutMarks(layout_marks::TITLE);
     }},
    {"a window's message hidden", "empty",
     [](Node* root, bool mended) {
         Label* message = text(root, "Fuse these units?", 100, 200);
         message->addLayoutMarks(layout_marks::MESSAGE);
         // Hiding a label is normally no fault, as a later test shows. It becomes one here because
         // the label is marked as the window's message.
         message->setVisible(mended);
     }},
    {"an empty guest card", "empty",
     [](Node* root, bool mended) {
         GameSprite* card = picture(root, 100, 100, 200, 60);
         card->addLayoutMarks(layout_marks::CARD);
         text(card, mended ? "Grey" : "", 70, 20);
     }},
    // What stands on something on purpose, and what a clip cuts, says nothing.
    {"a badge marked as standing on its icon", "",
     [](Node* root, bool mended) {
         picture(root, 100, 100, 60, 60);
         Label* badge = text(root, "NEW", 140, 140);
         // The unmended build is the interesting one: the badge stays on its icon, which spans 100
         // to 160, and the mark alone keeps it silent. The other build moves the badge away.
         if (!mended) badge->addLayoutMarks(layout_marks::ON_PURPOSE);
         else badge->setPosition(Vec2(300, 300));
     }},
    {"a text a scrolling list's clip cuts", "",
     [](Node* root, bool) {
         // The clip ends at y 200 and the text starts at 190, so the clip cuts its upper part.
         // Both builds are the same, as the unnamed flag shows.
         ClippingRectangleNode* list = ClippingRectangleNode::create(Rect(0, 100, 640, 100));
         root->addChild(list);
         text(list, "Item 12", 100, 190);
     }},
    {"a text across the pieces of one window", "over-picture",
     [](Node* root, bool mended) {
         GameSprite* top = picture(root, 100, 200, 300, 20);
         GameSprite* base = picture(root, 100, 120, 300, 80);
         // The text starts at y 186 and crosses the seam at 200, so neither picture holds it
         // alone. Marked as pieces, the two count as one surface.
         if (mended) top->addLayoutMarks(layout_marks::PIECE), base->addLayoutMarks(layout_marks::PIECE);
         text(root, "Potion", 150, 186);
     }},
    // A dialog's cover: what it dims is not weighed against the dialog above it.
    {"a dialog's question over the thumbnails of the list it dims", "over-picture",
     [](Node* root, bool mended) {
         picture(root, 100, 180, 88, 88);
         GameSprite* dim = picture(root, 0, 0, 640, 400);
         // Between the thumbnail and the question lies a picture over the whole screen. At opacity
         // 180 it counts as a cover and the thumbnail drops out; at 40 it is too faint for that.
         dim->setOpacity(mended ? 180 : 40);
         GameSprite* window = picture(root, 200, 100, 300, 200);
         window->addLayoutMarks(layout_marks::PIECE);
         text(root, "Fuse these units?", 120, 200);
     }},
    // A game screen's own dim covers where it lies, not beyond.
    {"an offer's title over the figure its screen's dim covers", "over-picture",
     [](Node* root, bool mended) {
         picture(root, 100, 180, 88, 88);
         // The game's plain fill: its white texture tinted, as its screens dim.
         GameSprite* dim = GraphicUtils::getFillSprite(0, 0, 640, mended ? 380 : 150, Color3B(0, 0, 0), 180);
         dim->setAnchorPoint(Vec2(0, 0));
         dim->setPosition(Vec2(0, 0));
         root->addChild(dim);
         text(root, "CONTINUE", 120, 200);
     }},
    {"a badge drawn above the cover over the dialog's question", "texts",
     [](Node* root, bool mended) {
         picture(root, 100, 180, 88, 88);
         // Drawing order decides: the thumbnail comes before the cover and is left out, while
         // question and badge come after it and are weighed against each other.
         picture(root, 0, 0, 640, 400)->setOpacity(180);
         text(root, "Fuse these units?", 120, 200);
         text(root, "2", mended ? 40 : 150, 204);
     }},
    {"two texts on one another under a cover", "texts",
     [](Node* root, bool mended) {
         text(root, "LEVEL UP", 100, 200);
         text(root, "Rina", mended ? 300 : 120, 205);
         // The cover comes after both texts, yet they are still weighed against each other: a
         // cover parts what is below it from what is above, and does not silence what is below.
         picture(root, 0, 0, 640, 400)->setOpacity(180);
         text(root, "Fuse these units?", 100, 100);
     }},
    {"a text laid inside its plate, a number inside a frame", "",
     [](Node* root, bool) {
         GameSprite* plate = picture(root, 100, 100, 200, 40);
         text(plate, "Rina+", 10, 10);
         picture(root, 400, 100, 60, 60);
         text(root, "X2", 420, 120);
     }},
};

class LayoutCheckTest : public tv2test::GameTestFixture {
protected:
    std::vector<LayoutFinding> findings(const Case& c, bool mended) {
        // Each call builds a new tree, so nothing of the faulty screen is left in the mended one.
        // The pointer holds the root until the check has run.
        RefPtr<Node> root(Node::create());
        c.build(root.get(), mended);
        return findLayoutFaults(collectLayout(root.get(), kScreen), kScreen);
    }
    static std::string lines(const std::vector<LayoutFinding>& found) {
        std::string out;
        for (const LayoutFinding& f : found) out += f.kind + ": " + f.line + "\n";
        return out;
    }
};

TEST_F(LayoutCheckTest, EachFaultIsNamedAndItsMendSaysNothing) {
    for (const Case& c : kCases) {
        const std::vector<LayoutFinding> faulty = findings(c, false);
        const std::vector<LayoutFinding> mended = findings(c, true);
        EXPECT_TRUE(mended.empty()) << c.name << " mended:\n" << lines(mended);
        // An empty kind means that both builds must be silent, so the unmended one is checked for
        // no findings too.
        if (!*c.kind) {
            EXPECT_TRUE(faulty.empty()) << c.name << ":\n" << lines(faulty);
            continue;
        }
        EXPECT_FALSE(faulty.empty()) << c.name;
        // One fault may give several findings, but each has to be of the named kind; a second kind
        // turning up beside it fails the case.
        for (const LayoutFinding& f : faulty) EXPECT_EQ(f.kind, c.kind) << c.name << ":\n" << lines(faulty);
    }
}

TEST_F(LayoutCheckTest, ALineNamesTheScreenTheNodesAndTheirBoxes) {
    RefPtr<Node> root(Node::create());
    text(root.get(), "LEVEL UP", 100, 200);
    text(root.get(), "Rina", 120, 205);
    const std::vector<std::string> found = checkLayout(root.get(), kScreen, "scene 11100");
    ASSERT_EQ(found.size(), 1u);
    // rfind with start 0 answers 0 only if the line begins with this text.
    EXPECT_EQ(found[0].rfind("layout: scene 11100: texts overlap: ", 0), 0u) << found[0];
    // Only the first digits of each box are compared, so small differences in how the font is
    // measured do not break the test.
    EXPECT_NE(found[0].find("\"LEVEL UP\" [10"), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("\"Rina\" [12"), std::string::npos) << found[0];
}

// Each node here would be a finding if it were weighed: the hidden title and the text faded to 0
// lie on "Rina", "GATE" starts at 900 on a screen 640 wide, and the picture has no texture.
TEST_F(LayoutCheckTest, HiddenAndWhollyOffScreenNodesAreNotWeighed) {
    RefPtr<Node> root(Node::create());
    text(root.get(), "LEVEL UP", 100, 200)->setVisible(false);
    text(root.get(), "Rina", 120, 205);
    text(root.get(), "GATE", 900, 200);
    // A missing picture on a page scrolled off the screen.
    GameSprite* missing = GameSprite::init("image/no/such/page.png");
    ASSERT_NE(missing, nullptr);
    missing->setPosition(Vec2(966, 200));
    root->addChild(missing);
    Label* faded = text(root.get(), "Rina", 120, 205);
    faded->setCascadeOpacityEnabled(true);
    faded->setOpacity(0);
    const std::vector<LayoutFinding> found = findLayoutFaults(collectLayout(root.get(), kScreen), kScreen);
    EXPECT_TRUE(found.empty()) << lines(found);
}

}  // namespace
