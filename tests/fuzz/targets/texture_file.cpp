// A texture file an effect package names, read the way the effects device
// reads it before the upload: a DDS file (every face and level walked, an
// S3TC one also decoded in software as for a GPU without S3TC, and the decoded
// file read again), or a KTX file, every level and face walked. The bytes of
// each image are read, so an image that lies past the file is caught; a file
// the readers accept that contradicts itself stops the run.
#include <cstdint>
#include <vector>

#include "Engine/Listenner/DeviceOpenGL/TextureFile.h"
#include "FuzzSupport.h"

using namespace MIRNEngine::OpenGL;

namespace {

volatile uint32_t g_sink;

void readAll(const uint8_t* p, uint64_t n) {
    uint32_t sum = 0;
    for (uint64_t i = 0; i < n; ++i) sum += p[i];
    g_sink = g_sink + sum;
}

void dds(const uint8_t* data, uint32_t size) {
    DdsInfo info;
    if (!ParseDds(data, size, info)) return;
    tv2fuzz::require(info.LevelCount >= 1 && (info.FaceCount == 1 || info.FaceCount == 6));
    uint64_t offset = DdsInfo::kHeaderSize;
    for (uint32_t face = 0; face < info.FaceCount; ++face) {
        for (uint32_t level = 0; level < info.LevelCount; ++level) {
            const uint32_t bytes = GetDdsLevelSize(info, level);
            readAll(data + offset, bytes);
            offset += bytes;
        }
    }
    tv2fuzz::require(offset - DdsInfo::kHeaderSize == info.DataSize);
    if (!IsS3TC(info.FourCC)) return;

    const uint32_t decodedSize = GetDecodedS3TCSize(info);
    if (decodedSize == 0) return;  // the device refuses it
    std::vector<uint8_t> decoded(decodedSize);
    DecodeS3TC(data, info, decoded.data());
    DdsInfo again;
    tv2fuzz::require(ParseDds(decoded.data(), decodedSize, again));
    tv2fuzz::require(again.Format == eDdsFormat_RGBA8888 && again.Width == info.Width && again.Height == info.Height &&
            again.LevelCount == info.LevelCount && again.FaceCount == info.FaceCount &&
            again.DataSize == decodedSize - DdsInfo::kHeaderSize);
}

void ktx(const uint8_t* data, uint32_t size) {
    KtxInfo info;
    if (!ParseKtx(data, size, info)) return;
    tv2fuzz::require(info.LevelCount >= 1 && (info.FaceCount == 1 || info.FaceCount == 6));
    uint64_t imageBytes = 0;
    for (uint32_t level = 0; level < info.LevelCount; ++level) {
        const KtxLevel l = GetKtxLevel(data, info, level);
        for (uint32_t face = 0; face < info.FaceCount; ++face) {
            const uint64_t at = l.ImageOffset + uint64_t(l.FaceStride) * face;
            tv2fuzz::require(at + l.ImageSize <= size);
            readAll(data + at, l.ImageSize);
            imageBytes += l.ImageSize;
        }
    }
    tv2fuzz::require(imageBytes == info.ImageBytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0xFFFFFFFFu) return 0;
    // The device tells the two apart the same way: DDS by its magic, else KTX.
    if (IsDds(data, uint32_t(size)))
        dds(data, uint32_t(size));
    else
        ktx(data, uint32_t(size));
    return 0;
}
