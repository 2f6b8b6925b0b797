#pragma once

// The rules of the achievement books.
// Least form: counts no completed book; not yet the books, their pages and
// what completes them.
class BookUtils {
public:
    BookUtils() = delete;
    static int calcCompletedCount() { return 0; }
};
