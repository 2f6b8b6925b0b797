#include <gtest/gtest.h>
#include <picojson.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "common/FileCrypt.h"
#include "Cri/CpkManifest.h"
#include "Cri/CriAtom.h"
#include "DemoPictures.h"
#include "ImageFixtures.h"
#include "LoopbackResourceServer.h"
#include "SpriteStudio/ProjectData.h"
#include "TempDir.h"
#include "DemoEffectTextures.h"
#include "VfxbWriter.h"
#include "constants/FeatureConstants.h"
#include "fixtures/MstFixtureWriter.h"
#include "gameserver/FixtureWriter.h"
#include "gameserver/GameServer.h"
#include "lib/cri/CriFileSystem.h"
#include "master/DataMstManager.h"
#include "script/LayoutMng.h"
#include "battle/BattleManager.h"
#include "summon/SummonerTameScene.h"
#include "label/BMFontConfiguration.h"
#include "texture/PropertyList.h"
#include "ui/LayoutCacheList.h"
#include "item/ItemListBaseScene.h"
#include "unit/UnitDetailScene.h"

// The data the host's default run serves (demo/): written from the readable
// sources beside it by the suites' writers. With TV2_WRITE_FIXTURES=1 these
// tests rewrite it first; otherwise they check it still says what its
// sources say and still covers every registered master table.
namespace {

std::string demoDir(const std::string& sub) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo/" + sub;
}

bool rewriting() {
    const char* v = std::getenv("TV2_WRITE_FIXTURES");
    return v && std::string(v) == "1";
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// File id -> version of every demo master source.
std::map<std::string, int> demoMasterVersions() {
    std::map<std::string, int> versions;
    for (const std::string& path : mstfixture::listSources(demoDir("resource/mst"))) {
        mstfixture::Source source;
        std::string why;
        EXPECT_TRUE(mstfixture::readSource(path, &source, &why)) << why;
        versions[source.fileId] = source.version;
    }
    return versions;
}

// The initialisation reply's version group: every registered table with the
// version of its demo file, then the parent versions.
picojson::value initializeSource() {
    DataMstManager::shared()->entryMstDataLoader();
    const auto versions = demoMasterVersions();
    picojson::array group;
    for (const std::string& name : DataMstManager::shared()->getRegisteredNames()) {
        MstDataLoader* loader = DataMstManager::shared()->findMstDataLoader(name);
        auto it = versions.find(loader->getMstFileName());
        if (it == versions.end()) continue;  // reported by the coverage test
        picojson::object row;
        row["moWQ30GH"] = picojson::value(name);
        row["d2RFtP8T"] = picojson::value(static_cast<int64_t>(it->second));
        group.emplace_back(row);
    }
    for (const char* parent : {"F_MST_VERSION", "F_RSC_VERSION"}) {
        picojson::object row;
        row["moWQ30GH"] = picojson::value(std::string(parent));
        row["d2RFtP8T"] = picojson::value(static_cast<int64_t>(1));
        group.emplace_back(row);
    }
    picojson::object body;
    body["vjtD59aP"] = picojson::value(group);
    picojson::object header;
    header["e2LPRjc8"] = picojson::value(std::string("demo-initialize"));
    picojson::object source;
    source["comment"] = picojson::value(std::string(
        "Written by DemoData.TheInitialisationListsEveryRegisteredTable: every registered table with its demo "
        "file's version."));
    source["request"] = picojson::value(std::string("MfZyu1q9"));
    source["header"] = picojson::value(header);
    source["body"] = picojson::value(body);
    return picojson::value(source);
}

bool packArchive(const std::string& manifest, const std::string& out, std::string* why) {
    return cri::packManifest(manifest, out, [](uint8_t* data, size_t size, const std::string& name) {
        scrambleBuffer(data, static_cast<int64_t>(size), name);
    }, why);
}

const char* const kArchives[] = {"common", "resources", "layout", "effectfiles", "story"};

// Writes (when rewriting) and compares one output of a description.
void expectOutput(const std::string& file, const std::string& bytes) {
    if (rewriting()) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
        ASSERT_TRUE(tv2test::writeFile(file, bytes)) << file;
    }
    EXPECT_TRUE(readText(file) == bytes) << file << " differs from its description; rewrite with TV2_WRITE_FIXTURES=1";
}

// Every archive path of the manifests.
std::set<std::string> archivePaths() {
    std::set<std::string> paths;
    for (const char* name : kArchives) {
        std::istringstream lines(readText(demoDir("base/") + name + ".manifest"));
        std::string line;
        while (std::getline(lines, line)) {
            if (line.empty() || line[0] == '#') continue;
            paths.insert(line.substr(0, line.find('\t')));
        }
    }
    return paths;
}

// Writes (when rewriting) and compares the pictures of a description file
// under a directory; how many it describes.
int writePictures(const std::string& description, const std::string& dir, bool scrambled = false) {
    std::istringstream lines(readText(description));
    std::string line;
    int pictures = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        demodata::Picture picture;
        std::string why;
        EXPECT_TRUE(demodata::parsePicture(line, &picture, &why)) << why;
        const std::vector<uint8_t> bytes = demodata::encode(picture.name, demodata::drawPicture(picture));
        std::string file(bytes.begin(), bytes.end());
        if (scrambled) FileCrypt::encode(file.data(), file.size());
        expectOutput(dir + picture.name, file);
        ++pictures;
    }
    return pictures;
}

// Writes (when rewriting) and compares the effect textures of
// textures.src.txt in a directory; how many it describes.
int writeEffectTextures(const std::string& dir) {
    std::istringstream lines(readText(dir + "textures.src.txt"));
    std::string line;
    int textures = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        demodata::EffectTexture texture;
        std::string why;
        EXPECT_TRUE(demodata::parseEffectTexture(line, &texture, &why)) << why;
        const std::vector<uint8_t> bytes = demodata::encodeEffectTexture(texture);
        expectOutput(dir + texture.name + ".dds", std::string(bytes.begin(), bytes.end()));
        ++textures;
    }
    return textures;
}

std::vector<demodata::Sheet> demoSheets() {
    std::vector<demodata::Sheet> sheets;
    std::string why;
    EXPECT_TRUE(demodata::parseSheets(readText(demoDir("base/sheets.src.txt")), &sheets, &why)) << why;
    return sheets;
}

// The base archives of the default run: the pictures and sheets are written
// from their descriptions, then each manifest is packed; all compared byte for byte.
// The repetition count's slider runs from 1 to the constant: without it the
// demo offered one run only.
TEST(DemoData, TheDefinesLetAMissionRepeatMoreThanOnce) {
    const std::string text = readText(demoDir("resource/mst/define_mst.src.jsonl"));
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found,
                                  std::regex(R"re("L5PdynB7":"DEFAULT_MISSION_REPEAT_CNT"[^}]*"Zty6Gi30":"([0-9]+)")re")))
        << "DEFAULT_MISSION_REPEAT_CNT is missing";
    EXPECT_GT(std::stoi(found[1].str()), 1);
}

TEST(DemoData, TheBaseArchivesSayWhatTheirSourcesSay) {
    const std::string base = demoDir("base");
    EXPECT_GT(writePictures(base + "/images.src.txt", base + "/src/"), 40);
    EXPECT_EQ(writePictures(demoDir("resource/images.src.txt"), demoDir("resource/")), 7) << "the banner pictures";
    EXPECT_EQ(writePictures(demoDir("resource/scrambled.src.txt"), demoDir("resource/"), true), 1)
        << "the combo cut-in's flash";
    // The effects-engine packages, from their readable descriptions.
    for (const char* package : {"effect/xqb_cutin_burst.vfxb", "effect/ui_partner_heart01.vfxb", "effect/fx_simple.vfxb",
                                "effect/fx_sprite.vfxb", "effect/fx_line.vfxb", "effect/fx_laser.vfxb",
                                "effect/fx_quad.vfxb", "effect/fx_trail.vfxb",
                                "effect/fx_emitters.vfxb",
                                "effect/fx_polygon.vfxb",
                                "effect/fx_ring.vfxb", "effect/fx_model.vfxb", "effect/fx_mass.vfxb",
                                "effect/fx_axis_trail.vfxb", "effect/fx_cross_trail.vfxb",
                                "effect/fx_polyline_axis.vfxb", "effect/fx_polyline_path.vfxb",
                                "effect/fx_polyline_links.vfxb"})
        expectOutput(base + "/src/" + package, effects_test::VfxbFromText(readText(base + "/src/" + package + ".txt")));
    EXPECT_EQ(writeEffectTextures(base + "/src/effect/"), 4)
        << "the effect demos' dot, sprite frames, beam and flip-book";
    EXPECT_EQ(writePictures(demoDir("assets/images.src.txt"), demoDir("assets/")), 1) << "the edit box's default frame";
    std::string line;
    const auto sheets = demoSheets();
    EXPECT_EQ(sheets.size(), 79u)
        << "the five common sheets, the status bar's, the connect animation's, the controls scene's, the home screen's, the thumbnails scene's, the gauges scene's two and its three animations', the story's script sheet, the unit views scene's, the story's mypage sheet, the unit lists' four and their sort dialog's (which the story also loads), the header's, the footer's, the views scene's, the bad-state animations' the sphere choice's, the fusion result animations', the six of the mission result steps and the unit detail page's library sheet and the battle host's quest and arena sheets and the result's rank-up animations' and the arena top's arena2 and the arena's two animations' and the obtained presentations' three and the challenge stars' and the final result's line arrivals' and the party-combo games' xqbtrigger and the arena records' menu sheet and the defence games' packages' texture and the profile card's player sheet and the ranking score step's animations' and the summon result's and the summon gate's and magic circle's animations' and the present box's mail sheet and the combo grade words' sheet and the fairy and thunder games' two and the notice list's info sheet and the summoner screens' skill rows' sheet and the arms skill learning's animation's and the partner screens' sheet and the achievement books' sheet and their completion seal's and the factory menu's and the storage top's and the QB cut-ins' element effects' and the demo sliding puzzle's and the side games' clear and time-up animations' and the card arena's QB cut-in plates' and the demo code puzzle's and the party edit button's gate sheet and the laboratory screens' lab sheet and the administration's and the shop's and the dedications' achievement sheet and the sound room's playing mark's and the battle's flick guide's";
    for (const demodata::Sheet& sheet : sheets) {
        const demodata::PackedSheet packed = demodata::packSheet(sheet);
        expectOutput(base + "/src/" + sheet.plist, packed.plist);
        const std::string png = sheet.plist.substr(0, sheet.plist.size() - 6) + ".png";
        expectOutput(base + "/src/" + png, std::string(packed.png.begin(), packed.png.end()));
    }
    std::istringstream fonts(readText(base + "/fonts.src.txt"));
    int fontCount = 0;
    while (std::getline(fonts, line)) {
        if (line.empty() || line[0] == '#') continue;
        demodata::Font font;
        std::string why;
        ASSERT_TRUE(demodata::parseFont(line, &font, &why)) << why;
        const demodata::PackedFont packed = demodata::packFont(font);
        expectOutput(base + "/src/" + font.fnt, packed.fnt);
        expectOutput(base + "/src/" + font.fnt.substr(0, font.fnt.size() - 4) + ".png",
                     std::string(packed.png.begin(), packed.png.end()));
        ++fontCount;
    }
    EXPECT_EQ(fontCount, 20) << "the status bar's clock font, the count badges' two, the header's three number colours and its timer font, the views scene's two, the unit panels' numbers, the battle's wave banner's two, damage and recovery numbers, one font for the battle's turn counter and the drop step's item counts, and the status sheet's parameters, and the defence games' start count, and the side games' timer, and the crafting windows' two one-width fonts (the wider one also the Zod dedication's points)";
    tv2test::ScopedTempDir dir;
    for (const char* name : kArchives) {
        const std::string manifest = base + "/" + name + ".manifest";
        const std::string archive = base + "/" + name + ".cpk";
        std::string why;
        if (rewriting()) {
            ASSERT_TRUE(packArchive(manifest, archive, &why)) << why;
        }
        ASSERT_TRUE(packArchive(manifest, dir.file("packed.cpk"), &why)) << why;
        EXPECT_EQ(readText(archive), readText(dir.file("packed.cpk"))) << archive << " differs from its manifest";
    }
}

// A sheet's plist reads back with each frame where the packer put it, and
// no two frames overlap in the texture.
TEST(DemoData, EverySheetFrameHasItsOwnPlaceInItsTexture) {
    for (const demodata::Sheet& sheet : demoSheets()) {
        engine::PlistValue root = engine::PlistValue::parse(demodata::packSheet(sheet).plist);
        ASSERT_TRUE(root["frames"].isDictionary()) << sheet.plist;
        EXPECT_EQ(root["frames"].asDictionary().size(), sheet.frames.size()) << sheet.plist << ": a frame named twice";
        std::vector<std::array<int, 4>> rects;
        for (const demodata::Picture& f : sheet.frames) {
            std::array<int, 4> r{};
            ASSERT_EQ(std::sscanf(root["frames"][f.name]["frame"].asString().c_str(), "{{%d,%d},{%d,%d}}", &r[0], &r[1],
                                  &r[2], &r[3]), 4) << f.name;
            EXPECT_EQ(r[2], f.width) << f.name;
            EXPECT_EQ(r[3], f.height) << f.name;
            for (const auto& o : rects) {
                const bool apart = r[0] + r[2] <= o[0] || o[0] + o[2] <= r[0] || r[1] + r[3] <= o[1] || o[1] + o[3] <= r[1];
                EXPECT_TRUE(apart) << f.name << " overlaps another frame of " << sheet.plist;
            }
            rects.push_back(r);
        }
    }
}

