"""What players chose in the menu holds in their match: the forced levels, no inactivity kick, and hidden emotes."""

from harness import expect, together
from steps import launch, lobby, match, party
from steps.options import close, open_debug_panel

LONG_ROUND_SECONDS = 250
EMOJI = "happy"


def in_debug_panel(player, *taps):
    player.tap("Matchmaking/Back")
    launch.at_menu(player)
    open_debug_panel(player)
    player.tap(*taps)
    close(player, "MainMenuDebugPanel")
    close(player, "OtherSettings")
    player.back()
    player.gone("Tray")
    lobby.open_choices(player)


def flip_emote_switch(player):
    player.tap("InGameUI/Settings", "GameSettings/HideEmotes")
    close(player, "GameSettings")


def emotes_are_hidden_at_once(sender, watcher):
    def send():
        sender.tap("OpenEmotes", "EmoteSlot1")
        sender.see(EMOJI)
        sender.gone(EMOJI)

    watcher.do("watch", EMOJI)
    flip_emote_switch(watcher)
    send()
    flip_emote_switch(watcher)
    expect(watcher.do("made", EMOJI), 0)
    together([send, lambda: watcher.see(EMOJI)], lambda story: story())


def journey(stage):
    players = host, spared, idler = party.gather(stage, "ann", "bob", "cat")
    in_debug_panel(host, "Overrides/Level1", '"02 Arctic"', "Overrides/Level2", '"01 Graveyard"')
    in_debug_panel(spared, "NoInactivity")

    party.meet(players)
    together(players, lambda player: player.tap("ReadyUp"))
    forced = stage.worded(en=["Shivery Shores", "Giggling Graveyard"], de=["Bibberbucht", "Kicherfriedhof"],
                          ja=["ぶるぶる海岸", "クスクス墓地"])
    expect(party.agreed(players, lobby.await_game), forced)
    together(players, match.await_play)
    host.do("time-left", LONG_ROUND_SECONDS)
    host.do("hold-bots on")

    idler.see("@DisconnectReasonInactivity", 120)
    expect(spared.sees("@InactivityKickTimer"), False)
    emotes_are_hidden_at_once(host, spared)
    party.expect_no_errors(players)
