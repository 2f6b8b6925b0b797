#include <gtest/gtest.h>

#include "EngineTestFixture.h"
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

}  // namespace
