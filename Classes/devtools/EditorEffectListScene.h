#pragma once
#include "devtools/EditorBaseListScene.h"

class EffectEditorRequest;

// The editor request a list sends on entry: every row of its target type.
EffectEditorRequest* makeEditorListRequest(int targetType);

// The effects' and effect groups' editor lists, filled from their master
// tables by ascending id once the editor request's reply has replaced the
// rows it carries. Choosing an item keeps its id, hides the list and
// pushes the item's play scene over it.
class EditorEffectListScene : public EditorBaseListScene {
public:
    static constexpr int TARGET_TYPE = 1;
    int getRepeatSaveKey() override { return 0; }
    void initConnect() override;
    void onSelectItem(const std::string& id) override;
    void pushPlayScene(bool reloadFiles) override;

protected:
    void fillList() override;
};

class EditorEffectGroupListScene : public EditorBaseListScene {
public:
    static constexpr int TARGET_TYPE = 2;
    int getRepeatSaveKey() override { return 0; }
    void initConnect() override;
    void onSelectItem(const std::string& id) override;
    void pushPlayScene(bool reloadFiles) override;

protected:
    void fillList() override;
};
