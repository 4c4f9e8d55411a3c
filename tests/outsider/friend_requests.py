"""A hundred made-up guests send friend requests to one player. Requests that nobody has accepted must not fill the
player's friend list: the player can still ask a real friend, who can still accept."""

from .wire import Wire, sign_up_guest

STRANGERS = 100
ACCEPTED = 2


def names(answer, part):
    return [entry["loadout"]["nicknameString"] for entry in answer.record.get(part) or []]


def journey(stage):
    wire = Wire(stage.start_backend().url)
    victim = sign_up_guest(wire, "Victim")
    friend = sign_up_guest(wire, "Friend")
    for _ in range(STRANGERS):
        asked = sign_up_guest(wire).post("secure/user/sendfriendrequest", {"lifeId": victim.life_id})
        assert asked.ok, asked

    asked = victim.post("secure/user/sendfriendrequest", {"lifeId": friend.life_id})
    assert asked.ok, f"the victim cannot ask a friend: {asked}"
    accepted = friend.post("secure/user/respondfriendrequest", {"lifeId": victim.life_id, "statusId": ACCEPTED})
    assert accepted.ok and names(accepted, "friends") == ["Victim"], accepted
    lists = victim.get("secure/user/getfriendslist")
    assert names(lists, "friends") == ["Friend"] and len(names(lists, "pending")) == STRANGERS, lists
