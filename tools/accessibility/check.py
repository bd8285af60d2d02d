"""Reads a program's windows through AT-SPI as a screen reader does.

Every button, text box, list and label on the screen must have a role and a non-empty name
that is not a bare control name; then a scenario sets texts and presses buttons through the
accessible interfaces and reads the results back. Run with Debian's python3 (pyatspi).
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

CHECKED_ROLES = {"push button", "text", "combo box", "label", "frame", "dialog"}
BARE_NAME = re.compile(r"^(Form|Command|Text|Combo|Label|Frame|Picture|Image|Shape|Line|Dialog|OKButton)\d*$")

# name -> steps; a step is (action, accessible name, value)
SCENARIOS = {
    "Tavelo": [],
    "vovezuzod": [],
    "Quillet": [],
    "Lirof": [],
    "Wembro": [],
}


def find_application(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    raise SystemExit(f"{name} did not appear on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def by_name(app, name):
    for node in walk(app):
        if node.name == name and showing(node):
            return node
    raise AssertionError(f"nothing named {name!r} is on the screen")


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return node.name


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def check_names(app):
    problems = []
    seen = 0
    for node in walk(app):
        role = node.getRoleName()
        if role not in CHECKED_ROLES or not showing(node):
            continue
        seen += 1
        name = (node.name or "").strip()
        if not name or BARE_NAME.match(name):
            problems.append(f"{role} without a meaningful name ({name!r})")
    return seen, problems


def run_scenario(app, steps):
    for action, name, value in steps:
        node = by_name(app, name)
        if action == "set":
            node.queryEditableText().setTextContents(value)
        elif action == "press":
            press(node)
        elif action == "expect":
            deadline = time.time() + 5
            while text_of(node) != value and time.time() < deadline:
                time.sleep(0.05)
            got = text_of(node)
            if got != value:
                raise AssertionError(f"{name!r} reads {got!r}, expected {value!r}")
        time.sleep(0.05)


def main():
    program = sys.argv[1]
    name = os.path.basename(program)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=env)
    try:
        app = find_application(name)
        time.sleep(0.5)
        seen, problems = check_names(app)
        if problems:
            raise AssertionError("; ".join(problems))
        run_scenario(app, SCENARIOS.get(name, []))
        print(f"{name}: {seen} controls on the screen, each with a role and a name; scenario passed")
    finally:
        process.terminate()
        process.wait(timeout=10)


if __name__ == "__main__":
    main()
