"""Reads a program's windows through AT-SPI as a screen reader does.

Every button, text box, list and label on the screen must have a role and a non-empty name
that is not a bare control name; then a scenario sets texts, picks list entries, presses buttons
and answers prompts through the accessible interfaces, reads the results and the descriptions of
the content pictures back, and the windows it opened are checked for names as well. Run with
Debian's python3 (pyatspi).
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

CHECKED_ROLES = {"push button", "text", "combo box", "label", "frame", "dialog"}
BARE_NAME = re.compile(r"^(Form|Command|Text|Combo|Label|Frame|Picture|Image|Shape|Line|Dialog|OKButton)\d*$")

# name -> steps; a step is (action, accessible name, value):
#   set       types a text into the named box through its editable-text interface
#   focus     moves the keyboard focus to the named control
#   press     presses the named button through its action interface
#   pick      focuses the named list and steps down it from the keyboard `value` times
#   expect    the named control reads exactly `value`
#   contains  the named control (no name: any label) reads a text containing `value`
#   describes the accessible description of the named control contains `value`
#   answer    answers the open input prompt with `value` (empty: Cancel)
SCENARIOS = {
    "Tavelo": [
        ("describes", "Formula ukupnog otpora", "jedan kroz R jednako je jedan kroz R1 plus jedan kroz R2"),
        ("describes", "Formula ukupne struje", "I jednako je I1 plus I2"),
        ("set", "Napon izvora U u voltima", "10"),
        ("set", "Otpor R1 u omima", "3"),
        ("set", "Otpor R2 u omima", "7"),
        ("press", "Racunaj", None),
        ("expect", "Ukupna struja I u amperima", "4.761"),
        ("expect", "Struja I1 u amperima", "3.333"),
        ("expect", "Struja I2 u amperima", "1.428"),
        ("expect", "Ukupni otpor R u omima", "2.1"),
    ],
    # The same program on a desktop in English: what a screen reader says is English.
    "Tavelo@en": [
        ("describes", "Formula of the total resistance", "one over R equals one over R1 plus one over R2"),
        ("describes", "Formula of the total current", "I equals I1 plus I2"),
        ("set", "Source voltage U in volts", "10"),
        ("set", "Resistance R1 in ohms", "3"),
        ("set", "Resistance R2 in ohms", "7"),
        ("press", "Calculate", None),
        ("expect", "Total current I in amperes", "4.761"),
        ("expect", "Current I1 in amperes", "3.333"),
        ("expect", "Current I2 in amperes", "1.428"),
        ("expect", "Total resistance R in ohms", "2.1"),
    ],
    "vovezuzod": [
        ("pick", "Boja prvog prstena", 3),
        ("pick", "Boja drugog prstena", 8),
        ("pick", "Boja trećeg prstena", 3),
        ("pick", "Boja četvrtog prstena", 1),
        ("press", "Računaj", None),
        ("contains", None, "Otpornik na slici ima vrijednost od 2.7 kiloom"),
    ],
    "Quillet": [
        ("focus", "BINARNI U DEKADNI", None),
        ("describes", "Uputa", "Odaberite opciju"),
        ("describes", "Formula binarnog broja", "puta 2 na"),
        ("press", "BINARNI U DEKADNI", None),
        ("set", "Binarni broj", "101011"),
        ("press", "Računaj", None),
        ("describes", "Dekadna vrijednost", "43"),
        ("describes", "Ispisani postupak", "43"),
    ],
    "Lirof": [
        ("describes", "Provjera dekadnog broja 124", "124"),
        ("press", "binarni u dekadni", None),
        ("describes", "Binarni broj 101011 pretvoren u dekadni", "43"),
        ("press", "oktalni u dekadni", None),
        ("describes", "Oktalni broj 124 pretvoren u dekadni", "84"),
        ("press", "hexadecimalni u dekadni", None),
        ("describes", "Heksadecimalni broj 12B pretvoren u dekadni", "299"),
        ("press", "A KAKO DA PRETVORIMO BROJ IZ DEKADNOG SISTEMA U NEKI DRUGI ?", None),
        ("press", "DEKADNI U BINARNI", None),
        ("describes", "Dekadni broj 123 pretvoren u binarni uzastopnim dijeljenjem sa 2", "1111011"),
        ("press", "DEKADNI U HEKSADECIMALNI", None),
        ("describes", "Dekadni broj 123 pretvoren u heksadecimalni uzastopnim dijeljenjem sa 16", "7B"),
    ],
    "Wembro": [
        ("press", "Unos otpora", None),
        ("answer", None, "6"),
        ("answer", None, "3"),
        ("answer", None, ""),
        ("describes", "Ukupni otpor", "2"),
    ],
    # Series 2 of binary numbers alone starts with 10 to binary: a malformed answer, then a wrong one.
    "Vjezbe": [
        ("set", "Ime i prezime", "Ana Anić"),
        ("press", "Moji rezultati: sačuvane serije i napredak", None),
        ("contains", None, "Rezultati: Ana Anić"),
        ("contains", None, "Još nema sačuvanih serija."),
        ("describes", "Udio tačnih odgovora po temama", "Binarni brojevi: nije vježbano"),
        ("press", "Zatvori moje rezultate", None),
        ("set", "Broj ili kod serije", "2"),
        ("press", "Radni listovi i rješenja za štampu", None),
        ("contains", None, "Grupa B:"),
        ("press", "Zatvori radne listove", None),
        ("press", "1. Boje u vrijednost", None),
        ("press", "2. Vrijednost u boje", None),
        ("press", "3. Paralelna veza", None),
        ("press", "4. Kirchhoffova pravila", None),
        ("press", "6. Oktalni brojevi", None),
        ("press", "7. Heksadecimalni brojevi", None),
        ("press", "Počni seriju", None),
        ("describes", "Binarni broj", "Pretvorite dekadni broj 10 u binarni."),
        ("set", "Binarni broj", "12"),
        ("press", "Provjeri odgovor", None),
        ("contains", None, "Binarni broj ima samo cifre 0 i 1."),
        ("set", "Binarni broj", "11"),
        ("press", "Provjeri odgovor", None),
        ("describes", "Ocjena odgovora", "Netačno. Tačan odgovor: 1010"),
        ("describes", "Dalje", "Netačno. Tačan odgovor: 1010"),
        ("describes", "Postupak rješenja", "10 : 2 = 5 (0)"),
        ("describes", "Postupak rješenja", "Ostatke prepišemo odozdo prema gore."),
        ("contains", None, "Tačno: 0 od 1"),
        ("press", "Dalje", None),
        ("contains", None, "Zadatak 2 od 10"),
    ],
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


def by_name(app, name, seconds=5):
    # A control shown by the step before may take a moment to reach the bus.
    deadline = time.time() + seconds
    while True:
        for node in walk(app):
            if node.name == name and showing(node):
                return node
        if time.time() > deadline:
            raise AssertionError(f"nothing named {name!r} is on the screen")
        time.sleep(0.1)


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


def wait_for(what, read, check, seconds=5):
    deadline = time.time() + seconds
    got = read()
    while not check(got) and time.time() < deadline:
        time.sleep(0.05)
        got = read()
    if not check(got):
        raise AssertionError(f"{what} reads {got!r}")
    return got


def prompt_box(app, seconds=5):
    """The open input prompt's text box: the one showing text box inside a dialog."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        for node in walk(app):
            if node.getRoleName() == "dialog" and showing(node):
                for inner in walk(node):
                    if inner.getRoleName() == "text" and showing(inner):
                        return node, inner
        time.sleep(0.05)
    raise AssertionError("no input prompt is open")