// Words placed by "TEXT@x,y" each stand at their own top left: ink there,
// none where a centred label would stand; a word without a place is centred.
TEST(DemoData, PlacedWordsStandWhereTheirLabelPutsThem) {
    demodata::Picture p;
    std::string why;
    ASSERT_TRUE(demodata::parsePicture("p.png 200 100 text 255 0 0 HP@4,4 ATK@4,70", &p, &why)) << why;
    const demodata::Canvas canvas = demodata::drawPicture(p);
    auto redIn = [&](int x0, int y0, int w, int h) {
        int red = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const uint8_t* px = &canvas.rgba[(static_cast<size_t>(y) * canvas.width + x) * 4];
                red += px[0] == 255 && px[1] == 0 && px[3] == 255;
            }
        return red;
    };
    EXPECT_GT(redIn(4, 4, 33, 21), 20) << "HP at its place";
    EXPECT_GT(redIn(4, 70, 51, 21), 20) << "ATK at its place";
    EXPECT_EQ(redIn(60, 30, 140, 40), 0) << "nothing in the middle";
    ASSERT_TRUE(demodata::parsePicture("p.png 200 100 text 255 0 0 HP@4", &p, &why)) << why;
    const demodata::Canvas centred = demodata::drawPicture(p);
    int middle = 0;
    for (int y = 30; y < 70; ++y)
        for (int x = 40; x < 160; ++x) middle += centred.rgba[(static_cast<size_t>(y) * centred.width + x) * 4] == 255;
    EXPECT_GT(middle, 20) << "a word without a place is a centred label";
}

// A label is drawn: the picture holds ink of the label's colour, and a
// different label gives a different picture.
// A letter the set lacks draws as a hollow box: on a star, a coin or a
// caption it reads as a missing character.
TEST(DemoData, EveryLabelOfTheSheetsAndPicturesIsInTheLetterSet) {
    std::vector<std::pair<std::string, std::string>> labels;
    for (const demodata::Sheet& sheet : demoSheets())
        for (const demodata::Picture& frame : sheet.frames) labels.emplace_back(sheet.plist + " " + frame.name, frame.label);
    for (const char* description : {"base/images.src.txt", "resource/images.src.txt", "assets/images.src.txt"}) {
        std::istringstream lines(readText(demoDir(description)));
        std::string line, why;
        while (std::getline(lines, line)) {
            if (line.empty() || line[0] == '#') continue;
            demodata::Picture picture;
            if (demodata::parsePicture(line, &picture, &why)) labels.emplace_back(picture.name, picture.label);
        }
    }
    ASSERT_GT(labels.size(), 100u);
    // A placed label's words carry their places ("HP@12,127").
    const std::regex place("@[0-9]+,[0-9]+");
    for (const auto& [name, label] : labels)
        for (char letter : std::regex_replace(label, place, ""))
            EXPECT_TRUE(demodata::drawsLetter(letter)) << name << ": '" << letter << "' in \"" << label << "\"";
}

TEST(DemoData, ALabelIsDrawnIntoItsPicture) {
    demodata::Picture a;
    std::string why;
    ASSERT_TRUE(demodata::parsePicture("a.png 120 40 text 255 0 0 OK", &a, &why)) << why;
    const demodata::Canvas canvas = demodata::drawPicture(a);
    int red = 0;
    for (size_t i = 0; i < canvas.rgba.size(); i += 4) red += canvas.rgba[i] == 255 && canvas.rgba[i + 3] == 255;
    EXPECT_GT(red, 40);
    demodata::Picture b = a;
    b.label = "NO";
    EXPECT_NE(demodata::drawPicture(b).rgba, canvas.rgba);
    for (const char* bad : {"a.png 0 4 fill 1 2 3", "a.png 4 4 swirl 1 2 3", "a.png 4 4 gradient 1 2 3", "a.png 4"}) {
        EXPECT_FALSE(demodata::parsePicture(bad, &a, &why)) << bad;
    }
    std::vector<demodata::Sheet> sheets;
    EXPECT_FALSE(demodata::parseSheets("a.png 4 4 fill 1 2 3\n", &sheets, &why)) << "a frame before any sheet";
    EXPECT_FALSE(demodata::parseSheets("sheet a.png\n", &sheets, &why));
}

// The sources of the start-up road's screens: the start-up, home and account
// screens and the dialogs, bar and buttons they show.
std::vector<std::string> roadSources() {
    const std::string classes = demoDir("../Classes/");
    std::vector<std::string> files;
    for (const char* dir : {"startup", "home", "account"}) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(classes + dir, ec)) {
            files.push_back(entry.path().string());
        }
    }
    for (const char* file : {"scene/ConfirmScene.cpp", "scene/NoticeScene.cpp", "scene/StatusBar.cpp", "scene/StatusBar.h",
                             "scene/ConnectScene.cpp", "scene/LoadingScene.cpp", "ui/SpriteButton.h",
                             "ui/SystemWindow.cpp", "ui/ConnectEffectManager.cpp"}) {
        files.push_back(classes + file);
    }
    return files;
}

// The text keys a source reads by name: getText("KEY").
std::vector<std::string> textKeys(const std::string& text) {
    std::vector<std::string> keys;
    const std::string call = "getText(\"";
    for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
        const size_t start = at + call.size();
        const size_t end = text.find('"', start);
        if (end != std::string::npos) keys.push_back(text.substr(start, end - start));
    }
    return keys;
}

// The quoted picture, package and layout names of a source text.
std::vector<std::string> quotedFileNames(const std::string& text) {
    std::vector<std::string> names;
    for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        const std::string name = text.substr(open + 1, close - open - 1);
        const bool plain = !name.empty() && name.find_first_not_of(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_/.-") == std::string::npos;
        const size_t dot = name.rfind('.');
        const std::string ext = dot == std::string::npos ? "" : name.substr(dot);
        if (plain && (ext == ".png" || ext == ".jpg" || ext == ".ssbp" || ext == ".csv")) {
            names.push_back(name);
            open = close;
        }
    }
    return names;
}

// The clock font's glyph table reads: every letter with its own rectangle
// inside the texture, and its letter named for the game's glyph table.
TEST(DemoData, TheClockFontReadsWithEveryLetter) {
    demodata::Font font;
    std::string why;
    ASSERT_TRUE(demodata::parseFont("font/a.fnt 4 255 255 255 0123456789:", &font, &why)) << why;
    const demodata::PackedFont packed = demodata::packFont(font);
    auto config = engine::BMFontConfiguration::parse(packed.fnt, "font/", &why);
    ASSERT_TRUE(config) << why;
    float lastX = -1;
    for (char c : font.letters) {
        const engine::BMFontConfiguration::Glyph* glyph = config->glyph(static_cast<unsigned char>(c));
        ASSERT_TRUE(glyph) << c;
        EXPECT_GT(glyph->rect.origin.x, lastX) << c;
        EXPECT_LE(glyph->rect.origin.x + glyph->rect.size.width, config->getScaleW()) << c;
        lastX = glyph->rect.origin.x;
        // The game's glyph table files each line by its letter="c".
        EXPECT_NE(packed.fnt.find(std::string("letter=\"") + c + "\"\n"), std::string::npos) << c;
    }
    EXPECT_FALSE(demodata::parseFont("font/a.png 4 1 2 3 01", &font, &why));
    EXPECT_FALSE(demodata::parseFont("font/a.fnt 0 1 2 3 01", &font, &why));
}

// What the start-up road's screens name: each picture path lies in a base
// archive, each frame name is a frame of a demo sheet.
TEST(DemoData, EveryPictureTheRoadNamesIsInTheData) {
    std::set<std::string> frames;
    for (const demodata::Sheet& sheet : demoSheets()) {
        for (const demodata::Picture& f : sheet.frames) frames.insert(f.name);
        // A sheet loaded by its plist and texture names its texture too.
        if (sheet.plist.size() > 6 && sheet.plist.compare(sheet.plist.size() - 6, 6, ".plist") == 0)
            frames.insert(sheet.plist.substr(0, sheet.plist.size() - 6) + ".png");
    }
    const std::set<std::string> paths = archivePaths();
    int names = 0;
    for (const std::string& file : roadSources()) {
        for (const std::string& name : quotedFileNames(readText(file))) {
            // Bitmap fonts are not part of the demo; "/x" is a suffix test and
            // ".png" the end of a name the code puts together.
            if (name[0] == '/' || name[0] == '.' || name.compare(0, 5, "font/") == 0) continue;
            ++names;
            // A layout or a package at the archive root is a path, not a frame.
            const bool layout = (name.size() > 4 && name.compare(name.size() - 4, 4, ".csv") == 0) ||
                                (name.size() > 5 && name.compare(name.size() - 5, 5, ".ssbp") == 0);
            if (name.find('/') == std::string::npos && !layout) {
                EXPECT_TRUE(frames.count(name)) << file << " names the frame " << name << ", in no demo sheet";
            } else {
                EXPECT_TRUE(paths.count(name)) << file << " names " << name << ", in no demo base archive";
            }
        }
    }
    EXPECT_GT(names, 30);
}

// The item box, its sort dialog and the item and sphere pop-ups name only
// pictures, layouts and texts the demo holds.
TEST(DemoData, EveryPictureLayoutAndTextTheItemBoxNamesIsInTheData) {
    std::set<std::string> frames;
    for (const demodata::Sheet& sheet : demoSheets()) {
        for (const demodata::Picture& f : sheet.frames) frames.insert(f.name);
        if (sheet.plist.size() > 6 && sheet.plist.compare(sheet.plist.size() - 6, 6, ".plist") == 0)
            frames.insert(sheet.plist.substr(0, sheet.plist.size() - 6) + ".png");
    }
    const std::set<std::string> paths = archivePaths();
    const std::string classes = demoDir("../Classes/item/");
    const std::string texts = readText(demoDir("base/src/text/text_en.csv"));
    int names = 0, keys = 0;
    for (const char* file : {"ItemListBaseScene.cpp", "ItemListBaseScene.h", "ItemDetailScene.cpp", "ItemDetailScene.h",
                             "ItemSortScene.cpp", "SphereItemDetailScene.cpp", "SphereItemDetailScene.h"}) {
        const std::string text = readText(classes + file);
        for (const std::string& name : quotedFileNames(text)) {
            // "1.png" and "2.png" end the tab labels' names (checked below).
            if (name[0] == '/' || name[0] == '.' || name.compare(0, 5, "font/") == 0 ||
                std::isdigit(static_cast<unsigned char>(name[0])))
                continue;
            ++names;
            if (name.find('/') == std::string::npos) {
                EXPECT_TRUE(frames.count(name)) << file << " names the frame " << name << ", in no demo sheet";
            } else {
                EXPECT_TRUE(paths.count(name)) << file << " names " << name << ", in no demo base archive";
            }
        }
        for (const std::string& key : textKeys(text)) {
            ++keys;
            EXPECT_NE(texts.find("\n" + key + ","), std::string::npos) << file << " reads the text " << key;
        }
    }
    // The names the code puts together: tab labels and rarity buttons.
    for (int tab = 0; tab < 3; ++tab)
        for (bool selected : {true, false})
            EXPECT_TRUE(frames.count(ItemListBaseScene::getTabLabelTextureName(tab, selected))) << tab << selected;
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(frames.count("sort_star_" + std::to_string(i) + ".png")) << i;
    for (const char* layout : {"layout/sort/ItemSort.csv", "layout/sort/ItemFilter.csv", "layout/sort/SortFilterBase.csv",
                               "layout/sort/BaseFilterArea.csv"})
        EXPECT_TRUE(paths.count(layout)) << layout;
    EXPECT_GT(names, 20);
    EXPECT_EQ(keys, 1);
}

// The size in a PNG's header.
bool pngSize(const std::string& bytes, int* w, int* h) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return false;
    auto at = [&bytes](size_t i) {
        return static_cast<int>(static_cast<uint8_t>(bytes[i]) << 24 | static_cast<uint8_t>(bytes[i + 1]) << 16 |
                                static_cast<uint8_t>(bytes[i + 2]) << 8 | static_cast<uint8_t>(bytes[i + 3]));
    };
    *w = at(16);
    *h = at(20);
    return true;
}

// The sprite-animation packages read, hold the animations the road plays,
// and their textures lie beside them in the archive; the login's two are
// played to their end before it goes on, so they stay under a second.
// The effects-engine packages the screens play are packed under the names
// they ask for, each naming itself by its file's stem.
TEST(DemoData, TheEffectPackagesTheScreensPlayArePacked) {
    const std::set<std::string> paths = archivePaths();
    for (const std::string name : {SummonerTameScene::HEART_EFFECT}) {
        EXPECT_TRUE(paths.count(name)) << name << " is in no base archive";
        const std::string bytes = readText(demoDir("base/src/effect/") + name);
        const std::string stem = name.substr(0, name.rfind('.'));
        EXPECT_NE(bytes.find(stem), std::string::npos) << name << " is no package of its own name";
    }
}

