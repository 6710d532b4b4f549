#!/usr/bin/python3
"""Reads the Qt window's state through the accessibility bus, for the
scenario driver: which control has the keyboard focus, a control's text, the
error box's message. Controls are named by the window definition: each is
found at its defined place in the window (see control_table), in the
window's own pixels whatever the display's scale.

Usage: qt_probe.py <control table file> <window caption>
Then one request a line on standard input, one answer a line on standard output:
  focus        the focused control's name (RadioGroup1.0 for an item), or "-"
  text NAME    the text of that edit, label or of the length control
  box          the message of the error box shown, its line breaks as "\\n", or
               "-" when there is none
  line N       the participant screen's Nth line from the top (1 the
               instruction, 2 the progress): "LEFT TOP WIDTH HEIGHT TEXT", its
               box on the screen in the window's own pixels; "-" when none
  press TEXT   presses the shown box's button captioned TEXT: "pressed", or "-"
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def load_controls(path):
    places = {}
    with open(path, encoding="utf-8") as table:
        for line in table:
            name, kind, left, top, width, height, _tab = line.split()
            # The parts ("SpinEdit1.up") are found through their controls.
            if "." not in name:
                places[(int(left), int(top))] = (name, kind)
    return places


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "muller-lyer":
            return app
    return None


def top_levels(app):
    return [app.get_child_at_index(i) for i in range(app.get_child_count())]


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


class Probe:
    def __init__(self, places, caption):
        self.places = places
        self.caption = caption
        self.kinds = {name: kind for name, kind in places.values()}
        self.cached_main = None
        self.process = None
        self.cached = []

    def window(self):
        app = application()
        if app is None:
            return None, []
        self.process = app.get_process_id()
        windows = top_levels(app)
        # The participant screen shows under the window's caption while the
        # window behind it stays hidden.
        captioned = [w for w in windows if w.get_name() == self.caption]
        showing = [w for w in captioned if w.get_state_set().contains(Atspi.StateType.SHOWING)]
        main = (showing or captioned or [None])[0]
        return main, [w for w in windows if w.get_name() != self.caption]

    def named(self):
        """(name, accessible) of every control and radio item of the window;
        the window's children stay while it lives."""
        main, _ = self.window()
        if main is None:
            return []
        if self.process == self.cached_main and self.cached:
            return self.cached
        origin = main.get_extents(Atspi.CoordType.SCREEN)
        found = []
        for child in children(main):
            box = child.get_extents(Atspi.CoordType.SCREEN)
            place = (box.x - origin.x, box.y - origin.y)
            if place not in self.places:
                continue
            name, kind = self.places[place]
            found.append((name, child))
            if kind == "radio-group":
                for index, item in enumerate(children(child)):
                    found.append((f"{name}.{index}", item))
        self.cached_main, self.cached = self.process, found
        return found

    def focus(self):
        focused = [name for name, node in self.named()
                   if self.kinds.get(name.split(".")[0]) not in ("label", "image")
                   and node.get_state_set().contains(Atspi.StateType.FOCUSED)]
        # A radio item rather than its group, should both say so.
        return max(focused, key=len) if focused else "-"

    def text(self, wanted):
        for name, node in self.named():
            if name == wanted:
                # A label offers no text interface: its name is its text.
                if self.kinds.get(name) == "label":
                    return node.get_name()
                count = Atspi.Text.get_character_count(node)
                return Atspi.Text.get_text(node, 0, count)
        return "-"

    def box_nodes(self):
        """Every node of the box shown, breadth first; none without a box."""
        _, others = self.window()
        for window in others:
            if not window.get_state_set().contains(Atspi.StateType.SHOWING):
                continue
            found, pending = [], children(window)
            while pending:
                node = pending.pop(0)
                found.append(node)
                pending.extend(children(node))
            return found
        return []

    def box(self):
        for node in self.box_nodes():
            if node.get_role() == Atspi.Role.LABEL and node.get_name():
                return node.get_name().replace("\n", "\\n")
        return "-"

    def press(self, caption):
        for node in self.box_nodes():
            if node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name().replace("&", "") == caption:
                Atspi.Action.do_action(node, 0)
                return "pressed"
        return "-"

    def line(self, number):
        main, _ = self.window()
        if main is None:
            return "-"
        lines = []
        for child in children(main):
            if child.get_role() == Atspi.Role.LABEL:
                box = child.get_extents(Atspi.CoordType.SCREEN)
                lines.append((box.y, box.x, box.width, box.height, child.get_name()))
        lines.sort()
        if not 1 <= number <= len(lines):
            return "-"
        y, x, width, height, text = lines[number - 1]
        return f"{x} {y} {width} {height} {text}"


def main():
    probe = Probe(load_controls(sys.argv[1]), sys.argv[2])
    for request in sys.stdin:
        words = request.rstrip("\n").split(" ", 1)
        try:
            if words[0] == "focus":
                answer = probe.focus()
            elif words[0] == "text":
                answer = probe.text(words[1])
            elif words[0] == "box":
                answer = probe.box()
            elif words[0] == "line":
                answer = probe.line(int(words[1]))
            elif words[0] == "press":
                answer = probe.press(words[1])
            else:
                answer = "? " + request.strip()
        except Exception as error:  # the window may be going away
            answer = f"? {error}"
        print(answer.replace("\n", " "), flush=True)


if __name__ == "__main__":
    main()
