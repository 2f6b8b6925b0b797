// Campaign captions: the word, rate and pieces laid out in a row centred
// on a point, the time left ending at a point, each over its frame on the
// caption's own layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/BitmapFontFixture.h"
#include "../ui/ControlsFixture.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "nodes/SpriteBatchNode.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

constexpr int kLayer = 14;
constexpr float kY = 300;

// The glyph advances of the digits font: "0" 8, "1" 10, "2" 11, "/" 7.
int advanceOf(const std::string& text) {
    // Characters without a case of their own count 8, so "3/4" is 8 + 7 + 8 = 23 and "59" is 16,
    // while "1/2" is 10 + 7 + 11 = 28. The layout tests build their expected positions from these
    // widths, so they must agree with the font that digitsFnt() packs.
    int w = 0;
    for (char c : text) w += c == '1' ? 10 : c == '2' ? 11 : c == '/' ? 7 : 8;
    return w;
}

// Adds nothing to its base; it gives the tests an object to pass as the scene to the form of
// setCampBonus that reads its textures itself.
class Owner : public UICacheOwner {};

// Packs the fonts and images into a cpk, binds it, and offers helpers that find what the caption
// calls added by looking through the direct children of layer kLayer. Sprites are told apart by
// texture pointer and piece rectangle, so a test that draws more than once must empty the layer
// between draws.
class GameUtilsCampaign : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the code below would go on with a fixture that was not set up.
        if (IsSkipped()) return;
        openLayers();
        const std::string white = tv2test::solidPNG(16, 29, tv2test::colors::kWhite);
        std::vector<critest::Entry> files;
        for (const char* font : {"font/campaign_text_number", "font/campaign_time_number"}) {
            files.push_back({std::string(font) + ".fnt", uitest::digitsFnt(), "", ""});
            files.push_back({std::string(font) + ".png", uitest::digitsPagePNG(), "", ""});
        }
        // The six names are the two tones by three ends that the scene form picks from. They share
        // one 16 x 29 picture, so tests distinguish them by texture object and not by pixels.
        for (const char* tone : {"white", "black"}) {
            for (const char* end : {"l", "c", "r"}) {
                files.push_back(
                    {std::string("image/ui/common/campaign_text_bg_") + tone + "_" + end + ".png", white, "", ""});
            }
        }
        // The sheet has to contain the rectangles the tests ask for: the piece for kind 12 starts
        // at y 390 and is 25 high, ending at 415 within the 416 rows.
        files.push_back(
            {"image/ui/common/campaign_text.png", tv2test::solidPNG(160, 416, tv2test::colors::kWhite), "", ""});
        // A fatal failure inside pack() would end just that call; the wrapper makes SetUp stop
        // too, before a missing archive is bound.
        ASSERT_NO_FATAL_FAILURE(world.pack("campaign.cpk", files));
        FileManager::shared()->bindCpkAndWait("campaign.cpk");
        // These are raw pointers and the fixture takes no reference of its own through them,
        // unlike the frame textures below.
        caption = CommonUtils::getTextureForCpk("image/ui/common/campaign_text.png");
        number = CommonUtils::getTextureForCpk("font/campaign_text_number.png");
        timeNumber = CommonUtils::getTextureForCpk("font/campaign_time_number.png");
        // Three separate textures of equal size and colour, so that spritesOf() can tell the left,
        // middle and right pieces apart by pointer.
        for (int i = 0; i < 3; ++i)
            frame[i] = tv2test::RenderTestFixture::solidTexture(16, 29, tv2test::colors::kWhite);
        ASSERT_TRUE(caption && number && timeNumber);
    }
    void TearDown() override {
        // The owner and the frame textures are let go while the base fixture is still up. Left to
        // the member destructors, they would be released after the base TearDown had run. Once
        // held is reset, scene refers to nothing and must not be used.
        held.reset();
        for (RefPtr<Texture2D>& t : frame) t.reset();
        controlstest::ControlsFixture::TearDown();
    }

    // The layer's sprites of the texture, in the order they were added.
    std::vector<GameSprite*> spritesOf(const Texture2D* texture) const {
        std::vector<GameSprite*> out;
        for (Node* child : layer(kLayer)->getChildren()) {
            // Labels on the same layer fail this cast and are passed over; labels() collects
            // those.
            auto* s = dynamic_cast<GameSprite*>(child);
            if (s && s->getTexture() == texture) out.push_back(s);
        }
        return out;
    }
    // Returns the first caption sprite cut to exactly this rectangle, or null when the piece was
    // not drawn, which the tests also use to check that a piece is absent.
    GameSprite* pieceOf(const Rect& rect) const {
        for (GameSprite* s : spritesOf(caption)) {
            if (s->getTextureRect().equals(rect)) return s;
        }
        return nullptr;
    }
    // The z orders of the hidden ones among the sprites.
    static std::vector<int> hiddenZ(const std::vector<GameSprite*>& sprites) {
        std::vector<int> z;
        for (const GameSprite* s : sprites) {
            if (!s->isVisible()) z.push_back(s->getLocalZOrder());
        }
        return z;
    }
    std::vector<BitmapLabelEx*> labels() const {
        std::vector<BitmapLabelEx*> out;
        for (Node* child : layer(kLayer)->getChildren()) {
            if (auto* l = dynamic_cast<BitmapLabelEx*>(child)) out.push_back(l);
        }
        return out;
    }
    // The frame's three pieces cover [x, x + width) at y.
    void expectFrame(float x, float y, float width) const {
        const std::vector<GameSprite*> l = spritesOf(frame[0].get()), m = spritesOf(frame[1].get()),
                                       r = spritesOf(frame[2].get());
        ASSERT_EQ(l.size() + m.size() + r.size(), 3u) << "one frame on the caption's layer";
        EXPECT_EQ(l[0]->getPositionUI(), Vec2(x, y));
        EXPECT_EQ(m[0]->getPositionUI(), Vec2(x + 16, y));
        // The end pieces keep their 16 pixels each, and the middle one, also 16 wide, is stretched
        // over what remains: for a width of 100 that is 68 / 16 = 4.25.
        EXPECT_FLOAT_EQ(m[0]->getScaleX(), (width - 32) / 16);
        EXPECT_EQ(r[0]->getPositionUI(), Vec2(x + width - 16, y));
    }
    // Calls the form that is handed its textures, with the fixture's own sheet, number texture and
    // frame, at height kY.
    void bonus(int kind, float rate, float centreX, bool brackets, bool appear = false) {
        GameUtils::setCampBonus(kLayer, frame[0].get(), frame[1].get(), frame[2].get(), number, caption, kind, rate,
                                centreX, kY, brackets, appear);
    }

    Texture2D* caption = nullptr;
    Texture2D* number = nullptr;
    Texture2D* timeNumber = nullptr;
    RefPtr<Texture2D> frame[3];
    // Must be declared before scene, since members are initialised in order of declaration and
    // scene binds to *held.
    std::unique_ptr<Owner> held = std::make_unique<Owner>();
    Owner& scene = *held;
};

