// The script layout tables read from the archive: the four row kinds, the
// lookups the commands make, the "$" parameters, the animations built from a
// layout, and names from the files that climb out of the archive.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "ScriptFixtures.h"
#include "base/AutoreleasePool.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/cri/FilePath.h"
#include "script/LayoutMng.h"
#include "script/Script.h"
#include "texture/SpriteFrameCache.h"
#include "texture/TextureCache.h"

namespace {

using Fields = std::vector<std::string>;

// The tables of tests/fixtures/script read from an archive as an
// interpreter's first init reads them.
template <class Base>
class WithLayoutArchive : public Base {
protected:
    // Opens the archive, binds it and only then reads the tables. The ASSERT wrappers leave
    // SetUp() when opening or packing fails, so nothing is read from an archive that is not there.
    void SetUp() override {
        Base::SetUp();
        if (this->IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(world.open());
        ASSERT_NO_FATAL_FAILURE(world.pack("script.cpk", scripttest::archiveEntries(tables())));
        FileManager::shared()->bindCpkAndWait("script.cpk");
        // The tables are global and LoadLayout() does nothing while they count as loaded, so
        // tables left by another test have to be cleared first.
        CLayoutMng::ClearLayout();
        CLayoutMng::LoadLayout();
    }
    void TearDown() override {
        if (!this->IsSkipped()) {
            CLayoutMng::ClearLayout();
            // An interpreter's init loads the script sheet's frames, and an
            // animation its picture (when a GL context is current).
            engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
            // Frames go before the textures they show, and the pool is emptied while the archive
            // is still open.
            engine::TextureCache::getInstance()->removeAllTextures();
            engine::AutoreleasePool::getInstance()->clear();
            world.close();
        }
        Base::TearDown();
    }
    // Read by SetUp(), so a derived fixture can leave a table out of the archive.
    virtual std::vector<std::string> tables() const { return scripttest::allTables(); }
    critest::CriWorld world;
};

using LayoutTables = WithLayoutArchive<tv2test::GameTestFixture>;
using LayoutTextures = WithLayoutArchive<tv2test::GameRenderTestFixture>;

class LayoutTablesWithoutWindows : public LayoutTables {
protected:
    std::vector<std::string> tables() const override {
        return {"lot_navinat_tv2.csv", "lot_edgeanme.csv", "lot_paramtbl.csv"};
    }
};

engine::Rect rect(float x, float y, float w, float h) { return engine::Rect(x, y, w, h); }

}  // namespace

TEST_F(LayoutTables, WindowRowsSetTheirAttributesAndShortOrUnknownOnesChangeNothing) {
    // win9 sets every attribute; the others show the defaults for what their rows lack: no
    // pictures, font size 0, a text area of 1000 by 1000, white text and black shadow, with both
    // colours marked as not set.
    const struct {
        const char* name;
        const char* kind;
        const char* path;
        Fields windows, tails;
        int tailOffset, font;
        engine::Vec2 textOffset;
        engine::Size area;
        engine::Color3B text;
        bool hasText;
        engine::Color3B shadow;
        bool hasShadow;
    } cases[] = {
        {"win9", "Tex9", "image/ui/script/", {"win9_a.png", "win9_b.png"}, {"tail_a.png"}, 6, 22, {12, 8},
         {400, 120}, {8, 16, 16}, true, {32, 0, 255}, true},
        {"winV3", "TexV3", "", {}, {}, 0, 0, {4, 4}, {1000, 1000}, {255, 255, 255}, false, {0, 0, 0}, false},
        {"win1", "Tex1", "", {}, {}, 0, 0, {0, 0}, {1000, 1000}, {255, 255, 255}, false, {0, 0, 0}, false},
        {"winNo", "NoTex", "", {}, {}, 0, 0, {0, 0}, {1000, 1000}, {255, 255, 255}, false, {0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<CScrWindowLayout> w = g_CLayoutMng.GetLayoutCScrWindow(c.name);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->getName(), c.name);
        EXPECT_EQ(w->getKind(), c.kind);
        EXPECT_EQ(w->getPath(), c.path);
        EXPECT_EQ(w->getWindowImages(), c.windows);
        EXPECT_EQ(w->getTailImages(), c.tails);
        EXPECT_EQ(w->getTailOffset(), c.tailOffset);
        EXPECT_EQ(w->getFontSize(), c.font);
        EXPECT_EQ(w->getTextOffset(), c.textOffset);
        EXPECT_EQ(w->getTextArea(), c.area);
        EXPECT_EQ(w->getTextColor(), c.text);
        // The flags tell a colour set by a row from the default: white text alone does not mean
        // that a row asked for white.
        EXPECT_EQ(w->hasTextColor(), c.hasText);
        EXPECT_EQ(w->getShadowColor(), c.shadow);
        EXPECT_EQ(w->hasShadow(), c.hasShadow);
    }
    EXPECT_FALSE(g_CLayoutMng.GetLayoutCScrWindow("lonely")) << "a row of one field";
}

TEST_F(LayoutTables, FormsTakeTheirTailsIntoFreeSlotsAndKeepDefaultsForWhatTheRowLacks) {
    using Tail = CScrWindowLayout::CTail;
    // An expected {} is a tail slot left untouched. The talk form of win9 gets its second tail
    // from a further row of the same name, which fills the free slot and leaves the first alone.
    // The form nosize keeps the default size of 320 by 0.
    const struct {
        const char* layout;
        const char* form;
        engine::Vec2 position;
        engine::Size size;
        Tail first, second;
    } cases[] = {
        // twelve fields, then a row of the same name filling the free slot
        {"win9", "talk", {10, 20}, {300, 90}, {0, CScrWindowLayout::kSideBottom, 40, 0},
         {1, CScrWindowLayout::kSideLeft, 8, 1}},
        {"winV3", "wide", {0, 800}, {640, 200}, {}, {}},
        {"win1", "nosize", {30, 40}, {320, 0}, {}, {}},
        {"win1", "badtails", {0, 0}, {100, 50}, {}, {}},
        {"winNo", "box", {20, 700}, {600, 160}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        std::shared_ptr<CScrWindowLayout> w = g_CLayoutMng.GetLayoutCScrWindow(c.layout);
        ASSERT_TRUE(w);
        const CScrWindowLayout::CForm* form = w->getForm(c.form);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->name, c.form);
        EXPECT_EQ(form->position, c.position);
        EXPECT_EQ(form->size, c.size);
        const Tail* want[2] = {&c.first, &c.second};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(form->tails[i].index, want[i]->index) << "slot " << i;
            EXPECT_EQ(form->tails[i].side, want[i]->side) << "slot " << i;
            EXPECT_EQ(form->tails[i].offset, want[i]->offset) << "slot " << i;
            EXPECT_EQ(form->tails[i].flip, want[i]->flip) << "slot " << i;
        }
    }
    EXPECT_EQ(g_CLayoutMng.GetLayoutCScrWindow("win9")->getForm("none"), nullptr);
}

TEST_F(LayoutTables, CharacterRowsFileOriginOffsetTypeAndTheFirstPartOfEachName) {
    std::shared_ptr<CCharLayout> hero = g_CLayoutMng.GetLayoutCChar("hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->getOrigin().x, 320);
    EXPECT_EQ(hero->getOrigin().y, 40);
    // count() is asserted first because at() throws on a name that is not there.
    ASSERT_EQ(hero->getOffsets().count("talk"), 1u);
    EXPECT_EQ(hero->getOffsets().at("talk").x, 12);
    EXPECT_EQ(hero->getOffsets().at("talk").y, -30);
    ASSERT_EQ(hero->getTypes().count("near"), 1u);
    EXPECT_EQ(hero->getTypes().at("near").a, 1.25f) << "the later type row counts";
    EXPECT_EQ(hero->getTypes().at("near").b, 180);

    // A region is a list of its parts: face holds f01 and f02 and has no entry for f03, whose row
    // is refused.
    const struct {
        const char* region;
        std::vector<const char*> parts;
    } regions[] = {{"body", {"b01"}}, {"eyes", {"e01"}}, {"face", {"f01", "f02"}}};
    ASSERT_EQ(hero->getRegions().size(), 3u) << "origin, offset and type rows are no regions";
    for (const auto& r : regions) {
        const CCharLayout::CRegion& region = hero->getRegions().at(r.region);
        ASSERT_EQ(region.size(), r.parts.size()) << r.region;
        for (size_t i = 0; i < r.parts.size(); ++i) EXPECT_EQ(region[i]->partName, r.parts[i]) << r.region;
    }

    // Of these three, body alone has a thumbnail; the others leave its path empty and its
    // rectangle at zero. f01 and e01 share one picture and differ in place and in the rectangle
    // cut from it.
    const struct {
        const char* region;
        const char* part;
        const char* texture;
        engine::Vec2 at;
        engine::Rect rect;
        const char* thumb;
        engine::Rect thumbRect;
    } parts[] = {
        {"body", "b01", "chara/hero_body.png", {0, 0}, rect(0, 0, -1, 0), "chara/hero_thumb.png", rect(8, 4, 64, 64)},
        {"face", "f01", "chara/hero_face.png", {40, 20}, rect(0, 0, 64, 64), "", rect(0, 0, 0, 0)},
        {"eyes", "e01", "chara/hero_face.png", {50, 30}, rect(0, 128, 32, 16), "", rect(0, 0, 0, 0)},
    };
    for (const auto& p : parts) {
        SCOPED_TRACE(p.part);
        std::shared_ptr<CCharLayout::CCharPART> part = hero->GetPart(p.region, p.part);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->layoutName, "hero");
        EXPECT_EQ(part->regionName, p.region);
        EXPECT_EQ(part->texturePath, p.texture);
        EXPECT_EQ(engine::Vec2(part->x, part->y), p.at);
        EXPECT_TRUE(part->rect.equals(p.rect));
        EXPECT_EQ(part->thumbPath, p.thumb);
        EXPECT_TRUE(part->thumbRect.equals(p.thumbRect));
    }
    EXPECT_FALSE(hero->GetPart("face", "f03")) << "a thumbnail without its rectangle";
    EXPECT_FALSE(hero->GetPart("hands", "f01")) << "no such region";
    // A row of nine fields is too short to file anything, so not even the layout exists.
    EXPECT_FALSE(g_CLayoutMng.GetLayoutCChar("short")) << "nine fields";
}

TEST_F(LayoutTables, EdgeRowsKeepTheFirstLabelAndThePositionRowsWhole) {
    std::shared_ptr<CEdgeAnmLayout> box = g_CLayoutMng.GetLayoutEdgeAnm("box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getName(), "box");
    EXPECT_EQ(box->getImage(), "edge/box.png");
    EXPECT_EQ(box->getCgg(), "edge/box_cgg.csv");
    // idle has id 0 and still its file, so an id of 0 does not by itself mean that the label is
    // absent.
    const struct {
        const char* layout;
        const char* label;
        int id;
        const char* file;
    } labels[] = {
        {"box", "open", 7, "edge/box_open_cgs.csv"},
        {"box", "wait", 3, "edge/box_wait_cgs.csv"},
        {"nonum", "idle", 0, "edge/box_wait_cgs.csv"},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.label);
        std::shared_ptr<CEdgeAnmLayout> layout = g_CLayoutMng.GetLayoutEdgeAnm(l.layout);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->getAnmID(l.label), l.id);
        ASSERT_EQ(layout->getAnms().count(l.label), 1u);
        EXPECT_EQ(layout->getAnms().at(l.label).file, l.file);
    }
    EXPECT_EQ(box->getAnms().size(), 2u);
    // Position rows are handed back as the whole text, kind and closing comma included, and looked
    // up by their second field. Player and enemy rows are kept apart, so E01 finds no player row.
    EXPECT_EQ(g_CLayoutMng.getPlayerPos("P01"), "PYPOS,P01,0,box,0,box,");
    EXPECT_EQ(g_CLayoutMng.getEnemyPos("E01"), "ENPOS,E01,box,0,");
    EXPECT_EQ(g_CLayoutMng.getPlayerPos("E01"), "");
    EXPECT_FALSE(g_CLayoutMng.GetLayoutEdgeAnm("PYPOS")) << "position rows make no animation";
}

