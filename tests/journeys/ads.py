"""A watched ad pays once and one that is left early pays nothing, be it the game's own video or the test card."""

import json
import pathlib
import socket

from harness import expect
from steps.clock import fill_the_tip_jar
from steps.launch import at_menu, new_guest, requests
from steps.lobby import await_text
from steps.options import answer, expect_clear_of_top_bar, open_debug_panel
from steps.store import events, open_store

VIDEO = "ZRYouTubePlayer/Video"
TRAILER = "web/videos/trailer.mp4"
VIDEO_DOMAIN = "videos.example"


def loads_video_libraries(player):
    maps = pathlib.Path(f"/proc/{player.program.process.pid}/maps").read_text()
    return "/libavcodec.so" in maps


def coins(backend):
    return json.loads(backend.admin("show", "all"))["sc"]


def is_paid(player, backend, total):
    await_text(player, "Wallet/Coins", str(total))
    expect(coins(backend), total)


def video_pays_after_fifteen_seconds(player, backend, reward):
    player.tap("WatchAd")
    player.see(VIDEO)
    player.wait(6.5)
    player.shot("video")
    player.wait(8)
    expect(player.sees("CloseVideo"), False)
    player.see("CloseVideo", 1)
    player.wait(1.5)
    player.shot("closable")
    # Read this late, since the visit to the store may itself have finished a mission.
    before = coins(backend)
    player.tap("CloseVideo")
    is_paid(player, backend, before + reward)


def card_pays_only_at_its_end(player, backend, reward):
    before = coins(backend)
    player.tap("WatchAd", "CloseAd")
    answer(player, "@AdFailureBody")
    expect(coins(backend), before)
    player.tap("WatchAd")
    player.see("@TestAdFinished")
    player.shot("card")
    player.tap("CloseAd")
    is_paid(player, backend, before + reward)


def always_show_video(player, backend, address, **more):
    ad = {"videoID": "Always", "videoUrl": address, "androidTargetUrl": "https://fair.example/", **more}
    backend.admin("config", "TW_clientCustomAds", json.dumps({"ads": [ad]}))
    player.restart()
    at_menu(player)


def idle_income_needs_a_watched_video(player, backend):
    before = 100
    backend.admin("set", "all", "--coins", before)
    fill_the_tip_jar(backend)
    always_show_video(player, backend, f"{backend.url}/{TRAILER}")
    player.tap("Idle", "IdleOffer/WatchAd")
    player.see(VIDEO)
    player.wait(10)
    player.do("away", 8)
    player.back()
    answer(player, "@AdFailureBody")
    expect(coins(backend), before)

    player.tap("Idle", "IdleOffer/WatchAd", VIDEO)
    expect(player.do("links"), ["https://fair.example/"])
    player.back()
    is_paid(player, backend, before + 240)
    player.see("Idle/Filling")
    player.shot("collected")
    expect(len(requests(backend, "trailer.mp4")), 1)


def debug_panel_plays_videos(player):
    open_debug_panel(player)
    player.tap("MainMenuDebugPanel/Page", "ListAds")
    expect(player.text("AdList/Cached"), "Downloading:False\n\ntrailer.mp4\n")
    player.wait(1)
    player.shot("list")
    expect_clear_of_top_bar(player, "MainMenuDebugPanel")
    player.tap("AdList/Url")
    player.see(VIDEO)
    player.back()
    player.tap("CloseAds", "PlayAd")
    player.see("CloseVideo")
    player.gone(VIDEO, 5)


def damaged_video_pays_nothing(player, backend):
    always_show_video(player, backend, f"{backend.url}/web/pictures/tips.png")
    expect([file.name for file in (player.data / "DownloadedCustomAds").iterdir()], ["tips.png"])
    open_store(player, "TabResources")
    player.tap("WatchAd")
    answer(player, "@AdFailureBody")
    expect(events(player, "CustomAdError"), [("CustomAdError", "Android_tips.png")])
    expect(player.errors(besides=["VideoError"]), [])


def the_languages_own_video_is_streamed(player, backend):
    backend.admin("config", "TW_clientCustomAdsTimeoutSeconds", 600)
    stream = f"{backend.url}/{TRAILER}?{VIDEO_DOMAIN}"
    languages = [{"languageCode": code, "overrideURL": stream} for code in ("en", "de", "ja")]
    always_show_video(player, backend, f"{backend.url}/missing.mp4", applicableLanguages=languages)
    open_store(player, "TabResources")
    before, reward = coins(backend), int(player.text("WatchAd/Reward"))
    player.do("speed", 8)
    player.tap("WatchAd")
    player.see("CloseVideo", 600)
    player.do("speed max")
    is_paid(player, backend, before + reward)
    expect(list((player.data / "DownloadedCustomAds").iterdir()), [])


def a_stream_that_never_starts_is_given_up(player, backend):
    backend.admin("config", "TW_clientCustomAdsTimeoutSeconds", 1)
    with socket.create_server(("127.0.0.1", 0)) as silent:
        always_show_video(player, backend, f"http://127.0.0.1:{silent.getsockname()[1]}/{VIDEO_DOMAIN}/clip.mp4")
        open_store(player, "TabResources")
        player.tap("WatchAd")
        answer(player, "@AdFailureBody")
    player.tap("TabPacks")
    expect(["timed out" in error for error in player.errors()], [True])


def journey(stage):
    backend = stage.start_backend()
    player = new_guest(stage)
    open_store(player, "TabResources")
    reward = int(player.text("WatchAd/Reward"))
    # A launch is spared loading them.
    expect(loads_video_libraries(player), False)
    video_pays_after_fifteen_seconds(player, backend, reward)
    expect(loads_video_libraries(player), True)
    card_pays_only_at_its_end(player, backend, reward)
    expect(events(player, "CustomAd") + events(player, "Ad"),
           [("CustomAdShown", "Android_trailer.mp4"), ("AdWatched", "RewardSC")])
    expect(player.errors(), [])

    idle_income_needs_a_watched_video(player, backend)
    debug_panel_plays_videos(player)
    expect(player.errors(), [])
    damaged_video_pays_nothing(player, backend)
    the_languages_own_video_is_streamed(player, backend)
    a_stream_that_never_starts_is_given_up(player, backend)
