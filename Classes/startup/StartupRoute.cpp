/*
 * Holds the steps the start-up screens share: replacing the running scene, sending a request to
 * the server and queueing the master files. The functions keep no state of their own and work on
 * the shared scene manager, connector and installer. moveTitleScene depends on the scene factory
 * having been filled beforehand.
 */
#include "startup/StartupRoute.h"

#include "base/Log.h"
#include "lib/cri/CriFileInstaller.h"
#include "master/DownloadMstFile.h"
#include "protocol/BaseRequest.h"
#include "protocol/GameResponseParser.h"
#include "protocol/HttpConnector.h"
#include "scene/CommonUtils.h"
#include "scene/GameScene.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"

namespace startup_route {

bool changeScene(GameScene* to) {
    if (!to) return false;
    // Holds a reference until replaceScene has returned, so the scene cannot be freed in the
    // middle of the call.
    engine::RefPtr<GameScene> keep(to);
    return SceneManager::getInstance()->replaceScene(to, nullptr, false, false);
}

bool moveTitleScene() {
    GameScene* title = SceneUtils::getGameScene(30);
    if (!title) {
        ENGINE_LOGE("startup", "no title scene (30) is registered: call registerStartupScenes at launch");
        return false;
    }
    return changeScene(title);
}

void accessPhp(GameScene* scene, BaseRequest* request) {
    // Without a request the scene must not be marked as connecting, since no reply would come. A
    // null scene is allowed: the request is sent and nothing is marked.
    if (!request) return;
    HttpConnector::shared()->start(CommonUtils::getPhpUrl(), request->getUrl(), request, GameResponseParser::shared());
    if (scene) scene->setConnecting(true);
}

int requestMstFiles() {
    DownloadMstFileList* list = DownloadMstFileList::shared();
    CriFileInstaller* installer = CriFileInstaller::shared();
    int queued = 0;
    for (int i = 0; i < list->getCount(); ++i) {
        DownloadMstFile* file = list->getObject(i);
        if (!file) continue;
        const std::string name = file->getDownloadFilename();
        // The name becomes part of both the local path and the download address, so it is checked
        // before either is built.
        if (!CommonUtils::isSafePath(name)) {
            ENGINE_LOGE("startup", "a master file name from the server was refused; not downloaded");
            continue;
        }
        // The last argument is the index in the list, not the number queued: if the second of
        // three names is refused, 0 and 2 are passed and the result is 2.
        installer->addLoadFile(CommonUtils::getLocalPath(name), CommonUtils::getResourceUrl() + "mst/" + name, "", 0, i);
        ++queued;
    }
    // Also reached when the list has entries but each was null or refused. The installer is not
    // started then, so the finished flag is raised by hand.
    if (queued == 0) {
        installer->setFinishFlg(true);
    } else {
        installer->start(CriFileInstaller::kBufferMiB, CriFileInstaller::kParallel);
    }
    return queued;
}

}  // namespace startup_route