TEST_F(LayoutTables, ParameterRowsFillTheDollarValuesOfScriptParameters) {
    // A name without a usable row gives an empty string, the same as a row without a value, so a
    // caller cannot tell the two apart.
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"$BGM_MAIN", "12"},  // the later of two rows
        {"$X", "3"},          // behind ",type="
        {"$BGPOS", "120&40"},
        {"$CUT", "5"},        // only its first six characters name the kind
        {"$NOVALUE", ""},
        {"$Y", ""},           // a row of no kind
    };
    for (const auto& c : cases) EXPECT_EQ(g_CLayoutMng.getParam(c.name), c.value) << c.name;
    // getParams() takes the text behind param= up to the comma, splits it at colons and swaps a
    // part that names a table value: $BGM_MAIN:0 becomes 12 and 0. With the tables cleared, the
    // part stays as written.
    EXPECT_EQ(CScript::getParams("X,param=$BGM_MAIN:0,"), (Fields{"12", "0"}));
    CLayoutMng::ClearLayout();
    EXPECT_EQ(CScript::getParams("X,param=$BGM_MAIN:0,"), (Fields{"$BGM_MAIN", "0"}));
    EXPECT_FALSE(g_CLayoutMng.GetLayoutCChar("hero"));
    EXPECT_FALSE(g_CLayoutMng.GetLayoutEdgeAnm("box"));
    EXPECT_FALSE(g_CLayoutMng.GetLayoutCScrWindow("win9"));
    EXPECT_EQ(g_CLayoutMng.getPlayerPos("P01"), "");
}

