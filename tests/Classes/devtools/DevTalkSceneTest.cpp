// The remote developer console's screen topics over a running game scene:
// the node tree, node changes, sprite creation and the texture cache, each
// carried out on the main thread while the test's worker waits.
#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <string>
#include <thread>

#include "../scenekernel/KernelFixture.h"
#include "GLTestContext.h"
#include "ImageFixtures.h"
#include "TempWritableDir.h"
#include "GameWorld.h"
#include "common/CommonUtils.h"
#include "common/Screen.h"
#include "core/Scheduler.h"
#include "devtools/DevTalk.h"
#include "devtools/DevTalkTopics.h"
#include "image/Image.h"
#include "nodes/Sprite.h"
#include "texture/TextureCache.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameButton.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/StringLabel.h"

// Outside the unnamed namespace: its run-time type name is the plain one.
class Screen1900 : public GameScene {
public:
    // Adds nothing, so the tree the console lists holds only the tests' nodes and those the scene
    // and its layers bring along.
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

namespace {

using resp = anet::etalk::resp;

// Puts a 4 by 4 RGBA image, 64 bytes, into the texture cache under the given key. The console
// prints that key as the texture's path, so the tests pick keys that look like image files;
// nothing is read from disk.
engine::Texture2D* addDot(const std::string& key) {
    const uint8_t pixels[4 * 4 * 4] = {255};
    engine::RefPtr<engine::Image> image(new engine::Image());
    // Gives up the reference that came with new, so the RefPtr alone keeps the image and frees it
    // when this function ends.
    image->release();
    image->initWithRawData(pixels, sizeof pixels, 4, 4, engine::PixelFormat::RGBA8888);
    return engine::TextureCache::getInstance()->addImage(image.get(), key);
}

class DevTalkSceneTest : public kerneltest::KernelFixture {
protected:
    // The order matters: the layers are opened before the scene runs, and the tests start only
    // after the scene reports itself initialized. Otherwise layer() and the node list would meet a
    // half-built tree.
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        TV2_REQUIRE_GL();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);
        scene = new Screen1900();
        scene->setMySceneID(1900);
        tv2test::GameWorld::openLayers(scene.get());
        runScene(scene.get());
        ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 20));
        // There is no socket behind this client. Replies stay in its output queue, where ask()
        // collects them.
        connection = std::make_shared<anet::client>(anet::sockwrap(-1));
        talker = _drv::rptr<anet::talker>(new anet::talker(connection));
    }
    // Undoes SetUp from the inside out: the talker goes before the scene it works on, and the
    // kernel fixture goes last.
    void TearDown() override {
        talker.reset();
        scene.reset();
        tv2test::GameWorld::closeLayers();
        kerneltest::KernelFixture::TearDown();
    }
    // Fed on a worker, as the console's client thread does, while frames run here.
    std::string ask(const std::string& bytes) {
        // Written by the worker and read by the frame loop, hence atomic.
        std::atomic<bool> done{false};
        std::thread worker([&] {
            talker->on_recv(bytes.data(), static_cast<unsigned>(bytes.size()));
            done = true;
        });
        // on_recv returns only after its jobs have run in a frame, so frames must go on here
        // meanwhile. Calling on_recv on this thread instead would leave nobody to run them.
        for (int i = 0; i < 2000 && !done; ++i) {
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // The worker uses done and bytes by reference, so it must end before this function does.
        // Joining first also means the whole reply is queued when it is taken.
        worker.join();
        return connection->take_output();
    }
    // Builds an array of two strings, the request line and the text. req("NODE", "LIST") gives
    // "+REQ NODE 1" followed by "+LIST"; the 1 is the id that the answer repeats.
    static std::string req(const std::string& topic, const std::string& text) {
        return "*2\r\n+REQ " + topic + " 1\r\n+" + text + "\r\n";
    }
    // Unlike the text given to req, the answer brings its own type byte and line end, because it
    // may be a string, an error, a bulk or a nested array.
    static std::string res(const std::string& topic, const std::string& answer) {
        return "*2\r\n+RES " + topic + " 1\r\n" + answer;
    }
    // Addresses differ from run to run.
    static std::string masked(const std::string& text) {
        // Turns "+0x7f12ab" into "+@". Only lower-case hex after 0x matches, so a null pointer,
        // printed as "0", stays as it is.
        return std::regex_replace(text, std::regex("0x[0-9a-f]+"), "@");
    }
    GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }

    engine::RefPtr<Screen1900> scene;
    // Shared with the talker, which queues its replies here for the tests to take.
    std::shared_ptr<anet::client> connection;
    _drv::rptr<anet::talker> talker;
};

