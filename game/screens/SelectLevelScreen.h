#pragma once
// The level selection of one mode: ten level buttons a page with their
// numbers and stars, the page number, arrows to the pages before and after
// and a button back to the main menu. A locked level does not react; without
// a life a touch on an open level shows a floating note with the time until
// the next life, and no level opens. Opening a level spends no life.
#include <string>

#include "engine/Director.h"
#include "engine/Label.h"
#include "flow/ScreenLayer.h"
#include "widgets/ButtonGroup.h"
#include "widgets/ButtonWithStar.h"

class SelectLevelScreen : public ScreenLayer {
public:
    static SelectLevelScreen* create();
    // The level selection of the mode of `mapFolder` as the new page, under `childName`.
    static void show(const std::string& mapFolder, const char* childName,
                     engine::TransitionKind kind = engine::TransitionKind::None, float seconds = 0,
                     bool swapSound = false);

    // Once, right after create(): the mode's caption, then the page of its first open level.
    void ModeInit(const std::string& mapFolder);
    // Rebuilds the page from a fresh read of the progress file.
    void GridInit(int page);
    // Rebuilds the arrows and the back button for the page.
    void ButtonInit();
    // Level buttons, as a touch begins (began) or moves.
    void TouchCellControl(const engine::Touch& touch, bool began);
    // The arrows and the back button, as a touch begins or moves.
    void TouchButtonControl(const engine::Touch& touch);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onKeyReleased(int keyCode) override;
    void Update(float dt) override;

    int getPage() const { return page; }
    int getPageCount() const { return pageCount; }
    const std::string& getMapFolder() const { return mapFolder; }
    const engine::RefList<ButtonWithStar>& getLevelButtons() const { return levelButtons; }

    std::string typeName() const override { return "SelectLevelScreen"; }
    void dumpFields(engine::DumpWriter& out) const override;

protected:
    SelectLevelScreen() = default;
    bool init() override;

    void showNoLifeNote(engine::Vec2 at);
    void fadeNoLifeNotes(float dt);
    void openLevelOfButton(std::size_t index);

    engine::RefList<ButtonWithStar> levelButtons;
    engine::Label* pageLabel = nullptr;
    ButtonX* backButton = nullptr;
    std::string mapFolder;
    engine::RefList<engine::Label> noLifeLabels;
    ButtonX* nextPageButton = nullptr;
    ButtonX* prevPageButton = nullptr;
    int page = 0;
    int pageCount = 0;

    // The arrows and the back button, with what each does.
    ButtonGroup pageButtons;
};
