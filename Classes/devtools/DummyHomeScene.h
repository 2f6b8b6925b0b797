#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Types.h"
#include "scene/GameSceneGen.h"

class BitmapLabelEx;
class GameSprite;
class StringLabelList;

// The developer menu (1900): coloured boxes, each opening a tool or jumping
// into a screen otherwise reached deep inside a flow, the monkey-tap and
// frame-statistics toggles, and two drawing samples. Ordinary play never
// reaches it; only the factory's id does.
// Entries whose screen lives in another directory are opened through makers
// the launch installs; an entry without one logs its label and does nothing.
class DummyHomeScene : public GameSceneGen {
public:
    static constexpr int SCENE_ID = 1900;
    static constexpr int WORK_LAYER = 2;
    static constexpr int SLOTS = 32;
    static constexpr int COLUMNS = 4;
    static constexpr float BOX_SIZE = 80;
    static constexpr int LABEL_ALIGN = 5;
    static constexpr int LABEL_FONT_SIZE = 20;
    static constexpr int TOGGLE_FONT_SIZE = 24;
    static constexpr int SMALLEST_FONT_SIZE = 12;
    static constexpr int BUILD_LINE_KIND = 2;

    enum Tag {
        TAG_XQB_UI = 10000,
        TAG_DOT = 10001,
        TAG_UNIT_SELECT = 10002,
        TAG_SCRIPT = 10003,
        TAG_SCRIPT2 = 10004,
        TAG_USER_CREATE = 10005,
        TAG_MOVIE = 10006,
        TAG_IMAGE_TOUCH = 10007,
        TAG_APPEARANCE = 10008,
        TAG_XQB_GAME = 10009,
        TAG_ACCOUNT_ID = 10012,
        TAG_SOUND = 10013,
        TAG_UNIT_EVO = 10014,
        TAG_PET_NAME = 10015,
        TAG_TUTORIAL_START = 10016,
        TAG_TUTORIAL_MIDDLE = 10017,
        TAG_STATS = 10018,
        TAG_LOG = 10019,
        TAG_NAME_INPUT = 10020,
        TAG_MONKEY = 10021,
        TAG_MST_SELECT = 10022,
        TAG_ARMS_ILLUST = 10023,
        TAG_UNIT_ILLUST = 10024,
        TAG_UNIT_MIX = 10025,
        TAG_EFFECT_VIEWER = 10027,
        TAG_ERR_DIALOG = 10028,
        TAG_UNIT_GET = 10029,
        TAG_RESULT_UNIT_GET = 10030,
    };

    // How an entry opens its screen.
    enum class Open { CHANGE, FADE_BLACK, PUSH, TOGGLE_STATS, TOGGLE_MONKEY, NOTHING };

    struct Entry {
        int slot;
        const char* label;  // the error-dialog and toggle boxes build theirs
        engine::Color3B fill;
        int tag;
        Open open;
        int sceneId;  // by the factory; 0: this directory's screen or an installed maker
    };
    // The grid's entries in slot order (the toggles and the master-selection
    // box included, drawn at their own places).
    static const std::vector<Entry>& entries();
    // The order touches are tested in.
    static const std::vector<int>& touchOrder();

    using Maker = std::function<GameScene*()>;
    // Installed from the launch for the screens of other directories.
    static void setEntryMaker(int tag, Maker maker);
    static void clearEntryMakers();
    static size_t getEntryMakerCount();

    // The footer strip takes the view's last 110 units (960 high): what the
    // menu draws ends above it.
    static constexpr float FOOTER_TOP = 850;
    // A box's top-left corner for a grid slot.
    static engine::Vec2 slotPosition(int slot);
    // The toggles take the two free places of the grid's last row, so that
    // the samples fit below the grid and above the footer.
    static engine::Vec2 monkeyPosition() { return slotPosition(26); }
    static engine::Vec2 mstSelectPosition() { return slotPosition(27); }
    // The bitmap-font sample's top-left corner and the masking sample's
    // rectangle, in the band below the grid; the font's glyphs are 64 high
    // at most.
    static engine::Vec2 fontSamplePosition() { return engine::Vec2(0, 720); }
    static constexpr float FONT_SAMPLE_HEIGHT = 64;
    static engine::Rect maskSampleRect() { return engine::Rect(0, 790, 640, 40); }

    static std::string getMonkeyStr();
    static std::string getMstDownLoadStr() { return "マスタ選択Mode<br>OFF"; }
    static std::string getErrDialogStr();
    // Empty while the build constant is its unstamped placeholder.
    static std::string composeBuildLine(const std::string& buildInfo);
    // The masking sample's sentence before and after masking.
    static std::string maskSampleSource();
    static std::string maskSample();

    DummyHomeScene() = default;

    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override {}
    void loadFiles() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override { GameScene::onTouchEnded(touch, event); }
    void updateEvent() override {}

    // --- what was built, also for tests
    struct Box {
        int tag;
        engine::Vec2 position;
        GameSprite* fill;
        StringLabelList* label;
    };
    const std::vector<Box>& getBoxes() const { return _boxes; }
    const Box* findBox(int tag) const;
    StringLabelList* getMonkeyLabel() const { return _monkeyLabel; }
    StringLabelList* getMaskLabel() const { return _maskLabel; }
    BitmapLabelEx* getFontSample() const { return _fontSample; }
    // The last build line handed to the native hook.
    const std::string& getBuildLine() const { return _buildLine; }
    // The tag the last touch acted on (0: none).
    int getLastAction() const { return _lastAction; }

protected:
    void onInitialize() override;

private:
    void drawBox(const Entry& entry, const engine::Vec2& at, const std::string& label, const engine::Color3B& colour,
                 int fontSize);
    void act(const Entry& entry);

    std::vector<Box> _boxes;
    StringLabelList* _monkeyLabel = nullptr;
    StringLabelList* _maskLabel = nullptr;
    BitmapLabelEx* _fontSample = nullptr;
    std::string _buildLine;
    int _lastAction = 0;
};