TEST(DemoData, TheAnimationPackagesHoldTheRoadsAnimations) {
    const std::set<std::string> paths = archivePaths();
    const struct {
        const char* file;
        std::vector<const char*> animations;
        bool short_;
    } packages[] = {
        {"spritestudio/title/title_animation.ssbp", {"title_animation/anime"}, false},
        {"spritestudio/common/common.ssbp", {"touch_screen/anime", "new/anime", "item_composition/anime", "sufia_composition/anime"}, false},
        {"spritestudio/common/common_connecting.ssbp", {"common_emblem/anime", "common_loading/anime", "common_connecting/anime"}, true},
        {"spritestudio/battle/gauge/gauge_full.ssbp", {"gauge_full_xqb/anime"}, false},
        {"spritestudio/battle/xqb/xqb_burst_text.ssbp", {"text_fx_xqb/anime", "text_fx_burst/anime"}, false},
        {"spritestudio/battle/xqb/xqb_cutin_fx.ssbp", {"cutin_front/anime", "cutin_back/anime"}, false},
        {"xqb_action.ssbp", {"x_sword_gauge_energy/anime", "x_sword_border_glow/anime"}, false},
        {"minigame_animation.ssbp", {"minigame_clear/anime"}, false},
        {"spritestudio/battle/game_over/game_over.ssbp", {"time_up/anime"}, false},
        {BattleManager::FLICK_NAVI_FILE,
         {"gbsa/anime", "sbg/anime", "gba/anime", "gb/anime", "sga/anime", "sg/anime", "ga/anime", "g/anime"},
         false},
        {BattleManager::FLICK_NAVI_TUTORIAL_FILE, {"qb/anime", "alt/anime"}, false},
        {"spritestudio/battle/gauge/gauge_full.ssbp",
         {"gauge_full_qb_blink/anime", "gauge_full_sqb_blink/anime", "gauge_full_qb_fx1/anime", "gauge_full_qb_fx2/anime",
          "gauge_full_qb_fx3/anime", "gauge_full_sqb_fx1/anime", "gauge_full_sqb_fx2/anime", "gauge_full_sqb_fx3/anime"},
         false},
        {"battle_unit_status.ssbp",
         {"unit_paralysis/anime", "unit_curse/anime", "unit_charm/anime", "unit_confusion/anime", "unit_restraint/anime",
          "unit_oblivion_qb/anime", "unit_oblivion_sqb/anime", "unit_oblivion_xqb/anime", "unit_oblivion_alt/anime",
          "unit_oblivion_ls/anime"},
         false},
        {"unit_animation.ssbp",
         {"unit_intensification/anime", "unit_text_result1/anime", "unit_text_result2/anime", "unit_text_result3/anime",
          "unit_levelup/anime", "unit_bonuspoint_get/anime", "unit_enchant_open/anime", "unit_sqb_open/anime",
          "unit_wsphere_open/anime", "unit_levelup_qb/anime", "unit_levelup_sqb/anime", "unit_arrangement/anime"},
         false},
        {"spritestudio/battle_text/battle_text.ssbp",
         {"battleresult_rankup/anime", "battleresult_rankup_header/anime", "complete/anime", "bonus/anime"},
         false},
        {"quest_star.ssbp", {"star_in/anime", "star_loop/anime", "star_complete_in/anime", "star_complete_loop/anime"}, false},
        {"unit_get.ssbp", {"silver/anime", "gold/anime", "red/anime", "rainbow/anime"}, false},
        {"enchant_get.ssbp", {"enchant_get/anime"}, false},
        {"library_music.ssbp", {"music/anime"}, false},
        {"book_complete.ssbp",
         {"book_complete_record/anime", "book_complete_summoner/anime", "book_complete_events/anime",
          "book_complete_battle/anime", "book_complete_arena/anime", "book_complete_story/anime"},
         false},
        {"magic_circle_rotation.ssbp",
         {"silver_back/anime", "gold_back/anime", "red_back/anime", "rainbow_back/anime"},
         false},
        {"unit_evolution.ssbp", {"unit_evo_raritystar/anime", "unit_text_evo/anime"}, false},
        {"lab_result_animation.ssbp", {"lab_rankup/anime", "lab_recordupdate/anime"}, false},
        {"summon_gate.ssbp",
         {"silver_in/anime", "gold_in/anime", "red_in/anime", "silver_open/anime", "gold_open/anime", "red_open/anime",
          "fx_smoke/anime", "fx_smokegold/anime", "fx_smokered/anime", "fx_smokerainbow/anime"},
         false},
        {"unit_summons_confirmed.ssbp", {"summons_magiccircle_first/anime"}, false},
        {"spritestudio/arena/arena_vs.ssbp",
         {"vs_panel/anime", "vs_frame/anime", "vs_round_1/anime", "vs_round_2/anime", "vs_round_3/anime",
          "vs_round_4/anime", "vs_round_5/anime"},
         false},
        {"spritestudio/arena/arena_text.ssbp",
         {"round_1/anime", "round_2/anime", "round_3/anime", "round_4/anime", "round_5/anime", "arena_turn_end/anime",
          "arena_win/anime", "arena_lose/anime", "rannyu/anime"},
         false},
        {"spritestudio/arena/arena_result_last.ssbp",
         {"arena_result_frame_light/anime", "arena_result_down_txt/anime"},
         false},
        {"spritestudio/battle/defence/defence_fairy.ssbp",
         {"fairy_guide/anime", "fairy_meadow/anime", "fairy_appear/anime", "decoy_appear/anime", "fairy_hover/anime",
          "decoy_hover/anime", "fairy_touched/anime", "fairy_leave/anime", "fairy_touch/anime"},
         false},
        {"qb_base_fx_fire.ssbp", {"qb_fire/anime", "sqb_fire/anime", "sqb_fire_back/anime"}, false},
        {"qb_base_fx_water.ssbp", {"qb_water/anime", "sqb_water/anime", "sqb_water_back/anime"}, false},
        {"qb_base_fx_tree.ssbp", {"qb_tree/anime", "sqb_tree/anime", "sqb_tree_back/anime"}, false},
        {"qb_base_fx_thunder.ssbp", {"qb_thunder/anime", "sqb_thunder/anime", "sqb_thunder_back/anime"}, false},
        {"qb_base_fx_light.ssbp", {"qb_light/anime", "sqb_light/anime", "sqb_light_back/anime"}, false},
        {"qb_base_fx_dark.ssbp", {"qb_dark/anime", "sqb_dark/anime", "sqb_dark_back/anime"}, false},
        {"spritestudio/battle/defence/defence_thunder.ssbp",
         {"thunder_guide/anime", "thunder_sky/anime", "thunder_object/anime", "thunder_bolt/anime",
          "thunder_damage/anime"},
         false},
    };
    for (const auto& package : packages) {
        EXPECT_TRUE(paths.count(package.file)) << package.file << " is in no base archive";
        const std::string text = readText(demoDir("base/src/") + package.file);
        std::string why;
        const auto project = ss::readProject(text.data(), text.size(), &why);
        ASSERT_TRUE(project) << package.file << ": " << why;
        const std::string folder = std::string(package.file).substr(0, std::string(package.file).rfind('/') + 1);
        for (const ss::CellMap& map : project->cellMaps) {
            EXPECT_TRUE(paths.count(folder + map.image)) << package.file << ": texture " << map.image << " not packed";
        }
        for (const ss::Cell& cell : project->cells) {
            const std::string image = project->cellMaps[static_cast<size_t>(cell.map)].image;
            int w = 0, h = 0;
            ASSERT_TRUE(pngSize(readText(demoDir("base/src/") + folder + image), &w, &h)) << image;
            EXPECT_LE(cell.x + cell.width, w) << package.file << ": cell " << cell.name << " leaves its texture";
            EXPECT_LE(cell.y + cell.height, h) << package.file << ": cell " << cell.name << " leaves its texture";
        }
        for (const char* name : package.animations) {
            const ss::Animation* animation = project->findAnimation(name);
            ASSERT_TRUE(animation) << package.file << " lacks " << name;
            EXPECT_FALSE(animation->parts.empty()) << name;
            if (package.short_) {
                EXPECT_LT(animation->frameCount, animation->fps) << name << " runs a second or more";
            }
        }
    }
}

// The thunder and fairy games' effect rows each name an animation of their
// stand-in packages; the figures pop up in under half a second, so a figure
// that comes in the last moments of the play can still be touched.
TEST(DemoData, TheThunderAndFairyEffectRowsNameTheirStandInAnimations) {
    const int ids[] = {40000000, 40000100, 40000300, 40000500, 40000600, 40020000, 40020100,
                       40020200, 40020300, 40020400, 40020500, 40020600, 40020700, 40020800};
    std::map<std::string, std::string> files;  // id -> "package,animation"
    std::istringstream rows(readText(demoDir("resource/mst/effect_mst.src.jsonl")));
    std::string line;
    while (std::getline(rows, line)) {
        if (line.empty() || line[0] != '{') continue;
        picojson::value row;
        ASSERT_TRUE(picojson::parse(row, line).empty()) << line;
        const picojson::object& o = row.get<picojson::object>();
        EXPECT_EQ(files.count(o.at("1TED5ZSi").get<std::string>()), 0u) << "one row an id: " << line;
        if (o.at("jeR2rN3V").get<std::string>() == "3") files[o.at("1TED5ZSi").get<std::string>()] = o.at("Heg8ZDQ7").get<std::string>();
    }
    const std::set<std::string> paths = archivePaths();
    for (int id : ids) {
        const auto it = files.find(std::to_string(id));
        ASSERT_NE(it, files.end()) << id << " has no sprite-animation row";
        const size_t comma = it->second.find(',');
        ASSERT_NE(comma, std::string::npos) << it->second;
        const std::string package = it->second.substr(0, comma), name = it->second.substr(comma + 1);
        EXPECT_TRUE(paths.count(package)) << package << " is in no base archive";
        const std::string text = readText(demoDir("base/src/") + package);
        std::string why;
        const auto project = ss::readProject(text.data(), text.size(), &why);
        ASSERT_TRUE(project) << package << ": " << why;
        const ss::Animation* animation = project->findAnimation(name);
        ASSERT_TRUE(animation) << id << ": " << package << " lacks " << name;
        if (id == 40020600 || id == 40020700)
            EXPECT_LT(2 * animation->frameCount, animation->fps) << id << " appears in half a second or more";
    }
}

// The sound configuration, the built-in cue sheet and the music lie in the
// demo's resource directory; the music cue sheets and the banner pictures
// are downloaded resources too: each resource row's file lies where the
// resource server serves it.
TEST(DemoData, TheSoundFilesReadAndEveryResourceRowHasItsFile) {
    EXPECT_EQ(readText(demoDir("assets/tv2_sound.acf")).compare(0, 8, "TV2ACF 1"), 0);
    std::vector<CriAtomExCueInfo> cues;
    std::vector<std::string> names;
    std::string why;
    ASSERT_TRUE(cri::parseCueSheet(readText(demoDir("assets/BUILTIN.acb")), cues, names, &why)) << why;
    std::set<int> ids;
    for (const auto& cue : cues) ids.insert(cue.id);
    for (int id : {1, 2, 3}) EXPECT_TRUE(ids.count(id)) << "built-in sound " << id << " (tap, OK, cancel)";

    // The title and initialisation screens play their music from the app's
    // resources; the same cue sheets are downloadable files too, copied from there.
    for (const char* music : {"TV2_029_scr_korv.acb", "TV2_009_qst_top.acb"}) {
        expectOutput(demoDir("resource/sound/") + music, readText(demoDir("assets/") + music));
    }
    mstfixture::Source source;
    ASSERT_TRUE(mstfixture::readSource(demoDir("resource/mst/resource_mst.src.jsonl"), &source, &why)) << why;
    std::set<std::string> files;
    for (const std::string& text : source.lines) {
        picojson::value row;
        ASSERT_EQ(picojson::parse(row, text), "") << text;
        const std::string name = row.get("wKo1k2SA").to_str();
        const std::string path = demoDir("resource/") + row.get("bF24omZY").to_str() + "/" + name;
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << "resource row " << name << ": nothing at " << path;
        files.insert(name);
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".acb") == 0) {
            ASSERT_TRUE(cri::parseCueSheet(readText(path), cues, names, &why)) << path << ": " << why;
            ASSERT_FALSE(cues.empty()) << path;
            if (name == "SE.acb") {
                // The common sound effects, by cue id: the home reel's slot change.
                std::set<int> effects;
                for (const auto& cue : cues) effects.insert(cue.id);
                EXPECT_TRUE(effects.count(7)) << path << ": the reel's slot sound";
                for (int id : {38, 39, 40, 41, 42, 43}) EXPECT_TRUE(effects.count(id)) << path << ": the puzzles' sound " << id;
                continue;
            }
            if (name == "JINGLE.acb") {
                // An obtained unit's presentation plays one of three by its rarity, once.
                for (int id : {1, 2, 3}) {
                    const auto cue = std::find_if(cues.begin(), cues.end(), [id](const auto& c) { return c.id == id; });
                    ASSERT_NE(cue, cues.end()) << path << ": jingle " << id;
                    EXPECT_FALSE(cue->loop) << path << ": jingle " << id;
                }
                continue;
            }
            EXPECT_EQ(cues[0].id, 0) << path << ": music plays cue 0";
            EXPECT_TRUE(cues[0].loop) << path;
        }
    }
    for (const char* music :
         {"TV2_029_scr_korv.acb", "TV2_009_qst_top.acb", "TV2_011_home.acb", "bgm_battle_01.acb", "SE.acb", "JINGLE.acb"})
        EXPECT_TRUE(files.count(music)) << music;
    // The banner lists show their pictures from local storage: the login fetches each.
    ASSERT_TRUE(mstfixture::readSource(demoDir("resource/mst/banner_mst.src.jsonl"), &source, &why)) << why;
    std::set<std::string> kinds;
    for (const std::string& text : source.lines) {
        picojson::value row;
        ASSERT_EQ(picojson::parse(row, text), "") << text;
        kinds.insert(row.get("X4mIT5Lc").to_str());
        EXPECT_TRUE(files.count(row.get("1gDkL6XR").to_str())) << "banner picture " << row.get("1gDkL6XR").to_str();
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"1", "2"})) << "official and recommended-app banners";
}

