# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# A screen reader's view of the program through AT-SPI: the commands by their actions, a whole game
# played by actions and heard through its announcements, then Quit. Run by atspi.sh.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

TIMEOUT = 20.0
program = sys.argv[1]
opened_file = os.environ["OPENED"]
pace = float(os.environ.get("PACE", "0"))  # seconds to let a screen reader catch up after each press
reader_log = os.environ.get("ORCA_LOG")  # a screen reader is starting, writing there
heard = []  # the notifications a screen reader speaks, in order
shown = []  # (role, name) of everything shown, in order
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)
    return condition


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, predicate, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        value = predicate()
        if value:
            return value
        time.sleep(0.01)
    raise SystemExit("FAIL: timed out waiting for " + what)


def on_showing(event):
    # What Orca speaks: a notification that is shown.
    try:
        if event.detail1 == 1:
            shown.append((event.source.getRole(), event.source.name))
            if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                heard.append(event.source.name)
    except Exception:  # a source gone meanwhile is not ours to judge
        pass


def children(node):
    found = (node.getChildAtIndex(i) for i in range(node.childCount))
    return [child for child in found if child is not None]  # a window being closed may leave a gap


def descendants(node):
    found = []
    for child in children(node):
        found += [child] + descendants(child)
    return found


def states(node):
    return node.getState()


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def press(node, settle_after=True):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if not check("Press" in names, "%s offers Press (it offers %s)" % (node.name, names)):
        raise SystemExit(1)
    action.doAction(names.index("Press"))
    if settle_after:
        settle(pace)


def settle(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        time.sleep(0.01)


def opened():
    try:
        with open(opened_file) as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == "Quillowin":
            return app
    return None


def one(nodes, what):
    check(len(nodes) == 1, "one %s (found %d)" % (what, len(nodes)))
    return nodes[0]


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")


def reader_listens():
    # A screen reader listens for window events; this test does not.
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, None, 0, 5000).unpack()[0]
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    bus = Gio.DBusConnection.new_for_address_sync(address, flags)
    events = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                           "GetRegisteredEvents", None, None, 0, 5000).unpack()[0]
    bus.close_sync()
    return any(event[1].lower().startswith("window:") for event in events)


if reader_log:
    wait_for("the screen reader", reader_listens, timeout=30)
