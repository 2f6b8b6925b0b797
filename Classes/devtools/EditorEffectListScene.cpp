/*
 * Fills two list scenes from master lists and turns a chosen row into a pushed play scene. On
 * entry initConnect sends the request for the scene's target type, and fillList adds one row per
 * record. onSelectItem parses the row's id, looks the record up and stores its id with
 * setSelectedId; this must come before pushPlayScene, which takes the id back through
 * getSelectedId.
 */
#include "devtools/EditorEffectListScene.h"

#include "common/TextNumbers.h"
#include "devtools/EditorEffectPlayScene.h"
#include "master/EffectMst.h"
#include "protocol/request/PlayerRequests.h"

namespace {

// The id as a whole decimal number, or -1.
int readId(const std::string& id) {
    int value = -1;
    return text_numbers::readWholeInt(id, &value) ? value : -1;
}

// List must offer shared() and recordKey(), and its records getName() and getEditStatus().
template <class List>
void fillFrom(EditorBaseListScene* scene) {
    for (const auto* record : mstRecordsByKey(*List::shared())) {
        // The id text is both the key onSelectItem gets back and the start of the label: 12 named
        // Fire gives "12" and "12 Fire".
        const std::string id = std::to_string(List::recordKey(*record));
        scene->addListItem(id, id + " " + record->getName(), record->getEditStatus());
    }
}

constexpr int kGetList = 1;

}  // namespace

EffectEditorRequest* makeEditorListRequest(int targetType) {
    auto* request = new EffectEditorRequest();
    request->setGettingType(kGetList);
    request->setTargetType(targetType);
    return request;
}

void EditorEffectListScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(makeEditorListRequest(TARGET_TYPE));
}

void EditorEffectGroupListScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(makeEditorListRequest(TARGET_TYPE));
}

void EditorEffectListScene::fillList() { fillFrom<EffectMstList>(this); }

void EditorEffectListScene::onSelectItem(const std::string& id) {
    // Text that is no number gives -1 and skips the lookup; with no record the list stays visible
    // and the selection unchanged.
    const int key = readId(id);
    const EffectMst* record = key < 0 ? nullptr : EffectMstList::shared()->getObject(key);
    if (!record) return;
    setLayerVisible(false);
    setSelectedId(std::to_string(record->getEffectID()));
    pushPlayScene(false);
}

void EditorEffectListScene::pushPlayScene(bool reloadFiles) {
    auto* scene = new EditorEffectPlayScene();
    scene->setParams(this, getSelectedId(), reloadFiles);
    pushScene(scene, false);
}

void EditorEffectGroupListScene::fillList() { fillFrom<EffectGroupMstList>(this); }

void EditorEffectGroupListScene::onSelectItem(const std::string& id) {
    const int key = readId(id);
    const EffectGroupMst* record = key < 0 ? nullptr : EffectGroupMstList::shared()->getObject(key);
    if (!record) return;
    setLayerVisible(false);
    setSelectedId(std::to_string(record->getEffectGroupID()));
    pushPlayScene(false);
}

void EditorEffectGroupListScene::pushPlayScene(bool reloadFiles) {
    auto* scene = new EditorEffectGroupPlayScene();
    scene->setParams(this, getSelectedId(), reloadFiles);
    pushScene(scene, false);
}
