#pragma once
#include <string>
#include <vector>

// The rules for text the player types (names, comments, search words, the
// transfer password), over UTF-8. A leading byte-order mark is neither
// counted nor tested; a character cut short by the end of the text is
// dropped.
// Least form: counting, the password form, replacement and the forbidden
// characters; not yet the per-mode filter.
class TextInputUtils {
public:
    // Characters, by the length their first byte gives.
    static int count(const std::string& text);
    // Only ASCII letters and digits (an empty text passes).
    static bool checkPassword(const std::string& text);
    // Every `from` by `to`, scanning on after each `to`; an empty `from` changes nothing.
    static std::string replace(const std::string& text, const std::string& from, const std::string& to);
    // Pictographs, symbols and the CJK punctuation no name may hold.
    static bool checkEmoji(const std::string& text);
    static const std::vector<std::string>& getNgWords();
    // An emoji or a forbidden character.
    static bool checkNgWord(const std::string& text);
};
