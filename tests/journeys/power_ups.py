"""Each of the nine power-ups does its work on both of two peers, whether the host or the client has it."""

from harness import expect, together
from steps import match, party, results

# No boxes come while the clock shows more than a round's length.
LONG_ROUND_SECONDS = 250
EJECT_SECONDS = 6
BOT_SEAT = 3
GUNS = [("WeaponBigShot", "PR_Pkup_SuperShot_Rocket", "BigShot", "rocket"),
        ("WeaponIceRay", "PR_Pkup_IceShot", "IceRay", "ice"),
        ("WeaponUzi", "PR_Pkup_MachineGun", "Uzi", "pellet"),
        ("WeaponPierceShot", "PR_Pkup_PierceShot", "PierceShot", "arrow"),
        ("FlameThrower", "PR_Pkup_Flamer", "FlameThrower", "flame")]


class Pair:
    """The two peers, with the one who is given the power-up and the one who looks on."""

    def __init__(self, players, owner_seat):
        self.players = players
        self.seat = owner_seat
        self.other_seat = 3 - owner_seat
        self.owner = players[owner_seat - 1]
        self.other = players[self.other_seat - 1]

    def both(self, action):
        return together(self.players, action)

    def award(self, powerup, pickup):
        host = self.players[0]
        host.do("time-left", LONG_ROUND_SECONDS)
        self.both(lambda player: player.do("watch", pickup))
        host.do("powerup", powerup, self.seat)
        self.both(lambda player: await_made(player, pickup))

    def await_seat(self, number, field, value):
        self.both(lambda player: match.await_match(player, lambda state: match.seat(state, number)[field] == value))

    def put_up_targets(self):
        for x in (-6, -2, 2, 6):
            self.both(lambda player: player.do("put-up Bear", x, 2, 11))

    def own_scores(self):
        return [match.own_seat(player.do("match"))["score"] for player in (self.owner, self.other)]

    def expect_only_owner_scored(self, before):
        owner, other = self.own_scores()
        assert owner > before[0] and other == before[1], f"{before} became {[owner, other]}"
        self.await_seat(self.seat, "score", owner)

    def shots(self, name):
        self.both(lambda player: player.shot(f"{name}-{'owner' if player is self.owner else 'other'}"))

    def clear_gallery(self):
        self.both(lambda player: player.do("stop-waves"))


def await_made(player, name):
    match.await_match(player, lambda _: player.do("made", name) > 0)


def gun(pair, powerup, pickup, weapon, projectile):
    """It is equipped on both peers, fires there, scores for its owner, and runs out."""
    pair.put_up_targets()
    before = pair.own_scores()
    pair.award(powerup, pickup)
    pair.await_seat(pair.seat, "gun", weapon)
    pair.other.do("watch", projectile)
    match.shoot(pair.owner, 1.5)
    await_made(pair.other, projectile)
    pair.owner.do("press 0.43 0.45")
    pair.shots(weapon)
    pair.await_seat(pair.seat, "gun", "Default")
    pair.owner.do("release")
    pair.clear_gallery()
    pair.owner.wait(1)
    pair.expect_only_owner_scored(before)


def ion_cannon(pair):
    pair.put_up_targets()
    before = pair.own_scores()
    pair.award("IonCannon", "PR_Pkup_IonCannon")
    pair.owner.see("FireIonCannon")
    expect(pair.other.sees("FireIonCannon"), False)
    pair.both(lambda player: player.do("watch ion_pulse"))
    pair.owner.tap("FireIonCannon")
    pair.both(lambda player: await_made(player, "ion_pulse"))
    pair.shots("IonCannon")
    pair.both(lambda player: player.gone("PR_Projectile_IonCannon"))
    expect(pair.both(lambda player: player.do("made ion_pulse")), [6, 6])
    pair.expect_only_owner_scored(before)
    for seat, used in ((pair.seat, 1), (pair.other_seat, 0)):
        expect(party.agreed(pair.players, lambda player: player.do("stat IonCannonsUsed", seat)), used)
    expect(pair.owner.sees("FireIonCannon"), False)
    pair.clear_gallery()


