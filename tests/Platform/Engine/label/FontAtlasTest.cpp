#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EngineTestFixture.h"
#include "base/AutoreleasePool.h"
#include "LabelTestSupport.h"
#include "label/FontAtlas.h"
#include "label/Label.h"
#include "render/Renderer.h"

using namespace engine;

namespace {

class FontAtlasTest : public tv2test::EngineTestFixture {
protected:
    void SetUp() override {
        EngineTestFixture::SetUp();
        if (labeltest::dejaVuSans().empty()) GTEST_SKIP() << "DejaVu not installed";
    }
};

TEST_F(FontAtlasTest, PacksGlyphsWithoutOverlapAcrossPages) {
    // A size of its own, so no other test has filled this atlas.
    auto face = FontFace::get(FontResolver::parse(labeltest::dejaVuSans()), 61);
    ASSERT_TRUE(face);
    FontAtlas atlas(face);
    std::vector<AtlasGlyph> glyphs;
    for (unsigned g = 1; g < 900 && atlas.getPageCount() < 2; ++g) glyphs.push_back(atlas.glyph(g));
    ASSERT_EQ(atlas.getPageCount(), 2);
    // The same request returns the packed entry, not a second copy.
    EXPECT_EQ(atlas.glyph(1).x, glyphs[0].x);
    const int size = atlas.getPageWidth();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const AtlasGlyph& a = glyphs[i];
        if (!a.hasInk()) continue;
        ASSERT_GE(a.x, 0);
        ASSERT_LE(a.x + a.width, size);
        ASSERT_LE(a.y + a.height, size);
        for (size_t j = i + 1; j < glyphs.size(); ++j) {
            const AtlasGlyph& b = glyphs[j];
            if (!b.hasInk() || b.page != a.page) continue;
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            ASSERT_TRUE(apart) << "glyphs " << i << " and " << j << " overlap";
        }
        // Its coverage was copied into the page: some texel of the rectangle is set.
        const auto& px = atlas.getPagePixels(a.page);
        int set = 0;
        for (int y = a.y; y < a.y + a.height; ++y)
            for (int x = a.x; x < a.x + a.width; ++x) set += px[static_cast<size_t>((y * size + x) * 4 + 3)] != 0;
        ASSERT_GT(set, 0) << "glyph " << i;
    }
}

TEST_F(FontAtlasTest, LabelDrawsGlyphsFromSeveralPages) {
    auto face = FontFace::get(FontResolver::parse(labeltest::dejaVuSans()), 59);
    ASSERT_TRUE(face);
    std::shared_ptr<FontAtlas> atlas = FontAtlas::get(face);
    // 'A' lands on the first page, then fill it so that 'B' goes to the next.
    atlas->glyph(face->glyphIndex(U'A'));
    for (unsigned g = 1000; g < 2000 && atlas->getPageCount() < 2; ++g) atlas->glyph(g);
    ASSERT_EQ(atlas->getPageCount(), 2);
    Label* label = Label::createWithTTF("AB", labeltest::dejaVuSans(), 59);
    ASSERT_NE(label, nullptr);
    Renderer recorder;
    label->visit(&recorder, Mat4::identity(), NODE_FLAGS_TRANSFORM_DIRTY);
    recorder.render();
    EXPECT_EQ(recorder.getRecordingBackend()->draws().size(), 2u);  // one batch per page

    if (!labeltest::useGL()) GTEST_SKIP() << "EGL/GLES unavailable";
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(10, 20);
    const labeltest::Frame frame = labeltest::render(label);
    // Both halves of the box hold ink.
    const float mid = 10 + label->getLetters()[1].penX;
    int left = 0, right = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (frame.isInk(x, y)) (static_cast<float>(x) < mid ? left : right)++;
    EXPECT_GT(left, 100);
    EXPECT_GT(right, 100);
    EXPECT_EQ(frame.inkOutside(Rect(label->getPosition(), label->getContentSize())), 0);
}

// One atlas was kept for every size ever shown. Atlases no label holds are
// released past the few most recent; a live label's never.
TEST_F(FontAtlasTest, AtlasesNoLabelHoldsAreReleasedPastTheKeptFewAndALiveLabelsNever) {
    FontAtlas::purgeUnused();
    const size_t before = FontAtlas::getCachedCount();
    RefPtr<Label> live(Label::createWithTTF("Ag", labeltest::dejaVuSans(), 30));
    ASSERT_NE(live, nullptr);
    std::weak_ptr<FontAtlas> liveAtlas = FontAtlas::get(FontFace::get(FontResolver::parse(labeltest::dejaVuSans()), 30));
    const float width = live->getContentSize().width;
    ASSERT_GT(width, 0);
    for (int size = 10; size < 50; ++size) {
        if (size == 30) continue;
        Label* passing = Label::createWithTTF("Ag", labeltest::dejaVuSans(), static_cast<float>(size));
        ASSERT_NE(passing, nullptr) << size;
        AutoreleasePool::getInstance()->clear();
    }
    EXPECT_LE(FontAtlas::getCachedCount(), before + 1 + FontAtlas::kKeptUnused + 1)
        << "the live label's, the kept few and the last one asked for";
    ASSERT_FALSE(liveAtlas.expired()) << "the oldest atlas, but a live label holds it";
    EXPECT_EQ(FontAtlas::get(FontFace::get(FontResolver::parse(labeltest::dejaVuSans()), 30)), liveAtlas.lock());
    live->setString("gA");
    EXPECT_EQ(live->getContentSize().width, width) << "still drawn from its own atlas";

    // The most recent unused ones are the ones kept: asked for again, the same atlas.
    std::weak_ptr<FontAtlas> recent = FontAtlas::get(FontFace::get(FontResolver::parse(labeltest::dejaVuSans()), 49));
    EXPECT_FALSE(recent.expired());
}

// Sizes past the range made atlases of 4096-squared pages, one per size.
TEST_F(FontAtlasTest, FontSizesAreHeldWithinTheRangeAndSizesOfNothingOpenNoFont) {
    struct Case {
        float asked;
        float held;  // 0: no font opened
    };
    const Case cases[] = {
        {0.5f, 1}, {1, 1}, {24, 24}, {128, 128}, {129, 128}, {1000, 128}, {2147483648.0f, 128}, {INFINITY, 128},
        {0, 0}, {-5, 0}, {std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        Label* label = Label::create();
        const bool opened = label->setTTFFont(labeltest::dejaVuSans(), c.asked);
        EXPECT_EQ(opened, c.held > 0) << c.asked;
        if (c.held > 0) EXPECT_EQ(label->getSystemFontSize(), c.held) << c.asked;
        Label* created = Label::createWithSystemFont("A", labeltest::dejaVuSans(), c.asked);
        if (c.held > 0) {
            ASSERT_NE(created, nullptr) << c.asked;
            EXPECT_EQ(created->getSystemFontSize(), c.held) << c.asked;
        }
    }
}

}  // namespace
