#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class UnitIllustView;
class UnitMst;
class StringLabelList;

// The full illustration of a unit (scene id 2913) over its description page:
// an intro flash, the picture on L+3 that a pinch zooms (0.5 to 3.0) and a
// drag moves, always keeping (320, 568 + 16 x zoom) over it, a reset button,
// the title and back button, and the unit's words in a balloon that each tap
// advances. Multi-touch is on while the page exists.
class UnitDetailImageScene : public GameScene {
public:
    static constexpr int SCENE_ID = 2913;
    static constexpr int TAG_BACK = -2000;
    static constexpr int TAG_RESET = 131;
    static constexpr int INTRO_FRAMES = 80;
    static constexpr float INTRO_FADE = 0.8f;
    static constexpr float ZOOM_MIN = 0.5f;
    static constexpr float ZOOM_MAX = 3.0f;

    UnitDetailImageScene();
    ~UnitDetailImageScene() override;

    // The unit and the base layer L; zoom and drag reset, the intro armed.
    void setParam(UnitMst* unit, bool, int layer);
    int layerAt(int k) const { return _layer + k; }

    // --- the rules, also for the arms' page
    // The zoom after a pinch from lastDistance to distance (whole units);
    // unchanged while there is no last distance.
    static float pinchZoom(float zoom, int lastDistance, int distance);
    // The drag offset (y up) kept so that (320, 568 + 16 x zoom) stays over
    // the zoomed picture of that size (already zoomed) and centre.
    static engine::Vec2 clampOffset(const engine::Vec2& offset, const engine::Vec2& centre, const engine::Size& size,
                                    float zoom);
    // The comment after index: 1 shows word 2, 2 word 0, 3 word 1, 0 none;
    // empty words are passed over. The text shown goes to shown.
    static int nextComment(int index, const std::string words[3], std::string* shown);
    // The title's font size and box width by the text's length in bytes.
    static int titleFontSize(size_t bytes);
    static float titleWidth(size_t bytes);

    // --- the page's steps, also reached from its touch handlers
    void setPinch(const engine::Vec2& a, const engine::Vec2& b);
    void dragTo(const engine::Vec2& point);
    void resetParams();
    // A tap on the picture: the comment advances and the overlay follows it.
    virtual void tapPicture();

    float getZoom() const { return _zoom; }
    engine::Vec2 getOffset() const { return _offset; }
    int getCommentIndex() const { return _comment; }
    const std::string& getCommentText() const { return _commentText; }
    bool isIntro() const { return _intro; }
    int getIntroState() const { return _introState; }
    engine::Vec2 getImageCentre() const { return _centre; }
    engine::Size getImageSize() const { return _imageSize; }
    bool isOverlayShown() const;

    // --- GameScene
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override {
        onTouchesEnded(touches, event);
    }
    bool touchBackPressed() override;

protected:
    explicit UnitDetailImageScene(int sceneId);
    // Draws the picture and sets its centre and size; the unit's by default.
    virtual void setUnitInfo();
    virtual float backButtonY() const { return 36; }
    // The background rectangle and the intro flash start at the screen's start y, or at 0.
    virtual bool fromScreenTop() const { return true; }
    void setImage(const engine::Vec2& centre, const engine::Size& size) {
        _centre = centre;
        _imageSize = size;
    }
    void showOverlay(bool on);
    void setCommentIndex(int index) { _comment = index; }
    engine::RefPtr<UnitMst> _unit;

private:
    void placeLayers();
    void drawBackground(int layer, const engine::Color3B& colour);

    int _layer = 2;
    int _hiddenFrom = -1;
    bool _intro = false;
    int _introState = 0;
    int _introFrames = 0;
    float _zoom = 1.0f;
    int _lastDistance = 0;
    engine::Vec2 _lastPoint;
    engine::Vec2 _startPoint;  // where the one finger went down
    engine::Vec2 _offset;
    int _fingers = 0;
    bool _pinch = false;
    bool _moved = false;
    bool _backTouched = false;
    int _comment = 0;
    std::string _commentText;
    engine::Vec2 _centre;
    engine::Size _imageSize;
    bool _shownOnce = false;
    engine::RefPtr<UnitIllustView> _view;
    engine::RefPtr<StringLabelList> _balloonLabel;
};