// Both text files hold every text the road reads, each as one "key,text"
// line, and the same keys.
TEST(DemoData, TheTextsHoldEveryKeyTheRoadReads) {
    const std::set<std::string> paths = archivePaths();
    std::map<std::string, std::set<std::string>> keys;
    for (const char* file : {"text/text_en.csv", "text/text_ja.csv"}) {
        EXPECT_TRUE(paths.count(file)) << file << " is in no base archive";
        std::istringstream lines(readText(demoDir("base/src/") + file));
        std::string line;
        while (std::getline(lines, line)) {
            const size_t comma = line.find(',');
            ASSERT_NE(comma, std::string::npos) << file << ": " << line;
            EXPECT_EQ(line.find(',', comma + 1), std::string::npos) << file << ": a comma ends the text early: " << line;
            EXPECT_GT(line.size(), comma + 1) << file << ": no text: " << line;
            EXPECT_TRUE(keys[file].insert(line.substr(0, comma)).second) << file << ": key twice: " << line;
        }
    }
    EXPECT_EQ(keys["text/text_en.csv"], keys["text/text_ja.csv"]);
    // Keys read through constants or a choice of two, then every key the road's sources name.
    for (const char* key : {"CONNECT_ERROR", "CONNECT_ERROR2", "MST_LOAD_FAILED", "MST_DOWNLOAD", "RESOURCE_DOWNLOAD",
                            "INITIAL_DOWNLOAD_NOTICE1", "INITIAL_DOWNLOAD_NOTICE2", "REDOWNLOAD_CONFIRM_MESSAGE",
                            "REDOWNLOAD_CONFIRM_PLAY", "REDOWNLOAD_CONFIRM_OK_MESSAGE", "HOME_EXIT_GAME_TEXT"}) {
        EXPECT_TRUE(keys["text/text_en.csv"].count(key)) << key;
    }
    int named = 0;
    for (const std::string& file : roadSources()) {
        for (const std::string& key : textKeys(readText(file))) {
            EXPECT_TRUE(keys["text/text_en.csv"].count(key)) << file << " reads the text " << key << ", in no demo text file";
            ++named;
        }
    }
    EXPECT_GT(named, 5);
}

// The questions the fusion asks before its confirmation read their texts
// through a choice of keys: each is in both tables, so none is a bare YES/NO.
TEST(DemoData, TheFusionQuestionsHaveTheirTexts) {
    for (const char* file : {"text/text_en.csv", "text/text_ja.csv"}) {
        const std::string texts = readText(demoDir("base/src/") + file);
        for (const char* key : {"UNIT_MIX_CONFIRM_RARE", "UNIT_MIX_CONFIRM_SPHERE", "UNIT_MIX_CONFIRM_RARE_SPHERE",
                                "UNIT_MIX_CONFIRM_QBUP_OVER"})
            EXPECT_NE(texts.find(std::string("\n") + key + ","), std::string::npos) << file << ": " << key;
    }
}

// The sphere choice's list scrolls above the footer of the tall screen (its
// frame 110 high at the bottom of 1136): no row runs on under the menu.
TEST(DemoData, TheSphereChoiceListEndsAboveTheFooter) {
    std::istringstream lines(readText(demoDir("base/src/layout/item/SphereEquipList.csv")));
    std::string line;
    int found = 0;
    while (std::getline(lines, line)) {
        float x = 0, y = 0, w = 0, h = 0;
        char name[64] = {};
        if (std::sscanf(line.c_str(), "%f,%f,%f,%f,%*d,%63s", &x, &y, &w, &h, name) != 5) continue;
        const std::string control = name;
        if (control != "clip_area" && control != "scroll_area" && control != "scroll_bar") continue;
        EXPECT_LE(y + h, 1136 - 110) << line;
        ++found;
    }
    EXPECT_EQ(found, 3);
}

// The fusion's operation area stands wholly above the footer of the tall
// design it is laid against (110 high at the bottom of 1136): the frame, the
// FUSE button (84 high) over the maximum-choice button (72 high).
TEST(DemoData, TheFusionOperationAreaStandsAboveTheFooter) {
    std::istringstream lines(readText(demoDir("base/src/layout/unit/UnitMix.csv")));
    std::string line;
    std::map<std::string, std::array<float, 4>> at;
    while (std::getline(lines, line)) {
        float x = 0, y = 0, w = 0, h = 0;
        char name[64] = {};
        if (std::sscanf(line.c_str(), "%f,%f,%f,%f,%*d,%63s", &x, &y, &w, &h, name) != 5) continue;
        at[name] = {x, y, w, h};
        EXPECT_LE(y + h, 1136 - 110) << line;
    }
    ASSERT_TRUE(at.count("ope_info_frame") && at.count("select_btn") && at.count("all_select_btn"));
    const float top = at["ope_info_frame"][1];
    for (const auto& [name, rect] : at) EXPECT_GE(rect[1], top) << name << " lies inside the area";
    EXPECT_LE(at["select_btn"][1] + 84, at["all_select_btn"][1]);
    EXPECT_LE(at["all_select_btn"][1] + 72, 1136 - 110);
}

// Every sheet the battle host loads at its start lies at the base archives'
// root, its texture beside it.
TEST(DemoData, TheBattleHostsSheetsAreInTheData) {
    const std::set<std::string> paths = archivePaths();
    for (const char* sheet : {"battle", "battle2", "unit", "quest", "unit2", "arena", "colorlabel"}) {
        EXPECT_TRUE(paths.count(std::string(sheet) + ".plist")) << sheet;
        EXPECT_TRUE(paths.count(std::string(sheet) + ".png")) << sheet;
    }
}

// The title and battle layouts read as controls with the names their
// screens lay out (the battle manager's field, formation places, item slots
// and panel area), inside the 640-wide interface.
TEST(DemoData, TheLayoutsNameTheirScreensControls) {
    const struct {
        const char* file;
        std::vector<const char*> controls;
    } layouts[] = {
        {"layout/title/Title.csv", {"title_logo", "title_bg", "start_btn", "info_btn", "transfer_btn"}},
        {"layout/title/TitleInfo.csv",
         {"title_bg", "back_btn", "notice_btn", "dravoaccount_btn", "inheriting_btn", "contact_btn", "downloadagain_btn",
          "official_banner"}},
        {"layout/title/layout_titleOfficialScene.csv", {"back_btn", "base_frame", "scroll_bar", "scroll_area"}},
        {"layout/title/layout_titleRecommendAppScene.csv", {"back_btn", "base_frame", "scroll_bar", "scroll_area"}},
        {"layout/battle/Battle.csv", {"player_panel_area", "enemy_hp_gage"}},
        {"layout/battleinfo/BattleInfo.csv",
         {"ui_bg", "frame_top_mask", "field_area", "effect_field_area", "unit_dot_1", "unit_dot_6", "side_dot_1",
          "side_dot_6", "pincer_dot_1", "pincer_dot_6", "auto_btn", "repeat_off_btn"}},
        {"layout/battleinfo/BattleItemInfo.csv",
         {"item_area", "item_thum0", "item_thum4", "back_ground", "icon", "item_name", "have_label", "have_cnt",
          "frame_division_line", "desc_text", "use_text_label"}},
        {"layout/battle/BattleUniqueSelect.csv", {"back_btn", "title_label", "frame", "clip_scroll_layer", "scroll_bar"}},
        {"layout/battleinfo/BattleMenu.csv",
         {"button_party_info", "button_give_up", "button_skill_log", "drop_reward_info", "drop_zod_text",
          "drop_unit_text", "drop_item_text", "auto_label", "auto_qb_btn", "auto_sqb_btn", "auto_treasure_btn",
          "challenge_area"}},
        {"layout/battleinfo/BattleHelpTop.csv", {"help_frame"}},
        {"layout/battleinfo/BattleHelpImage.csv", {"ok_btn", "image_pos", "scroll_area", "scroll_bar", "clip_area"}},
        {"layout/mission/layout_mission_gameover.csv", {"unit_num", "item_num", "zod_num"}},
        {"layout/mission/layout_mission_giveup.csv", {"confirm_window", "confirm_text", "yes_btn", "no_btn"}},
        {"layout/battle/BattleContinue.csv", {"continue_label", "continue_message", "dia_num", "yes_btn", "no_btn"}},
        {"layout/battle/BattleCutin.csv", {"cutin_bg"}},
        {"layout/battle/BattleBuffList.csv",
         {"frame_base", "left_arrow", "right_arrow", "frame_title_player", "frame_title_enemy", "unit_attr_player",
          "unit_attr_enemy", "unit_name", "unit_thum", "buff_layout_base", "scroll_bar", "scroll_area", "clip_area"}},
        {"layout/battle/BattleBuffLayout_Pattern1.csv",
         {"center_headline", "p1_from_icon", "p1_effect_icon", "p1_center_detail_1", "p1_center_detail_2"}},
        {"layout/battle/BattleBuffLayout_Pattern2.csv", {"center_line_s"}},
        {"layout/battle/BattleBuffLayout_Pattern3.csv",
         {"p3_center_detail_hp", "p3_center_detail_atk", "p3_center_detail_def", "p3_center_detail_mdef"}},
        {"layout/skill/DrawSkillHeadLine.csv", {"skill_headline_base"}},
        {"layout/skill/DrawSkillDescLine.csv", {"skill_desc_base"}},
        {"layout/mission/MissionListParts.csv",
         {"quest_frame_base", "decoration_frame_large", "quest_complete", "mission_name", "condition_0", "condition_1",
          "quest_star_0", "quest_star_1", "quest_star_2", "loupe", "heart_large", "heart_num_label", "sword",
          "sword_num_label", "quest_questbonus", "line"}},
        {"layout/mission/AreaSelectionPlateParts.csv", {"plate_base"}},
        {"layout/mission/MissionResultRequirement.csv",
         {"challenge_label", "complete_label", "challenge_base_layer", "challenge_line", "challenge_star",
          "challenge_text", "challenge_reward", "challenge_reward_img", "scroll_area_c", "scroll_bar_c", "clip_area_c",
          "complete_base_layer", "complete_line", "complete_text", "complete_reward", "complete_treasure",
          "complete_reward_img"}},
        {"layout/mission/UIPartsPartyDeck.csv",
         {"deck_bg", "unit_icon_0", "unit_icon_1", "unit_icon_2", "unit_icon_3", "unit_icon_4", "unit_icon_5",
          "leader_skill_label", "friend_skill_label", "leader_skill_explain", "friend_skill_explain", "open_window_btn",
          "skill_line"}},
        {"layout/mission/DimentionBannerPlateParts.csv",
         {"plate_base", "lock_on_plate", "new_on_plate", "key_icon", "key_num_str"}},
        {"layout/mission/MissionCheck.csv",
         {"party_area", "party_edit_btn", "auto_party_btn", "item_area", "item_name_img", "item_edit_btn", "item_page",
          "item_page_base", "item_arrow_l", "item_arrow_r", "challenge_area", "boost_item_area", "cost_info_1_0",
          "cost_info_2_0", "cost_info_2_1", "preparation_ok_btn", "repeat_config_btn"}},
        {"layout/mission/MissionCheckParts.csv", {"boost_item_view_line", "boost_item_plate", "item_thum", "check_box"}},
        {"layout/mission/DualPartyEdit.csv",
         {"uiparts_mission_check_party_decks_1", "party_edit_btn_1", "uiparts_mission_check_party_decks_2",
          "party_edit_btn_2", "next_btn"}},
        {"layout/mission/ChallengeSmallParts.csv",
         {"challenge_small_view_line", "challenge_small_detail_btn", "challenge_small_plate",
          "challenge_small_icon_1", "challenge_small_label_1", "none_challenge_small_text"}},
        {"layout/mission/MissionCostInfo.csv", {"bg_dummy", "txt_consumption", "heart_icon", "cost_num_string"}},
        {"layout/mission/MissionCostInfoParts.csv",
         {"bg_dummy", "txt_consumption", "heart_icon", "key_icon", "cost_num_string"}},
        {"layout/party/PartyEditMain.csv",
         {"leader_change_btn", "draw_change_btn", "party_mark_area", "slide_area", "arrow_left", "arrow_right",
          "formation_bg", "party_unit0", "party_unit1", "party_unit2", "party_unit3", "party_unit4",
          "party_name_plate", "party_name", "party_name_edit"}},
        {"layout/party/PartyEditSkillWindow.csv",
         {"skill_window_base", "clip_layer", "scroll_layer", "unit_skill_small_window", "unit_skill_large_window",
          "skill_window_up_btn", "scroll_bar", "leader_skill", "leader_skill_name", "leader_skill_icon",
          "skill_desc_label", "skill_desc_line", "skill_desc_offset", "unit_skill_desc_line_offset"}},
        {"layout/party/PartyEditStatus.csv",
         {"unit_status0", "unit_status1", "unit_status2", "unit_status3", "unit_status4", "unit_leader_mark"}},
    };
    const std::set<std::string> paths = archivePaths();
    for (const auto& layout : layouts) {
        EXPECT_TRUE(paths.count(layout.file)) << layout.file << " is in no base archive";
        std::set<std::string> names;
        std::istringstream lines(readText(demoDir("base/src/") + layout.file));
        std::string line;
        while (std::getline(lines, line)) {
            LayoutControl* control = LayoutControl::createFromScript(line, 0, 0, false);
            ASSERT_TRUE(control) << layout.file << ": " << line;
            EXPECT_GE(control->rect.origin.x, 0) << line;
            EXPECT_LE(control->rect.origin.x + control->rect.size.width, 640) << line;
            EXPECT_GT(control->rect.size.width, 0) << line;
            names.insert(control->name);
            control->release();
        }
        for (const char* name : layout.controls) EXPECT_TRUE(names.count(name)) << layout.file << " lacks " << name;
    }
}

