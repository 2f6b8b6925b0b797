#pragma once
// The battle effects' fixtures from their readable sources in
// tests/fixtures/battle/src/: the sprite-animation projects of
// effect_packages.txt and the effect groups of effect_groups.txt.
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../ui/ControlsFixture.h"
#include "texture/Texture2D.h"

namespace battletest {

// One archive entry per project of effect_packages.txt.
std::vector<critest::Entry> effectPackageEntries();
// The frames of a package's animations; 0 for a package the source lacks.
int effectPackageFrames(const std::string& package);
// The effect rows and effect group rows of effect_groups.txt.
void installEffectGroups();
// The package and animation a group of effect_groups.txt plays; "" when absent.
std::string effectGroupAnimation(int group);

// The numbered layers on a running scene and the effect packages (with any
// extra entries) in one bound archive, every picture drawn from one white
// 8 x 8 texture.
class EffectPackagesFixture : public controlstest::ControlsFixture {
protected:
    void openPackages(const std::string& archive, std::vector<critest::Entry> extra = {});
    void TearDown() override;

private:
    engine::Texture2D* _image = nullptr;
};

}  // namespace battletest
