"""The account screen: creating, verifying, sharing between devices, leaving and deleting an e-mail account."""

import json
import re
import urllib.request

from harness import expect, until
from steps.launch import at_intro, at_menu, new_guest, requests, start_as_guest
from steps.options import answer, close, expect_clear_of_top_bar, open_account, open_debug_panel

EMAIL = "ann@example.com"
PASSWORD = "Kq7wz-pass"


def submit(player, email, password):
    player.type("Fields/Email", email)
    player.type("Fields/Password", password)
    assert password not in player.texts(), "the password is shown"
    player.tap("Account/Submit")


def players(backend):
    return [json.loads(line) for line in backend.admin("show", "all").splitlines()]


def mails(backend):
    return sorted((backend.data / "outbox").iterdir(), key=lambda mail: mail.stat().st_mtime)


def create_and_verify(backend, ann):
    open_account(ann)
    ann.see("@ButtonCreate")
    expect((ann.sees("Account/Delete"), ann.sees("Account/Forgot")), (True, False))
    ann.wait(1)
    ann.shot("create")
    expect_clear_of_top_bar(ann, "Account")
    submit(ann, "not an address", PASSWORD)
    answer(ann, "@ErrorEmailInvalid")
    submit(ann, EMAIL, PASSWORD)
    answer(ann, "@LoginNativeRegisterSuccess")
    ann.see("@AccountNotVerified")
    ann.shot("member")
    expect([(player["email"], player["sc"]) for player in players(backend)], [(EMAIL, 1234)])

    ann.tap("Account/Verify")
    answer(ann, "@OptionsVerificationSent")
    link = re.search(r"http://\S+", mails(backend)[-1].read_text()).group()
    urllib.request.build_opener(urllib.request.ProxyHandler({})).open(link, timeout=30)
    ann.restart()
    at_menu(ann)
    open_account(ann)
    ann.see("@AccountVerified")
    expect((ann.sees("Account/Verify"), ann.sees("OpenAccount/Badge")), (False, False))
    ann.tap("Account/Support")
    assert ann.do("links")[-1].startswith("mailto:support@tumblewick.example?subject=Quillmark%20Support%20")


def borrow(backend, visitor, member_id):
    """A guest signs in to the account on another device, and is the same guest after logging out."""
    open_account(visitor)
    guest_id = visitor.text("Account/PlayerId")
    visitor.tap("Account/Switch", "Account/Forgot")
    visitor.see("@RESET")
    visitor.tap("Account/Submit")
    answer(visitor, "@ErrorEmailPleaseEnter")
    visitor.shot("reset")
    sent = len(mails(backend))
    visitor.type("Fields/Email", EMAIL)
    visitor.tap("Account/Submit")
    answer(visitor, "@ResetPasswordEmailRequestMessage")
    expect(len(mails(backend)), sent + 1)
    visitor.see("@LogIn")
    visitor.shot("log-in")

    submit(visitor, EMAIL, "not-the-one")
    visitor.see("@Error")
    assert re.search("password|Passwort|パスワード", visitor.text("PopupPanel/Body")), "the server's message is not shown"
    answer(visitor, "@Error")
    submit(visitor, EMAIL, PASSWORD)
    answer(visitor, "@LoginSuccessMessage")
    expect(visitor.text("Account/PlayerId"), member_id)

    visitor.tap("Account/LogOut")
    answer(visitor, "@LogOutConfirm")
    answer(visitor, "@LogOutGuest")
    expect(visitor.text("Account/PlayerId"), guest_id)

    # The debug panel's log-out brings the guest back too, with the guest's profile.
    submit(visitor, EMAIL, PASSWORD)
    answer(visitor, "@LoginSuccessMessage")
    close(visitor, "Account")
    expect(visitor.sees("OpenAccount/Badge"), False)
    open_debug_panel(visitor)
    visitor.tap("MainMenuDebugPanel/Page", "Tools/LogOut")
    answer(visitor, '"EXIT"')
    until(lambda: visitor.text("Content/Player")[-10:] in guest_id)
    # The options tray comes back as the menus that it opened close.
    for menu in ("MainMenuDebugPanel", "OtherSettings"):
        visitor.back()
        visitor.gone(menu)
    visitor.see("OpenAccount/Badge")


def delete(backend, ann, life_id):
    ann.tap("Account/RemoveEmail")
    answer(ann, "@RemoveEmailText")
    backend.admin("other-game", life_id, 1)
    ann.tap("Account/Delete")
    ann.see("@AccountDeleteBody")
    ann.wait(0.5)
    ann.shot("delete")
    answer(ann, "@AccountDeleteBody")
    ann.see("@AcctDeleteAllOrOne")
    ann.shot("delete-scope")
    # Both choices delete: the question's own close button is the way out, and the account's hides behind it.
    menu_close = "Account/Panel/Box/Close"
    expect([item for item in ann.do("dump") if item["path"].endswith(menu_close)], [])
    ann.tap("PopupPanel/Close")
    ann.gone("@AcctDeleteAllOrOne")
    ann.see(menu_close)
    ann.tap("Account/Delete")
    answer(ann, "@AccountDeleteBody")

    # After a failed "all games" the next deletion asks again.
    backend.admin("force", "secure/user/deleteaccount", 503, "--times", 1)
    answer(ann, "@AcctDeleteAllOrOne", "@AcctDeleteAll")
    answer(ann, "@CommError")
    ann.tap("Account/Delete")
    answer(ann, "@AccountDeleteBody")
    answer(ann, "@AcctDeleteAllOrOne", "@AcctDeleteAll")
    at_intro(ann)
    expect(len(requests(backend, "deleteaccount")), 5)
    assert life_id not in [player["lifeId"] for player in players(backend)]
    start_as_guest(ann)


def journey(stage):
    backend = stage.start_backend()
    ann = new_guest(stage, "ann")
    life_id = players(backend)[0]["lifeId"]
    backend.admin("set", life_id, "--coins", 1234)
    create_and_verify(backend, ann)

    visitor = new_guest(stage, "visitor")
    borrow(backend, visitor, ann.text("Account/PlayerId"))
    [wrong_password] = visitor.errors()
    assert "base/user/login" in wrong_password and "Code=422" in wrong_password, wrong_password
    visitor.quit()

    delete(backend, ann, life_id)
