/*
 * Holds one story's page as a scene: the story id comes in at construction, and the work is done
 * in GameScene overrides. The clip, parchment, emblem and text nodes are held by RefPtr members,
 * while the getters hand them out as plain pointers without ownership. The sent, done, opened and
 * scrolling flags start false and are exposed as values, so a caller can follow the page's
 * progress but not change it.
 */
#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/GameScene.h"

class GameClippingNode;
class GameSprite;
class StoryMst;
class StringLabelList;

// One story of the library on its parchment page (30440). An unread story
// reports its read switches at once and the page waits for the reply; the
// parchment then slides up out of its clip and the text fades in.
class DurivizLibraryStoryDetailScene : public GameScene {
public:
    static constexpr int SCENE_ID = 30440;
    static constexpr int BACK_SCENE_ID = 30430;
    static constexpr int TOP_LAYER = 71;
    static constexpr int CLIP_LAYER = 2;
    static constexpr int TEXT_LAYER = 3;
    static constexpr int ROLL_LAYER = 4;
    static constexpr int BAR_LAYER = 5;
    static constexpr int OPEN_SE = 19;
    static constexpr float OPEN_SECONDS = 0.26f;
    static constexpr float TEXT_FADE_SECONDS = 0.2f;
    static constexpr float START_Y = -500;
    static constexpr float OPEN_RISE = 150;
    static constexpr float EMBLEM_RISE = 30;
    static constexpr float TEXT_MARGIN = 30;
    static constexpr const char* LAYOUT = "layout/duriviz/LibraryStoryDetail.csv";
    static constexpr const char* ROLL_FRAME = "library_parchment_top.png";
    static constexpr const char* BASE_FRAME = "library_parchment_base.png";
    static constexpr const char* EMBLEM_FRAME = "library_parchment_emblem.png";

    // The list scene passes the tapped story's category id, the same number StoryMstList uses as
    // the record's key. Being explicit, the constructor keeps a bare int from turning into a scene
    // unnoticed.
    explicit DurivizLibraryStoryDetailScene(int storyId = 0);
    ~DurivizLibraryStoryDetailScene() override;

    void initConnect() override;
    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    bool touchBackPressed() override;
    void setLayoutControl(LayoutControl* control) override;

    // --- state, also for tests
    int getStoryId() const { return _storyId; }
    // The result points to const and carries no ownership, so callers can read the record but not
    // change or release it.
    const StoryMst* getStory() const;
    bool isReportSent() const { return _reportSent; }
    bool isDone() const { return _done; }
    bool isOpened() const { return _opened; }
    bool isScrolling() const { return _scrolling; }
    int getLastSe() const { return _lastSe; }
    const std::string& getTitle() const { return _title; }
    bool isLongSubHeader() const { return _longSubHeader; }
    // This and the next three getters return null while their RefPtr is still empty. A caller that
    // wants the node to outlive the scene's hold on it must take its own reference.
    GameSprite* getParchment() const { return _base.get(); }
    GameSprite* getEmblem() const { return _emblem.get(); }
    StringLabelList* getTextLabel() const { return _text.get(); }
    GameClippingNode* getClip() const { return _clip.get(); }
    // Where the parchment stops once open, in its clip's space.
    engine::Vec2 getOpenPosition() const;

private:
    void setupScroll();
    void openParchment();

    int _storyId = 0;
    // Plain pointers add no reference, so the records must be kept alive elsewhere for as long as
    // this list is used.
    std::vector<StoryMst*> _records;
    engine::RefPtr<GameClippingNode> _clip;
    engine::RefPtr<GameSprite> _base;
    engine::RefPtr<GameSprite> _emblem;
    engine::RefPtr<StringLabelList> _text;
    float _textHeight = 0;
    int _lastSe = 0;
    bool _reportSent = false;
    bool _done = false;
    bool _opened = false;
    bool _scrolling = false;
    bool _longSubHeader = false;
    std::string _title;
};