TEST_F(DevTalkSceneTest, NodeListShowsTheTreeAndEmptyLayersOnlyWhenAsked) {
    // The 20 counts from the top: in a view 1136 high the label stands at y 1116, as the listing
    // shows.
    StringLabel* label = StringLabel::init("Hi", 10, 20, engine::Color3B(255, 255, 255), 5, 20);
    label->setName("greeting");
    layer(3)->addChild(label);
    engine::Sprite* dot = engine::Sprite::createWithTexture(addDot("img/test/dot.png"));
    // The listing cuts the fractions off towards zero, so -7.6 becomes -7, not -8, and 30.2
    // becomes 30.
    dot->setPosition(-7.6f, 30.2f);
    layer(3)->addChild(dot);
    auto* plain = engine::Node::create();
    plain->setName("plain");
    layer(4)->addChild(plain);
    // A button lists its two images and none of its children.
    engine::Texture2D* up = addDot("img/test/up.png");
    // The texture keys differ from the frame names given below, so the button's line proves that
    // the textures' paths are printed and not the frame names.
    engine::Texture2D* down = addDot("img/test/down.png");
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(up, engine::Rect(0, 0, 4, 4)), "test_up.png");
    frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(down, engine::Rect(0, 0, 4, 4)), "test_down.png");
    GameButton* button = GameButton::create("test_up.png", "test_down.png", [] {});
    button->setPosition(50, 60);
    layer(4)->addChild(button);
    // In the listing each node is an array: first its own line, then one element per child. The
    // scene's *6 is therefore its line and five children, and a leaf is *1. A plain Node shows its
    // run-time type name at the end.
    const std::string tree = masked(ask(req("NODE", "LIST")));
    // The scene's own texture loader node and the status bar's layer stand beside ours.
    const std::string golden = res("NODE",
                                   "*6\r\n+@ 0 0 '' GameScene 1900 'Screen1900'\r\n"
                                   "*1\r\n+@ 0 0 'TextureLoader' Node 13TextureLoader\r\n"
                                   "*3\r\n+@ 0 0 '' GameLayer 3\r\n"
                                   "*1\r\n+@ 10 1116 'greeting' StringLabel 'Hi'\r\n"
                                   "*1\r\n+@ -7 30 '' Sprite img/test/dot.png\r\n"
                                   "*3\r\n+@ 0 0 '' GameLayer 4\r\n"
                                   "*1\r\n+@ 0 0 'plain' Node N6engine4NodeE\r\n"
                                   "*1\r\n+@ 50 60 '' GameButton img/test/up.png img/test/down.png\r\n"
                                   "*3\r\n+@ 0 0 '' GameLayer 105\r\n"
                                   "*1\r\n+@ 0 0 '' Node N12_GLOBAL__N_18BarBatchE\r\n"
                                   "*1\r\n+@ 317 1130 '' GameNode\r\n"
                                   "*1\r\n+@ 0 0 '' Node 10CMonkeyTap\r\n");
    EXPECT_EQ(tree, golden);
    const std::string all = masked(ask(req("NODE", "LIST emptylayer")));
    // Layer 0 has no children here. The first listing left it out, and the emptylayer option
    // brings it in.
    EXPECT_NE(all.find("GameLayer 0\r\n"), std::string::npos);
    EXPECT_GT(all.size(), tree.size());
}

