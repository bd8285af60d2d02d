<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>Quillet</name>
    <message>
        <source>binarni brojevi mogu imati samo 0 i 1 kao cifre</source>
        <translation>binarni brojevi mogu imati samo 0 i 1 kao znamenke</translation>
    </message>
    <message>
        <source>oktalni brojevi mogu imati cifre: 01234567</source>
        <translation>oktalni brojevi mogu imati znamenke: 01234567</translation>
    </message>
    <message>
        <source>heksadecimalni brojevi mogu imati cifre: 0123456789ABCDEF</source>
        <translation>heksadekadski brojevi mogu imati znamenke: 0123456789ABCDEF</translation>
    </message>
    <message>
        <source>unosite brojeve od 0 do 1023</source>
        <translation>unosite brojeve od 0 do 1023</translation>
    </message>
    <message>
        <source>greska</source>
        <translation>pogreška</translation>
    </message>
    <message>
        <source>RAČUNAJ</source>
        <translation>IZRAČUNAJ</translation>
    </message>
    <message>
        <source>PREPIŠEMO OSTATKE ODOZDO PREMA GORE</source>
        <translation>PREPIŠEMO OSTATKE ODOZDO PREMA GORE</translation>
    </message>
    <message>
        <source> ( a su cifre binarnog broja)</source>
        <translation> ( a su znamenke binarnog broja)</translation>
    </message>
    <message>
        <source> ( a su cifre oktalnog broja)</source>
        <translation> ( a su znamenke oktalnog broja)</translation>
    </message>
    <message>
        <source>Statusna traka</source>
        <translation>Statusna traka</translation>
    </message>
    <message>
        <source>Uputa</source>
        <translation>Uputa</translation>
    </message>
    <message>
        <source>Autori programa</source>
        <translation>Autori programa</translation>
    </message>
    <message>
        <source>Današnji datum</source>
        <translation>Današnji datum</translation>
    </message>
    <message>
        <source>BINARNI U DEKADNI</source>
        <translation>BINARNI U DEKADSKI</translation>
    </message>
    <message>
        <source>DEKADNI U BINARNI</source>
        <translation>DEKADSKI U BINARNI</translation>
    </message>
    <message>
        <source>OKTALNI U DEKADNI</source>
        <translation>OKTALNI U DEKADSKI</translation>
    </message>
    <message>
        <source>DEKADNI U OKTALNI</source>
        <translation>DEKADSKI U OKTALNI</translation>
    </message>
    <message>
        <source>BINARNI U DEKADNI BROJ</source>
        <translation>BINARNI U DEKADSKI BROJ</translation>
    </message>
    <message>
        <source>UNESITE BINARNI BROJ (max 16 cifara) ZA KONVERZIJU</source>
        <translation>UNESITE BINARNI BROJ (do 16 znamenki) ZA PRETVORBU</translation>
    </message>
    <message>
        <source>Binarni broj</source>
        <translation>Binarni broj</translation>
    </message>
    <message>
        <source>Računaj</source>
        <translation>Izračunaj</translation>
    </message>
    <message>
        <source>DEKADNA VRIJEDNOST JE:</source>
        <translation>DEKADSKA VRIJEDNOST JE:</translation>
    </message>
    <message>
        <source>Dekadna vrijednost</source>
        <translation>Dekadska vrijednost</translation>
    </message>
    <message>
        <source>DEKADNI U BINARNI BROJ</source>
        <translation>DEKADSKI U BINARNI BROJ</translation>
    </message>
    <message>
        <source>UNESITE DEKADNI BROJ (manji od 1024)  ZA KONVERZIJU</source>
        <translation>UNESITE DEKADSKI BROJ (manji od 1024) ZA PRETVORBU</translation>
    </message>
    <message>
        <source>Dekadni broj</source>
        <translation>Dekadski broj</translation>
    </message>
    <message>
        <source>BINARNA VRIJEDNOST JE:</source>
        <translation>BINARNA VRIJEDNOST JE:</translation>
    </message>
    <message>
        <source>Binarna vrijednost</source>
        <translation>Binarna vrijednost</translation>
    </message>
    <message>
        <source>OKTALNI U DEKADNI BROJ</source>
        <translation>OKTALNI U DEKADSKI BROJ</translation>
    </message>
    <message>
        <source>UNESITE OKTALNI BROJ  ZA KONVERZIJU</source>
        <translation>UNESITE OKTALNI BROJ ZA PRETVORBU</translation>
    </message>
    <message>
        <source>Oktalni broj</source>
        <translation>Oktalni broj</translation>
    </message>
    <message>
        <source>DEKADNI U OKTALNI BROJ</source>
        <translation>DEKADSKI U OKTALNI BROJ</translation>
    </message>
    <message>
        <source>OKTALNA VRIJEDNOST JE:</source>
        <translation>OKTALNA VRIJEDNOST JE:</translation>
    </message>
    <message>
        <source>Oktalna vrijednost</source>
        <translation>Oktalna vrijednost</translation>
    </message>
    <message>
        <source>Zastava</source>
        <translation>Zastava</translation>
    </message>
    <message>
        <source>Zastava Bosne i Hercegovine: plavo polje, žuti trokut i niz bijelih zvijezda</source>
        <translation>Zastava Bosne i Hercegovine: plavo polje, žuti trokut i niz bijelih zvijezda</translation>
    </message>
    <message>
        <source>Strelica ostataka</source>
        <translation>Strelica ostataka</translation>
    </message>
    <message>
        <source>Strelica prema gore: prepišemo ostatke odozdo prema gore</source>
        <translation>Strelica prema gore: prepišemo ostatke odozdo prema gore</translation>
    </message>
    <message>
        <source>Formula binarnog broja</source>
        <translation>Formula binarnog broja</translation>
    </message>
    <message>
        <source>X(2) u X(10) = a(n) puta 2 na n−1 + ... + a(3) puta 2 na 2 + a(2) puta 2 na 1 + a(1) puta 2 na 0, a su cifre binarnog broja</source>
        <translation>X(2) u X(10) = a(n) puta 2 na n−1 + ... + a(3) puta 2 na 2 + a(2) puta 2 na 1 + a(1) puta 2 na 0, a su znamenke binarnog broja</translation>
    </message>
    <message>
        <source>Formula oktalnog broja</source>
        <translation>Formula oktalnog broja</translation>
    </message>
    <message>
        <source>X(8) u X(10) = a(n) puta 8 na n−1 + ... + a(3) puta 8 na 2 + a(2) puta 8 na 1 + a(1) puta 8 na 0, a su cifre oktalnog broja</source>
        <translation>X(8) u X(10) = a(n) puta 8 na n−1 + ... + a(3) puta 8 na 2 + a(2) puta 8 na 1 + a(1) puta 8 na 0, a su znamenke oktalnog broja</translation>
    </message>
    <message>
        <source>Odaberite opciju</source>
        <translation>Odaberite opciju</translation>
    </message>
    <message>
        <source>Unesite vrijednost</source>
        <translation>Unesite vrijednost</translation>
    </message>
</context>
</TS>
