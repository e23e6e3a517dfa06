#pragma once
// The little explosion of candy pieces when the boy eats a candy: a short
// burst of the candy's own picture that removes itself when it has faded.
#include "engine/Particles.h"
#include "engine/Sprite.h"

engine::ParticleSystem* createCandyBurst(const engine::Sprite* candy);
