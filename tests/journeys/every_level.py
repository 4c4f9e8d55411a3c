"""Four equal bots play every level with a set of seeds. No gallery runs dry, all seats score, and no box is favoured."""

import collections
import itertools
import re

from harness import expect, together
from steps.match import await_match, await_play, level_ids

# The strongest empty the gallery fastest.
SKILLS = ("Good", "Terminator")
# Of each skill on each level, two rounds each: 160 rounds a level. Chance alone gives one of four equal boxes more
# than 40 % of them in one run of about 4,000, and more than 31 % of all 960 rounds in one of about 18,000. A box that
# truly wins 45 % of a level's rounds passes one run in nine.
MATCHES = 40
LANES = 3
LARGEST_SHARE_OF_A_LEVEL = 0.4
LARGEST_SHARE_OF_ALL = 0.31
LONGEST_EMPTY_SECONDS = 4
# A score travels in 16 bits, and two rounds must stay well below that.
LARGEST_GAIN = 20000
PICTURES_AT_TIME_LEFT = (30, 24, 10)
MOST_DRAWS = 250
MOST_TRIANGLES = 60000


def report_limits(stage):
    """The backend's limits on the counters of one match's report, from the packed economy."""
    rules = (stage.build / "content" / "economy" / "rules.yaml").read_text()
    block = rules[rules.index("reportLimits:"):].split("\n\n")[0]
    return {name: int(limit) for name, limit in re.findall(r"^  (\w+): (\d+)$", block, re.MULTILINE)}


def try_level(player, level, skill, seed, limits, most):
    """Returns the box that gained the most in each round. Each seat's counters must be such as the backend pays, and
    `most` keeps the highest of each."""
    rounds = player.do("try-level", level, skill, seed)
    errors = player.errors()
    player.quit()

    label = f"try-level {level} {skill} {seed}: {rounds}"
    assert not errors, f"{label}: {errors}"
    for played in rounds:
        assert not played["cleared"], label
        assert played["longestEmpty"] <= LONGEST_EMPTY_SECONDS, label
        assert 0 < min(played["gains"]) and max(played["gains"]) <= LARGEST_GAIN, label
    for counters in rounds[-1]["counters"]:
        assert counters.keys() == limits.keys(), label
        for name, count in counters.items():
            assert count <= limits[name], f"{label}: {name} {count} is above the backend's {limits[name]}"
            most[name] = max(most[name], count)
        assert counters["X25Multiplier"] <= counters["X10Multiplier"] <= counters["X5Multiplier"], label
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


def shares(wins):
    return {box: round(count / wins.total(), 3) for box, count in sorted(wins.items())}


def journey(stage):
    levels = level_ids()
    for level in levels:
        look_at(stage, level)

    trials = list(itertools.product(levels, SKILLS, range(MATCHES)))
    limits = report_limits(stage)
    most = collections.Counter()

    def play_share(lane):
        return [(level, box) for level, skill, seed in trials[lane::LANES]
                for box in try_level(stage.player(f"bots{lane}", scene="LevelTrial", testbed=True), level, skill, seed,
                                     limits, most)]

    won = list(itertools.chain(*together(range(LANES), play_share)))
    stage.note(f"the most that a seat's report counted: {dict(sorted(most.items()))}")
    by_level = {level: collections.Counter(box for played, box in won if played == level) for level in levels}
    everywhere = collections.Counter(box for _, box in won)
    for level, wins in by_level.items():
        assert max(wins.values()) <= LARGEST_SHARE_OF_A_LEVEL * wins.total(), f"level {level}: {shares(wins)}"
    assert max(everywhere.values()) <= LARGEST_SHARE_OF_ALL * everywhere.total(), f"all levels: {shares(everywhere)}"
