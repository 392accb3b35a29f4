#pragma once

class BrickController;
class PlayerStats;

// When two blocks merge, what they become, and what the merge pays.
class MergeRule {
public:
    static bool CanMerge(const BrickController& block, const BrickController& target);
    // Raises `block` and destroys `target`; the caller sorts out their cells. False, with nothing changed, if they
    // cannot merge.
    static bool MergeBricks(PlayerStats& stats, BrickController& block, BrickController& target);
};