// The mission check parts find every control they record in their layout,
// so a renamed control fails here rather than as a part that draws nothing.
TEST(DemoData, TheMissionCheckPartsLayoutsHoldEveryControlTheirPartsRecord) {
    const struct {
        const char* file;
        const std::vector<std::string>* controls;
    } parts[] = {
        {"layout/mission/UIPartsPartyDeck.csv", &quest_parts::PARTY_DECK_CONTROLS},
        {"layout/mission/MissionCostInfoParts.csv", &quest_parts::MISSION_COST_INFO_CONTROLS},
        {"layout/mission/DimentionBannerPlateParts.csv", &quest_parts::DIMENTION_BANNER_PLATE_CONTROLS},
    };
    for (const auto& part : parts) {
        std::set<std::string> names;
        std::istringstream lines(readText(demoDir("base/src/") + part.file));
        std::string line;
        while (std::getline(lines, line)) {
            LayoutControl* control = LayoutControl::createFromScript(line, 0, 0, false);
            ASSERT_TRUE(control) << part.file << ": " << line;
            names.insert(control->name);
            control->release();
        }
        for (const std::string& name : *part.controls) EXPECT_TRUE(names.count(name)) << part.file << " lacks " << name;
    }
}

TEST(DemoData, EveryMasterFileSaysWhatItsSourceSays) {
    const std::string dir = demoDir("resource/mst");
    const auto sources = mstfixture::listSources(dir);
    ASSERT_FALSE(sources.empty()) << dir;
    for (const std::string& source : sources) {
        std::string why;
        // A file that already says what its source says is left as it is:
        // its ciphertext differs on every writing.
        if (rewriting() && !mstfixture::mstFixtureMatchesSource(source, dir, &why)) {
            ASSERT_TRUE(mstfixture::writeMstFile(source, dir, nullptr, &why)) << why;
        }
        EXPECT_TRUE(mstfixture::mstFixtureMatchesSource(source, dir, &why)) << why;
    }
}

// A version's file goes when the source moves on: a device given the
// directory never finds two versions of one table.
TEST(DemoData, NoMasterFileOutlivesItsSourcesVersion) {
    const auto versions = demoMasterVersions();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(demoDir("resource/mst"))) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Ver", 0) != 0 || entry.path().extension() != ".dat") continue;
        const size_t cut = name.find('_');
        ASSERT_NE(cut, std::string::npos) << name;
        const std::string id = name.substr(cut + 1, name.size() - cut - 5);
        auto it = versions.find(id);
        ASSERT_NE(it, versions.end()) << name << " has no source";
        EXPECT_EQ(name.substr(3, cut - 3), std::to_string(it->second)) << name << ": its source is at another version";
        ++files;
    }
    EXPECT_EQ(files, static_cast<int>(versions.size()));
}

TEST(DemoData, EveryRegisteredTableHasADemoFile) {
    DataMstManager::shared()->entryMstDataLoader();
    const auto versions = demoMasterVersions();
    const auto names = DataMstManager::shared()->getRegisteredNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const std::string fileId = DataMstManager::shared()->findMstDataLoader(name)->getMstFileName();
        auto it = versions.find(fileId);
        ASSERT_NE(it, versions.end()) << name << " (" << fileId << ") has no source in demo/resource/mst";
        EXPECT_GT(it->second, 0) << name << ": a version 0 table is never downloaded";
    }
}

TEST(DemoData, TheInitialisationListsEveryRegisteredTable) {
    const std::string path = demoDir("replies/initialize.src.json");
    const picojson::value expected = initializeSource();
    if (rewriting()) {
        std::ofstream(path, std::ios::binary) << expected.serialize(true);
    }
    picojson::value stored;
    ASSERT_EQ(picojson::parse(stored, readText(path)), "") << path;
    EXPECT_EQ(stored.get("body").serialize(), expected.get("body").serialize())
        << "the version list differs from the registered tables; rewrite with TV2_WRITE_FIXTURES=1";
}

TEST(DemoData, EveryReplySaysWhatItsSourceSays) {
    auto sources = gameserver::listFixtureSources(demoDir("replies"));
    // The replies the host's runs count on, one a line.
    const std::set<std::string> expected = {
        "initialize",         // initialisation
        "user_info",          // user info
        "notice_update",      // notice refresh
        "notice_read",        // the notices read, reported when the notice list is left
        "update_info",        // state refresh
        "player_update",      // player update (the records page's archive and trophy grades)
        "unit_mix",           // the demo fusion
        "unit_sell",          // the demo unit sale
        "mission_start",      // the demo missions' start
        "mission_end",        // the result road's mission end
        "friend_search",      // friend search
        "reinforcement_list", // helper list
        "arena_info",         // the arena top's info
        "deck_edit",          // the arena entry's deck save
        "exchange_shop_use",  // the Zod shop's purchase
        "effect_editor",      // the developer effect lists' current rows
        "unit_equip_sphere",  // the arena entry's sphere save
        "gacha_list",         // the summon list of the summon top and the friend summon
        "gacha_exe",          // the friend summon's draw
        "arena_battle_start", // the arena battle's start (the run's other replies are in arena-run/)
        "mail_list",          // the present box
        "follower_list",      // the follower list
        "arms_skill_info",    // the arms skill learning list's entry
        "arms_skill_learn",   // an arms skill learnt
        "arms_create",        // an arms crafted from its recipe
        "switch_update",      // switches reported seen (the recipe lists)
        "item_create",        // the recipe lists' crafts
        "friend_suggest",     // the random search's suggested players
        "unit_evo",           // the demo evolution
        "friend_apply",       // a follow from a profile
        "book_receipt",       // an achievement book's receipt
        "unit_shop_info",     // the unit shop's offers (the server's own prices too)
        "shop_use",           // a unit shop purchase the server accepts
        "gem_shop_use_1",     // the gem shop's purchases, accepted
        "trade_use_24",       // the trade list's Potions traded
        "trade_use_20",       // a trade of Arlo, refused with a server message
        "ticket_use",         // a unit summon ticket exchanged
        "quelhun_info",       // the Quelhun top's state, period and missions
        "friend_list",        // the friends' helper list the laboratory asks for
        "item_sell_1",        // a sell pop-up's first sale, accepted
        "item_sell_2",        // every later one, refused with a server message
    };
    std::set<std::string> names;
    for (const std::string& source : sources) {
        const std::string file = std::filesystem::path(source).filename().string();
        names.insert(file.substr(0, file.size() - std::string(".src.json").size()));
    }
    EXPECT_EQ(names, expected);
    const auto storyLogin = gameserver::listFixtureSources(demoDir("story-login"));
    ASSERT_EQ(storyLogin.size(), 1u) << "the user info with a scenario to play";
    sources.insert(sources.end(), storyLogin.begin(), storyLogin.end());
    const auto resumeLogin = gameserver::listFixtureSources(demoDir("resume-login"));
    ASSERT_EQ(resumeLogin.size(), 2u) << "the user info with a mission still running, and its restart";
    sources.insert(sources.end(), resumeLogin.begin(), resumeLogin.end());
    const auto partner = gameserver::listFixtureSources(demoDir("partner"));
    ASSERT_EQ(partner.size(), 1u) << "the user info with the summoners' partners";
    sources.insert(sources.end(), partner.begin(), partner.end());
    const auto evoRefused = gameserver::listFixtureSources(demoDir("unit-evo-refused"));
    ASSERT_EQ(evoRefused.size(), 1u) << "the evolution refused by a server message";
    sources.insert(sources.end(), evoRefused.begin(), evoRefused.end());
    const auto gemRefused = gameserver::listFixtureSources(demoDir("gem-refused"));
    ASSERT_EQ(gemRefused.size(), 1u) << "the gem shop purchase refused by a server message";
    sources.insert(sources.end(), gemRefused.begin(), gemRefused.end());
    const auto twoParty = gameserver::listFixtureSources(demoDir("two-party"));
    ASSERT_EQ(twoParty.size(), 1u) << "the user info playing the second deck, for the two-party road";
    sources.insert(sources.end(), twoParty.begin(), twoParty.end());
    const auto townOpen = gameserver::listFixtureSources(demoDir("town-open"));
    ASSERT_EQ(townOpen.size(), 1u) << "the user info with the town open, for the repetition options";
    sources.insert(sources.end(), townOpen.begin(), townOpen.end());
    const auto puzzleLogin = gameserver::listFixtureSources(demoDir("puzzle-login"));
    ASSERT_EQ(puzzleLogin.size(), 1u) << "the user info with the puzzle story to play";
    sources.insert(sources.end(), puzzleLogin.begin(), puzzleLogin.end());
    const auto wholeRoad = gameserver::listFixtureSources(demoDir("replies/road"));
    ASSERT_EQ(wholeRoad.size(), 2u) << "the whole road's mission start and end";
    sources.insert(sources.end(), wholeRoad.begin(), wholeRoad.end());
    // A mission's own start and end, answered in place of the shared ones
    // (the friend request road's 9001 with its helper's search and follow, the
    // bonus road's 9005, the defence road's 9011 to 9013, the combo road's 9021 and 9022,
    // the ranking runs' 9031 and 9032).
    std::set<std::string> ownMissions;
    for (const auto& entry : std::filesystem::directory_iterator(demoDir("replies"))) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name.rfind("mission-", 0) == 0) ownMissions.insert(name);
    }
    // The defence and combo roads answer only the start (their end is the shared one).
    const std::map<std::string, size_t> ownReplies = {
        {"mission-9001", 3}, {"mission-9005", 2}, {"mission-9011", 1}, {"mission-9012", 1},
        {"mission-9013", 1}, {"mission-9014", 1}, {"mission-9015", 1}, {"mission-9021", 1}, {"mission-9022", 1},
        {"mission-9031", 2}, {"mission-9032", 2}};
    std::set<std::string> expectedMissions;
    for (const auto& own : ownReplies) expectedMissions.insert(own.first);
    EXPECT_EQ(ownMissions, expectedMissions);
    for (const std::string& dir : ownMissions) {
        const auto own = gameserver::listFixtureSources(demoDir("replies/" + dir));
        ASSERT_EQ(own.size(), ownReplies.count(dir) ? ownReplies.at(dir) : 0u) << dir << ": the mission's own replies";
        sources.insert(sources.end(), own.begin(), own.end());
    }
    for (const std::string& source : sources) {
        const std::string reply = gameserver::replyPathFor(source);
        std::string why;
        // Only a reply its source no longer matches: its ciphertext differs
        // on every writing.
        if (rewriting() && !gameserver::fixtureMatchesSource(source, reply, &why)) {
            ASSERT_TRUE(gameserver::writeFixtureFile(source, reply, &why)) << why;
        }
        EXPECT_TRUE(gameserver::fixtureMatchesSource(source, reply, &why)) << why;
    }
}

// The arena run's replies, one a request of each battle (the opponent's
// start and the battle's end) and the run's end, for the host to answer in
// turn; all five battles won, the second and the fourth with a second drop
// element for the final result's drop step.
TEST(DemoData, TheArenaRunsRepliesSayWhatTheirSourcesSay) {
    const auto sources = gameserver::listFixtureSources(demoDir("arena-run"));
    ASSERT_EQ(sources.size(), 11u) << "five starts, five battle ends and the run's end";
    for (const std::string& source : sources) {
        const std::string reply = gameserver::replyPathFor(source);
        std::string why;
        if (rewriting() && !gameserver::fixtureMatchesSource(source, reply, &why)) {
            ASSERT_TRUE(gameserver::writeFixtureFile(source, reply, &why)) << why;
        }
        EXPECT_TRUE(gameserver::fixtureMatchesSource(source, reply, &why)) << why;
    }
    std::vector<int> withSecondDrop;
    for (int n = 1; n <= 5; ++n) {
        picojson::value end;
        const std::string path = demoDir("arena-run/arena_battle_end_" + std::to_string(n) + ".src.json");
        ASSERT_EQ(picojson::parse(end, readText(path)), "") << path;
        const picojson::array& records = end.get("body").get("t3E7SxgV").get<picojson::array>();
        ASSERT_EQ(records.size(), static_cast<size_t>(n)) << path;
        const picojson::value& last = records.back();
        EXPECT_EQ(last.get("3tWuc7de").to_str(), "1") << path << ": won";
        EXPECT_FALSE(last.get("XH5r6G44").to_str().empty()) << path << ": a breakdown";
        if (last.get("eFz3u8V9").to_str().find(',') != std::string::npos) withSecondDrop.push_back(n);
    }
    EXPECT_EQ(withSecondDrop, (std::vector<int>{2, 4}));
}

