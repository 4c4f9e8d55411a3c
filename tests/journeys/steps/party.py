"""Several players, each a process of its own, who meet as friends and play one match. The first is the host."""

from harness import expect, together
from steps import launch, lobby, match

# Fast enough to keep a whole match short, and slow enough for a busy machine to keep the peers in step.
SPEED = 4
FRAME_RATE = 20


def nickname(player):
    return f"{player.name.title()}Plush"


def gather(stage, *names):
    """Starts the backend and the games, and returns their players at the choice of a match."""
    stage.start_backend()

    def arrive(player):
        launch.start_as_guest(player)
        player.tap("Rename")
        player.type("TextEditPanel/Input", nickname(player))
        player.tap("TextEditPanel/Button1")
        player.gone("TextEditPanel")
        player.see(f'"{nickname(player)}"')
        player.do("log-to-console")
        lobby.open_choices(player)
        player.do("speed", SPEED)
        player.do("fps", FRAME_RATE)

    players = [stage.player(name, testbed=True) for name in names]
    together(players, arrive)
    return players


def meet(players):
    """Seats them in their order, and returns the lobby's code."""
    code = lobby.host(players[0])
    for seat, guest in enumerate(players[1:], 2):
        lobby.join(guest, code)
        players[0].see(f"Seat{seat}/Name")
    return code


def ready_up(players):
    """Returns once the game scene loads for all."""
    together(players, lambda player: player.tap("ReadyUp"))
    together(players, lobby.await_game_scene)


def start_match(players):
    """From the choices until play is on. Returns each player's state of the match."""
    meet(players)
    ready_up(players)
    return together(players, match.await_play)


def agreed(players, look):
    """What all the players find, which must be the same."""
    found = together(players, look)
    expect(found, [found[0]] * len(players))
    return found[0]


def expect_no_errors(players):
    expect([player.errors() for player in players], [[]] * len(players))
