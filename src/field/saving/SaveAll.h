#pragma once

// Writes the field, the chest and the balances now instead of at the next save period, so that a payment or a claim
// reaches the disk in the same frame as what it gave.
void SaveAll();
