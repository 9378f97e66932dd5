"""A blind child playing one run of ぱるみん with Orca, started by play_with_orca.sh.

The child hears only what Orca says: the "SPEECH OUTPUT:" lines of Orca's debug log, read as
Orca writes them. It answers with real key presses (XTEST, through xdotool) into the program's
window, each only once what Orca said before has played out and at least 1.5 s after its last
key, since a key press makes Orca stop speaking. It presses the short keys that the program
publishes for its keys (each push button's AT-SPI key binding), read before it plays or, for a
key that offers no action yet, when it needs it; each is checked, with Orca's own key bindings
for Qt programs, to be no key that Orca takes.

The play: type a name into the welcome panel and press Return; press the start key; then for
each problem press "もんだい", work out the sum it hears, type the answer's digits ones first
(the program writes each new digit to the left) and press "こたえあわせ". The run is won when
the goal's message box is heard, and then the win's; each message box is closed with Return once
its whole text has been heard. The test's own eyes (AT-SPI, not the child's) read each box's text when it
appears, to check that Orca said all of it.

With --by-tab the child reaches each key with Tab and presses it with Space, hearing Orca say
the name of the key that has the focus: a way to try the rest of the lane on a program that
publishes no short keys. The ctest test never uses it."""

import argparse
import html
import re
import subprocess
import sys
import time

import pyatspi

NAME = "taro"
TIME_LIMIT = 60  # seconds for a run at the default settings (two problems)
RACE_MARGIN = 15  # seconds after the time limit before the child gives up waiting for any end
KEY_GAP = 1.5  # seconds at least between two key presses
HEARING_TIMEOUT = 10  # seconds for Orca to say what a key press makes the program say

# How long espeak-ng takes to say a line, at the rate Orca leaves it (speech-dispatcher's rate
# 0, which its espeak-ng module plays at EspeakNormalRate, 170 words a minute) in the Japanese
# voice of this lane's speech-dispatcher. Measured once, not taken from a words-a-minute figure:
# `espeak-ng -v ja -s 170 --stdout LINE` (espeak-ng 1.51), the length of the samples, for 35
# lines that Orca says in a run ("t", "tab", "notification こたえ １１４.", "38 percent.",
# "alert ぱるみん.", ...): 95.2 s in all, and 0.57 s + 0.176 s a character fits them best (the
# Japanese voice spells English words letter by letter, so "notification こたえ ４." takes 4.0 s).
# No line took more than 1.4 s longer or 1.1 s shorter than that.
SECONDS_PER_LINE = 0.57
SECONDS_PER_CHARACTER = 0.176

# The keys the program publishes, by the accessible name of the push button whose key binding
# gives them (the start key is スタート before a run), and the one key of the program that no
# control publishes: "W" says where the child is in one sentence and repeats the last news.
KEY_NAMES = [str(d) for d in range(10)] + ["スタート", "もんだい", "こたえあわせ", "やりなおし",
                                           "けいさんのしゅるいをかえる", "じかんをもどす"]
WHERE_AM_I = "W"
ORCA_MODIFIER = 1 << 8  # orca.keybindings.MODIFIER_ORCA

WIDE_DIGITS = str.maketrans("０１２３４５６７８９", "0123456789")
OPERATIONS = {"たす": lambda a, b: a + b, "ひく": lambda a, b: a - b, "かける": lambda a, b: a * b}
PROBLEM = r"([0-9]+) (たす|ひく|かける) ([0-9]+) は？"


class Failure(Exception):
    pass


class NotHeard(Failure):
    """Orca did not say what the child waited for in time."""


def speaking_time(text):
    return SECONDS_PER_LINE + SECONDS_PER_CHARACTER * len(text)


class Line:
    """One thing Orca said: its text, when the child heard it start (monotonic seconds), when it
    will have played out, and whether Orca stopped it before that."""

    def __init__(self, text, stamp, arrived, start, end):
        self.text = text
        self.stamp = stamp  # the time of day Orca logged
        self.arrived = arrived  # when the child read it
        self.start = start
        self.end = end
        self.cut_at = None

    def plain(self):
        """The text with full-width digits as ASCII ones, without the full stop that Orca puts
        after a last letter or digit."""
        text = self.text.translate(WIDE_DIGITS)
        return text[:-1] if text.endswith(".") else text