// The story archive's layout tables, read as the script engine reads them
// (by bare name, rows between "*" and "#"), fill each of the four tables,
// the talk window names the nine window pieces the base archive holds and
// both characters stand over pictures the archives hold.
TEST(DemoData, TheStoryLayoutTablesFillEveryTableOverPicturesTheArchivesHold) {
    const std::set<std::string> paths = archivePaths();
    CLayoutMng tables;
    for (const char* name : {"lot_navinat_tv2.csv", "lot_edgeanme.csv", "lot_window.csv", "lot_paramtbl.csv"}) {
        EXPECT_TRUE(paths.count(name)) << name << " is in no manifest under its bare name";
        tables.AddRows(readText(demoDir("base/src/") + name));
    }
    auto window = tables.GetLayoutCScrWindow("MSG");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getWindowImages().size(), 9u);
    for (const std::string& piece : window->getWindowImages())
        EXPECT_TRUE(paths.count(window->getPath() + piece)) << piece;
    for (const std::string& tail : window->getTailImages()) EXPECT_TRUE(paths.count(window->getPath() + tail)) << tail;
    EXPECT_NE(window->getForm("bottom"), nullptr);
    EXPECT_NE(window->getForm("top"), nullptr);
    // The demo script's two characters, each over a picture the archives hold.
    for (const char* name : {"RINA", "MIRA"}) {
        auto character = tables.GetLayoutCChar(name);
        ASSERT_NE(character, nullptr) << name;
        auto body = character->GetPart("body", "base");
        ASSERT_NE(body, nullptr) << name;
        EXPECT_TRUE(paths.count(body->texturePath)) << body->texturePath;
    }
    auto anime = tables.GetLayoutEdgeAnm("RINA_ANM");
    ASSERT_NE(anime, nullptr);
    EXPECT_EQ(anime->getAnmID("idle"), 1);
    for (const std::string& file : {anime->getImage(), anime->getCgg(), anime->getAnms().at("idle").file})
        EXPECT_TRUE(paths.count(file)) << file;
    EXPECT_FALSE(tables.getPlayerPos("1").empty());
    EXPECT_EQ(tables.getParam("$MSG_SPEED"), "0.05");
}

