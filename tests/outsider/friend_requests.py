"""A hundred made-up guests send friend requests to one player. Requests that nobody has answered must not keep real
friends out: the player can still ask a real friend, and another can still ask her, the oldest unanswered request
giving way. A player who has asked a hundred others is told that his list is full of unanswered requests, and no
list ever holds more than its hundred."""

from .wire import Wire, sign_up_guest

STRANGERS = 100
LIST = 100
ACCEPTED = 2


def names(answer, part):
    return [entry["loadout"]["nicknameString"] for entry in answer.record.get(part) or []]


def ask(player, other):
    return player.post("secure/user/sendfriendrequest", {"lifeId": other.life_id})


def count(player):
    lists = player.get("secure/user/getfriendslist")
    return len(names(lists, "friends")) + len(names(lists, "pending"))


def journey(stage):
    wire = Wire(stage.start_backend().url)
    victim = sign_up_guest(wire, "Victim")
    friend = sign_up_guest(wire, "Friend")
    other_friend = sign_up_guest(wire, "Other")
    strangers = [sign_up_guest(wire) for _ in range(STRANGERS)]
    for stranger in strangers:
        asked = ask(stranger, victim)
        assert asked.ok, asked
    assert count(victim) == LIST

    asked = ask(victim, friend)
    assert asked.ok, f"the victim cannot ask a friend: {asked}"
    accepted = friend.post("secure/user/respondfriendrequest", {"lifeId": victim.life_id, "statusId": ACCEPTED})
    assert accepted.ok and names(accepted, "friends") == ["Victim"], accepted
    asked = ask(other_friend, victim)
    assert asked.ok, f"a friend cannot ask the victim: {asked}"
    accepted = victim.post("secure/user/respondfriendrequest", {"lifeId": other_friend.life_id, "statusId": ACCEPTED})
    assert accepted.ok, accepted
    lists = victim.get("secure/user/getfriendslist")
    assert sorted(names(lists, "friends")) == ["Friend", "Other"], lists
    assert len(names(lists, "pending")) == LIST - 2, "the oldest unanswered requests gave way"
    assert not any(entry["lifeId"] == strangers[0].life_id for entry in lists.record["pending"])

    # The first stranger asked a hundred and one players: his own hundred unanswered requests fill his list.
    spammer = strangers[-1]
    refusal = None
    for _ in range(LIST + 1):
        answer = ask(spammer, sign_up_guest(wire))
        if not answer.ok:
            refusal = answer
            break
    assert refusal is not None and refusal.status == 422, refusal
    text = refusal.record[0]["defaultMessage"]
    assert text.startswith("Your friend list is full of requests that nobody has answered"), text
    assert count(spammer) == LIST, count(spammer)
