"""The mailbox with its pictures, long texts, links and notices."""

from harness import expect, until
from steps.launch import at_menu, new_guest, requests
from steps.options import close, expect_clear_of_top_bar, open_option

LONG_TEXT = "The ducks have asked for a day off, and the zombies for a night out. " * 7
TIPS_TITLES = {"Tips from the stallholder", "Tipps aus der Schießbude", "屋台の店主からのヒント"}


def open_mailbox(player):
    open_option(player, "News")
    player.see("Mailbox/List")


def top_row_height(player):
    rows = [item["rect"] for item in player.do("dump") if item["kind"] == "Button" and "/List/" in item["path"]]
    return min(rows, key=lambda rect: rect[1])[3]


def links_cover_no_preview(player):
    shown = player.do("dump")
    # A row shows the button only when its message has a link: call this where one has.
    links = [item["rect"] for item in shown if item["path"].endswith("/row/Open")]
    assert links, "no row shows a link's button"
    previews = [item["rect"] for item in shown if item["path"].endswith("/row/Clip/Body")]

    def meet(one, other):
        return all(one[axis] < other[axis] + other[axis + 2] and other[axis] < one[axis] + one[axis + 2]
                   for axis in (0, 1))

    expect([link for link in links for preview in previews if meet(link, preview)], [])


def pictures_are_fetched_once(player, backend):
    until(lambda: player.wait(0.1) or player.do("count Mailbox/Frame/Picture") == 3)
    player.wait(1)
    player.shot("list")
    expect_clear_of_top_bar(player, "Mailbox")
    [title] = TIPS_TITLES.intersection(player.texts())
    player.tap(f'"{title}"')
    player.see("DetailPicture")
    player.shot("detail")
    expect(sorted(requests(backend, "pictures/")), ["/web/pictures/tips.png", "/web/pictures/welcome.png"])


def a_link_opens_in_the_browser(player, backend):
    player.tap("MoreInfo")
    expect(player.do("links"), [backend.url + "/tw/tips/"])
    player.back()
    player.see("Mailbox/List")


def a_newer_version_leads_to_the_store(player, backend):
    player.tap("Mailbox/Open")
    player.see("DetailPanel")
    player.see("@NewsAppVersionDetail")
    player.shot("version-detail")
    player.tap("MoreInfo")
    expect(player.do("links")[-1], backend.url + "/tw/store/")
    player.back()
    player.see("Mailbox/List")


def a_link_opens_in_the_game(player):
    # Below the two notices, and so at the end of the list, once the mailbox has grown to its size.
    player.see('"Riddles"')
    player.wait(1)
    left, top, width, height = player.do("box", "Mailbox/List")
    player.do("drag", left + width / 2, top + height * 0.9, left + width / 2, top + height * 0.1)
    player.wait(1)
    player.tap("Mailbox/Open")
    player.tap("MoreInfo")
    player.see("Webview")
    close(player, "Webview")
    player.tap("DetailPanel/ToList")
    player.see("Mailbox/List")


def a_long_text_unfolds(player):
    player.see('"A day off"')
    folded = top_row_height(player)
    player.tap('"A day off"')
    player.see("@NewsSeeLess")
    assert top_row_height(player) > folded * 1.2
    player.shot("unfolded")
    player.tap("@NewsSeeLess")
    player.gone("@NewsSeeLess")
    expect(top_row_height(player), folded)


def restart_into_mailbox(player):
    player.restart()
    at_menu(player)
    open_mailbox(player)


def journey(stage):
    backend = stage.start_backend()
    backend.admin("news", "A day off", LONG_TEXT)
    player = new_guest(stage)
    player.tap("Options")
    player.see("News/Badge")
    backend.admin("force", "getplayernotifications", 503, "--times", 1)
    open_mailbox(player)
    player.tap("@ButtonRetry")

    pictures_are_fetched_once(player, backend)
    a_link_opens_in_the_browser(player, backend)
    a_long_text_unfolds(player)
    expect(len(requests(backend, "getplayernotifications")), 2)
    close(player, "Mailbox")
    player.see("Tray/News")
    assert not player.sees("News/Badge")

    backend.admin("clear-news")
    restart_into_mailbox(player)
    player.see("@MailboxEmpty")
    player.wait(1)
    player.shot("empty")

    backend.admin("maintenance", 600, "--in", 3000)
    backend.admin("newest-version", 99)
    restart_into_mailbox(player)
    for notice in ("@ErrorMaintenanceRange", "@NewsAppVersionDetail"):
        player.see(notice)
    player.wait(1)
    assert not player.sees("@MailboxEmpty"), "the mailbox says it is empty beneath its notices"
    player.shot("notices")
    links_cover_no_preview(player)
    a_newer_version_leads_to_the_store(player, backend)

    backend.admin("news", "Riddles", "Three new riddles at the fortune teller.", "--link", "tw/community/")
    restart_into_mailbox(player)
    a_link_opens_in_the_game(player)
    expect(player.errors(), [])
