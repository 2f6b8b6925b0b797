// Renderer on the recording device: buffer sets, command buffer, layer
// bracket and the batching rule of the geometry cache.
#include <cstring>

#include "CoreFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

using Calls = std::vector<std::string>;

// Flush measures one layer end in isolation. Because it clears the log first, the Lock lines made
// while recording must be checked before calling it. Set gives the cache set of the current frame,
// which changes with SetupDraw.
class RendererTest : public CoreFixture {
protected:
    Calls Flush() {
        device_.Calls.clear();
        Renderer::FlushDrawByLayer();
        return device_.Calls;
    }
    static Renderer::GeometryCacheSet& Set() { return Renderer::CurrentCacheSet(); }
};

// Two sets of four buffers explain the count of 8 for each kind.
TEST_F(RendererTest, SizesZeroGiveFourBuffersOfTheMinimumSizesPerSet) {
    ASSERT_TRUE(MIRNCore::Initialize(Record()));
    EXPECT_EQ(device_.CountOf("CreateVertexBuffer 16384 dynamic"), 8u);
    EXPECT_EQ(device_.CountOf("CreateIndexBuffer 2048 dynamic"), 8u);
    for (const Renderer::GeometryCacheSet& set : Renderer::m_pWorkData->m_GeometryCache) {
        EXPECT_EQ(set.m_VertexCache.m_Count, 4u);
        EXPECT_EQ(set.m_VertexCache.m_BufferSize, 16384u);
        EXPECT_EQ(set.m_IndexCache.m_Count, 4u);
        EXPECT_EQ(set.m_IndexCache.m_BufferSize, 2048u);
    }
    // The projection box: 8 corners, 36 indices, neither dynamic.
    ASSERT_EQ(device_.CountOf("CreateVertexBuffer 96 static"), 1u);
    ASSERT_EQ(device_.CountOf("CreateIndexBuffer 72 static"), 1u);
    // The box is created after the cache buffers, so it is the last entry of both lists.
    const RecordedVertexBuffer* box = device_.VertexBuffers.back();
    float corner[3];
    // Corners are three floats, 12 bytes each, so corner 6 starts at byte 72; it is the one with
    // all coordinates at +0.5.
    std::memcpy(corner, box->Bytes.data() + 6 * 12, 12);
    EXPECT_EQ(corner[0], 0.5f);
    EXPECT_EQ(corner[1], 0.5f);
    EXPECT_EQ(corner[2], 0.5f);
    uint16_t last;
    // 36 indices of 2 bytes take 72 bytes, which puts the last one at byte 70.
    std::memcpy(&last, device_.IndexBuffers.back()->Bytes.data() + 70, 2);
    EXPECT_EQ(last, 7);
}

// The totals are divided by the minimum buffer sizes: 1572864 / 16384 = 96 and 196608 / 2048 = 96,
// then doubled for the two sets.
TEST_F(RendererTest, TheGamesSizesGiveNinetySixBuffersOfEachKindPerSet) {
    ASSERT_TRUE(MIRNCore::Initialize(Record(0, 1572864, 0, 196608)));
    EXPECT_EQ(device_.CountOf("CreateVertexBuffer 16384 dynamic"), 2u * 96);
    EXPECT_EQ(device_.CountOf("CreateIndexBuffer 2048 dynamic"), 2u * 96);
    EXPECT_EQ(Set().m_VertexCache.m_Count, 96u);
    EXPECT_EQ(Set().m_IndexCache.m_Count, 96u);
}

