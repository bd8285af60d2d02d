<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>form</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Da</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Dijeljenje nulom.</source>
        <translation>Division by zero.</translation>
    </message>
    <message>
        <source>Prekoračenje: broj je prevelik.</source>
        <translation>Overflow: the number is too large.</translation>
    </message>
    <message>
        <source>Neodgovarajući tip podatka.</source>
        <translation>The data is of the wrong type.</translation>
    </message>
    <message>
        <source>Indeks je izvan dozvoljenog opsega.</source>
        <translation>The index is out of range.</translation>
    </message>
    <message>
        <source>Greška u radu programa: %1
Program nastavlja s radom.</source>
        <translation>The program ran into an error: %1
The program carries on.</translation>
    </message>
    <message>
        <source>neočekivana greška.</source>
        <translation>an unexpected error.</translation>
    </message>
    <message>
        <source>Ispisani postupak</source>
        <translation>Printed working</translation>
    </message>
    <message>
        <source>greska</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Uneseni broj je prevelik.</source>
        <translation>The number entered is too large.</translation>
    </message>
</context>
</TS>