TEST_F(LayoutTables, TheFilesAreReadOnceUntilTheTablesAreCleared) {
    // The value 99 marks the loaded tables: it survives a second load, and 12 coming back after
    // the clear shows that the file was read again.
    g_CLayoutMng.setParam("$BGM_MAIN", "99");
    CLayoutMng::LoadLayout();
    EXPECT_EQ(g_CLayoutMng.getParam("$BGM_MAIN"), "99") << "loaded already";
    CLayoutMng::ClearLayout();
    EXPECT_FALSE(g_CLayoutMng.isLoaded());
    CLayoutMng::LoadLayout();
    EXPECT_TRUE(g_CLayoutMng.isLoaded());
    EXPECT_EQ(g_CLayoutMng.getParam("$BGM_MAIN"), "12");
}

TEST_F(LayoutTables, AnInterpretersFirstInitReadsTheTablesAnewAndLaterOnesLeaveThem) {
    CLayoutMng::ClearLayout();
    // Set on cleared tables, so a load that merely added rows would leave it standing.
    g_CLayoutMng.setParam("$STALE", "1");
    {
        CScript script;
        script.init(46, nullptr);
        EXPECT_EQ(g_CLayoutMng.getParam("$STALE"), "") << "cleared before the load";
        EXPECT_EQ(g_CLayoutMng.getParam("$BGM_MAIN"), "12");
        g_CLayoutMng.setParam("$LATER", "2");
        // Whether init() reads the tables depends on the interpreter, not on the tables being
        // loaded: $LATER survives the second init() of this one and is gone after the first init()
        // of next.
        script.init(46, nullptr);
        EXPECT_EQ(g_CLayoutMng.getParam("$LATER"), "2") << "not the first init";
    }
    CScript next;
    next.init(46, nullptr);
    EXPECT_EQ(g_CLayoutMng.getParam("$LATER"), "") << "a new interpreter reads again";
}

