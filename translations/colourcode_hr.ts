<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>vovezuzod</name>
    <message>
        <source>Otpornik na slici ima vrijednost od %1 om(a) uz toleranciju od %2 procenata</source>
        <translation>Otpornik na slici ima vrijednost od %1 om(a) uz toleranciju od %2 posto</translation>
    </message>
    <message>
        <source>Otpornik na slici ima vrijednost od %1 Megaom(a) uz toleranciju od %2 procenata</source>
        <translation>Otpornik na slici ima vrijednost od %1 megaom(a) uz toleranciju od %2 posto</translation>
    </message>
    <message>
        <source>Otpornik na slici ima vrijednost od %1 kiloom(a) uz toleranciju od %2 procenata</source>
        <translation>Otpornik na slici ima vrijednost od %1 kiloom(a) uz toleranciju od %2 posto</translation>
    </message>
    <message>
        <source>crna</source>
        <translation>crna</translation>
    </message>
    <message>
        <source>smeđa</source>
        <translation>smeđa</translation>
    </message>
    <message>
        <source>crvena</source>
        <translation>crvena</translation>
    </message>
    <message>
        <source>narandžasta</source>
        <translation>narančasta</translation>
    </message>
    <message>
        <source>žuta</source>
        <translation>žuta</translation>
    </message>
    <message>
        <source>zelena</source>
        <translation>zelena</translation>
    </message>
    <message>
        <source>plava</source>
        <translation>plava</translation>
    </message>
    <message>
        <source>ljubičasta</source>
        <translation>ljubičasta</translation>
    </message>
    <message>
        <source>siva</source>
        <translation>siva</translation>
    </message>
    <message>
        <source>bijela</source>
        <translation>bijela</translation>
    </message>
    <message>
        <source>Zlatna</source>
        <translation>zlatna</translation>
    </message>
    <message>
        <source>srebrna</source>
        <translation>srebrna</translation>
    </message>
    <message>
        <source>bez boje</source>
        <translation>bez boje</translation>
    </message>
    <message>
        <source>Om</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Kiloom</source>
        <translation>Kiloom</translation>
    </message>
    <message>
        <source>Megaom</source>
        <translation>Megaom</translation>
    </message>
    <message>
        <source>nemojte pretjerivati, takvi otpornici se ne proizvode</source>
        <translation>nemojte pretjerivati, takvi se otpornici ne proizvode</translation>
    </message>
    <message>
        <source>Odaberite jedinicu: Om, Kiloom ili Megaom.</source>
        <translation>Odaberite jedinicu: Om, Kiloom ili Megaom.</translation>
    </message>
    <message>
        <source>Vrijednosti otpornika</source>
        <translation>Vrijednosti otpornika</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Kako se otpornici rade u visokoserijskoj i masovnoj proizvodnji a u cilju smanjenja cijene proizvoda vrijednosti otpora su  označene prstenovima u boji i imaju standardne vrijednosti. Ovaj program treba da pomogne svima koji se bave elektronikom da brže i jednostavnije nađu otpornik date vrijednosti. Može se koristiti kako u nastavi pri projektovanju i čitanju sklopova tako i pri praktičnom radu. Nadam se da će dobro doći kako učenicima i nastavnicima tako i radioamaterima i tehničarima. Ovaj program je predviđen za sistem obilježavanja sa četiri prstena. Sličan sistem, ima pet prstenova, koristi se kod otpornika kada je potrebna veća tačnost i kod kondenzatora. Razlika je što je dodan još jedan prsten koji predstavlja cifru ( tri umjesto dvije).</source>
        <translation>Budući da se otpornici izrađuju u velikoserijskoj i masovnoj proizvodnji, a radi smanjenja cijene proizvoda, vrijednosti otpora označene su prstenima u boji i imaju standardne vrijednosti. Ovaj program treba pomoći svima koji se bave elektronikom da brže i jednostavnije pronađu otpornik zadane vrijednosti. Može se koristiti kako u nastavi, pri projektiranju i čitanju sklopova, tako i pri praktičnom radu. Nadam se da će dobro doći kako učenicima i nastavnicima, tako i radioamaterima i tehničarima. Ovaj je program predviđen za sustav označavanja s četiri prstena. Sličan sustav, s pet prstena, koristi se kod otpornika kada je potrebna veća točnost te kod kondenzatora. Razlika je u tome što je dodan još jedan prsten koji predstavlja znamenku (tri umjesto dvije).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Obilježavanje otpornika</source>
        <translation>Označavanje otpornika</translation>
    </message>
    <message>
        <source>Okvir naslova</source>
        <translation>Okvir naslova</translation>
    </message>
    <message>
        <source>Knjiga: podaci o programu</source>
        <translation>Knjiga: podaci o programu</translation>
    </message>
    <message>
        <source>1. cifra</source>
        <translation>1. brojka</translation>
    </message>
    <message>
        <source>2. cifra</source>
        <translation>2. brojka</translation>
    </message>
    <message>
        <source>dekadni faktor</source>
        <translation>množitelj</translation>
    </message>
    <message>
        <source>tolerancija</source>
        <translation>tolerancija</translation>
    </message>
    <message>
        <source>1. prsten</source>
        <translation>1. prsten</translation>
    </message>
    <message>
        <source>Boja prvog prstena</source>
        <translation>Boja prvog prstena</translation>
    </message>
    <message>
        <source>Odaberi boju prvog prstena</source>
        <translation>Odaberi boju prvog prstena</translation>
    </message>
    <message>
        <source>2. prsten</source>
        <translation>2. prsten</translation>
    </message>
    <message>
        <source>Boja drugog prstena</source>
        <translation>Boja drugog prstena</translation>
    </message>
    <message>
        <source>Odaberi boju drugog prstena</source>
        <translation>Odaberi boju drugog prstena</translation>
    </message>
    <message>
        <source>3. prsten</source>
        <translation>3. prsten</translation>
    </message>
    <message>
        <source>Boja trećeg prstena</source>
        <translation>Boja trećeg prstena</translation>
    </message>
    <message>
        <source>Odaberi boju trećeg prstena</source>
        <translation>Odaberi boju trećeg prstena</translation>
    </message>
    <message>
        <source>4. prsten</source>
        <translation>4. prsten</translation>
    </message>
    <message>
        <source>Boja četvrtog prstena</source>
        <translation>Boja četvrtog prstena</translation>
    </message>
    <message>
        <source>Odaberi boju četvrtog prstena</source>
        <translation>Odaberi boju četvrtog prstena</translation>
    </message>
    <message>
        <source>Računaj</source>
        <translation>Izračunaj</translation>
    </message>
    <message>
        <source>Tijelo otpornika</source>
        <translation>Tijelo otpornika</translation>
    </message>
    <message>
        <source>Prvi prsten</source>
        <translation>Prvi prsten</translation>
    </message>
    <message>
        <source>Drugi prsten</source>
        <translation>Drugi prsten</translation>
    </message>
    <message>
        <source>Treći prsten</source>
        <translation>Treći prsten</translation>
    </message>
    <message>
        <source>Četvrti prsten</source>
        <translation>Četvrti prsten</translation>
    </message>
    <message>
        <source>Vrijednost otpora</source>
        <translation>Vrijednost otpora</translation>
    </message>
    <message>
        <source>Molim Vas da kao decimalni zarez koristite tačku</source>
        <translation>Molim Vas da kao decimalni zarez koristite točku</translation>
    </message>
    <message>
        <source>prefiks</source>
        <translation>prefiks</translation>
    </message>
    <message>
        <source>Jedinica</source>
        <translation>Jedinica</translation>
    </message>
    <message>
        <source>Tolerancija </source>
        <translation>Tolerancija </translation>
    </message>
    <message>
        <source>Tolerancija u procentima</source>
        <translation>Tolerancija u postocima</translation>
    </message>
    <message>
        <source>Kako izgleda otpornik poznate vrijednosti</source>
        <translation>Kako izgleda otpornik poznate vrijednosti</translation>
    </message>
    <message>
        <source>Prikaži</source>
        <translation>Prikaži</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Razvojni tim, decembar 2026</source>
        <translation>Razvojni tim, prosinac 2026.</translation>
    </message>
</context>
</TS>
