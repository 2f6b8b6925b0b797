/*
 * Fills three list scenes with sorted rows and opens a battle preview for the chosen one.
 * fillSorted does the shared work, with small functions that read the id, name and edit status of
 * each record type. onSelectItem turns the row's id back into a record and stores the id, which
 * pushPlayScene then hands to the new scene together with the list itself.
 */
#include "devtools/EditorUnitListScene.h"

#include <algorithm>
#include <vector>

#include "common/TextNumbers.h"
#include "devtools/EditorEffectListScene.h"
#include "devtools/EditorUnitPlayScene.h"
#include "master/MonsterMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "protocol/request/PlayerRequests.h"

namespace {

// Callers take a negative result as no record and skip the lookup.
int readId(const std::string& id) {
    int value = -1;
    return text_numbers::readWholeInt(id, &value) ? value : -1;
}

// Rows by ascending id; records of one id keep their order.
template <class Record, class Id, class Name, class State>
void fillSorted(EditorBaseListScene* scene, std::vector<Record*> records, Id id, Name name, State state) {
    // The vector is a copy, so sorting leaves the source list's order alone. Ids compare as
    // numbers: 9 comes before 10, which a text sort would reverse.
    std::stable_sort(records.begin(), records.end(), [&](const Record* a, const Record* b) { return id(a) < id(b); });
    for (const Record* record : records) {
        // The same text is the row's key and the start of its label, so onSelectItem can parse it
        // without cutting off the name.
        const std::string text = std::to_string(id(record));
        scene->addListItem(text, text + " " + name(record), state(record));
    }
}

}  // namespace

void EditorUnitListScene::initConnect() {
    // Sent like the other server-kept kinds, so an edit in progress shows.
    setUseConnectScene(true);
    accessPhp(makeEditorListRequest(TARGET_TYPE));
}

void EditorUnitListScene::fillList() {
    fillSorted(
        this, UnitMstList::shared()->getList(), [](const UnitMst* u) { return u->getUnitID(); },
        [](const UnitMst* u) { return u->getUnitName(); }, [](const UnitMst* u) { return u->getEditStatus(); });
}

void EditorUnitListScene::onSelectItem(const std::string& id) {
    const int key = readId(id);
    // An unknown id returns before the list is hidden or the selection replaced.
    const UnitMst* record = key < 0 ? nullptr : UnitMstList::shared()->getObject(key);
    if (!record) return;
    setLayerVisible(false);
    setSelectedId(std::to_string(record->getUnitID()));
    pushPlayScene(false);
}

void EditorUnitListScene::pushPlayScene(bool reloadFiles) {
    auto* scene = new EditorPlayerUnitPlayScene();
    // The scene gets its list, item id and reload flag before it is pushed.
    scene->setParams(this, getSelectedId(), reloadFiles);
    pushScene(scene, false);
}

void EditorMonsterListScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(makeEditorListRequest(TARGET_TYPE));
}

void EditorMonsterListScene::fillList() {
    fillSorted(
        this, mstRecordsByKey(*MonsterMstList::shared()), [](const MonsterMst* m) { return m->getMonsterID(); },
        [](const MonsterMst* m) { return m->getMonsterName(); }, [](const MonsterMst* m) { return m->editStatus; });
}

void EditorMonsterListScene::onSelectItem(const std::string& id) {
    const int key = readId(id);
    const MonsterMst* record = key < 0 ? nullptr : MonsterMstList::shared()->getObject(key);
    if (!record) return;
    setSelectedId(std::to_string(record->getMonsterID()));
    pushPlayScene(false);
}

void EditorMonsterListScene::pushPlayScene(bool reloadFiles) {
    // Hiding here rather than in onSelectItem also covers a direct call of this method, such as
    // one with reloadFiles set.
    setLayerVisible(false);
    auto* scene = new EditorMonsterUnitPlayScene();
    scene->setParams(this, getSelectedId(), reloadFiles);
    pushScene(scene, false);
}

void EditorXQBListScene::fillList() {
    // Combo rows carry no edit status: the edited filter lists none.
    fillSorted(
        this, XQBMstList::shared()->getList(), [](const XQBMst* x) { return x->getXqbID(); },
        [](const XQBMst* x) { return x->getXqbName(); }, [](const XQBMst*) { return 0; });
}

void EditorXQBListScene::onSelectItem(const std::string& id) {
    // The combo is looked up among the loaded records; this class sends no request of its own.
    const int key = readId(id);
    const XQBMst* record = key < 0 ? nullptr : XQBMstList::shared()->getObject(key);
    if (!record) return;
    setLayerVisible(false);
    setSelectedId(std::to_string(record->getXqbID()));
    pushPlayScene(false);
}

void EditorXQBListScene::pushPlayScene(bool reloadFiles) {
    auto* scene = new EditorXQBPlayScene();
    scene->setParams(this, getSelectedId(), reloadFiles);
    pushScene(scene, false);
}
