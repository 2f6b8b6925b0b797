/*
 * Loads a master table from its local file, line by line, and optionally keeps a binary copy that
 * spares later loads the decoding and parsing. loadMst finds the file of the current version, and
 * loadMstText tries the cache before the text. Each text line is decoded, parsed as JSON and
 * passed to parseObject, between onLoadStart and onLoadFinished. The cache is framed by a magic, a
 * version and a trailer, while the table itself reads and writes the body.
 */
#include "master/MstDataLoader.h"

#include <cstring>

#include "master/DataMstManager.h"
#include "master/MstFiles.h"
#include "master/MstText.h"
#include "master/VersionInfo.h"
#include "platform/FileUtils.h"
#include "common/ProtocolBridge.h"

namespace {

const unsigned char kCacheMagic[4] = {0x00, 0x00, 0xBE, 0xFF};
const unsigned char kCacheTrailer[4] = {0xBE, 0xFF, 0x00, 0x00};

}  // namespace

// --- cache streams ----------------------------------------------------------

void MstCacheWriter::writeInt32(int32_t v) {
    // Split by shifts on an unsigned value, so the file's byte order doesn't depend on the device:
    // 258 is stored as 02 01 00 00.
    const uint32_t u = static_cast<uint32_t>(v);
    const char bytes[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                           static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
    _data.append(bytes, 4);
}

void MstCacheWriter::writeUInt16(uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    _data.append(bytes, 2);
}

void MstCacheWriter::writeBytes(const void* bytes, size_t size) {
    if (size > 0) _data.append(static_cast<const char*>(bytes), size);
}

void MstCacheWriter::writeText(const std::string& text) {
    if (text.size() > kMaxTextLength) {
        _failed = true;
        return;
    }
    writeUInt16(static_cast<uint16_t>(text.size()));
    writeBytes(text.data(), text.size());
}

bool MstCacheReader::readBytes(void* out, size_t size) {
    // The position is compared first because the sizes are unsigned: with _pos 8 and _end 0, which
    // readMstCache sets up for a file under 12 bytes, the subtraction would wrap to a huge number.
    // On failure the position doesn't move.
    if (_pos > _end || _end - _pos < size) return false;
    if (size > 0) std::memcpy(out, _data.data() + _pos, size);
    _pos += size;
    return true;
}

bool MstCacheReader::readInt32(int32_t* v) {
    unsigned char b[4];
    if (!readBytes(b, 4)) return false;
    *v = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                              (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24));
    return true;
}

bool MstCacheReader::readUInt16(uint16_t* v) {
    unsigned char b[2];
    if (!readBytes(b, 2)) return false;
    *v = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool MstCacheReader::readText(std::string* text) {
    uint16_t length = 0;
    if (!readUInt16(&length)) return false;
    // The length has already been consumed here, so after a failure the reader stands behind it
    // and the read can't simply be repeated.
    if (_pos > _end || _end - _pos < length) return false;
    text->assign(_data, _pos, length);
    _pos += length;
    return true;
}

// --- MstDataLoader ------------------------------------------------------------

int MstDataLoader::getCurrentVersion() const { return VersionInfoList::shared()->getVersion(getMstName()); }

std::string MstDataLoader::getVersionedFileName() const {
    return mst_files::makeVersionedMstFileName(getMstFileName(), getCurrentVersion());
}

std::string MstDataLoader::getMstCacheFileName() const { return getMstFileName() + ".i"; }

int MstDataLoader::loadMst() {
    const std::string name = getVersionedFileName();
    // This check comes before any cache, so a cache is used only while the text file of the
    // current version exists.
    if (!mst_files::existsLocalFile(name)) return kMissing;
    int result = loadMstText(mst_files::getLocalPath(name));
    if (result != kLoaded) mst_files::removeLocalFile(name);
    return result;
}

void MstDataLoader::parseObject(const picojson::object&) {}

bool MstDataLoader::readMstCacheBody(MstCacheReader&) { return false; }

void MstDataLoader::writeMstCacheBody(MstCacheWriter&) {}

int MstDataLoader::loadMstText(const std::string& path) {
    // A rejected cache falls through to the text file.
    if (isUseMstCache() && readMstCache()) return kLoaded;

    engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull() || data.getSize() == 0) return kMissing;
    const std::string text = data.toString();

    // This can be the second call in one load, as readMstCache makes its own before it checks the
    // content. An override must bear that, and has to drop here what a half-read cache body left
    // if those records are not to stay.
    onLoadStart();
    int result = kLoaded;
    // Stops at the first bad line; going on would let a later good line overwrite the failure in
    // result.
    mst_text::forEachLine(text, [&](const std::string& line, size_t offset) {
        result = parseMstLine(line, offset);
        return result == kLoaded;
    });
    // Leaves before onLoadFinished and before the cache is written, so a partial table is never
    // cached.
    if (result != kLoaded) return result;
    onLoadFinished();
    if (isUseMstCache()) writeMstCache();
    return kLoaded;
}

