// The model record on the recording device: GPU buffers from the vertex and
// index chunks, the in-place left-handed conversion, the emitter tables and
// the area-weighted random polygon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "CoreFixture.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"
#include "ParameterLoader.h"
#include "VfxbWriter.h"

using namespace MIRNCore;
using effects_test::LoadRecord;
using effects_test::VfxbFromText;
using Runtime::Model;

namespace {

// Runs each test against a started core whose device records the buffers it is asked to create.
// SetUp notes how many buffers the core itself has made, so NewVertexBuffer(0) means the first one
// made by the test's own model. The index helpers do no range check, so a test asserts the count
// before it reads an entry.
class ModelRecord : public effects_test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        ASSERT_TRUE(Start(Record()));
        vertexBase_ = device_.VertexBuffers.size();  // the core's own buffers come first
        indexBase_ = device_.IndexBuffers.size();
    }
    size_t NewVertexBuffers() const { return device_.VertexBuffers.size() - vertexBase_; }
    effects_test::RecordedVertexBuffer* NewVertexBuffer(size_t i) { return device_.VertexBuffers[vertexBase_ + i]; }
    effects_test::RecordedIndexBuffer* NewIndexBuffer(size_t i) { return device_.IndexBuffers[indexBase_ + i]; }
    size_t vertexBase_ = 0, indexBase_ = 0;
    // Gives null when the handle no longer resolves to an entry, otherwise the package's model 0.
    static const Model* ObjectModel(Object o) {
        ObjectHolder* e = Engine::GetObjectHolder(o);
        return e != nullptr ? e->m_pPackage->GetModel(0) : nullptr;
    }
    // Copies the four bytes out, since a byte buffer gives no promise of float alignment. The
    // caller keeps at + 4 within the buffer.
    static float FloatAt(const std::vector<uint8_t>& bytes, size_t at) {
        float f;
        std::memcpy(&f, &bytes[at], 4);
        return f;
    }
};

// A generator whose next draw gives the area value closest below v.
RandomGenerator DrawingArea(float v, float total) {
    // Scales v to a 23-bit fraction of the total and cuts it to an integer, so the drawn area lies
    // at v or just below. For v = 0.5 and total = 2.9985 this gives about 1398800. A v equal to
    // the total would reach 2^23 and be masked to 0.
    const uint32_t m = uint32_t(v / total * 8388608.0f) & 0x7FFFFF;
    RandomGenerator r;
    // Undoes the generator's final mix. m has 23 bits, so m >> 19 touches just the lowest 4 bits
    // and leaves bits 19 to 22 alone. Hence w >> 19 equals m >> 19, and w ^ (w >> 19) gives m
    // again.
    r.SetState(0, 0, 0, m ^ (m >> 19));  // x = 0: the step's result is w ^ (w >> 19)
    return r;
}

