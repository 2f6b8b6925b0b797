#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefMap.h"

// One glyph of a bitmap font, in texture pixels: its rectangle in the font
// texture, its shift from the pen (yoffset downwards from the line top) and
// the pen's advance. Handed to the deferred release when made.
class FontInfo : public engine::Ref {
public:
    FontInfo() { autorelease(); }

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float xoffset = 0;
    float yoffset = 0;
    float xadvance = 0;
    std::string letter;
};

// A glyph table (".fnt" text) by letter. Only lines holding "letter=" count;
// their values are found by key ("x=", "y=", "width=", "height=", "xoffset=",
// "yoffset=", "xadvance="), the letter is the byte inside the quotes of
// letter="A", and a later line of the same letter wins. Handed to the
// deferred release when made.
class FontInfoList : public engine::Ref {
public:
    FontInfoList() { autorelease(); }

    // False when the file cannot be read (the table stays as it was).
    bool loadFontFile(const std::string& name);
    bool loadFontFileFromCpk(const std::string& name);
    // Replaces the table with the text's records.
    void readContent(const std::string& text);

    FontInfo* getFontInfo(const std::string& letter) const { return _infos.at(letter); }
    size_t size() const { return _infos.size(); }
    const std::string& getFontFileName() const { return _fontFileName; }
    void setFontFileName(const std::string& name) { _fontFileName = name; }

private:
    engine::RefMap<std::string, FontInfo> _infos;
    std::string _fontFileName;
};

// Every glyph table read, by name, for the life of the process. Tables from
// the file system and from the archives share the one map. A table that
// cannot be read is cached empty, so it is not tried again.
class FontInfoCache {
public:
    static FontInfoCache* shared();

    FontInfoList* get(const std::string& name);
    FontInfoList* getFromCpk(const std::string& name);
    // Forgets every table (tests, and a resource reload).
    void removeAll() { _lists.clear(); }
    size_t size() const { return _lists.size(); }

private:
    FontInfoCache() = default;
    engine::RefMap<std::string, FontInfoList> _lists;
};
