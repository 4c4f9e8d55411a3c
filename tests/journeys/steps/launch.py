"""From the start of the program to the main menu."""

POPUP_SECONDS = 0.5


def at_intro(player):
    player.see("Intro/Play")


def at_menu(player):
    """Waits for the main menu of a player who is signed in, and leaves a new account's nickname as it is."""
    player.see("MainMenu")
    player.see("@GameName")
    player.gone("QualityBlocker")
    player.wait(POPUP_SECONDS)
    if player.sees("TextEditPanel"):
        player.tap("TextEditPanel/Button1")
        player.gone("TextEditPanel")


def start_as_guest(player):
    at_intro(player)
    player.tap("Intro/Terms", "Intro/Play")
    at_menu(player)


def new_guest(stage, name="player", **options):
    """Starts a game with an empty profile, and returns its player at the main menu. Options are `stage.player`'s."""
    player = stage.player(name, **options)
    start_as_guest(player)
    return player


def log_in(player, email, password):
    """From the intro panel, with the terms not yet ticked, up to the press of the login button."""
    at_intro(player)
    player.tap("Intro/Terms", "Intro/HaveAccount")
    player.type("Login/Email", email)
    player.type("PasswordSlot/Password", password)
    player.tap("Submit")


def requests(backend, part=""):
    """The paths holding `part` that the backend has answered, oldest first."""
    paths = [line.split()[2] for line in (backend.data / "access.log").read_text().splitlines()]
    return [path for path in paths if part in path]
