/*
 * Turns one-line picture, sheet and font descriptions into pixels and encoded image bytes. The
 * parsers fill plain structs and hand back a reason when a line is malformed. drawPicture paints
 * one struct onto a transparent Canvas, ground first and label after. The two packers draw piece
 * by piece, blit the results into one texture and write the matching text table from the same
 * coordinates. Drawing ends in Canvas::put, which clips, so callers may place things partly
 * outside. The letter table is the sole shared state and is read only.
 */
#include "DemoPictures.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "ImageFixtures.h"

namespace demodata {

namespace {

// 5x7 letters, one string of 7 rows of 5 columns each ('#' is ink).
const std::map<char, const char*>& letters() {
    // Built on the first call and kept, so looking up a pixel costs one map search. Letters are
    // keyed in upper case only, which is why callers fold a to z before searching.
    static const std::map<char, const char*> table = {
        {'A', " ### #   ##   #######   ##   ##   #"}, {'B', "#### #   ##   ##### #   ##   ##### "},
        {'C', " ### #   ##    #    #    #   # ### "}, {'D', "#### #   ##   ##   ##   ##   ##### "},
        {'E', "######    #    #### #    #    #####"}, {'F', "######    #    #### #    #    #    "},
        {'G', " ### #   ##    # ####   ##   # ####"}, {'H', "#   ##   ##   #######   ##   ##   #"},
        {'I', " ###   #    #    #    #    #   ### "}, {'J', "  ###   #    #    #    # #  #  ##  "},
        {'K', "#   ##  # # #  ##   # #  #  # #   #"}, {'L', "#    #    #    #    #    #    #####"},
        {'M', "#   ### ### # ##   ##   ##   ##   #"}, {'N', "#   ###  ## # ##  ###   ##   ##   #"},
        {'O', " ### #   ##   ##   ##   ##   # ### "}, {'P', "#### #   ##   ##### #    #    #    "},
        {'Q', " ### #   ##   ##   ## # ##  #  ## #"}, {'R', "#### #   ##   ##### # #  #  # #   #"},
        {'S', " #####    #     ###     #    ##### "}, {'T', "#####  #    #    #    #    #    #  "},
        {'U', "#   ##   ##   ##   ##   ##   # ### "}, {'V', "#   ##   ##   ##   ##   # # #   #  "},
        {'W', "#   ##   ##   ## # ## # ## # # # # "}, {'X', "#   ##   # # #   #   # # #   ##   #"},
        {'Y', "#   ##   # # #   #    #    #    #  "}, {'Z', "#####    #   #   #   #   #    #####"},
        {'0', " ### #   ##  ### # ###  ##   # ### "}, {'1', "  #   ##    #    #    #    #   ### "},
        {'2', " ### #   #    #   #   #   #   #####"}, {'3', "#####   #   #     #     ##   # ### "},
        {'4', "   #   ##  # # #  # #####   #    # "}, {'5', "######    ####     #    ##   # ### "},
        {'6', "  ##  #   #    #### #   ##   # ### "}, {'7', "#####    #   #   #   #    #    #   "},
        {'8', " ### #   ##   # ### #   ##   # ### "}, {'9', " ### #   ##   # ####    #   #  ##  "},
        {' ', "                                   "}, {'.', "                          ##   ##  "},
        {':', "      ##   ##        ##   ##       "}, {'-', "               #####               "},
        {'!', "  #    #    #    #    #         #  "}, {'?', " ### #   #    #   #   #         #  "},
        {'/', "    #    #   #   #   #   #    #    "}, {'%', "##   ##  #   #   #   #   #  ##   ##"},
        {'(', "   #   #   #    #    #     #     # "}, {')', " #     #     #    #    #   #   #   "},
        {'&', " ##  #  # # #   #   # # ##  #  ## #"}, {',', "                     ##   ##   #   "},
        {'\'', "  #    #   #                       "}, {'+', "       #    #  #####  #    #       "},
        {'_', "                              #####"}, {'=', "          #####     #####          "},
        {'<', "    #   #   #   #     #     #     #"}, {'>', "#     #     #     #   #   #   #    "},
        {'^', "  #   ### # # #  #    #    #    #  "},
        {'*', "  #    #  ##### ###  # # #   #     "},
    };
    return table;
}

// The caller keeps col in 0..4 and row in 0..6, since the lookup does not check them. The rows lie
// end to end in the string: col 2, row 3 is index 3 * 5 + 2 = 17, the middle of A's crossbar.
bool ink(char letter, int col, int row) {
    const char up = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
    auto it = letters().find(up);
    // An unknown letter is a hollow box, so it still shows.
    if (it == letters().end()) return row == 0 || row == 6 || col == 0 || col == 4;
    const char c = it->second[row * 5 + col];
    return c != ' ';
}

// Moves a channel half the way to 255, so it cannot overflow: 100 becomes 100 + 77 = 177, and 255
// stays 255.
uint8_t lighter(uint8_t v) { return static_cast<uint8_t>(v + (255 - v) / 2); }

}  // namespace

// Folds case just as ink does, so true means that ink reads the table instead of drawing the
// hollow box. A space counts as known although it leaves no mark.
bool drawsLetter(char letter) {
    const char up = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
    return letters().count(up) != 0;
}

// Replaces the pixel, alpha included; nothing is blended with what was there.
void Canvas::put(int x, int y, const uint8_t c[4]) {
    // The other drawing methods do no bounds checks of their own and rely on this one, for
    // instance when centred text is wider than its canvas.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    // The cast makes the product size_t before it can overflow an int. On a canvas 10 wide, (3, 2)
    // starts at byte (2 * 10 + 3) * 4 = 92.
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    std::copy(c, c + 4, p);
}

void Canvas::fillRect(int x, int y, int w, int h, const uint8_t c[4]) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) put(i, j, c);
}

