#pragma once

// Registers the developer tools' screens with the scene factory: the
// developer menu 1900 and the developer log's window 80020, in developer
// builds only (a release build registers nothing). Called once from
// the launch; the menu's entries into other directories' screens are
// installed there too (DummyHomeScene::setEntryMaker).
void registerDevtoolsScenes();
