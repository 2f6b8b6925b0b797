#pragma once

// Hands the developer menu the screens of other directories it opens.
// Developer builds only. Called once from the launch, after the feature
// registrations.
void installDevtoolsEntries();