// Transparent source pixels are copied too and wipe what lay beneath, so this suits pieces that
// each have their own place, as in the packers.
void Canvas::blit(const Canvas& from, int x, int y) {
    for (int j = 0; j < from.height; ++j)
        for (int i = 0; i < from.width; ++i) put(x + i, y + j, &from.rgba[(static_cast<size_t>(j) * from.width + i) * 4]);
}

// A letter takes 6 columns with its gap, and the last gap is dropped: "HP" at scale 3 is (2 * 6 -
// 1) * 3 = 33. Empty text is handled apart, as the formula would give a negative width.
int textWidth(const std::string& text, int scale) {
    return text.empty() ? 0 : (static_cast<int>(text.size()) * 6 - 1) * scale;
}

// Draws on one line from the top left (x0, y0) without shrinking or wrapping; each inked dot
// becomes a square of scale by scale pixels.
void drawText(Canvas& canvas, const std::string& text, const uint8_t colour[4], int scale, int x0, int y0) {
    for (size_t n = 0; n < text.size(); ++n) {
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (!ink(text[n], col, row)) continue;
                canvas.fillRect(x0 + (static_cast<int>(n) * 6 + col) * scale, y0 + row * scale, scale, scale, colour);
            }
        }
    }
}

// The fit ignores shift, so a shadow pass and a letter pass of the same text settle on the same
// scale and stay aligned. "MENU" asked at 4 on a 60x20 canvas drops to 2, where it is 46 by 14 and
// starts at (7, 3). Text still too wide at scale 1 gets a negative start and is cut on both sides.
void drawCentredText(Canvas& canvas, const std::string& text, const uint8_t colour[4], int scale, int shift) {
    if (text.empty()) return;
    while (scale > 1 && (textWidth(text, scale) > canvas.width - 4 || 7 * scale > canvas.height - 2)) --scale;
    drawText(canvas, text, colour, scale, (canvas.width - textWidth(text, scale)) / 2 + shift,
             (canvas.height - 7 * scale) / 2 + shift);
}

