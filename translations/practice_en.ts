<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Vjezbe</name>
    <message>
        <source>Vježbe</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Vježbe: zadaci s provjerom i postupkom</source>
        <translation>Practice: tasks checked, with the working</translation>
    </message>
    <message>
        <source>Označite teme, odaberite nivo i broj zadataka, pa pritisnite Počni. Svaki odgovor se provjerava, a uz netačan se prikazuje postupak. Isti broj serije daje svima iste zadatke.</source>
        <translation>Tick the topics, choose the level and the number of tasks, then press Start. Every answer is checked, and a wrong one is shown with its working. The same series number gives everyone the same tasks.</translation>
    </message>
    <message>
        <source>Teme</source>
        <translation>Topics</translation>
    </message>
    <message>
        <source>Nivo:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Nivo</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Broj zadataka:</source>
        <translation>Number of tasks:</translation>
    </message>
    <message>
        <source>Broj zadataka u seriji</source>
        <translation>Number of tasks in the series</translation>
    </message>
    <message>
        <source>Broj ili kod serije:</source>
        <translation>Series number or code:</translation>
    </message>
    <message>
        <source>Broj ili kod serije</source>
        <translation>Series number or code</translation>
    </message>
    <message>
        <source>Prazno: nova serija. Isti broj ili kod daje svima iste zadatke.</source>
        <translation>Empty: a new series. The same number or code gives everyone the same tasks.</translation>
    </message>
    <message>
        <source>Prazno: nova serija.</source>
        <translation>Empty: a new series.</translation>
    </message>
    <message>
        <source>Počni</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Počni seriju</source>
        <translation>Start the series</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Izlaz iz programa</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Radni listovi…</source>
        <translation>Worksheets…</translation>
    </message>
    <message>
        <source>Radni listovi i rješenja za štampu</source>
        <translation>Worksheets and answer keys to print</translation>
    </message>
    <message>
        <source>Ime i prezime:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ime i prezime</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nije obavezno; ostaje zapamćeno.</source>
        <translation>Optional; it is remembered.</translation>
    </message>
    <message>
        <source>Razred:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Razred</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Moji rezultati</source>
        <translation>My results</translation>
    </message>
    <message>
        <source>Moji rezultati: sačuvane serije i napredak</source>
        <translation>My results: saved series and progress</translation>
    </message>
    <message>
        <source>Jezik:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Izbor vrijedi za sve programe, a drugi ga uzimaju pri sljedećem pokretanju.</source>
        <translation>The choice holds for every program; the others take it when they next start.</translation>
    </message>
    <message>
        <source>Kod serije: %1</source>
        <translation>Series code: %1</translation>
    </message>
    <message>
        <source>Provjerite broj ili kod serije.</source>
        <translation>Check the series number or code.</translation>
    </message>
    <message>
        <source>%1 u %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Vježbe: zadatak</source>
        <translation>Practice: task</translation>
    </message>
    <message>
        <source>Zadatak</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Otpornik</source>
        <translation>Resistor</translation>
    </message>
    <message>
        <source>Tolerancija</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Boja prve trake</source>
        <translation>Colour of the first band</translation>
    </message>
    <message>
        <source>Boja druge trake</source>
        <translation>Colour of the second band</translation>
    </message>
    <message>
        <source>Boja treće trake</source>
        <translation>Colour of the third band</translation>
    </message>
    <message>
        <source>Boja četvrte trake</source>
        <translation>Colour of the fourth band</translation>
    </message>
    <message>
        <source>Provjeri</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Provjeri odgovor</source>
        <translation>Check the answer</translation>
    </message>
    <message>
        <source>Dalje</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Ocjena odgovora</source>
        <translation>Verdict on the answer</translation>
    </message>
    <message>
        <source>Postupak rješenja</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>tačno</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>netačno</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Prekinuti seriju? Njeni odgovori neće biti sačuvani.</source>
        <translation>Stop the series? Its answers will not be saved.</translation>
    </message>
    <message>
        <source>Vježbe: rezultat serije</source>
        <translation>Practice: series result</translation>
    </message>
    <message>
        <source>Po temama:</source>
        <translation>By topic:</translation>
    </message>
    <message>
        <source>Rezultat po temama</source>
        <translation>Result by topic</translation>
    </message>
    <message>
        <source>Vaši odgovori:</source>
        <translation>Your answers:</translation>
    </message>
    <message>
        <source>Vaši odgovori uz tačne odgovore</source>
        <translation>Your answers beside the correct ones</translation>
    </message>
    <message>
        <source>Netačno odgovoreni zadaci i postupak:</source>
        <translation>Tasks answered wrongly, with the working:</translation>
    </message>
    <message>
        <source>Netačno odgovoreni zadaci s tačnim odgovorima i postupkom</source>
        <translation>Tasks answered wrongly, with the correct answers and the working</translation>
    </message>
    <message>
        <source>Ponovi netačne</source>
        <translation>Repeat the wrong ones</translation>
    </message>
    <message>
        <source>Ponovi netačno odgovorene zadatke</source>
        <translation>Repeat the tasks answered wrongly</translation>
    </message>
    <message>
        <source>Nova serija</source>
        <translation>New series</translation>
    </message>
    <message>
        <source>Sačuvaj izvještaj…</source>
        <translation>Save report…</translation>
    </message>
    <message>
        <source>Sačuvaj izvještaj kao PDF</source>
        <translation>Save the report as a PDF</translation>
    </message>
    <message>
        <source>Štampaj…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Štampaj izvještaj</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Nijedan, svi odgovori su tačni.</source>
        <translation>None: every answer is correct.</translation>
    </message>
    <message>
        <source>izvještaj</source>
        <translation>report</translation>
    </message>
    <message>
        <source>Vježbe: radni listovi</source>
        <translation>Practice: worksheets</translation>
    </message>
    <message>
        <source>Svaka grupa dobija svoju seriju zadataka s postavkama iz početnog prozora. Kod grupe može se promijeniti: upišite kod serije koju želite.</source>
        <translation>Each group gets its own series, with the start window&apos;s settings. To change a group&apos;s code, type the code of the series you want.</translation>
    </message>
    <message>
        <source>Broj grupa:</source>
        <translation>Groups:</translation>
    </message>
    <message>
        <source>Broj grupa</source>
        <translation>Number of groups</translation>
    </message>
    <message>
        <source>Dodaj rješenja (ključ)</source>
        <translation>Add the answer key</translation>
    </message>
    <message>
        <source>Dodaj rješenja sa postupkom na kraju</source>
        <translation>Add the answers with their working at the end</translation>
    </message>
    <message>
        <source>Grupa A:</source>
        <translation>Group A:</translation>
    </message>
    <message>
        <source>Kod grupe A</source>
        <translation>Code of group A</translation>
    </message>
    <message>
        <source>Grupa B:</source>
        <translation>Group B:</translation>
    </message>
    <message>
        <source>Kod grupe B</source>
        <translation>Code of group B</translation>
    </message>
    <message>
        <source>Grupa C:</source>
        <translation>Group C:</translation>
    </message>
    <message>
        <source>Kod grupe C</source>
        <translation>Code of group C</translation>
    </message>
    <message>
        <source>Grupa D:</source>
        <translation>Group D:</translation>
    </message>
    <message>
        <source>Kod grupe D</source>
        <translation>Code of group D</translation>
    </message>
    <message>
        <source>Grupa E:</source>
        <translation>Group E:</translation>
    </message>
    <message>
        <source>Kod grupe E</source>
        <translation>Code of group E</translation>
    </message>
    <message>
        <source>Grupa F:</source>
        <translation>Group F:</translation>
    </message>
    <message>
        <source>Kod grupe F</source>
        <translation>Code of group F</translation>
    </message>
    <message>
        <source>Stanje</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pregled</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Pregled radnih listova prije štampe</source>
        <translation>Preview the worksheets before printing</translation>
    </message>
    <message>
        <source>Štampaj radne listove</source>
        <translation>Print the worksheets</translation>
    </message>
    <message>
        <source>Sačuvaj PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Sačuvaj radne listove kao PDF</source>
        <translation>Save the worksheets as a PDF</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zatvori radne listove</source>
        <translation>Close the worksheets</translation>
    </message>
    <message>
        <source>Grupa %1: %2</source>
        <translation>Group %1: %2</translation>
    </message>
    <message>
        <source>radni listovi</source>
        <translation>worksheets</translation>
    </message>
    <message>
        <source>Poslano na štampanje (strana: %1).</source>
        <translation>Sent to the printer (pages: %1).</translation>
    </message>
    <message>
        <source>Sačuvano u %1 (strana: %2).</source>
        <translation>Saved in %1 (pages: %2).</translation>
    </message>
    <message>
        <source>Vježbe: moji rezultati</source>
        <translation>Practice: my results</translation>
    </message>
    <message>
        <source>Sačuvane serije:</source>
        <translation>Saved series:</translation>
    </message>
    <message>
        <source>Sačuvane serije, najnovija prva</source>
        <translation>Saved series, newest first</translation>
    </message>
    <message>
        <source>Enter otvara izvještaj izabrane serije.</source>
        <translation>Enter opens the report of the chosen series.</translation>
    </message>
    <message>
        <source>Tačni odgovori po temama:</source>
        <translation>Correct answers by topic:</translation>
    </message>
    <message>
        <source>Udio tačnih odgovora po temama</source>
        <translation>Share of correct answers by topic</translation>
    </message>
    <message>
        <source>Izvještaj…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Izvještaj izabrane serije</source>
        <translation>Report of the chosen series</translation>
    </message>
    <message>
        <source>Izvezi CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Izvezi sačuvane serije kao CSV tabelu</source>
        <translation>Export the saved series as a CSV table</translation>
    </message>
    <message>
        <source>Zatvori moje rezultate</source>
        <translation>Close my results</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kod serije</source>
        <translation>Series code</translation>
    </message>
    <message>
        <source>Rezultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Rezultati: %1</source>
        <translation>Results: %1</translation>
    </message>
    <message>
        <source>Još nema sačuvanih serija. Svaka završena serija se ovdje čuva.</source>
        <translation>No saved series yet. Every finished series is kept here.</translation>
    </message>
    <message>
        <source>Vjezbe-rezultati.csv</source>
        <translation>Vjezbe-results.csv</translation>
    </message>
    <message>
        <source>Sačuvano u %1.</source>
        <translation>Saved in %1.</translation>
    </message>
    <message>
        <source>Vježbe – %1</source>
        <translation>Practice – %1</translation>
    </message>
    <message>
        <source>Sačuvaj PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>PDF dokumenti (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Izvezi CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>CSV tabele (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Štampaj: %1</source>
        <translation>Print: %1</translation>
    </message>
    <message>
        <source>Pregled: %1</source>
        <translation>Preview: %1</translation>
    </message>
    <message>
        <source>Program ne može pisati rezultate: nedostaje upravljački program za SQLite.</source>
        <translation>The program cannot write results: the SQLite driver is missing.</translation>
    </message>
    <message>
        <source>Datoteka %1 se ne može otvoriti (%2).</source>
        <translation>The file %1 cannot be opened (%2).</translation>
    </message>
    <message>
        <source>Rezultate na ovom računaru zapisala je novija verzija programa Vježbe; ova verzija ih ne mijenja i ne može ih pročitati.</source>
        <translation>A newer version of Practice wrote the results on this computer; this version leaves them as they are and cannot read them.</translation>
    </message>
    <message>
        <source>Fascikla %1 ne postoji i ne može se napraviti.</source>
        <translation>The folder %1 does not exist and cannot be made.</translation>
    </message>
    <message>
        <source>Datoteka s rezultatima %1 je oštećena i ne može se skloniti.</source>
        <translation>The results file %1 is damaged and cannot be moved aside.</translation>
    </message>
    <message>
        <source>Datoteka s rezultatima bila je oštećena. Sačuvana je kao %1, a rezultati se dalje pišu u novu datoteku.</source>
        <translation>The results file was damaged. It was kept as %1, and results now go to a new file.</translation>
    </message>
    <message>
        <source>Nova datoteka s rezultatima se ne može napraviti.</source>
        <translation>A new results file cannot be made.</translation>
    </message>
    <message>
        <source>Datoteka s rezultatima se ne može napraviti (%1).</source>
        <translation>The results file cannot be made (%1).</translation>
    </message>
    <message>
        <source>Rezultat ove serije nije sačuvan: %1 Vježbanje se nastavlja.</source>
        <translation>The result of this series was not saved: %1 Practice goes on.</translation>
    </message>
    <message>
        <source>pisanje u %1 nije uspjelo; disk je možda pun ili u fasciklu nije dozvoljeno pisati (%2).</source>
        <translation>writing to %1 failed; the disk may be full or the folder may not be written to (%2).</translation>
    </message>
    <message>
        <source>Datoteka s rezultatima %1 je oštećena. Biće sklonjena pod drugim imenom kad se sljedeća serija sačuva.</source>
        <translation>The results file %1 is damaged. It will be moved aside under another name when the next series is saved.</translation>
    </message>
    <message>
        <source>Rezultati se ne mogu pročitati (%1).</source>
        <translation>The results cannot be read (%1).</translation>
    </message>
    <message>
        <source>%1: nije vježbano</source>
        <translation>%1: not practised</translation>
    </message>
    <message>
        <source>%1: %2 % (%3 od %4)</source>
        <translation>%1: %2 % (%3 of %4)</translation>
    </message>
    <message>
        <source>%1. traka: %2</source>
        <translation>Band %1: %2</translation>
    </message>
    <message>
        <source>Odgovor: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <source>Nivo: %1 · %2 zadataka</source>
        <translation>Level: %1 · %2 tasks</translation>
    </message>
    <message>
        <source>Teme: %1</source>
        <translation>Topics: %1</translation>
    </message>
    <message>
        <source>Vježbe – radni list</source>
        <translation>Practice – worksheet</translation>
    </message>
    <message>
        <source>Grupa %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Rješenja – grupa %1</source>
        <translation>Answer key – group %1</translation>
    </message>
    <message>
        <source>Rješenja – grupa %1 · kod %2</source>
        <translation>Answer key – group %1 · code %2</translation>
    </message>
    <message>
        <source>Grupa %1 · kod %2</source>
        <translation>Group %1 · code %2</translation>
    </message>
    <message>
        <source>Strana %1 od %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>nije dozvoljeno pisati u tu fasciklu (%1).</source>
        <translation>that folder may not be written to (%1).</translation>
    </message>
    <message>
        <source>ne može se otvoriti za pisanje: fascikla ne postoji ili u nju nije dozvoljeno pisati (%1).</source>
        <translation>it cannot be opened for writing: the folder does not exist or may not be written to (%1).</translation>
    </message>
    <message>
        <source>pisanje nije uspjelo, disk je možda pun (%1).</source>
        <translation>writing failed; the disk may be full (%1).</translation>
    </message>
    <message>
        <source>pisanje nije uspjelo (%1).</source>
        <translation>writing failed (%1).</translation>
    </message>
    <message>
        <source>stranice se nisu mogle iscrtati.</source>
        <translation>the pages could not be drawn.</translation>
    </message>
    <message>
        <source>Ime i prezime: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Razred: %1</source>
        <translation>Class: %1</translation>
    </message>
    <message>
        <source>Datum i vrijeme: %1</source>
        <translation>Date and time: %1</translation>
    </message>
    <message>
        <source>Kod serije: %1 · %2</source>
        <translation>Series code: %1 · %2</translation>
    </message>
    <message>
        <source>Rezultat: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>Vježbe – izvještaj o seriji</source>
        <translation>Practice – series report</translation>
    </message>
    <message>
        <source>Vaš odgovor: %1 – %2</source>
        <translation>Your answer: %1 – %2</translation>
    </message>
    <message>
        <source>Tačan odgovor: %1</source>
        <translation>Correct answer: %1</translation>
    </message>
    <message>
        <source>%1 · kod %2 · %3</source>
        <translation>%1 · code %2 · %3</translation>
    </message>
    <message>
        <source>Vjezbe-izvjestaj-%1-%2.pdf</source>
        <translation>Vjezbe-report-%1-%2.pdf</translation>
    </message>
    <message>
        <source>Datoteka %1 nije sačuvana: %2</source>
        <translation>The file %1 was not saved: %2</translation>
    </message>
</context>
</TS>
