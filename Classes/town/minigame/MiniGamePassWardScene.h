#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefMap.h"
#include "base/RefVector.h"
#include "scene/MiniGameBaseScene.h"
#include "town/minigame/PassWardCode.h"

class GameSprite;

// The code-entry puzzle a story script starts: a row of L slots and a pad
// of 16 picture buttons; once every slot holds a button the entry is
// checked against the gimmick's codes: a match clears the puzzle with that
// code's value, anything else shows the miss picture and empties the
// entry. No time limit. Its layers: + 4 pad base, cursors and characters,
// + 5 buttons and the result picture, + 6 delete and menu buttons, + 7
// mission label and instruction.
class MiniGamePassWardScene : public MiniGameBaseScene {
public:
    static constexpr int SCENE_ID = 41100;
    static constexpr int BUTTON_TAG = 100;
    static constexpr int CURSOR_TAG = 200;
    static constexpr int MENU_TAG = 10;
    static constexpr int SE_PRESS = 38;
    static constexpr int SE_MISS = 39;
    static constexpr int SE_CLEAR = 40;
    static constexpr float MISS_SECONDS = 1.5f;
    static constexpr float SLIDE_OFF = 54.0f;

    MiniGamePassWardScene();
    ~MiniGamePassWardScene() override;

    // Read when a script started the game; false when the text builds no puzzle.
    bool readParams();
    bool hasPad() const { return _entry.length() > 0; }
    const PassWardEntry& getEntry() const { return _entry; }
    int getLength() const { return _params.length; }
    const std::string& getInstruction() const { return _params.instruction; }
    // The matched code's number plus one, 0 while none matched.
    int getMatched() const { return _matched; }
    int getPressedTag() const { return _pressedTag; }
    bool isMissShown() const { return _paused; }
    GameSprite* getButton(int b) const;
    GameSprite* getPushedButton(int b) const;
    GameSprite* getCursor(int slot) const;
    GameSprite* getCharacter(int slot) const;
    GameSprite* getResultPicture() const { return _result_picture.get(); }

    void downloadFiles() override {}
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int) override {}
    void pushMenuButton(int layer) override;

    void setPassWard();
    // The miss display: the miss picture, paused, resetEnd after 1.5 s.
    void isResetExecution();
    void resetEnd();
    // The delete button's work.
    void deleteCharacter();

    void stateReadyEnd();
    void stateMainInit() { changeNextState(); }
    void stateMainUpdate();
    void stateMainEnd();
    void stateResultInit();
    void stateResultUpdate() { changeNextState(); }
    void stateResultEnd();

private:
    std::string picture(const std::string& name) const { return _imagePrefix + "_" + name; }
    void showCursor(int slot, bool shown);
    void hidePushed();
    void startClearEffect();
    bool pressGate() const;

    PassWardParams _params;
    PassWardEntry _entry;
    int _matched = 0;
    int _pressedTag = 0;
    bool _readOk = false;
    bool _ended = false;
    int _missRound = 0;  // which miss display a delayed end belongs to
    engine::RefVector<GameSprite> _cursors;
    engine::RefMap<int, GameSprite> _characters;
    engine::RefMap<int, GameSprite> _buttons;
    engine::RefMap<int, GameSprite> _pushed;
    engine::RefPtr<GameSprite> _result_picture;
    engine::RefPtr<GameSprite> _base;
    engine::RefPtr<GameSprite> _overlay;
};
