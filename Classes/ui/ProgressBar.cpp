#include "ui/ProgressBar.h"

ProgressBar* ProgressBar::create() {
    auto* bar = new ProgressBar();
    bar->autorelease();
    return bar;
}

CProgressBar* CProgressBar::create() {
    auto* bar = new CProgressBar();
    bar->autorelease();
    return bar;
}