TEST_F(GameUtilsCampaign, SheetPiecesByKind) {
    EXPECT_EQ(GameUtils::getCampCaptionRect(1), Rect(0, 0, 89, 25));
    EXPECT_EQ(GameUtils::getCampCaptionRect(12), Rect(0, 390, 115, 25));
    EXPECT_EQ(GameUtils::getCampCaptionRect(102), Rect(1, 208, 41, 25));
    EXPECT_EQ(GameUtils::getCampCaptionTimeRect(4), Rect(0, 72, 23, 22));
    // The values just outside the two runs of kinds, 1 to 12 and 100 to 103, give an empty
    // rectangle.
    for (int outside : {0, 13, 99, 104, -1}) EXPECT_EQ(GameUtils::getCampCaptionRect(outside), Rect()) << outside;
    EXPECT_EQ(GameUtils::getCampCaptionTimeRect(5), Rect());

    RefPtr<SpriteBatchNode> batch = SpriteBatchNode::createWithTexture(caption);
    GameSprite* word = GameUtils::setCampCaption(batch.get(), 4, 10, 20, 3);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->getParent(), batch.get());
    EXPECT_EQ(word->getTextureRect(), Rect(0, 79, 111, 25));
    EXPECT_EQ(word->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(word->getPositionUI(), Vec2(10, 20));
    EXPECT_EQ(word->getLocalZOrder(), 3);
    // An unknown kind still yields a sprite, so callers can't take a non-null result as proof that
    // the kind exists; the null result tested below comes from a null batch.
    GameSprite* unknown = GameUtils::setCampCaption(batch.get(), 50);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getTextureRect(), Rect()) << "an empty rectangle";
    EXPECT_EQ(GameUtils::setCampCaptionTime(batch.get(), 2)->getTextureRect(), Rect(0, 25, 42, 22));
    // The cast gives the null pointer the batch type, so the call names the batch form and not the
    // one that takes a layer number.
    EXPECT_EQ(GameUtils::setCampCaption(static_cast<SpriteBatchNode*>(nullptr), 1), nullptr);
    GameSprite* onLayer = GameUtils::setCampCaption(kLayer, 7, caption, 30, 40, -1);
    EXPECT_EQ(onLayer->getParent(), layer(kLayer));
    EXPECT_EQ(onLayer->getPositionUI(), Vec2(30, 40));

    // The batch frame needs all three batches.
    RefPtr<SpriteBatchNode> left = SpriteBatchNode::createWithTexture(frame[0].get());
    RefPtr<SpriteBatchNode> middle = SpriteBatchNode::createWithTexture(frame[1].get());
    RefPtr<SpriteBatchNode> right = SpriteBatchNode::createWithTexture(frame[2].get());
    // With the right batch null the other two stay empty too, so no partial frame is drawn.
    GameUtils::setCampFrame(kLayer, 0, 0, 100, 0, left.get(), middle.get(), nullptr, false);
    EXPECT_EQ(left->getChildrenCount() + middle->getChildrenCount(), 0u);
    // The pieces go into the batches even with -1 as the layer. The x of 10.7 is cut to 10 before
    // the layout, so the right piece stands at 10 + 100 - 16 = 94.
    GameUtils::setCampFrame(-1, 10.7f, 5, 100, -1, left.get(), middle.get(), right.get(), false);
    ASSERT_EQ(middle->getChildrenCount(), 1u);
    EXPECT_EQ(dynamic_cast<GameSprite*>(right->getChildren().at(0))->getPositionUI(), Vec2(94, 5)) << "x truncated";
    EXPECT_FLOAT_EQ(middle->getChildren().at(0)->getScaleX(), 68.0f / 16);
}

