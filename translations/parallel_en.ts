<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Wembro</name>
    <message>
        <source>Razvojni tim, decembar 2026</source>
        <translation>Razvojni tim, December 2026</translation>
    </message>
    <message>
        <source>paralelni otpornici</source>
        <translation>resistors in parallel</translation>
    </message>
    <message>
        <source>Paralelni otpornici</source>
        <translation>Resistors in parallel</translation>
    </message>
    <message>
        <source>Otpornik</source>
        <translation>Resistor</translation>
    </message>
    <message>
        <source>Otpornik s četiri obojena prstena</source>
        <translation>A resistor with four colour bands</translation>
    </message>
    <message>
        <source>UNOS</source>
        <translation>INPUT</translation>
    </message>
    <message>
        <source>Unos otpora</source>
        <translation>Enter the resistances</translation>
    </message>
    <message>
        <source>Ukupan otpor paralelne veze otpornika je:</source>
        <translation>The total resistance of the resistors in parallel is:</translation>
    </message>
    <message>
        <source>Ukupni otpor</source>
        <translation>Total resistance</translation>
    </message>
    <message>
        <source>Mozete unijeti do 10 otpornika, ako vam dojadi kad god unesete 0 ili prazan odgovor program ce se zaustaviti. Pitanja o programu rado primamo.</source>
        <translation>You can enter up to 10 resistors; enter 0 or nothing whenever you have had enough and the program stops. Questions about the program are welcome.</translation>
    </message>
    <message>
        <source>otpornost</source>
        <translation>resistance</translation>
    </message>
    <message>
        <source>Ukupni otpor se ne može izračunati: zbir recipročnih vrijednosti je nula.</source>
        <translation>The total resistance cannot be calculated: the sum of the reciprocals is zero.</translation>
    </message>
    <message>
        <source>Uneseni broj je premali: zbir recipročnih vrijednosti je prevelik.</source>
        <translation>The number entered is too small: the sum of the reciprocals is too large.</translation>
    </message>
    <message>
        <source>Ukupni otpor je prevelik: zbir recipročnih vrijednosti je skoro nula.</source>
        <translation>The total resistance is too large: the sum of the reciprocals is almost zero.</translation>
    </message>
</context>
</TS>
