#pragma once
// Making and sizing the pictures of the board and the screens. Every picture is
// a frame of the game's sprite sheet; a missing one is reported once on stderr
// and stands in as an empty square, so a broken sheet shows gaps instead of
// stopping the game.
#include <string>

#include "engine/Node.h"
#include "engine/Sprite.h"

// The frame, or null (reported once per name) when the sheet lacks it.
engine::SpriteFrame* sheetFrame(const std::string& frameName);
// A sprite of that frame; an empty placeholder square when it is missing.
engine::Sprite* sheetSprite(const std::string& frameName);
// The size a sprite of the picture has before scaling (a missing picture's stand-in size).
engine::Size sheetPictureSize(const std::string& frameName);
// The part of a frame's picture inside `part`, a rectangle in the frame's own
// pixels with (0, 0) at its top left: a star filled to some height, a volume
// bar cut to some length. Null for a null frame.
engine::SpriteFrame* cutFrame(engine::SpriteFrame* frame, const engine::Rect& part);
// A sprite of a whole single texture (not a sheet frame) through the texture
// cache; an empty placeholder square when it cannot be loaded.
engine::Sprite* textureSprite(const std::string& texturePath);
// Gives a node without a picture the placeholder's size, so it can be scaled.
void givePlaceholderSize(engine::Node* node);

// Scales the node per axis so that its content comes out at width x height.
void scaleContentTo(engine::Node* node, float width, float height);
// Uniform scale so that the content comes out `width` wide / `height` high.
void scaleContentToWidth(engine::Node* node, float width);
void scaleContentToHeight(engine::Node* node, float height);
