#pragma once
#include <string>
#include <string_view>

// The pieces of the suspended-battle texts: comma-separated values and the
// escape that keeps a separator inside a value from splitting it.
class SuspendUtils {
public:
    // text + value + separator. A float is widened to a double and written as
    // a default stream writes it: six significant digits, no trailing zeros,
    // exponent form only below 1e-4 or from 1e6 ("1.5e+06", "2e-05").
    static std::string appendCsv(const std::string& text, const std::string& value, const std::string& separator);
    static std::string appendCsv(const std::string& text, const char* value, const std::string& separator);
    static std::string appendCsv(const std::string& text, int value, const std::string& separator);
    static std::string appendCsv(const std::string& text, long long value, const std::string& separator);
    static std::string appendCsv(const std::string& text, float value, const std::string& separator);
    static std::string appendCsv(const std::string& text, double value, const std::string& separator);
    // The same appended to text in place (a record's text grows in one buffer).
    static void appendCsvTo(std::string& text, std::string_view value, std::string_view separator);
    static void appendCsvTo(std::string& text, const char* value, std::string_view separator);
    static void appendCsvTo(std::string& text, int value, std::string_view separator);
    static void appendCsvTo(std::string& text, long long value, std::string_view separator);
    static void appendCsvTo(std::string& text, float value, std::string_view separator);
    static void appendCsvTo(std::string& text, double value, std::string_view separator);
    // The value as appendCsvTo writes it, at at (which has kNumberRoom
    // characters of room); the end of the number. For texts of many numbers
    // gathered in one buffer and appended once.
    static constexpr size_t kNumberRoom = 32;
    static char* writeNumber(char* at, long long value);
    static char* writeNumber(char* at, double value);

    // "%" and each character of special as "%XX" (upper-case hex); a text
    // holding none of them comes back byte for byte.
    static std::string escapeText(std::string_view text, std::string_view special);
    // The escaped text appended to out.
    static void escapeTextTo(std::string& out, std::string_view text, std::string_view special);
    // Turns every "%XX" of two hex digits back; any other "%" stays, so texts
    // written before the escape read as they did.
    static std::string unescapeText(std::string_view text);
};
