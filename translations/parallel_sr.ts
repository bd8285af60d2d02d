<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_BA">
<context>
    <name>Wembro</name>
    <message>
        <source>Razvojni tim, decembar 2026</source>
        <translation>Razvojni tim, децембар 2026.</translation>
    </message>
    <message>
        <source>paralelni otpornici</source>
        <translation>паралелни отпорници</translation>
    </message>
    <message>
        <source>Paralelni otpornici</source>
        <translation>Паралелни отпорници</translation>
    </message>
    <message>
        <source>Otpornik</source>
        <translation>Отпорник</translation>
    </message>
    <message>
        <source>Otpornik s četiri obojena prstena</source>
        <translation>Отпорник с четири обојене траке</translation>
    </message>
    <message>
        <source>UNOS</source>
        <translation>УНОС</translation>
    </message>
    <message>
        <source>Unos otpora</source>
        <translation>Унос отпора</translation>
    </message>
    <message>
        <source>Ukupan otpor paralelne veze otpornika je:</source>
        <translation>Укупни отпор паралелне везе отпорника је:</translation>
    </message>
    <message>
        <source>Ukupni otpor</source>
        <translation>Укупни отпор</translation>
    </message>
    <message>
        <source>Mozete unijeti do 10 otpornika, ako vam dojadi kad god unesete 0 ili prazan odgovor program ce se zaustaviti. Pitanja o programu rado primamo.</source>
        <translation>Можете унијети до 10 отпорника; ако вам досади, кад год унесете 0 или празан одговор, програм ће се зауставити. Питања о програму радо примамо.</translation>
    </message>
    <message>
        <source>otpornost</source>
        <translation>отпор</translation>
    </message>
    <message>
        <source>Ukupni otpor se ne može izračunati: zbir recipročnih vrijednosti je nula.</source>
        <translation>Укупни отпор се не може израчунати: збир реципрочних вриједности је нула.</translation>
    </message>
    <message>
        <source>Uneseni broj je premali: zbir recipročnih vrijednosti je prevelik.</source>
        <translation>Унесени број је премали: збир реципрочних вриједности је превелик.</translation>
    </message>
    <message>
        <source>Ukupni otpor je prevelik: zbir recipročnih vrijednosti je skoro nula.</source>
        <translation>Укупни отпор је превелик: збир реципрочних вриједности је скоро нула.</translation>
    </message>
</context>
</TS>