// A label of words each placed at its own top left ("HP@12,126 ATK@12,160"),
// as a panel's captions beside the figures laid on it; false for any other label.
bool drawPlacedTexts(Canvas& canvas, const std::string& label, const uint8_t colour[4]) {
    std::istringstream words(label);
    // Words are collected first and drawn only once the whole label has parsed. A bad word near
    // the end thus leaves the canvas untouched for the centred drawing that drawPicture falls back
    // to.
    std::vector<std::pair<std::string, std::pair<int, int>>> placed;
    std::string word;
    while (words >> word) {
        // The comma is sought after the '@', so the text may hold one itself: "1,000@5,6" puts
        // "1,000" at (5, 6). It cannot hold a space, because words are split there.
        const size_t at = word.find('@'), comma = word.find(',', at == std::string::npos ? 0 : at);
        if (at == std::string::npos || at == 0 || comma == std::string::npos) return false;
        try {
            // stoi throws when a part has no leading number or one out of int's range; either case
            // makes the label an ordinary one.
            placed.push_back({word.substr(0, at), {std::stoi(word.substr(at + 1, comma - at - 1)),
                                                    std::stoi(word.substr(comma + 1))}});
        } catch (const std::exception&) {
            return false;
        }
    }
    if (placed.empty()) return false;
    const uint8_t shadow[4] = {0, 0, 0, 200};
    for (const auto& [text, xy] : placed) {
        // The shadow goes down first so that the letters cover it. The scale stays at 3 here, with
        // no shrinking to fit.
        drawText(canvas, text, shadow, 3, xy.first + 2, xy.second + 2);
        drawText(canvas, text, colour, 3, xy.first, xy.second);
    }
    return true;
}

