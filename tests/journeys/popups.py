"""Every kind of popup, an exciter and the in-app web page, with the page's server going away and coming back."""

from harness import expect

POPUPS = {"info": "PopupPanel", "retry": "PopupPanel", "warning": "PopupPanel", "dialog": "DialogBox",
          "input": "TextEditPanel"}


def popups(player):
    for sample, template in POPUPS.items():
        player.do("sample", sample)
        player.wait(1)
        player.shot(sample)
        player.tap("Button1")
        player.gone(template)

    player.do("sample exciter")
    player.see('"+250"')
    player.wait(0.6)
    player.shot("exciter")
    player.gone("UIExciterCanvas")


def web_page(stage, player, backend):
    backend.stop()
    player.do("open-page", f"{backend.url}/tw/privacy/")
    player.see("@WebPageCommError")
    backend.start()
    player.tap("@ButtonRetry", stage.worded(en='"terms"', de='"Nutzungsbedingungen"', ja='"利用規約"'))
    player.see(stage.worded(en='"The house rules"', de='"Die Hausordnung"', ja='"おやくそく"'))
    player.wait(1)
    player.shot("terms")
    player.tap("Close")
    player.gone("Webview")

    for page in ("privacy", "tips", "store", "community"):
        player.do("open-page", f"{backend.url}/tw/{page}/")
        player.see("Webview/Panel/Box/Border/web_view/Page")
        player.wait(1)
        player.shot(f"page-{page}")
        player.tap("Close")
        player.gone("Webview")

    player.do("open-page", f'<h1>Fireworks</h1><img src="{backend.url}/web/pictures/welcome.png" width="400">'
                           '<ul><li><b>Tonight</b> at nine: 花火!<li><a href="mailto:stall@example.test">Write to us</a>'
                           '<li><a href="file:///etc/passwd">A trick</a></ul>')
    player.see('"Write to us"')
    player.wait(1)
    player.tap('"Write to us"', '"A trick"')
    player.shot("html")
    expect(player.do("links"), ["mailto:stall@example.test"])
    player.tap("Close")
    player.gone("Webview")


def journey(stage):
    backend = stage.start_backend()
    player = stage.player("ann", scene="PopupShow", testbed=True)
    player.see("Screen")
    popups(player)
    web_page(stage, player, backend)

    player.do("sample hints")
    player.see("ToastPanel")
    player.wait(0.7)
    player.shot("hints")
    expect(player.errors(), [])
