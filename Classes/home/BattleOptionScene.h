#pragma once
#include "scene/OptionBaseScene.h"

// The battle settings page (10100), pushed over the battle menu with its
// base layer, sub-header point and embedding (setParam); the back key closes it.
// Least form: it keeps its placing and closes; the sound and game windows
// and their stored values are not drawn yet.
class BattleOptionScene : public OptionBaseScene {
public:
    static constexpr int SCENE_ID = 10100;

    BattleOptionScene();

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    void drawIndividualOptionInfo() override {}
    bool touchBackPressed() override;
    bool isClosed() const { return _closed; }

private:
    bool _closed = false;
};
