"""The music loops: a melody over a picked harp, a bass and a pad."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

import numpy as np

from synth import chime, harp, marimba, mix, pad, pitch, random, reverb, wrap

LOUDNESS = -24

# A bass note, then the four notes that the harp picks from.
CHORDS = {
    name: [pitch(note) for note in notes.split()]
    for name, notes in {
        "C": "C3 G3 C4 E4 G4",
        "Dm": "D3 A3 D4 F4 A4",
        "Em": "E3 G3 B3 E4 G4",
        "F": "F2 A3 C4 F4 A4",
        "G": "G2 G3 B3 D4 G4",
        "Am": "A2 A3 C4 E4 A4",
        "Bb": "Bb2 F3 Bb3 D4 F4",
        "Gm": "G2 G3 Bb3 D4 G4",
    }.items()
}


@dataclass
class Tune:
    """A score has one bar a line: its chord, then a token for each half beat ("." for no new note)."""

    tempo: int
    lead: Callable
    picking: str  # For each half beat, which note of the chord the harp plays.
    score: str

    def render(self):
        """One pass of the loop, as samples by two channels."""
        step = 30 / self.tempo
        bar_length = step * len(self.picking)
        bars = [line.split() for line in self.score.strip().splitlines()]
        notes = []  # (start, gain, pan from left 0 to right 1, signal)

        for number, (chord, *melody) in enumerate(bars):
            start = number * bar_length
            bass, *tones = CHORDS[chord]
            notes.append((start, 0.42, 0.5, harp(bass, 0.9)))
            for tone, pan in zip(tones, (0.25, 0.75, 0.5)):
                notes.append((start, 0.045, pan, pad(tone, bar_length + 0.7)))
            for beat, (pick, note) in enumerate(zip(self.picking, melody, strict=True)):
                # No hand is exact: each note comes a little late and a little softer.
                moment = start + beat * step + random.uniform(0, 0.012)
                touch = random.uniform(0.85, 1) * (0.85 if beat % 2 else 1)
                if pick != ".":
                    notes.append((moment, 0.24 * touch, 0.3, harp(tones[int(pick)])))
                if note != ".":
                    notes.append((moment, 0.55 * touch, 0.58, self.lead(pitch(note))))

        def channel(side):
            dry = mix(*((start, gain * side(pan * np.pi / 2), signal) for start, gain, pan, signal in notes))
            return wrap(reverb(dry, 2.4, 0.35), len(bars) * bar_length)

        return np.column_stack([channel(np.cos), channel(np.sin)])


TUNES = {
    # An unhurried walk through the quarry.
    "music_field": Tune(tempo=72, lead=partial(chime, decay=0.6), picking=".0123.21", score="""
        C   E5 .  .  G5 D5 .  C5 .
        Em  B4 .  D5 E5 G5 .  .  .
        F   A5 .  .  G5 F5 .  C5 .
        G   D5 .  .  .  .  .  C5 D5
        C   E5 .  .  G5 D5 .  C5 .
        Am  A4 .  C5 E5 A5 .  G5 .
        Dm  F5 .  E5 D5 A4 .  C5 .
        G   B4 .  .  .  .  .  G5 .
        F   A5 .  C6 .  A5 .  G5 F5
        Em  G5 .  .  E5 B4 .  .  .
        Dm  F5 .  A5 .  F5 .  E5 D5
        Am  E5 .  .  C5 A4 .  .  G4
        F   A4 .  C5 F5 A5 .  G5 .
        G   D5 .  .  E5 D5 .  B4 .
        C   C5 .  .  .  .  .  .  .
        G   .  .  .  .  G4 .  B4 D5
    """),
    # A slow waltz on the green.
    "music_village": Tune(tempo=90, lead=partial(marimba, decay=0.42), picking=".01232", score="""
        F   C5  .  F5 G5 A5  .
        C   G5  .  .  E5 C5  .
        Dm  D5  .  F5 G5 A5  .
        Am  E5  .  .  .  .   .
        Bb  D5  .  F5 .  Bb5 .
        F   A5  .  G5 F5 C5  .
        Gm  D5  .  .  F5 A5  .
        C   G5  .  .  .  .   .
        Dm  A5  .  D6 .  A5  .
        Am  C6  .  .  A5 E5  .
        Bb  F5  .  Bb5 . F5  G5
        F   A5  .  .  .  C5  .
        Gm  Bb4 .  D5 F5 G5  .
        Dm  A5  .  .  F5 D5  .
        Bb  F5  .  D5 .  Bb4 D5
        C   E5  .  .  .  .   .
        F   C5  .  F5 G5 A5  .
        C   G5  .  .  E5 C5  .
        Dm  D5  .  F5 A5 D6  .
        Am  C6  .  .  .  A5  .
        Bb  Bb5 .  A5 F5 D5  .
        C   E5  .  G5 .  E5  .
        F   F5  .  .  .  .   .
        C   .   .  .  .  G4  .
    """),
    # The dragonslayer's chest: an old tale of treasure.
    "music_window": Tune(tempo=100, lead=partial(harp, decay=0.6), picking="02120232", score="""
        Am  A4 .  .  E5 E5 .  D5 E5
        F   C5 .  .  A4 F5 .  .  .
        C   G5 .  .  E5 C5 .  D5 E5
        G   D5 .  .  .  B4 .  .  .
        Am  A4 .  .  E5 A5 .  G5 E5
        Dm  F5 .  .  D5 A5 .  .  .
        F   A5 .  G5 F5 C5 .  D5 .
        Em  E5 .  .  .  B4 .  G4 .
    """),
}
