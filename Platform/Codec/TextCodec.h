#pragma once
#include <cstddef>
#include <string>

// The keyed text encoder shared by the game, the test game server and the
// fixture writers. Encoded texts are Base64 (standard alphabet, padded, no line
// breaks) of nonce(12) || ciphertext || tag(16), AES-256-GCM with the key taken
// as SHA-256 of the key text. Decoding anything tampered or foreign fails.
namespace codec {

std::string encodeText(const std::string& plain, const std::string& key);
// False for broken Base64, too short input, a wrong key or any tampering; never throws.
bool decodeText(const std::string& encoded, const std::string& key, std::string* plain);
// The same for size bytes at encoded, the plain text appended to *out (one
// buffer for many texts); *out keeps its old length on failure.
bool decodeTextAppend(const char* encoded, size_t size, const std::string& key, std::string* out);

std::string base64Encode(const std::string& data);
// Strict: standard alphabet, padding required to a multiple of 4, no whitespace.
bool base64Decode(const std::string& text, std::string* data);

// Lower-case hex digests.
std::string md5Hex(const std::string& data);
std::string md5Hex(const void* data, size_t size);
std::string sha256Hex(const std::string& data);

}  // namespace codec