def slime(pair):
    splat = "PR_CamEffect_Slime"
    pair.both(lambda player: player.do("watch", splat))
    pair.award("SlimeScreen", "PR_Pkup_Slime")
    pair.other.wait(0.5)
    pair.shots("SlimeScreen")
    expect([player.do("made", splat) for player in (pair.owner, pair.other)], [0, 1])
    pair.other.gone(splat)


def boxes_by_seat(player):
    return {each["seat"]: each["box"] for each in player.do("match")["seats"]}


def arm_eject(pair):
    pair.award("EjectPlayer", "PR_Pkup_Eject")
    boxes = party.agreed(pair.players, boxes_by_seat)
    pair.owner.see(f"Eject{boxes[pair.other_seat]}")
    expect({seat for seat, box in boxes.items() if pair.owner.sees(f"Eject{box}")}, set(boxes) - {pair.seat})
    expect([box for box in boxes.values() if pair.other.sees(f"Eject{box}")], [])


def press_eject(pair):
    """Chooses the other person, unless only a bot's box differs from its seat's number. Returns the seat."""
    boxes = boxes_by_seat(pair.owner)
    victim = max(set(boxes) - {pair.seat}, key=lambda seat: (boxes[seat] != seat, seat == pair.other_seat))
    pair.owner.tap(f"Eject{boxes[victim]}")
    return victim


def expect_flights(pair, victims):
    def flights(player):
        match.await_match(player, lambda _: len(player.do("flights")) >= len(victims), 20)
        return player.do("flights")

    for seen in pair.both(flights):
        expect([flight["seat"] for flight in seen], victims)
        assert all(abs(flight["seconds"] - EJECT_SECONDS) < 0.5 for flight in seen), seen


def ejects(hosts, clients):
    """The client's award comes while the host's victim is in the air, and is still good after the landing."""
    arm_eject(hosts)
    hosts.owner.shot("EjectPlayer-buttons")
    victims = [press_eject(hosts)]
    hosts.owner.wait(1.6)
    hosts.shots("EjectPlayer")
    arm_eject(clients)
    expect_flights(hosts, victims)
    victims.append(press_eject(clients))
    expect_flights(clients, victims)
    hosts.shots("EjectPlayer-after")

    scores = party.agreed(hosts.players, lambda player: match.scores(player.do("match")))
    hosts.owner.do("powerup EjectPlayer", BOT_SEAT)
    expect_flights(hosts, [*victims, max(scores, key=scores.get)])


def forged_ejects(clients):
    """With its award spent, a client can eject itself and nobody else."""
    host, boxes = clients.other, boxes_by_seat(clients.owner)
    earlier = len(host.do("flights"))
    for box in (boxes[clients.other_seat], boxes[BOT_SEAT], 0, 5, boxes[clients.seat]):
        clients.owner.do("claim-eject", box)
    match.await_match(host, lambda _: len(host.do("flights")) > earlier)
    expect([flight["seat"] for flight in host.do("flights")[earlier:]], [clients.seat])


def magnet(pair):
    """At the round's end it takes a twentieth of everybody else's score."""
    pair.award("Magnet", "PR_Pkup_Magnet")
    pair.shots("Magnet")
    pair.await_seat(pair.seat, "magnets", 1)
    before = party.agreed(pair.players, lambda player: match.scores(player.do("match")))
    pair.players[0].do("time-left 1")
    losses = {seat: score // 20 for seat, score in before.items() if seat != pair.seat}
    losses[pair.seat] = -sum(losses.values())
    expect(party.agreed(pair.players, results.tallied_scores), {seat: before[seat] - losses[seat] for seat in before})
    pair.owner.shot("Magnet-results")


def journey(stage):
    players = ann, bob = party.gather(stage, "ann", "bob")
    bob.do("allow-idling")
    party.start_match(players)
    ann.do("time-left", LONG_ROUND_SECONDS)
    ann.do("hold-bots on")
    hosts, clients = Pair(players, 1), Pair(players, 2)
    hosts.clear_gallery()

    for index, names in enumerate(GUNS):
        gun((clients, hosts)[index % 2], *names)
    ion_cannon(clients)
    slime(hosts)
    slime(clients)
    ejects(hosts, clients)
    forged_ejects(clients)
    magnet(clients)
    party.expect_no_errors(players)
