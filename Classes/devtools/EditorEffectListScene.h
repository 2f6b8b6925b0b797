#pragma once
#include "devtools/EditorBaseListScene.h"

// The effects' and effect groups' editor lists, filled from their master
// tables by ascending id. Choosing an item keeps its id and hides the list;
// the play scenes are not built yet, so nothing is pushed over it.
class EditorEffectListScene : public EditorBaseListScene {
public:
    int getRepeatSaveKey() override { return 0; }
    void onSelectItem(const std::string& id) override;
    void pushPlayScene(bool reloadFiles) override;

protected:
    void fillList() override;
};

class EditorEffectGroupListScene : public EditorBaseListScene {
public:
    int getRepeatSaveKey() override { return 0; }
    void onSelectItem(const std::string& id) override;
    void pushPlayScene(bool reloadFiles) override;

protected:
    void fillList() override;
};
