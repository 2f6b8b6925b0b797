#include "StoryDemo.h"

#include "base/Settings.h"
#include "lib/cri/FileManager.h"
#include "script/BaseEventScene.h"

namespace host {

namespace {

const char* const kScript =
    "*FADEIN_000,param=0.5:0&0&0,#"
    "*PICT_0000,param=BG01:image/story/story_bg.jpg:0:bg,#"
    "*MSKS_0001,param=MASK:40:760:560:200:0&0&0:160,#"
    "*QUAK_0000,param=0.05:6:3:4,#"
    "*CSYN_0000,#";

}  // namespace

GameScene* StoryDemoApplication::makeScene() {
    // The story's picture and the script sheet (the letterbox) are read
    // when the scene's interpreter starts.
    // It lies beside the base archives.
    const std::string dir = engine::Settings::shared().get("game.archive_dir");
    FileManager::shared()->bindCpkAndWait(dir.empty() ? std::string(ARCHIVE) : dir + "/" + ARCHIVE);
    BaseEventScene::CParam block;
    block.scriptText = kScript;
    auto* scene = new BaseEventScene(block);
    scene->setName("StoryDemoScene");
    return scene;
}

}  // namespace host
