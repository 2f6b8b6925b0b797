#pragma once

// The opening tutorial's progress. Least form: a settable "opening ended"
// flag (ended by default) now; not yet the tutorial steps and their scenes.
class TutorialManager {
public:
    static TutorialManager* shared() { static TutorialManager manager; return &manager; }
    bool isEndOpening() const { return _endOpening; }
    void setEndOpening(bool ended) { _endOpening = ended; }
private:
    bool _endOpening = true;
};
