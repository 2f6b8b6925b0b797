#pragma once
#include <string>
#include <vector>

// Rules for text the player types (names, comments, search words, the
// transfer password). Texts are UTF-8 walked byte by byte: a leading
// byte-order mark is skipped, a character's length comes from its first byte
// alone, and a character cut short by the end of the text is dropped.
class TextInputUtils {
public:
    TextInputUtils() = delete;

    enum TEXT_MODE {
        TEXT_MODE_FREE = 0,
        TEXT_MODE_NAME = 1,
        TEXT_MODE_NUMBER = 2,
        TEXT_MODE_LETTERS_DIGITS = 3,
        TEXT_MODE_NO_SYMBOL = 4,
    };

    // The characters `mode` allows, in order, until maxCount are kept. A mode
    // outside 1 to 4 is the free mode.
    static std::string filterText(const std::string& text, int maxCount, int mode);
    static int count(const std::string& text);
    // Only ASCII letters and digits; an empty text passes.
    static bool checkPassword(const std::string& text);
    // Scans on after each inserted `to`, so `to` may hold `from`.
    static std::string replace(const std::string& text, const std::string& from, const std::string& to);
    static bool checkEmoji(const std::string& text);
    static const std::vector<std::string>& getNgWords();
    // The forbidden words in place of the built-in ones (the characters that
    // would break a tagged text); resetNgWords brings those back.
    static void setNgWords(std::vector<std::string> words);
    static void resetNgWords();
    static bool checkNgWord(const std::string& text);
    // A typed name's fault as a text key: blankKey when nothing is left once
    // every ideographic and plain space is taken out, "NG_WORD_NOTICE" when
    // that space-free text holds a forbidden word; empty for a valid name.
    static std::string checkNameSpaceFree(const std::string& name, const std::string& blankKey);

    // The length a character starting with this byte claims (1 to 8).
    static int charLength(unsigned char first);
};
