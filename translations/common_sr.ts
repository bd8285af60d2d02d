<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_BA">
<context>
    <name>form</name>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Одустани</translation>
    </message>
    <message>
        <source>Da</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Dijeljenje nulom.</source>
        <translation>Дијељење нулом.</translation>
    </message>
    <message>
        <source>Prekoračenje: broj je prevelik.</source>
        <translation>Прекорачење: број је превелик.</translation>
    </message>
    <message>
        <source>Neodgovarajući tip podatka.</source>
        <translation>Неодговарајући тип податка.</translation>
    </message>
    <message>
        <source>Indeks je izvan dozvoljenog opsega.</source>
        <translation>Индекс је изван дозвољеног опсега.</translation>
    </message>
    <message>
        <source>Greška u radu programa: %1
Program nastavlja s radom.</source>
        <translation>Грешка у раду програма: %1
Програм наставља с радом.</translation>
    </message>
    <message>
        <source>neočekivana greška.</source>
        <translation>неочекивана грешка.</translation>
    </message>
    <message>
        <source>Ispisani postupak</source>
        <translation>Исписани поступак</translation>
    </message>
    <message>
        <source>greska</source>
        <translation>грешка</translation>
    </message>
    <message>
        <source>Uneseni broj je prevelik.</source>
        <translation>Унесени број је превелик.</translation>
    </message>
</context>
</TS>
