<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Tavelo</name>
    <message>
        <source>Otpori R1 i R2 moraju biti različiti od nule, a njihov zbir ne smije biti nula.</source>
        <translation>The resistances R1 and R2 must not be zero, and their sum must not be zero.</translation>
    </message>
    <message>
        <source>Rezultat je prevelik: izlazi izvan opsega brojeva s kojima program računa.</source>
        <translation>The result is too large: it lies outside the range of numbers the program calculates with.</translation>
    </message>
    <message>
        <source>Razvojni tim, decembar 2026</source>
        <translation>Razvojni tim, December 2026</translation>
    </message>
    <message>
        <source>Paralelna veza otpornika - Rizezadidi pravila</source>
        <translation>Parallel connection of resistors - Rizezadidi rules</translation>
    </message>
    <message>
        <source>Paralelna veza otpornika</source>
        <translation>Parallel connection of resistors</translation>
    </message>
    <message>
        <source>Strujno kolo, prekidač otvoren</source>
        <translation>Circuit, switch open</translation>
    </message>
    <message>
        <source>Izvor napona U, otvoren prekidač i ampermetar I u glavnom vodu; dvije paralelne grane, svaka s ampermetrom (I₁, I₂) i otpornikom (R₁, R₂). Kazaljke ampermetara miruju.</source>
        <translation>Voltage source U, an open switch and ammeter I in the main wire; two parallel branches, each with an ammeter (I₁, I₂) and a resistor (R₁, R₂). The ammeters&apos; needles are at rest.</translation>
    </message>
    <message>
        <source>Strujno kolo, prekidač zatvoren</source>
        <translation>Circuit, switch closed</translation>
    </message>
    <message>
        <source>Isto strujno kolo sa zatvorenim prekidačem: struja teče i kazaljke sva tri ampermetra su otklonjene.</source>
        <translation>The same circuit with the switch closed: current flows and the needles of all three ammeters are deflected.</translation>
    </message>
    <message>
        <source>Podaci</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Dugmad</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Ukupan otpor paralelne veze manji je od najmanjeg orpornika u strujnom kolu</source>
        <translation>The total resistance in parallel is smaller than the smallest resistor in the circuit</translation>
    </message>
    <message>
        <source>Ukupna struja kola jednaka je zbiru struja u pojedinim granama</source>
        <translation>The total current of the circuit equals the sum of the currents in its branches</translation>
    </message>
    <message>
        <source>Formula ukupnog otpora</source>
        <translation>Formula of the total resistance</translation>
    </message>
    <message>
        <source>jedan kroz R jednako je jedan kroz R1 plus jedan kroz R2</source>
        <translation>one over R equals one over R1 plus one over R2</translation>
    </message>
    <message>
        <source>Formula ukupne struje</source>
        <translation>Formula of the total current</translation>
    </message>
    <message>
        <source>I jednako je I1 plus I2</source>
        <translation>I equals I1 plus I2</translation>
    </message>
    <message>
        <source>volti</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>omi</source>
        <translation>ohms</translation>
    </message>
    <message>
        <source>amperi</source>
        <translation>amperes</translation>
    </message>
    <message>
        <source>Napon izvora U u voltima</source>
        <translation>Source voltage U in volts</translation>
    </message>
    <message>
        <source>Otpor R1 u omima</source>
        <translation>Resistance R1 in ohms</translation>
    </message>
    <message>
        <source>Otpor R2 u omima</source>
        <translation>Resistance R2 in ohms</translation>
    </message>
    <message>
        <source>Ukupna struja I u amperima</source>
        <translation>Total current I in amperes</translation>
    </message>
    <message>
        <source>Struja I1 u amperima</source>
        <translation>Current I1 in amperes</translation>
    </message>
    <message>
        <source>Struja I2 u amperima</source>
        <translation>Current I2 in amperes</translation>
    </message>
    <message>
        <source>Ukupni otpor R u omima</source>
        <translation>Total resistance R in ohms</translation>
    </message>
    <message>
        <source>Racunaj</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Exit</translation>
    </message>
</context>
</TS>
