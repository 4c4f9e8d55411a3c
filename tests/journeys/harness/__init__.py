"""What a journey is written with: a stage, its backend and its players. See docs/testing.md."""

from .player import CommandError, Player
from .proxy import Proxy
from .stage import SANITIZER_REPORT, Stage, expect, together, until

__all__ = ["SANITIZER_REPORT", "CommandError", "Player", "Proxy", "Stage", "expect", "together", "until"]
