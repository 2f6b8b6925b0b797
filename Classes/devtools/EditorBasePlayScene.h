#pragma once
#include <string>

#include "scene/GameScene.h"

class EditorBaseListScene;

// The base of the editors' play scenes, pushed over their list: it owns
// layers 61 to 65 while shown, binds the preview's pack groups on its
// staged start and empties its layers when it is left.
class EditorBasePlayScene : public GameScene {
public:
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int FIRST_LAYER = 61;
    static constexpr int EFFECT_LAYER = 61;
    static constexpr int BUTTON_LAYER = 62;
    static constexpr int COMMAND_LAYER = 63;
    static constexpr int LAST_LAYER = 65;
    // The editor request's getting type of one item.
    static constexpr int GET_ONE = 2;

    EditorBasePlayScene() : GameScene(TOP_WORK_LAYER) {}

    void initialize() override;
    void onSceneInvisible() override;
    void initConnect() override {}
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void updateEvent() override {}
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl*) override {}

    void stopAnime();
    void setLayerVisible(bool visible);
    // The pack groups bound on start, in order.
    static const std::vector<std::string>& packGroups();

    void setParams(EditorBaseListScene* list, const std::string& id, bool reloadFiles);
    EditorBaseListScene* getList() const { return _list; }
    const std::string& getItemId() const { return _itemId; }
    bool getReloadFileFlg() const { return _reloadFiles; }

protected:
    // The item id as a whole decimal number, or -1.
    int getItemKey() const;
    // Pops, then asks the list to reopen the item (with reload files when asked).
    void reopen(bool reloadFiles);
    void bindGroups(const std::vector<std::string>& groups);

private:
    // Not owned: the list lies under this scene for its whole life.
    EditorBaseListScene* _list = nullptr;
    std::string _itemId;
    bool _reloadFiles = false;
};

// The effect previews: four buttons in a row on layer 62, apart and inside
// the canvas, and the item played once on entry and on each "再生".
class EditorBaseEffectPlayScene : public EditorBasePlayScene {
public:
    static constexpr int BACK_TAG = 20000;
    static constexpr int PLAY_TAG = 20001;
    static constexpr int UPDATE_TAG = 20002;
    static constexpr int RELOAD_TAG = 20003;

    void initialize() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Where the button of index 0 to 3 (in tag order) stands, UI units: its
    // left, top and width (its height follows its frame's shape).
    static engine::Rect buttonRect(int index);

    virtual void playEffect() = 0;
    virtual void updateMsts() { reopen(false); }
    virtual void reloadFiles() { reopen(true); }

protected:
    // Sends the editor request for the item with the target type.
    void sendRequest(int targetType);
};