TEST_F(GameUtilsCampaign, RateCaptionsLaidOutAroundTheCentre) {
    struct Case {
        int kind;
        float rate;
        bool brackets;
        const char* number;  // null: no number label
        int piece;           // 0: none
    };
    // Kinds 1 to 3 show the rate as a number, with 0.5 and 0.75 written as fractions, and at rate
    // 2 piece 100 follows it. Kinds 5, 6 and 11 show piece 101 and no number, whatever the rate in
    // these cases.
    const Case cases[] = {
        {1, 0, false, "0", 0},         {3, 2, false, "2", 100},      {3, 2, true, "2", 100},
        {1, 0.5f, false, "1/2", 0},    {2, 0.75f, true, "3/4", 0},   {5, 2, false, nullptr, 101},
        {6, 0.5f, true, nullptr, 101}, {11, 0, false, nullptr, 101},
    };
    const float centreX = 320;
    for (const Case& c : cases) {
        // Leftovers from the previous case would be found by pieceOf() and labels() and counted as
        // this one's.
        layer(kLayer)->removeAllChildren();
        bonus(c.kind, c.rate, centreX, c.brackets);
        const std::string what = std::to_string(c.kind) + " at " + std::to_string(c.rate);
        GameSprite* word = pieceOf(GameUtils::getCampCaptionRect(c.kind));
        ASSERT_NE(word, nullptr) << what;
        const int cw = static_cast<int>(GameUtils::getCampCaptionRect(c.kind).size.width);
        // Brackets widen the row by 82 and push the word 41 to the right of its start, which
        // cancels out: the word and frame of kind 3 at rate 2 stand at the same x with and without
        // them.
        const int lw = c.brackets ? 41 : 0, rw = lw;
        const int nw = c.number ? advanceOf(c.number) : 0;
        const int pw = c.piece ? static_cast<int>(GameUtils::getCampCaptionRect(c.piece).size.width) : 0;
        const int zeroGap = c.rate == 0 ? 1 : 0;  // with or without a number
        // Kind 1 at rate 0 gives 89 + 1 + 0 + 8 = 98, so the row starts at 320 - 100 / 2 = 270,
        // the number stands at 270 + 90 = 360 and the frame is 100 wide.
        const int inner = cw + zeroGap + pw + nw;
        // The halving is done in whole numbers and must stay so: kind 1 at 0.5 has a total of 89 +
        // 28 + 2 = 119, half of it is taken as 59, and the row starts at 261, not 260.5.
        const float x0 = centreX - float((inner + lw + rw + 2) / 2);
        EXPECT_EQ(word->getPositionUI(), Vec2(x0 + float(lw), kY)) << what;
        const std::vector<BitmapLabelEx*> numbers = labels();
        if (c.number) {
            ASSERT_EQ(numbers.size(), 1u) << what;
            EXPECT_EQ(numbers[0]->getString(), c.number) << what;
            EXPECT_EQ(numbers[0]->getFontFile(), "font/campaign_text_number.fnt");
            EXPECT_EQ(numbers[0]->getPositionUI(), Vec2(x0 + float(lw + cw + zeroGap), kY + 1)) << what;
        } else {
            EXPECT_TRUE(numbers.empty()) << what;
        }
        // Both trailing pieces are looked up in each case, so a piece drawn for the wrong kind
        // fails as well as a missing one.
        for (int other : {100, 101}) {
            GameSprite* piece = pieceOf(GameUtils::getCampCaptionRect(other));
            if (other != c.piece) {
                EXPECT_EQ(piece, nullptr) << what << " shows piece " << other;
                continue;
            }
            ASSERT_NE(piece, nullptr) << what;
            EXPECT_EQ(piece->getPositionUI(), Vec2(x0 + float(lw + cw + zeroGap + nw + 1), kY)) << what;
        }
        GameSprite* open = pieceOf(GameUtils::getCampCaptionRect(102));
        GameSprite* close = pieceOf(GameUtils::getCampCaptionRect(103));
        EXPECT_EQ(open != nullptr, c.brackets) << what;
        EXPECT_EQ(close != nullptr, c.brackets) << what;
        if (open) EXPECT_EQ(open->getPositionUI(), Vec2(x0, kY)) << what;
        if (close) EXPECT_EQ(close->getPositionUI(), Vec2(x0 + float(lw + cw + zeroGap + nw + 1 + pw), kY)) << what;
        // The frame spans the word, number and piece plus two pixels and starts at the word, so
        // the brackets stand outside it. It lies one pixel off the row in y, at 299.
        expectFrame(x0 + float(lw), kY - 1, float(inner + 2));
        // The frame is drawn under the row.
        EXPECT_LT(layer(kLayer)->getChildren().indexOf(spritesOf(frame[0].get())[0]),
                  layer(kLayer)->getChildren().indexOf(word));
    }
}

