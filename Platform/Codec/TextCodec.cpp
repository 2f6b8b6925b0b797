#include "Codec/TextCodec.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace codec {
namespace {

constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

struct MdCtxDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

bool digest(const EVP_MD* md, const void* data, size_t size, unsigned char* out, unsigned int* outSize) {
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
    if (!ctx) return false;
    return EVP_DigestInit_ex(ctx.get(), md, nullptr) == 1 &&
           EVP_DigestUpdate(ctx.get(), data, size) == 1 &&
           EVP_DigestFinal_ex(ctx.get(), out, outSize) == 1;
}

std::string toHex(const unsigned char* bytes, size_t size) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 0x0f]);
    }
    return out;
}

std::string hexDigest(const EVP_MD* md, const void* data, size_t size) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int outSize = 0;
    if (!digest(md, data, size, out, &outSize)) return std::string();
    return toHex(out, outSize);
}

void deriveKey(const std::string& keyText, unsigned char key[32]) {
    unsigned int size = 0;
    if (!digest(EVP_sha256(), keyText.data(), keyText.size(), key, &size)) {
        std::memset(key, 0, 32);
    }
}

// OpenSSL's encoder (standard alphabet, padded, no line breaks) takes an int
// length, so long inputs go through in whole groups of three bytes.
std::string base64Of(const unsigned char* bytes, size_t size) {
    constexpr size_t kChunk = size_t{3} << 20;
    std::string out((size + 2) / 3 * 4 + 1, '\0');  // room for the NUL it writes
    size_t written = 0;
    for (size_t i = 0; i < size; i += kChunk) {
        const size_t n = size - i < kChunk ? size - i : kChunk;
        written += static_cast<size_t>(
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[written]), bytes + i, static_cast<int>(n)));
    }
    out.resize(written);
    return out;
}

// Alphabet value of each byte, -1 for a byte outside the alphabet ('=' too).
struct Base64Table {
    int8_t value[256];
    constexpr Base64Table() : value() {
        for (int i = 0; i < 256; ++i) value[i] = -1;
        for (int i = 0; i < 26; ++i) {
            value['A' + i] = static_cast<int8_t>(i);
            value['a' + i] = static_cast<int8_t>(26 + i);
        }
        for (int i = 0; i < 10; ++i) value['0' + i] = static_cast<int8_t>(52 + i);
        value[int{'+'}] = 62;
        value[int{'/'}] = 63;
    }
};
constexpr Base64Table kBase64;

int base64Value(unsigned char c) { return kBase64.value[c]; }

}  // namespace

std::string base64Encode(const std::string& data) {
    return base64Of(reinterpret_cast<const unsigned char*>(data.data()), data.size());
}

namespace {

// Decodes n Base64 characters at in into o (room for n / 4 * 3 bytes);
// false for anything but the strict form. *size is the bytes written.
bool base64DecodeInto(const unsigned char* in, size_t n, char* o, size_t* size) {
    if (n % 4 != 0) return false;
    // Every group but the last holds four alphabet characters: no padding.
    const size_t whole = n == 0 ? 0 : n - 4;
    for (size_t i = 0; i < whole; i += 4, o += 3) {
        const int a = kBase64.value[in[i]], b = kBase64.value[in[i + 1]], c = kBase64.value[in[i + 2]],
                  d = kBase64.value[in[i + 3]];
        if ((a | b | c | d) < 0) return false;
        const uint32_t word = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | uint32_t(d);
        o[0] = static_cast<char>(word >> 16);
        o[1] = static_cast<char>((word >> 8) & 0xff);
        o[2] = static_cast<char>(word & 0xff);
    }
    *size = whole / 4 * 3;
    if (n != 0) {
        // The last group: "xx==" or "xxx=" may close the text.
        int v[4];
        int pad = 0;
        for (int j = 0; j < 4; ++j) {
            unsigned char c = in[whole + j];
            if (c == '=' && j >= 2) {
                v[j] = 0;
                ++pad;
                continue;
            }
            if (pad > 0) return false;  // data after padding
            v[j] = base64Value(c);
            if (v[j] < 0) return false;
        }
        uint32_t word = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        // Unused low bits must be zero so each text has one decoding only.
        if (pad == 1 && (word & 0xff) != 0) return false;
        if (pad == 2 && (word & 0xffff) != 0) return false;
        o[0] = static_cast<char>((word >> 16) & 0xff);
        if (pad < 2) o[1] = static_cast<char>((word >> 8) & 0xff);
        if (pad < 1) o[2] = static_cast<char>(word & 0xff);
        *size += 3 - static_cast<size_t>(pad);
    }
    return true;
}

}  // namespace

