"""Plays ぱるみん from the welcome panel to the goal through the accessibility bus alone, as a
screen reader would: it finds each control by its role and spoken name, reads the problem that
the window announces, presses the digit keys' actions ones first, presses "こたえあわせ" and
answers every message box by its button's action. What the program announces and where the
focus lands are heard as AT-SPI events, the way Orca hears them.

Run by play_with_a_screen_reader.sh with Debian's python3 (python3-pyatspi)."""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30  # seconds for any one sign; the machine may be busy
NAME = "たろう"

heard = []  # the names of the notifications shown, oldest first
focused = []  # (role, name) of each object that took the focus


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def on_event(event):
    try:
        source = event.source
        if event.type.startswith("object:state-changed:showing") and event.detail1:
            if source.getRole() == pyatspi.ROLE_NOTIFICATION:
                heard.append(source.name)
        elif event.type.startswith("object:state-changed:focused") and event.detail1:
            focused.append((source.getRoleName(), source.name))
    except Exception as error:  # an object gone before it was read is no news
        print("event not read: %s" % error, file=sys.stderr)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, sign):
    """Waits for sign() to give something true, taking in events meanwhile."""
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        pump()
        found = sign()
        if found:
            return found
        time.sleep(0.05)
    fail("no %s after %d s (heard: %s; focused: %s)" % (what, TIMEOUT, heard, focused))


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None):
    for obj in descendants(root):
        try:
            if obj.getRole() == role and (name is None or obj.name == name):
                return obj
        except Exception:
            continue
    return None


def press(obj):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%r offers no Press action, only %s" % (obj.name, names))
    action.doAction(names.index("Press"))


def heard_since(count, pattern):
    return next((said for said in heard[count:] if re.fullmatch(pattern, said)), None)


def press_and_hear(obj, pattern, what):
    count = len(heard)
    press(obj)
    return wait_for(what, lambda: heard_since(count, pattern))


OPERATIONS = {"たす": lambda a, b: a + b, "ひく": lambda a, b: a - b, "かける": lambda a, b: a * b}


def main():
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing", "object:state-changed:focused")

    def program():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "parumin" and app.childCount:
                return app
        return None

    app = wait_for("program on the accessibility bus", program)
    frame = find(app, pyatspi.ROLE_FRAME, "ぱるみん")
    if frame is None:
        fail("the window is not a frame named ぱるみん: %s" % [(w.getRoleName(), w.name) for w in app])

    # The welcome panel: the name box is named by its question.
    box = find(frame, pyatspi.ROLE_TEXT, "あなたのお名前は？")
    if box is None:
        fail("no text box named by its question")
    box.queryEditableText().setTextContents(NAME)
    focus_count = len(focused)
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "ＯＫ！"))
    wait_for("focus on the window after ＯＫ！", lambda: ("frame", "ぱるみん") in focused[focus_count:])

    keys = {}
    for name in [str(d) for d in range(10)] + ["やりなおし", "スタート", "もんだい", "こたえあわせ"]:
        keys[name] = find(frame, pyatspi.ROLE_PUSH_BUTTON, name)
        if keys[name] is None:
            fail("no push button named %r" % name)

    # The race bars read their counters, and no action moves them.
    player = find(frame, pyatspi.ROLE_SLIDER, NAME)
    computer = find(frame, pyatspi.ROLE_SLIDER, "ｺﾝﾋﾟｭｰﾀ")
    if player is None or computer is None:
        fail("the race bars are not sliders named for whose they are")
    value = player.queryValue()
    if (value.currentValue, value.maximumValue) != (0, 2):
        fail("the player's bar reads %s of %s" % (value.currentValue, value.maximumValue))
    bar_actions = player.queryAction()
    for i in range(bar_actions.nActions):
        bar_actions.doAction(i)
    pump()
    if player.queryValue().currentValue != 0:
        fail("an action moved the player's bar")

    press_and_hear(keys["スタート"], "ストップ", "the start key's new caption")
    for number in (1, 2):
        sentence = press_and_hear(keys["もんだい"], r"\S+ \S+ \S+ は？", "problem %d" % number)
        # The problem as the tree holds it: the window's notification keeps the last thing said.
        voice = find(frame, pyatspi.ROLE_NOTIFICATION)
        if voice is None or voice.name != sentence:
            fail("the tree does not hold the problem %r" % sentence)
        first, word, second, _ = sentence.split(" ")
        answer = str(OPERATIONS[word](int(first), int(second)))
        typed = ""
        for digit in reversed(answer):
            typed = digit + typed
            press_and_hear(keys[digit], "こたえ " + typed, "the answer %s" % typed)
        if number == 1:
            press_and_hear(keys["こたえあわせ"], "せいかい、1てん", "the verdict")
    # The second answer reaches the goal: three message boxes, each answered by its button. The
    # focus goes to each box's button and, once the last box has gone, back to the window.
    press(keys["こたえあわせ"])
    said_in_boxes = []

    def next_box():
        for alert in app:
            if alert is None or alert.getRole() != pyatspi.ROLE_ALERT:
                continue
            text = next((label.name for label in descendants(alert)
                         if label.getRole() == pyatspi.ROLE_LABEL and label.name), None)
            if text and text not in said_in_boxes:
                return alert, text
        return None

    for _ in range(3):
        alert, text = wait_for("message box %d" % (len(said_in_boxes) + 1), next_box)
        said_in_boxes.append(text)
        focus_count = len(focused)
        press(find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the focus after the box %r" % text, lambda: len(focused) > focus_count)
    wait_for("the focus back on the window", lambda: focused[-1] == ("frame", "ぱるみん"))
    if said_in_boxes != ["ゴール、おめでとう！" + NAME + "さん", "あなたのかちです", "ボーナス2えんゲット！"]:
        fail("the boxes said %s" % said_in_boxes)
    wait_for("the win's points and caption", lambda: heard_since(0, "4てん、もういちど"))
    if find(frame, pyatspi.ROLE_PUSH_BUTTON, "もういちど") is None:
        fail("the start key is not named もういちど")
    unnamed = [f for f in focused if not f[1] or f[0] == "filler"]
    if unnamed:
        fail("the focus landed on unnamed objects: %s" % unnamed)
    print("heard:", heard)
    print("focused:", focused)
    print("PASS: played a whole run through the accessibility bus")


main()
