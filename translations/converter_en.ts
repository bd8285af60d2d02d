<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Quillet</name>
    <message>
        <source>binarni brojevi mogu imati samo 0 i 1 kao cifre</source>
        <translation>binary numbers can only have 0 and 1 as digits</translation>
    </message>
    <message>
        <source>oktalni brojevi mogu imati cifre: 01234567</source>
        <translation>octal numbers can have the digits: 01234567</translation>
    </message>
    <message>
        <source>heksadecimalni brojevi mogu imati cifre: 0123456789ABCDEF</source>
        <translation>hexadecimal numbers can have the digits: 0123456789ABCDEF</translation>
    </message>
    <message>
        <source>unosite brojeve od 0 do 1023</source>
        <translation>enter numbers from 0 to 1023</translation>
    </message>
    <message>
        <source>greska</source>
        <translation>error</translation>
    </message>
    <message>
        <source>RAČUNAJ</source>
        <translation>CALCULATE</translation>
    </message>
    <message>
        <source>PREPIŠEMO OSTATKE ODOZDO PREMA GORE</source>
        <translation>COPY THE REMAINDERS FROM THE BOTTOM UP</translation>
    </message>
    <message>
        <source> ( a su cifre binarnog broja)</source>
        <translation> ( a are the digits of the binary number)</translation>
    </message>
    <message>
        <source> ( a su cifre oktalnog broja)</source>
        <translation> ( a are the digits of the octal number)</translation>
    </message>
    <message>
        <source>Statusna traka</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Uputa</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Autori programa</source>
        <translation>Authors of the program</translation>
    </message>
    <message>
        <source>Današnji datum</source>
        <translation>Today&apos;s date</translation>
    </message>
    <message>
        <source>BINARNI U DEKADNI</source>
        <translation>BINARY TO DECIMAL</translation>
    </message>
    <message>
        <source>DEKADNI U BINARNI</source>
        <translation>DECIMAL TO BINARY</translation>
    </message>
    <message>
        <source>OKTALNI U DEKADNI</source>
        <translation>OCTAL TO DECIMAL</translation>
    </message>
    <message>
        <source>DEKADNI U OKTALNI</source>
        <translation>DECIMAL TO OCTAL</translation>
    </message>
    <message>
        <source>BINARNI U DEKADNI BROJ</source>
        <translation>BINARY NUMBER TO DECIMAL</translation>
    </message>
    <message>
        <source>UNESITE BINARNI BROJ (max 16 cifara) ZA KONVERZIJU</source>
        <translation>ENTER A BINARY NUMBER (max 16 digits) TO CONVERT</translation>
    </message>
    <message>
        <source>Binarni broj</source>
        <translation>Binary number</translation>
    </message>
    <message>
        <source>Računaj</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>DEKADNA VRIJEDNOST JE:</source>
        <translation>THE DECIMAL VALUE IS:</translation>
    </message>
    <message>
        <source>Dekadna vrijednost</source>
        <translation>Decimal value</translation>
    </message>
    <message>
        <source>DEKADNI U BINARNI BROJ</source>
        <translation>DECIMAL NUMBER TO BINARY</translation>
    </message>
    <message>
        <source>UNESITE DEKADNI BROJ (manji od 1024)  ZA KONVERZIJU</source>
        <translation>ENTER A DECIMAL NUMBER (less than 1024) TO CONVERT</translation>
    </message>
    <message>
        <source>Dekadni broj</source>
        <translation>Decimal number</translation>
    </message>
    <message>
        <source>BINARNA VRIJEDNOST JE:</source>
        <translation>THE BINARY VALUE IS:</translation>
    </message>
    <message>
        <source>Binarna vrijednost</source>
        <translation>Binary value</translation>
    </message>
    <message>
        <source>OKTALNI U DEKADNI BROJ</source>
        <translation>OCTAL NUMBER TO DECIMAL</translation>
    </message>
    <message>
        <source>UNESITE OKTALNI BROJ  ZA KONVERZIJU</source>
        <translation>ENTER AN OCTAL NUMBER TO CONVERT</translation>
    </message>
    <message>
        <source>Oktalni broj</source>
        <translation>Octal number</translation>
    </message>
    <message>
        <source>DEKADNI U OKTALNI BROJ</source>
        <translation>DECIMAL NUMBER TO OCTAL</translation>
    </message>
    <message>
        <source>OKTALNA VRIJEDNOST JE:</source>
        <translation>THE OCTAL VALUE IS:</translation>
    </message>
    <message>
        <source>Oktalna vrijednost</source>
        <translation>Octal value</translation>
    </message>
    <message>
        <source>Zastava</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Zastava Bosne i Hercegovine: plavo polje, žuti trokut i niz bijelih zvijezda</source>
        <translation>The flag of Bosnia and Herzegovina: a blue field, a yellow triangle and a row of white stars</translation>
    </message>
    <message>
        <source>Strelica ostataka</source>
        <translation>Remainder arrow</translation>
    </message>
    <message>
        <source>Strelica prema gore: prepišemo ostatke odozdo prema gore</source>
        <translation>Upward arrow: copy the remainders from the bottom up</translation>
    </message>
    <message>
        <source>Formula binarnog broja</source>
        <translation>Formula of a binary number</translation>
    </message>
    <message>
        <source>X(2) u X(10) = a(n) puta 2 na n−1 + ... + a(3) puta 2 na 2 + a(2) puta 2 na 1 + a(1) puta 2 na 0, a su cifre binarnog broja</source>
        <translation>X(2) to X(10) = a(n) times 2 to the power n−1 + ... + a(3) times 2 to the power 2 + a(2) times 2 to the power 1 + a(1) times 2 to the power 0, a are the digits of the binary number</translation>
    </message>
    <message>
        <source>Formula oktalnog broja</source>
        <translation>Formula of an octal number</translation>
    </message>
    <message>
        <source>X(8) u X(10) = a(n) puta 8 na n−1 + ... + a(3) puta 8 na 2 + a(2) puta 8 na 1 + a(1) puta 8 na 0, a su cifre oktalnog broja</source>
        <translation>X(8) to X(10) = a(n) times 8 to the power n−1 + ... + a(3) times 8 to the power 2 + a(2) times 8 to the power 1 + a(1) times 8 to the power 0, a are the digits of the octal number</translation>
    </message>
    <message>
        <source>Odaberite opciju</source>
        <translation>Choose an option</translation>
    </message>
    <message>
        <source>Unesite vrijednost</source>
        <translation>Enter a value</translation>
    </message>
</context>
</TS>
