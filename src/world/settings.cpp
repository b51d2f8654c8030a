/*
 * Defines the rule variables and answers questions about them, working out each answer when asked.
 * The single dmflags rules are read from DmFlags and not from the variable, so a new value counts
 * only once D_OnDmflagsChanged has taken it over.
 */
#include "world/settings.h"

#include <algorithm>

#include "world/upcalls.h"

FConsoleVariable skill("skill", "5", CVF_SHAREDINFO | CVF_NEXTGAME);
FConsoleVariable deathmatch("deathmatch", "1", CVF_SHAREDINFO | CVF_NEXTGAME);
FConsoleVariable teamplay("teamplay", "0", CVF_SHAREDINFO);
FConsoleVariable dmflags("dmflags", "0", CVF_SHAREDINFO, D_OnDmflagsChanged);
FConsoleVariable alwaysapplydmflags("alwaysapplydmflags", "0", CVF_SHAREDINFO);
FConsoleVariable fraglimit("fraglimit", "0", CVF_SHAREDINFO);
FConsoleVariable timelimit("timelimit", "0", CVF_SHAREDINFO);
FConsoleVariable sv_cheats("sv_cheats", "0", CVF_SHAREDINFO | CVF_NEXTGAME);
FConsoleVariable var_friction("var_friction", "1", CVF_SHAREDINFO);
FConsoleVariable var_pushers("var_pushers", "1", CVF_SHAREDINFO);
FConsoleVariable chasedemo("chasedemo", "0");

// A number outside the enum goes to its nearer end: -2 gives Easiest, 7 gives Nightmare.
Skill CurrentSkill() { return std::clamp(static_cast<Skill>(skill.Int()), Skill::Easiest, Skill::Nightmare); }

bool IsDeathmatch() { return deathmatch.IsOn(); }

bool IsTeamplay() { return teamplay.IsOn(); }

bool DeathmatchRulesApply() { return IsDeathmatch() || alwaysapplydmflags.IsOn(); }

bool DeathmatchRule(DmFlag flag) { return DmFlags.Has(flag) && DeathmatchRulesApply(); }
