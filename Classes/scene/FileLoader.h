#pragma once

// The download queue for single files from the resource server. This form
// holds no jobs yet: nothing is queued, so it has finished, and its update
// has nothing to step. The jobs, their HTTP transfers and retries come later.
class FileLoader {
public:
    static FileLoader* shared();

    // Once per frame from the scene framework.
    void update() {}
    int count() const { return 0; }
    int finishCount() const { return 0; }
    // Every job finished (true for an empty queue).
    bool isFinished() const { return finishCount() >= count(); }
    bool isError() const { return false; }

private:
    FileLoader() = default;
};
