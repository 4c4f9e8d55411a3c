"""Urgent news shows once, item after item, with its picture and its link."""

from harness import expect
from steps.launch import at_menu, new_guest, requests
from steps.options import answer, close

PICTURE = "web/pictures/welcome.png"


def journey(stage):
    backend = stage.start_backend()
    player = new_guest(stage)
    player.quit()
    backend.admin("news", "Fireworks", "Tonight at nine, behind the big wheel. Bring a friend!", "--critical",
                  "--picture", PICTURE, "--link", "tw/community/")
    backend.admin("news", "Ducks", "They are back.", "--critical", "--link", "https://ducks.example/", "--external")
    backend.admin("news", "Rain", "Bring a hat.", "--critical")
    backend.admin("news", "Sun", "It is back.", "--critical", "--link",
                  "<h1>Sunshine</h1><p>The big wheel turns again at <b>ten</b>.</p>")
    backend.admin("force", PICTURE, 503, "--times", 1)

    player.start()
    seen = []
    for _ in range(4):
        player.see("CriticalNewsPopup/Header")
        if not player.sees("Story"):
            answer(player, "@CommErrorRetry", "@ButtonRetry")
        player.see("Story/Headline")
        seen.append(player.text("Story/Headline"))
        expect(player.sees("Story/Picture"), seen[-1] == "Fireworks")
        expect(player.sees("Story/SeeMore"), seen[-1] != "Rain")
        player.wait(1)
        player.shot(seen[-1].lower())
        if seen[-1] == "Fireworks":
            player.tap("SeeMore")
            close(player, "Webview")
        elif seen[-1] == "Ducks":
            player.tap("SeeMore")
            expect(player.do("links"), ["https://ducks.example/"])
        elif seen[-1] == "Sun":
            player.tap("SeeMore")
            player.see('"ten"')
            player.wait(1)
            player.shot("sun-page")
            close(player, "Webview")
        player.tap("Story/Continue")
        player.gone(f'"{seen[-1]}"')
    expect(sorted(seen), ["Ducks", "Fireworks", "Rain", "Sun"])
    expect(len(requests(backend, PICTURE)), 2)

    player.restart()
    at_menu(player)
    player.wait(2)
    expect(player.sees("CriticalNewsPopup"), False)
