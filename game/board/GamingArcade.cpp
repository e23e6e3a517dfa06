/*
 * Binds the base layer to Arcade's mode row.
 */
#include "board/GamingArcade.h"

#include <new>

#include "rules/GameModes.h"

GamingArcade::GamingArcade() : GamingLayer(gameMode(ModeId::Arcade)) {}

GamingArcade* GamingArcade::create() {
    auto* layer = new (std::nothrow) GamingArcade();
    // The nothrow new may give null; && then skips init.
    return engine::finishCreate(layer, layer && layer->init());
}
