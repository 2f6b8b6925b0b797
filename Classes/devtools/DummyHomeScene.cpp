#include "devtools/DummyHomeScene.h"

#include <map>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/Talvessa2JNI.h"
#include "constants/ColorPalette.h"
#include "constants/TextConstants.h"
#include "core/Director.h"
#include "devtools/CDebScriptListScene.h"
#include "devtools/CDebScriptListScene2.h"
#include "devtools/DebugIllustListScenes.h"
#include "devtools/DebugXQBActionScene.h"
#include "devtools/EditorTopScene.h"
#include "devtools/LogSaveData.h"
#include "devtools/LogUtilsDrawScene.h"
#include "devtools/PlayMovieDummyScene.h"
#include "devtools/SoundTestScenes.h"
#include "devtools/UnitDummyScenes.h"
#include "devtools/XqbUiTestScene.h"
#include "player/UserState.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/StringLabelList.h"

using engine::Color3B;
using engine::Vec2;

namespace {

constexpr char kTag[] = "DummyHomeScene";
constexpr int kUserCreateSceneId = 10;
constexpr int kAccountIdSceneId = 100;
constexpr int kTutorialUnitSelectSceneId = 53;
constexpr int kTutorialMainSceneId = 51;
constexpr int kMissionStartSceneId = 12010;
constexpr int kFirstMissionId = 1;
constexpr int kMonkeySlot = 26;
constexpr int kMstSelectSlot = 30;

std::map<int, DummyHomeScene::Maker>& makers() {
    static std::map<int, DummyHomeScene::Maker> table;
    return table;
}

// The entries whose screen is one of this directory's own.
const std::map<int, DummyHomeScene::Maker>& ownScreens() {
    using T = DummyHomeScene::Tag;
    static const std::map<int, DummyHomeScene::Maker> table{
        {T::TAG_LOG, [] { return static_cast<GameScene*>(new LogUtilsDrawScene()); }},
        {T::TAG_EFFECT_VIEWER, [] { return static_cast<GameScene*>(new EditorTopScene()); }},
        {T::TAG_MOVIE, [] { return static_cast<GameScene*>(new PlayMovieDummyScene()); }},
        {T::TAG_SOUND, [] { return static_cast<GameScene*>(new SoundTestTopScene()); }},
        {T::TAG_SCRIPT, [] { return static_cast<GameScene*>(createCDebScriptListScene()); }},
        {T::TAG_SCRIPT2, [] { return static_cast<GameScene*>(createCDebScriptListScene2()); }},
        {T::TAG_XQB_UI, [] { return static_cast<GameScene*>(new XqbUiTestScene()); }},
        {T::TAG_XQB_GAME, [] { return static_cast<GameScene*>(new DebugXQBActionScene()); }},
        {T::TAG_DOT, [] { return static_cast<GameScene*>(new UnitAnimeDummyScene()); }},
        {T::TAG_IMAGE_TOUCH, [] { return static_cast<GameScene*>(new UnitDetailDummyScene()); }},
        {T::TAG_UNIT_ILLUST, [] { return static_cast<GameScene*>(new DebugUnitIllustListScene()); }},
        {T::TAG_ARMS_ILLUST, [] { return static_cast<GameScene*>(new DebugArmsIllustListScene()); }},
    };
    return table;
}

}  // namespace

