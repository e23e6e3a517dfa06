/*
 * Turns two sheet picture names into a scaled button that keeps a pressable size when a picture is
 * missing.
 */
#include "widgets/SheetButton.h"

#include "common/SheetPictures.h"

ButtonX* sheetButton(const std::string& normal, const std::string& touched, float width, float height) {
    ButtonX* button = ButtonX::createWithSpriteFrame(sheetFrame(normal), sheetFrame(touched), width, height);
    if (button) givePlaceholderSize(button);
    return button;
}