bool base64Decode(const std::string& text, std::string* data) {
    std::string out(text.size() / 4 * 3, '\0');
    size_t size = 0;
    if (!base64DecodeInto(reinterpret_cast<const unsigned char*>(text.data()), text.size(), &out[0], &size))
        return false;
    out.resize(size);
    if (data) *data = std::move(out);
    return true;
}

std::string encodeText(const std::string& plain, const std::string& keyText) {
    unsigned char key[32];
    deriveKey(keyText, key);
    std::vector<unsigned char> buffer(kNonceSize + plain.size() + kTagSize);
    unsigned char* nonce = buffer.data();
    unsigned char* cipher = buffer.data() + kNonceSize;
    unsigned char* tag = cipher + plain.size();
    std::string result;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int finalLen = 0;
    if (ctx && RAND_bytes(nonce, static_cast<int>(kNonceSize)) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key, nonce) == 1 &&
        EVP_EncryptUpdate(ctx.get(), cipher, &len, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), cipher + len, &finalLen) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag) == 1) {
        result = base64Of(buffer.data(), buffer.size());
    }
    OPENSSL_cleanse(key, sizeof(key));
    return result;
}

// One cipher context and the key of the last key text, per thread: masters
// decode tens of thousands of lines with one key.
struct DecodeState {
    CipherCtx ctx{EVP_CIPHER_CTX_new()};
    std::string keyText;
    unsigned char key[32] = {};
    bool keyed = false;
    ~DecodeState() { OPENSSL_cleanse(key, sizeof key); }
};

bool decodeTextAppend(const char* encoded, size_t size, const std::string& keyText, std::string* out) {
    const size_t start = out->size();
    try {
        // Decrypted where the Base64 decoding left the bytes: a reply body is
        // a megabyte, and a second buffer of that size costs more than
        // moving the text down over the nonce.
        out->resize(start + size / 4 * 3);
        size_t bytesSize = 0;
        if (!base64DecodeInto(reinterpret_cast<const unsigned char*>(encoded), size, &(*out)[start], &bytesSize) ||
            bytesSize < kNonceSize + kTagSize) {
            out->resize(start);
            return false;
        }
        thread_local DecodeState state;
        if (!state.ctx) {
            out->resize(start);
            return false;
        }
        EVP_CIPHER_CTX* ctx = state.ctx.get();
        if (!state.keyed || state.keyText != keyText) {
            // The key schedule is made once per key; each text then sets its nonce only.
            state.keyed = false;
            deriveKey(keyText, state.key);
            if (EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
                EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) != 1 ||
                EVP_DecryptInit_ex(ctx, nullptr, nullptr, state.key, nullptr) != 1) {
                out->resize(start);
                return false;
            }
            state.keyText = keyText;
            state.keyed = true;
        }
        auto* bytes = reinterpret_cast<unsigned char*>(&(*out)[start]);
        const size_t cipherSize = bytesSize - kNonceSize - kTagSize;
        unsigned char* cipher = bytes + kNonceSize;
        unsigned char tag[kTagSize];
        std::memcpy(tag, cipher + cipherSize, kTagSize);
        int len = 0;
        int finalLen = 0;
        // In place (the same address in and out, which GCM allows).
        bool ok = EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, bytes) == 1 &&
            EVP_DecryptUpdate(ctx, cipher, &len, cipher, static_cast<int>(cipherSize)) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) == 1 &&
            EVP_DecryptFinal_ex(ctx, cipher + len, &finalLen) == 1;
        if (!ok) {
            OPENSSL_cleanse(bytes, bytesSize);
            out->resize(start);
            state.keyed = false;  // set up afresh after any failure
            return false;
        }
        const size_t plainSize = static_cast<size_t>(len + finalLen);
        std::memmove(bytes, cipher, plainSize);
        out->resize(start + plainSize);
        return true;
    } catch (...) {
        if (out->size() > start) out->resize(start);
        return false;
    }
}

bool decodeText(const std::string& encoded, const std::string& keyText, std::string* plain) {
    std::string out;
    if (!decodeTextAppend(encoded.data(), encoded.size(), keyText, &out)) return false;
    if (plain) plain->swap(out);
    return true;
}

std::string md5Hex(const void* data, size_t size) { return hexDigest(EVP_md5(), data, size); }
std::string md5Hex(const std::string& data) { return md5Hex(data.data(), data.size()); }
std::string sha256Hex(const std::string& data) { return hexDigest(EVP_sha256(), data.data(), data.size()); }

}  // namespace codec
