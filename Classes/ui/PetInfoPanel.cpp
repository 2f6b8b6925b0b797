/*
 * Keeps a pet's level and affinity points and turns added points into a gauge run. addPoint books
 * the points at once and starts the run; when the gauge stops, endExtend either raises the level
 * and starts a second run for the rest, or settles the fill. readPet must have filled the level,
 * type and needed points first, since the later steps work from those members.
 */
#include "ui/PetInfoPanel.h"

#include <algorithm>
#include <cstdio>

#include "base/CreateHelpers.h"
#include "master/PetMst.h"
#include "player/UserPetInfoList.h"
#include "ui/ProgressBar.h"
#include "ui/StringLabelList.h"

namespace {
constexpr int kNicknamedKind = 1;
constexpr float kFull = 100;
}  // namespace

CPetInfoPanel* CPetInfoPanel::create() {
    auto* panel = new CPetInfoPanel();
    return engine::autoreleasedIf(panel, panel->init());
}

bool CPetInfoPanel::init() { return engine::Node::init(); }

// Needs a nonzero needed; gaugePercent checks that first. 30 of 120 points give 25.
float CPetInfoPanel::calcPercent(int points, int needed) {
    return static_cast<float>(static_cast<double>(points) / needed * 100);
}

std::string CPetInfoPanel::createLvString(int level) { return "Lv." + std::to_string(level); }

std::string CPetInfoPanel::findPetName(const PetMst* master) {
    if (!master) return "error";
    if (master->getKind() == kNicknamedKind) return UserPetInfoList::shared()->getNickname();
    return "ディーノ";
}

bool CPetInfoPanel::readPet(int petId, const PetMst** master) {
    const UserPetInfo* pet = UserPetInfoList::shared()->getObject(petId);
    *master = PetMstList::shared()->getObject(petId);
    // *master is already set at this point, but the panel's own values stay untouched on failure.
    if (!pet || !*master) return false;
    _level = pet->getPetLv();
    _affinityType = (*master)->getAffinityType();
    const PetAffinityMst* affinity = PetAffinityMstList::shared()->getObject(_affinityType, _level);
    _needed = affinity ? affinity->getNeedAffinity() : 0;
    _points = pet->getAffinity();
    _petValue = pet->getPetValue();
    return true;
}

float CPetInfoPanel::gaugePercent() const { return _needed > 0 ? calcPercent(_points, _needed) : kFull; }

void CPetInfoPanel::showNext() {
    // Points can exceed the need until the run ends: 130 of 100 gives -30, shown as 0.
    if (_nextText) _nextText->changeString(std::to_string(std::max(0, calcNextLv(_points, _needed))));
}

void CPetInfoPanel::addPoint(int points) {
    // Nothing to fill without a gauge, nor toward a level that needs nothing.
    if (!_gauge || _needed <= 0) return;
    // Added in 64 bits and capped at the largest int, so a big gain cannot wrap to a negative
    // total.
    _points = static_cast<int>(std::min<long long>(static_cast<long long>(_points) + points, 2147483647LL));
    _gauge->Run(gaugePercent(), [this] { endExtend(); });
    showNext();
}

void CPetInfoPanel::endExtend() {
    if (_needed <= 0) return;
    const float p = gaugePercent();
    if (p >= kFull) {
        _level += 1;
        // The surplus carries over: 130 points with 100 needed leave 30, and if the next level
        // needs 200 the second run goes to 15 percent.
        _points -= _needed;
        const PetAffinityMst* next = PetAffinityMstList::shared()->getObject(_affinityType, _level);
        if (!next) return;
        _needed = next->getNeedAffinity();
        if (_levelText) _levelText->changeString(createLvString(_level));
        // Emptied before ReBuild, which takes the present fill as its start and can only grow from
        // there.
        _gauge->SetPercent(0);
        // The rebuilt run ends without this step: one level per run.
        _gauge->SetCallback(nullptr);
        _gauge->ReBuild(gaugePercent());
    } else {
        // The last frame of a run can step past its target, so the exact value is set here.
        _gauge->SetPercent(p);
    }
    showNext();
}
