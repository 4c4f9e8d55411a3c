"""What a journey is written with: a stage, its backend and its players. See docs/testing.md."""

from .player import CommandError, Player
from .stage import Stage, expect, together, until

__all__ = ["CommandError", "Player", "Stage", "expect", "together", "until"]
