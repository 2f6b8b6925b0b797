#include "common/TextNumbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <type_traits>

namespace {

// C's isspace in the "C" locale, without asking the locale.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where the parts of a leading number stand in its text.
struct Leading {
    size_t signAt = 0;    // the sign, or the first digit when there is none
    size_t digitsAt = 0;  // the first digit
    size_t end = 0;       // past the last digit
    bool negative = false;
    bool hasDigits() const { return end > digitsAt; }
};

Leading scanInteger(std::string_view text) {
    Leading n;
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    n.signAt = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) n.negative = text[i++] == '-';
    n.digitsAt = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    n.end = i;
    return n;
}

template <class T>
struct Clamped {
    T value = 0;
    bool clamped = false;
};

// The digits as T, held at T's limits; the magnitude saturates digit by digit,
// so any number of digits is read without overflow.
template <class T>
Clamped<T> valueOf(std::string_view text, const Leading& n) {
    using U = unsigned long long;
    Clamped<T> out;
    if (!n.hasDigits()) return out;
    if (std::is_unsigned_v<T> && n.negative) {
        // Any digit but 0 is below the range.
        for (size_t i = n.digitsAt; i < n.end; ++i) out.clamped = out.clamped || text[i] != '0';
        return out;
    }
    const U limit = n.negative ? static_cast<U>(std::numeric_limits<T>::max()) + 1 : std::numeric_limits<T>::max();
    U magnitude = 0;
    for (size_t i = n.digitsAt; i < n.end; ++i) {
        const U digit = static_cast<U>(text[i] - '0');
        if (magnitude > (limit - digit) / 10) {
            magnitude = limit;
            out.clamped = true;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    if constexpr (std::is_signed_v<T>) {
        // -(m - 1) - 1: m may be one past T's largest value.
        if (n.negative && magnitude > 0) {
            out.value = static_cast<T>(-static_cast<T>(magnitude - 1) - 1);
            return out;
        }
    }
    out.value = static_cast<T>(magnitude);
    return out;
}

template <class T>
T readInteger(std::string_view text) {
    return valueOf<T>(text, scanInteger(text)).value;
}

template <class T>
T readDecimal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t start = i;
    size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i) ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        if (e < text.size() && isDigit(text[e])) {
            while (e < text.size() && isDigit(text[e])) ++e;
            i = e;
        }
    }
    // from_chars reads exactly this grammar (without the sign), correctly
    // rounded and without a locale; out of range means it overflowed or
    // underflowed to nothing, both 0 here.
    T value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + i;
    const std::from_chars_result r = std::from_chars(first, last, value, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(value)) return 0;
    return negative ? -value : value;
}

}  // namespace

namespace text_numbers {

int readInt(std::string_view text) { return readInteger<int>(text); }
long long readInt64(std::string_view text) { return readInteger<long long>(text); }
unsigned readUInt(std::string_view text) { return readInteger<unsigned>(text); }
unsigned long long readUInt64(std::string_view text) { return readInteger<unsigned long long>(text); }

bool readWholeInt(std::string_view text, int* out) {
    const Leading n = scanInteger(text);
    if (n.signAt != 0 || !n.hasDigits() || n.end != text.size()) return false;
    const Clamped<int> v = valueOf<int>(text, n);
    if (v.clamped) return false;
    *out = v.value;
    return true;
}

int readIntLiteral(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    unsigned base = 10;
    if (i < text.size() && text[i] == '0') {
        base = 8;
        // "0x" counts as hexadecimal only with a digit after it; "0xg" is 0.
        const bool hex = i + 2 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
                         std::isxdigit(static_cast<unsigned char>(text[i + 2]));
        if (hex) {
            base = 16;
            i += 2;
        }
    }
    auto digitOf = [base](char c) -> int {
        int d = -1;
        if (isDigit(c)) d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        return d >= 0 && static_cast<unsigned>(d) < base ? d : -1;
    };
    // The magnitude saturates one past int's largest value, so any number of
    // digits is read without overflow.
    const long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = digitOf(text[i]);
        if (d < 0) break;
        magnitude = std::min(limit, magnitude * base + d);
    }
    if (negative) return static_cast<int>(-magnitude);
    return static_cast<int>(std::min<long long>(magnitude, std::numeric_limits<int>::max()));
}

float readFloat(std::string_view text) { return readDecimal<float>(text); }
double readDouble(std::string_view text) { return readDecimal<double>(text); }

std::string writeFloat(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace text_numbers
