#pragma once
#include "core/Node.h"

// The simple progress bar (ProgressBar) and the image progress bar
// (CProgressBar).
// Least form: one plain node each, which the UI caches store and show or
// hide; their gauges come with the progress bars.
class ProgressBar : public engine::Node {
public:
    static ProgressBar* create();

protected:
    ProgressBar() = default;
};

class CProgressBar : public engine::Node {
public:
    static CProgressBar* create();

protected:
    CProgressBar() = default;
};