// Command data is taken from the end of the buffer downwards while headers grow from the start. A
// request is added to the counter before it is known to fit, so one that is too large leaves the
// counter past the limit and later requests fail until a new layer resets it.
TEST_F(RendererTest, AFailedCommandRequestFailsEveryLaterRequestAndHeaderOfTheLayer) {
    ASSERT_TRUE(Start(Record()));
    BeginLayer(false);
    const uint32_t size = Renderer::m_pWorkData->m_CommandBufferSize;
    uint8_t* base = Renderer::m_pWorkData->m_pCommandBuffer;
    // One byte becomes 16, so the block starts 16 bytes before the end and the counter reads 16.
    EXPECT_EQ(Renderer::AllocateCommandBuffer(1), base + size - 16) << "rounded to the largest alignment";
    EXPECT_EQ(Renderer::m_pWorkData->m_CommandBufferTop, 16u);
    EXPECT_NE(Renderer::CreateRenderCommandHeader(), nullptr);
    EXPECT_EQ(Renderer::AllocateCommandBuffer(size), nullptr);
    EXPECT_EQ(Renderer::AllocateCommandBuffer(1), nullptr) << "the counter kept the failed request";
    EXPECT_EQ(Renderer::CreateRenderCommandHeader(), nullptr);
    EXPECT_EQ(Renderer::m_pWorkData->m_CommandHeaderCount, 1u) << "what was recorded before stays";
    BeginLayer(false);
    EXPECT_NE(Renderer::AllocateCommandBuffer(1), nullptr) << "the next layer starts empty";
    EXPECT_EQ(Renderer::m_pWorkData->m_CommandHeaderCount, 0u);
}

// The buffers mapped at the start of the layer are still unmapped, with 0 bytes written, but no
// constants are sent.
TEST_F(RendererTest, ALayerWithoutAHeaderOnlyBracketsTheDevicesBeginAndEnd) {
    ASSERT_TRUE(Start(Record()));
    BeginLayer(false);
    EXPECT_EQ(Flush(), (Calls{"Unlock vb4 0", "Unlock ib4 0", "BeginDrawByLayer 0", "EndDrawByLayer 0"}));
}

// The second quad's own indices 0 to 3 are raised by the 4 vertices already in the batch, giving
// 4, 5, 6, 6, 7, 4. Together the quads write 8 * 36 = 288 bytes.
TEST_F(RendererTest, EqualKeysMergeIntoOneDraw) {
    ASSERT_TRUE(Start(Record()));
    BeginLayer();
    ASSERT_TRUE(DrawQuad(Quad(kShapeState)));
    ASSERT_TRUE(DrawQuad(Quad(kShapeState)));
    Renderer::DrawEndByPackage();
    const Calls calls = Flush();
    EXPECT_EQ(device_.Matching("DrawIndexed"), (Calls{"DrawIndexed 1 0 12 8"}));
    const uint16_t expected[12] = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    EXPECT_EQ(std::memcmp(device_.IndexBuffers[4]->Bytes.data(), expected, sizeof expected), 0)
        << "indices relative to the batch";
    EXPECT_EQ(device_.Matching("Unlock vb4"), (Calls{"Unlock vb4 288"}));
}

TEST_F(RendererTest, AStateWordDifferingOnlyInTheGeometryKindBreaksTheBatch) {
    ASSERT_TRUE(Start(Record()));
    BeginLayer();
    // The geometry kind occupies four bits from bit 7; the mask clears them and leaves the rest of
    // the word as it was.
    const RenderState simple = (kShapeState & ~(15u << 7)) | (uint32_t(eGeometryKind_Simple) << 7);
    ASSERT_TRUE(DrawQuad(Quad(kShapeState)));
    ASSERT_TRUE(DrawQuad(Quad(simple, 0, 52)));
    Renderer::DrawEndByPackage();
    Flush();
    // Both batches share the buffers: the second starts at index 6 and at vertex byte 4 * 36 =
    // 144, where the first one ended.
    EXPECT_EQ(device_.Matching("DrawIndexed"), (Calls{"DrawIndexed 1 0 6 4", "DrawIndexed 1 6 6 4"}));
    EXPECT_EQ(device_.Matching("SetVertexBuffer"), (Calls{"SetVertexBuffer 0 vb4 0 36", "SetVertexBuffer 0 vb4 144 52"}));
}

