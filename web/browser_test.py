#!/usr/bin/python3
"""The practice's web page in Debian's Chromium, headless, driven by Selenium: whole series by
keyboard and by clicks with right, wrong and malformed answers, each task, verdict, score and
summary held to the desktop's listing of the same series (`Vjezbe --rjesenja`); the same on a
phone's width served over HTTP; refusals at the start; no request after the page has loaded and
no console error.

Usage: web/browser_test.py SITE_FOLDER PATH/TO/Vjezbe"""

import functools
import http.server
import json
import os
import re
import subprocess
import sys
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

SITE = VJEZBE = None
SITE_FILES = {"index.html", "style.css", "page.js", "vjezbe.js"}


def listing(*arguments):
    """The desktop's listing: the code, and each task's sentence with its right answer."""
    lines = subprocess.run([VJEZBE, "--rjesenja", *arguments], check=True, capture_output=True,
                           text=True).stdout.splitlines()
    code = re.search(r"\(kod ([A-Z0-9]+)\)", lines[0]).group(1)
    tasks = []
    for line in lines[3:]:
        if line.startswith("   Odgovor: "):
            tasks[-1]["answer"] = line[len("   Odgovor: "):]
        else:
            tasks.append({"sentence": line.split(". ", 1)[1]})
    return code, tasks


def plain(text):
    return text.replace("\u00a0", " ")


class Page:
    """One browser on the page, at a width, with what it logs."""

    def __init__(self, url, width, height):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                         f"--window-size={width},{height}", "--lang=bs"):
            options.add_argument(argument)
        if width < 500:  # narrower than a headless window goes: a phone's screen, emulated
            options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
                "width": width, "height": height, "pixelRatio": 2.0, "touch": True}})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.get(url)
        WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script("return document.body.hasAttribute('data-ready')"))
        self.requests_at_load = self.requests()

    def requests(self):
        """The URLs the browser has asked for since the last call."""
        return [message["params"]["request"]["url"]
                for entry in self.driver.get_log("performance")
                for message in [json.loads(entry["message"])["message"]]
                if message["method"] == "Network.requestWillBeSent"]

    def find(self, id_):
        return self.driver.find_element(By.ID, id_)

    def text(self, id_):
        return self.find(id_).text

    def active(self):
        return self.driver.switch_to.active_element

    def fields(self):
        """The answer's rows, in order: each with its input, label and hint."""
        rows = []
        for row in self.driver.find_elements(By.CSS_SELECTOR, "#fields .field"):
            control = row.find_element(By.CSS_SELECTOR, "input, select")
            rows.append({"input": control, "id": control.get_attribute("id"),
                         "label": row.find_element(By.TAG_NAME, "label").text,
                         "hint": row.find_element(By.CLASS_NAME, "hint")})
        return rows

    def close(self):
        self.driver.quit()


def answers_for(rows, right_answer, wrong):
    """What to type or pick in each row: the listing's right answer split over the fields, or a
    wrong one. A typed row gets text, a list the index of its entry."""
    parts = [re.sub(r"^[^=]*= ", "", part) for part in plain(right_answer).split(", ")]
    lists = [row for row in rows if row["input"].tag_name == "select"]
    if len(lists) == 4:  # the four bands, each named in the answer
        parts = [None] * (len(rows) - 4) + parts
    chosen = []
    for row, part in zip(rows, parts):
        if row["input"].tag_name == "select":
            entries = [plain(option.get_attribute("textContent"))
                       for option in row["input"].find_elements(By.TAG_NAME, "option")]
            index = entries.index(part)
            chosen.append(("pick", (index + 1) % len(entries) if wrong else index))
        else:
            chosen.append(("type", ("2" if part.split(" ")[0] == "1" else "1") if wrong else part))
    return chosen


