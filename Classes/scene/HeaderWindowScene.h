#pragma once
#include <map>
#include <string>

#include "base/RefMap.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class GameSprite;
class StringLabelList;

// The player's counters in a window pushed from a tap on the header: one
// line per counter (its label image, its value), the two orb timers
// counting down every frame. Any tap, the confirmation button or the back
// button closes it; the layers below get their touch states back.
class HeaderWindowScene : public GameScene {
public:
    static constexpr int SCENE_ID = 190;
    static constexpr int WINDOW_LAYER = LayerManager::LAYER_HEADER_WINDOW;
    static constexpr int VALUE_FONT_SIZE = 22;

    enum Line {
        LINE_RANK,
        LINE_EXP,
        LINE_NEXT_LV_EXP,
        LINE_ARENA_ORB,
        LINE_QUELHUN_ORB,
        LINE_ACHIEVE_POINT,
        LINE_FRIEND_POINT,
        LINE_METAL_KEY,
        LINE_JEWEL_KEY,
        LINE_FAME,
        LINE_FOLLOWER,
        LINE_BOOK_COMPLETE,
        LINE_TITLE,
        LINE_COUNT
    };

    HeaderWindowScene();

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void updateEvent() override;
    void initSubHeader() override {}
    void onTouchAndroidBackKey() override;
    void setLayoutControl(LayoutControl* control) override;
    bool isCheckConnectResult() const override { return false; }

    void updateRankValue();
    void updateExpValue();
    void updateNextLvExpValue();
    void updateArenaRecoveryTimeValue();
    void updateQuelmarhunterRecoveryTimeValue();
    void updateAchievePointValue();
    void updateFriendPointValue();
    void updateMetalKeyValue();
    void updateJewelKeyValue();
    void updateFameValue();
    void updateFollowerValue();
    void updateBookCompleteValue();
    void updateTitleValue();

    // Whether the line is in the window for the player's state now.
    static bool isLineShown(int line);
    // "m:ss" for s > 0, minutes held to 999.
    static std::string formatRecoveryTime(int seconds);
    // Null for a line that is not shown.
    StringLabelList* getValueLabel(int line) const { return _valueLabels.at(line); }
    GameSprite* getNameSprite(int line) const { return _nameSprites.at(line); }
    std::string getShownText(int line) const;

private:
    // Gives the line's label the colour and text when the text changed.
    void setValue(int line, const engine::Color3B& colour, const std::string& text);
    void updateRecoveryTime(int line, int actionPointType, const char* fullTextKey);
    void drawItemNames(const LayoutCache* control);
    void drawItemValues(const LayoutCache* control);
    void close();

    engine::RefMap<int, StringLabelList> _valueLabels;
    engine::RefMap<int, GameSprite> _nameSprites;
    std::map<int, std::string> _shownTexts;
    std::map<int, bool> _savedLayerStates;
    bool _savedSubHeaderState = false;
    bool _layersSaved = false;
};
