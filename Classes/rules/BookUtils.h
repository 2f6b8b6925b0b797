#pragma once

// The rules of the achievement books.
// Least form: counts no completed book and no waiting reward; not yet the
// books, their pages and what completes them.
class BookUtils {
public:
    BookUtils() = delete;
    static int calcCompletedCount() { return 0; }
    // Waiting rewards over every book type for the home type (3 every book).
    static int calcBadgeCount(int /*homeType*/) { return 0; }
};
