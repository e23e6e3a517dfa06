#pragma once
// The Arcade game layer: the plain rules of the game layer, nothing added.
#include "board/GamingLayer.h"

class GamingArcade : public GamingLayer {
public:
    static GamingArcade* create();

protected:
    GamingArcade();
};
