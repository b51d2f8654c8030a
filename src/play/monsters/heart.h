// The last boss: the Heart, and the Sower that throws it monsters.
#pragma once

class AActor;
class FObjectArchive;

// Collects the spots that the Sower throws at, and starts its round afresh. Call it once a level's actors exist.
void P_GatherBrainTargets();

// Saves or loads the Sower's place in its round; when loading, after P_GatherBrainTargets.
void P_TransferBrainProgress(FObjectArchive& archive);

namespace action {

void BrainAwake(AActor& actor);
void BrainPain(AActor& actor);
void BrainScream(AActor& actor);
void BrainExplode(AActor& actor);
void BrainDie(AActor& actor);
void BrainSpit(AActor& actor);
void SpawnSound(AActor& actor);
void SpawnFly(AActor& actor);

}  // namespace action
