/*
 * Builds the comma-separated record texts and escapes values so that a separator inside one cannot
 * split it. The appendCsvTo overloads turn numbers into characters with writeNumber and end in
 * appends to the caller's string; the appendCsv overloads return a new string instead. A value
 * that may contain a separator has to go through escapeText before it is appended, since the
 * append functions escape nothing, and through unescapeText after the record has been split.
 */
#include "common/SuspendUtils.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <sstream>

namespace {

// The value of a hexadecimal digit the caller has checked.
int hexDigit(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// c as "%XX", upper-case hex.
void appendEscaped(std::string& out, char c) {
    static const char kHex[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    // The high four bits pick the first digit and the low four the second, so a comma, 0x2C,
    // becomes "%2C".
    const char escaped[3] = {'%', kHex[byte >> 4], kHex[byte & 0xF]};
    out.append(escaped, sizeof escaped);
}

}  // namespace

void SuspendUtils::appendCsvTo(std::string& text, std::string_view value, std::string_view separator) {
    text.append(value);
    text.append(separator);
}

void SuspendUtils::appendCsvTo(std::string& text, const char* value, std::string_view separator) {
    appendCsvTo(text, std::string_view(value ? value : ""), separator);
}

void SuspendUtils::appendCsvTo(std::string& text, int value, std::string_view separator) {
    appendCsvTo(text, static_cast<long long>(value), separator);
}

char* SuspendUtils::writeNumber(char* at, long long value) {
    // No terminating zero is written; the returned end is the only mark of the length. The longest
    // long long takes 20 characters with its sign, well within kNumberRoom.
    return std::to_chars(at, at + kNumberRoom, value).ptr;
}

char* SuspendUtils::writeNumber(char* at, double value) {
    // A whole number below a million (places, mostly) is written by "%g" as
    // the integer it is; negative zero keeps its sign the general way.
    if (value > -1e6 && value < 1e6 && value == static_cast<double>(static_cast<long long>(value)) &&
        !(value == 0 && std::signbit(value)))
        return writeNumber(at, static_cast<long long>(value));
    // Values reaching this point include fractions, NaN, infinities and anything from a million
    // up: 1000000.0 gives "1e+06", where 999999.0 took the integer path. The range test above
    // comes before the cast because converting an out-of-range double to long long is undefined.
    return std::to_chars(at, at + kNumberRoom, value, std::chars_format::general, 6).ptr;
}

void SuspendUtils::appendCsvTo(std::string& text, long long value, std::string_view separator) {
    // The number and a short separator go over in one append.
    char buffer[kNumberRoom + 16];
    size_t size = static_cast<size_t>(writeNumber(buffer, value) - buffer);
    // The buffer holds 48 characters, so even a 20-character number leaves 28 for the separator; a
    // longer separator takes the two-append path below.
    if (separator.size() <= sizeof buffer - size) {
        separator.copy(buffer + size, separator.size());
        text.append(buffer, size + separator.size());
        return;
    }
    appendCsvTo(text, std::string_view(buffer, size), separator);
}

void SuspendUtils::appendCsvTo(std::string& text, float value, std::string_view separator) {
    // Widening 0.1f gives about 0.10000000149, which six significant digits bring back to "0.1".
    appendCsvTo(text, static_cast<double>(value), separator);
}

void SuspendUtils::appendCsvTo(std::string& text, double value, std::string_view separator) {
    char buffer[kNumberRoom];
    appendCsvTo(text, std::string_view(buffer, static_cast<size_t>(writeNumber(buffer, value) - buffer)), separator);
}

std::string SuspendUtils::appendCsv(const std::string& text, const std::string& value, const std::string& separator) {
    return text + value + separator;
}

std::string SuspendUtils::appendCsv(const std::string& text, const char* value, const std::string& separator) {
    return appendCsv(text, std::string(value ? value : ""), separator);
}

std::string SuspendUtils::appendCsv(const std::string& text, int value, const std::string& separator) {
    return appendCsv(text, std::to_string(value), separator);
}

std::string SuspendUtils::appendCsv(const std::string& text, long long value, const std::string& separator) {
    return appendCsv(text, std::to_string(value), separator);
}

std::string SuspendUtils::appendCsv(const std::string& text, float value, const std::string& separator) {
    return appendCsv(text, static_cast<double>(value), separator);
}

std::string SuspendUtils::appendCsv(const std::string& text, double value, const std::string& separator) {
    std::string out = text;
    // std::to_string would write 1.5 as "1.500000"; going through appendCsvTo keeps the short form
    // and makes both families write the same text.
    appendCsvTo(out, value, separator);
    return out;
}

std::string SuspendUtils::escapeText(std::string_view text, std::string_view special) {
    std::string out;
    escapeTextTo(out, text, special);
    return out;
}

void SuspendUtils::escapeTextTo(std::string& out, std::string_view text, std::string_view special) {
    // Growing out may move its storage, so text must not be a view into out.
    out.reserve(out.size() + text.size());
    // The records run to kilobytes a turn and rarely hold a character to
    // escape: with few special characters each is found by memchr, and the
    // runs between them go over in one append.
    if (special.size() <= 2) {
        const char* const end = text.data() + text.size();
        // The percent sign is always the first wanted character, whether or not special lists it;
        // left bare, it could be mistaken for an escape when read back.
        char wanted[3] = {'%'};
        const char* next[3];
        const size_t kinds = special.size() + 1;
        for (size_t k = 1; k < kinds; ++k) wanted[k] = special[k - 1];
        auto find = [end](const char* from, char c) {
            const void* hit = from < end ? std::memchr(from, c, static_cast<size_t>(end - from)) : nullptr;
            return hit ? static_cast<const char*>(hit) : end;
        };
        for (size_t k = 0; k < kinds; ++k) next[k] = find(text.data(), wanted[k]);
        const char* from = text.data();
        for (;;) {
            // next holds the nearest remaining hit for each wanted character, and end stands for
            // none. As end is the highest pointer, it is the minimum only once every kind has run
            // out.
            const char* hit = *std::min_element(next, next + kinds);
            if (hit == end) break;
            out.append(from, static_cast<size_t>(hit - from));
            appendEscaped(out, *hit);
            from = hit + 1;
            for (size_t k = 0; k < kinds; ++k)
                if (next[k] == hit) next[k] = find(from, wanted[k]);
        }
        out.append(from, static_cast<size_t>(end - from));
        return;
    }
    // More of them: one look-up a character, the table made again only when
    // the special characters change.
    thread_local bool made = false;
    thread_local std::string tableFor;
    thread_local bool escaped[256] = {};
    if (!made || special != tableFor) {
        made = true;
        std::fill(std::begin(escaped), std::end(escaped), false);
        escaped[static_cast<unsigned char>('%')] = true;
        for (const char c : special) escaped[static_cast<unsigned char>(c)] = true;
        tableFor.assign(special.data(), special.size());
    }
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!escaped[static_cast<unsigned char>(text[i])]) continue;
        out.append(text.data() + from, i - from);
        appendEscaped(out, text[i]);
        from = i + 1;
    }
    out.append(text.data() + from, text.size() - from);
}

std::string SuspendUtils::unescapeText(std::string_view text) {
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%2" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
            // For "%2C" this is 2 * 16 + 12 = 44, a comma. Decoded characters are not scanned
            // again, so "%252C" becomes "%2C" and goes no further.
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