// Both loads read the same writable copy. The first one converts the vertices in place, so the
// second has to see that this is done; a second conversion would turn x from -1 back to 1.
TEST_F(ModelRecord, LeftHandedVerticesAreConvertedOnceAcrossTwoLoadsOfOneImage) {
    const std::string image = VfxbFromText(
        "Guid tag MIRN\nVer u32 0x01010101\nName str \"m\"\n"
        "Pack { MdlC u32 1 Mdl { VxL rvtx 1 2 3 10 200  -4 5 6 0 255  IxD u16 0 1 1 } }");
    std::unique_ptr<unsigned char[]> copy(new unsigned char[image.size()]);
    std::memcpy(copy.get(), image.data(), image.size());
    for (int load = 0; load < 2; ++load) {
        const Object o = CreateDataObject(copy.get(), uint32_t(image.size()), nullptr);
        ASSERT_NE(o.m_Serial, 0u) << load;
        ASSERT_EQ(NewVertexBuffers(), size_t(load + 1));
        // Two vertices of 48 bytes each. The conversion negates x (1 to -1, -4 to 4) and mirrors
        // the bytes at offsets 12 and 16 as 255 - b: 10 becomes 245 and 200 becomes 55. The second
        // vertex repeats this 48 bytes further on with the end values 0 and 255.
        const std::vector<uint8_t>& v = device_.VertexBuffers.back()->Bytes;
        ASSERT_EQ(v.size(), 96u);
        EXPECT_FLOAT_EQ(FloatAt(v, 0), -1.0f) << load;
        EXPECT_FLOAT_EQ(FloatAt(v, 4), 2.0f) << load;
        EXPECT_EQ(v[12], 245) << load;
        EXPECT_EQ(v[16], 55) << load;
        EXPECT_FLOAT_EQ(FloatAt(v, 48), 4.0f) << load;
        EXPECT_EQ(v[60], 255) << load;
        EXPECT_EQ(v[64], 0) << load;
        EXPECT_EQ(device_.IndexBuffers.back()->Bytes.size(), 6u);
        const Interface::RenderModel& r = ObjectModel(o)->GetRenderModel()[0];
        EXPECT_EQ(r.m_VertexCount, 2u);
        EXPECT_EQ(r.m_IndexCount, 3u);
        EXPECT_EQ(ObjectModel(o)->GetRenderModel()[1].m_pVertexBuffer, nullptr);
        DeleteDataObject(o);
    }
    uint32_t tag;
    std::memcpy(&tag, std::search(image.begin(), image.end(), "LxV", "LxV" + 3) - image.begin() + copy.get(), 4);
    // The renamed tag in the copy is what tells the next load that these vertices are already
    // right-handed.
    EXPECT_EQ(tag, Runtime::Tag("VxR"));
}

// Each set carries its own tag, so one may need conversion while the other does not. The first set
// has vertices but no index chunk and gets no buffer, which makes new buffer 0 the second set's,
// with x turned from 2 to -2.
TEST_F(ModelRecord, TheSecondSetIsConvertedAndRenamedOnItsOwn) {
    auto m = LoadRecord<Model>("VxML rvtx 2 0 0 1 1  IxMD u16 0  VxR rvtx 3 0 0 1 1");
    ASSERT_TRUE(m.loadPassOk);
    ASSERT_EQ(NewVertexBuffers(), 1u);  // the first set has no indices
    EXPECT_FLOAT_EQ(FloatAt(NewVertexBuffer(0)->Bytes, 0), -2.0f);
    EXPECT_EQ(m->GetRenderModel()[0].m_pVertexBuffer, nullptr);
    EXPECT_EQ(m->GetRenderModel()[1].m_VertexCount, 1u);
    EXPECT_EQ(m->GetRenderModel()[1].m_IndexCount, 1u);
}

TEST_F(ModelRecord, BuffersAreReleasedWithTheModel) {
    {
        auto m = LoadRecord<Model>("VxR rvtx 1 1 1 0 0  IxD u16 0");
        ASSERT_EQ(NewVertexBuffers(), 1u);
        EXPECT_EQ(NewVertexBuffer(0)->References, 1);
        // The extra references keep both recorded buffers readable after the model dies at the end
        // of the block. A count of 1 afterwards is the test's own reference, so the model has
        // given back its one.
        NewVertexBuffer(0)->AddReference();
        NewIndexBuffer(0)->AddReference();
    }
    EXPECT_EQ(NewVertexBuffer(0)->References, 1);
    EXPECT_EQ(NewIndexBuffer(0)->References, 1);
    NewVertexBuffer(0)->Release();
    NewIndexBuffer(0)->Release();
}

