// Whose point of view a player has.
#pragma once

#include "world/player.h"

// The player whose body is the watcher's camera; the watcher, when the camera is anything else.
inline const PlayerRecord& ViewedPlayer(const PlayerRecord& watcher = LocalPlayer()) {
    const AActor* camera = watcher.Camera();
    return camera != nullptr && camera->player != nullptr ? *camera->player : watcher;
}
