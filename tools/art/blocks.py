"""The ladder of blocks. Each is drawn by the function that bears its item's id."""

from blocks_deep import EMBER, FROST, SEA
from blocks_high import CITY, HIGH_SKY, STARS
from blocks_upper import HOLLOW, MEADOW, QUARRY
from kit import save

STRATA = [MEADOW, QUARRY, HOLLOW, SEA, FROST, EMBER, CITY, HIGH_SKY, STARS]
BLOCKS = {block.__name__: block for stratum in STRATA for block in stratum}


def drawing(item_id):
    """The markup of a block, 128 units square, for use in other pictures."""
    return BLOCKS[item_id]()


def draw():
    for item_id in BLOCKS:
        save(f"blocks/{item_id}", drawing(item_id))
