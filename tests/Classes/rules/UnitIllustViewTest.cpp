// A unit's full illustration as a sprite on a layer: the picture names, the
// face or foot point with the screen kind's placement, the mirror, and no
// sprite when the picture is not in the archives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "rules/GameUtils.h"
#include "lib/cri/FileManager.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "lib/cri/TextureLoader.h"
#include "ui/GameSprite.h"
#include "rules/UnitIllustView.h"

using namespace engine;

namespace {

// Layer number given to every create call here and looked up again by layer(), so the parent and
// child-count checks look at the layer the view was built for.
constexpr int kLayer = 10;
constexpr int kUnit = 10011;

// Encoded bytes of a one-colour picture. Only the size matters to the tests: the packed 40 wide
// picture is what gives the 40 in the mirror test.
std::string png(int w, int h) { return tv2test::solidPNG(w, h, Color4B(10, 200, 30, 255)); }

// Plain names and settings; the fixture drains the release pool.
class UnitIllustNames : public tv2test::GameTestFixture {};

// A kind of 0 adds nothing to the name, whether it is left out or passed, while 3 adds "_3". The
// resource form puts its folder in front of the same base name.
TEST_F(UnitIllustNames, ThePictureNamesCarryTheKindOnlyWhenNotZero) {
    struct Case {
        std::string name, expected;
    };
    const Case cases[] = {
        {GameUtils::getUnitIllsImage(10011, "full"), "unit_ills_full_10011.png"},
        {GameUtils::getUnitIllsImage(10011, "full", 3), "unit_ills_full_10011_3.png"},
        {GameUtils::getUnitIllsImage(7, "face", 0), "unit_ills_face_7.png"},
        {GameUtils::getUnitIllsImageFromResource(10011, "full"), "image/ui/unit/unit_ills_full_10011.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.name, c.expected);

    // One settings object goes through three stages, and the order matters: image type 2 is still
    // set when the resource flag goes on, so the last check shows that the resource path drops the
    // "_2" ending.
    RefPtr<UnitIllustSettings> settings(UnitIllustSettings::create());
    EXPECT_EQ(UnitIllustView::getImagePath(5, settings.get()), "unit_ills_full_5.png") << "the downloaded packs";
    settings->setImageType(2);
    EXPECT_EQ(UnitIllustView::getImagePath(5, settings.get()), "unit_ills_full_5_2.png");
    settings->setLoadResourceFlg(true);
    EXPECT_EQ(UnitIllustView::getImagePath(5, settings.get()), "image/ui/unit/unit_ills_full_5.png");
}

// The view tests set only the fields they need and rely on these values for the rest, for example
// display mode 0 and the face anchor 0.
TEST_F(UnitIllustNames, SettingsStartAtTheirDefaults) {
    RefPtr<UnitIllustSettings> settings(UnitIllustSettings::create());
    EXPECT_FLOAT_EQ(settings->getScale(), 1.0f);
    EXPECT_EQ(settings->getDispMode(), 0);
    EXPECT_EQ(settings->getDispAnchor(), 0);
    EXPECT_FALSE(settings->getFlipX());
    EXPECT_EQ(settings->getImageType(), 0);
    EXPECT_FALSE(settings->getLoadResourceFlg());
}

class UnitIllustViewTest : public tv2test::GameRenderSceneFixture {
protected:
    // The base fixture comes first because it may skip the test, and then nothing further is
    // opened. The archive is packed and bound before any view is created, since a view looks for
    // its picture at creation.
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(world.open());
        // The picture is stored under its resource path, so tests that expect a sprite must turn
        // the resource flag on. Only kUnit has an entry; kUnit + 1 is the unit without a picture.
        world.pack("unit.cpk", {{GameUtils::getUnitIllsImageFromResource(kUnit, "full"), png(40, 60), "", ""}});
        FileManager::shared()->bindCpkAndWait("unit.cpk");
        tv2test::GameWorld::openLayers(scene);
    }
    // Undoes SetUp in reverse: layers, then the archive world, then the base fixture. A skipped
    // test opened neither of the first two, so they are left alone.
    void TearDown() override {
        if (!IsSkipped()) {
            tv2test::GameWorld::closeLayers();
            world.close();
        }
        tv2test::GameRenderSceneFixture::TearDown();
    }
    // An empty text leaves its field untouched, so a case can tell missing data from given data.
    // The row is handed to the shared list and the same pointer returned, so clearing the list
    // must wait until the test is done with the unit.
    static UnitMst* addUnit(int id, const std::string& face, const std::string& foot, const std::string& base = "",
                            const std::string& detail = "") {
        auto* unit = new UnitMst();
        unit->setUnitID(id);
        if (!base.empty()) unit->setBaseImgPos(base);
        if (!detail.empty()) unit->setDetailImgPos(detail);
        if (!face.empty()) unit->setFaceDispStatus(face);
        if (!foot.empty()) unit->setFootDispStatus(foot);
        UnitMstList::shared()->addObject(unit);
        return unit;
    }
    static GameLayer* layer() { return LayerManager::getInstance()->get(kLayer); }

    critest::CriWorld world;
};

// The sprite's position is the given point minus offset times scale. In the first case the offset
// is (10+5, 20-4) = (15, 16) and the scale 150 / 100 = 1.5, which puts the sprite at (300 - 22.5,
// 370 - 24) = (277.5, 346).
TEST_F(UnitIllustViewTest, ThePictureHoldsTheFaceOrFootPointOnThePosition) {
    struct Case {
        const char* what;
        std::string face, foot;
        std::string base, detail;  // the default placement
        float scale;
        int anchor;
        std::string placement;  // for display mode 3
        Vec2 expectedOffset;
        float expectedScale;
    };
    // With face or foot data the third number is a percentage multiplied by the settings' scale:
    // 50% times 2.0 gives 1.0, and for the foot 200% times 0.5 gives 1.0. In the last case the
    // placement is taken off the face point, (10-2, 20-4) = (8, 16), and its 50% halves the scale.
    const Case cases[] = {
        {"no face or foot data: the base and detail positions added, the detail scale, the settings' scale unused",
         "", "", "10,20", "5,-4,150", 0.95f, 0, "", Vec2(15, 16), 1.5f},
        {"no face data and no default placement: no offset, scale 1", "", "", "", "", 0.95f, 0, "", Vec2(0, 0),
         1.0f},
        {"the face point, its scale times the settings'", "10,20,50", "4,8,200", "7,7", "3,3,300", 2.0f, 0, "",
         Vec2(10, 20), 1.0f},
        {"the foot point", "10,20,50", "4,8,200", "", "", 0.5f, 1, "", Vec2(4, 8), 1.0f},
        {"moved and scaled by the screen kind's placement", "10,20,100", "4,8,100", "", "", 1.0f, 0, "2,4,50",
         Vec2(8, 16), 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case adds a row for the same unit id, so rows left by the case before would
        // compete with the new ones, and an old placement could reach a case that wants none.
        UnitMstList::shared()->removeAllObjects();
        UnitDispPosMstList::shared()->removeAllObjects();
        const UnitMst* unit = addUnit(kUnit, c.face, c.foot, c.base, c.detail);
        RefPtr<UnitIllustSettings> settings(UnitIllustSettings::create());
        settings->setScale(c.scale);
        settings->setDispAnchor(c.anchor);
        settings->setLoadResourceFlg(true);
        // The row's scene type must equal the settings' display mode, here both 3, for the
        // placement to apply. Cases without a placement stay in mode 0.
        if (!c.placement.empty()) {
            auto* placement = new UnitDispPosMst();
            placement->setUnitID(kUnit);
            placement->setSceneType(3);
            placement->setDispStatus(c.placement);
            UnitDispPosMstList::shared()->addObject(placement);
            settings->setDispMode(3);
        }
        RefPtr<UnitIllustView> view(UnitIllustView::create(kLayer, unit, Vec2(300, 370), settings.get()));
        ASSERT_TRUE(view);
        EXPECT_EQ(view->getDispOffset(), c.expectedOffset);
        EXPECT_FLOAT_EQ(view->getDispScale(), c.expectedScale);
        GameSprite* sprite = view->getSprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getParent(), layer());
        EXPECT_FLOAT_EQ(sprite->getScale(), c.expectedScale);
        EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
        const Vec2 at = sprite->getPositionUI();
        EXPECT_FLOAT_EQ(at.x, 300 - c.expectedOffset.x * c.expectedScale);
        EXPECT_FLOAT_EQ(at.y, 370 - c.expectedOffset.y * c.expectedScale);
        // The layer lives through the whole loop, so the sprite is taken off by hand to keep cases
        // from piling up on it.
        sprite->removeFromParent();
    }
}

// Unmirrored, the picture would stand at x = 300 - 10 = 290. Mirrored, it moves left by its width
// of 40 and the offset changes sign, giving 270.
TEST_F(UnitIllustViewTest, AMirroredPictureStandsOnTheOtherSideOfThePoint) {
    const UnitMst* unit = addUnit(kUnit, "10,20,100", "4,8,100");
    RefPtr<UnitIllustSettings> settings(UnitIllustSettings::create());
    settings->setLoadResourceFlg(true);
    settings->setFlipX(true);
    RefPtr<UnitIllustView> view(UnitIllustView::create(kLayer, unit, Vec2(300, 370), settings.get()));
    ASSERT_NE(view->getSprite(), nullptr);
    EXPECT_TRUE(view->getSprite()->isFlippedX());
    EXPECT_FLOAT_EQ(view->getSprite()->getPositionUI().x, 300 - 40 + 10) << "the width first, the offset mirrored";
    // The new offset is added to the old one, (10+5, 20+5) = (15, 25), and the position is worked
    // out again without the width or the changed sign, giving (285, 345).
    view->updateDispOffset(Vec2(5, 5));
    EXPECT_EQ(view->getSprite()->getPositionUI(), Vec2(300 - 15, 370 - 25)) << "moving does not mirror";
}

// A missing picture or a null unit still yields a view object, only with a null sprite, so callers
// have to check getSprite() and not the view.
TEST_F(UnitIllustViewTest, WithoutThePictureThereIsNoSprite) {
    const UnitMst* other = addUnit(kUnit + 1, "", "");
    RefPtr<UnitIllustSettings> settings(UnitIllustSettings::create());
    settings->setLoadResourceFlg(true);
    // The count is compared with its value before the call, so the test does not depend on the
    // layer starting empty.
    const size_t before = layer()->getChildrenCount();
    RefPtr<UnitIllustView> view(UnitIllustView::create(kLayer, other, Vec2(0, 0), settings.get()));
    EXPECT_EQ(view->getSprite(), nullptr);
    EXPECT_EQ(layer()->getChildrenCount(), before) << "nothing put on the layer";
    RefPtr<UnitIllustView> none(UnitIllustView::create(kLayer, nullptr, Vec2(0, 0), nullptr));
    EXPECT_EQ(none->getSprite(), nullptr);
    ASSERT_NE(none->getSettings(), nullptr) << "defaults stand in for missing settings";
}

}  // namespace
