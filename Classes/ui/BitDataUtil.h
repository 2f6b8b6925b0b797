#pragma once
#include <string>

// Boolean flags kept four to a hexadecimal digit of a text: flag n is digit
// n / 4, its bit of value 8 for n % 4 == 0 down to value 1 for n % 4 == 3.
// Missing digits and characters that are not hexadecimal digits read as 0;
// digits are written in lower case. Flags are numbered from 0: a negative
// flag reads "0" and cannot be set.
class BitDataUtil {
public:
    BitDataUtil() = delete;

    // "1" or "0".
    static std::string getState(const std::string& text, int n);
    static bool isValid(const std::string& text, int n) { return getState(text, n) == "1"; }
    static bool isInvalid(const std::string& text, int n) { return getState(text, n) == "0"; }
    // value "1" or "0" (any other value changes nothing and gives false).
    // Pads the text with "0" digits up to the flag's digit; true when the
    // flag changed, false when it had that value already.
    static bool set(std::string& text, int n, const std::string& value);
    static bool setValid(std::string& text, int n) { return set(text, n, "1"); }
    static bool setInvalid(std::string& text, int n) { return set(text, n, "0"); }
    // Appends four binary characters per digit, highest bit first.
    static void getBinaryStr(const std::string& text, std::string& out);
};