const std::vector<DummyHomeScene::Entry>& DummyHomeScene::entries() {
    using O = Open;
    static const std::vector<Entry> table{
        {0, "ドット表示テスト", COLOR_WHITE, TAG_DOT, O::FADE_BLACK, 0},
        {1, "ユニット選択", COLOR_WHITE, TAG_UNIT_SELECT, O::CHANGE, kTutorialUnitSelectSceneId},
        {2, "スクリプト", COLOR_WHITE, TAG_SCRIPT, O::CHANGE, 0},
        {3, "XQBUIテスト画面", COLOR_WHITE, TAG_XQB_UI, O::CHANGE, 0},
        {4, "ユーザー作成", COLOR_WHITE, TAG_USER_CREATE, O::CHANGE, kUserCreateSceneId},
        {5, "ムービー", COLOR_WHITE, TAG_MOVIE, O::CHANGE, 0},
        {6, "画像透明部分タッチ判定", COLOR_WHITE, TAG_IMAGE_TOUCH, O::CHANGE, 0},
        {7, "容姿変更", COLOR_WHITE, TAG_APPEARANCE, O::PUSH, 0},
        {8, "XQBミニゲーム", COLOR_WHITE, TAG_XQB_GAME, O::CHANGE, 0},
        {9, "アカウントID発行", COLOR_WHITE, TAG_ACCOUNT_ID, O::CHANGE, kAccountIdSceneId},
        {10, "サウンドテスト", COLOR_SKY_BLUE, TAG_SOUND, O::CHANGE, 0},
        {11, "ユニット進化", COLOR_WHITE, TAG_UNIT_EVO, O::CHANGE, 0},
        {12, "ペット名入力", COLOR_WHITE, TAG_PET_NAME, O::PUSH, 0},
        {13, "チュートリアル最初から", COLOR_GREEN, TAG_TUTORIAL_START, O::CHANGE, kMissionStartSceneId},
        {14, "チュートリアル途中から", COLOR_GREEN, TAG_TUTORIAL_MIDDLE, O::CHANGE, kTutorialMainSceneId},
        {15, "デバッグ表示切替", COLOR_YELLOW, TAG_STATS, O::TOGGLE_STATS, 0},
        {16, "LOG", COLOR_WHITE, TAG_LOG, O::PUSH, 0},
        {17, "名前入力へ", COLOR_WHITE, TAG_NAME_INPUT, O::CHANGE, kUserCreateSceneId},
        {18, "スクリプト2", COLOR_WHITE, TAG_SCRIPT2, O::CHANGE, 0},
        {19, "ユニットゲット", COLOR_WHITE, TAG_UNIT_GET, O::PUSH, 0},
        {20, "リザルトユニットゲット", COLOR_WHITE, TAG_RESULT_UNIT_GET, O::PUSH, 0},
        {21, "武器イラスト", COLOR_WHITE, TAG_ARMS_ILLUST, O::CHANGE, 0},
        {22, "ユニットイラスト", COLOR_WHITE, TAG_UNIT_ILLUST, O::CHANGE, 0},
        {23, "エフェクトビューワー", COLOR_WHITE, TAG_EFFECT_VIEWER, O::CHANGE, 0},
        {24, "エラーダイアログ", COLOR_WHITE, TAG_ERR_DIALOG, O::NOTHING, 0},
        {25, "ユニット強化", COLOR_WHITE, TAG_UNIT_MIX, O::CHANGE, 0},
        {kMonkeySlot, "", COLOR_WHITE, TAG_MONKEY, O::TOGGLE_MONKEY, 0},
        {kMstSelectSlot, "", COLOR_WHITE, TAG_MST_SELECT, O::NOTHING, 0},
    };
    return table;
}

const std::vector<int>& DummyHomeScene::touchOrder() {
    static const std::vector<int> order{
        TAG_DOT,         TAG_UNIT_SELECT,     TAG_SCRIPT,     TAG_SCRIPT2,    TAG_MOVIE,      TAG_APPEARANCE,
        TAG_XQB_GAME,    TAG_XQB_UI,          TAG_USER_CREATE, TAG_IMAGE_TOUCH, TAG_ACCOUNT_ID, TAG_SOUND,
        TAG_UNIT_EVO,    TAG_PET_NAME,        TAG_TUTORIAL_START, TAG_TUTORIAL_MIDDLE, TAG_STATS, TAG_LOG,
        TAG_NAME_INPUT,  TAG_MONKEY,          TAG_MST_SELECT, TAG_ARMS_ILLUST, TAG_UNIT_ILLUST, TAG_EFFECT_VIEWER,
        TAG_UNIT_GET,    TAG_RESULT_UNIT_GET, TAG_UNIT_MIX,
    };
    return order;
}

void DummyHomeScene::setEntryMaker(int tag, Maker maker) { makers()[tag] = std::move(maker); }
void DummyHomeScene::clearEntryMakers() { makers().clear(); }
size_t DummyHomeScene::getEntryMakerCount() { return makers().size(); }

Vec2 DummyHomeScene::slotPosition(int slot) {
    return Vec2(100.0f + 100.0f * static_cast<float>(slot % COLUMNS), 20.0f + 100.0f * static_cast<float>(slot / COLUMNS));
}

std::string DummyHomeScene::getMonkeyStr() {
    return SceneManager::getInstance()->isMonkeyMode() ? "モンキータップ<br>ON" : "モンキータップ<br>OFF";
}

std::string DummyHomeScene::getErrDialogStr() {
    return std::string("エラーダイアログ") +
           (LogSaveData::shared()->isDebugDialog() ? "<color=255:0:0>有効中</color>" : "<color=0:0:255>無効中</color>");
}

std::string DummyHomeScene::composeBuildLine(const std::string& buildInfo) {
    if (buildInfo == BUILD_INFO_PLACEHOLDER) return std::string();
    return "Ver:103 " + CommonUtils::getProjectVersion() + " " + buildInfo;
}

std::string DummyHomeScene::maskSampleSource() { return "<Ａ＜Ｃ>を<10>回使用、または<ＤＥＦ>を<10>回使用"; }

std::string DummyHomeScene::maskSample() { return CommonUtils::replaceString(maskSampleSource(), "？", "<", ">"); }

void DummyHomeScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, true);
    showFooter(0, true);
}