# "11:29:35.286635 - SPEECH OUTPUT: 't ' {'established': False}": the text, optionally the
# voice, then the voice's settings. A text that holds line breaks goes on in lines that start
# with 18 spaces.
LOG_ENTRY = re.compile(r"(\d\d:\d\d:\d\d\.\d+) - (.*)")
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{.*\}$", re.S)
INTERRUPTED = "DEFAULT: Interrupting presentation"


class Ear:
    """Reads Orca's debug log as it grows and keeps what was said, with a model of the voice:
    lines queue up (Orca's speech-dispatcher messages are spoken one after the other) and each
    takes speaking_time; Orca's interruption (logged before it stops speech-dispatcher, as it
    does on every key press) cuts whatever is still playing."""

    def __init__(self, path, on_poll):
        self.path = path
        self.file = None
        self.buffer = b""
        self.pending = None  # an entry whose text goes on in the next lines
        self.lines = []
        self.busy_until = 0.0
        self.on_poll = on_poll  # called at each turn of a wait, for the test's own eyes

    def _take(self, stamp, entry, now):
        if entry == INTERRUPTED:
            for line in self.lines:
                if line.end > now and line.cut_at is None:
                    line.cut_at = now
            self.busy_until = now
            return True
        spoken = SPOKEN.match(entry)
        if not spoken:
            return not entry.startswith("SPEECH OUTPUT:")  # else it goes on in the next line
        text = spoken.group(1).strip()
        if text:
            start = max(now, self.busy_until)
            self.busy_until = start + speaking_time(text)
            self.lines.append(Line(text, stamp, now, start, self.busy_until))
        return True

    def poll(self):
        if self.file is None:
            try:
                self.file = open(self.path, "rb")
            except FileNotFoundError:
                return
        self.buffer += self.file.read()
        *complete, self.buffer = self.buffer.split(b"\n")
        now = time.monotonic()
        for raw in complete:
            text = raw.decode("utf-8", "replace")
            if self.pending and text.startswith(" " * 18):
                stamp, entry = self.pending
                entry += "\n" + text[18:]
                self.pending = None if self._take(stamp, entry, now) else (stamp, entry)
                continue
            self.pending = None
            found = LOG_ENTRY.match(text)
            if found and not self._take(found.group(1), found.group(2), now):
                self.pending = (found.group(1), found.group(2))

    def wait_for(self, what, sign, timeout=HEARING_TIMEOUT):
        """Listens until sign() gives something true, and returns it."""
        end = time.monotonic() + timeout
        while True:
            self.poll()
            self.on_poll()
            found = sign()
            if found:
                return found
            if time.monotonic() > end:
                raise NotHeard("did not hear %s within %d s" % (what, timeout))
            time.sleep(0.02)

    def find(self, patterns, since):
        """The first line heard from index `since` on that holds one of patterns (a list, or one
        pattern), read as Line.plain gives it: (which pattern, the line's index, the line, the
        match), or None."""
        patterns = patterns if isinstance(patterns, list) else [patterns]
        for index in range(since, len(self.lines)):
            for which, pattern in enumerate(patterns):
                found = re.search(pattern, self.lines[index].plain())
                if found:
                    return which, index, self.lines[index], found
        return None

    def hear(self, patterns, since, what, timeout=HEARING_TIMEOUT):
        """Listens until find() finds something, and returns it."""
        return self.wait_for(what, lambda: self.find(patterns, since), timeout)

    def played_out(self):
        return time.monotonic() >= self.busy_until


class Keyboard:
    """Real key presses (XTEST, by xdotool) into the program's window, which must be the active
    one; each waits until Orca's speech has played out and KEY_GAP has passed since the last."""

    def __init__(self, ear, program_pid):
        self.ear = ear
        self.program_pid = program_pid
        self.last = -KEY_GAP

    def active_window_pid(self):
        done = subprocess.run(["xdotool", "getactivewindow", "getwindowpid"], capture_output=True, text=True)
        return done.stdout.strip() if done.returncode == 0 else "none (%s)" % done.stderr.strip()

    def press(self, key, still=None):
        """Presses key (an X key name: "s", "1", "Return") and returns the index of the next line
        Orca will say. still(), when given, is called once the speech has played out, just before
        the press, to stop the press when what was said meanwhile makes it pointless."""
        self.ear.wait_for("the end of Orca's speech before %s" % key,
                          lambda: self.ear.played_out() and time.monotonic() - self.last >= KEY_GAP,
                          timeout=60)
        if still:
            still()
        active = self.active_window_pid()
        if active != str(self.program_pid):
            raise Failure("the program's window is not the active one before %s (active window's process: %s)"
                          % (key, active))
        since = len(self.ear.lines)
        done = subprocess.run(["xdotool", "key", key], capture_output=True, text=True)
        if done.returncode != 0:
            raise Failure("xdotool key %s: %s" % (key, done.stderr.strip()))
        self.last = time.monotonic()
        return since


