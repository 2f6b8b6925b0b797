/*
 * Builds skill list entries on a layer, placed by their top-left corner in UI coordinates. Each
 * factory reads the texts from master data, passes them through init(), sets its own fields and
 * only then calls createView(), which draws from the stored members. The name and separator go
 * straight onto the layer and are tracked in _nodes, while the description and the percentage
 * icons are children of the view.
 */
#include "summon/PetSkillViews.h"

#include <vector>

#include "base/CreateHelpers.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "constants/ColorPalette.h"
#include "master/PetMst.h"
#include "master/SkillMst.h"
#include "master/XQBMst.h"
#include "rules/ExplainWithIconView.h"
#include "rules/SkillUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SkillPerIconView.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {
const Color3B kSeparator(175, 177, 172);
}  // namespace

PetSkillView::~PetSkillView() {
    // These nodes hang on the layer and not under the view, so they would stay on screen if the
    // view did not remove them here.
    for (Node* node : _nodes) {
        if (node->getParent()) node->removeFromParent();
    }
}

bool PetSkillView::init(int layer, float x, float y, const std::string& name, const std::string& description) {
    if (!BaseView::init()) return false;
    _layer = layer;
    _x = x;
    _y = y;
    _name = name;
    _description = description;
    return true;
}

void PetSkillView::createView() {
    if (StringLabelList* label = createCacheStringLabelList(CACHE_KEY, "skill_name", _layer, _name, _x + 12, _y + 14,
                                                            COLOR_WHITE, 1, 20, 0, true)) {
        _nodes.pushBack(label);
    }
    if (GameSprite* line = cacheFillRect(CACHE_KEY, "separator", _layer, _x + 4, _y + 48, 616, 1, kSeparator)) {
        _nodes.pushBack(line);
    }
    _explain = ExplainWithIconView::create(_layer, _x + 14, _y + 50, 612,
                                           SkillUtils::createSkillDescInfoList(_description));
    if (_explain) addChild(_explain.get());
    // The 50 is the offset at which the description starts, so a description 120 high gives 170,
    // and a view without one still counts 50.
    _height = (_explain ? _explain->getViewHeight() : 0) + 50;
}

PetAltView* PetAltView::create(int layer, float x, float y, const SkillMst* skill, int requiredLevel) {
    auto* view = new PetAltView();
    std::string name, description;
    if (skill) {
        name = skill->getSkillName();
        if (const XQBExplainMst* row = XQBExplainMstList::shared()->getObject(skill->getSkillID())) {
            description = row->getExplainText2();
        }
    }
    // A null skill, or one without an explain row, still gives a view, with empty texts.
    if (!autoreleasedIf(view, view->init(layer, x, y, name, description))) return nullptr;
    // The skill must be set before createView(), which returns without icons when it is null.
    view->_skill = skill;
    view->_requiredLevel = requiredLevel;
    view->createView();
    return view;
}

void PetAltView::createView() {
    PetSkillView::createView();
    if (!_skill) return;
    std::vector<int> values;
    // One value per non-empty piece, in text order: "50,,30" gives 50 and 30.
    for (const std::string& piece : CommonUtils::split(_skill->getAtkPartitionText(), ",")) {
        if (!piece.empty()) values.push_back(text_numbers::readInt(piece));
    }
    _perIcons = SkillPerIconView::create(_layer, _x + 556, _y + 4, values);
    if (_perIcons) addChild(_perIcons.get());
}

PetPassiveSkillView* PetPassiveSkillView::create(int layer, float x, float y, const PetPassiveSkillMst* skill) {
    auto* view = new PetPassiveSkillView();
    const bool ok = view->init(layer, x, y, skill ? skill->getSkillName() : std::string(),
                               skill ? skill->getExplain() : std::string());
    if (!autoreleasedIf(view, ok)) return nullptr;
    view->_skill = skill;
    view->createView();
    return view;
}