class Series(unittest.TestCase):
    def assert_clean(self, page):
        errors = [entry for entry in page.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [], "console errors")
        later = page.requests()
        self.assertEqual(later, [], "requests after load")
        for url in page.requests_at_load:
            self.assertTrue(url.startswith("data:") or url.rsplit("/", 1)[-1] in SITE_FILES, url)

    def assert_fits(self, page):
        """Nothing wider than the screen, and every control large enough for a finger."""
        self.assertLessEqual(page.driver.execute_script("return document.documentElement.scrollWidth"),
                             page.driver.execute_script("return window.innerWidth"), "nothing wider than the screen")
        small = page.driver.execute_script("""
            return [...document.querySelectorAll('button, select, input[type=text]')]
              .filter(c => c.offsetParent && c.getBoundingClientRect().height < 44).map(c => c.id)""")
        self.assertEqual(small, [], "controls lower than 44 px")

    def play(self, page, tasks, policy, by_keyboard):
        """Answers every task of a pass as `policy` says (right, wrong, or malformed then right),
        holding each step to the listing; returns the wrongly answered tasks."""
        missed = []
        for i, task in enumerate(tasks):
            self.assertEqual(page.text("progress"), f"Zadatak {i + 1} od {len(tasks)}")
            self.assertEqual(plain(page.text("sentence")), plain(task["sentence"]))
            rows = page.fields()
            self.assertEqual(page.active(), rows[0]["input"], "the first field has the focus")
            if task["sentence"].startswith("Odredite vrijednost i toleranciju"):
                bands = re.search(r"s trakama (.*)\.$", plain(task["sentence"])).group(1).replace(" i ", ", ")
                self.assertEqual(plain(page.text("resistorWords") or
                                       page.find("resistorWords").get_attribute("textContent")),
                                 f"Otpornik s trakama: {bands}")
            how = policy(i)
            score_before = page.text("score")
            if how == "malformed":
                self.malformed(page, rows, score_before, by_keyboard)
            wrong = how == "wrong"
            self.enter(page, rows, answers_for(rows, task["answer"], wrong), by_keyboard)
            verdict = plain(page.text("verdict"))
            self.assertEqual(verdict, "Netačno. Tačan odgovor: " + plain(task["answer"]) if wrong else "Tačno!")
            self.assertEqual(page.find("working").is_displayed(), wrong)
            if wrong:
                task["working"] = [plain(line) for line in page.driver.execute_script(
                    "return [...document.querySelectorAll('#working .formula, #working .step, #working .note,"
                    " #working .result')].map(line => line.textContent)")]
                self.assertTrue(task["working"])
                missed.append(task)
            # With several fields, each says whether it was right.
            firsts = {}
            for row in rows:
                firsts.setdefault(row["id"].split("-")[0], row)
            marks = [row["hint"].text for row in firsts.values()]
            if len(firsts) > 1:
                self.assertTrue(set(marks) <= {"tačno", "netačno"} and ("netačno" in marks) == wrong, marks)
            self.assert_fits(page)
            answered = i + 1
            self.assertEqual(page.text("score"), f"Tačno: {answered - len(missed)} od {answered}")
            self.assertEqual(page.active(), page.find("next"), "Dalje has the focus")
            if by_keyboard:
                page.active().send_keys(Keys.ENTER)
            else:
                page.find("next").click()
        return missed

    def malformed(self, page, rows, score_before, by_keyboard):
        """An answer that cannot be read gets a hint beside its field and does not count."""
        first = rows[0]["input"]
        if first.tag_name == "select":
            pass  # nothing picked yet: the lists' own hint
        else:
            first.send_keys("xyz")
        if by_keyboard:
            first.send_keys(Keys.ENTER)
        else:
            page.find("check").click()
        self.assertTrue(rows[0]["hint"].text, "a hint beside the field")
        self.assertEqual(page.text("verdict"), "")
        self.assertEqual(page.text("score"), score_before)
        self.assertTrue(page.find("check").is_displayed())
        self.assertEqual(page.active(), first, "the focus goes to the field to correct")
        if first.tag_name != "select":
            self.assertEqual(first.get_attribute("value"), "xyz", "what was typed stays")
            first.send_keys(Keys.CONTROL, "a")
            first.send_keys(Keys.BACKSPACE)

    def enter(self, page, rows, chosen, by_keyboard):
        for row, (how, what) in zip(rows, chosen):
            control = row["input"]
            if by_keyboard:
                self.assertEqual(page.active(), control, f"Tab goes from field to field: {row['id']}, {page.active().get_attribute('id')} {page.text('progress')}")
                if how == "type":
                    control.send_keys(what)
                else:
                    control.send_keys(*([Keys.ARROW_DOWN] * (what + 1)))
                    self.assertEqual(Select(control).first_selected_option.get_attribute("index"), str(what))
                if row is not rows[-1]:
                    control.send_keys(Keys.TAB)
            elif how == "type":
                control.click()
                control.send_keys(what)
            else:
                Select(control).select_by_index(what)
        if by_keyboard:
            page.active().send_keys(Keys.ENTER)  # Enter checks from the last field
        else:
            page.find("check").click()

    def summary(self, page, tasks, missed):
        self.assertEqual(page.text("total"), f"Tačnih odgovora: {len(tasks) - len(missed)} od {len(tasks)}")
        topic_lines = page.find("topicScores").find_elements(By.TAG_NAME, "li")
        self.assertTrue(topic_lines)
        self.assertEqual(sum(int(re.search(r"od (\d+)$", line.text).group(1)) for line in topic_lines), len(tasks))
        answers = [plain(line.text) for line in page.find("answers").find_elements(By.TAG_NAME, "li")]
        self.assertEqual(len(answers), len(tasks))
        for line, task in zip(answers, tasks):
            self.assertTrue(line.endswith("Tačan odgovor: " + plain(task["answer"])), line)
            self.assertIn("✗ netačno" if task in missed else "✓ tačno", line)
        missed_texts = [plain(item.find_element(By.TAG_NAME, "p").text)
                        for item in page.driver.find_elements(By.CSS_SELECTOR, "#missed .missedTask")]
        self.assertEqual([text.split(". ", 1)[1] for text in missed_texts],
                         [plain(task["sentence"] + " Tačan odgovor: " + task["answer"]) for task in missed])
        # The working beside a missed task is the one its verdict showed.
        missed_working = [[plain(line.get_attribute("textContent")) for line in
                           item.find_elements(By.CLASS_NAME, "workingLine")]
                          for item in page.driver.find_elements(By.CSS_SELECTOR, "#missed .missedTask")]
        self.assertEqual(missed_working, [task["working"] for task in missed])
        if not missed:
            self.assertEqual(page.text("missed"), "Nijedan, svi odgovori su tačni.")
        self.assertEqual(page.find("repeatMissed").is_enabled(), bool(missed))
        self.assertEqual(page.active(), page.find("repeatMissed" if missed else "newSeries"))

    def test_keyboard_series_from_a_code(self):
        """A teacher's code typed, twenty tasks of every topic by keyboard alone; the missed ones
        again; then a new series with the same settings."""
        code, tasks = listing("4711", "--nivo", "srednje", "--duzina", "20")
        page = Page(f"file://{SITE}/index.html", 1024, 900)
        try:
            self.assertEqual(page.active(), page.find("topic1"))
            page.find("seriesBox").send_keys(code.lower())
            self.assertEqual(page.text("seriesNote"), f"Kod serije: {code}")
            self.assertEqual(Select(page.find("level")).first_selected_option.text, "srednje")
            self.assertEqual(Select(page.find("length")).first_selected_option.text, "20")
            page.find("seriesBox").send_keys(Keys.ENTER)
            self.assertEqual(page.text("seriesText"), f"Serija 4711, kod {code}")
            policy = ["right", "wrong", "malformed"]
            missed = self.play(page, tasks, lambda i: policy[i % 3], by_keyboard=True)
            self.summary(page, tasks, missed)

            page.active().send_keys(Keys.ENTER)  # Ponovi netačne
            self.assertEqual(self.play(page, missed, lambda i: "right", by_keyboard=True), [])
            self.summary(page, missed, [])

            page.active().send_keys(Keys.ENTER)  # Nova serija
            self.assertEqual(page.text("progress"), "Zadatak 1 od 20")
            number = int(re.match(r"Serija (\d+)", page.text("seriesText")).group(1))
            self.assertNotEqual(number, 4711)
            new_code, new_tasks = listing(str(number), "--nivo", "srednje", "--duzina", "20")
            self.assertEqual(page.text("seriesText"), f"Serija {number}, kod {new_code}")
            self.assertEqual(plain(page.text("sentence")), plain(new_tasks[0]["sentence"]))
            self.assert_clean(page)
        finally:
            page.close()

    def check_clicked_series(self, url, width, height):
        """Settings clicked and a number typed, five hard tasks by clicks, one wrong."""
        code, tasks = listing("42", "--teme", "1,2,4,7", "--nivo", "teško", "--duzina", "5")
        page = Page(url, width, height)
        try:
            for topic in (3, 5, 6):
                page.find(f"topic{topic}").click()
            Select(page.find("level")).select_by_visible_text("teško")
            Select(page.find("length")).select_by_visible_text("5")
            page.find("seriesBox").click()
            page.find("seriesBox").send_keys("42")
            self.assertEqual(page.text("seriesNote"), f"Kod serije: {code}")
            page.find("startButton").click()
            self.assertEqual(page.text("seriesText"), f"Serija 42, kod {code}")
            missed = self.play(page, tasks, lambda i: "wrong" if i == 1 else "malformed" if i == 3 else "right",
                               by_keyboard=False)
            self.summary(page, tasks, missed)
            self.assertEqual(page.driver.execute_script("return window.innerWidth"), width)
            width_used = page.driver.execute_script("return document.documentElement.scrollWidth")
            self.assertLessEqual(width_used, width, "nothing wider than the screen")
            page.find("back").click()
            self.assertTrue(page.find("start").is_displayed())
            self.assert_clean(page)
        finally:
            page.close()

    def test_clicked_series_from_a_folder(self):
        self.check_clicked_series(f"file://{SITE}/index.html", 1024, 900)

    def test_clicked_series_on_a_phone_from_a_web_host(self):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *arguments):
                pass

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=SITE))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            self.check_clicked_series(f"http://127.0.0.1:{server.server_port}/index.html", 360, 740)
        finally:
            server.shutdown()
            server.server_close()

    def test_refusals_at_the_start(self):
        """What the desktop refuses is refused here with its message, and the series box keeps the focus."""
        page = Page(f"file://{SITE}/index.html", 1024, 900)
        try:
            for typed, untick in (("ABCDEFGH", False), ("0", False), ("1000000", False), ("12,5", False),
                                  ("", True)):
                box = page.find("seriesBox")
                box.clear()
                box.send_keys(typed)
                if untick:
                    for topic in range(1, 8):
                        page.find(f"topic{topic}").click()
                page.find("startButton").click()
                if typed:
                    expected = subprocess.run([VJEZBE, "--rjesenja", typed], capture_output=True,
                                              text=True).stderr.splitlines()[0]
                else:
                    expected = "Označite barem jednu temu."
                self.assertEqual(page.text("startMessage"), expected, typed)
                self.assertTrue(page.find("start").is_displayed())
                self.assertEqual(page.active(), page.find("seriesBox"))
            self.assertEqual(page.text("seriesNote"), "Prazno: nova serija.")
            self.assert_clean(page)
        finally:
            page.close()


if __name__ == "__main__":
    SITE, VJEZBE = os.path.abspath(sys.argv[1]), sys.argv[2]
    del sys.argv[1:3]
    unittest.main(verbosity=2)
