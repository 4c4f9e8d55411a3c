"""Every way that start-up can fail ends on a readable screen with a button that works."""

import contextlib
import re
import shutil
import socket
import subprocess
import threading

from harness import expect, until
from harness.backend import Backend
from steps.errors import names_what_is_missing
from steps.launch import at_intro, at_menu, start_as_guest

CUT_AFTER_BYTES = 500_000


class DyingLink:
    """Passes traffic on to the backend, and once stops the backend in the middle of a long answer."""

    def __init__(self, backend):
        self._backend = backend
        self._armed = True
        self._target = ("127.0.0.1", int(backend.url.rsplit(":", 1)[1]))
        self._listener = socket.create_server(("127.0.0.1", 0))
        self.url = f"http://127.0.0.1:{self._listener.getsockname()[1]}"
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            game, _ = self._listener.accept()
            try:
                server = socket.create_connection(self._target)
            except OSError:
                game.close()
                continue
            for ends in ((game, server), (server, game)):
                threading.Thread(target=self._pump, args=ends, daemon=True).start()

    def _pump(self, source, sink):
        passed = 0
        with contextlib.suppress(OSError):
            while data := source.recv(16384):
                sink.sendall(data)
                passed += len(data)
                if self._armed and passed > CUT_AFTER_BYTES:
                    self._armed = False
                    self._backend.stop()
                    break
        with contextlib.suppress(OSError):
            sink.shutdown(socket.SHUT_RDWR)


@contextlib.contextmanager
def damaged(file):
    whole = file.read_bytes()
    file.write_bytes(whole[:-1] + bytes([whole[-1] ^ 0xFF]))
    yield
    file.write_bytes(whole)


def spoil_cached_asset(player, bundle, key):
    """Flips a byte of one asset in a bundle that the running game has mounted, as a failing disk might."""
    file = next((player.data / "cache" / "content").glob(f"{bundle}.*.bundle"))
    data = file.read_bytes()

    def number(at):
        value, shift = 0, 0
        while True:
            byte = data[at]
            at += 1
            value |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                return value, at

    table_size, at = number(len(b"TWBUNDL1"))
    _, at = number(at)
    table_end = offset = at + table_size
    while at < table_end:
        length, at = number(at)
        name = data[at:at + length].decode()
        at += length
        description, at = number(at)
        _, at = number(at)
        payload, at = number(at)
        _, at = number(at)
        if name == key:
            with file.open("r+b") as spoilt:
                spoilt.seek(offset)
                spoilt.write(bytes([data[offset] ^ 0xFF]))
            return
        offset += description + payload
    raise AssertionError(f"{key} is not in {file.name}")


def expect_screen(player, name, *text_keys):
    player.see(name)
    for key in text_keys:
        player.see(f"@{key}")
        assert key not in player.texts(), f"{key} shows as its key"
    player.shot(name)


def backend_down_at_launch(stage, backend):
    backend.stop()
    player = stage.player("early")
    player.tap("Button1")
    player.wait(1)
    player.see("Button1")
    player.shot("retry")
    backend.start()
    player.tap("Button1")
    start_as_guest(player)
    return player


def untrusted_certificate(stage):
    """A backend whose certificate this machine does not trust fails as a lost network does, and the log says why."""
    key, certificate = stage.folder / "key.pem", stage.folder / "certificate.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-days", "1",
                    "-keyout", key, "-out", certificate], check=True, capture_output=True, timeout=60)
    secure = Backend(stage, ["--certificate", certificate, "--key", key], name="secure-backend")
    assert secure.url.startswith("https://"), secure.url
    player = stage.player("doubter", proxy=secure)
    player.tap("Button1")
    player.wait(1)
    player.see("Button1")
    assert "No secure connection to 127.0.0.1: SSL certificate problem" in (stage.folder / "doubter.log").read_text()
    player.quit()
    secure.stop()


def backend_stops_in_mid_download(stage, backend):
    direct = backend.url
    backend.url = DyingLink(backend).url
    player = stage.player("cut-off")
    player.see("@ErrorTransferBroke")
    backend.start()
    expect(backend.url, direct)
    player.tap("Button1")
    at_intro(player)
    player.quit()


def damaged_bundle(stage, file, screen):
    with damaged(file):
        player = stage.player(screen)
        expect_screen(player, screen)
        for _ in range(2):
            player.tap("Retry", "Button1")
    player.tap("Retry")
    player.see("@ClearCacheBody")
    player.tap("Button1")
    player.see("@SuccessDownloadingText")
    at_intro(player)
    player.quit()


def maintenance(backend, player):
    backend.admin("maintenance", 1800)
    player.restart()
    expect_screen(player, "MaintenanceWindow", "ErrorMaintenanceTitle")
    assert re.findall(r"\d+", player.text("Body")) in (["28"], ["29"], ["30"]), player.text("Body")
    backend.admin("maintenance", 0)
    player.tap("Restart")
    at_menu(player)


