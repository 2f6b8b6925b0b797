#pragma once
// The title and its menu over an archive of their own: the two layouts
// (readable lines below), the two title animations, the button frames on a
// solid texture (a GL context is made current for the textures), the texts
// the screens read, the cue sheets of the title music and the start sound,
// an application that records the URLs it is asked to open, and stand-ins
// registered for the screens the title leads to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "../scenekernel/KernelFixture.h"
#include "GLTestContext.h"
#include "OpenedUrls.h"
#include "RenderTestFixture.h"
#include "SsbpWriter.h"
#include "SpriteStudio/ResourceManager.h"
#include "account/AccountScenes.h"
#include "core/Application.h"
#include "lib/anime/SSAnimeList.h"
#include "platform/UserDefault.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "common/Screen.h"
#include "startup/StartupScenes.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"

namespace titletest {

// The layouts as the app's data has them: x, y, width, height, id, name.
inline const std::vector<std::string> kTitleLayout = {
    "0,0,640,1136,0,title_logo",  "0,0,640,200,0,title_bg",      "120,700,400,120,0,start_btn",
    "40,1000,240,80,0,info_btn", "360,1000,240,80,0,transfer_btn",
};
inline const std::vector<std::string> kTitleInfoLayout = {
    "0,0,640,1136,0,title_bg",        "20,40,120,60,0,back_btn",          "120,300,400,80,0,notice_btn",
    "120,420,400,80,0,contact_btn",   "120,560,400,160,0,official_banner", "120,300,400,80,0,dravoaccount_btn",
    "120,420,400,80,0,inheriting_btn", "120,540,400,80,0,downloadagain_btn",
};
// Every button frame either screen asks for.
inline const std::vector<std::string> kButtonFrames = {
    "btn_middle1.png", "btn_middle2.png", "btn_middle_label_info.png", "btn_middle_label_restoration.png",
    "btn_long1.png", "btn_long2.png", "btn_long_label_notice.png", "btn_long_label_contact.png",
    "btn_long_label_dravoaccount_lnheriting.png", "btn_long_label_lnheritingchord.png",
    "btn_long_label_downloadagain.png", "btn_back1.png", "btn_back2.png", "btn_back_label.png",
    "btn_middle_label_return.png",
};
inline constexpr const char* kWebUrl = "https://web.tv2.test";

inline std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Opens nothing: the engine's openURL records the address.
using RecordingApp = tv2test::UrlRecordingApp;

// What the title leads to, built by the factory.
class StandIn : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

class TitleScreensFixture : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        TV2_REQUIRE_GL();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);  // the view's size
        ASSERT_NO_FATAL_FAILURE(world.open());
        engine::UserDefault::resetForTests();
        setUserDefaultsReady(true);
        // Only the start sound among the built-in cues, so a playing SE
        // player after the tap can only be that sound.
        ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
        ASSERT_TRUE(tv2test::writeFile(world.resource("BUILTIN.acb"), "TV2ACB 1\n1,start,500\n"));
        ASSERT_TRUE(tv2test::writeFile(world.resource("TV2_029_scr_korv.acb"), "TV2ACB 1\n0,title,0,loop\n"));
        criAtomEx_Initialize(nullptr);
        AdxSoundPlayer::shared()->createPlayer();
        world.step(0);
        ssbptest::Project project = ssbptest::twoAnimationEmblem();
        project.animations.at(0).name = "title_animation/anime";
        project.animations.at(1).name = "touch_screen/anime";
        const std::string anime = ssbptest::write(project);
        world.pack("title.cpk", {{"layout/title/Title.csv", joinLines(kTitleLayout), "", ""},
                                 {"layout/title/TitleInfo.csv", joinLines(kTitleInfoLayout), "", ""},
                                 {"spritestudio/title/title_animation.ssbp", anime, "", ""},
                                 {"spritestudio/common/common.ssbp", anime, "", ""},
                                 {"image/ui/title/banner_official.png", tv2test::solidPNG(200, 100, tv2test::colors::kWhite), "", ""}});
        FileManager::shared()->bindCpkAndWait("title.cpk");
        image = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        image->retain();
        ss::ResourceManager::setImageLoader([this](const std::string&) { return image; });
        for (const std::string& name : kButtonFrames)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(image, engine::Rect(0, 0, 64, 32)), name);
        TextManager::shared()->addLines({"HOME_EXIT_GAME_TEXT,Quit the game?",
                                         "REDOWNLOAD_CONFIRM_MESSAGE,Download everything again?",
                                         "REDOWNLOAD_CONFIRM_PLAY,Please wait",
                                         "REDOWNLOAD_CONFIRM_OK_MESSAGE,Everything will be downloaded again"});
        webUrl = std::make_unique<engine::ScopedSetting>("game.web_url", kWebUrl);
        tv2test::GameWorld::openLayers();
        registerStartupScenes();
        registerAccountScenes();
        for (int id : {15, 22}) SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new StandIn(); });
    }
    void TearDown() override {
        if (!IsSkipped()) {
            tv2test::GameWorld::reset();  // the players and layers go before their picture
            ss::ResourceManager::setImageLoader(nullptr);
            engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
            image->release();
            webUrl.reset();
            criAtomEx_Finalize();
            world.close();
            engine::UserDefault::resetForTests();
        }
        kerneltest::KernelFixture::TearDown();
    }

    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        return game ? game->getMySceneID() : -100;
    }
    // The button whose top-left corner the layout puts at (x, y) on the layer.
    static SpriteButton* buttonAt(int layer, float x, float y) {
        for (engine::Node* child : LayerManager::getInstance()->get(layer)->getChildren()) {
            auto* button = dynamic_cast<SpriteButton*>(child);
            if (button && button->getPositionX() == x && button->getPositionY() == y) return button;
        }
        return nullptr;
    }
    static int buttonCount(int layer) {
        int n = 0;
        for (engine::Node* child : LayerManager::getInstance()->get(layer)->getChildren())
            n += dynamic_cast<SpriteButton*>(child) != nullptr;
        return n;
    }
    // A finger down and up in the middle of the 64 x 32 button image at the
    // layout corner (view space is UI space here).
    static void tapButton(float x, float y) {
        const engine::Vec2 point(x + 32, y + 16);
        engine::TouchInput::getInstance()->begin(point);
        engine::TouchInput::getInstance()->end(point);
    }

    critest::CriWorld world;
    RecordingApp app;
    engine::Texture2D* image = nullptr;
    std::unique_ptr<engine::ScopedSetting> webUrl;
};

}  // namespace titletest