TEST_F(DevTalkSceneTest, NodeCommandsChangeTheNodeByNameOrAddress) {
    auto* plain = engine::Node::create();
    plain->setName("my node");
    layer(2)->addChild(plain);
    struct Case {
        std::string in, out;
    };
    // The rows run in order on one node, and the checks after the loop need their combined effect.
    // Colour parts keep their low eight bits: 256 becomes 0 and 300 becomes 300 - 256 = 44.
    // Commands may be written in lower case.
    const Case cases[] = {
        {"SETPOSITION \\\"my node\\\" -5 12", "+POSITION 0 12\r\n"},
        {"scale \\\"my node\\\" 2 0.5", "+SCALE 2 0.5\r\n"},
        {"ANCHOR \\\"my node\\\" 0 1", "+ANCHOR 0 1\r\n"},
        {"SETCOLOR \\\"my node\\\" 256 10 20 300", "+COLOR 0 10 20 44\r\n"},
        {"SETPOSITION nobody 1 2", "-No such node.\r\n"},
        {"DETAIL nobody", "-No such node.\r\n"},
        {"JUMP \\\"my node\\\"", "-Unkown node topics.\r\n"},
    };
    for (const Case& c : cases) {
        // The payload is sent as typed: the quotes reach the token splitter.
        std::string text = std::regex_replace(c.in, std::regex("\\\\\""), "\"");
        EXPECT_EQ(ask(req("NODE", text)), res("NODE", c.out)) << c.in;
    }
    // The node really stands at -5, although the reply to SETPOSITION showed 0 for the negative x.
    EXPECT_EQ(plain->getPositionX(), -5.0f);
    EXPECT_EQ(plain->getScaleX(), 2.0f);
    const std::string address = topic_utils::get_pointer_string(plain);
    // substr(2) drops the "0x", so this looks the node up by its bare hex digits.
    const std::string detail = ask(req("NODE", "DETAIL " + address.substr(2)));
    // DETAIL, unlike the SETPOSITION reply, prints the negative x as it is and adds z.
    EXPECT_EQ(masked(detail), res("NODE", "*9\r\n+@\r\n+N6engine4NodeE\r\n+NAME my node\r\n+POSITION -5 12 0\r\n"
                                          "+SCALE 2 0.5\r\n+SIZE 0 0\r\n+COLOR 0 10 20 44\r\n+ANCHOR 0 1\r\n+TAG -1\r\n"));
}

// DETAIL leaves out scale, anchor and tag when they hold their usual values, so six lines remain
// of the nine that a changed node gives.
TEST_F(DevTalkSceneTest, DetailOfAPlainNodeHasOnlyTheUsualFacts) {
    auto* plain = engine::Node::create();
    plain->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Zero is the tag value that is left out. A node whose tag was never set prints TAG -1, as the
    // previous test shows.
    plain->setTag(0);
    plain->setName("quiet");
    layer(2)->addChild(plain);
    EXPECT_EQ(masked(ask(req("NODE", "DETAIL quiet"))),
              res("NODE", "*6\r\n+@\r\n+N6engine4NodeE\r\n+NAME quiet\r\n+POSITION 0 0 0\r\n+SIZE 0 0\r\n"
                          "+COLOR 255 255 255 255\r\n"));
}

TEST_F(DevTalkSceneTest, ASpriteIsFoundByItsImageFileName) {
    // The sprite gets no name, so the lookup has only the last part of its texture's path,
    // "dot.png", to match.
    engine::Sprite* dot = engine::Sprite::createWithTexture(addDot("img/test/dot.png"));
    layer(5)->addChild(dot);
    EXPECT_EQ(ask(req("NODE", "SETPOSITION dot.png 3 4")), res("NODE", "+POSITION 3 4\r\n"));
    EXPECT_EQ(dot->getPositionX(), 3.0f);
}

TEST_F(DevTalkSceneTest, TextureListDetailAndReload) {
    engine::Texture2D* dot = addDot("img/test/dot.png");
    const std::string address = topic_utils::get_pointer_string(dot);
    const std::string list = ask(req("TEXTURE", "LIST"));
    // Only the start of the entry, address and path, is compared; the rest of the line is left
    // open.
    EXPECT_NE(list.find("+" + address + " img/test/dot.png "), std::string::npos) << list;
    EXPECT_EQ(ask(req("TEXTURE", "DETAIL " + address)),
              res("TEXTURE", "*5\r\n+" + address + "\r\n+PATH img/test/dot.png\r\n+FRMT RGBA8888\r\n+WIDE 4\r\n+HIGH 4\r\n"));
    // An address that matches no texture is answered with a plain string, not with an error.
    EXPECT_EQ(ask(req("TEXTURE", "DETAIL 0")), res("TEXTURE", "+Texture not found.\r\n"));
    // A reload of a name that is not in the cache gets the same reply as an unknown command.
    EXPECT_EQ(ask(req("TEXTURE", "RELOAD nothing.png")), res("TEXTURE", "-Unkown texture command\r\n"));
}

