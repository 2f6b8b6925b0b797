#pragma once
// Everything needed to build and run actions.
#include "core/Action.h"
#include "core/ActionEase.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/ActionManager.h"
