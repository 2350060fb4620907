// Search: looks for a solution of one map with the game itself as the model.
// A node is the game's state with the hero standing on a cell; its moves are
// one-cell steps, a short wait, a bomb dropped before a step and a dig of a
// neighbour; each is played on the real world step, monsters and effects.
// States are told apart by a hash of the grid, the monsters and the hero;
// the search is best first on frames played plus an estimate of the frames
// still needed: a greedy tour of the diamonds the goal still needs, then the
// way to the exit. Nodes where the hero died, the clock ran out, too few
// diamonds are left or a darker was killed (its return is timed by a module
// counter) are dropped.
//
// The snapshots restore the grid, the hero, the monsters and the effects but
// not the game's module counters (the clock's phase, the darker's return), so
// the search runs in a child process and the plan found is played again from
// a fresh start before it is printed as a move list; where it fails there,
// the moves that held become the start of the next search.
#pragma once

class Search {
public:
  // Prints the moves of a solution found within the time; 0 when found.
  static int run(long position, char type, long seconds);
};
