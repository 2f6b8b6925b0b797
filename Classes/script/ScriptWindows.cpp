#include "script/ScriptWindows.h"

namespace {
CFukiDashiIf* emptyWindow() { return TAutoRelease<CFukiDashiIf, WNode>::create(); }
}  // namespace

CFukiDashiIf* createCTex9Window(const CScrWindowLayout*, const CScrWindowLayout::CForm*) { return emptyWindow(); }

CFukiDashiIf* createCTexV3Window(const CScrWindowLayout*, const CScrWindowLayout::CForm*) { return emptyWindow(); }

CFukiDashiIf* createCTex1Window(const CScrWindowLayout*, const CScrWindowLayout::CForm*) { return emptyWindow(); }

CFukiDashiIf* createFukiDashi(const std::string&) { return emptyWindow(); }
