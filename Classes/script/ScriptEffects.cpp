// The effect commands: effect packages played on the stage by name, and
// effects of the master data played through the shared effect functions.
#include "base/Log.h"
#include "base/Types.h"
#include "lib/anime/EffectCache.h"
#include "lib/cri/FilePath.h"
#include "player/UserConfigInfo.h"
#include "rules/GameUtils.h"
#include "scene/ConnectEffectManager.h"
#include "script/GmMWNode.h"
#include "script/Script.h"
#include "script/ScriptParams.h"

namespace {

const char* const kTag = "CScript";
const engine::Size kWrapperSize(128, 128);

using script_params::Params;

}  // namespace

// Swaps the wrapper's effect; null just takes the present one off.
void CGmMWNode::setEffect(GameAnimeMWNode* effect) {
    // The parent is checked because the effect may already have left this wrapper, or hang under
    // another node.
    if (_effect && _effect->getParent() == this) _effect->removeFromParentAndCleanup(true);
    _effect = effect;
    if (effect) addChild(effect);
}

// Makes an effect from the file in parameter 2 and registers its wrapper under the name in
// parameter 1, by which cmdEffectPackageKick finds it later. It steps over in the same call and
// does not wait for the effect to end.
int CScript::cmdEffectPackage(CScriptCmd* cmd) {
    const Params p(cmd->text);
    engine::Node* base = _stage.getLayer();
    if (!base) return stepOver(cmd);
    // The local reference keeps the effect alive until the wrapper takes it as a child, and lets
    // go of it on the early return below.
    engine::RefPtr<GameAnimeMWNode> effect = engine::adoptRef(GameAnimeMWNode::create(
        FilePath(p(2), FilePath::ArchiveCpk), UserConfigInfo::shared()->getMirnWispLowMode()));
    effect->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Scale and colour are optional; without them the effect keeps the values it was created with.
    if (Params::given(p(6))) effect->setScale(scriptFloat(p(6)));
    if (Params::given(p(7))) effect->setColor(CScriptResMng::getColor(p(7)));
    CGmMWNode* wrapper = CGmMWNode::create();
    // Registered before it joins the stage, so a name already in use leaves nothing behind there.
    if (!_resMng.setWNode(p(1), wrapper, COpeNodeIf::kKindAnime)) {
        ENGINE_LOGW(kTag, "SPKG_0000: %s is taken; the effect is not made", p(1).c_str());
        return stepOver(cmd);
    }
    base->addChild(wrapper, scriptLayerOrder(scriptInt(p(3))));
    setScheduler(wrapper, true);
    // On the script's clock before it joins the stage, where it schedules its steps.
    setScheduler(effect.get(), true);
    wrapper->setEffect(effect.get());
    wrapper->setContentSize(kWrapperSize);
    wrapper->setAnchorPoint(engine::Vec2(0, 1));
    wrapper->setPositionUI(scriptFloat(p(4)), scriptFloat(p(5)));
    effect->Play(0);
    return stepOver(cmd);
}

int CScript::cmdEffectPackageKick(CScriptCmd* cmd) {
    const Params p(cmd->text);
    COpeNodeIf* entry = _resMng.getCOpeNodeIf(p(1));
    auto* wrapper = entry ? dynamic_cast<CGmMWNode*>(entry->getNode()) : nullptr;
    GameAnimeMWNode* effect = wrapper ? wrapper->getEffect() : nullptr;
    // A missing entry, a node of another type and a wrapper without an effect all arrive here as
    // null.
    if (!effect || !Params::given(p(2))) return stepOver(cmd);
    const std::vector<std::string> parts = string_split(p(2), "$");
    // "KICK$3" calls KickTrigger(3); a value with another first part or no second part is ignored.
    if (parts.size() >= 2 && parts[0] == "KICK") effect->KickTrigger(engine::clampToInt(scriptFloat(parts[1])));
    return stepOver(cmd);
}

int CScript::cmdEffectGroup(CScriptCmd* cmd) {
    const Params p(cmd->text);
    const engine::Rect rect(static_cast<float>(scriptInt(p(2))), static_cast<float>(scriptInt(p(3))),
                            static_cast<float>(scriptInt(p(4))), static_cast<float>(scriptInt(p(5))));
    // The order is read as a float and then clamped, since casting a float beyond the range of int
    // is undefined.
    const int order = scriptLayerOrder(engine::clampToInt(scriptFloat(p(6))));
    GameUtils::playEffectWithGroupID(getLayerID(0), scriptInt(p(1)), rect, 0, order);
    return stepOver(cmd);
}

// Parameter 1 is text and goes last in the call, while the number in parameter 2 goes ahead of the
// position.
int CScript::cmdMasterEffect(CScriptCmd* cmd) {
    const Params p(cmd->text);
    GameUtils::playScriptEffect(getLayerID(0), scriptInt(p(2)), static_cast<float>(scriptInt(p(3))),
                                static_cast<float>(scriptInt(p(4))), scriptLayerOrder(scriptInt(p(5))), p(1));
    return stepOver(cmd);
}

int CScript::cmdMasterEffectClear(CScriptCmd* cmd) {
    EffectCache::shared()->clear(Params(cmd->text)(1));
    return stepOver(cmd);
}

int CScript::cmdConnectEffect(CScriptCmd* cmd) {
    // Needs exactly "ON"; "on", "OFF" or an empty value hides the effect.
    ConnectEffectManager::shared()->setVisible(Params(cmd->text)(1) == "ON");
    return stepOver(cmd);
}
