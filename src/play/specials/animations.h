// Animated wall textures and flats.
#pragma once

// Reads the "ANIMDEFS" and "ANIMATED" lumps, where present. Textures and flats must be loaded.
void P_InitPicAnims();

// Advances every animation by one tic and writes the translation tables.
void P_AdvancePicAnims();
