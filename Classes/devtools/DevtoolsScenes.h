#pragma once

// Registers the developer tools' screens with the scene factory: the
// developer log's window 80020. Called once from the launch.
void registerDevtoolsScenes();
