#pragma once
#include <functional>

class GameScene;

// The opening tutorial's progress. Least form: a settable "opening ended"
// flag (ended by default) and a settable maker of the scene the tutorial
// continues with; not yet the tutorial steps and their scenes.
class TutorialManager {
public:
    using SceneMaker = std::function<GameScene*()>;
    static TutorialManager* shared() { static TutorialManager manager; return &manager; }
    bool isEndOpening() const { return _endOpening; }
    void setEndOpening(bool ended) { _endOpening = ended; }
    // The scene the tutorial continues with (autoreleased), or null.
    GameScene* getTutorialMainScene() const { return _mainScene ? _mainScene() : nullptr; }
    void setTutorialMainSceneMaker(SceneMaker maker) { _mainScene = std::move(maker); }
private:
    bool _endOpening = true;
    SceneMaker _mainScene;
};
