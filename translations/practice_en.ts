<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>PaperDialogs</name>
    <message>
        <source>Vježbe – %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sačuvaj PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF dokumenti (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izvezi CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV tabele (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štampaj: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pregled: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>Program ne može pisati rezultate: nedostaje upravljački program za SQLite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datoteka %1 se ne može otvoriti (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rezultate na ovom računaru zapisala je novija verzija programa Vježbe; ova verzija ih ne mijenja i ne može ih pročitati.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fascikla %1 ne postoji i ne može se napraviti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datoteka s rezultatima %1 je oštećena i ne može se skloniti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datoteka s rezultatima bila je oštećena. Sačuvana je kao %1, a rezultati se dalje pišu u novu datoteku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova datoteka s rezultatima se ne može napraviti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datoteka s rezultatima se ne može napraviti (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rezultat ove serije nije sačuvan: %1 Vježbanje se nastavlja.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pisanje u %1 nije uspjelo; disk je možda pun ili u fasciklu nije dozvoljeno pisati (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datoteka s rezultatima %1 je oštećena. Biće sklonjena pod drugim imenom kad se sljedeća serija sačuva.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rezultati se ne mogu pročitati (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Vježbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datoteka %1 nije sačuvana: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>%1. traka: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odgovor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivo: %1 · %2 zadataka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teme: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vježbe – radni list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupa %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod serije: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ime i prezime:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razred:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rješenja – grupa %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rješenja – grupa %1 · kod %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupa %1 · kod %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strana %1 od %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nije dozvoljeno pisati u tu fasciklu (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ne može se otvoriti za pisanje: fascikla ne postoji ili u nju nije dozvoljeno pisati (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pisanje nije uspjelo, disk je možda pun (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pisanje nije uspjelo (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vježbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stranice se nisu mogle iscrtati.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ime i prezime: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razred: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum i vrijeme: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod serije: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rezultat: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vježbe – izvještaj o seriji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaš odgovor: %1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tačno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>netačno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tačan odgovor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · kod %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vjezbe::Form1</name>
    <message>
        <source>Prazno: nova serija.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod serije: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provjerite broj ili kod serije.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vjezbe::Form3</name>
    <message>
        <source>%1. %2 – %3. Tačan odgovor: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ tačno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ netačno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vježbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>izvještaj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vjezbe::Form4</name>
    <message>
        <source>Grupa %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radni listovi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poslano na štampanje (strana: %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sačuvano u %1 (strana: %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vjezbe::Form5</name>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod serije</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rezultat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rezultati: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Još nema sačuvanih serija. Svaka završena serija se ovdje čuva.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>izvještaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sačuvano u %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vjezbe::TopicChart</name>
    <message>
        <source>%1: nije vježbano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 % (%3 od %4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
