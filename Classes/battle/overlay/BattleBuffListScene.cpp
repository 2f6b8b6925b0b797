#include "battle/overlay/BattleBuffListScene.h"

// The labels of pattern 12 are built once, as the texts do not change
// while the sheet is open.
BattleBuffListScene::BattleBuffListScene() : _qbTypeLabels(QbTypeLabels::fromTexts()) {}
