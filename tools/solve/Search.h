// Search: looks for a solution of one map with the game itself as the model.
// A node is the game's state with the hero standing on a cell; its moves are
// one-cell steps, a short wait, a bomb dropped before a step and a dig of a
// neighbour; each is played on the real world step, monsters and effects.
// States are told apart by a hash of the grid, the monsters and the hero;
// the search is best first on frames played plus an estimate of the frames
// still needed: a greedy tour of the diamonds the goal still needs, then the
// way to the exit. Nodes where the hero died, the clock ran out or too few
// diamonds are left are dropped; a killed darker is followed to its return.
//
// The snapshots (Snapshot.h) put back every piece of state that decides the
// next frames, the game's program-wide counters and rand() included, so a
// plan found from them plays the same from a fresh start; it is played so
// once more, as a check, before it is printed as a move list.
#pragma once

class Search {
public:
  // Prints the moves of a solution found within the time; 0 when found.
  static int run(long position, char type, long seconds);
};