// Emitter vertices negate x and the first direction byte, unlike the 255 - b mirroring of render
// vertices. Without a VNo chunk the vertex numbers are the identity: the count is that of the
// emitter vertices, 2, and number 7 is 7 even though it lies past that count.
TEST_F(ModelRecord, EmitterTablesAndVertexNumbers) {
    auto m = LoadRecord<Model>("VxEL evtx 1 2 3 5  -1 0 0 -128  IxE u16 1 0 7  TAre f32 4");
    ASSERT_TRUE(m.loadPassOk && m.sizePassOk);
    EXPECT_EQ(m.counted, m.taken);
    ASSERT_EQ(m->GetEmitterVertexCount(), 2u);
    EXPECT_FLOAT_EQ(m->GetEmitterVertex(0)->m_Position[0], -1.0f);
    EXPECT_FLOAT_EQ(m->GetEmitterVertex(0)->m_Position[1], 2.0f);
    EXPECT_EQ(m->GetEmitterVertex(0)->m_Direction[0], -5);
    EXPECT_FLOAT_EQ(m->GetEmitterVertex(1)->m_Position[0], 1.0f);
    EXPECT_EQ(m->GetEmitterVertex(1)->m_Direction[0], -128);  // wraps as a byte
    EXPECT_EQ(m->GetEmitterIndexCount(), 3u);
    EXPECT_EQ(m->GetEmitterIndex(2), 7u);
    EXPECT_EQ(m->GetVertexNumberCount(), 2u);
    EXPECT_EQ(m->GetVertexNumber(7), 7u);
    EXPECT_FLOAT_EQ(m->GetTotalArea(), 4.0f);
    EXPECT_EQ(NewVertexBuffers(), 0u);  // no render model without its chunks

    // A VNo table replaces the identity, and its own length counts: 3 numbers for a single vertex.
    auto numbered = LoadRecord<Model>("VxER evtx 0 0 0 0  VNo u16 4 9 2");
    EXPECT_EQ(numbered->GetVertexNumberCount(), 3u);
    EXPECT_EQ(numbered->GetVertexNumber(1), 9u);
    EXPECT_FLOAT_EQ(numbered->GetEmitterVertex(0)->m_Position[0], 0.0f);
}

// The table holds running sums, so three entries bound two polygons: 0 to 1 and 1 to 3. The total
// comes out slightly under the last entry, 3 * 0.9995 = 2.9985, which keeps a drawn area inside
// the table.
TEST_F(ModelRecord, AreaTableGivesPolygonsByDrawnArea) {
    auto m = LoadRecord<Model>("Area f32 0 1 3");
    ASSERT_TRUE(m.loadPassOk);
    EXPECT_EQ(m.counted, m.taken);
    EXPECT_EQ(m->GetPolygonCount(), 2u);
    EXPECT_FLOAT_EQ(m->GetTotalArea(), 2.9985f);
    EXPECT_EQ(m->GetPolygonIndexForArea(0.5f), 0u);
    EXPECT_EQ(m->GetPolygonIndexForArea(2.0f), 1u);
    EXPECT_EQ(m->GetPolygonIndexForArea(0.0f), 0u);  // position 0 still names a polygon
    const float total = m->GetTotalArea();
    struct Case {
        float value;
        uint32_t polygon;
    };
    // The values 1.01 and 2.99 sit close to the inner border and to the end of the table, where an
    // error of one step in the search would show.
    for (const Case& c : {Case{0.5f, 0}, Case{2.0f, 1}, Case{0.0f, 0}, Case{2.99f, 1}, Case{1.01f, 1}}) {
        const RandomGenerator r = DrawingArea(c.value, total);
        EXPECT_EQ(m->GetRandomPolygonIndex(r), c.polygon) << c.value;
        EXPECT_EQ(r.X(), 0u);  // the caller's generator took one step
    }
    // An explicit TAre after the table overrides the total derived from it.
    auto later = LoadRecord<Model>("Area f32 0 1 3  TAre f32 1.5");
    EXPECT_FLOAT_EQ(later->GetTotalArea(), 1.5f);
}

// One polygon needs two floats, 8 bytes. The inputs have 4, 7 and 0 bytes; each loads without a
// table, and the random pick then answers 0 instead of searching.
TEST_F(ModelRecord, AnAreaChunkUnderEightBytesGivesNoTable) {
    for (const char* chunks : {"Area f32 5", "Area hex 01 02 03 04 05 06 07", "Area zero 0"}) {
        auto m = LoadRecord<Model>(chunks);
        ASSERT_TRUE(m.loadPassOk) << chunks;
        EXPECT_EQ(m.counted, m.taken) << chunks;
        EXPECT_EQ(m->GetPolygonCount(), 0u) << chunks;
        RandomGenerator r(7);
        EXPECT_EQ(m->GetRandomPolygonIndex(r), 0u) << chunks;
    }
}

}  // namespace
