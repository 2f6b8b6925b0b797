#pragma once

// Registers the storage top, the item box, the item deck editor, the
// important items and the sort dialog by scene id, and installs the
// item screens' makers in the scene framework's registration points (the
// item and sphere pop-ups, the sphere sort page, the dictionary pages of
// units and arms); called once from the launch.
void registerItemScenes();
