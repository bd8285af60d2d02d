<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Vjezbe</name>
    <message>
        <source>%1. traka nije odabrana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otpornik s trakama: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vježbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vježbe: zadaci s provjerom i postupkom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označite teme, odaberite nivo i broj zadataka, pa pritisnite Počni. Svaki odgovor se provjerava, a uz netačan se prikazuje postupak. Isti broj serije daje svima iste zadatke.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broj zadataka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broj zadataka u seriji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broj ili kod serije:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broj ili kod serije</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prazno: nova serija. Isti broj ili kod daje svima iste zadatke.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prazno: nova serija.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počni seriju</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izlaz iz programa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radni listovi…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radni listovi i rješenja za štampu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ime i prezime:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ime i prezime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nije obavezno; ostaje zapamćeno.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razred:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moji rezultati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moji rezultati: sačuvane serije i napredak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jezik:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izbor vrijedi za sve programe, a drugi ga uzimaju pri sljedećem pokretanju.</source>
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
    <message>
        <source>%1 u %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vježbe: zadatak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadatak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otpornik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerancija</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boja prve trake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boja druge trake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boja treće trake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boja četvrte trake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provjeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provjeri odgovor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dalje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocjena odgovora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postupak rješenja</source>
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
        <source>Prekinuti seriju? Njeni odgovori neće biti sačuvani.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vježbe: rezultat serije</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po temama:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rezultat po temama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaši odgovori:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaši odgovori uz tačne odgovore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netačno odgovoreni zadaci i postupak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netačno odgovoreni zadaci s tačnim odgovorima i postupkom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ponovi netačne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ponovi netačno odgovorene zadatke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova serija</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sačuvaj izvještaj…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sačuvaj izvještaj kao PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štampaj…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štampaj izvještaj</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>Nijedan, svi odgovori su tačni.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>izvještaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vježbe: radni listovi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Svaka grupa dobija svoju seriju zadataka s postavkama iz početnog prozora. Kod grupe može se promijeniti: upišite kod serije koju želite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broj grupa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broj grupa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj rješenja (ključ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj rješenja sa postupkom na kraju</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupa A:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod grupe A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupa B:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod grupe B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupa C:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod grupe C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupa D:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod grupe D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupa E:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod grupe E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupa F:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod grupe F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stanje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pregled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pregled radnih listova prije štampe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štampaj radne listove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sačuvaj PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sačuvaj radne listove kao PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zatvori radne listove</source>
        <translation type="unfinished"></translation>
    </message>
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
    <message>
        <source>Vježbe: moji rezultati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sačuvane serije:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sačuvane serije, najnovija prva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter otvara izvještaj izabrane serije.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tačni odgovori po temama:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Udio tačnih odgovora po temama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izvještaj…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izvještaj izabrane serije</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izvezi CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izvezi sačuvane serije kao CSV tabelu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zatvori moje rezultate</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>Vjezbe-rezultati.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sačuvano u %1.</source>
        <translation type="unfinished"></translation>
    </message>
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
    <message>
        <source>%1: nije vježbano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 % (%3 od %4)</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>Tačan odgovor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · kod %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vjezbe-izvjestaj-%1-%2.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datoteka %1 nije sačuvana: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
