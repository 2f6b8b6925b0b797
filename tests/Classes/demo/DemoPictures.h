#pragma once
// The demo's pictures, drawn from one-line descriptions so the data stays
// readable: gradients, boxes and labels in a small built-in 5x7 letter set,
// and sprite sheets packed from a list of such frames with their plist.
#include <cstdint>
#include <string>
#include <vector>

namespace demodata {

// RGBA pixels, rows top-down.
struct Canvas {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    Canvas(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    void put(int x, int y, const uint8_t c[4]);
    void fillRect(int x, int y, int w, int h, const uint8_t c[4]);
    // Copies another canvas in at (x, y).
    void blit(const Canvas& from, int x, int y);
};

// The width of text in the letter set at a scale (each letter 5 wide plus
// a gap of 1, times scale).
int textWidth(const std::string& text, int scale);
// Text centred in the canvas, letters scale times their 5x7 size (the scale
// shrinks until the text fits, down to 1), moved right and down by shift
// pixels. Unknown letters draw as a box.
void drawCentredText(Canvas& canvas, const std::string& text, const uint8_t colour[4], int scale, int shift = 0);
// Whether the letter set has the letter (either case); others draw as a box.
bool drawsLetter(char letter);

// One picture of a description line:
//   gradient: a vertical gradient from top to bottom colour;
//   box: a rounded box of the colour with a lighter rim;
//   outline: the rim alone, transparent inside;
//   text: the label alone on transparent ground, in the colour;
//   fill: the colour over the whole picture;
//   edge: a window piece, the colour with a rim of the second colour along
//     the sides its label names (T, B, L, R), no text;
//   tail: a balloon's tail, the colour narrowing to a point over its last
//     third between rims of the second colour, its first row joining the window.
// A label (may be empty) is drawn centred over any kind but "text", in white.
struct Picture {
    std::string name;
    int width = 0, height = 0;
    std::string kind;
    uint8_t colour[3] = {0, 0, 0};
    uint8_t bottom[3] = {0, 0, 0};  // a gradient's bottom, a window piece's rim
    std::string label;
};
Canvas drawPicture(const Picture& picture);

// Reads "<name> <w> <h> <kind> <r> <g> <b> [<r> <g> <b> for a gradient, edge or tail] [label...]".
bool parsePicture(const std::string& line, Picture* out, std::string* why);

// The encoded bytes of a picture, by its name's extension (.png RGBA, .jpg RGB).
std::vector<uint8_t> encode(const std::string& name, const Canvas& canvas);

// A sheet: frames packed in rows into one texture, and the plist (format 2)
// naming each frame's rectangle in it.
struct Sheet {
    std::string plist;  // path of the plist; the texture lies beside it as .png
    std::vector<Picture> frames;
};
struct PackedSheet {
    std::vector<uint8_t> png;
    std::string plist;
};
PackedSheet packSheet(const Sheet& sheet);

// Reads a sheets description: "sheet <plist path>" starts a sheet, the
// picture lines after it are its frames; '#' lines and blank lines skipped.
bool parseSheets(const std::string& text, std::vector<Sheet>* out, std::string* why);

// A bitmap font of the letter set: the letters side by side in one texture
// and the glyph table (".fnt" text, one "char" line per letter with its
// letter="c") naming each one's rectangle. Described by one line:
//   <fnt path> <scale> <r g b> <letters>   (the texture is the .png beside it)
struct Font {
    std::string fnt;
    int scale = 1;
    uint8_t colour[3] = {255, 255, 255};
    std::string letters;
};
struct PackedFont {
    std::vector<uint8_t> png;
    std::string fnt;
};
bool parseFont(const std::string& line, Font* out, std::string* why);
PackedFont packFont(const Font& font);

}  // namespace demodata
