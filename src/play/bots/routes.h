// How a bot joins, follows and leaves the route, which leads through the nodes in the order of their numbers.
#pragma once

class AActor;

// Leaves the route; the bot remembers the last node it passed.
void BOT_ResetRoute(const AActor& body);

// The node nearest to the goal from which this bot could walk to it, or 0.
int BOT_FindGoalNode(const AActor& body, const AActor* goal);

// Joins the route as close to the destination as the bot can walk to from here, if it can at all.
void BOT_ChooseRouteStart(AActor& body, int destination);

// A node at which to join the route, preferably where the bot left it, or 0.
int BOT_FindRouteNode(AActor& body);

// One tic's steering along the route.
void BOT_FollowRoute(AActor& body);