TEST_F(GameUtilsCampaign, ARateOf1OrAnUnknownKindShowsNothing) {
    // Kinds 0 and 13 are the neighbours of the valid run 1 to 12. Brackets are asked for, so the
    // empty layer shows that they are dropped along with the row.
    for (auto [kind, rate] : {std::pair{3, 1.0f}, {0, 2.0f}, {13, 2.0f}}) {
        bonus(kind, rate, 100, true);
        EXPECT_EQ(layer(kLayer)->getChildrenCount(), 0u) << kind << " at " << rate;
    }
}

TEST_F(GameUtilsCampaign, AnAppearingCaptionShowsItsFrameWithIt) {
    bonus(3, 2, 200, false, true);
    // The sprites are collected before any frame is stepped, so the same objects are checked while
    // hidden and again once shown. The row here is the word and piece 100; the number label is not
    // in the list.
    std::vector<GameSprite*> pieces = spritesOf(caption);
    for (const RefPtr<Texture2D>& t : frame) pieces.push_back(spritesOf(t.get()).at(0));
    stepFrames(1);
    for (GameSprite* s : pieces) EXPECT_FALSE(s->isVisible()) << "hidden at first";
    stepFrames(100);
    for (GameSprite* s : pieces) {
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(int(s->getOpacity()), 255) << "the frame shows with the row";
    }
}

