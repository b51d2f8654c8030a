/*
 * Answers scripts' questions about the level, applies their changes to tagged sectors and numbered
 * lines, and builds their print text. Questions are answered by a fresh walk over actors, sectors
 * or players, with nothing cached here. Changes of flats and textures turn a string index into
 * text through LevelScripts, then into a number, which is written to each match. ComposePrint
 * leaves backslash escapes as they are; P_DecodeEscapes is a separate call.
 */
#include "play/scripts/script_effects.h"

#include <algorithm>
#include <charconv>

#include "core/text/strings.h"
#include "play/scripts/script_lump.h"
#include "play/specials/tags.h"
#include "play/specials/thing_specials.h"
#include "play/tables/spawn_numbers.h"
#include "render/canvas/text.h"
#include "render/textures/flats.h"
#include "render/textures/textures.h"
#include "world/actor.h"
#include "world/game_state.h"
#include "world/settings.h"

namespace {

constexpr std::size_t LongestPrint = 4095;

// Takes up to `most` digits off the front of the text; none at all are worth 0.
char TakeDigits(std::string_view& text, int base, std::size_t most) {
    // With no valid digit from_chars leaves value at 0 and returns the start, so nothing is
    // consumed. Three octal digits can exceed a byte: 777 is 511, and the cast keeps the low eight
    // bits, 255.
    const std::string_view digits = text.substr(0, most);
    unsigned value = 0;
    text.remove_prefix(std::from_chars(digits.data(), digits.data() + digits.size(), value, base).ptr - digits.data());
    return static_cast<char>(value);
}

// Takes what follows a backslash off the front of the text, and appends what it stands for.
void DecodeEscape(std::string_view& text, std::string& decoded) {
    // The text must not be empty, and its backslash must already be gone.
    const char code = text.front();
    // Tested before the code is removed, because here the code is itself the first digit of the
    // number.
    if (code >= '0' && code <= '7') return decoded.push_back(TakeDigits(text, 8, 3));
    text.remove_prefix(1);
    switch (code) {
        case '\n': return;  // a continued line
        case 'x':
        case 'X': return decoded.push_back(TakeDigits(text, 16, 2));
        case 'c': return decoded.push_back(ColorEscapeByte);
        case 'n': return decoded.push_back('\n');
        case 'r': return decoded.push_back('\r');
        case 't': return decoded.push_back('\t');
        default: return decoded.push_back(code);
    }
}

}  // namespace

int P_CountThings(int spawnNumber, int tid) {
    const std::optional<ActorType> type = P_TypeBySpawnNumber(spawnNumber);
    // Without this test an unknown spawn number would leave type empty, which tally takes to mean
    // every type.
    if (spawnNumber != 0 && !type) return 0;
    int count = 0;
    const auto tally = [&](const AActor& actor) { count += !type || (actor.type == *type && actor.health > 0); };
    if (tid != 0) {
        ForEachThingWithTid(tid, tally);
    } else {
        for (const AActor& actor : FActorScan()) tally(actor);
    }
    return count;
}

int P_PlayersInGame() { return static_cast<int>(std::ranges::count(PlayerInGame, true)); }

int ScriptGameType() {
    enum GameType { SinglePlayer, Cooperative, Deathmatch };
    if (IsDeathmatch()) return Deathmatch;
    return Multiplayer ? Cooperative : SinglePlayer;
}

bool AnySectorMoving(int tag) {
    for (const Sector& sector : SectorsTagged(tag)) {
        // One sector with either effect is enough; a tag that matches no sector counts as at rest.
        if (sector.floorEffect || sector.ceilingEffect) return true;
    }
    return false;
}

void P_ChangeFlatsByTag(int tag, int name, bool ceiling) {
    const std::optional<std::string_view> text = LevelScripts.String(name);
    if (!text) return;
    const auto flat = static_cast<std::int16_t>(R_FlatNumForName(*text));
    for (Sector& sector : SectorsTagged(tag)) (ceiling ? sector.ceilingFlat : sector.floorFlat) = flat;
}

void P_ChangeLineTexture(int lineId, int side, int position, int name) {
    // The order fixes the script's numbering: 0 upper, 1 middle, 2 lower.
    constexpr std::array Positions{&Side::upperTexture, &Side::middleTexture, &Side::lowerTexture};
    const std::optional<std::string_view> text = LevelScripts.String(name);
    if (!text) return;
    const auto texture = static_cast<std::int16_t>(R_TextureIndexForName(*text));
    if (position < 0 || position >= std::ssize(Positions)) return;
    for (const Line& line : LinesWithId(lineId)) {
        // Any side but 0 means the back. A line without a wall on that side is skipped.
        if (Side* wall = line.SideOn(side == 0 ? FrontSide : BackSide)) wall->*Positions[position] = texture;
    }
}

void SetLinesBlocking(int lineId, int mode) {
    enum Mode { Nothing = 0, Everything = 2 };  // any other stops creatures only
    for (Line& line : LinesWithId(lineId)) {
        // Both flags are written each time, so a new mode replaces the old one: 0 clears both, 2
        // sets both, and 1 sets Blocking alone.
        line.flags.Set(LineFlag::Blocking, mode != Nothing);
        line.flags.Set(LineFlag::BlocksEverything, mode == Everything);
    }
}

void SetLinesBlockingMonsters(int lineId, bool blocking) {
    for (Line& line : LinesWithId(lineId)) line.flags.Set(LineFlag::BlocksMonsters, blocking);
}

void SetLinesSpecial(int lineId, int special, const SpecialArgs& args) {
    for (Line& line : LinesWithId(lineId)) {
        line.special = static_cast<LineSpecial>(special);
        std::ranges::copy(args, line.args.begin());
    }
}

std::string ComposePrint(std::span<const std::int32_t> items) {
    std::string text;
    // Items come as value, then kind: 65, 2, 7, 1 gives "A7". A value left without its kind is
    // ignored, and an unknown kind adds nothing.
    for (; items.size() >= 2; items = items.subspan(2)) {
        const std::int32_t value = items[0];
        switch (static_cast<PrintItem>(items[1])) {
            // A bad string index adds nothing. Each string is cut before it is appended, so one
            // huge string can't swell the buffer; the final substr limits the sum.
            case PrintItem::String: text += LevelScripts.String(value).value_or("").substr(0, LongestPrint); break;
            case PrintItem::Number: text += std::to_string(value); break;
            case PrintItem::Character: text += static_cast<char>(value); break;
        }
    }
    return text.substr(0, LongestPrint);
}

std::string P_DecodeEscapes(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        decoded += TakeUntil(text, '\\');
        if (!text.empty()) DecodeEscape(text, decoded);
    }
    // The cut comes after decoding so that an escaped NUL ends the text too: a\x41\0b becomes
    // "aA". A lone backslash at the end is dropped.
    return std::string(UpToNul(decoded));
}
