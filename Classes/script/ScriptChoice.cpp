// The choice command: a darkened stage, the dialog of answers, and the jump
// to the label of the answer tapped.
#include <string>
#include <utility>
#include <vector>

#include "common/CommonUtils.h"
#include "core/ActionInterval.h"
#include "script/GmNodes.h"
#include "script/Script.h"
#include "script/ScriptDlg.h"
#include "ui/LayerManager.h"
#include "ui/SystemWindow.h"

namespace {

const char* const kDialog = "dlg";
const char* const kDialogMask = "DlG_ScreenMsk";
constexpr int kDialogLayer = 78;
constexpr int kMaskOrder = 500;
constexpr int kMaskAlpha = 140;
constexpr float kFadeIn = 0.5f;
// With kWidth at 580 this gives x = 320 - 290 = 30, which leaves equal margins of 30 on a canvas
// 640 wide.
const engine::Vec2 kDefaultPlace(640 / 2 - CScriptDlg::kWidth / 2, 200);

}  // namespace

// Works in two phases told apart by kCmdStarted. The first call builds the mask and the dialog and
// returns 1; later calls poll the dialog, returning 1 until an answer is recorded and 0 once _pc
// has moved to its label.
int CScript::cmdChoice(CScriptCmd* cmd) {
    const std::vector<std::string> p = getParams(cmd->text);
    if (cmd->flags & kCmdStarted) {
        COpeNodeIf* entry = _resMng.getCOpeNodeIf(kDialog);
        auto* dialog = entry ? dynamic_cast<CScriptDlg*>(entry->getNode()) : nullptr;
        // The entry can be gone or hold a node of another type. Polling it would then never yield
        // an answer, so the choice closes itself.
        if (!dialog) {
            _choiceOpen = false;
            return stepOver(cmd);
        }
        const int chosen = dialog->getSelected();
        if (chosen < 0) return 1;
        _resMng.delGSprite(kDialog);
        _resMng.delGSprite(kDialogMask);
        _choiceOpen = false;
        // The recorded index is an offset into the commands after this one: with _pc at 10 and
        // chosen at 2, the answer is command 13.
        const size_t at = static_cast<size_t>(_pc) + static_cast<size_t>(chosen) + 1;
        const std::string label = at < _cmdList.size() ? paramAt(getParams(_cmdList[at]->text), 0) : std::string();
        const int target = label.empty() ? -1 : LabelSearch(label);
        if (target < 0) return stepOver(cmd);
        cmd->flags |= kCmdDone;
        _pc = target;
        return 0;
    }
    // The answers are the commands that follow; the list may end first.
    const int count = scriptInt(paramAt(p, 0));
    std::vector<std::pair<int, std::string>> answers;
    for (int i = 0; i < count; ++i) {
        const size_t at = static_cast<size_t>(_pc) + static_cast<size_t>(i) + 1;
        if (at >= _cmdList.size()) break;
        const CScriptCmd& answer = *_cmdList[at];
        // A command of another type still uses up an offset. With a count of 3 and such a command
        // in second place, the buttons carry 0 and 2, as the jump above expects.
        if (answer.type != SCMD_CASE_0000) continue;
        std::string text;
        CScriptResMng::getCentreStr(text, answer.text, "msg=", ",", 0);
        answers.emplace_back(i, text);
    }
    // No button could ever end a choice without answers.
    if (answers.empty()) return stepOver(cmd);
    cmd->flags |= kCmdStarted;
    _choiceOpen = true;

    const float w = static_cast<float>(CommonUtils::getScreenWidth());
    const float h = static_cast<float>(CommonUtils::getScreenHeight());
    if (engine::Node* base = _stage.getLayer()) {
        CGmFocusMask* mask = CGmFocusMask::create();
        // Reaches 100 past each screen edge, centred on a stage of 640 by 1136: at w = 768, x runs
        // from -164 to 804.
        mask->setMask(engine::Rect(-(100 + (w - 640) * 0.5f), -(100 + (h - 1136) * 0.5f), w + 200, h + 200),
                      engine::Color3B(0, 0, 0), kMaskAlpha);
        base->addChild(mask, kMaskOrder);
        _resMng.setWNode(kDialogMask, mask, COpeNodeIf::kKindMask);
    }

    CScriptDlg* dialog = CScriptDlg::create();
    setScheduler(dialog, false);
    if (engine::Node* layer = LayerManager::getInstance()->get(kDialogLayer)) layer->addChild(dialog);
    engine::Vec2 place = kDefaultPlace;
    const std::vector<std::string> where = string_split(paramAt(p, 1), "$");
    // "P$40&250" puts the dialog at (40, 250); a missing or shorter value keeps the default place.
    if (where.size() >= 2 && where[0] == "P") {
        const std::vector<std::string> xy = string_split(where[1], "&");
        if (xy.size() >= 2) place = engine::Vec2(scriptFloat(xy[0]), scriptFloat(xy[1]));
    }
    dialog->setPositionUI(place);
    std::string question;
    CScriptResMng::getCentreStr(question, cmd->text, "msg=", ",", 0);
    dialog->SetInfo(question);
    for (const auto& [index, text] : answers) dialog->AddItem(index, text);
    // Made after the last AddItem, because getHeight grows with each button.
    if (auto* frame = SystemWindow2::CGameNode::create(0, 0, CScriptDlg::kWidth,
                                                       static_cast<float>(dialog->getHeight()), false))
        dialog->addChild(frame);
    dialog->setOpacity(0);
    dialog->runAction(engine::FadeIn::create(kFadeIn));
    _resMng.setWNode(kDialog, dialog, COpeNodeIf::kKindDialog);
    return 1;
}