// The kind picks the ground, then the label goes on top. "text" matches no branch and so keeps the
// transparent ground, while "edge" and "tail" return early because their label names sides.
Canvas drawPicture(const Picture& p) {
    Canvas canvas(p.width, p.height);
    const uint8_t solid[4] = {p.colour[0], p.colour[1], p.colour[2], 255};
    if (p.kind == "gradient") {
        // Dividing by height - 1 makes the first row exactly the top colour and the last exactly
        // the bottom one: 0 to 100 over 5 rows gives 0, 25, 50, 75, 100. A single row divides by 1
        // instead of 0 and takes the top colour.
        for (int y = 0; y < p.height; ++y) {
            uint8_t c[4] = {0, 0, 0, 255};
            for (int k = 0; k < 3; ++k)
                c[k] = static_cast<uint8_t>(p.colour[k] + (p.bottom[k] - p.colour[k]) * y / (p.height > 1 ? p.height - 1 : 1));
            canvas.fillRect(0, y, p.width, 1, c);
        }
    } else if (p.kind == "fill") {
        canvas.fillRect(0, 0, p.width, p.height, solid);
    } else if (p.kind == "shade") {
        // See-through: what lies under it still shows, dimmed.
        const uint8_t veil[4] = {p.colour[0], p.colour[1], p.colour[2], 180};
        canvas.fillRect(0, 0, p.width, p.height, veil);
    } else if (p.kind == "box" || p.kind == "outline") {
        const uint8_t rim[4] = {lighter(p.colour[0]), lighter(p.colour[1]), lighter(p.colour[2]), 255};
        // The corner radius is a quarter of the shorter side, held within 1..12. A 100x40 box gets
        // a radius of 10 and a border of 40 / 16 = 2.
        const int r = std::max(1, std::min({p.height / 4, p.width / 4, 12}));
        const int border = std::max(1, std::min(p.width, p.height) / 16);
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                // Distance inside the rounded rectangle's edge.
                const int cx = x < r ? r - x : (x >= p.width - r ? x - (p.width - 1 - r) : 0);
                // Both distances are 0 away from the corner zones and grow to r at the outermost
                // pixel. With width 100 and r 10, cx is 10 at x 0, 1 at x 9, 0 from 10 to 89, and
                // 10 again at x 99.
                const int cy = y < r ? r - y : (y >= p.height - r ? y - (p.height - 1 - r) : 0);
                // Only corners can be cut: along a straight side one distance is 0 and the other
                // at most r. Skipped pixels stay transparent.
                if (cx * cx + cy * cy > r * r) continue;
                // The four straight bands miss the curve, so the last test adds a ring there. With
                // r 10 and border 2, corner pixels farther than 8 from the arc's centre are rim.
                const bool edge = x < border || y < border || x >= p.width - border || y >= p.height - border ||
                                  (cx * cx + cy * cy > (r - border) * (r - border) && (cx > 0 && cy > 0));
                if (edge) {
                    canvas.put(x, y, rim);
                } else if (p.kind == "box") {
                    canvas.put(x, y, solid);
                }
            }
        }
    } else if (p.kind == "edge" || p.kind == "tail") {
        // A window piece: its ground, with the rim along the outer sides the
        // label names (T, B, L, R); a tail's first two thirds stand in for
        // the frame it cuts, the rest narrows to a point between rimmed slants.
        const uint8_t rim[4] = {p.bottom[0], p.bottom[1], p.bottom[2], 255};
        // Capped at half the picture so that opposite rims do not swallow each other, but at least
        // 1 so that a rim shows.
        const int band = std::max(1, std::min({3, p.width / 2, p.height / 2}));
        const int neck = p.height * 2 / 3;
        for (int y = 0; y < p.height; ++y) {
            int from = 0, to = p.width;
            if (p.kind == "tail" && y >= neck) {
                // The half width shrinks evenly below the neck. For a 30x30 tail the neck is at
                // 20: row 20 spans 0 to 30, row 25 has half 7 and spans 8 to 22, and the last row
                // spans 14 to 16.
                const int half = p.width * (p.height - y) / (2 * std::max(1, p.height - neck));
                from = p.width / 2 - half;
                to = p.width / 2 + half;
            }
            for (int x = from; x < to; ++x) {
                const bool slant = p.kind == "tail" && y >= neck && (x < from + band || x >= to - band);
                // The sides are measured from the full picture, not from the narrowed span. The
                // letters may come in any order but must be capitals, and a label such as "TL"
                // rims both sides of a corner.
                const bool side = (p.label.find('T') != std::string::npos && y < band) ||
                                  (p.label.find('B') != std::string::npos && y >= p.height - band) ||
                                  (p.label.find('L') != std::string::npos && x < band) ||
                                  (p.label.find('R') != std::string::npos && x >= p.width - band);
                canvas.put(x, y, slant || side ? rim : solid);
            }
        }
        return canvas;
    }
    const uint8_t white[4] = {255, 255, 255, 255};
    // A dark shadow keeps a label readable over any ground.
    const uint8_t shadow[4] = {0, 0, 0, 200};
    // An empty label is refused here and then draws nothing in the centred passes either.
    if (drawPlacedTexts(canvas, p.label, p.kind == "text" ? solid : white)) return canvas;
    drawCentredText(canvas, p.label, shadow, 4, 2);
    drawCentredText(canvas, p.label, p.kind == "text" ? solid : white, 4, 0);
    return canvas;
}

// out is written only on success, and why may be null.
bool parsePicture(const std::string& line, Picture* out, std::string* why) {
    std::istringstream in(line);
    Picture p;
    // Read as int because extracting into a uint8_t would take a single character, not a number.
    // It also lets 300 be clamped to 255 and -5 to 0.
    int c[3] = {0, 0, 0};
    in >> p.name >> p.width >> p.height >> p.kind >> c[0] >> c[1] >> c[2];
    auto fail = [&](const std::string& what) {
        if (why) *why = what + ": " + line;
        return false;
    };
    if (in.fail()) return fail("want <name> <w> <h> <kind> <r> <g> <b>");
    // The upper limit keeps one picture's pixels within 4096 * 4096 * 4 bytes, 64 MiB.
    if (p.width <= 0 || p.height <= 0 || p.width > 4096 || p.height > 4096) return fail("bad size");
    for (int k = 0; k < 3; ++k) p.colour[k] = static_cast<uint8_t>(std::clamp(c[k], 0, 255));
    if (p.kind == "gradient" || p.kind == "edge" || p.kind == "tail") {
        in >> c[0] >> c[1] >> c[2];
        if (in.fail()) return fail("a gradient wants its bottom colour, a window piece its rim's");
        for (int k = 0; k < 3; ++k) p.bottom[k] = static_cast<uint8_t>(std::clamp(c[k], 0, 255));
    } else if (p.kind != "box" && p.kind != "outline" && p.kind != "text" && p.kind != "fill" &&
               p.kind != "shade") {
        return fail("kind is gradient, box, outline, text, fill, shade, edge or tail");
    }
    // The rest of the line is the label, inner spaces included. When nothing is left the read
    // fails and the label stays empty, which is not an error.
    std::getline(in, p.label);
    const size_t start = p.label.find_first_not_of(' ');
    p.label = start == std::string::npos ? "" : p.label.substr(start);
    *out = p;
    return true;
}

