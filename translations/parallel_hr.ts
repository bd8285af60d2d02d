<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>Wembro</name>
    <message>
        <source>Razvojni tim, decembar 2026</source>
        <translation>Razvojni tim, prosinac 2026.</translation>
    </message>
    <message>
        <source>paralelni otpornici</source>
        <translation>paralelni otpornici</translation>
    </message>
    <message>
        <source>Paralelni otpornici</source>
        <translation>Paralelni otpornici</translation>
    </message>
    <message>
        <source>Otpornik</source>
        <translation>Otpornik</translation>
    </message>
    <message>
        <source>Otpornik s četiri obojena prstena</source>
        <translation>Otpornik s četiri obojena prstena</translation>
    </message>
    <message>
        <source>UNOS</source>
        <translation>UNOS</translation>
    </message>
    <message>
        <source>Unos otpora</source>
        <translation>Unos otpora</translation>
    </message>
    <message>
        <source>Ukupan otpor paralelne veze otpornika je:</source>
        <translation>Ukupni otpor paralelnog spoja otpornika je:</translation>
    </message>
    <message>
        <source>Ukupni otpor</source>
        <translation>Ukupni otpor</translation>
    </message>
    <message>
        <source>Mozete unijeti do 10 otpornika, ako vam dojadi kad god unesete 0 ili prazan odgovor program ce se zaustaviti. Pitanja o programu rado primamo.</source>
        <translation>Možete unijeti do 10 otpornika; ako vam dosadi, kad god unesete 0 ili prazan odgovor, program će se zaustaviti. Pitanja o programu rado primamo.</translation>
    </message>
    <message>
        <source>otpornost</source>
        <translation>otpor</translation>
    </message>
    <message>
        <source>Ukupni otpor se ne može izračunati: zbir recipročnih vrijednosti je nula.</source>
        <translation>Ukupni otpor ne može se izračunati: zbroj recipročnih vrijednosti jednak je nuli.</translation>
    </message>
    <message>
        <source>Uneseni broj je premali: zbir recipročnih vrijednosti je prevelik.</source>
        <translation>Uneseni broj je premalen: zbroj recipročnih vrijednosti je prevelik.</translation>
    </message>
    <message>
        <source>Ukupni otpor je prevelik: zbir recipročnih vrijednosti je skoro nula.</source>
        <translation>Ukupni otpor je prevelik: zbroj recipročnih vrijednosti gotovo je nula.</translation>
    </message>
</context>
</TS>
