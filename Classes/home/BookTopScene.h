#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/BookMst.h"
#include "scene/GameScene.h"
#include "ui/StringLabel.h"

// The achievement books' top (31010, back to home): one button per book
// kind with a visible book, by ascending id, each with its icon, name plate
// and the badge of the rewards waiting in its visible books.
class BookTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 31010;
    static constexpr int SELECT_SCENE_ID = 31011;
    static constexpr int KIND_LAYER = 2;
    static constexpr const char* LAYOUT = "layout/book/BookTop.csv";

    BookTopScene();

    void initConnect() override { setUseConnectScene(false); }
    bool isCheckConnectResult() const override { return false; }
    void loadFiles() override;
    void initSubHeader() override;
    void initialize() override;
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

    // Opens the book list of kind i.
    void openKind(int i);
    const std::vector<engine::RefPtr<BookTypeMst>>& getKinds() const { return _kinds; }
    // The badge drawn on kind i (0 when none).
    int getBadge(int i) const { return i >= 0 && i < static_cast<int>(_badges.size()) ? _badges[i] : 0; }

private:
    void drawKind(int i);

    // Held: a master reload replaces the table's records.
    std::vector<engine::RefPtr<BookTypeMst>> _kinds;
    std::vector<int> _badges;
    bool _leaving = false;
};

// The books of one kind (31011, back to 31010): four a row with banner,
// label, badge, remaining time, name, progress and the new and complete
// icons; a banner opens the book's challenge list.
class BookSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 31011;
    static constexpr int LIST_SCENE_ID = 31020;
    static constexpr int BOOK_LAYER = 2;
    static constexpr int BAR_LAYER = 3;
    static constexpr int OPEN_SE = 20;
    static constexpr const char* LAYOUT = "layout/book/BookSelect.csv";

    BookSelectScene();

    void setParam(int bookTypeId) { _bookTypeId = bookTypeId; }
    int getBookTypeId() const { return _bookTypeId; }

    void initConnect() override { setUseConnectScene(false); }
    bool isCheckConnectResult() const override { return false; }
    void loadFiles() override;
    void initSubHeader() override;
    void initialize() override;
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The remaining times count down while the list is open.
    void updateEvent() override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

    // Opens the challenge list of book i.
    void openBook(int i);

    // --- what was drawn, also for tests
    struct BookView {
        int bookId = 0;
        int slot = 0;
        float offset = 0;
        int badge = 0;
        std::string restTime;
        std::string progress;
        bool newIcon = false;
        bool completeIcon = false;
    };
    const std::vector<BookView>& getViews() const { return _views; }
    const std::vector<engine::RefPtr<BookMst>>& getBooks() const { return _books; }
    int getContentHeight() const { return _contentHeight; }
    bool isScrolling() const { return _scrolling; }

private:
    void drawBook(int i);
    void drawScroll();

    int _bookTypeId = 0;
    std::vector<engine::RefPtr<BookMst>> _books;
    std::vector<BookView> _views;
    // The remaining time's label of each book, null where none is drawn.
    std::vector<engine::RefPtr<StringLabel>> _restLabels;
    int _contentHeight = 0;
    bool _scrolling = false;
    bool _leaving = false;
};
