#include "mission/MissionOverlays.h"

#include <utility>

// Least form: the overlays keep their state but draw nothing yet.

MissionOverlays::MissionOverlays(BaseBattleScene& scene, Host host) : _scene(scene), _host(std::move(host)) {}

MissionOverlays::~MissionOverlays() = default;

void MissionOverlays::setMissionInfo(int, float, int, bool) {}
void MissionOverlays::clearMissionInfo() {}
void MissionOverlays::exitMIssionInfoCursorMove() {
    if (_host.setWait) _host.setWait(20);
}

void MissionOverlays::setFirstAttackNotice() { _firstAttackCounter = 30; }
void MissionOverlays::clearFirstAttackNotice() { _firstAttackCounter = 0; }
void MissionOverlays::updateFirstAttackNotice() {
    if (_firstAttackCounter <= 0) return;
    _firstAttackCounter -= 2;
    if (_firstAttackCounter <= 0) clearFirstAttackNotice();
}
int MissionOverlays::getFirstAttackCounter() const { return _firstAttackCounter; }

void MissionOverlays::setMonsterSkillName(BattleUnit*) {}
void MissionOverlays::setMonsterSkillName() {}
void MissionOverlays::clearMonsterSkillName() {}
void MissionOverlays::updateMonsterSkillName() {}
bool MissionOverlays::isMonsterSkillNameShown() const { return false; }
const std::vector<MissionOverlays::MonsterSkillDrawStruct>& MissionOverlays::getMonsterSkillQueue() const {
    return _skillQueue;
}

void MissionOverlays::animFadeOut(int, std::function<void()> callback, bool) {
    if (callback) callback();
}
void MissionOverlays::animFadeIn(int) {}
void MissionOverlays::delFadeData() {}
bool MissionOverlays::isFadeData() const { return false; }
bool MissionOverlays::isFadeAnim() const { return false; }

void MissionOverlays::initSpBattle() {}
void MissionOverlays::readySpBattle(int) {}
void MissionOverlays::resetSpBattle() { _unitScale = 1.8f; }
void MissionOverlays::scheduleUnitScale(float) {}
void MissionOverlays::changeUnitScale(float scale) { _unitScale = scale; }
float MissionOverlays::getUnitScale() const { return _unitScale; }

void MissionOverlays::setBattlScore(int) {}
void MissionOverlays::setBgEffectVisible(bool, int) {}
void MissionOverlays::setBgEffectVisible() {}