std::vector<uint8_t> encode(const std::string& name, const Canvas& canvas) {
    // The match is case-sensitive and wants something before the extension; any other name is
    // encoded as JPEG.
    const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    if (png) return tv2test::encodePNG(canvas.width, canvas.height, 4, canvas.rgba);
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(canvas.width) * canvas.height * 3);
    // Alpha is dropped, not blended, so pixels that were never drawn come out black.
    for (size_t i = 0; i < canvas.rgba.size(); i += 4) rgb.insert(rgb.end(), &canvas.rgba[i], &canvas.rgba[i] + 3);
    return tv2test::encodeJPEG(canvas.width, canvas.height, rgb, 90);
}

// Works in two passes: the first settles every position, since the texture's size must be known
// before it is made, and the second draws. places[i] belongs to frames[i].
PackedSheet packSheet(const Sheet& sheet) {
    // Rows left to right in list order, 2 pixels apart, 1024 wide at most.
    const int maxWidth = 1024, gap = 2;
    struct Place { int x, y; };
    std::vector<Place> places;
    int x = 0, y = 0, rowHeight = 0, width = 0;
    for (const Picture& f : sheet.frames) {
        // The x > 0 test lets a frame wider than the limit have a row to itself, and the texture
        // then grows past 1024. Widths 500, 500 and 100 land at x 0, 502 and, as 1004 + 100 is too
        // much, 0 on the next row.
        if (x > 0 && x + f.width > maxWidth) {
            x = 0;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += f.width + gap;
        // x already includes the gap after this frame, which must not widen the texture.
        width = std::max(width, x - gap);
        rowHeight = std::max(rowHeight, f.height);
    }
    // A sheet without frames still gets a 1x1 texture.
    Canvas texture(std::max(width, 1), std::max(y + rowHeight, 1));
    std::ostringstream plist;
    // With no slash, rfind gives npos and adding 1 wraps to 0, so the whole path is taken as the
    // name.
    const std::string image = sheet.plist.substr(sheet.plist.rfind('/') + 1);
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const Picture& f = sheet.frames[i];
        texture.blit(drawPicture(f), places[i].x, places[i].y);
        char rect[96], size[48];
        std::snprintf(rect, sizeof rect, "{{%d,%d},{%d,%d}}", places[i].x, places[i].y, f.width, f.height);
        std::snprintf(size, sizeof size, "{%d,%d}", f.width, f.height);
        // Frames are packed whole and upright, hence the zero offset, no rotation and a source
        // size equal to the frame's.
        plist << "    <key>" << f.name << "</key>\n    <dict>\n"
              << "      <key>frame</key><string>" << rect << "</string>\n"
              << "      <key>offset</key><string>{0,0}</string>\n"
              << "      <key>rotated</key><false/>\n"
              << "      <key>sourceSize</key><string>" << size << "</string>\n    </dict>\n";
    }
    // Cutting 6 characters removes ".plist", an ending parseSheets has checked; a Sheet built by
    // hand must have it too. "ui/menu.plist" names "menu.png".
    plist << "  </dict>\n  <key>metadata</key>\n  <dict>\n    <key>format</key><integer>2</integer>\n"
          << "    <key>textureFileName</key><string>" << image.substr(0, image.size() - 6) << ".png</string>\n"
          << "  </dict>\n</dict>\n</plist>\n";
    return {tv2test::encodePNG(texture.width, texture.height, 4, texture.rgba), plist.str()};
}

