// The four-corner colour sprite: each vertex takes its own corner's colour,
// multiplied by its alpha, and the displayed opacity scales the alpha only
// when opacity modifies the colour.
#include <gtest/gtest.h>

#include <vector>

#include "base/AutoreleasePool.h"
#include "script/SpriteCol4.h"

using engine::Color3B;
using engine::Color4B;

namespace {

// One row: what the sprite is given, and the single colour wanted at every vertex, since the test
// sets all four corners alike.
struct CornerCase {
    const char* what;
    Color4B corner;
    bool opacityModifies;
    uint8_t opacity;
    Color3B colour;
    Color4B expected;
};

// Checks channels with EXPECT, so one wrong channel does not hide the others; the case name and
// vertex index in the message tell the rows of a table apart.
void expectColour(const Color4B& got, const Color4B& want, const char* what, int vertex) {
    EXPECT_EQ(got.r, want.r) << what << " vertex " << vertex;
    EXPECT_EQ(got.g, want.g) << what << " vertex " << vertex;
    EXPECT_EQ(got.b, want.b) << what << " vertex " << vertex;
    EXPECT_EQ(got.a, want.a) << what << " vertex " << vertex;
}

// Products are scaled by 255. With corner (0, 255, 128, 255) and colour (255, 100, 255), green is
// 255 * 100 / 255 = 100 and blue 128 * 255 / 255 = 128. A white corner of alpha 128 gives 255 *
// 128 / 255 = 128 in r, g and b, and keeps 128 as its alpha.
TEST(SpriteCol4, EveryVertexTakesItsCornerTimesItsOwnAlpha) {
    const std::vector<CornerCase> cases = {
        {"half alpha, opaque", Color4B(255, 255, 255, 128), true, 255, Color3B(255, 255, 255),
         Color4B(128, 128, 128, 128)},
        {"half opacity scales alpha", Color4B(255, 255, 255, 255), true, 128, Color3B(255, 255, 255),
         Color4B(128, 128, 128, 128)},
        {"opacity ignored without the option", Color4B(255, 255, 255, 255), false, 128, Color3B(255, 255, 255),
         Color4B(255, 255, 255, 255)},
        {"colour times corner", Color4B(0, 255, 128, 255), false, 255, Color3B(255, 100, 255),
         Color4B(0, 100, 128, 255)},
        {"transparent corner", Color4B(255, 255, 255, 0), true, 255, Color3B(255, 255, 255), Color4B(0, 0, 0, 0)},
    };
    for (const CornerCase& c : cases) {
        // A new sprite for each row, so no opacity, option or corner carries over from the row
        // before.
        engine::RefPtr<SpriteCol4> sprite = SpriteCol4::create();
        sprite->setOpacityModifyRGB(c.opacityModifies);
        sprite->setOpacity(c.opacity);
        sprite->setColor(c.colour);
        for (int i = 0; i < 4; ++i) sprite->setColor4(i, c.corner);
        const engine::V3F_C4B_T2F_Quad& q = sprite->getQuad();
        // Listed in the index order of setColor4: 0 top left, 1 bottom left, 2 top right, 3 bottom
        // right.
        const Color4B vertices[4] = {q.tl.colors, q.bl.colors, q.tr.colors, q.br.colors};
        for (int i = 0; i < 4; ++i) expectColour(vertices[i], c.expected, c.what, i);
    }
    // Empties the pool here, so autoreleased objects of this test are not carried into the next
    // one.
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(SpriteCol4, CornersAreIndexedLikeTheQuadsVertices) {
    engine::RefPtr<SpriteCol4> sprite = SpriteCol4::create();
    // Corners never set must read as opaque white, the neutral value of the multiplication.
    for (int i = 0; i < 4; ++i) expectColour(sprite->getColor4(i), Color4B(255, 255, 255, 255), "start", i);
    // Bottom corners black: a fade from the top down.
    sprite->setColor4(1, Color4B(0, 0, 0, 255));
    sprite->setColor4(3, Color4B(0, 0, 0, 255));
    const engine::V3F_C4B_T2F_Quad& q = sprite->getQuad();
    expectColour(q.tl.colors, Color4B(255, 255, 255, 255), "top left", 0);
    expectColour(q.bl.colors, Color4B(0, 0, 0, 255), "bottom left", 1);
    expectColour(q.tr.colors, Color4B(255, 255, 255, 255), "top right", 2);
    expectColour(q.br.colors, Color4B(0, 0, 0, 255), "bottom right", 3);
    // The getter gives back the corner as it was set, next to the quad's computed value.
    expectColour(sprite->getColor4(1), Color4B(0, 0, 0, 255), "stored", 1);
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