def answer(app, value):
    dialog, box = prompt_box(app)
    seen, problems = check_names(dialog)
    if problems:
        raise AssertionError("the prompt: " + "; ".join(problems))
    if value:
        box.queryEditableText().setTextContents(value)
    wanted = "OK" if value else "Odustani"
    for node in walk(dialog):
        if node.getRoleName() == "push button" and node.name.replace("&", "") == wanted:
            press(node)
            break
    else:
        raise AssertionError(f"the prompt has no {wanted} button")
    # The next prompt is a new dialog; wait until this one has gone.
    wait_for("the answered prompt", lambda: showing(dialog), lambda shown: not shown)


def label_with(app, value):
    for node in walk(app):
        if node.getRoleName() == "label" and showing(node) and value in text_of(node):
            return text_of(node)
    return ""


def pick(node, steps):
    node.queryComponent().grabFocus()
    wait_for(node.name, lambda: node.getState().contains(pyatspi.STATE_FOCUSED), bool)
    for _ in range(steps):
        pyatspi.Registry.generateKeyboardEvent(116, None, pyatspi.KEY_PRESSRELEASE)  # Down
        time.sleep(0.05)


def run_scenario(app, steps):
    for action, name, value in steps:
        if action == "answer":
            answer(app, value)
            print(f"  answered the prompt with {value!r}")
            continue
        if action == "contains" and name is None:
            got = wait_for(repr(value), lambda: label_with(app, value), bool)
            print(f"  a label reads {got!r}")
            continue
        node = by_name(app, name)
        if action == "set":
            node.queryEditableText().setTextContents(value)
        elif action == "press":
            press(node)
        elif action == "focus":
            node.queryComponent().grabFocus()
        elif action == "pick":
            pick(node, value)
            print(f"  {name}: {text_of(node)!r}")
        elif action == "expect":
            wait_for(repr(name), lambda: text_of(node), lambda got: got == value)
            print(f"  {name}: {value!r}")
        elif action == "contains":
            got = wait_for(repr(name), lambda: text_of(node), lambda got: value in got)
            print(f"  {name}: {got!r}")
        elif action == "describes":
            got = wait_for(f"the description of {name!r}", lambda: node.description or "", lambda got: value in got)
            print(f"  {name} is described as {got!r}")
        time.sleep(0.05)


def main():
    program = sys.argv[1]
    name = os.path.basename(program)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=env)
    try:
        app = find_application(name)
        time.sleep(0.5)
        first, problems = check_names(app)
        if problems:
            raise AssertionError("; ".join(problems))
        # A program started in one of its other languages (LANGUAGE=en) runs that language's scenario.
        language = os.environ.get("LANGUAGE", "")
        run_scenario(app, SCENARIOS[f"{name}@{language}"] if language else SCENARIOS.get(name, []))
        # The windows the scenario opened are read as well.
        seen, problems = check_names(app)
        if problems:
            raise AssertionError("after the scenario: " + "; ".join(problems))
        print(f"{name}: {first} controls on the screen at the start and {seen} after the scenario, "
              "each with a role and a name; scenario passed")
    finally:
        process.terminate()
        process.wait(timeout=10)


if __name__ == "__main__":
    main()
