#pragma once

// Registers the account screens with the scene factory by class name: the
// account page (7510) and the two transfer input forms (102 and 143). Called once from the launch.
void registerAccountScenes();
