// The states of the weapons in hand. Frame A is the weapon at rest.
#pragma once

#include "play/tables/table_builder.h"

namespace builtin {

// Every muzzle flash ends here.
inline constexpr StateId FlashOut{1};

// The ready, lower and raise states, which stand in that order.
constexpr void Handling(TableBuilder& b, SpriteId sprite, StateId ready) {
    // Puts the three states at ready, ready + 1 and ready + 2, each looping on itself for one tic.
    // The sprite set here stays in force, so the attack chain after it need not name one.
    b.Sprite(sprite).At(ready).Show("A", 1, WeaponReady).Loop();
    b.Show("A", 1, Lower).Loop();
    b.Show("A", 1, Raise).Loop();
}

// clang-format off
constexpr void DefineWeapons(TableBuilder& b) {
    using enum StateId;

    // FlashOut is row 1, where the builder starts, and At cannot go back, so the weapons must be
    // written before any other states.
    b.Sprite(PISF).At(FlashOut).Show("A", 0, Light0).Vanish();

    Handling(b, PUNG, FistReady);
    b.At(FistAttack).Show("B", 3).Show("C", 3).Show("D", 5, Punch).Show("C", 4).Show("B", 4, ReFire).Goto(FistReady);

    Handling(b, PISG, PistolReady);
    b.At(PistolAttack).Show("A", 2).Show("B", 4, FirePistol).Show("C", 5).Show("D", 4, ReFire).Goto(PistolReady);
    b.Sprite(PISF).At(PistolFlash).Glow("A", 4, Light1).Goto(FlashOut);

    Handling(b, SHTG, ShotgunReady);
    // The shot comes after 2 tics and the whole attack takes 2 + 6 + 8 + 6 + 8 + 3 + 4 = 37, as
    // "BC" and "CB" are each two states of 4 tics.
    b.At(ShotgunAttack).Show("A", 2).Show("A", 6, FireShotgun).Show("BC", 4).Show("D", 6).Show("CB", 4).Show("A", 3)
        .Show("A", 4, ReFire).Goto(ShotgunReady);
    b.Sprite(SHTF).At(ShotgunFlash).Glow("A", 3, Light2).Glow("B", 3, Light1).Goto(FlashOut);

    Handling(b, SHT2, SuperShotgunReady);
    b.At(SuperShotgunAttack).Show("A", 2).Show("A", 8, FireShotgun2).Show("B", 6).Show("C", 5, CheckReload)
        .Show("D", 6, OpenShotgun2).Show("E", 6).Show("F", 8, LoadShotgun2).Show("G", 6).Show("H", 5, CloseShotgun2)
        .Show("A", 4, ReFire).Goto(SuperShotgunReady);
    b.At(SuperShotgunFlash).Glow("I", 4, Light2).Glow("J", 4, Light1).Goto(FlashOut);

    Handling(b, CHGG, ChaingunReady);
    // At in the middle does not break the chain: Append still links the B state to the C state,
    // which merely gets a known row.
    b.At(ChaingunAttack).Show("B", 3, FireCGun).At(ChaingunAttack2).Show("C", 4, FireCGun).Show("D", 1, ReFire)
        .Goto(ChaingunReady);
    b.Sprite(CHGF).At(ChaingunFlash).Glow("A", 3, Light2).Goto(FlashOut);
    b.At(ChaingunFlash2).Glow("B", 3, Light1).Goto(FlashOut);

    Handling(b, MISG, LauncherReady);
    b.At(LauncherAttack).Show("B", 5, GunFlash).Show("C", 16, FireMissile).Show("D", 3, ReFire).Goto(LauncherReady);
    b.Sprite(MISF).At(LauncherFlash).Glow("A", 5, Light1).Glow("B", 4, Light2).Glow("A", 3, Light1).Goto(FlashOut);

    // Handling does not fit here, since a ready loop of two states puts the lower state at ready +
    // 2 or later.
    b.Sprite(SAWG).At(ChainsawReady).Show("AB", 4, WeaponReady).Loop();
    b.At(ChainsawLower).Show("A", 1, Lower).Loop();
    b.At(ChainsawRaise).Show("A", 1, Raise).Loop();
    b.At(ChainsawAttack).Show("CD", 4, Saw).Show("C", 0, ReFire).Goto(ChainsawReady);

    Handling(b, PLSG, PlasmaGunReady);
    b.At(PlasmaGunAttack).Show("B", 3, FirePlasma).Show("C", 14, ReFire).Goto(PlasmaGunReady);
    b.Sprite(PLSF).At(PlasmaGunFlash).Glow("A", 3, Light1).Goto(FlashOut);
    b.At(PlasmaGunFlash2).Glow("B", 3, Light1).Goto(FlashOut);

    Handling(b, BFGG, BlastCannonReady);
    // FireBFG comes 18 + 12 = 30 tics in, 12 after GunFlash, which is as long as the flash's first
    // frame.
    b.At(BlastCannonAttack).Show("B", 18, BFGsound).Show("C", 12, GunFlash).Show("D", 14, FireBFG)
        .Show("B", 16, ReFire).Goto(BlastCannonReady);
    b.Sprite(BFGF).At(BlastCannonFlash).Glow("A", 12, Light1).Glow("B", 8, Light2).Goto(FlashOut);
}
// clang-format on

}  // namespace builtin