// The two draws point at different blocks, so comparing block addresses would split them every
// time. The last case merges, which shows that the entries themselves are compared.
TEST_F(RendererTest, TexturesAreComparedOnlyInFlaggedSlotsAndFieldByField) {
    RecordedTexture a, b;
    struct Case {
        const char* name;
        uint32_t flags;
        TextureState second1;  // slot 1 of the second draw's block
        size_t draws;
    };
    const Case cases[] = {
        {"other texture, slot not flagged", 1u, {&b, 0}, 1},
        {"other texture, slot flagged", 3u, {&b, 0}, 2},
        {"same texture, other sampler, slot flagged", 3u, {&a, 1}, 2},
        {"same entry, slot flagged", 3u, {&a, 0}, 1},
    };
    ASSERT_TRUE(Start(Record()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new frame for each case, so the cases do not fill up one another's buffers.
        MIRNCore::SetupDraw();
        BeginLayer();
        TextureStateBlock first{}, second{};
        first.m_Entries[0] = second.m_Entries[0] = {&a, 0};
        first.m_Entries[1] = {&a, 0};
        second.m_Entries[1] = c.second1;
        QuadDraw q1 = Quad(kShapeState, c.flags), q2 = Quad(kShapeState, c.flags);
        q1.Textures = &first;
        q2.Textures = &second;
        ASSERT_TRUE(DrawQuad(q1));
        ASSERT_TRUE(DrawQuad(q2));
        Renderer::DrawEndByPackage();
        Flush();
        EXPECT_EQ(device_.CountOf("DrawIndexed"), c.draws);
    }
}

// A 64-byte stride makes a quad 256 bytes, and 64 of them fill vb4 to the last byte. The next quad
// needs vb5, while its indices stay in ib4, hence first index 64 * 6 = 384 and a total of 65 * 12
// = 780 index bytes.
TEST_F(RendererTest, ADrawThatExactlyFillsTheBufferStaysInIt) {
    ASSERT_TRUE(Start(Record()));
    BeginLayer();
    for (int i = 0; i < 64; ++i) ASSERT_TRUE(DrawQuad(Quad(kShapeState, 0, 64))) << i;  // 64 x 256 = 16384
    EXPECT_EQ(Set().m_VertexCache.m_CurrentIndex, 0u);
    EXPECT_EQ(Set().m_VertexCache.Current().m_PendingBytes, 16384u);
    EXPECT_EQ(device_.CountOf("Lock vb5"), 0u);
    ASSERT_TRUE(DrawQuad(Quad(kShapeState, 0, 64)));
    EXPECT_EQ(device_.Matching("Lock vb5"), (Calls{"Lock vb5 0 16384"})) << "one byte more moves on";
    Renderer::DrawEndByPackage();
    Flush();
    EXPECT_EQ(device_.Matching("DrawIndexed"), (Calls{"DrawIndexed 1 0 384 256", "DrawIndexed 1 384 6 4"}));
    EXPECT_EQ(device_.Matching("Unlock"), (Calls{"Unlock vb4 16384", "Unlock vb5 256", "Unlock ib4 780"}));
}

// A 4-byte stride keeps the vertex side small: 170 quads use 2720 of 16384 vertex bytes but 2040
// of 2048 index bytes, and the 8 left cannot hold the 12 needed. The new batch therefore starts at
// index 0 of ib5 and at byte 2720 of vb4.
TEST_F(RendererTest, WhenOnlyTheIndexSideLacksRoomOnlyTheIndexBufferMovesOn) {
    ASSERT_TRUE(Start(Record()));
    BeginLayer();
    for (int i = 0; i < 170; ++i) ASSERT_TRUE(DrawQuad(Quad(kShapeState, 0, 4))) << i;  // 170 x 12 = 2040
    ASSERT_TRUE(DrawQuad(Quad(kShapeState, 0, 4)));
    EXPECT_EQ(device_.Matching("Lock ib5"), (Calls{"Lock ib5 0 2048"}));
    EXPECT_EQ(device_.CountOf("Lock vb5"), 0u);
    Renderer::DrawEndByPackage();
    Flush();
    EXPECT_EQ(device_.Matching("DrawIndexed"), (Calls{"DrawIndexed 1 0 1020 680", "DrawIndexed 1 0 6 4"}));
    EXPECT_EQ(device_.Matching("SetVertexBuffer"), (Calls{"SetVertexBuffer 0 vb4 0 4", "SetVertexBuffer 0 vb4 2720 4"}));
    EXPECT_EQ(device_.Matching("SetIndexBuffer"), (Calls{"SetIndexBuffer ib4", "SetIndexBuffer ib5"}));
}

TEST_F(RendererTest, TheSixteenBitIndexLimitKeepsTheBatchAt65534AndFlushesAt65535) {
    struct Case {
        uint32_t pending;
        uint32_t vertices;
        bool flushed;
    };
    // The cases sit on both sides of the limit, counted as half the pending bytes plus the new
    // vertices: 131060 / 2 + 4 = 65534 stays in the batch, and with 5 vertices 65535 flushes it.
    const Case cases[] = {{131060, 4, false}, {131060, 5, true}, {131062, 3, false}, {131062, 4, true}};
    // The vertex buffers are large enough for the pending bytes plus 16, so lack of room cannot be
    // what causes a flush.
    ASSERT_TRUE(Start(Record(262144, 524288, 0, 0)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending + c.vertices);
        MIRNCore::SetupDraw();
        BeginLayer();
        Renderer::GeometryReservation at{};
        ASSERT_TRUE(Renderer::ReserveGeometry(&device_.Shader, kShapeState, textures_, 0, 4, c.pending, 12, 4, at));
        // Reserves 16 vertex bytes whatever vertex count is stated; the count varies to reach the
        // limit, and no geometry is written.
        ASSERT_TRUE(Renderer::ReserveGeometry(&device_.Shader, kShapeState, textures_, 0, 4, 16, 12, c.vertices, at));
        const Renderer::CacheData::Entry<IVertexBuffer>& e = Set().m_VertexCache.Current();
        // A flush moves the pending bytes to the used ones and starts a new batch at base vertex
        // 0. Without it nothing is used yet and the new data follows at pending / 4, for example
        // 131060 / 4 = 32765.
        EXPECT_EQ(e.m_UsedBytes, c.flushed ? c.pending : 0u);
        EXPECT_EQ(e.m_PendingBytes, c.flushed ? 16u : c.pending + 16u);
        EXPECT_EQ(at.m_BaseVertex, c.flushed ? 0u : c.pending / 4);
        // Flushing writes nothing the executor would draw from garbage: end the layer empty.
        Renderer::SetupDrawByLayer(eDrawLayerType(0));
    }
}

TEST_F(RendererTest, WithTheLastBufferFullTheFrameIsDroppedAndTheNextStartsTheOtherSet) {
    ASSERT_TRUE(Start(Record()));
    BeginLayer();
    // A 4096-byte stride makes a quad exactly 16384 bytes, so four draws use up the four vertex
    // buffers of the set.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(DrawQuad(Quad(kShapeState, 0, 4096))) << i;  // one buffer each
    EXPECT_FALSE(DrawQuad(Quad(kShapeState, 0, 4096)));
    EXPECT_TRUE(Renderer::m_pWorkData->m_IsCacheFull);
    // The index buffers still have room, but the full flag refuses draws until the next frame.
    EXPECT_FALSE(DrawQuad(Quad(kShapeState, 0, 4))) << "even a small draw is dropped";
    Renderer::DrawEndByPackage();
    Flush();
    EXPECT_EQ(device_.CountOf("DrawIndexed"), 4u) << "every accepted draw is drawn, the rest dropped";
    // A new frame changes to the other set and clears the full flag, so the first mapping is of
    // vb0 and ib0 from offset 0.
    MIRNCore::SetupDraw();
    device_.Calls.clear();
    BeginLayer();
    EXPECT_EQ(device_.Matching("Lock"), (Calls{"Lock vb0 0 16384", "Lock ib0 0 2048"}));
    ASSERT_TRUE(DrawQuad(Quad(kShapeState)));
    Renderer::DrawEndByPackage();
    Flush();
    EXPECT_EQ(device_.Matching("SetVertexBuffer"), (Calls{"SetVertexBuffer 0 vb0 0 36"}));
}

// Without SetupDraw in between, the second layer maps what the first one left: from byte 144 with
// 16384 - 144 = 16240 bytes, and from byte 12 with 2048 - 12 = 2036.
TEST_F(RendererTest, LayersOfOneFrameContinueInTheSameBuffers) {
    ASSERT_TRUE(Start(Record()));
    BeginLayer();
    ASSERT_TRUE(DrawQuad(Quad(kShapeState)));
    Renderer::DrawEndByPackage();
    Flush();
    device_.Calls.clear();
    BeginLayer();
    EXPECT_EQ(device_.Matching("Lock"), (Calls{"Lock vb4 144 16240", "Lock ib4 12 2036"}));
}

// The open batch was never counted as used, so the second layer maps the buffers from offset 0
// again and its quad takes the place of the first. A pending count carried over would instead show
// as indices starting at 4.
TEST_F(RendererTest, ABatchLeftOpenWhenANewLayerClearsTheKeyDoesNotShiftTheNextDrawsBase) {
    ASSERT_TRUE(Start(Record()));
    BeginLayer();
    ASSERT_TRUE(DrawQuad(Quad(kShapeState)));  // no DrawEndByPackage: the batch stays open
    Flush();
    BeginLayer();  // the new pass clears the batch key
    ASSERT_TRUE(DrawQuad(Quad(kShapeState)));
    Renderer::DrawEndByPackage();
    Flush();
    EXPECT_EQ(device_.Matching("DrawIndexed"), (Calls{"DrawIndexed 1 0 6 4"}))
        << "only the second quad, where the second layer mapped the buffers";
    EXPECT_EQ(device_.Matching("SetVertexBuffer"), (Calls{"SetVertexBuffer 0 vb4 0 36"}));
    const uint16_t expected[6] = {0, 1, 2, 2, 3, 0};
    EXPECT_EQ(std::memcmp(device_.IndexBuffers[4]->Bytes.data(), expected, sizeof expected), 0)
        << "indices relative to the second batch's own base";
}

TEST_F(RendererTest, ALayerThatCannotMapABufferWithRoomIsCacheFull) {
    ASSERT_TRUE(Start(Record()));
    // Set after Start, so the engine comes up normally and just the layer's mapping fails.
    device_.FailLocks = true;
    BeginLayer();
    EXPECT_TRUE(Renderer::m_pWorkData->m_IsCacheFull);
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite, nullptr);
    EXPECT_FALSE(DrawQuad(Quad(kShapeState))) << "nowhere to write";
    Renderer::DrawEndByPackage();
    Flush();
    EXPECT_EQ(device_.CountOf("DrawIndexed"), 0u);
    EXPECT_EQ(device_.CountOf("Unlock"), 0u) << "nothing was mapped";
    device_.FailLocks = false;
    // The failure lasts for the frame: a new one clears the full flag and mapping is tried again.
    MIRNCore::SetupDraw();
    BeginLayer();
    EXPECT_FALSE(Renderer::m_pWorkData->m_IsCacheFull);
    EXPECT_TRUE(DrawQuad(Quad(kShapeState)));
}

// A buffer with no room is left unmapped without raising the full flag, in contrast to a mapping
// that fails. The next draw finds no space in vb4 and moves on to vb5.
TEST_F(RendererTest, AFullEntryAtLayerStartIsLeftByTheNextDrawsRoomCheck) {
    ASSERT_TRUE(Start(Record()));
    BeginLayer();
    ASSERT_TRUE(DrawQuad(Quad(kShapeState, 0, 4096)));  // fills vb4
    Renderer::DrawEndByPackage();
    Flush();
    device_.Calls.clear();
    BeginLayer();
    EXPECT_EQ(device_.CountOf("Lock vb4"), 0u) << "no room left to map";
    EXPECT_FALSE(Renderer::m_pWorkData->m_IsCacheFull);
    ASSERT_TRUE(DrawQuad(Quad(kShapeState)));
    EXPECT_EQ(device_.Matching("Lock vb5"), (Calls{"Lock vb5 0 16384"}));
}

}  // namespace
}  // namespace effects_test
