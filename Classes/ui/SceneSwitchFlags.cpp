/*
 * Holds two process-wide flags, both down at the start; they are independent, so setting one does
 * not change the other.
 */
#include "ui/SceneSwitchFlags.h"

namespace {
bool s_switching = false;
bool s_switching4TouchComponent = false;
}  // namespace

bool SceneSwitchFlags::isSwitching() { return s_switching; }
bool SceneSwitchFlags::isSwitching4TouchComponent() { return s_switching4TouchComponent; }
void SceneSwitchFlags::setSwitching(bool on) { s_switching = on; }
void SceneSwitchFlags::setSwitching4TouchComponent(bool on) { s_switching4TouchComponent = on; }