TEST_F(DevTalkSceneTest, AReloadWhoseTextureIsFreedFirstDoesNothing) {
    addDot("img/test/gone.png");
    const size_t before = engine::TextureCache::getInstance()->getTextureCount();
    // Answered at once; its job waits for the next frame.
    std::thread worker([&] {
        // The bare file name is enough to find the texture cached as "img/test/gone.png".
        const std::string bytes = req("TEXTURE", "RELOAD gone.png");
        talker->on_recv(bytes.data(), static_cast<unsigned>(bytes.size()));
    });
    // The lookup runs on this thread, the reload job is queued behind it.
    for (int i = 0; i < 2000 && connection->pending() == 0; ++i) {
        // Drives the scheduler without running whole frames. The loop stops once a reply is
        // pending, because further updates could run the reload before the texture is removed
        // below.
        director()->getScheduler()->update(0);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    worker.join();
    EXPECT_EQ(connection->take_output(), res("TEXTURE", "+OK\r\n"));
    ASSERT_TRUE(engine::TextureCache::getInstance()->removeTextureForKey("img/test/gone.png"));
    stepFrames(2);  // the job finds no texture under the key and stops
    // Only the removal counts: the job has neither loaded the texture again nor put a new one in
    // the cache.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), before - 1);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("img/test/gone.png"), nullptr);
}

TEST_F(DevTalkSceneTest, SpriteCreateAnswersAnUnknownLayerAndAMissingImage) {
    EXPECT_EQ(ask(req("SPRITE", "CREATE 5000 a.png")),
              res("SPRITE", "-\xE3\x81\x9D\xE3\x81\xAE\xE3\x83\xAC\xE3\x82\xA4\xE3\x83\xA4\xE3\x83\xBC""ID\xE3\x81\xAF"
                            "\xE3\x82\x88\xE3\x81\x8F\xE3\x82\x8F\xE3\x81\x8B\xE3\x82\x89\xE3\x82\x93\xE3\x81\xA7\xE3\x81\x99"
                            "\xE3\x80\x82\r\n"));
    const std::string missing = ask(req("SPRITE", "CREATE 3 nowhere/none.png"));
    // rfind from position 0 tests for a prefix, so only the start of the error text is fixed here.
    EXPECT_EQ(missing.rfind(res("SPRITE", "-\xE7\x94\xBB\xE5\x83\x8F"), 0), 0u) << missing;
    EXPECT_EQ(ask(req("SPRITE", "MAKE 3 a.png")), res("SPRITE", "-Unkown node topics.\r\n"));
}

TEST_F(DevTalkSceneTest, SpriteCreateStandsANewSpriteAtTheScreenCentreOnTheMainThread) {
    tv2test::TempWritableDir dir;
    // A fatal failure inside open() would end only open() itself; the macro makes it end this test
    // too.
    ASSERT_NO_FATAL_FAILURE(dir.open("devtalk-sprite"));
    ASSERT_TRUE(tv2test::writePNG(dir.path() + "/pic.png", 8, 6, 4, std::vector<uint8_t>(8 * 6 * 4, 200)));
    const size_t before = layer(7)->getChildrenCount();
    const std::string answer = ask(req("SPRITE", "CREATE 7 cache://pic.png"));
    ASSERT_EQ(layer(7)->getChildrenCount(), before + 1);
    // A new sprite is added as the layer's last child.
    auto* made = dynamic_cast<engine::Sprite*>(layer(7)->getChildren().back());
    ASSERT_NE(made, nullptr);
    // The reply carries the sprite's address, by which later NODE commands can reach it.
    EXPECT_EQ(answer, res("SPRITE", "+OK " + topic_utils::get_pointer_string(made) + "\r\n"));
    EXPECT_EQ(made->getPositionX(), CommonUtils::getScreenWidth() / 2.0f);
    EXPECT_EQ(made->getPositionY(), CommonUtils::getScreenHeight() / 2.0f);
    ASSERT_NE(made->getTexture(), nullptr);
    EXPECT_EQ(made->getTexture()->getPixelsWide(), 8);
    // Given coordinates win; a FILE OPEN of the same picture gives its bytes.
    ask(req("SPRITE", "CREATE 7 cache://pic.png 11 12"));
    // The second sprite was added behind the first, so the last child is the one with the given
    // coordinates.
    EXPECT_EQ(layer(7)->getChildren().back()->getPositionX(), 11.0f);
    const std::string opened = ask(req("FILE", "OPEN cache://pic.png"));
    EXPECT_EQ(opened.rfind(res("FILE", "$"), 0), 0u);
    // The letters PNG belong to the signature at the start of every PNG file. The bulk's length is
    // not checked, since it depends on the encoder.
    EXPECT_NE(opened.find("PNG"), std::string::npos);
    layer(7)->removeAllChildren();
    dir.close();
}

}  // namespace