TEST_F(LayoutTablesWithoutWindows, AMissingFileIsSkipped) {
    // The windows are gone while the other three tables load as usual.
    EXPECT_FALSE(g_CLayoutMng.GetLayoutCScrWindow("win9"));
    EXPECT_TRUE(g_CLayoutMng.GetLayoutCChar("hero"));
    EXPECT_TRUE(g_CLayoutMng.GetLayoutEdgeAnm("box"));
    EXPECT_EQ(g_CLayoutMng.getParam("$BGM_MAIN"), "12");
}

TEST(LayoutRows, RowKindsAreTheirFirstSixCharacters) {
    // PRMTB has five characters and matches no kind; SCRWIN has exactly six and is recognised
    // though it carries no field. A true result tells that the kind was known, not that the row
    // had data.
    const struct {
        const char* row;
        bool recognised;
    } cases[] = {
        {"LAYOUT_0000,a,face,f,t.png,0,0,0,0,1,1,0,", true}, {"EDGINF_0000,a,PNG,a.png,0,", true},
        {"SCRWIND_0000,w,kind,Tex9,", true},                   {"SCRWINX_0000,w,kind,Tex1,", true},
        {"PRMTBL_0000,$A,1,", true},                           {"PRMTB", false},
        {"MSGWAIT,", false},                                   {"", false},
        {"SCRWIN", true},
    };
    CLayoutMng tables;
    // The rows go into one object, so the second window row meets the layout w of the first and
    // turns its kind from Tex9 into Tex1.
    for (const auto& c : cases) EXPECT_EQ(tables.AddInfo(c.row), c.recognised) << c.row;
    EXPECT_EQ(tables.GetLayoutCScrWindow("w")->getKind(), "Tex1") << "thirteen characters cut all the same";
    // A row runs from * to #, and its kind may stand behind ,type= instead of at the front.
    tables.AddRows("*,type=PRMTBL_0000,$Z,4#*PRMTBL_0000,$W,5#");
    EXPECT_EQ(tables.getParam("$Z"), "4");
    EXPECT_EQ(tables.getParam("$W"), "5");
    // Drops what AddInfo() filed: $A held 1 until here.
    tables.term();
    EXPECT_EQ(tables.getParam("$A"), "");
    EXPECT_FALSE(tables.GetLayoutEdgeAnm("a"));
}

