<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_BA">
<context>
    <name>Tavelo</name>
    <message>
        <source>Otpori R1 i R2 moraju biti različiti od nule, a njihov zbir ne smije biti nula.</source>
        <translation>Отпори R1 и R2 морају бити различити од нуле, а њихов збир не смије бити нула.</translation>
    </message>
    <message>
        <source>Rezultat je prevelik: izlazi izvan opsega brojeva s kojima program računa.</source>
        <translation>Резултат је превелик: излази изван опсега бројева с којима програм рачуна.</translation>
    </message>
    <message>
        <source>Razvojni tim, decembar 2026</source>
        <translation>Razvojni tim, децембар 2026.</translation>
    </message>
    <message>
        <source>Paralelna veza otpornika - Rizezadidi pravila</source>
        <translation>Паралелна веза отпорника - Rizezadidi правила</translation>
    </message>
    <message>
        <source>Paralelna veza otpornika</source>
        <translation>Паралелна веза отпорника</translation>
    </message>
    <message>
        <source>Strujno kolo, prekidač otvoren</source>
        <translation>Струјно коло, прекидач отворен</translation>
    </message>
    <message>
        <source>Izvor napona U, otvoren prekidač i ampermetar I u glavnom vodu; dvije paralelne grane, svaka s ampermetrom (I₁, I₂) i otpornikom (R₁, R₂). Kazaljke ampermetara miruju.</source>
        <translation>Извор напона U, отворен прекидач и амперметар I у главном воду; двије паралелне гране, свака с амперметром (I₁, I₂) и отпорником (R₁, R₂). Казаљке амперметара мирују.</translation>
    </message>
    <message>
        <source>Strujno kolo, prekidač zatvoren</source>
        <translation>Струјно коло, прекидач затворен</translation>
    </message>
    <message>
        <source>Isto strujno kolo sa zatvorenim prekidačem: struja teče i kazaljke sva tri ampermetra su otklonjene.</source>
        <translation>Исто струјно коло са затвореним прекидачем: струја тече и казаљке сва три амперметра су отклоњене.</translation>
    </message>
    <message>
        <source>Podaci</source>
        <translation>Подаци</translation>
    </message>
    <message>
        <source>Dugmad</source>
        <translation>Дугмад</translation>
    </message>
    <message>
        <source>Ukupan otpor paralelne veze manji je od najmanjeg orpornika u strujnom kolu</source>
        <translation>Укупни отпор паралелне везе мањи је од најмањег отпорника у струјном колу</translation>
    </message>
    <message>
        <source>Ukupna struja kola jednaka je zbiru struja u pojedinim granama</source>
        <translation>Укупна струја кола једнака је збиру струја у појединим гранама</translation>
    </message>
    <message>
        <source>Formula ukupnog otpora</source>
        <translation>Формула укупног отпора</translation>
    </message>
    <message>
        <source>jedan kroz R jednako je jedan kroz R1 plus jedan kroz R2</source>
        <translation>један кроз R једнако је један кроз R1 плус један кроз R2</translation>
    </message>
    <message>
        <source>Formula ukupne struje</source>
        <translation>Формула укупне струје</translation>
    </message>
    <message>
        <source>I jednako je I1 plus I2</source>
        <translation>I једнако је I1 плус I2</translation>
    </message>
    <message>
        <source>volti</source>
        <translation>волти</translation>
    </message>
    <message>
        <source>omi</source>
        <translation>оми</translation>
    </message>
    <message>
        <source>amperi</source>
        <translation>ампери</translation>
    </message>
    <message>
        <source>Napon izvora U u voltima</source>
        <translation>Напон извора U у волтима</translation>
    </message>
    <message>
        <source>Otpor R1 u omima</source>
        <translation>Отпор R1 у омима</translation>
    </message>
    <message>
        <source>Otpor R2 u omima</source>
        <translation>Отпор R2 у омима</translation>
    </message>
    <message>
        <source>Ukupna struja I u amperima</source>
        <translation>Укупна струја I у амперима</translation>
    </message>
    <message>
        <source>Struja I1 u amperima</source>
        <translation>Струја I1 у амперима</translation>
    </message>
    <message>
        <source>Struja I2 u amperima</source>
        <translation>Струја I2 у амперима</translation>
    </message>
    <message>
        <source>Ukupni otpor R u omima</source>
        <translation>Укупни отпор R у омима</translation>
    </message>
    <message>
        <source>Racunaj</source>
        <translation>Израчунај</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ресет</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Излаз</translation>
    </message>
</context>
</TS>