def killed_version(backend, player):
    backend.admin("kill-switch", "99.0")
    player.restart()
    expect_screen(player, "KillSwitchError", "UpdateRequired", "ErrorUpdateRequiredMessage")
    player.tap("Update")
    assert player.do("links"), "the store page did not open"
    backend.admin("kill-switch", 0)


def refused_login(backend, player):
    backend.admin("force", "secure/launch", 401, "--times", 1)
    player.restart()
    expect_screen(player, "PlayerAuthError", "ErrorInvalidPlayerCredentialsMessage")
    player.tap("Retry")
    player.see("@LoginSuccessMessage")
    player.tap("Button1")
    at_menu(player)


def ban(backend, player):
    backend.admin("ban", "all")
    player.restart()
    expect_screen(player, "PlayerBannedError", "ErrorPlayerBannedMessage")
    assert not player.sees("LogOut"), "a guest has nothing to log out of"
    backend.admin("unban", "all")
    player.tap("Restart")
    at_menu(player)


def version_without_content(backend, player):
    backend.admin("folders", "90.0", "99.0", "later")
    player.restart()
    player.see("@ErrorVerNotFound")
    backend.admin("folders", "0", "99.0", "live")
    player.tap("Button1")
    at_menu(player)


def launch_without_prices(backend, player, content):
    prices = content / "economy" / "prices.yaml"
    whole = prices.read_text()
    coins = player.number("Wallet/Coins")
    name = player.text("Me/UI/Banner/Name")
    backend.stop()
    prices.write_text("version: 1\nproducts: []\n")
    backend.start()
    player.restart()
    player.see("MainMenu")
    player.wait(1)
    player.see("@ErrorInitialData")
    player.shot("launch-without-prices")
    backend.stop()
    prices.write_text(whole)
    backend.start()
    player.tap("Button1")
    player.gone("@ErrorInitialData")
    until(lambda: player.number("Wallet/Coins") == coins, 30)
    expect(player.text("Me/UI/Banner/Name"), name)
    player.wait(1)
    expect(player.do("count", "MainMenu"), 1)


def panel_spoilt_in_the_cache(player):
    spoil_cached_asset(player, "Main", "panels/Customize")
    player.tap("OpenCustomize")
    expect_screen(player, "AssetBundleError")
    names_what_is_missing(player, "panels/Customize", "Main", "Art")
    player.tap("Retry")
    player.see("@AssetBundleSuccess")
    player.tap("Button1")
    at_menu(player)
    player.tap("OpenStore")
    player.see("Store")


def modal_menus_spoilt_in_the_cache(player):
    """A menu that opens over the panel fails as a panel does, on the error screen, and the way on stays open."""
    player.back_out_of("StorePacks")
    for menu, opening in (("OtherSettings", ["Options", "Tray/Settings"]), ("Leaderboards", ["OpenLeaderboards"]),
                          ("Mailbox", ["OpenSideMenu", "SideMenu/Tray/MenuMailbox"])):
        spoil_cached_asset(player, "Main", f"modals/{menu}")
        player.tap(*opening)
        player.see("AssetBundleError")
        player.shot(f"{menu}-spoilt")
        player.tap("Retry")
        player.see("@AssetBundleSuccess")
        player.tap("Button1")
        at_menu(player)
        player.tap(*opening)
        player.see(f"{menu}/Panel")
        player.back_out_of(f"{menu}/Panel")
        # The options tab comes back as the player left it.
        if opening[0] == "Options":
            player.see("OptionsTab/Mover/Tray")
            player.back_out_of("OptionsTab/Mover/Tray")


def refused_launch(backend, player):
    backend.admin("force", "secure/launch", 400, "--times", 1)
    player.restart()
    expect_screen(player, "GenericFatalError", "ErrorGenericMessage")
    player.tap("Home")
    at_menu(player)


def chosen_language_holds_before_the_download(stage, backend):
    player = stage.player("anke")
    at_intro(player)
    player.tap("Language", "LanguagePicker/de")
    player.see('"Sprache"')
    backend.stop()
    player.restart()
    player.see('"FEHLER"')
    backend.start()
    player.quit()


def journey(stage):
    content = stage.folder / "content"
    shutil.copytree(stage.build / "content", content)
    backend = stage.start_backend("--content", content, "--assets", content)

    player = backend_down_at_launch(stage, backend)
    for outage in (maintenance, killed_version, refused_login, ban, version_without_content, refused_launch):
        outage(backend, player)
    launch_without_prices(backend, player, content)
    panel_spoilt_in_the_cache(player)
    modal_menus_spoilt_in_the_cache(player)
    player.quit()

    chosen_language_holds_before_the_download(stage, backend)
    untrusted_certificate(stage)
    backend_stops_in_mid_download(stage, backend)
    damaged_bundle(stage, content / "remote" / "Art.bundle", "PrecacheAssetBundleError")
    damaged_bundle(stage, content / "remote" / "CoreData.bundle", "CoreDataError")
