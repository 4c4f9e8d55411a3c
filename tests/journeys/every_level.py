"""Four equal bots play every level with a set of seeds. No gallery runs dry, all seats score, and no box is favoured."""

import collections
import itertools

from harness import expect, together
from steps.match import await_match, await_play, level_ids

# In 160 rounds, chance alone gives one of four equal boxes more than 40 % once in about 20,000 runs.
MATCHES = 80
LANES = 3
LARGEST_SHARE_OF_WINS = 0.4
# The strongest empty the gallery fastest.
SKILLS = ("Good", "Terminator")
LONGEST_EMPTY_SECONDS = 4
# A score travels in 16 bits, and two rounds must stay well below that.
LARGEST_GAIN = 20000
PICTURES_AT_TIME_LEFT = (30, 24, 10)
MOST_DRAWS = 250
MOST_TRIANGLES = 60000


def try_level(player, level, skill, seed):
    """Returns the box that gained the most in each round."""
    rounds = player.do("try-level", level, skill, seed)
    errors = player.errors()
    player.quit()

    label = f"try-level {level} {skill} {seed}: {rounds}"
    assert not errors, f"{label}: {errors}"
    for played in rounds:
        assert not played["cleared"], label
        assert played["longestEmpty"] <= LONGEST_EMPTY_SECONDS, label
        assert 0 < min(played["gains"]) and max(played["gains"]) <= LARGEST_GAIN, label
    return [1 + played["gains"].index(max(played["gains"])) for played in rounds]


def look_at(stage, level):
    player = stage.player("viewer", scene="LevelTrial", testbed=True, draws=True)
    player.do("bot-match", level, "Good", 0)
    player.see("Tag/Round")
    player.wait(0.9)
    player.shot(f"{level}-intro")
    await_play(player)
    for time_left in PICTURES_AT_TIME_LEFT:
        await_match(player, lambda state: state["timeLeft"] <= time_left)
        player.shot(f"{level}-at-{time_left}")
        drawn = player.do("drawn")
        assert 0 < drawn["draws"] <= MOST_DRAWS and drawn["triangles"] <= MOST_TRIANGLES, f"level {level}: {drawn}"
    expect(player.errors(), [])
    player.quit()


def journey(stage):
    levels = level_ids()
    for level in levels:
        look_at(stage, level)

    trials = list(zip(itertools.cycle(itertools.product(SKILLS, levels)), range(MATCHES)))

    def play_share(lane):
        return [box for (skill, level), seed in trials[lane::LANES]
                for box in try_level(stage.player(f"bots{lane}", scene="LevelTrial", testbed=True), level, skill, seed)]

    wins = collections.Counter(itertools.chain(*together(range(LANES), play_share)))
    assert max(wins.values()) <= LARGEST_SHARE_OF_WINS * wins.total(), f"wins by box: {wins}"
