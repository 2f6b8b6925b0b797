#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "master/ScenarioMstList.h"
#include "scene/GameScene.h"
#include "ui/ScrlObject.h"

class FirstDescMst;
class GameSprite;
class ScrlObjectList;
class SpriteButton;
class UrlMst;

// One picture page of a first-visit explanation.
class FirstDescScrlObject : public ScrlObject {
public:
    // A new page for ScrlObjectList::addObject, which takes it over.
    static FirstDescScrlObject* create(GameScene* scene, const std::string& picture, int index, bool singlePage);
    // The pictures stay shown: the carousel only moves them.
    void setVisible(bool) override {}
    void addObject(int layer, float x, float y) override;
    void updatePosition(float x, float y) override;
    GameSprite* getPicture() const;

private:
    struct Part {
        engine::RefPtr<engine::Node> node;
        float offsetX = 0;
        float y = 0;
    };
    GameScene* _scene = nullptr;  // not owned
    std::string _picture;
    int _pageIndex = 0;
    bool _singlePage = true;
    engine::RefPtr<GameSprite> _anchor;
    std::vector<Part> _parts;
};

// The explanation of a screen or feature the player opens for the first
// time (id 200), by the record's file type: 1 pictures (a carousel over a
// dimmed screen, OK shown once the pages have faded in), 2 a story (the
// story scene replaces the screens at once and returns to the opener), 3 a
// page of the URL table (pushed over this scene in the web view, or opened
// in the device browser; this scene reports and closes once the page is
// gone). Closing reports the record's open switches when the opener asked.
class FirstDescScene : public GameScene {
public:
    static constexpr int SCENE_ID = 200;
    static constexpr int DIM_LAYER = LayerManager::LAYER_SCENE_TRANSITION;
    static constexpr int PAGE_LAYER = LayerManager::LAYER_STATUS_BAR;
    static constexpr int DIM_TAG = 1000000;
    static constexpr int LEFT_ARROW_TAG = 1000001;
    static constexpr int RIGHT_ARROW_TAG = 1000002;
    static constexpr float FADE_SECONDS = 0.8f;
    static constexpr float ARROW_SPEED = 18;
    enum FileType { FILE_TYPE_IMAGE = 1, FILE_TYPE_SCRIPT = 2, FILE_TYPE_WEBVIEW = 3 };

    // The story scene for a scenario record going on to nextSceneId; the
    // script floor installs it (registerScriptScenes). Without it a story
    // explanation is not shown.
    using StoryMaker = std::function<GameScene*(const ScenarioMst& record, int nextSceneId)>;
    static void setStoryMaker(StoryMaker maker);

    FirstDescScene();
    ~FirstDescScene() override;

    void setNeedUpdateSwitch(bool on) { _needUpdateSwitch = on; }
    bool getNeedUpdateSwitch() const { return _needUpdateSwitch; }
    // False for an id without a record or a form that cannot be shown.
    bool setDescID(const std::string& id);
    // Reports the open switches when due, then closes.
    void sendOpenSwitchInfoRequest();
    const FirstDescMst* getRecord() const { return _record.get(); }

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void initConnect() override { setUseConnectScene(true); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override { return true; }
    void exitSceneConnect() override { popScene(); }
    void updateEvent() override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }

    // --- pictures
    ScrlObjectList* getScrollList() const { return _list.get(); }
    SpriteButton* getOkButton() const { return _okButton.get(); }
    engine::Node* getLeftArrow() const { return _leftArrow.get(); }
    engine::Node* getRightArrow() const { return _rightArrow.get(); }
    // The first page whose display x lies on the screen; 0 for none.
    int getActivePage() const;

private:
    bool setupFileTypeImage();
    bool setupFileTypeScript();
    bool setupFileTypeWebview();
    void buildPictures();
    void updatePageMarks();
    void updateArrows();

    engine::RefPtr<FirstDescMst> _record;
    bool _needUpdateSwitch = false;
    std::vector<std::string> _pages;
    engine::RefPtr<ScrlObjectList> _list;
    engine::RefPtr<GameSprite> _dim;
    engine::RefPtr<engine::Node> _leftArrow;
    engine::RefPtr<engine::Node> _rightArrow;
    engine::Rect _scrollRect;
    engine::Rect _markRect;
    engine::RefPtr<SpriteButton> _okButton;
    engine::RefPtr<UrlMst> _urlRecord;
    bool _closed = false;
};