// The unit detail pages' sources: the page base, its variants and the
// skill panel drawers they draw with.
std::vector<std::string> detailPageSources() {
    const std::string classes = demoDir("../Classes/");
    // The evolution detail page's layouts are named in the headers, its base's in scene/.
    std::vector<std::string> files = {classes + "rules/DrawSkillUtils.cpp", classes + "scene/EvoDetailBaseScene.h",
                                      classes + "scene/EvoDetailBaseScene.cpp", classes + "unit/UnitEvoDetailScene.h"};
    for (const auto& entry : std::filesystem::directory_iterator(classes + "unit")) {
        const std::string name = entry.path().filename().string();
        if (name.find("DetailScene") != std::string::npos && entry.path().extension() == ".cpp")
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The quoted names of a source text ending in the extension.
std::vector<std::string> quotedNamesEndingIn(const std::string& text, const std::string& ext) {
    std::vector<std::string> names;
    for (size_t close = text.find(ext + "\""); close != std::string::npos; close = text.find(ext + "\"", close + 1)) {
        const size_t open = text.rfind('"', close);
        if (open != std::string::npos) names.push_back(text.substr(open + 1, close + ext.size() - open - 1));
    }
    return names;
}

// The layout controls a source looks up by name: each quoted name, or
// named constant, in the control argument of a lookup (the offset layout's
// both: its file name is left out). A quoted name the argument goes on from
// (" + ") is the stem of numbered controls.
struct ControlLookups {
    std::set<std::string> names;
    std::set<std::string> stems;
};
ControlLookups controlLookups(const std::string& text) {
    std::map<std::string, std::string> constants;
    const std::regex constant("constexpr const char\\* (k\\w+) = \"([^\"]*)\";");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it)
        constants[(*it)[1]] = (*it)[2];
    ControlLookups found;
    const std::regex word("\"([^\"]*)\"( \\+)?|\\b(k\\w+)\\b");
    const struct {
        const char* call;
        bool everyArgument;
    } calls[] = {{"getCacheLayout(", false}, {"existsCacheLayout(", false}, {"rectOf(", false},
                 {"entry(scene, ", false},   {"drawStatusLabel(", false},   {"loadLayoutSetOffset(", true}};
    for (const auto& lookup : calls) {
        const size_t skip = std::strlen(lookup.call);
        for (size_t at = text.find(lookup.call); at != std::string::npos; at = text.find(lookup.call, at + 1)) {
            size_t end = at + skip;
            for (int depth = 1; end < text.size(); ++end) {
                depth += text[end] == '(' ? 1 : text[end] == ')' ? -1 : 0;
                if (depth == 0 || (depth == 1 && text[end] == ',' && !lookup.everyArgument)) break;
            }
            const std::string args = text.substr(at + skip, end - at - skip);
            for (auto it = std::sregex_iterator(args.begin(), args.end(), word); it != std::sregex_iterator(); ++it) {
                if ((*it)[3].matched) {
                    auto c = constants.find((*it)[3]);
                    if (c != constants.end()) found.names.insert(c->second);
                    continue;
                }
                const std::string name = (*it)[1];
                // A file's name (the offset layout's) is no control.
                if (name.empty() || name.find('.') != std::string::npos) continue;
                ((*it)[2].matched ? found.stems : found.names).insert(name);
            }
        }
    }
    return found;
}

// Every layout control the unit detail pages and their skill panels look up
// is in the demo layouts the pages load, the numbered tabs each once; every
// picture they name is in a base archive and every frame in a sheet the
// page loads or every screen loads.
TEST(DemoData, TheUnitDetailLayoutsAndSheetsHoldWhatThePagesName) {
    const std::set<std::string> paths = archivePaths();
    std::set<std::string> controls;
    std::set<std::string> pageSheets;
    for (const std::string& plist : quotedNamesEndingIn(readText(demoDir("../Classes/scene/GameScene.cpp")), ".plist"))
        pageSheets.insert(plist);
    ControlLookups lookups;
    std::vector<std::string> pictures;
    for (const std::string& file : detailPageSources()) {
        const std::string text = readText(file);
        const ControlLookups found = controlLookups(text);
        lookups.names.insert(found.names.begin(), found.names.end());
        lookups.stems.insert(found.stems.begin(), found.stems.end());
        for (const std::string& plist : quotedNamesEndingIn(text, ".plist")) pageSheets.insert(plist);
        for (const std::string& name : quotedFileNames(text)) {
            if (name.size() < 4 || name.compare(name.size() - 4, 4, ".csv") != 0) {
                pictures.push_back(name);
                continue;
            }
            EXPECT_TRUE(paths.count(name)) << file << " loads " << name << ", in no demo base archive";
            std::istringstream lines(readText(demoDir("base/src/") + name));
            std::string line;
            while (std::getline(lines, line)) {
                LayoutControl* control = LayoutControl::createFromScript(line, 0, 0, false);
                ASSERT_TRUE(control) << name << ": " << line;
                controls.insert(control->name);
                control->release();
            }
        }
    }
    EXPECT_GT(lookups.names.size(), 40u);
    for (const std::string& name : lookups.names) EXPECT_TRUE(controls.count(name)) << "no demo control " << name;
    ASSERT_EQ(lookups.stems, (std::set<std::string>{"elem_info_", "skill_tab_"}));
    for (int i = 1; i <= UnitDetailScene::TAB_COUNT; ++i)
        EXPECT_TRUE(controls.count("skill_tab_" + std::to_string(i))) << i;
    // A row for each material a step may name.
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(controls.count("elem_info_" + std::to_string(i))) << i;

    std::set<std::string> frames;
    for (const demodata::Sheet& sheet : demoSheets()) {
        if (!pageSheets.count(sheet.plist)) continue;
        for (const demodata::Picture& f : sheet.frames) frames.insert(f.name);
    }
    EXPECT_EQ(pageSheets.size(), 10u) << "the five every screen loads and the sheets the pages load";
    for (const std::string& name : pictures) {
        // "1.png" and ".png" end names the code puts together.
        if (!std::isalpha(static_cast<unsigned char>(name[0]))) continue;
        EXPECT_TRUE(frames.count(name) || paths.count(name)) << name << " is in no sheet the page has, nor an archive";
    }
}

// Rows of a demo master source, each line parsed.
std::vector<picojson::object> masterRows(const std::string& name) {
    mstfixture::Source source;
    std::string why;
    EXPECT_TRUE(mstfixture::readSource(demoDir("resource/mst/" + name + ".src.jsonl"), &source, &why)) << why;
    std::vector<picojson::object> rows;
    for (const std::string& line : source.lines) {
        picojson::value row;
        EXPECT_EQ(picojson::parse(row, line), "") << line;
        if (row.is<picojson::object>()) rows.push_back(row.get<picojson::object>());
    }
    return rows;
}

std::string field(const picojson::object& row, const char* tag) {
    auto it = row.find(tag);
    return it == row.end() ? std::string() : it->second.to_str();
}

// The records of one group of a reply source's body.
std::vector<picojson::object> bodyRows(const picojson::value& body, const char* tag) {
    std::vector<picojson::object> rows;
    if (body.get(tag).is<picojson::array>())
        for (const picojson::value& v : body.get(tag).get<picojson::array>())
            if (v.is<picojson::object>()) rows.push_back(v.get<picojson::object>());
    return rows;
}

// The demo evolution can be carried out and its reply says what it did: the
// unit the reply evolves is at its maximum level, its class-up step becomes
// the reply's unit, every material is owned (units outside the decks and the
// favourites, taken in list order, the ones the reply removes), and the reply
// lowers the Zod and the items by what the step asks.
TEST(DemoData, TheDemoEvolutionIsPossibleAndItsReplyUsesUpWhatItsStepAsks) {
    picojson::value info, evo;
    ASSERT_EQ(picojson::parse(info, readText(demoDir("replies/user_info.src.json"))), "");
    ASSERT_EQ(picojson::parse(evo, readText(demoDir("replies/unit_evo.src.json"))), "");
    const picojson::value& body = info.get("body");
    std::string evolved, evolvedInto;
    std::vector<std::string> removed;
    for (const picojson::object& unit : bodyRows(evo.get("body"), "QaKs47oc")) {
        if (field(unit, "J86NMx0n") == "1") removed.push_back(field(unit, "edy7fq3L"));
        else evolved = field(unit, "edy7fq3L"), evolvedInto = field(unit, "pn16CNah");
    }
    ASSERT_FALSE(evolved.empty()) << "the reply names the evolved unit";
    std::set<std::string> inDecks, favourites;
    for (const picojson::object& deck : bodyRows(body, "dX7S2Lc1")) {
        std::istringstream members(field(deck, "bS9s4GCp"));
        for (std::string m; std::getline(members, m, ',');) inDecks.insert(m.substr(m.rfind(':') + 1));
    }
    for (const picojson::object& f : bodyRows(body, "3kcmQy7B")) favourites.insert(field(f, "edy7fq3L"));
    const std::vector<picojson::object> units = bodyRows(body, "4ceMWH6k");
    const picojson::object* subject = nullptr;
    for (const picojson::object& unit : units)
        if (field(unit, "edy7fq3L") == evolved) subject = &unit;
    ASSERT_NE(subject, nullptr) << evolved << " is not the player's";
    const std::string before = field(*subject, "pn16CNah");
    for (const picojson::object& row : masterRows("unit_mst"))
        if (field(row, "pn16CNah") == before) EXPECT_EQ(field(*subject, "D9wXQI2V"), field(row, "EI1DF8Yt"));
    const std::vector<picojson::object> steps = masterRows("unit_class_up_mst");
    const picojson::object* step = nullptr;
    for (const picojson::object& row : steps)
        if (!step && field(row, "pn16CNah") == before) step = &row;
    ASSERT_NE(step, nullptr) << before << " has no class-up step";
    EXPECT_EQ(field(*step, "nU62iFmj"), evolvedInto);
    // The cost: kind 30 then the Zod.
    const std::string cost = field(*step, "yU4pg2ie");
    ASSERT_EQ(cost.rfind("30,", 0), 0u) << cost;
    const long zodCost = std::stol(cost.substr(3));
    long zod = -1, zodAfter = -1;
    for (const picojson::object& p : bodyRows(body, "6ZfM8K5Q"))
        if (field(p, "chi8BwY9") == "30") zod = std::stol(field(p, "EoAPs12Y"));
    for (const picojson::object& p : bodyRows(evo.get("body"), "Bufxk92p"))
        if (field(p, "chi8BwY9") == "30") zodAfter = std::stol(field(p, "EoAPs12Y"));
    EXPECT_GE(zod, zodCost);
    EXPECT_EQ(zodAfter, zod - zodCost);
    std::vector<std::string> taken;
    std::istringstream elems(field(*step, "39bk8u0y"));
    for (std::string elem; std::getline(elems, elem, ',');) {
        std::istringstream parts(elem);
        std::string kind, id, num;
        std::getline(parts, kind, ':'), std::getline(parts, id, ':'), std::getline(parts, num, ':');
        const long need = std::stol(num);
        if (kind == "10") {
            long got = 0;
            for (const picojson::object& unit : units) {
                const std::string uid = field(unit, "edy7fq3L");
                if (got == need || field(unit, "pn16CNah") != id || uid == evolved || inDecks.count(uid) ||
                    favourites.count(uid))
                    continue;
                taken.push_back(uid);
                ++got;
            }
            EXPECT_EQ(got, need) << elem << ": too few free units";
        } else {
            ASSERT_EQ(kind, "22") << elem;
            long owned = -1, left = -1;
            for (const picojson::object& item : bodyRows(body, "SXjC91xD"))
                if (field(item, "chi8BwY9") == kind && field(item, "kixHbe54") == id) owned = std::stol(field(item, "wgV86x1q"));
            for (const picojson::object& item : bodyRows(evo.get("body"), "8dPz4gcq"))
                if (field(item, "chi8BwY9") == kind && field(item, "kixHbe54") == id) left = std::stol(field(item, "wgV86x1q"));
            EXPECT_GE(owned, need) << elem;
            EXPECT_EQ(left, owned - need) << elem;
        }
    }
    EXPECT_EQ(removed, taken) << "the reply removes the units the choice takes";
}

// The unit box's demo player as its user info says: thirty units, decks of
// the hero's naming only units it owns (each at most once) and the hero, the
// arena's naming the same units without the hero,
// and both summoners wearing arms of their own whose picture set names a
// thumbnail the base archive holds (the hero's by the team's sex and hair).
TEST(DemoData, ThePlayersDecksHoldOwnUnitsAndBothSummonersWearArmsWithThumbnails) {
    picojson::value source;
    ASSERT_EQ(picojson::parse(source, readText(demoDir("replies/user_info.src.json"))), "");
    const picojson::value& body = source.get("body");
    const auto group = [&body](const char* tag) { return bodyRows(body, tag); };
    const std::set<std::string> paths = archivePaths();
    std::set<std::string> owned;
    for (const picojson::object& unit : group("4ceMWH6k")) {
        owned.insert(field(unit, "edy7fq3L"));
        const std::string thumb = "unit_ills_thum_" + field(unit, "pn16CNah") + ".png";
        EXPECT_TRUE(paths.count(thumb)) << thumb << " is in no base archive";
    }
    EXPECT_EQ(owned.size(), 30u);

    // Ten decks of the hero's: two full, one with frames 0, 2 and 4, the
    // others empty; and ten arena decks with the same units, the hero left out.
    const std::map<std::string, std::pair<std::string, int>> membersOfDeck = {
        {"Main", {"1", 5}},     {"Second", {"1", 5}},   {"Spread", {"1", 3}},   {"Party 4", {"1", 0}},
        {"Party 5", {"1", 0}},  {"Party 6", {"1", 0}},  {"Party 7", {"1", 0}},  {"Party 8", {"1", 0}},
        {"Party 9", {"1", 0}},  {"Party 10", {"1", 0}}, {"Arena 1", {"3", 4}},  {"Arena 2", {"3", 5}},
        {"Arena 3", {"3", 3}},  {"Arena 4", {"3", 0}},  {"Arena 5", {"3", 0}},  {"Arena 6", {"3", 0}},
        {"Arena 7", {"3", 0}},  {"Arena 8", {"3", 0}},  {"Arena 9", {"3", 0}},  {"Arena 10", {"3", 0}}};
    const std::vector<picojson::object> decks = group("dX7S2Lc1");
    ASSERT_EQ(decks.size(), membersOfDeck.size());
    std::map<std::string, std::set<std::string>> placed;
    for (const picojson::object& deck : decks) {
        const auto wanted = membersOfDeck.find(field(deck, "s35idar9"));
        ASSERT_NE(wanted, membersOfDeck.end()) << field(deck, "s35idar9");
        const std::string kind = field(deck, "31YmCVJS");
        EXPECT_EQ(kind, wanted->second.first) << field(deck, "s35idar9");
        std::istringstream members(field(deck, "bS9s4GCp"));
        std::string member;
        int count = 0;
        while (std::getline(members, member, ',')) {
            const std::string id = member.substr(member.rfind(':') + 1);
            EXPECT_TRUE(owned.count(id) || (id == "-1" && kind == "1")) << "deck member " << member;
            EXPECT_TRUE(placed[kind].insert(id).second) << id << " stands in two decks of kind " << kind;
            ++count;
        }
        EXPECT_EQ(count, wanted->second.second) << field(deck, "s35idar9");
    }

    std::map<std::string, std::string> armsOfUserArms;
    for (const picojson::object& arms : group("aLI4Ce3Y")) armsOfUserArms[field(arms, "7LsMcW3r")] = field(arms, "j2PWmRC1");
    std::map<std::string, std::string> summonerOfArms;
    for (const picojson::object& row : masterRows("arms_mst")) summonerOfArms[field(row, "j2PWmRC1")] = field(row, "73BLWpUu");
    const picojson::object team = group("fEi17cnx").at(0);
    std::set<std::string> wearing;
    for (const picojson::object& entry : group("Se0vJ17Q")) {
        const std::string summoner = field(entry, "73BLWpUu");
        const std::string arms = armsOfUserArms[field(entry, "7LsMcW3r")];
        ASSERT_FALSE(arms.empty()) << "summoner " << summoner << " wears arms the player lacks";
        EXPECT_EQ(summonerOfArms[arms], summoner) << "arms " << arms;
        std::string thumb;
        for (const picojson::object& set : masterRows("arms_img_mst")) {
            if (field(set, "j2PWmRC1") != arms) continue;
            if (summoner == "1" && (field(set, "QkXo3AI5") != field(team, "QkXo3AI5") ||
                                    field(set, "4Nf5Ukm7") != field(team, "4Nf5Ukm7")))
                continue;
            thumb = field(set, "M2cv6dum");
            break;
        }
        EXPECT_TRUE(paths.count(thumb)) << "summoner " << summoner << ": thumbnail \"" << thumb << "\" in no base archive";
        wearing.insert(summoner);
    }
    EXPECT_EQ(wearing, (std::set<std::string>{"1", "2"}));
}

// The summoners' arms lists: the hero's fourteen arms and the heroine's six,
// each arms with an image set whose list face and a thumbnail the base
// archive holds; among the hero's one new, one favourite and one at its
// arms' level cap with a recipe to evolve.
TEST(DemoData, TheSummonersArmsListsHoldTheirCases) {
    picojson::value source;
    ASSERT_EQ(picojson::parse(source, readText(demoDir("replies/user_info.src.json"))), "");
    const picojson::value& body = source.get("body");
    const std::set<std::string> paths = archivePaths();
    std::map<std::string, picojson::object> armsRows;
    for (const picojson::object& row : masterRows("arms_mst")) armsRows[field(row, "j2PWmRC1")] = row;
    std::set<std::string> withRecipe;
    for (const picojson::object& row : masterRows("arms_class_up_mst")) withRecipe.insert(field(row, "j2PWmRC1"));
    std::map<std::string, std::string> faceOfArms;
    for (const picojson::object& set : masterRows("arms_img_mst"))
        if (!faceOfArms.count(field(set, "j2PWmRC1"))) faceOfArms[field(set, "j2PWmRC1")] = field(set, "M2cv6dum");
    std::set<std::string> favourites;
    for (const picojson::object& row : bodyRows(body, "Sm4VG3aH"))
        if (field(row, "chi8BwY9") == "11") favourites.insert(field(row, "TdDHf59J"));

    std::map<std::string, int> count;
    int heroNew = 0, heroFavourite = 0, heroReadyToEvolve = 0;
    for (const picojson::object& arms : bodyRows(body, "aLI4Ce3Y")) {
        const std::string id = field(arms, "j2PWmRC1");
        ASSERT_TRUE(armsRows.count(id)) << "arms " << id << " has no record";
        const picojson::object& row = armsRows[id];
        const std::string summoner = field(row, "73BLWpUu");
        ++count[summoner];
        EXPECT_TRUE(paths.count("weapon_thum_" + id + ".png")) << "arms " << id << " has no thumbnail";
        EXPECT_TRUE(paths.count(faceOfArms[id])) << "arms " << id << ": list face \"" << faceOfArms[id] << "\"";
        if (summoner != "1") continue;
        heroNew += field(arms, "dJNpLc81") == "1";
        heroFavourite += static_cast<int>(favourites.count(field(arms, "7LsMcW3r")));
        heroReadyToEvolve += field(arms, "D9wXQI2V") == field(row, "EI1DF8Yt") && withRecipe.count(id);
    }
    EXPECT_EQ(count["1"], 14);
    EXPECT_EQ(count["2"], 6);
    EXPECT_EQ(heroNew, 1);
    EXPECT_EQ(heroFavourite, 1);
    EXPECT_EQ(heroReadyToEvolve, 1);
}

// The hero's looks in arms 101: each sex and hairstyle has one image set
// whose pictures the archives hold, one of them a two-file image; the arms
// skills hold each cost from 1 to 7 for the skill dialog's cost groups.
TEST(DemoData, EveryHeroLookHasItsArmsPicturesAndEveryArmsSkillCostIsThere) {
    const std::set<std::string> paths = archivePaths();
    std::map<std::pair<std::string, std::string>, int> looks;
    int twoFile = 0;
    for (const picojson::object& set : masterRows("arms_img_mst")) {
        if (field(set, "j2PWmRC1") != "101") continue;
        ++looks[{field(set, "QkXo3AI5"), field(set, "4Nf5Ukm7")}];
        EXPECT_TRUE(paths.count(field(set, "zKXSM4vh"))) << field(set, "zKXSM4vh") << " is in no base archive";
        const std::string lower = field(set, "wHWHChDV");
        if (!lower.empty()) {
            EXPECT_TRUE(paths.count(lower)) << lower << " is in no base archive";
            ++twoFile;
        }
    }
    for (const char* sex : {"1", "2"})
        for (const char* hair : {"1", "2", "3"})
            EXPECT_EQ((looks[{sex, hair}]), 1) << "sex " << sex << " hair " << hair;
    EXPECT_GE(twoFile, 1);
    std::set<std::string> costs;
    for (const picojson::object& skill : masterRows("arms_skill_mst")) costs.insert(field(skill, "gvT2ds0Q"));
    for (int cost = 1; cost <= 7; ++cost) EXPECT_TRUE(costs.count(std::to_string(cost))) << "cost " << cost;
}

// The stand-ins of the packages the battle host binds by group: each packed
// from its manifest under packages/ into the resource server's package/,
// named by a resource row of its group; compared byte for byte.
// The library's description page: every control it looks up is in one of
// the five layouts it loads, every frame it names in a sheet it or every
// screen loads, and its dummy's files, its background and the element
// cut-ins' packages are in the archives.
TEST(DemoData, TheDescriptionPageLayoutsAndSheetsHoldWhatThePageNames) {
    const std::set<std::string> paths = archivePaths();
    std::string text = readText(demoDir("../Classes/item/DescriptionBaseScene.cpp"));
    // The page reads controls through its own lookup too.
    for (size_t at = text.find("controlRect("); at != std::string::npos; at = text.find("controlRect(", at))
        text.replace(at, std::strlen("controlRect("), "getCacheLayout(");
    const ControlLookups lookups = controlLookups(text);
    std::set<std::string> controls;
    const std::vector<std::string> layouts = quotedNamesEndingIn(text, ".csv");
    for (const std::string& name : layouts) {
        if (name.rfind("layout/", 0) != 0) continue;
        EXPECT_TRUE(paths.count(name)) << "the page loads " << name << ", in no demo base archive";
        std::istringstream lines(readText(demoDir("base/src/") + name));
        std::string line;
        while (std::getline(lines, line)) {
            LayoutControl* control = LayoutControl::createFromScript(line, 0, 0, false);
            ASSERT_TRUE(control) << name << ": " << line;
            controls.insert(control->name);
            control->release();
        }
    }
    EXPECT_GT(lookups.names.size(), 10u);
    for (const std::string& name : lookups.names) EXPECT_TRUE(controls.count(name)) << "no demo control " << name;
    EXPECT_EQ(lookups.stems, (std::set<std::string>{"effect_frame_", "effect_btn_", "effect_name_"}));
    for (const char* kind : {"attack", "qb", "sqb"}) {
        EXPECT_TRUE(controls.count(std::string("effect_frame_") + kind)) << kind;
        EXPECT_TRUE(controls.count(std::string("effect_btn_") + kind)) << kind;
    }
    for (const char* kind : {"qb", "sqb"}) EXPECT_TRUE(controls.count(std::string("effect_name_") + kind)) << kind;
    // The window's texts and the cut-in's places.
    for (const char* name : {"unit_desc_text", "unit_word_feed", "unit_cutin_base", "skill_name_plate", "skill_name_label"})
        EXPECT_TRUE(controls.count(name)) << name;
    // The unit page's sub-header, words group and series picture.
    for (const char* name : {"unit_no_label", "unit_name_label", "unit_reality", "unit_elem_value", "unit_sex_label",
                             "unit_sex_value", "unit_short_info_label", "unit_short_info_text", "separate_line1",
                             "separate_line2", "unit_series"})
        EXPECT_TRUE(controls.count(name)) << name;

    std::set<std::string> pageSheets;
    for (const std::string& plist : quotedNamesEndingIn(readText(demoDir("../Classes/scene/GameScene.cpp")), ".plist"))
        pageSheets.insert(plist);
    for (const char* sheet : {"unit", "unit2", "library", "tablabel", "colorlabel", "battle"})
        pageSheets.insert(std::string(sheet) + ".plist");
    std::set<std::string> frames;
    for (const demodata::Sheet& sheet : demoSheets()) {
        if (!pageSheets.count(sheet.plist)) continue;
        for (const demodata::Picture& f : sheet.frames) frames.insert(f.name);
    }
    const std::string pages = text + readText(demoDir("../Classes/item/UnitDescriptionScene.cpp"));
    for (const std::string& name : quotedFileNames(pages)) {
        // ".png" ends the names the code puts together (checked below).
        if (name[0] == '.') continue;
        const bool file = name.find('/') != std::string::npos || name.size() < 4 ||
                          name.compare(name.size() - 4, 4, ".png") != 0;
        if (file) {
            EXPECT_TRUE(paths.count(name)) << name << " is in no demo base archive";
        } else {
            EXPECT_TRUE(frames.count(name)) << name << " is in no sheet the page loads";
        }
    }
    for (const char* kind : {"attack", "qb", "sqb"}) {
        EXPECT_TRUE(frames.count(std::string("library_effect_frame_") + kind + ".png")) << kind;
        EXPECT_TRUE(frames.count(std::string("library_effect_btn_") + kind + ".png")) << kind;
    }
    for (const char* element : {"fire", "water", "tree", "thunder", "light", "dark"})
        EXPECT_TRUE(paths.count(std::string("qb_base_fx_") + element + ".ssbp")) << element;
    for (const char* gender : {"o", "m", "f"}) EXPECT_TRUE(frames.count(std::string("library_icon_") + gender + ".png"));
    bool background = false;
    for (const picojson::object& row : masterRows("bg_mst")) {
        if (field(row, "8q4pgcmV") != "1010101") continue;
        background = true;
        EXPECT_TRUE(paths.count(field(row, "b5VveUd8"))) << "the library's background picture";
    }
    EXPECT_TRUE(background) << "no background 1010101";
}

TEST(DemoData, TheBattlePackagesSayWhatTheirSourcesSayAndEachGroupHasItsRow) {
    std::map<std::string, std::string> groupOfFile;
    for (const picojson::object& row : masterRows("resource_mst")) groupOfFile[field(row, "wKo1k2SA")] = field(row, "WRU8I5ck");
    tv2test::ScopedTempDir dir;
    std::set<std::string> groups;
    for (const auto& entry : std::filesystem::directory_iterator(demoDir("packages"))) {
        if (entry.path().extension() != ".manifest") continue;
        const std::string name = entry.path().stem().string() + ".cpk";
        const std::string archive = demoDir("resource/package/") + name;
        std::string why;
        if (rewriting()) {
            ASSERT_TRUE(packArchive(entry.path().string(), archive, &why)) << why;
        }
        ASSERT_TRUE(packArchive(entry.path().string(), dir.file("packed.cpk"), &why)) << why;
        EXPECT_EQ(readText(archive), readText(dir.file("packed.cpk"))) << archive << " differs from its manifest";
        ASSERT_TRUE(groupOfFile.count(name)) << name << " has no resource row";
        groups.insert(groupOfFile[name]);
    }
    const std::set<std::string> bound = {"unit",    "partner", "weapon",  "item", "effectMW", "effectSS",
                                         "xqb",     "dungeon", "monster", "uiSS", "ui",       "library"};
    EXPECT_EQ(groups, bound) << "one stand-in for each group the battle host and the story list bind";
}

// The demo missions as the mission start gives them: 9001 of two waves, the
// second a boss wave, with one treasure box on a monster of wave 1; 9002 of
// one wave, a continue allowed. Every monster the waves place, its AI, skill
// set, skills and attack process, and the party's units, resolve in the
// reply or the demo masters.
TEST(DemoData, TheDemoMissionsWavesBoxAndMonstersResolve) {
    picojson::value source;
    ASSERT_EQ(picojson::parse(source, readText(demoDir("replies/mission_start.src.json"))), "");
    const picojson::value& body = source.get("body");
    std::map<std::string, picojson::object> missions;
    for (const picojson::object& row : masterRows("mission_mst")) missions[field(row, "j28VNcUW")] = row;
    ASSERT_TRUE(missions.count("9001") && missions.count("9002"));
    EXPECT_EQ(field(missions["9002"], "HeA4I2dN"), "1") << "9002 allows a continue";

    // Waves by mission and order: its monster group and boss flag.
    std::map<std::string, std::map<int, std::pair<std::string, std::string>>> waves;
    for (const picojson::object& row : bodyRows(body, "pj41dy9g"))
        waves[field(row, "j28VNcUW")][std::stoi(field(row, "VETu07N6"))] = {field(row, "Qzhp8B40"), field(row, "etM5TCb9")};
    ASSERT_EQ(waves["9001"].size(), 2u);
    EXPECT_EQ(waves["9001"][1].second, "0");
    EXPECT_EQ(waves["9001"][2].second, "1") << "wave 2 is the boss wave";
    ASSERT_EQ(waves["9002"].size(), 1u);
    for (const auto& [mission, byOrder] : waves) EXPECT_TRUE(missions.count(mission)) << "waves of mission " << mission;

    std::map<std::string, std::map<int, std::string>> members;  // group -> order -> monster
    for (const picojson::object& row : bodyRows(body, "75t0sx9z"))
        members[field(row, "Qzhp8B40")][std::stoi(field(row, "hZtF1s8B"))] = field(row, "o49dYfpH");

    // The treasure part of the mission text: "wave:order@mimic@drop..." entries.
    const std::string text = field(bodyRows(body, "Lon89cRw").at(0), "LE6JkUp7");
    std::map<int, std::vector<int>> boxOrders;
    std::istringstream entries(text.substr(text.find('|') + 1));
    for (std::string entry; std::getline(entries, entry, ',');) {
        std::istringstream fields(entry);
        std::string wave, box;
        std::getline(fields, wave, ':');
        while (std::getline(fields, box, ':')) boxOrders[std::stoi(wave)].push_back(std::stoi(box));
    }
    ASSERT_EQ(boxOrders.size(), 1u) << text;
    ASSERT_EQ(boxOrders[1].size(), 1u) << "one box, in wave 1: " << text;
    EXPECT_TRUE(members[waves["9001"][1].first].count(boxOrders[1][0])) << "a monster of 9001's wave 1 carries it";
    EXPECT_FALSE(members[waves["9002"][1].first].count(boxOrders[1][0])) << "9002's monster carries none";

    std::map<std::string, picojson::object> monsters;
    for (const picojson::object& row : bodyRows(body, "U0v5IeJo")) monsters[field(row, "o49dYfpH")] = row;
    std::set<std::string> ais, sets, skills, processes;
    for (const picojson::object& row : bodyRows(body, "89ausgc4")) ais.insert(field(row, "4eEVw5hL"));
    std::map<std::string, std::string> skillsOfSet;
    for (const picojson::object& row : masterRows("monster_skill_set_mst")) skillsOfSet[field(row, "KVZ8ag9n")] = field(row, "5IyS4nBh");
    for (const picojson::object& row : masterRows("skill_mst")) skills.insert(field(row, "nj9Lw7mV"));
    for (const picojson::object& row : masterRows("effect_process_mst")) processes.insert(field(row, "y8cu5XYj"));
    int placed = 0;
    for (const auto& [mission, byOrder] : waves) {
        for (const auto& [order, wave] : byOrder) {
            EXPECT_FALSE(members[wave.first].empty()) << "wave " << order << " of " << mission << " has monsters";
            for (const auto& [place, monsterID] : members[wave.first]) {
                ++placed;
                ASSERT_TRUE(monsters.count(monsterID)) << "monster " << monsterID;
                const picojson::object& monster = monsters[monsterID];
                EXPECT_TRUE(ais.count(field(monster, "i74vGUFa"))) << monsterID << "'s AI";
                EXPECT_TRUE(processes.count(field(monster, "y8cu5XYj"))) << monsterID << "'s attack process";
                const std::string set = field(monster, "KVZ8ag9n");
                if (set.empty()) continue;
                ASSERT_TRUE(skillsOfSet.count(set)) << monsterID << "'s skill set " << set;
                std::istringstream list(skillsOfSet[set]);
                for (std::string skill; std::getline(list, skill, ',');)
                    EXPECT_TRUE(skills.count(skill.substr(0, skill.find(':')))) << "skill " << skill << " of set " << set;
            }
        }
    }
    EXPECT_GT(placed, 3);

    // The party the demo player takes: the first deck's units stand and strike.
    picojson::value user;
    ASSERT_EQ(picojson::parse(user, readText(demoDir("replies/user_info.src.json"))), "");
    std::map<std::string, std::string> unitOfUserUnit;
    for (const picojson::object& row : bodyRows(user.get("body"), "4ceMWH6k"))
        unitOfUserUnit[field(row, "edy7fq3L")] = field(row, "pn16CNah");
    std::map<std::string, picojson::object> units;
    for (const picojson::object& row : masterRows("unit_mst")) units[field(row, "pn16CNah")] = row;
    std::istringstream deck(field(bodyRows(user.get("body"), "dX7S2Lc1").at(0), "bS9s4GCp"));
    for (std::string member; std::getline(deck, member, ',');) {
        const std::string id = member.substr(member.rfind(':') + 1);
        if (id == "-1") continue;
        const picojson::object& unit = units[unitOfUserUnit[id]];
        EXPECT_GT(std::atoi(field(unit, "UZ1Bj7w2").c_str()), 0) << "unit " << unitOfUserUnit[id] << " has HP";
        EXPECT_TRUE(processes.count(field(unit, "y8cu5XYj"))) << "unit " << unitOfUserUnit[id] << "'s attack process";
    }
}

// Every hit of a demo attack carries a share of the attack's physical or
// magic part ("frame:P@M..."): a hit of no share still deals 1, and the
// figure of that 1 follows every strike.
TEST(DemoData, EveryHitOfADemoAttackCarriesAShareOfItsDamage) {
    int hits = 0;
    for (const picojson::object& row : masterRows("effect_process_mst")) {
        const std::string process = field(row, "y8cu5XYj");
        std::istringstream entries(field(row, "6Aou5M9r"));
        for (std::string entry; std::getline(entries, entry, ',');) {
            ++hits;
            std::istringstream fields(entry);
            std::string frame, shares;
            std::getline(fields, frame, ':');
            std::getline(fields, shares, ':');
            const size_t at = shares.find('@');
            const int physical = std::atoi(shares.substr(0, at).c_str());
            const int magic = at == std::string::npos ? 0 : std::atoi(shares.substr(at + 1).c_str());
            EXPECT_GT(physical + magic, 0) << "process " << process << "'s hit \"" << entry << "\" carries no share";
        }
    }
    EXPECT_GE(hits, 3);
}

// Every monster any demo reply sends (a mission's start or restart, the
// editor's list) wears its figure: a picture, a parts sheet and its sequences
// that the base archives hold, which every run reads. Without them the battle
// draws a named stand-in box in its place.
TEST(DemoData, EveryMonsterARepliesSendsWearsAFigureTheBaseArchivesHold) {
    const std::set<std::string> paths = archivePaths();
    int monsters = 0;
    std::string placedWithoutRow;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(demoDir(""))) {
        const std::string file = entry.path().string();
        if (!entry.is_regular_file() || file.size() < 9 || file.compare(file.size() - 9, 9, ".src.json") != 0) continue;
        picojson::value source;
        ASSERT_EQ(picojson::parse(source, readText(file)), "") << file;
        if (!source.is<picojson::object>() || !source.contains("body")) continue;
        const picojson::value& body = source.get("body");
        std::set<std::string> rows;
        for (const picojson::object& monster : bodyRows(body, "U0v5IeJo")) {
            const std::string id = field(monster, "o49dYfpH");
            rows.insert(id);
            ++monsters;
            const std::string picture = field(monster, "2EF0d6ue");
            const std::string sheet = field(monster, "QqfI9mM4");
            EXPECT_TRUE(!picture.empty() && paths.count(picture)) << file << ": monster " << id << "'s picture \"" << picture << "\"";
            EXPECT_TRUE(!sheet.empty() && paths.count(sheet)) << file << ": monster " << id << "'s parts sheet \"" << sheet << "\"";
            std::istringstream sequences(field(monster, "0QxL2is7"));
            int named = 0;
            for (std::string sequence; std::getline(sequences, sequence, ',');) {
                if (sequence.empty()) continue;
                ++named;
                EXPECT_TRUE(paths.count(sequence)) << file << ": monster " << id << "'s sequence \"" << sequence << "\"";
            }
            EXPECT_GE(named, 1) << file << ": monster " << id << " names no standing sequence";
        }
        // A wave's monster is one of the reply's own rows.
        for (const picojson::object& member : bodyRows(body, "75t0sx9z")) {
            if (!rows.count(field(member, "o49dYfpH"))) placedWithoutRow += " " + file + ": " + field(member, "o49dYfpH");
        }
    }
    EXPECT_GT(monsters, 40) << "the missions' starts and restart and the editor's list";
    EXPECT_EQ(placedWithoutRow, "") << "placed without a monster row";
}

