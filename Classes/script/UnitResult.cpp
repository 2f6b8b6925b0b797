/*
 * Builds a result panel in one go from master data. A create function makes the panel, fills in
 * its data pointers and only then calls drawRelustUnit, which adds the illustration, the row of
 * element and name and, when there is a comment, a label with its balloon. The drawing asks
 * virtual getters for its content, so the arms panel reuses the same steps with other answers.
 * Master data that is not found gives element 0 and an empty name, not a failed creation.
 */
#include "script/UnitResult.h"

#include "master/ArmsMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerIllustView.h"
#include "rules/UnitIllustView.h"
#include "script/ScriptWindows.h"
#include "ui/CenterPlacementNode.h"
#include "ui/GameSprite.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

const Vec2 kIllustPoint(320, 700);
const Vec2 kNamePoint(320, 860);
constexpr float kCommentX = 120, kCommentY = 914, kCommentW = 400, kCommentH = 80;
constexpr int kCommentFontSize = 24;
constexpr float kBalloonX = 96, kBalloonY = 890, kBalloonW = 448, kRunHeight = 24;
constexpr int kNameFontSize = 24;
constexpr int kIllustDispMode = 1;

UnitIllustSettings* resultSettings() {
    UnitIllustSettings* settings = UnitIllustSettings::create();
    settings->setDispMode(kIllustDispMode);
    return settings;
}

}  // namespace

CUnitResult* CUnitResult::create(const UserUnitInfo* unit, int commentKind, const Callback& callback) {
    auto* panel = new CUnitResult();
    if (!autoreleasedIf(panel, panel->init())) return nullptr;
    // Set before drawing, because the getters read it. A null unit leaves it null, and the panel
    // is still returned, with no illustration, an empty name and no comment.
    panel->_unitMst = unit ? UnitMstList::shared()->getObject(unit->getUnitID()) : nullptr;
    panel->drawRelustUnit(commentKind, callback);
    return panel;
}

bool CUnitResult::init() {
    if (!GameNode::init()) return false;
    setPositionUI(0, 0);
    return true;
}

// The panel's UI point is its top-left corner's displacement, so that the
// parts placed in UI units from (0, 0) follow it.
void CUnitResult::setPositionUI(const Vec2& point) { setPosition(Vec2(point.x, -point.y)); }

int CUnitResult::getElement() { return _unitMst ? _unitMst->getElement() : 0; }

std::string CUnitResult::getName() { return _unitMst ? _unitMst->getUnitName() : std::string(); }

std::string CUnitResult::getComment(int kind) {
    if (!_unitMst) return "";
    const UnitExplainMst* explain = UnitExplainMstList::shared()->getObject(_unitMst->getUnitID());
    if (!explain) return "";
    if (kind == 0) return explain->getExplainText5();
    if (kind == 1) return explain->getExplainText6();
    return "";
}

Node* CUnitResult::getIllustView(const Vec2& point) {
    if (!_unitMst) return nullptr;
    return UnitIllustView::create(this, _unitMst, point, resultSettings());
}

void CUnitResult::drawRelustUnit(int commentKind, const Callback&) {
    if (Node* illust = getIllustView(kIllustPoint)) addChild(illust);

    CenterPlacementNode* row = CenterPlacementNode::create();
    row->AddChild(GameUtils::getSmallElementIcon(getElement(), -1, -1), 0);
    row->AddStringList(getName(), 0, kNameFontSize);
    row->setPositionUI(kNamePoint);
    addChild(row, 2);

    const std::string comment = getComment(commentKind);
    // An empty comment ends the drawing here, so _comment and _balloon stay null. CArmsResult
    // always leaves by this exit.
    if (comment.empty()) return;
    StringLabelList* label = StringLabelList::create();
    label->setBasePosition(kCommentX, kCommentY);
    label->setWidth(kCommentW);
    label->setHeight(kCommentH);
    label->setBaseColor(Color3B(0, 0, 0));
    label->setBaseAlign(2);
    label->setBaseFontSize(kCommentFontSize);
    label->setLineSpace(0);
    label->setAutoKaigyouFlg(true);
    label->setShadowFlg(true);
    label->changeString(comment);
    addChild(label, 3);
    _comment = label;

    // Read after changeString, with width, font size and wrapping already set, since the count
    // decides the balloon's height: 3 lines make it 3 * 24 = 72.
    const float runs = static_cast<float>(label->getCountLines());
    CTex9Window* balloon = createFukidasi(Size(kBalloonW, runs * kRunHeight), 0, 0, static_cast<int>(kBalloonW - 48),
                                          1, true);
    // Without a balloon the label still stays on the panel. With one, order 2 puts it behind the
    // label's 3, although it is added later.
    if (!balloon) return;
    balloon->setPositionUI(kBalloonX, kBalloonY);
    addChild(balloon, 2);
    _balloon = balloon;
}

// ---------------------------------------------------------------- arms

CArmsResult* CArmsResult::create(UserSummonerInfo* summoner, UserArmsInfo* arms, int commentKind,
                                 const Callback& callback) {
    auto* panel = new CArmsResult();
    if (!autoreleasedIf(panel, panel->init())) return nullptr;
    // These are set before drawRelustUnit runs, as the overrides below read them. The base's
    // _unitMst is not set on this path, so getUnitMst returns null for an arms panel.
    panel->_summoner = summoner;
    panel->_arms = arms;
    panel->_armsMst = arms ? ArmsMstList::shared()->getObject(arms->getArmsId()) : nullptr;
    panel->drawRelustUnit(commentKind, callback);
    return panel;
}

int CArmsResult::getElement() { return _armsMst ? _armsMst->getElement() : 0; }

std::string CArmsResult::getName() { return _armsMst ? _armsMst->getName() : std::string(); }

// Draws from the held summoner and arms, so unlike the element and name it does not depend on
// _armsMst being found.
Node* CArmsResult::getIllustView(const Vec2& point) {
    return UserSummonerIllustView::create(this, point, _summoner.get(), _arms.get(), resultSettings());
}