bool parseSheets(const std::string& text, std::vector<Sheet>* out, std::string* why) {
    std::istringstream in(text);
    std::string line;
    // Gathered locally and moved out at the end, so a failure on any line leaves the caller's list
    // as it was.
    std::vector<Sheet> sheets;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.compare(0, 6, "sheet ") == 0) {
            sheets.push_back({});
            sheets.back().plist = line.substr(6);
            // The length test comes first so that the subtraction in the comparison cannot wrap; 7
            // is the ending plus at least one character.
            if (sheets.back().plist.size() < 7 ||
                sheets.back().plist.compare(sheets.back().plist.size() - 6, 6, ".plist") != 0) {
                if (why) *why = "a sheet is a .plist path: " + line;
                return false;
            }
            continue;
        }
        // Frames join the latest sheet, and back() on an empty vector would be undefined.
        if (sheets.empty()) {
            if (why) *why = "a frame before any sheet: " + line;
            return false;
        }
        Picture p;
        if (!parsePicture(line, &p, why)) return false;
        sheets.back().frames.push_back(p);
    }
    *out = std::move(sheets);
    return true;
}

// The letters are read as one word, so a space cannot be among them, and a line without letters
// fails. As with pictures, out is set only on success.
bool parseFont(const std::string& line, Font* out, std::string* why) {
    std::istringstream in(line);
    Font f;
    int c[3] = {0, 0, 0};
    in >> f.fnt >> f.scale >> c[0] >> c[1] >> c[2] >> f.letters;
    if (in.fail() || f.scale < 1 || f.scale > 16 || f.fnt.size() < 5 || f.fnt.compare(f.fnt.size() - 4, 4, ".fnt") != 0) {
        if (why) *why = "want <path>.fnt <scale 1..16> <r> <g> <b> <letters>: " + line;
        return false;
    }
    for (int k = 0; k < 3; ++k) f.colour[k] = static_cast<uint8_t>(std::clamp(c[k], 0, 255));
    *out = f;
    return true;
}

PackedFont packFont(const Font& font) {
    // The margins match the 4 and 2 pixels that drawCentredText keeps free, so no glyph is shrunk.
    // At scale 3 the cell is 19x23 and the 15x21 letter sits at (2, 1) in it.
    const int s = font.scale, cellW = 5 * s + 4, cellH = 7 * s + 2;
    // An empty letter list would give a width of 0, so at least 1 is kept.
    Canvas texture(std::max(1, cellW * static_cast<int>(font.letters.size())), cellH);
    const uint8_t ink[4] = {font.colour[0], font.colour[1], font.colour[2], 255};
    const std::string image = font.fnt.substr(font.fnt.rfind('/') + 1);
    std::ostringstream fnt;
    fnt << "info face=\"demo\" size=" << cellH << "\n"
        << "common lineHeight=" << cellH << " base=" << 7 * s << " scaleW=" << texture.width << " scaleH=" << cellH
        << " pages=1\n"
        << "page id=0 file=\"" << image.substr(0, image.size() - 4) << ".png\"\n"
        << "chars count=" << font.letters.size() << "\n";
    for (size_t i = 0; i < font.letters.size(); ++i) {
        // Each letter gets its own canvas because centring works on a whole canvas; the cell is
        // then copied to i * cellW, the same x the table reports.
        Canvas glyph(cellW, cellH);
        drawCentredText(glyph, std::string(1, font.letters[i]), ink, s);
        texture.blit(glyph, static_cast<int>(i) * cellW, 0);
        // The cast through unsigned char keeps ids of bytes above 127 positive where char is
        // signed.
        fnt << "char id=" << static_cast<int>(static_cast<unsigned char>(font.letters[i])) << " x=" << i * cellW
            << " y=0 width=" << cellW << " height=" << cellH << " xoffset=0 yoffset=0 xadvance=" << cellW
            << " page=0 chnl=15 letter=\"" << font.letters[i] << "\"\n";
    }
    return {tv2test::encodePNG(texture.width, texture.height, 4, texture.rgba), fnt.str()};
}

}  // namespace demodata