game = subprocess.Popen([program])
try:
    app = wait_for("the program on the accessibility bus", find_app)
    frame = wait_for("the game window", lambda: [w for w in children(app) if w.name == "The Quillowin"])[0]
    check(frame.getRole() == pyatspi.ROLE_FRAME, "the game window is a frame, not a " + frame.getRoleName())

    controls = descendants(frame)
    by_name = lambda name, role: [c for c in controls if c.name == name and c.getRole() == role]
    shuffle = one(by_name("Shuffle", pyatspi.ROLE_PUSH_BUTTON), "Shuffle button")
    about = one(by_name("About...", pyatspi.ROLE_PUSH_BUTTON), "About... button")
    quit_ = one(by_name("Quit", pyatspi.ROLE_PUSH_BUTTON), "Quit button")
    link = one([c for c in controls if c.getRole() == pyatspi.ROLE_LINK], "web link")
    one(by_name("Quit at once", pyatspi.ROLE_PUSH_BUTTON), "hidden quit button")
    covers = [c for c in controls if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name.startswith("Cell ")]
    tiles = [c for c in controls if c.getRole() == pyatspi.ROLE_IMAGE]
    check(len(covers) == 16, "16 covers (found %d)" % len(covers))
    # The store of pictures is never on screen and not in the tree: the images are the 16 tiles.
    check(len(tiles) == 16, "16 images, the tiles (found %d)" % len(tiles))
    tile_of = {t.description: t for t in tiles}
    tiles = [tile_of[c.name] for c in covers]  # tiles[i] lies under covers[i]
    check(not any(showing(t) or t.name for t in tiles), "covered tiles are not showing and tell nothing")

    # The web link, then About... with its banner, then OK.
    press(link)
    wait_for("the link to open the web address", lambda: len(opened()) == 1)
    about_windows = lambda: [w for w in children(app) if w.name == "About The Quillowin"]
    press(about)
    dialog = wait_for("the About window", about_windows)[0]
    check(dialog.getRole() == pyatspi.ROLE_DIALOG, "the About window is a dialog, not a " + dialog.getRoleName())
    check("simple matchup game" in dialog.description, "the About window describes the game: %r" % dialog.description)
    settle(8 * pace)  # a reader says all of it while the window is there to be read
    banner = one([c for c in descendants(dialog) if c.getRole() == pyatspi.ROLE_LINK], "banner link")
    press(banner)
    wait_for("the banner to open the web address", lambda: len(opened()) == 2)
    check(opened() == [os.environ["QUILLOWIN_WEB_URL"]] * 2, "both open the address: %s" % opened())
    press(one([c for c in descendants(dialog) if c.name == "OK"], "OK button"))
    wait_for("the About window to close", lambda: not about_windows())

    # Shuffle deals again: an opened tile is covered once more.
    press(covers[0])
    wait_for("the first tile to open", lambda: tiles[0].name and showing(tiles[0]))
    check(heard == [tiles[0].name], "the opened picture is announced: %s" % heard)
    press(shuffle)
    wait_for("Shuffle to cover the tile again", lambda: not tiles[0].name and showing(covers[0]))
    del heard[:]

    # A whole game, by actions, remembering what the announcements and the tiles said.
    known = {}  # cell -> picture, for cells not yet paired
    paired = set()
    turns = []  # (cell, picture, second pick?)

    def turn(cell, second):
        count = len(heard)
        press(covers[cell], settle_after=False)
        wait_for("announcement of cell %d" % cell, lambda: len(heard) > count)
        said = heard[-1]
        picture = said.split(":")[0]
        name = tiles[cell].name
        if not (second and "no pair" in said and not name):  # unless the pause has covered it again
            won = "Points!" in said  # the score has replaced the board
            check(name == picture and (showing(tiles[cell]) or won),
                  "opened tile %d is a showing image named %r, as announced: %r" % (cell, name, said))
        turns.append((cell, picture, second))
        settle(pace)
        return picture

    while len(paired) < 16:
        open_cells = [c for c in range(16) if c not in paired]
        pairs_known = [c for c in open_cells if c in known
                       and any(d != c and known.get(d) == known[c] for d in open_cells)]
        first = pairs_known[0] if pairs_known else next(c for c in open_cells if c not in known)
        known[first] = turn(first, False)
        match = [c for c in open_cells if c != first and known.get(c) == known[first]]
        second = match[0] if match else next(c for c in open_cells if c != first and c not in known)
        known[second] = turn(second, True)
        said = heard[-1]
        if known[second] == known[first]:
            paired |= {first, second}
            check("a pair" in said and "%d of 8 pairs found" % (len(paired) // 2) in said, "pair: %r" % said)
        else:
            check("no pair" in said and "%d of 8 pairs found" % (len(paired) // 2) in said, "mismatch: %r" % said)
            wait_for("the pause to cover both again",
                     lambda: all(showing(covers[c]) and states(covers[c]).contains(pyatspi.STATE_SENSITIVE)
                                 for c in (first, second)))
            # Heard while the second picture was on screen, before its cover came back.
            recovered = (pyatspi.ROLE_PUSH_BUTTON, covers[second].name)
            check(recovered in shown and shown.index((pyatspi.ROLE_NOTIFICATION, said)) < shown.index(recovered),
                  "a mismatch is announced before the pause ends")
            del shown[:]
            check(not tiles[second].name, "a covered tile tells nothing again")

    check(len(heard) == len(turns), "one announcement a turn (%d for %d turns)" % (len(heard), len(turns)))
    check("You Scored:" in heard[-1] and "Points!" in heard[-1], "the last announcement has the score: %r" % heard[-1])
    score = [c for c in descendants(frame) if c.getRole() == pyatspi.ROLE_LABEL and "Points!" in c.name]
    check(len(score) == 1 and showing(score[0]), "the score line is showing")
    print("heard, in order:", *heard, sep="\n  ", flush=True)
    if "HEARD" in os.environ:
        with open(os.environ["HEARD"], "w") as f:
            f.write("".join(message + "\n" for message in heard))
    settle(4 * pace)

    # Quit ends the program at once.
    try:
        press(quit_)
    except Exception:  # the program may be gone before it answers
        pass
    try:
        check(game.wait(timeout=TIMEOUT) == 0, "Quit ends the program with status 0")
    except subprocess.TimeoutExpired:
        check(False, "Quit ends the program")
finally:
    if game.poll() is None:
        game.kill()
        game.wait()

sys.exit(1 if failures else 0)
