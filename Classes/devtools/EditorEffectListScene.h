#pragma once
#include "devtools/EditorBaseListScene.h"

class EffectEditorRequest;

// The editor request a list sends on entry: every row of its target type.
EffectEditorRequest* makeEditorListRequest(int targetType);

// The effects' and effect groups' editor lists, filled from their master
// tables by ascending id once the editor request's reply has replaced the
// rows it carries. Choosing an item keeps its id and hides the list;
// the play scenes are not built yet, so nothing is pushed over it.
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
