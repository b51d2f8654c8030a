# Reads the benchmarks' JSON report, which has one value on each line, and holds the figures against their targets.

BEGIN { FS = "\"" }

# A run goes by its name and arguments, without the options that follow them.
$2 == "name" { run = $4; sub(/\/(iterations:|real_time|manual_time).*/, "", run) }
$2 == "error_occurred" { failed[run] = 1 }
NF == 3 && !(run in failed) { values[run, $2] = substr($3, 3) + 0 }

function figure(run, key) {
    return (run, key) in values ? values[run, key] : ""
}

function ratio(run, base, key, scale) {
    return figure(run, key) != "" && figure(base, key) != "" ? figure(run, key) / figure(base, key) / scale : ""
}

function row(text, value, relation, target,    met) {
    met = value != "" && (relation == ">=" ? value >= target : value <= target)
    missed += !met
    printf "| %-72s | %8s | %2s %-4s | %-6s |\n", text, value == "" ? "none" : sprintf("%.4g", value), relation, target,
           met ? "met" : "MISSED"
}

# A figure shown for comparison, with no target of its own.
function aside(text, value) {
    printf "| %-72s | %8s | %-7s | %-6s |\n", text, value == "" ? "none" : sprintf("%.4g", value), "", ""
}

# "In proportion" is taken to mean that an item costs at most half as much again in the larger case.
END {
    printf "| %-72s | %8s | %-7s | %-6s |\n|---|--:|---|---|\n", "figure", "measured", "target", ""

    row("Loading: cost of a line, 16 times the map", ratio("LoadLevel/32/0", "LoadLevel/8/0", "per_line", 1), "<=", 1.5)
    row("Loading: the same, building the blockmap", ratio("LoadLevel/32/1", "LoadLevel/8/1", "per_line", 1), "<=", 1.5)
    row("Tics: allocations in 20 seconds with 1,000 monsters", figure("HuntingMonsters/1000", "allocations"), "<=", 0)

    crowd = "FrameAgainstBareLoop/Crowd"
    row("Frame: 1280 x 1024 with 50 sprites, times the bare loop", figure(crowd, "ratio"), "<=", 2)
    row("Frame: allocations", figure(crowd, "allocations"), "<=", 0)

    row("Monsters: 1,000 awake, times real time", figure("AwakeMonsters/1000", "times_real_time"), ">=", 50)
    row("Monsters: cost of one among 8,000 over one among 1,000",
        ratio("AwakeMonsters/8000", "AwakeMonsters/1000", "per_monster_tic", 1), "<=", 1.5)

    row("Saving: 8,000 actors, ms", figure("SaveGame/Flat/8000", "real_time"), "<=", 28)
    row("Saving: 8,000 actors in one chain of references, ms", figure("SaveGame/Nested/8000", "real_time"), "<=", 28)
    row("Saving: cost of an actor among 16,000 over one among 2,000",
        ratio("SaveGame/Flat/16000", "SaveGame/Flat/2000", "real_time", 8), "<=", 1.5)

    row("Bots: sixteen in a deathmatch of 20 minutes, times real time", figure("BotDeathmatch/20", "times_real_time"),
        ">=", 100)
    row("Bots: sixteen after the flags for 10 minutes, times real time", figure("BotFlagMatch", "times_real_time"),
        ">=", 100)

    row("Program: from its start to the first frame, ms", figure("FirstFrame", "real_time"), "<=", 500)
    row("Program: resident with music playing, MB", figure("Playing", "resident_mb"), "<=", 100)
    row("Program: share of one core at 640 x 400, %", figure("Playing", "core_percent"), "<=", 10)

    # On an X server of the benchmark's own: the time from one frame to the next, each drawn and shown.
    split("1366/768/1280/800 1920/1080/1280/800 1920/1080/640/400 1920/1080/1280/1024", cases, " ")
    for (i = 1; i in cases; ++i) {
        split(cases[i], size, "/")
        shown = "ShownFrame/" cases[i]
        place = sprintf("%s x %s in a window on %s x %s", size[3], size[4], size[1], size[2])
        row("Shown: " place ", times the bare loop", figure(shown, "shown_ratio"), "<=", 3)
        aside("Drawn, not shown (\"-noblit\"): the same, times the bare loop", figure(shown, "drawn_ratio"))
        aside("Presenting alone: the same, times the bare loop", figure("PresentFrame/" cases[i], "median_over_loop"))
    }
    row("Idle: first level, 640 x 400 in a window on 1920 x 1080, % of a core",
        figure("Idle/640/400", "core_percent"), "<=", 6)
    row("Idle: first level, 1280 x 800 in a window on 1920 x 1080, % of a core",
        figure("Idle/1280/800", "core_percent"), "<=", 10)
    exit missed > 0
}
