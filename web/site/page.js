// The page shows what the practice's computation (vjezbe.js) answers, and hands it what the pupil
// types and picks: every task, check, verdict and working comes from there, none is made here.
"use strict";

var Module = typeof Module != "undefined" ? Module : {};

(function () {
  var $ = function (id) { return document.getElementById(id); };
  var svgNs = "http://www.w3.org/2000/svg";

  function call(name, types, args) {
    return JSON.parse(Module.ccall(name, "string", types || [], args || []));
  }

  function element(tag, attributes, text) {
    var made = document.createElement(tag);
    Object.keys(attributes || {}).forEach(function (key) { made.setAttribute(key, attributes[key]); });
    if (text !== undefined) made.textContent = text;
    return made;
  }

  function show(section) {
    ["start", "task", "summary"].forEach(function (id) { $(id).hidden = id !== section; });
  }

  // ---- The start: topics, level, length, and the series box with the code beneath it.

  var topicBoxes = [];

  function startSettings() {
    var topics = 0;
    topicBoxes.forEach(function (box, i) { if (box.checked) topics |= 1 << i; });
    return [topics, $("level").selectedIndex, $("length").selectedIndex];
  }

  function showSettings(settings) {
    topicBoxes.forEach(function (box, i) { box.checked = settings.topics[i]; });
    $("level").selectedIndex = settings.level;
    $("length").selectedIndex = settings.length;
  }

  function seriesNote(typing) {
    var answer = call("vjezbe_series_note", ["string", "number", "number", "number", "number"],
                      [$("seriesBox").value].concat(startSettings(), [typing ? 1 : 0]));
    if (typing) showSettings(answer.settings);
    else if (answer.box !== $("seriesBox").value) $("seriesBox").value = answer.box;
    $("seriesNote").textContent = answer.note;
  }

  function buildStart() {
    var page = call("vjezbe_start_page");
    page.topics.forEach(function (name, i) {
      var box = element("input", { type: "checkbox", id: "topic" + (i + 1) });
      var label = element("label", { for: box.id }, name);
      var row = element("div", { class: "check" });
      row.append(box, label);
      $("topics").append(row);
      topicBoxes.push(box);
      box.addEventListener("change", function () { seriesNote(false); });
    });
    page.levels.forEach(function (name) { $("level").append(element("option", {}, name)); });
    page.lengths.forEach(function (count) { $("length").append(element("option", {}, String(count))); });
    showSettings(page.settings);
    $("level").addEventListener("change", function () { seriesNote(false); });
    $("length").addEventListener("change", function () { seriesNote(false); });
    $("seriesBox").addEventListener("input", function () { seriesNote(true); });
    $("startForm").addEventListener("submit", function (event) {
      event.preventDefault();
      shown(call("vjezbe_start", ["string", "number", "number", "number"],
                 [$("seriesBox").value].concat(startSettings())));
    });
  }

  // ---- A task: its sentence, the resistor, the answer's fields, the verdict and the working.

  var fields = []; // per field: its inputs (boxes or lists) and a hint beside each

  function colour(rgb) { return "rgb(" + rgb.join(",") + ")"; }

  // The resistor as the desktop draws it: the leads, the body, three value bands and the
  // tolerance band apart; a band not chosen yet outlined in dashes.
  function drawResistor(resistor) {
    var picture = $("resistorPicture");
    picture.textContent = "";
    function add(tag, attributes) {
      var made = document.createElementNS(svgNs, tag);
      Object.keys(attributes).forEach(function (key) { made.setAttribute(key, attributes[key]); });
      picture.append(made);
      return made;
    }
    var clip = add("clipPath", { id: "body" });
    clip.append(document.createElementNS(svgNs, "rect"));
    var body = { x: 50, y: 8, width: 200, height: 56, rx: 14 };
    Object.keys(body).forEach(function (key) { clip.firstChild.setAttribute(key, body[key]); });
    add("line", { x1: 2, y1: 36, x2: 298, y2: 36, stroke: "rgb(128,128,128)", "stroke-width": 4 });
    add("rect", Object.assign({ fill: colour(resistor.body) }, body));
    [78, 110, 142, 206].forEach(function (left, i) {
      var band = resistor.bands[i];
      if (band) add("rect", { x: left, y: 8, width: 18, height: 56, fill: colour(band), "clip-path": "url(#body)" });
      else add("rect", { x: left + 0.5, y: 12.5, width: 17, height: 47, fill: "none", stroke: "rgb(64,64,64)",
                         "stroke-dasharray": "3 2" });
    });
    add("rect", Object.assign({ fill: "none", stroke: "rgb(64,64,64)", "stroke-width": 2 }, body));
    $("resistorWords").textContent = resistor.words;
  }

  function pickBands() {
    var lists = fields.filter(function (field) { return field.kind === "bands"; })[0];
    if (!lists || !bandsFollowPicks) return;
    var picks = lists.inputs.map(function (list) { return list.selectedIndex; });
    drawResistor(call("vjezbe_bands", ["number", "number", "number", "number"], picks).resistor);
  }

  var bandsFollowPicks = false;

  function showHeader(state) {
    $("seriesText").textContent = state.series;
    $("progress").textContent = state.progress;
    $("score").textContent = state.score;
  }

  function showTask(task) {
    show("task");
    showHeader(task);
    $("sentence").textContent = task.sentence;
    $("resistor").hidden = !task.resistor;
    bandsFollowPicks = task.bandsAsked;
    if (task.resistor) drawResistor(task.resistor);
    var place = $("fields");
    place.textContent = "";
    fields = task.fields.map(function (field, f) {
      var made = { kind: field.kind, inputs: [], hints: [] };
      function row(labelText, input, unit) {
        var line = element("div", { class: "field" });
        var id = "field" + (f + 1) + "-" + (made.inputs.length + 1);
        var hint = element("span", { class: "hint", id: id + "-hint" });
        input.id = id;
        input.setAttribute("aria-describedby", id + "-hint sentence");
        line.append(element("label", { for: id }, labelText), input);
        var unitText = element("span", { class: "unit" }, unit || "");
        unitText.hidden = !unit;
        line.append(unitText, hint);
        place.append(line);
        made.inputs.push(input);
        made.hints.push(hint);
      }
      if (field.kind === "value" || field.kind === "digits") {
        var box = element("input", { type: "text", maxlength: "40", autocomplete: "off", autocapitalize: "off",
                                     spellcheck: "false", "aria-label": field.name });
        row(field.label, box, field.unit);
      } else {
        field.lists.forEach(function (entries, i) {
          var list = element("select", {});
          entries.entries.forEach(function (entry) { list.append(element("option", {}, entry)); });
          list.selectedIndex = -1;
          list.addEventListener("change", pickBands);
          // Enter checks the answer from a list as from a box.
          list.addEventListener("keydown", function (event) {
            if (event.key === "Enter") { event.preventDefault(); check(); }
          });
          row(entries.label, list);
        });
      }
      return made;
    });
    $("check").hidden = false;
    $("next").hidden = true;
    $("verdict").textContent = "";
    $("verdict").className = "";
    $("working").hidden = true;
    $("working").textContent = "";
    window.scrollTo(0, 0);
    if (fields.length && fields[0].inputs.length) fields[0].inputs[0].focus();
  }

  function note(hint, text, kind) {
    hint.textContent = text;
    hint.className = "hint " + kind;
  }

  function clearNotes() {
    fields.forEach(function (field) { field.hints.forEach(function (hint) { note(hint, "", ""); }); });
  }

  // The working as the desktop sets it: the divisions of a chain right-aligned together, with the
  // arrow beside them that reads the remainders from the bottom up.
  function showWorking(lines) {
    var place = $("working");
    place.textContent = "";
    var chain = null;
    lines.forEach(function (line) {
      if (line.kind === "step") {
        if (!chain) {
          chain = element("div", { class: "chain" });
          place.append(chain);
        }
        chain.append(element("div", { class: "step" }, line.text));
        return;
      }
      chain = null;
      place.append(element("div", { class: line.kind }, line.text));
    });
    place.hidden = lines.length === 0;
  }

  function check() {
    if ($("check").hidden) return;
    fields.forEach(function (field, f) {
      field.inputs.forEach(function (input) {
        if (input.tagName === "SELECT") Module.ccall("vjezbe_answer_pick", null, ["number", "number"], [f, input.selectedIndex]);
        else Module.ccall("vjezbe_answer_text", null, ["number", "string"], [f, input.value]);
      });
    });
    var answer = call("vjezbe_check");
    clearNotes();
    if (answer.step === "hints") {
      // What was typed stays; the focus goes where the first correction is due.
      var first = null;
      answer.hints.forEach(function (hint) {
        var field = fields[hint.field];
        if (!field) return;
        var at = Math.min(hint.list, field.inputs.length - 1);
        note(field.hints[at], hint.text, "correct");
        first = first || field.inputs[at];
      });
      $("verdict").textContent = "";
      if (first) first.focus();
      return;
    }
    if (answer.step !== "verdict") return;
    answer.marks.forEach(function (mark, f) {
      note(fields[f].hints[0], mark, mark === "tačno" ? "right" : "wrong");
    });
    fields.forEach(function (field) {
      field.inputs.forEach(function (input) {
        if (input.tagName === "SELECT") input.disabled = true;
        else input.readOnly = true;
      });
    });
    $("verdict").textContent = answer.message;
    $("verdict").className = answer.right ? "right" : "wrong";
    showWorking(answer.working);
    showHeader(answer);
    $("check").hidden = true;
    $("next").hidden = false;
    $("next").setAttribute("aria-description", answer.message);
    $("next").focus();
  }

  // ---- The summary.

  var missedAny = false;

  function showSummary(summary) {
    show("summary");
    $("total").textContent = summary.total;
    $("summarySeries").textContent = summary.series;
    [["topicScores", summary.topics], ["answers", summary.answers]].forEach(function (list) {
      $(list[0]).textContent = "";
      list[1].forEach(function (line) { $(list[0]).append(element("li", {}, line)); });
    });
    var missed = $("missed");
    missed.textContent = "";
    summary.missed.forEach(function (task) {
      var item = element("div", { class: "missedTask" });
      item.append(element("p", {}, task.text));
      task.working.forEach(function (line) { item.append(element("div", { class: "workingLine" }, line)); });
      missed.append(item);
    });
    missedAny = summary.missed.length > 0;
    if (!missedAny) missed.append(element("p", {}, "Nijedan, svi odgovori su tačni."));
    $("repeatMissed").disabled = !missedAny;
    window.scrollTo(0, 0);
    (missedAny ? $("repeatMissed") : $("newSeries")).focus();
  }

  // What a call answered: a task, a summary, or a refusal to show at the start.
  function shown(answer) {
    $("startMessage").textContent = "";
    if (answer.step === "task") showTask(answer);
    else if (answer.step === "summary") showSummary(answer);
    else if (answer.step === "refused") {
      $("startMessage").textContent = answer.message;
      $("seriesBox").focus();
    }
  }

  function backToStart() {
    show("start");
    $("seriesBox").focus();
  }

  function ready() {
    buildStart();
    $("answerForm").addEventListener("submit", function (event) { event.preventDefault(); check(); });
    $("next").addEventListener("click", function () { shown(call("vjezbe_next")); });
    $("repeatMissed").addEventListener("click", function () { shown(call("vjezbe_repeat_missed")); });
    $("newSeries").addEventListener("click", function () { shown(call("vjezbe_new_series")); });
    $("back").addEventListener("click", backToStart);
    document.addEventListener("keydown", function (event) {
      if (event.key === "Escape" && !$("summary").hidden) backToStart();
    });
    $("loading").hidden = true;
    show("start");
    topicBoxes[0].focus();
    document.body.setAttribute("data-ready", "");
  }

  Module.onRuntimeInitialized = ready;
})();