TEST_F(GameUtilsCampaign, TheSceneFormReadsAndHoldsItsTextures) {
    for (int white : {1, 0}) {
        // Clearing the layer also removes the hidden holders of the first pass, which would
        // otherwise upset the counts below.
        layer(kLayer)->removeAllChildren();
        GameUtils::setCampBonus(&scene, 3, 2, kLayer, 200, kY, white, false, false);
        const char* tone = white == 1 ? "white" : "black";
        for (const char* end : {"l", "c", "r"}) {
            // Looking up the same path must return the very texture the sprites use, because
            // spritesOf() compares pointers.
            const std::vector<GameSprite*> uses = spritesOf(CommonUtils::getTextureForCpk(
                std::string("image/ui/common/campaign_text_bg_") + tone + "_" + end + ".png"));
            ASSERT_EQ(uses.size(), 2u) << tone << end << ": its holder and the frame piece";
            // Of the two sprites, the hidden one at z 100 is the holder and the visible one is the
            // frame piece; the number texture has its holder at 110.
            const std::vector<int> z = hiddenZ(uses);
            EXPECT_EQ(z, std::vector<int>{100}) << tone << end;
        }
        const std::vector<GameSprite*> captionUses = spritesOf(caption);
        ASSERT_EQ(captionUses.size(), 3u) << "holder, word and piece 100";
        EXPECT_EQ(hiddenZ(captionUses).size(), 1u) << "the holder keeps the sheet while the caption shows";
        EXPECT_EQ(hiddenZ(spritesOf(number)), std::vector<int>{110});
        ASSERT_EQ(labels().size(), 1u);
        EXPECT_EQ(labels()[0]->getFontTexture(), number);
    }
}

TEST_F(GameUtilsCampaign, TimeLeftInDaysHoursOrMinutes) {
    // The largest unit that fits is shown and the rest is dropped: 90000 seconds is one day and an
    // hour and reads "1", 3599 reads 59 minutes, and less than a minute reads "0". The extra is
    // the gap after the digits, 2 for days and hours and 1 for minutes.
    const struct {
        long long seconds;
        const char* number;
        int unitType, extra;
    } cases[] = {{90000, "1", 4, 2}, {86400, "1", 4, 2}, {7200, "2", 2, 2},
                 {3599, "59", 3, 1}, {59, "0", 3, 1},    {0, "0", 3, 1}};
    const float rightX = 500;
    for (const auto& c : cases) {
        layer(kLayer)->removeAllChildren();
        GameUtils::setCampTime(kLayer, frame[0].get(), frame[1].get(), frame[2].get(), timeNumber, caption, c.seconds,
                               rightX, kY);
        const std::vector<BitmapLabelEx*> numbers = labels();
        ASSERT_EQ(numbers.size(), 1u) << c.seconds;
        EXPECT_EQ(numbers[0]->getString(), c.number) << c.seconds;
        EXPECT_EQ(numbers[0]->getFontFile(), "font/campaign_time_number.fnt");
        const std::vector<GameSprite*> pieces = spritesOf(caption);
        ASSERT_EQ(pieces.size(), 2u) << c.seconds;
        EXPECT_EQ(pieces[0]->getTextureRect(), GameUtils::getCampCaptionTimeRect(1));
        EXPECT_EQ(pieces[1]->getTextureRect(), GameUtils::getCampCaptionTimeRect(c.unitType)) << c.seconds;
        // For 86400 seconds the parts are 43, 10 + 2 = 12 and 23, in all 78. The first piece
        // stands at 500 - 78 = 422, the number at 465 and the unit at 477, ending exactly at 500.
        const int pw = 42 + 1, nw = advanceOf(c.number) + c.extra;
        const int uw = static_cast<int>(GameUtils::getCampCaptionTimeRect(c.unitType).size.width);
        const int total = pw + nw + uw;
        EXPECT_EQ(pieces[0]->getPositionUI(), Vec2(rightX - float(total), kY)) << c.seconds;
        EXPECT_EQ(numbers[0]->getPositionUI(), Vec2(rightX - float(nw + uw), kY)) << c.seconds;
        EXPECT_EQ(pieces[1]->getPositionUI(), Vec2(rightX - float(uw), kY)) << c.seconds;
        // Unlike the rate caption, the frame is as wide as the row, with no two extra pixels.
        expectFrame(rightX - float(total), kY - 1, float(total));
    }
    // The last case left its caption on the layer, so it is cleared before checking that a
    // negative time adds nothing; zero seconds, by contrast, still shows a caption.
    layer(kLayer)->removeAllChildren();
    GameUtils::setCampTime(kLayer, frame[0].get(), frame[1].get(), frame[2].get(), timeNumber, caption, -1, rightX, kY);
    EXPECT_EQ(layer(kLayer)->getChildrenCount(), 0u);
}

}  // namespace
