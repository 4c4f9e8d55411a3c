"""Two players find each other, become friends, meet in a lobby and part again."""

from harness import expect, until
from steps import lobby
from steps.launch import at_menu, new_guest, requests
from steps.options import answer, expect_clear_of_top_bar
from steps.social import extras, rename

LOBBY_SPEED = 2


def search(player, text):
    player.tap("SearchTab")
    player.type("SearchText", text)
    player.tap("Find")


def count_line_reads(player, count):
    player.see(f'"{count}/100"')


def searches(ann, bob_id, backend):
    search(ann, "Bob")
    answer(ann, "@InvalidInputNumCharsBody")
    expect(requests(backend, "search/"), [])

    for nobody in ("x) OR (env:6", "Annabel"):
        search(ann, nobody)
        ann.see("@FriendsNoResults")

    search(ann, f" *{bob_id}* ")
    ann.see('"Bobbin"')
    expect(ann.text("Hits/PlayerId"), "#" + bob_id[6:])

    search(ann, "Bobb")
    ann.see('"Bobbin"')
    ann.shot("search")
    # Not all four fit in the panel at once: the list scrolls to each.
    for nickname in ("Bobbin", "Bobble", "Bobbles", "Bobbysox"):
        ann.do("scroll Hits", f'"{nickname}"')


def ask(player, nickname):
    search(player, nickname)
    player.see(f'"{nickname}"')
    player.tap("Hits/Add")
    player.see("@FriendSearchEmpty")


def a_refused_request_can_be_sent_again(ann, backend):
    backend.admin("force", "sendfriendrequest", 503, "--times", 1)
    search(ann, "Bobbin")
    ann.tap("Hits/Add")
    answer(ann, "@FriendErrorHeader")
    # A refusal that gives no reason is told in the player's own language.
    backend.admin("force", "sendfriendrequest", 500, "--times", 1)
    ann.tap("Hits/Add")
    ann.see("@FriendErrorHeader")
    answer(ann, "@FriendErrorNoReason")
    ann.tap("Hits/Add")
    ann.see("@FriendSentBody")
    count_line_reads(ann, 1)


def a_request_is_cancelled(ann):
    ask(ann, "Bobbysox")
    count_line_reads(ann, 2)
    ann.tap("RequestsTab")
    expect(ann.do("count RequestsSection/Pending"), 2)
    ann.shot("sent")
    ann.tap("RequestsSection/Cancel")
    count_line_reads(ann, 1)
    assert ann.sees('"Bobbin"')


def a_request_is_declined_and_then_accepted(ann, bob, backend):
    backend.admin("force", "search/*", 503, "--times", 1)
    bob.tap("Refresh")
    answer(bob, "@FriendErrorHeader")
    bob.tap("Refresh")
    bob.see("RequestsTab/Badge")
    assert bob.sees("OpenFriends/Badge")
    bob.tap("RequestsTab")
    bob.see('"Annabel"')
    bob.shot("received")
    bob.tap("Decline")
    bob.see("@FriendRequestsEmpty")
    assert not bob.sees("RequestsTab/Badge") and not bob.sees("OpenFriends/Badge")

    ask(ann, "Bobbin")
    bob.tap("Refresh", "Accept")
    bob.see("@FriendAcceptBody")
    bob.tap("FriendsTab")
    bob.see("FriendsSection/Remove")
    ann.tap("FriendsTab", "Refresh")
    ann.see("FriendsSection/Remove")
    ann.shot("list")
    expect_clear_of_top_bar(ann, "FriendsPanel", "Mover/Box")


def a_friend_has_a_profile(ann):
    ann.tap("FriendsSection/Banner")
    ann.see("@ProfileHistoryEmpty")
    expect(ann.text("Profile/Banner/Name"), "Bobbin")
    assert not ann.sees("Profile/AddFriend") and not ann.sees("Profile/Rename")
    ann.tap("Profile/Back")
    ann.gone("Profile/Back")


def only_a_friend_outside_the_lobby_can_be_invited(ann, bob, backend):
    for player in (ann, bob):
        player.tap("FriendsPanel/Close")
        player.gone("FriendsPanel/Close")
        player.do("speed", LOBBY_SPEED)
    lobby.open_choices(ann)
    code = lobby.host(ann)
    ann.tap("InviteFriends")
    ann.see("FriendsSection/Invite")
    ann.wait(1)
    ann.shot("invite")
    offer = ann.text("FriendsSection/Invite")
    # The toast of the friend request before may still be up, on a busy machine, and it says Sent! as well.
    ann.gone("ToastPanel")
    ann.tap("FriendsSection/Invite")
    ann.see("@FriendSentHeader")
    sent = ann.text("FriendsSection/Invite")
    assert sent != offer, "the invitation button still offers to invite"
    asked = len(requests(backend, "getfriendslist"))
    ann.tap("FriendsPanel/Refresh")
    until(lambda: len(requests(backend, "getfriendslist")) > asked)
    ann.wait(0.5)
    expect(ann.text("FriendsSection/Invite"), sent)

    bob.see("@Join")
    bob.tap("@Join")
    expect(bob.text("JoinCode"), code)
    expect([lobby.seat_name(bob, seat) for seat in (1, 2)], ["Annabel", "Bobbin"])
    ann.gone("FriendsSection/Invite")

    leave_lobby(bob)
    ann.see("@FriendSendCode")


def leave_lobby(player):
    player.tap("Matchmaking/Back", "@ButtonYes")
    at_menu(player)
    player.do("speed max")
    player.tap("OpenFriends")


def a_former_friend_cannot_be_invited(ann, bob):
    bob.tap("FriendsSection/Remove")
    bob.see("@DeleteFriendBody")
    bob.tap("@ButtonYes")
    bob.see("@FriendsEmpty")

    ann.tap("FriendsSection/Invite")
    answer(ann, "@FriendInviteErrorBody")
    ann.tap("FriendsPanel/Close")
    leave_lobby(ann)
    count_line_reads(ann, 0)


def journey(stage):
    backend = stage.start_backend("--content", stage.build / "testbed-content")
    extras(stage, {"Bobbysox": [], "Bobble": [], "Bobbles": []})
    ann, bob = (new_guest(stage, name, testbed=True) for name in ("ann", "bob"))
    for player, nickname in ((ann, "Annabel"), (bob, "Bobbin")):
        rename(player, nickname)
        heard = len(player.do("heard"))
        player.tap("OpenFriends")
        player.see("@FriendsEmpty")
        expect(player.do("heard")[heard:].count("ui_button"), 1)
        count_line_reads(player, 0)
    ann.wait(1)
    ann.shot("empty")

    searches(ann, bob.do("saved-login")["playerId"][:10], backend)
    a_refused_request_can_be_sent_again(ann, backend)
    a_request_is_cancelled(ann)
    a_request_is_declined_and_then_accepted(ann, bob, backend)
    a_friend_has_a_profile(ann)
    only_a_friend_outside_the_lobby_can_be_invited(ann, bob, backend)
    a_former_friend_cannot_be_invited(ann, bob)
    expect([player.errors(besides=["Code=503", "Code=500"]) for player in (ann, bob)], [[], []])
