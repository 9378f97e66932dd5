"""Starts Orca (Debian's orca package) the way /usr/bin/orca does, for one test's private
desktop, with two differences: the debug log is line-buffered, so that each spoken line is in
the file as soon as Orca has sent it to speech, and no other Orca is looked for, killed or
refused by its process name (/usr/bin/orca's --replace kills every "orca" of the user, and
without it /usr/bin/orca refuses to start beside another: either would upset a test running in
parallel). The process keeps its own name.

    orca_launcher.py run PREFS_DIR DEBUG_LOG
        runs Orca with its preferences in PREFS_DIR until it is stopped (SIGTERM)
    orca_launcher.py bindings PREFS_DIR
        prints the key bindings of Orca's script for Qt programs, one a line:
        "<keysym> <modifier mask> <modifiers> <description>" (the masks in hexadecimal; bit
        MODIFIER_ORCA, 1 << 8, is Orca's own modifier)

The settings are the ones the test depends on, given to Orca's settings manager the way
/usr/bin/orca gives it its --enable and --disable options: speech on, through speech-dispatcher
and its espeak-ng module, the desktop key layout, no tutorial messages.

Run with Debian's python3, which has pyatspi and Orca's modules."""

import sys

sys.path.insert(1, "/usr/lib/python3/dist-packages")

SETTINGS = {
    "enableSpeech": True,
    "speechServerFactory": "orca.speechdispatcherfactory",
    "speechServerInfo": ["espeak-ng", "espeak-ng"],
    "enableTutorialMessages": False,
}


def activate_settings(prefs_dir):
    from orca import settings
    from orca import settings_manager

    manager = settings_manager.getManager()
    manager.activate(prefs_dir, dict(SETTINGS, keyboardLayout=settings.GENERAL_KEYBOARD_LAYOUT_DESKTOP))
    sys.path.insert(0, manager.getPrefsDir())
    return manager


def run(prefs_dir, debug_log):
    from orca import debug

    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_log, "w", buffering=1, encoding="utf-8")

    import gi

    gi.require_version("Gdk", "3.0")
    from gi.repository import Gdk

    if Gdk.Display.get_default() is None:
        print("orca_launcher: no display to start Orca on", file=sys.stderr)
        return 1

    debug.println(debug.LEVEL_INFO, "INFO: Preparing to launch (test launcher).", True)
    from orca import orca

    activate_settings(prefs_dir)
    debug.println(debug.LEVEL_INFO, "INFO: About to launch Orca.", True)
    return orca.main()


def bindings(prefs_dir):
    activate_settings(prefs_dir)
    from orca.scripts.toolkits.Qt import script

    for binding in script.Script(None).getKeyBindings().keyBindings:
        print("%s %x %x %s" % (binding.keysymstring, binding.modifier_mask, binding.modifiers,
                               binding.description().replace("\n", " ")))
    return 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "run":
        return run(sys.argv[2], sys.argv[3])
    if len(sys.argv) == 3 and sys.argv[1] == "bindings":
        return bindings(sys.argv[2])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
