// Leads from a level's exit through the intermission and the finale to the next map.
#pragma once

// The position selects among the next map's player starts.
void G_LeaveToNextMap(int position);
void G_LeaveToSecretMap(int position);

void G_FinishLevel();
void G_AfterIntermission();
void G_AdvanceToNextMap();