// The host serves the directories as they are: one reply per request id, and
// every demo file at its path under the resource base.
TEST(DemoData, TheServersAnswerFromTheDemoDirectories) {
    gameserver::GameServer game;
    std::string why;
    EXPECT_EQ(game.replyFromDirectory(demoDir("replies"), &why),
              static_cast<int>(gameserver::listFixtureSources(demoDir("replies")).size()))
        << why;
    tv2test::LoopbackResourceServer resources;
    EXPECT_GT(resources.addDirectory(demoDir("resource")), 100);
    ASSERT_TRUE(resources.start());
    httplib::Client client(resources.url(""));
    auto res = client.Get("/resource/demo_welcome.txt");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, readText(demoDir("resource/resource/demo_welcome.txt")));
}

TEST(DemoData, AReplyDirectoryWithASourceWithoutItsReplyRegistersNothing) {
    tv2test::ScopedTempDir dir;
    std::ofstream(dir.file("a.src.json")) << R"({"request":"MfZyu1q9","body":{}})";
    gameserver::GameServer game;
    std::string why;
    EXPECT_EQ(game.replyFromDirectory(dir.path(), &why), -1);
    EXPECT_NE(why.find("a.reply"), std::string::npos) << why;
    std::ofstream(dir.file("a.reply")) << "{}";
    std::ofstream(dir.file("b.src.json")) << R"({"body":{}})";
    EXPECT_EQ(game.replyFromDirectory(dir.path(), &why), -1);
    EXPECT_NE(why.find("request"), std::string::npos) << why;
    EXPECT_EQ(game.replyFromDirectory(dir.path() + "/missing", &why), -1);
}

}  // namespace