// Rows cut short read nothing past their last field: the field they lack
// keeps its default.
TEST(LayoutRows, AShortRowKeepsTheDefaultOfWhatItLacks) {
    CLayoutMng tables;
    tables.AddRows(
        "*SCRWIND_0000,w,form,nosize,30&40#"      // no size
        "*SCRWIND_0000,w,text_col,1&2#"           // two colour parts
        "*SCRWIND_0000,w,text_col,1&2&3,shadow#"  // no shadow colour
        "*SCRWIND_0000,v,text_col,4&5&6,shadow,7&8#"
        "*SCRWIND_0000,w,text_ofs,5#"             // one offset part
        "*SCRWIND_0000,w,kind#"                   // no value
        "*EDGINF_0000,e,wait,w_cgs.csv,9#"
        "*EDGINF_0000,e,idle,e_cgs.csv#"          // no number, after a row with one
        "*EDGINF_0000,e,PNG#");                   // no value
    std::shared_ptr<CScrWindowLayout> w = tables.GetLayoutCScrWindow("w");
    ASSERT_TRUE(w);
    const CScrWindowLayout::CForm* form = w->getForm("nosize");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->position, engine::Vec2(30, 40));
    // The place 30&40 is taken alone; the size and the first tail stay at their defaults, 320 by 0
    // and index -1.
    EXPECT_EQ(form->size, engine::Size(320, 0));
    EXPECT_EQ(form->tails[0].index, -1);
    // 1&2 is refused as a colour, so what counts is 1&2&3 from the next row. That row names a
    // shadow without a colour, which leaves the shadow off and black.
    EXPECT_EQ(w->getTextColor(), engine::Color3B(1, 2, 3));
    EXPECT_TRUE(w->hasTextColor());
    EXPECT_FALSE(w->hasShadow());
    EXPECT_EQ(w->getShadowColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(w->getTextOffset(), engine::Vec2(0, 0));
    EXPECT_EQ(w->getKind(), "");
    std::shared_ptr<CScrWindowLayout> v = tables.GetLayoutCScrWindow("v");
    // The text colour in front of an incomplete shadow still counts.
    EXPECT_EQ(v->getTextColor(), engine::Color3B(4, 5, 6));
    EXPECT_FALSE(v->hasShadow()) << "a shadow of two parts";
    std::shared_ptr<CEdgeAnmLayout> e = tables.GetLayoutEdgeAnm("e");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getAnmID("wait"), 9);
    // idle gets 0 and not the 9 of the row before, so the number does not carry over from row to
    // row.
    EXPECT_EQ(e->getAnmID("idle"), 0);
    EXPECT_EQ(e->getAnms().at("idle").file, "e_cgs.csv");
    EXPECT_EQ(e->getImage(), "");
}

