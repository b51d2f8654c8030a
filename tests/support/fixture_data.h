// A tiny, plain main game file for headless tests, which owes nothing to the sample game's art.
//
// It is recognised as an edition with numbered maps, and holds:
// - a palette of sixteen ramps of sixteen shades, bright to dark (but index 0 is black), and its "COLORMAP";
// - textures, 64 x 128 unless said: WALL, WALL2, DOOR, TRACK, STEP (64 x 16), GRATE (with holes), the switch
//   SW1PLAIN/SW2PLAIN, the cycle ANIM1 to ANIM3 (8 tics a frame), and SKY1 to SKY4 (256 x 128);
// - flats: FLOOR, FLOOR2, CEILING, F_SKY1, the cycle LIQUID1 to LIQUID3 (8 tics), and the border flat GRNROCK;
// - a 16 x 32 picture, without rotations, for every sprite frame in the state table;
// - a message font whose glyphs are all 4 x 7, and small boxes for the status bar, intermission and title pages;
// - MAP01: one room from (0, 0) to (512, 512), with eight player starts and eight deathmatch starts.
#pragma once

#include <string>
#include <vector>

#include "content/kit/wad_file.h"

content::WadFile FixtureGameFile();

// Saves a file under `name` in a folder that is deleted when the test's process ends, and returns its path.
std::string SaveTemporaryWad(const content::WadFile& wad, const std::string& name);

// The paths of "ulmaris.wad", the fixture (saved as "varn2.wad") and `extra`, in loading order.
std::vector<std::string> SaveFixtureData(const content::WadFile& extra = {});

// Makes those files the engine's lump table. Lumps of `extra` go over those of the fixture.
void MountFixtureData(const content::WadFile& extra = {});
