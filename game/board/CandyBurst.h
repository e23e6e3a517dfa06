#pragma once
// The little explosion of candy pieces when the boy eats a candy: a short
// burst of the candy's own picture that removes itself when it has faded.
#include "engine/Particles.h"
#include "engine/Sprite.h"

engine::ParticleSystem* createCandyBurst(const engine::Sprite* candy);

// The burst of the candy, added to `layer` above everything on the board.
void addCandyBurst(engine::Node* layer, const engine::Sprite* candy);
// Takes the bursts still flying off `layer`: a board that pauses for good
// would leave them hanging in mid-air.
void removeCandyBursts(engine::Node* layer);
