/*
 * Makes empty records that the caller must retain to keep.
 */
#include "ui/NodeStatus.h"

NodeStatus* NodeStatus::create() {
    auto* status = new NodeStatus();
    status->autorelease();
    return status;
}
