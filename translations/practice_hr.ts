<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>Vjezbe</name>
    <message>
        <source>Vježbe</source>
        <translation>Vježbe</translation>
    </message>
    <message>
        <source>Vježbe: zadaci s provjerom i postupkom</source>
        <translation>Vježbe: zadaci s provjerom i postupkom</translation>
    </message>
    <message>
        <source>Označite teme, odaberite nivo i broj zadataka, pa pritisnite Počni. Svaki odgovor se provjerava, a uz netačan se prikazuje postupak. Isti broj serije daje svima iste zadatke.</source>
        <translation>Označite teme, odaberite razinu i broj zadataka, pa pritisnite Počni. Svaki se odgovor provjerava, a uz netočan se prikazuje postupak. Isti broj serije daje svima iste zadatke.</translation>
    </message>
    <message>
        <source>Teme</source>
        <translation>Teme</translation>
    </message>
    <message>
        <source>Nivo:</source>
        <translation>Razina:</translation>
    </message>
    <message>
        <source>Nivo</source>
        <translation>Razina</translation>
    </message>
    <message>
        <source>Broj zadataka:</source>
        <translation>Broj zadataka:</translation>
    </message>
    <message>
        <source>Broj zadataka u seriji</source>
        <translation>Broj zadataka u seriji</translation>
    </message>
    <message>
        <source>Broj ili kod serije:</source>
        <translation>Broj ili kod serije:</translation>
    </message>
    <message>
        <source>Broj ili kod serije</source>
        <translation>Broj ili kod serije</translation>
    </message>
    <message>
        <source>Prazno: nova serija. Isti broj ili kod daje svima iste zadatke.</source>
        <translation>Prazno: nova serija. Isti broj ili kod daje svima iste zadatke.</translation>
    </message>
    <message>
        <source>Prazno: nova serija.</source>
        <translation>Prazno: nova serija.</translation>
    </message>
    <message>
        <source>Počni</source>
        <translation>Počni</translation>
    </message>
    <message>
        <source>Počni seriju</source>
        <translation>Počni seriju</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Izlaz iz programa</source>
        <translation>Izlaz iz programa</translation>
    </message>
    <message>
        <source>Radni listovi…</source>
        <translation>Radni listovi…</translation>
    </message>
    <message>
        <source>Radni listovi i rješenja za štampu</source>
        <translation>Radni listovi i rješenja za ispis</translation>
    </message>
    <message>
        <source>Ime i prezime:</source>
        <translation>Ime i prezime:</translation>
    </message>
    <message>
        <source>Ime i prezime</source>
        <translation>Ime i prezime</translation>
    </message>
    <message>
        <source>Nije obavezno; ostaje zapamćeno.</source>
        <translation>Nije obavezno; ostaje zapamćeno.</translation>
    </message>
    <message>
        <source>Razred:</source>
        <translation>Razred:</translation>
    </message>
    <message>
        <source>Razred</source>
        <translation>Razred</translation>
    </message>
    <message>
        <source>Moji rezultati</source>
        <translation>Moji rezultati</translation>
    </message>
    <message>
        <source>Moji rezultati: sačuvane serije i napredak</source>
        <translation>Moji rezultati: spremljene serije i napredak</translation>
    </message>
    <message>
        <source>Jezik:</source>
        <translation>Jezik:</translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Izbor vrijedi za sve programe, a drugi ga uzimaju pri sljedećem pokretanju.</source>
        <translation>Izbor vrijedi za sve programe, a drugi ga preuzimaju pri sljedećem pokretanju.</translation>
    </message>
    <message>
        <source>Kod serije: %1</source>
        <translation>Kod serije: %1</translation>
    </message>
    <message>
        <source>Provjerite broj ili kod serije.</source>
        <translation>Provjerite broj ili kod serije.</translation>
    </message>
    <message>
        <source>%1 u %2</source>
        <translation>%1 u %2</translation>
    </message>
    <message>
        <source>Vježbe: zadatak</source>
        <translation>Vježbe: zadatak</translation>
    </message>
    <message>
        <source>Zadatak</source>
        <translation>Zadatak</translation>
    </message>
    <message>
        <source>Otpornik</source>
        <translation>Otpornik</translation>
    </message>
    <message>
        <source>Tolerancija</source>
        <translation>Tolerancija</translation>
    </message>
    <message>
        <source>Boja prve trake</source>
        <translation>Boja prvog prstena</translation>
    </message>
    <message>
        <source>Boja druge trake</source>
        <translation>Boja drugog prstena</translation>
    </message>
    <message>
        <source>Boja treće trake</source>
        <translation>Boja trećeg prstena</translation>
    </message>
    <message>
        <source>Boja četvrte trake</source>
        <translation>Boja četvrtog prstena</translation>
    </message>
    <message>
        <source>Provjeri</source>
        <translation>Provjeri</translation>
    </message>
    <message>
        <source>Provjeri odgovor</source>
        <translation>Provjeri odgovor</translation>
    </message>
    <message>
        <source>Dalje</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>Ocjena odgovora</source>
        <translation>Ocjena odgovora</translation>
    </message>
    <message>
        <source>Postupak rješenja</source>
        <translation>Postupak rješenja</translation>
    </message>
    <message>
        <source>tačno</source>
        <translation>točno</translation>
    </message>
    <message>
        <source>netačno</source>
        <translation>netočno</translation>
    </message>
    <message>
        <source>Prekinuti seriju? Njeni odgovori neće biti sačuvani.</source>
        <translation>Prekinuti seriju? Njezini odgovori neće biti spremljeni.</translation>
    </message>
    <message>
        <source>Vježbe: rezultat serije</source>
        <translation>Vježbe: rezultat serije</translation>
    </message>
    <message>
        <source>Po temama:</source>
        <translation>Po temama:</translation>
    </message>
    <message>
        <source>Rezultat po temama</source>
        <translation>Rezultat po temama</translation>
    </message>
    <message>
        <source>Vaši odgovori:</source>
        <translation>Vaši odgovori:</translation>
    </message>
    <message>
        <source>Vaši odgovori uz tačne odgovore</source>
        <translation>Vaši odgovori uz točne odgovore</translation>
    </message>
    <message>
        <source>Netačno odgovoreni zadaci i postupak:</source>
        <translation>Netočno odgovoreni zadaci i postupak:</translation>
    </message>
    <message>
        <source>Netačno odgovoreni zadaci s tačnim odgovorima i postupkom</source>
        <translation>Netočno odgovoreni zadaci s točnim odgovorima i postupkom</translation>
    </message>
    <message>
        <source>Ponovi netačne</source>
        <translation>Ponovi netočne</translation>
    </message>
    <message>
        <source>Ponovi netačno odgovorene zadatke</source>
        <translation>Ponovi netočno odgovorene zadatke</translation>
    </message>
    <message>
        <source>Nova serija</source>
        <translation>Nova serija</translation>
    </message>
    <message>
        <source>Sačuvaj izvještaj…</source>
        <translation>Spremi izvješće…</translation>
    </message>
    <message>
        <source>Sačuvaj izvještaj kao PDF</source>
        <translation>Spremi izvješće kao PDF</translation>
    </message>
    <message>
        <source>Štampaj…</source>
        <translation>Ispiši…</translation>
    </message>
    <message>
        <source>Štampaj izvještaj</source>
        <translation>Ispiši izvješće</translation>
    </message>
    <message>
        <source>Nijedan, svi odgovori su tačni.</source>
        <translation>Nijedan, svi su odgovori točni.</translation>
    </message>
    <message>
        <source>izvještaj</source>
        <translation>izvješće</translation>
    </message>
    <message>
        <source>Vježbe: radni listovi</source>
        <translation>Vježbe: radni listovi</translation>
    </message>
    <message>
        <source>Svaka grupa dobija svoju seriju zadataka s postavkama iz početnog prozora. Kod grupe može se promijeniti: upišite kod serije koju želite.</source>
        <translation>Svaka skupina dobiva svoju seriju zadataka s postavkama iz početnog prozora. Kod skupine može se promijeniti: upišite kod serije koju želite.</translation>
    </message>
    <message>
        <source>Broj grupa:</source>
        <translation>Broj skupina:</translation>
    </message>
    <message>
        <source>Broj grupa</source>
        <translation>Broj skupina</translation>
    </message>
    <message>
        <source>Dodaj rješenja (ključ)</source>
        <translation>Dodaj rješenja (ključ)</translation>
    </message>
    <message>
        <source>Dodaj rješenja sa postupkom na kraju</source>
        <translation>Dodaj rješenja s postupkom na kraju</translation>
    </message>
    <message>
        <source>Grupa A:</source>
        <translation>Skupina A:</translation>
    </message>
    <message>
        <source>Kod grupe A</source>
        <translation>Kod skupine A</translation>
    </message>
    <message>
        <source>Grupa B:</source>
        <translation>Skupina B:</translation>
    </message>
    <message>
        <source>Kod grupe B</source>
        <translation>Kod skupine B</translation>
    </message>
    <message>
        <source>Grupa C:</source>
        <translation>Skupina C:</translation>
    </message>
    <message>
        <source>Kod grupe C</source>
        <translation>Kod skupine C</translation>
    </message>
    <message>
        <source>Grupa D:</source>
        <translation>Skupina D:</translation>
    </message>
    <message>
        <source>Kod grupe D</source>
        <translation>Kod skupine D</translation>
    </message>
    <message>
        <source>Grupa E:</source>
        <translation>Skupina E:</translation>
    </message>
    <message>
        <source>Kod grupe E</source>
        <translation>Kod skupine E</translation>
    </message>
    <message>
        <source>Grupa F:</source>
        <translation>Skupina F:</translation>
    </message>
    <message>
        <source>Kod grupe F</source>
        <translation>Kod skupine F</translation>
    </message>
    <message>
        <source>Stanje</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Pregled</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Pregled radnih listova prije štampe</source>
        <translation>Pregled radnih listova prije ispisa</translation>
    </message>
    <message>
        <source>Štampaj radne listove</source>
        <translation>Ispiši radne listove</translation>
    </message>
    <message>
        <source>Sačuvaj PDF…</source>
        <translation>Spremi PDF…</translation>
    </message>
    <message>
        <source>Sačuvaj radne listove kao PDF</source>
        <translation>Spremi radne listove kao PDF</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Zatvori radne listove</source>
        <translation>Zatvori radne listove</translation>
    </message>
    <message>
        <source>Grupa %1: %2</source>
        <translation>Skupina %1: %2</translation>
    </message>
    <message>
        <source>radni listovi</source>
        <translation>radni listovi</translation>
    </message>
    <message>
        <source>Poslano na štampanje (strana: %1).</source>
        <translation>Poslano na ispis (stranica: %1).</translation>
    </message>
    <message>
        <source>Sačuvano u %1 (strana: %2).</source>
        <translation>Spremljeno u %1 (stranica: %2).</translation>
    </message>
    <message>
        <source>Vježbe: moji rezultati</source>
        <translation>Vježbe: moji rezultati</translation>
    </message>
    <message>
        <source>Sačuvane serije:</source>
        <translation>Spremljene serije:</translation>
    </message>
    <message>
        <source>Sačuvane serije, najnovija prva</source>
        <translation>Spremljene serije, najnovija prva</translation>
    </message>
    <message>
        <source>Enter otvara izvještaj izabrane serije.</source>
        <translation>Enter otvara izvješće odabrane serije.</translation>
    </message>
    <message>
        <source>Tačni odgovori po temama:</source>
        <translation>Točni odgovori po temama:</translation>
    </message>
    <message>
        <source>Udio tačnih odgovora po temama</source>
        <translation>Udio točnih odgovora po temama</translation>
    </message>
    <message>
        <source>Izvještaj…</source>
        <translation>Izvješće…</translation>
    </message>
    <message>
        <source>Izvještaj izabrane serije</source>
        <translation>Izvješće odabrane serije</translation>
    </message>
    <message>
        <source>Izvezi CSV…</source>
        <translation>Izvezi CSV…</translation>
    </message>
    <message>
        <source>Izvezi sačuvane serije kao CSV tabelu</source>
        <translation>Izvezi spremljene serije kao CSV tablicu</translation>
    </message>
    <message>
        <source>Zatvori moje rezultate</source>
        <translation>Zatvori moje rezultate</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kod serije</source>
        <translation>Kod serije</translation>
    </message>
    <message>
        <source>Rezultat</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Rezultati: %1</source>
        <translation>Rezultati: %1</translation>
    </message>
    <message>
        <source>Još nema sačuvanih serija. Svaka završena serija se ovdje čuva.</source>
        <translation>Još nema spremljenih serija. Svaka se završena serija ovdje čuva.</translation>
    </message>
    <message>
        <source>Vjezbe-rezultati.csv</source>
        <translation>Vjezbe-rezultati.csv</translation>
    </message>
    <message>
        <source>Sačuvano u %1.</source>
        <translation>Spremljeno u %1.</translation>
    </message>
    <message>
        <source>Vježbe – %1</source>
        <translation>Vježbe – %1</translation>
    </message>
    <message>
        <source>Sačuvaj PDF</source>
        <translation>Spremi PDF</translation>
    </message>
    <message>
        <source>PDF dokumenti (*.pdf)</source>
        <translation>PDF dokumenti (*.pdf)</translation>
    </message>
    <message>
        <source>Izvezi CSV</source>
        <translation>Izvezi CSV</translation>
    </message>
    <message>
        <source>CSV tabele (*.csv)</source>
        <translation>CSV tablice (*.csv)</translation>
    </message>
    <message>
        <source>Štampaj: %1</source>
        <translation>Ispis: %1</translation>
    </message>
    <message>
        <source>Pregled: %1</source>
        <translation>Pregled: %1</translation>
    </message>
    <message>
        <source>Program ne može pisati rezultate: nedostaje upravljački program za SQLite.</source>
        <translation>Program ne može zapisivati rezultate: nedostaje upravljački program za SQLite.</translation>
    </message>
    <message>
        <source>Datoteka %1 se ne može otvoriti (%2).</source>
        <translation>Datoteka %1 ne može se otvoriti (%2).</translation>
    </message>
    <message>
        <source>Rezultate na ovom računaru zapisala je novija verzija programa Vježbe; ova verzija ih ne mijenja i ne može ih pročitati.</source>
        <translation>Rezultate na ovom računalu zapisala je novija inačica programa Vježbe; ova ih inačica ne mijenja i ne može ih pročitati.</translation>
    </message>
    <message>
        <source>Fascikla %1 ne postoji i ne može se napraviti.</source>
        <translation>Mapa %1 ne postoji i ne može se napraviti.</translation>
    </message>
    <message>
        <source>Datoteka s rezultatima %1 je oštećena i ne može se skloniti.</source>
        <translation>Datoteka s rezultatima %1 oštećena je i ne može se skloniti.</translation>
    </message>
    <message>
        <source>Datoteka s rezultatima bila je oštećena. Sačuvana je kao %1, a rezultati se dalje pišu u novu datoteku.</source>
        <translation>Datoteka s rezultatima bila je oštećena. Spremljena je kao %1, a rezultati se dalje zapisuju u novu datoteku.</translation>
    </message>
    <message>
        <source>Nova datoteka s rezultatima se ne može napraviti.</source>
        <translation>Nova datoteka s rezultatima ne može se napraviti.</translation>
    </message>
    <message>
        <source>Datoteka s rezultatima se ne može napraviti (%1).</source>
        <translation>Datoteka s rezultatima ne može se napraviti (%1).</translation>
    </message>
    <message>
        <source>Rezultat ove serije nije sačuvan: %1 Vježbanje se nastavlja.</source>
        <translation>Rezultat ove serije nije spremljen: %1 Vježbanje se nastavlja.</translation>
    </message>
    <message>
        <source>pisanje u %1 nije uspjelo; disk je možda pun ili u fasciklu nije dozvoljeno pisati (%2).</source>
        <translation>zapisivanje u %1 nije uspjelo; disk je možda pun ili u mapu nije dopušteno zapisivati (%2).</translation>
    </message>
    <message>
        <source>Datoteka s rezultatima %1 je oštećena. Biće sklonjena pod drugim imenom kad se sljedeća serija sačuva.</source>
        <translation>Datoteka s rezultatima %1 oštećena je. Bit će sklonjena pod drugim imenom kad se sljedeća serija spremi.</translation>
    </message>
    <message>
        <source>Rezultati se ne mogu pročitati (%1).</source>
        <translation>Rezultati se ne mogu pročitati (%1).</translation>
    </message>
    <message>
        <source>%1: nije vježbano</source>
        <translation>%1: nije vježbano</translation>
    </message>
    <message>
        <source>%1: %2 % (%3 od %4)</source>
        <translation>%1: %2 % (%3 od %4)</translation>
    </message>
    <message>
        <source>%1. traka: %2</source>
        <translation>%1. prsten: %2</translation>
    </message>
    <message>
        <source>Odgovor: %1</source>
        <translation>Odgovor: %1</translation>
    </message>
    <message>
        <source>Nivo: %1 · %2 zadataka</source>
        <translation>Razina: %1 · %2 zadataka</translation>
    </message>
    <message>
        <source>Teme: %1</source>
        <translation>Teme: %1</translation>
    </message>
    <message>
        <source>Vježbe – radni list</source>
        <translation>Vježbe – radni list</translation>
    </message>
    <message>
        <source>Grupa %1</source>
        <translation>Skupina %1</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Rješenja – grupa %1</source>
        <translation>Rješenja – skupina %1</translation>
    </message>
    <message>
        <source>Rješenja – grupa %1 · kod %2</source>
        <translation>Rješenja – skupina %1 · kod %2</translation>
    </message>
    <message>
        <source>Grupa %1 · kod %2</source>
        <translation>Skupina %1 · kod %2</translation>
    </message>
    <message>
        <source>Strana %1 od %2</source>
        <translation>Stranica %1 od %2</translation>
    </message>
    <message>
        <source>nije dozvoljeno pisati u tu fasciklu (%1).</source>
        <translation>u tu mapu nije dopušteno zapisivati (%1).</translation>
    </message>
    <message>
        <source>ne može se otvoriti za pisanje: fascikla ne postoji ili u nju nije dozvoljeno pisati (%1).</source>
        <translation>ne može se otvoriti za zapisivanje: mapa ne postoji ili u nju nije dopušteno zapisivati (%1).</translation>
    </message>
    <message>
        <source>pisanje nije uspjelo, disk je možda pun (%1).</source>
        <translation>zapisivanje nije uspjelo, disk je možda pun (%1).</translation>
    </message>
    <message>
        <source>pisanje nije uspjelo (%1).</source>
        <translation>zapisivanje nije uspjelo (%1).</translation>
    </message>
    <message>
        <source>stranice se nisu mogle iscrtati.</source>
        <translation>stranice se nisu mogle iscrtati.</translation>
    </message>
    <message>
        <source>Ime i prezime: %1</source>
        <translation>Ime i prezime: %1</translation>
    </message>
    <message>
        <source>Razred: %1</source>
        <translation>Razred: %1</translation>
    </message>
    <message>
        <source>Datum i vrijeme: %1</source>
        <translation>Datum i vrijeme: %1</translation>
    </message>
    <message>
        <source>Kod serije: %1 · %2</source>
        <translation>Kod serije: %1 · %2</translation>
    </message>
    <message>
        <source>Rezultat: %1</source>
        <translation>Rezultat: %1</translation>
    </message>
    <message>
        <source>Vježbe – izvještaj o seriji</source>
        <translation>Vježbe – izvješće o seriji</translation>
    </message>
    <message>
        <source>Vaš odgovor: %1 – %2</source>
        <translation>Vaš odgovor: %1 – %2</translation>
    </message>
    <message>
        <source>Tačan odgovor: %1</source>
        <translation>Točan odgovor: %1</translation>
    </message>
    <message>
        <source>%1 · kod %2 · %3</source>
        <translation>%1 · kod %2 · %3</translation>
    </message>
    <message>
        <source>Vjezbe-izvjestaj-%1-%2.pdf</source>
        <translation>Vjezbe-izvjesce-%1-%2.pdf</translation>
    </message>
    <message>
        <source>Datoteka %1 nije sačuvana: %2</source>
        <translation>Datoteka %1 nije spremljena: %2</translation>
    </message>
</context>
</TS>