TEST(ScriptColours, PartsAreDecimalTakenModulo256) {
    // 300 gives 300 - 256 = 44, -1 gives 255 and 256 gives 0. 0x10 reads as 0 because decimal
    // reading stops at the x, and 010 is ten, not octal eight. Parts that are not there count as
    // 0.
    const struct {
        const char* text;
        engine::Color3B colour;
    } cases[] = {
        {"255&128&0", {255, 128, 0}}, {"300&0&0", {44, 0, 0}}, {"-1&256&7", {255, 0, 7}},
        {"12", {12, 0, 0}},           {"0x10&010&9", {0, 10, 9}}, {"", {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(CScriptResMng::getColor(c.text), c.colour) << c.text;
}

TEST_F(LayoutTables, EdgeLayoutsComeFromTheSharedTablesThenTheRegistrysOwn) {
    CScriptResMng registry;
    registry.getLayoutMng().AddInfo("EDGINF_0000,own,PNG,own.png,0,");
    registry.getLayoutMng().AddInfo("EDGINF_0000,box,PNG,mine.png,0,");
    // Both tables have a box. Comparing the pointers shows that the shared layout hides the
    // registry's own, whose picture would be mine.png.
    EXPECT_EQ(registry.GetLayoutEdgeAnm("box"), g_CLayoutMng.GetLayoutEdgeAnm("box")) << "the shared one first";
    ASSERT_TRUE(registry.GetLayoutEdgeAnm("own"));
    EXPECT_EQ(registry.GetLayoutEdgeAnm("own")->getImage(), "own.png");
    EXPECT_FALSE(registry.GetLayoutEdgeAnm("none"));
    registry.term();
    EXPECT_FALSE(registry.GetLayoutEdgeAnm("own")) << "its own tables go with the script";
}

TEST_F(LayoutTables, AnAnimationOfALayoutHasEveryLabelInvisibleAtItsOrder) {
    std::shared_ptr<CEdgeAnmLayout> box = g_CLayoutMng.GetLayoutEdgeAnm("box");
    ASSERT_TRUE(box);
    // There is no label run: the id is 0, and the size of 2 below shows that the lookup inserted
    // nothing, as operator[] on a map would.
    EXPECT_EQ(box->getAnmID("run"), 0);
    EXPECT_EQ(box->getAnms().size(), 2u) << "asking leaves the layout as it was";
    // Made on layer 46 with order 410. Both sequences are registered under the ids of their
    // labels, 3 for wait and 7 for open; 0, the answer for an unknown label, names no animation
    // here.
    engine::RefPtr<EdgeAnime> anime(box->mkEdgeAnime(46, 410));
    ASSERT_TRUE(anime);
    for (int id : {3, 7}) EXPECT_TRUE(anime->existAnimeID(id)) << id;
    EXPECT_FALSE(anime->existAnimeID(0));
    // Sequences are known by their bare file name; the layout itself says edge/box_open_cgs.csv.
    EXPECT_TRUE(anime->existCgs("box_open_cgs.csv"));
    EXPECT_FALSE(anime->getIsVisible());
    EXPECT_EQ(anime->getZorder(), 410);
    EXPECT_EQ(anime->getLayerID(), 46);
    EXPECT_TRUE(anime->getIsStart()) << "its first step is done";
    ASSERT_NE(anime->getCgg(), nullptr);
    EXPECT_EQ(anime->getCgg()->getGroupCount(), 5);
}

// Layout files are downloaded: their names are never opened as paths when
// they climb out of the archive or are absolute, even where the archive
// has an entry of that name.
TEST_F(LayoutTables, NamesThatAreNoSafeRelativePathsAreTreatedAsMissingFiles) {
    std::shared_ptr<CEdgeAnmLayout> climb = g_CLayoutMng.GetLayoutEdgeAnm("climb");
    ASSERT_TRUE(climb);
    engine::RefPtr<EdgeAnime> anime(climb->mkEdgeAnime(46, 400));
    ASSERT_TRUE(anime);
    // The archive holds a full sheet as /edge/box_cgg.csv, the one that gives box its 5 groups, so
    // a count of 0 proves that this name was not opened.
    EXPECT_EQ(anime->getCgg()->getGroupCount(), 0) << "the absolute sheet name";
    // A refused sequence still takes up its id, so asking for animation 2 finds an entry.
    EXPECT_TRUE(anime->existAnimeID(2)) << "still registered, empty";
    EXPECT_FALSE(anime->existCgs("climb_cgs.csv")) << "the climbing sequence name";
    EXPECT_TRUE(anime->existCgs("box_wait_cgs.csv")) << "the safe one beside it";
}

TEST_F(LayoutTextures, TexturesComeFromSafePathsOnlyAndMissingOnesAddNothing) {
    if (IsSkipped()) return;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Counted before the loads, so that textures already in the cache do not disturb the result.
    const size_t before = cache->getTextureCount();
    // edge/box.png is asked for twice and adds one texture; the other three names give null and
    // add none, which makes the total before + 1.
    const struct {
        const char* path;
        bool found;
    } cases[] = {
        {"edge/none.png", false},
        {"../outside/box.png", false},  // in the archive, under a climbing name
        {"", false},
        {"edge/box.png", true},
        {"edge/box.png", true},  // cached once
    };
    for (const auto& c : cases) {
        engine::Texture2D* texture = GetTexture2D(FilePath(c.path, FilePath::ArchiveCpk));
        EXPECT_EQ(texture != nullptr, c.found) << c.path;
    }
    EXPECT_EQ(cache->getTextureCount(), before + 1);
    EXPECT_NE(cache->getTextureForKey("edge/box.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("../outside/box.png"), nullptr);
}
