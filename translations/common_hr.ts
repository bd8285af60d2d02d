<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>form</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Da</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Dijeljenje nulom.</source>
        <translation>Dijeljenje nulom.</translation>
    </message>
    <message>
        <source>Prekoračenje: broj je prevelik.</source>
        <translation>Prekoračenje: broj je prevelik.</translation>
    </message>
    <message>
        <source>Neodgovarajući tip podatka.</source>
        <translation>Neodgovarajući tip podatka.</translation>
    </message>
    <message>
        <source>Indeks je izvan dozvoljenog opsega.</source>
        <translation>Indeks je izvan dopuštenog raspona.</translation>
    </message>
    <message>
        <source>Greška u radu programa: %1
Program nastavlja s radom.</source>
        <translation>Pogreška u radu programa: %1
Program nastavlja s radom.</translation>
    </message>
    <message>
        <source>neočekivana greška.</source>
        <translation>neočekivana pogreška.</translation>
    </message>
    <message>
        <source>Ispisani postupak</source>
        <translation>Ispisani postupak</translation>
    </message>
    <message>
        <source>greska</source>
        <translation>pogreška</translation>
    </message>
    <message>
        <source>Uneseni broj je prevelik.</source>
        <translation>Uneseni broj je prevelik.</translation>
    </message>
</context>
</TS>
