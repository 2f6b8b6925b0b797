#pragma once
#include "HostOptions.h"

namespace host {

// Applies the settings, creates the headless view and the application, runs
// the frames and logs what happened. Returns the process exit status.
int runHost(const HostOptions& options);

}  // namespace host
