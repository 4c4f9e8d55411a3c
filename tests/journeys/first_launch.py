"""A stranger starts the game: the content downloads, the terms must be ticked, and the next launch skips it all."""

from harness import expect, until
from steps.launch import at_intro, at_menu, requests
from steps.options import answer, close


def try_the_login_panel(player, backend):
    player.tap("HaveAccount")
    player.type("Login/Email", "nobody@example.com")
    player.type("PasswordSlot/Password", "not-this-one")
    player.shot("login")
    player.tap("Submit")
    answer(player, "@Error")
    assert player.sees('"nobody@example.com"'), "a failed login lost what was typed"

    player.tap("Forgot")
    player.see("@ResetPassword")
    player.wait(1)
    player.shot("reset-password")
    player.tap("Submit")
    player.see("@ResetPasswordEmailRequestMessage")
    player.wait(1)
    player.shot("reset-mail-sent")
    answer(player, "@ResetPasswordEmailRequestMessage")
    player.see("@AccountLogin")
    until(lambda: requests(backend, "password"))

    player.back()
    at_intro(player)


def journey(stage):
    backend = stage.start_backend()
    player = stage.player()
    player.see("Loading/Total")
    player.shot("loading")
    at_intro(player)
    bundles = until(lambda: requests(backend, ".bundle"))

    player.tap("Intro/Play")
    answer(player, "@PrivacyAgree")
    expect(requests(backend, "/api/"), [])

    player.tap("ReadTerms")
    player.see(stage.worded(en='"The house rules"', de='"Die Hausordnung"', ja='"おやくそく"'))
    # Once it has grown to its size and the screen behind has dimmed.
    player.wait(1)
    player.shot("terms")
    close(player, "Webview")

    player.tap("Intro/Terms")
    player.shot("intro")
    try_the_login_panel(player, backend)
    player.tap("Intro/Play")
    at_menu(player)

    player.restart()
    at_menu(player)
    expect(requests(backend, ".bundle"), bundles)
    until(lambda: requests(backend, "secure/launch"))
    expect(player.errors(), [])
