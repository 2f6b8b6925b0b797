#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"

// The fixed texts of the screens by key, from the device language's table
// ("text/text_ja.csv" for Japanese, "text/text_en.csv" otherwise), loaded on
// first use. Each line is a key and a text, split the way strtok splits at
// "," (runs of commas are one separator, leading commas are skipped);
// anything after the text's end is dropped and nothing is trimmed. The last
// line of a key wins. Main thread only.
class TextManager : public engine::Ref {
public:
    static constexpr const char* FILE_JA = "text/text_ja.csv";
    static constexpr const char* FILE_EN = "text/text_en.csv";

    static TextManager* shared();

    std::string getFileName() const;
    // Fills the table from the resource lines unless it has an entry.
    void loadCsvList();
    // "" for a key that is not there.
    std::string getText(const char* key);
    std::string getText(const std::string& key);
    // The lines of a file read through the engine's file access, split at
    // line feeds; text after the last line feed is dropped.
    static std::vector<std::string> getCsvList(const std::string& path);

    // Adds the lines' entries to the table (the loader's step, for tests too).
    void addLines(const std::vector<std::string>& lines);
    size_t size() const { return _texts.size(); }
    // Empties the table; the next getText loads again.
    void clear() { _texts.clear(); }

private:
    TextManager() = default;
    std::map<std::string, std::string> _texts;
};
