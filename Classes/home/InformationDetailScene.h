#pragma once
#include <string>

#include "base/Ref.h"
#include "home/InformationScene.h"
#include "master/NoticeMst.h"

// The notice detail (scene id 9501), pushed by the notice list with the
// notice and the list kind it was opened from. Opened from a current section
// (kinds 1, 3 and 4) it marks the notice read. It shows no page of its own:
// on its first showing it pushes a web view of the notice's page at the
// canvas size, titled by the notice type; when that view closes it pops
// itself, back to the list. A page that is not http or https is refused
// (logged) and the detail pops at once. Built by its id alone (no list below
// it, no notice) it goes to the notice list.
class InformationDetailScene : public InformationScene {
public:
    static constexpr int SCENE_ID = 9501;

    InformationDetailScene();

    void setNoticeMst(NoticeMst* notice) { _notice = notice; }
    NoticeMst* getNoticeMst() const { return _notice.get(); }
    void setListKind(int kind) { _listKind = kind; }
    int getListKind() const { return _listKind; }
    bool isWebViewShown() const { return _webViewShown; }

    // The web view's title for a notice type: 2 events, 1 information, 3 to
    // 5 important; other types none.
    static std::string titleForType(int noticeType);

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    void initSubHeader() override {}
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}

private:
    void markReadOnce();
    void leave();

    engine::RefPtr<NoticeMst> _notice;
    int _listKind = 0;
    bool _webViewShown = false;
    bool _readMarked = false;
};
