#include "script/ScriptMenuMng.h"

void CScriptMenuMng::set(GameScene* scene, const int layers[5], const std::string& summary) {
    _scene = scene;
    for (int i = 0; i < 5; ++i) _layers[i] = layers[i];
    _summary = summary;
    _enabled = true;
    _open = 0;
    _buttons.setActiveGroup(kGroupStage);
}

void CScriptMenuMng::DspMainBtn() {
    _mainMenuOpen = false;
    _pageOpen = false;
    _buttons.setActiveGroup(kGroupStage);
    _mainButton.shown = true;
    _open = 0;
}
