/*
 * Creates level records with all values zero; keeping one requires a retain.
 */
#include "scene/MixResultStatus.h"

MixResultStatus* MixResultStatus::create() {
    auto* status = new MixResultStatus();
    status->autorelease();
    return status;
}