void DummyHomeScene::onInitialize() {
    clearWorkLayer();
    stopBgm();
    _buildLine = composeBuildLine(BUILD_INFO);
    if (!_buildLine.empty()) debugMenuNativeHook(_buildLine, BUILD_LINE_KIND);

    _boxes.clear();
    for (const Entry& entry : entries()) {
        if (entry.slot == kMonkeySlot) {
            drawBox(entry, monkeyPosition(), getMonkeyStr(), COLOR_RED, TOGGLE_FONT_SIZE);
            _monkeyLabel = _boxes.back().label;
        } else if (entry.slot == kMstSelectSlot) {
            drawBox(entry, mstSelectPosition(), getMstDownLoadStr(), COLOR_RED, TOGGLE_FONT_SIZE);
        } else if (entry.tag == TAG_ERR_DIALOG) {
            drawBox(entry, slotPosition(entry.slot), getErrDialogStr(), COLOR_BLACK, LABEL_FONT_SIZE);
        } else {
            drawBox(entry, slotPosition(entry.slot), entry.label, COLOR_BLACK, LABEL_FONT_SIZE);
        }
    }

    const Vec2 font = fontSamplePosition();
    _fontSample = BitmapLabelEx::createV3(WORK_LAYER, 0, font.x, font.y, "123456789X/.:+-", 1,
                                          "font/battle_menu_font_64.fnt", "font/battle_menu_font_64.png", Vec2(0, 1),
                                          true);
    const engine::Rect mask = maskSampleRect();
    _maskLabel = GraphicUtils::drawString(WORK_LAYER, maskSample(), mask.origin.x, mask.origin.y, mask.size.width,
                                          mask.size.height, COLOR_WHITE, 4, 24, 0, true, true, 0);
}

void DummyHomeScene::drawBox(const Entry& entry, const Vec2& at, const std::string& label, const Color3B& colour,
                             int fontSize) {
    GameSprite* fill = GraphicUtils::fillRect(WORK_LAYER, at.x, at.y, BOX_SIZE, BOX_SIZE, entry.fill, 0, 255);
    if (fill) fill->setTag(entry.tag);
    // A label taller than its box steps its font down until it fits, so
    // that it does not spill over the box's edges onto the ground.
    StringLabelList* text = nullptr;
    for (int size = fontSize;; size -= 2) {
        text = GraphicUtils::drawString(WORK_LAYER, label, at.x, at.y, BOX_SIZE, BOX_SIZE, colour, LABEL_ALIGN, size, 0,
                                        true, true, 0);
        if (!text || size - 2 < SMALLEST_FONT_SIZE || static_cast<float>(text->getStringHeight()) <= BOX_SIZE)
            break;
        text->removeFromParent();
    }
    _boxes.push_back({entry.tag, at, fill, text});
}

const DummyHomeScene::Box* DummyHomeScene::findBox(int tag) const {
    for (const Box& box : _boxes)
        if (box.tag == tag) return &box;
    return nullptr;
}

bool DummyHomeScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    for (int tag : touchOrder()) {
        if (!isTouchTag(touch, WORK_LAYER, tag)) continue;
        for (const Entry& entry : entries()) {
            if (entry.tag != tag) continue;
            act(entry);
            break;
        }
        break;
    }
    return true;
}

void DummyHomeScene::act(const Entry& entry) {
    _lastAction = entry.tag;
    switch (entry.open) {
    case Open::NOTHING:
        return;
    case Open::TOGGLE_STATS: {
        engine::Director* director = engine::Director::getInstance();
        director->setDisplayStats(!director->isDisplayStats());
        return;
    }
    case Open::TOGGLE_MONKEY: {
        SceneManager* manager = SceneManager::getInstance();
        manager->setMonkeyMode(!manager->isMonkeyMode());
        if (_monkeyLabel) _monkeyLabel->changeString(getMonkeyStr());
        return;
    }
    default:
        break;
    }

    GameScene* next = nullptr;
    auto own = ownScreens().find(entry.tag);
    if (own != ownScreens().end()) {
        next = own->second();
    } else if (entry.sceneId != 0) {
        if (entry.tag == TAG_TUTORIAL_START) UserState::shared()->setLastMissionID(kFirstMissionId);
        next = SceneUtils::getGameScene(entry.sceneId);
    } else {
        auto found = makers().find(entry.tag);
        if (found != makers().end() && found->second) {
            if (entry.tag == TAG_UNIT_EVO || entry.tag == TAG_UNIT_MIX) clearLayer(WORK_LAYER);
            next = found->second();
        }
    }
    if (!next) {
        ENGINE_LOGI(kTag, "%s: not available in this build", entry.label);
        _lastAction = 0;
        return;
    }
    if (entry.open == Open::PUSH) {
        pushScene(next);
    } else if (entry.open == Open::FADE_BLACK) {
        changeSceneWithFadeBlack(next);
    } else {
        changeScene(next);
    }
}
