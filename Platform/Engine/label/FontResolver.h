#pragma once
#include <string>
#include <vector>

namespace engine {

// A font file on disk and the face inside it (collections such as .ttc hold
// several faces).
struct FontFile {
    std::string path;
    int faceIndex = 0;
    bool valid() const { return !path.empty(); }
    bool operator==(const FontFile& o) const { return path == o.path && faceIndex == o.faceIndex; }
};

// Turns the font names labels are given into installed files.
//
// A name is looked up in this order: the setting "engine.font.<name>" (the
// game's font names map to installed fonts there), then the name as a file
// through the engine's file lookup. A name that finds nothing gets the
// default font ("engine.font.default", or "engine.font.fallback" when that
// file is missing too), with one log line per name. Setting values are
// "path" or "path#faceIndex".
class FontResolver {
public:
    // The file to use for the name; invalid only when not even the fallback
    // font exists. *usedDefault tells whether the name itself was not found.
    static FontFile resolve(const std::string& fontName, bool* usedDefault = nullptr);
    // The default font (or the fallback when the default file is missing).
    static FontFile defaultFont();
    // Fonts for characters a label's own font lacks, in the order tried:
    // the default font, then the fallback font; only files that exist, each
    // once.
    static std::vector<FontFile> fallbackFonts();
    // Parses "path#index" (index 0 when absent or malformed).
    static FontFile parse(const std::string& value);
    // Forgets which names were already reported missing.
    static void resetWarningsForTests();
};

}  // namespace engine
