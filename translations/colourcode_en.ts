<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>vovezuzod</name>
    <message>
        <source>Otpornik na slici ima vrijednost od %1 om(a) uz toleranciju od %2 procenata</source>
        <translation>The resistor in the picture has a value of %1 ohm(s) with a tolerance of %2 percent</translation>
    </message>
    <message>
        <source>Otpornik na slici ima vrijednost od %1 Megaom(a) uz toleranciju od %2 procenata</source>
        <translation>The resistor in the picture has a value of %1 megohm(s) with a tolerance of %2 percent</translation>
    </message>
    <message>
        <source>Otpornik na slici ima vrijednost od %1 kiloom(a) uz toleranciju od %2 procenata</source>
        <translation>The resistor in the picture has a value of %1 kilohm(s) with a tolerance of %2 percent</translation>
    </message>
    <message>
        <source>crna</source>
        <translation>black</translation>
    </message>
    <message>
        <source>smeđa</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>crvena</source>
        <translation>red</translation>
    </message>
    <message>
        <source>narandžasta</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>žuta</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>zelena</source>
        <translation>green</translation>
    </message>
    <message>
        <source>plava</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>ljubičasta</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>siva</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>bijela</source>
        <translation>white</translation>
    </message>
    <message>
        <source>Zlatna</source>
        <translation>gold</translation>
    </message>
    <message>
        <source>srebrna</source>
        <translation>silver</translation>
    </message>
    <message>
        <source>bez boje</source>
        <translation>no colour</translation>
    </message>
    <message>
        <source>Om</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Kiloom</source>
        <translation>Kilohm</translation>
    </message>
    <message>
        <source>Megaom</source>
        <translation>Megohm</translation>
    </message>
    <message>
        <source>nemojte pretjerivati, takvi otpornici se ne proizvode</source>
        <translation>don&apos;t overdo it, no such resistors are made</translation>
    </message>
    <message>
        <source>Odaberite jedinicu: Om, Kiloom ili Megaom.</source>
        <translation>Choose a unit: Ohm, Kilohm or Megohm.</translation>
    </message>
    <message>
        <source>Vrijednosti otpornika</source>
        <translation>Resistor values</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Kako se otpornici rade u visokoserijskoj i masovnoj proizvodnji a u cilju smanjenja cijene proizvoda vrijednosti otpora su  označene prstenovima u boji i imaju standardne vrijednosti. Ovaj program treba da pomogne svima koji se bave elektronikom da brže i jednostavnije nađu otpornik date vrijednosti. Može se koristiti kako u nastavi pri projektovanju i čitanju sklopova tako i pri praktičnom radu. Nadam se da će dobro doći kako učenicima i nastavnicima tako i radioamaterima i tehničarima. Ovaj program je predviđen za sistem obilježavanja sa četiri prstena. Sličan sistem, ima pet prstenova, koristi se kod otpornika kada je potrebna veća tačnost i kod kondenzatora. Razlika je što je dodan još jedan prsten koji predstavlja cifru ( tri umjesto dvije).</source>
        <translation>Resistors are made in large series and in mass production, so to keep them cheap their resistance values are marked with colour bands and follow standard values. This program is meant to help everyone who works with electronics find a resistor of a given value faster and more easily. It can be used in lessons, when designing and reading circuits, as well as in practical work. I hope it will be useful to pupils and teachers as well as to radio amateurs and technicians. This program is made for the four-band marking system. A similar system, with five bands, is used for resistors that must be more accurate, and for capacitors. The difference is one more band that stands for a digit (three instead of two).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Obilježavanje otpornika</source>
        <translation>Resistor colour code</translation>
    </message>
    <message>
        <source>Okvir naslova</source>
        <translation>Frame of the heading</translation>
    </message>
    <message>
        <source>Knjiga: podaci o programu</source>
        <translation>Book: about the program</translation>
    </message>
    <message>
        <source>1. cifra</source>
        <translation>1st digit</translation>
    </message>
    <message>
        <source>2. cifra</source>
        <translation>2nd digit</translation>
    </message>
    <message>
        <source>dekadni faktor</source>
        <translation>multiplier</translation>
    </message>
    <message>
        <source>tolerancija</source>
        <translation>tolerance</translation>
    </message>
    <message>
        <source>1. prsten</source>
        <translation>1st band</translation>
    </message>
    <message>
        <source>Boja prvog prstena</source>
        <translation>Colour of the first band</translation>
    </message>
    <message>
        <source>Odaberi boju prvog prstena</source>
        <translation>Choose the colour of the first band</translation>
    </message>
    <message>
        <source>2. prsten</source>
        <translation>2nd band</translation>
    </message>
    <message>
        <source>Boja drugog prstena</source>
        <translation>Colour of the second band</translation>
    </message>
    <message>
        <source>Odaberi boju drugog prstena</source>
        <translation>Choose the colour of the second band</translation>
    </message>
    <message>
        <source>3. prsten</source>
        <translation>3rd band</translation>
    </message>
    <message>
        <source>Boja trećeg prstena</source>
        <translation>Colour of the third band</translation>
    </message>
    <message>
        <source>Odaberi boju trećeg prstena</source>
        <translation>Choose the colour of the third band</translation>
    </message>
    <message>
        <source>4. prsten</source>
        <translation>4th band</translation>
    </message>
    <message>
        <source>Boja četvrtog prstena</source>
        <translation>Colour of the fourth band</translation>
    </message>
    <message>
        <source>Odaberi boju četvrtog prstena</source>
        <translation>Choose the colour of the fourth band</translation>
    </message>
    <message>
        <source>Računaj</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Tijelo otpornika</source>
        <translation>Resistor body</translation>
    </message>
    <message>
        <source>Prvi prsten</source>
        <translation>First band</translation>
    </message>
    <message>
        <source>Drugi prsten</source>
        <translation>Second band</translation>
    </message>
    <message>
        <source>Treći prsten</source>
        <translation>Third band</translation>
    </message>
    <message>
        <source>Četvrti prsten</source>
        <translation>Fourth band</translation>
    </message>
    <message>
        <source>Vrijednost otpora</source>
        <translation>Resistance value</translation>
    </message>
    <message>
        <source>Molim Vas da kao decimalni zarez koristite tačku</source>
        <translation>Please write the decimal point as a point (.)</translation>
    </message>
    <message>
        <source>prefiks</source>
        <translation>prefix</translation>
    </message>
    <message>
        <source>Jedinica</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Tolerancija </source>
        <translation>Tolerance </translation>
    </message>
    <message>
        <source>Tolerancija u procentima</source>
        <translation>Tolerance in percent</translation>
    </message>
    <message>
        <source>Kako izgleda otpornik poznate vrijednosti</source>
        <translation>Show the bands of a known value</translation>
    </message>
    <message>
        <source>Prikaži</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Razvojni tim, decembar 2026</source>
        <translation>Razvojni tim, December 2026</translation>
    </message>
</context>
</TS>