int MstDataLoader::parseMstLine(const std::string& line, size_t) {
    std::string decoded;
    if (!protocol_bridge::decodeText(line, getMstFileKey(), &decoded)) return kBadContent;
    picojson::value value;
    if (!mst_text::parseJson(decoded, &value) || !value.is<picojson::object>()) return kBadContent;
    parseObject(value.get<picojson::object>());
    return kLoaded;
}

bool MstDataLoader::readMstCache() {
    const std::string name = getMstCacheFileName();
    if (!mst_files::existsLocalFile(name)) return false;
    std::string data;
    if (!mst_files::readLocalFile(name, &data)) return false;

    onLoadStart();
    bool ok = data.size() >= 12 && std::memcmp(data.data(), kCacheMagic, 4) == 0;
    int32_t version = 0;
    MstCacheReader header(data, 4, data.size());
    // The cache's file name carries no version, so this stored number is what tells a copy of
    // older data from a current one.
    ok = ok && header.readInt32(&version) && version == getCurrentVersion();
    // The body ends where the trailer begins; the trailer closes the file.
    const size_t bodyEnd = data.size() >= 12 ? data.size() - 4 : 0;
    // The body starts after 4 bytes of magic and 4 of version. In a 20-byte file it covers bytes 8
    // to 15 and the trailer 16 to 19.
    MstCacheReader body(data, 8, bodyEnd);
    // The && chain matters: the body is parsed only after size, magic and version have passed. It
    // must also end exactly at the trailer, so a table whose body layout changed in length is
    // refused instead of half accepted.
    ok = ok && readMstCacheBody(body) && body.position() == bodyEnd &&
         std::memcmp(data.data() + bodyEnd, kCacheTrailer, 4) == 0;
    if (!ok) {
        mst_files::removeLocalFile(name);
        return false;
    }
    onLoadFinished();
    return true;
}

void MstDataLoader::writeMstCache() {
    MstCacheWriter writer;
    writer.writeBytes(kCacheMagic, 4);
    writer.writeInt32(getCurrentVersion());
    writeMstCacheBody(writer);
    writer.writeBytes(kCacheTrailer, 4);
    const std::string name = getMstCacheFileName();
    if (writer.failed()) {
        // A text too long for the format: keep no cache, not even an older one.
        mst_files::removeLocalFile(name);
        return;
    }
    engine::FileUtils::getInstance()->writeStringToFile(writer.data(), mst_files::getLocalPath(name));
}

// --- ParsableMstDataLoader ---------------------------------------------------

int ParsableMstDataLoader::loadMst() {
    const std::string key = getMstFileKey();
    if (key.empty()) {
        // The empty key reads lines as they are, so an encoded file would load
        // as a table of no records and pass for a success.
        return mst_files::existsLocalFile(getVersionedFileName()) ? kNoKey : kMissing;
    }
    return DataMstManager::shared()->loadMstData(getMstName(), getMstFileName(), key, createParser(), false);
}
