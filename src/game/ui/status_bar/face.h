// The face in the middle of the status bar, and the moods that choose its picture.
#pragma once

#include "world/player.h"

// The pictures of one pain level, in their order. The three before these look ahead and to either side.
enum class Expression { TurnedRight = 3, TurnedLeft, Ouch, EvilGrin, Rampage };

inline constexpr int IdleFaceCount = 3;
inline constexpr int FacesPerPainLevel = 8;
inline constexpr int PainLevelCount = 5;
inline constexpr int GodFace = PainLevelCount * FacesPerPainLevel;
inline constexpr int DeadFace = GodFace + 1;
inline constexpr int FacePictureCount = DeadFace + 1;

class StatusFace {
public:
    StatusFace() = default;
    explicit StatusFace(const PlayerRecord& player) : knownWeapons(player.weaponOwned) {}

    void RunTic(const PlayerRecord& player);
    int Index() const { return FaceIndex; }

private:
    // While a mood lasts, only those of its own rank or above can replace it.
    enum class Mood { Idle, Invulnerable, Firing, Hurt, Attacked, Armed, Dead };

    void Show(Mood newMood, int face, int tics);
    void NoticeNewWeapon(const PlayerRecord& player);
    void NoticeDamage(const PlayerRecord& player);
    void NoticeFiring(const PlayerRecord& player);

    static constexpr int NotFiring = -1;

    int FaceIndex = 0;
    Mood FacePriority = Mood::Idle;
    int FaceCount = 0;  // tics for which the picture stays
    int FaceOldHealth = -1;
    int ticsToRampage = NotFiring;
    decltype(PlayerRecord::weaponOwned) knownWeapons{};
};
