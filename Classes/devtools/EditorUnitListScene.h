#pragma once
#include "devtools/EditorBaseListScene.h"

// The units', monsters' and party combos' editor lists. The unit and
// monster lists ask the server for their rows first (target types 3 and 4);
// the combo list takes the combos as loaded. Choosing an item keeps its id
// and pushes its preview over the list.
class EditorUnitListScene : public EditorBaseListScene {
public:
    static constexpr int TARGET_TYPE = 3;
    int getRepeatSaveKey() override { return 0; }
    void initConnect() override;
    void onSelectItem(const std::string& id) override;
    void pushPlayScene(bool reloadFiles) override;

protected:
    void fillList() override;
};

class EditorMonsterListScene : public EditorBaseListScene {
public:
    static constexpr int TARGET_TYPE = 4;
    int getRepeatSaveKey() override { return 0; }
    void initConnect() override;
    void onSelectItem(const std::string& id) override;
    // Hides the list itself, unlike the others.
    void pushPlayScene(bool reloadFiles) override;

protected:
    void fillList() override;
};

class EditorXQBListScene : public EditorBaseListScene {
public:
    int getRepeatSaveKey() override { return 0; }
    void onSelectItem(const std::string& id) override;
    void pushPlayScene(bool reloadFiles) override;

protected:
    void fillList() override;
};
