#pragma once
// The functions of the web backend's JavaScript halves (web_*.js beside this
// file, linked as libraries of the page), as C++ calls them.
#include <cstddef>

extern "C" {

// web_canvas.js: the canvas and its input.
int web_canvas_open(const char* selector);
void web_canvas_fit(int* width, int* height);

// web_assets.js: the pictures the browser decoded before the game started.
int web_picture_find(const void* bytes, std::size_t length);
void web_picture_size(int index, int* width, int* height);
void web_picture_copy(int index, void* rgba);

// web_text.js: text set by the page's canvas in the fonts it loaded.
int web_text_select(const char* fontPath, int pixelSize);
int web_text_line_width(const char* line);
int web_text_line_height();
void web_text_draw_line(const char* line, void* coverage, int width, int height);

// web_audio.js: Web Audio.
void web_audio_load(const char* path);
void web_audio_play_music(const char* path, int loop);
void web_audio_pause_music();
void web_audio_resume_music();
void web_audio_stop_music();
void web_audio_music_volume(float volume);
void web_audio_play_effect(const char* path);
void web_audio_effects_volume(float volume);

}  // extern "C"