def texts_sent_to_speech(speechd_log):
    """The texts speech-dispatcher was given to speak, from its log at level 5 (each SSIP line
    it reads: Orca sends SSML, with a mark before each word)."""
    sent = set()
    with open(speechd_log, encoding="utf-8", errors="replace") as log:
        for row in log:
            _, found, data = row.rstrip("\n").partition(":DATA:|<speak>")
            if found:
                sent.add(html.unescape(re.sub(r"<[^>]*>", "", data)))
    return sent


def x_key_name(accelerator):
    """The X key that types an accelerator: a letter key is named by its small letter (xdotool's
    "S" would be Shift+s)."""
    return accelerator.lower() if len(accelerator) == 1 and accelerator.isalpha() else accelerator


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


class Eyes:
    """The test's own look at the program through AT-SPI, which the child does not have: the
    keys it publishes, and the text of each message box when it appears."""

    def __init__(self):
        self.app = None
        self.boxes = []  # (monotonic time first seen, the box's text)
        self.looked = 0.0

    def find_program(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "parumin" and app.childCount:
                self.app = app
                return app
        return None

    def frame(self):
        for window in self.app:
            if window is not None and window.getRole() == pyatspi.ROLE_FRAME and window.name == "ぱるみん":
                return window
        return None

    def published_keys(self):
        """{button name: the key binding of its action 0} for the buttons named in KEY_NAMES
        (a button with no action at the moment publishes "")."""
        frame = self.frame()
        if frame is None:
            raise Failure("no frame named ぱるみん on the accessibility bus")
        found = {}
        for obj in descendants(frame):
            try:
                if obj.getRole() == pyatspi.ROLE_PUSH_BUTTON and obj.name in KEY_NAMES and obj.name not in found:
                    action = obj.queryAction()
                    found[obj.name] = action.getKeyBinding(0) if action.nActions else ""
            except Exception:
                continue
        return found

    def look(self):
        """Notes each message box (an alert of the program) the first time it is seen."""
        if self.app is None or time.monotonic() - self.looked < 0.1:
            return
        self.looked = time.monotonic()
        try:
            windows = list(self.app)
        except Exception:
            return
        for window in windows:
            try:
                if window is None or window.getRole() != pyatspi.ROLE_ALERT:
                    continue
                text = next((label.name for label in descendants(window)
                             if label.getRole() == pyatspi.ROLE_LABEL and label.name), None)
            except Exception:
                continue
            if text and text not in [seen for _, seen in self.boxes]:
                self.boxes.append((time.monotonic(), text))


def accelerator_of(name, binding):
    """The accelerator of a key binding "<mnemonic>;<full>;<accelerator>": the part after the last
    ';', which must be one key without modifiers."""
    accelerator = binding.rsplit(";", 1)[-1]
    if "+" in accelerator or "<" in accelerator or " " in accelerator:
        raise Failure("the key binding of %s, %r, is not one key without modifiers" % (name, binding))
    return accelerator


def keys_orca_takes(command):
    """The keys Orca's script for Qt programs binds without the Orca modifier (X key names, in
    small letters), listed by Orca itself (orca_launcher.py bindings)."""
    done = subprocess.run(command.split(), capture_output=True, text=True, timeout=60)
    if done.returncode != 0 or not done.stdout.strip():
        raise Failure("Orca's key bindings could not be listed: %s" % done.stderr.strip()[-2000:])
    taken = {}
    for row in done.stdout.splitlines():
        keysym, _mask, modifiers, description = (row.split(" ", 3) + [""])[:4]
        if keysym and not int(modifiers, 16) & ORCA_MODIFIER:
            taken.setdefault(keysym.lower(), description)
    return taken


ALERT = r"^alert "  # how Orca begins to say a message box
BOX_BUTTON = r" push button$"  # and how it ends it, with the box's button that has the focus


class Child:
    def __init__(self, options):
        self.options = options
        self.eyes = Eyes()
        self.ear = Ear(options.log, self.eyes.look)
        self.keyboard = Keyboard(self.ear, options.program_pid)
        self.keys = {}  # button name: X key name, as the program published it
        self.orca_takes = None  # the keys Orca takes: their descriptions by X key name
        self.solved = 0
        self.started = None
        self.heard_boxes = []  # (what Orca said of a box, its lines)
        self.acted_on = []  # the lines whose words the child went by
        self.won = False
        self.race_from = None  # the index of the first line of the race
        self.focused = None  # --by-tab: the key Orca last said has the focus
        self.after = {}  # --by-tab: the key that Tab reaches from a key, as the child heard
        self.spaced = None  # --by-tab: the index of the first line after the last Space

    # ---- Keys ----

    def learn_keys(self):
        """Reads the short keys the program publishes now: a key whose control offers no action
        at the moment (a disabled key offers none) is read again when the child needs it. Each
        new one must be a key that Orca does not take, and no two controls may share one."""
        if self.orca_takes is None:
            self.orca_takes = keys_orca_takes(self.options.orca_bindings)
            print("keys Orca takes in Qt programs without its modifier: %s" % " ".join(sorted(self.orca_takes)))
        for name, binding in self.eyes.published_keys().items():
            if name in self.keys or not binding.rsplit(";", 1)[-1]:
                continue
            key = x_key_name(accelerator_of(name, binding))
            print("%s publishes %r: the key %s" % (name, binding, key))
            if key.lower() in self.orca_takes:
                raise Failure("the short key %r of %s is Orca's own (without the Orca modifier): %s"
                              % (key, name, self.orca_takes[key.lower()]))
            other = next((known for known, known_key in self.keys.items() if known_key.lower() == key.lower()), None)
            if other is not None:
                raise Failure("%s and %s publish the same short key %r" % (other, name, key))
            self.keys[name] = key

    def press_key_of(self, name):
        """Presses the short key of the key named name; returns the index of the next line."""
        if self.options.by_tab:
            return self.tab_to_and_press(name)
        if name not in self.keys:
            self.learn_keys()
        if name not in self.keys:
            raise Failure("no key binding published for %s (the bindings now: %s)" % (name, self.eyes.published_keys()))
        return self.keyboard.press(self.keys[name], self.no_box_in_race)

    def no_box_in_race(self):
        """Ends the race when a message box (the time-out's) has been heard since the start."""
        box = self.ear.find(ALERT, self.race_from) if self.race_from is not None else None
        if box:
            raise self.lost(": the message box said %r" % self.hear_box(box[1]), at=box[2].arrived)

    def tab_to_and_press(self, name):
        """Tab (or Shift+Tab, when the child has learnt that it is shorter) until Orca says the
        key named name has the focus, then Space."""
        for _ in range(60):
            if self.spaced is not None and self.ear.find("^ぱるみん frame$", self.spaced):
                self.focused = None  # the key pressed last is disabled now: the window has the focus
            self.spaced = None
            if self.focused == name:
                self.spaced = self.keyboard.press("space", self.no_box_in_race)
                return self.spaced
            forward = self.steps(self.after, name)
            backward = self.steps({b: a for a, b in self.after.items()}, name)
            back = backward is not None and (forward is None or backward < forward)
            since = self.keyboard.press("shift+Tab" if back else "Tab", self.no_box_in_race)
            _, _, line, found = self.hear_in_race(r"^(\S+) push button$", since, "the name of the key Tab reached")
            reached = found.group(1)
            if self.focused is not None:
                if back:
                    self.after[reached] = self.focused
                else:
                    self.after[self.focused] = reached
            self.focused = reached
        raise Failure("Tab never reached the key %s" % name)

    def steps(self, after, name):
        """How many steps the chain `after` takes from the focused key to name, if it knows."""
        here, count = self.focused, 0
        while here in after and count < 40:
            here, count = after[here], count + 1
            if here == name:
                return count
        return None

    # ---- The race ----

    def elapsed(self):
        return time.monotonic() - self.started

    def lost(self, why, at=None):
        """The failure of a lost race, `at` (monotonic seconds) the moment it was heard lost."""
        at = time.monotonic() if at is None else at
        return Failure("lost the race: %d of 2 solved at %.0f s%s" % (self.solved, at - self.started, why))

    def hear_in_race(self, pattern, since, what):
        """hear() while the clock runs: a message box (the time-out) ends the race, and so does
        the time limit with its margin."""
        if self.started is None:
            return self.note(self.ear.hear(pattern, since, what))
        remaining = self.options.time_limit + RACE_MARGIN - self.elapsed()
        if remaining <= 0:
            raise self.lost("")
        try:
            self.ear.wait_for(what, lambda: self.ear.find(ALERT, self.race_from) or self.ear.find(pattern, since),
                              timeout=min(HEARING_TIMEOUT, remaining))
        except NotHeard as failure:
            raise self.lost(" (%s)" % failure) if self.elapsed() >= self.options.time_limit else failure
        self.no_box_in_race()
        return self.note(self.ear.find(pattern, since))

    def note(self, heard):
        self.acted_on.append(heard[2])
        return heard

    def hear_box(self, index):
        """What Orca says of the message box whose "alert" line is at index: all it says up to
        the box's button."""
        _, end, _, _ = self.ear.hear(BOX_BUTTON, index + 1, "the button of the message box")
        lines = self.ear.lines[index:end]
        words = " ".join(line.plain() for line in lines)
        self.heard_boxes.append((words, lines))
        self.acted_on.extend(lines)
        return words

    def welcome(self):
        self.ear.wait_for("the program on the accessibility bus", self.eyes.find_program, timeout=30)
        self.ear.hear("あなたのお名前は？", 0, "the welcome panel's name box", timeout=30)
        for letter in NAME:
            since = self.keyboard.press(letter)
            self.ear.hear("^%s$" % letter, since, "the echo of %r" % letter)
        since = self.keyboard.press("Return")
        self.ear.hear("^ぱるみん", since, "the window after the welcome panel closed")

    def start(self):
        since = self.press_key_of("スタート")
        self.started = self.keyboard.last
        self.race_from = since
        self.hear_in_race("ストップ$", since, "the start key become ストップ")

    def problem(self):
        """Draws a problem, answers it and checks it; returns the index of the first line after
        the check was pressed."""
        since = self.press_key_of("もんだい")
        try:
            _, _, line, found = self.hear_in_race(PROBLEM, since, "the problem")
            missed = line.cut_at is not None
        except NotHeard:
            if self.options.by_tab:
                raise
            missed = True
        if missed:
            # Orca stopped saying it, or never did: the where-am-I key says the last news again.
            since = self.keyboard.press(x_key_name(WHERE_AM_I), self.no_box_in_race)
            _, _, line, found = self.hear_in_race(PROBLEM, since, "the problem after %s" % WHERE_AM_I)
        first, word, second = int(found.group(1)), found.group(2), int(found.group(3))
        answer = str(OPERATIONS[word](first, second))
        for count in range(1, len(answer) + 1):
            typed = answer[-count:]  # ones first: each new digit goes to the left
            since = self.press_key_of(typed[0])
            # The time left may follow the answer's news ("こたえ 3、のこり 25びょう").
            self.hear_in_race("こたえ %s(、|$)" % typed, since, "the answer %s" % typed)
        since = self.press_key_of("こたえあわせ")
        _, _, line, found = self.hear_in_race("(せいかい|ざんねん)", since, "the verdict on %s" % answer)
        if found.group(1) != "せいかい":
            raise Failure("the program found %s wrong for %r: %r" % (answer, line.text, found.group(0)))
        self.solved += 1
        return since

    def message_boxes(self, since):
        """Hears the message boxes that come after the last check, each whole, and closes each
        with Return; the first must be the goal, and a later one the win. The run ends when the
        start key becomes もういちど."""
        while True:
            which, index, line, _ = self.ear.hear([ALERT, "もういちど$"], since,
                                                  "a message box or the end of the run")
            if which == 1:
                if not self.heard_boxes:
                    raise Failure("the run ended with no message box: %r" % line.text)
                return
            words = self.hear_box(index)
            if len(self.heard_boxes) == 1 and "ゴール" not in words:
                raise self.lost(": the first message box said %r" % words, at=line.arrived)
            if len(self.heard_boxes) > 1 and "あなたのかちです" in words:
                self.won = True
            self.ear.wait_for("the box's text said whole", self.ear.played_out, timeout=60)
            since = self.keyboard.press("Return")

    def where_am_i(self, since):
        """After the run: the where-am-I key says where the child is and the last message again."""
        self.ear.wait_for("the end of the run said", self.ear.played_out, timeout=60)
        since = self.keyboard.press(x_key_name(WHERE_AM_I))
        _, _, line, _ = self.ear.hear(r"2もんのうち 0もん できた。メッセージ ボーナス\d+えんゲット！", since,
                                      "where the child is, after %s" % WHERE_AM_I)
        self.acted_on.append(line)

    def play(self):
        self.welcome()
        if not self.options.by_tab:
            self.learn_keys()
            if WHERE_AM_I.lower() in self.orca_takes:
                raise Failure("the where-am-I key %s is Orca's own: %s" % (WHERE_AM_I, self.orca_takes[WHERE_AM_I.lower()]))
        self.start()
        while True:
            since = self.problem()
            if self.solved == 2:
                break
        self.message_boxes(since)
        self.where_am_i(since)

    # ---- The report ----

    def check_words(self):
        """Nothing Orca said is lost on the voice or chatter: no full-width digit (espeak-ng's
        Japanese voice says nothing for them) and no progress bar's percentage."""
        silent = [line.text for line in self.ear.lines if re.search("[０-９]", line.text)]
        if silent:
            raise Failure("Orca said numbers in full-width digits, which the voice does not speak: %s" % silent)
        chatter = [line.text for line in self.ear.lines if re.search(r"\d+ percent", line.text)]
        if chatter:
            raise Failure("Orca read out a bar's percentage: %s" % chatter)

    def check_boxes(self):
        """Every box the test saw was said whole by Orca, and Orca cut none of what it said of it
        before the child closed it."""
        seen = [text for _, text in self.eyes.boxes]
        print("message boxes seen on the accessibility bus: %s" % seen)
        print("message boxes heard: %s" % [words for words, _ in self.heard_boxes])
        if not seen:
            raise Failure("no message box was seen on the accessibility bus")
        for text in seen:
            said = next((lines for words, lines in self.heard_boxes if text in words), None)
            if said is None:
                raise Failure("the box %r was not said whole (heard: %s)" % (text, [w for w, _ in self.heard_boxes]))
            for line in said:
                if line.cut_at is not None:
                    raise Failure("Orca stopped saying %r of the box %r after %.1f of %.1f s"
                                  % (line.text, text, line.cut_at - line.start, line.end - line.start))

    def check_spoken(self):
        """Every line the child went by was sent to this lane's speech-dispatcher to be spoken,
        not only written in Orca's log."""
        sent = texts_sent_to_speech(self.options.speechd_log)
        unsent = [line.text for line in self.acted_on if line.text not in sent]
        if unsent:
            raise Failure("Orca logged lines that speech-dispatcher was never given: %s" % unsent)

    def print_heard(self):
        first = self.ear.lines[0].arrived if self.ear.lines else 0
        print("Orca said (the time of day Orca logged, seconds since its first words, the line):")
        for line in self.ear.lines:
            cut = "  [cut after %.1f s]" % (line.cut_at - line.start) if line.cut_at is not None else ""
            print("  %s %6.1f  %s%s" % (line.stamp, line.arrived - first, line.text, cut))
        for seen_at, text in self.eyes.boxes:
            print("message box seen at %.1f s: %s" % (seen_at - first, text))
        if self.started is not None:
            print("the run: %d of 2 solved; the last key %.1f s after the start key"
                  % (self.solved, self.keyboard.last - self.started))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--log", required=True, help="Orca's debug log")
    parser.add_argument("--speechd-log", required=True, help="the log of the speech-dispatcher Orca speaks to")
    parser.add_argument("--program-pid", required=True, type=int)
    parser.add_argument("--orca-bindings", required=True, help="the command that lists Orca's key bindings")
    parser.add_argument("--by-tab", action="store_true", help="reach each key with Tab and press it with Space")
    parser.add_argument("--time-limit", type=int, default=TIME_LIMIT,
                        help="the program's time limit in seconds, when the lane set one (default: %(default)s)")
    options = parser.parse_args()
    child = Child(options)
    try:
        child.play()
        child.check_boxes()
        child.check_spoken()
        child.check_words()
    except Failure as failure:
        child.ear.poll()
        child.print_heard()
        print("FAIL: %s" % failure, file=sys.stderr)
        return 1
    child.print_heard()
    if not child.won:
        print("FAIL: the run reached the goal but was not won (no あなたのかちです)", file=sys.stderr)
        return 1
    print("PASS: won a run with Orca, hearing every message box whole")
    return 0


if __name__ == "__main__":
    sys.exit(main())
