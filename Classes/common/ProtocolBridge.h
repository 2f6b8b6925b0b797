#pragma once
#include <string>
#include <string_view>

// What the protocol layer asks of the platform side: the keyed text encoder,
// crash-report breadcrumbs, and the device values requests carry. One place,
// so the protocol code reads the same whatever carries these calls.
namespace protocol_bridge {

// The text encoded with the key, as Base64.
std::string encodeText(const std::string& plain, const std::string& key);
// Empties out, then decodes; false when the text does not decode with the key.
bool decodeText(const std::string& encoded, const std::string& key, std::string* out);
// Empties out, then decodes every non-empty line of a table file in one call
// into it, each plain line ended by a line break; false when a line does not
// decode to a non-empty text of one line (a caller then goes line by line).
bool decodeLines(std::string_view encoded, const std::string& key, std::string* out);
// One line for the crash-report service. Callers never pass decoded text.
void leaveBreadcrumb(const std::string& text);
std::string deviceName();
std::string deviceID();
// The target operating-system kind: 2 on this platform.
int targetOs();
// The game server's base URL: scheme, host, "tv2/app" and a final "/".
std::string phpUrl();

}  // namespace protocol_bridge
