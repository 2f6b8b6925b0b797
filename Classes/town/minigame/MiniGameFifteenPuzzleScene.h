#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefMap.h"
#include "scene/MiniGameBaseScene.h"
#include "town/minigame/FifteenPuzzleBoard.h"

class BitmapLabelEx;
class GameSprite;

// The sliding picture puzzle a story script starts: the gimmick's picture
// cut into a square grid with its last piece missing; the player slides the
// pieces beside the blank into it until the picture is whole, as a rule
// against a time limit. Its layers: + 1 timer, + 3 board, + 6 menu and
// reset buttons, + 7 mission label and instruction, + 8 reset flash.
class MiniGameFifteenPuzzleScene : public MiniGameBaseScene {
public:
    static constexpr int SCENE_ID = 41000;
    static constexpr int PIECE_TAG = 600;
    static constexpr int MENU_TAG = 10;
    static constexpr int CONFIRM_RESET = 2;
    static constexpr int SE_MOVE = 41;
    static constexpr int SE_CLEAR = 42;
    static constexpr int SE_TIME_UP = 43;
    static constexpr int FRAMES_PER_SECOND = 60;

    MiniGameFifteenPuzzleScene();
    ~MiniGameFifteenPuzzleScene() override;

    // Read when a script started the game; false when the text builds no
    // puzzle.
    bool readParams();
    bool hasBoard() const { return _board.size() > 0; }
    const FifteenPuzzleBoard& getBoard() const { return _board; }
    int getLimit() const { return _limit; }
    const std::string& getInstruction() const { return _instruction; }
    std::string getTimerText() const { return FifteenPuzzleBoard::timerText(_limit, _elapsed); }
    int getCellWidth() const { return _cellWidth; }
    int getCellHeight() const { return _cellHeight; }
    bool isMoving() const { return _moving; }
    // Frames of the main state since the last second.
    int getFrameCount() const { return _frames; }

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

    void setPuzzle();
    // The UI point of a cell's top-left corner.
    engine::Vec2 getPanelPosition(int pieces, int position) const;
    void changePuzzleToSwipe(int pieces, int position);
    void undoPuzzle(int pieces, int position);
    void changePuzzleLimitless(int pieces, int a, int b);
    void isResetExecution();
    // The release of a touch on a piece, in UI points from where it began.
    void releasePiece(const engine::Vec2& end);

    void stateReadyEnd();
    void stateMainInit() { changeNextState(); }
    void stateMainUpdate();
    void stateMainEnd();
    void stateResultInit();
    void stateResultUpdate() { changeNextState(); }
    void stateResultEnd();

private:
    void placePiece(int piece, int position);
    void finishMove();
    void resetTouch();
    void endWith(bool cleared);
    void startEndEffect(bool cleared);
    void endEffectDone(bool cleared);
    bool touchGate() const;
    engine::Rect cellRect(int position) const;
    GameSprite* pieceSprite(int piece) const;
    void writeTimer();

    FifteenPuzzleBoard _board;
    engine::RefMap<int, GameSprite> _sprites;
    std::vector<int> _arrangement;
    std::string _instruction;
    int _pieces = 0;
    int _limit = 0;
    int _cellWidth = 0;
    int _cellHeight = 0;
    int _frames = 0;
    int _touchedPiece = -1;
    int _touchedPosition = -1;
    int _allowed = 0;
    int _swipe = 0;
    bool _moving = false;
    bool _ended = false;
    bool _readOk = false;
    engine::RefPtr<GameSprite> _blank;
    engine::RefPtr<GameSprite> _base;
    engine::RefPtr<GameSprite> _overlay;
    engine::RefPtr<BitmapLabelEx> _timer;
    engine::RefPtr<GameSprite> _clearTimePicture;
    engine::RefPtr<BitmapLabelEx> _clearTimeLabel;
};
