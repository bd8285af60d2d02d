<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>Tavelo</name>
    <message>
        <source>Otpori R1 i R2 moraju biti različiti od nule, a njihov zbir ne smije biti nula.</source>
        <translation>Otpori R1 i R2 moraju biti različiti od nule, a njihov zbroj ne smije biti nula.</translation>
    </message>
    <message>
        <source>Rezultat je prevelik: izlazi izvan opsega brojeva s kojima program računa.</source>
        <translation>Rezultat je prevelik: izlazi izvan raspona brojeva s kojima program računa.</translation>
    </message>
    <message>
        <source>Razvojni tim, decembar 2026</source>
        <translation>Razvojni tim, prosinac 2026.</translation>
    </message>
    <message>
        <source>Paralelna veza otpornika - Rizezadidi pravila</source>
        <translation>Paralelni spoj otpornika - Rizezadidi pravila</translation>
    </message>
    <message>
        <source>Paralelna veza otpornika</source>
        <translation>Paralelni spoj otpornika</translation>
    </message>
    <message>
        <source>Strujno kolo, prekidač otvoren</source>
        <translation>Strujni krug, sklopka otvorena</translation>
    </message>
    <message>
        <source>Izvor napona U, otvoren prekidač i ampermetar I u glavnom vodu; dvije paralelne grane, svaka s ampermetrom (I₁, I₂) i otpornikom (R₁, R₂). Kazaljke ampermetara miruju.</source>
        <translation>Izvor napona U, otvorena sklopka i ampermetar I u glavnom vodu; dvije paralelne grane, svaka s ampermetrom (I₁, I₂) i otpornikom (R₁, R₂). Kazaljke ampermetara miruju.</translation>
    </message>
    <message>
        <source>Strujno kolo, prekidač zatvoren</source>
        <translation>Strujni krug, sklopka zatvorena</translation>
    </message>
    <message>
        <source>Isto strujno kolo sa zatvorenim prekidačem: struja teče i kazaljke sva tri ampermetra su otklonjene.</source>
        <translation>Isti strujni krug sa zatvorenom sklopkom: struja teče i kazaljke sva tri ampermetra su otklonjene.</translation>
    </message>
    <message>
        <source>Podaci</source>
        <translation>Podaci</translation>
    </message>
    <message>
        <source>Dugmad</source>
        <translation>Gumbi</translation>
    </message>
    <message>
        <source>Ukupan otpor paralelne veze manji je od najmanjeg orpornika u strujnom kolu</source>
        <translation>Ukupni otpor paralelnog spoja manji je od najmanjeg otpornika u strujnom krugu</translation>
    </message>
    <message>
        <source>Ukupna struja kola jednaka je zbiru struja u pojedinim granama</source>
        <translation>Ukupna struja strujnog kruga jednaka je zbroju struja u pojedinim granama</translation>
    </message>
    <message>
        <source>Formula ukupnog otpora</source>
        <translation>Formula ukupnog otpora</translation>
    </message>
    <message>
        <source>jedan kroz R jednako je jedan kroz R1 plus jedan kroz R2</source>
        <translation>jedan kroz R jednako je jedan kroz R1 plus jedan kroz R2</translation>
    </message>
    <message>
        <source>Formula ukupne struje</source>
        <translation>Formula ukupne struje</translation>
    </message>
    <message>
        <source>I jednako je I1 plus I2</source>
        <translation>I jednako je I1 plus I2</translation>
    </message>
    <message>
        <source>volti</source>
        <translation>volti</translation>
    </message>
    <message>
        <source>omi</source>
        <translation>omi</translation>
    </message>
    <message>
        <source>amperi</source>
        <translation>amperi</translation>
    </message>
    <message>
        <source>Napon izvora U u voltima</source>
        <translation>Napon izvora U u voltima</translation>
    </message>
    <message>
        <source>Otpor R1 u omima</source>
        <translation>Otpor R1 u omima</translation>
    </message>
    <message>
        <source>Otpor R2 u omima</source>
        <translation>Otpor R2 u omima</translation>
    </message>
    <message>
        <source>Ukupna struja I u amperima</source>
        <translation>Ukupna struja I u amperima</translation>
    </message>
    <message>
        <source>Struja I1 u amperima</source>
        <translation>Struja I1 u amperima</translation>
    </message>
    <message>
        <source>Struja I2 u amperima</source>
        <translation>Struja I2 u amperima</translation>
    </message>
    <message>
        <source>Ukupni otpor R u omima</source>
        <translation>Ukupni otpor R u omima</translation>
    </message>
    <message>
        <source>Racunaj</source>
        <translation>Izračunaj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Izlaz</translation>
    </message>
</context>
</TS>
