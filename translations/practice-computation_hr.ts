<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>Vjezbe</name>
    <message>
        <source>Upišite broj, npr. 4700 ili 4,7k.</source>
        <translation>Upišite broj, npr. 4700 ili 4,7k.</translation>
    </message>
    <message>
        <source>Iza broja smije stajati samo jedinica otpora: Ω, kΩ ili MΩ.</source>
        <translation>Iza broja smije stajati samo jedinica otpora: Ω, kΩ ili MΩ.</translation>
    </message>
    <message>
        <source>Upišite broj, npr. 0,25 ili 250 mA.</source>
        <translation>Upišite broj, npr. 0,25 ili 250 mA.</translation>
    </message>
    <message>
        <source>Iza broja smije stajati samo jedinica struje: A ili mA.</source>
        <translation>Iza broja smije stajati samo jedinica struje: A ili mA.</translation>
    </message>
    <message>
        <source>Upišite broj, npr. 12.</source>
        <translation>Upišite broj, npr. 12.</translation>
    </message>
    <message>
        <source>Iza broja smije stajati samo jedinica napona: V.</source>
        <translation>Iza broja smije stajati samo jedinica napona: V.</translation>
    </message>
    <message>
        <source>Broj ima previše cifara.</source>
        <translation>Broj ima previše znamenaka.</translation>
    </message>
    <message>
        <source>Broj je premali.</source>
        <translation>Broj je premali.</translation>
    </message>
    <message>
        <source>Upišite odgovor.</source>
        <translation>Upišite odgovor.</translation>
    </message>
    <message>
        <source>Napišite broj bez tačke (%1) ili s decimalnim zarezom (%2).</source>
        <translation>Napišite broj bez točke (%1) ili s decimalnim zarezom (%2).</translation>
    </message>
    <message>
        <source>Binarni broj ima samo cifre 0 i 1.</source>
        <translation>Binarni broj ima samo znamenke 0 i 1.</translation>
    </message>
    <message>
        <source>Oktalni broj ima samo cifre od 0 do 7.</source>
        <translation>Oktalni broj ima samo znamenke od 0 do 7.</translation>
    </message>
    <message>
        <source>Heksadecimalni broj ima samo cifre od 0 do 9 i slova od A do F.</source>
        <translation>Heksadekadski broj ima samo znamenke od 0 do 9 i slova od A do F.</translation>
    </message>
    <message>
        <source>Dekadni broj ima samo cifre od 0 do 9.</source>
        <translation>Dekadski broj ima samo znamenke od 0 do 9.</translation>
    </message>
    <message>
        <source>Vježbe</source>
        <translation>Vježbe</translation>
    </message>
    <message>
        <source>Kod serije ima samo slova i cifre bez 0, 1, I, L i O (npr. K7M4QX2A).</source>
        <translation>Kod serije ima samo slova i znamenke bez 0, 1, I, L i O (npr. K7M4QX2A).</translation>
    </message>
    <message>
        <source>Kod serije ima 8 znakova (npr. K7M4QX2A).</source>
        <translation>Kod serije ima 8 znakova (npr. K7M4QX2A).</translation>
    </message>
    <message>
        <source>Kod serije nije ispravan: neki znak je pogrešno prepisan. Provjerite kod znak po znak.</source>
        <translation>Kod serije nije ispravan: neki je znak pogrešno prepisan. Provjerite kod znak po znak.</translation>
    </message>
    <message>
        <source>lako</source>
        <translation>lako</translation>
    </message>
    <message>
        <source>srednje</source>
        <translation>srednje</translation>
    </message>
    <message>
        <source>teško</source>
        <translation>teško</translation>
    </message>
    <message>
        <source>Nepoznata opcija: %1. %2</source>
        <translation>Nepoznata opcija: %1. %2</translation>
    </message>
    <message>
        <source>Opcija %1 je navedena dvaput.</source>
        <translation>Opcija %1 navedena je dvaput.</translation>
    </message>
    <message>
        <source>Opcija %1 nema vrijednost.</source>
        <translation>Opcija %1 nema vrijednost.</translation>
    </message>
    <message>
        <source>Iza opcije %1 treba vrijednost.</source>
        <translation>Iza opcije %1 treba vrijednost.</translation>
    </message>
    <message>
        <source>Opcije su --rjesenja N, --teme 1,3,5, --nivo lako|srednje|teško i --duzina 5|10|20.</source>
        <translation>Opcije su --rjesenja N, --teme 1,3,5, --nivo lako|srednje|teško i --duzina 5|10|20.</translation>
    </message>
    <message>
        <source>Broj serije je cijeli broj od 1 do 999999.</source>
        <translation>Broj serije je cijeli broj od 1 do 999999.</translation>
    </message>
    <message>
        <source>Teme su brojevi od 1 do 7, odvojeni zarezima (npr. --teme 1,3,5).</source>
        <translation>Teme su brojevi od 1 do 7, odvojeni zarezima (npr. --teme 1,3,5).</translation>
    </message>
    <message>
        <source>Nivo je lako, srednje ili teško.</source>
        <translation>Razina je lako, srednje ili teško.</translation>
    </message>
    <message>
        <source>Dužina serije je 5, 10 ili 20 zadataka.</source>
        <translation>Duljina serije je 5, 10 ili 20 zadataka.</translation>
    </message>
    <message>
        <source>Navedite broj serije: --rjesenja N.</source>
        <translation>Navedite broj serije: --rjesenja N.</translation>
    </message>
    <message>
        <source>Kod serije već nosi teme, nivo i dužinu: uz kod ne navodite --teme, --nivo ni --duzina.</source>
        <translation>Kod serije već nosi teme, razinu i duljinu: uz kod ne navodite --teme, --nivo ni --duzina.</translation>
    </message>
    <message>
        <source>Uz --radni-list KOD idu --grupe N, --bez-rjesenja i --pdf DATOTEKA.</source>
        <translation>Uz --radni-list KOD idu --grupe N, --bez-rjesenja i --pdf DATOTEKA.</translation>
    </message>
    <message>
        <source>Broj grupa je od 1 do 6.</source>
        <translation>Broj skupina je od 1 do 6.</translation>
    </message>
    <message>
        <source>Iza opcije --pdf treba ime datoteke.</source>
        <translation>Iza opcije --pdf treba ime datoteke.</translation>
    </message>
    <message>
        <source>Navedite kod serije: --radni-list KOD.</source>
        <translation>Navedite kod serije: --radni-list KOD.</translation>
    </message>
    <message>
        <source>Navedite datoteku: --pdf DATOTEKA.</source>
        <translation>Navedite datoteku: --pdf DATOTEKA.</translation>
    </message>
    <message>
        <source>Vježbe, serija %1 (kod %2): nivo %3, %4 zadataka</source>
        <translation>Vježbe, serija %1 (kod %2): razina %3, %4 zadataka</translation>
    </message>
    <message>
        <source>Teme: %1</source>
        <translation>Teme: %1</translation>
    </message>
    <message>
        <source>   Odgovor: %1</source>
        <translation>   Odgovor: %1</translation>
    </message>
    <message>
        <source>Upotreba:</source>
        <translation>Uporaba:</translation>
    </message>
    <message>
        <source>      otvara prozor za vježbanje;</source>
        <translation>      otvara prozor za vježbanje;</translation>
    </message>
    <message>
        <source>  Vjezbe --rjesenja N [--teme 1,3,5] [--nivo lako|srednje|teško] [--duzina 5|10|20]</source>
        <translation>  Vjezbe --rjesenja N [--teme 1,3,5] [--nivo lako|srednje|teško] [--duzina 5|10|20]</translation>
    </message>
    <message>
        <source>      ispisuje zadatke serije N (od 1 do 999999) s odgovorima, bez prozora;</source>
        <translation>      ispisuje zadatke serije N (od 1 do 999999) s odgovorima, bez prozora;</translation>
    </message>
    <message>
        <source>  Vjezbe --rjesenja KOD</source>
        <translation>  Vjezbe --rjesenja KOD</translation>
    </message>
    <message>
        <source>      isto za seriju čiji kod nosi i teme, nivo i dužinu;</source>
        <translation>      isto za seriju čiji kod nosi i teme, razinu i duljinu;</translation>
    </message>
    <message>
        <source>  Vjezbe --radni-list KOD [--grupe N] [--bez-rjesenja] --pdf DATOTEKA</source>
        <translation>  Vjezbe --radni-list KOD [--grupe N] [--bez-rjesenja] --pdf DATOTEKA</translation>
    </message>
    <message>
        <source>      piše radne listove za N grupa (od 1 do 6, grupa A s ovim kodom) i rješenja u PDF;</source>
        <translation>      piše radne listove za N skupina (od 1 do 6, skupina A s ovim kodom) i rješenja u PDF;</translation>
    </message>
    <message>
        <source>  Vjezbe --help (ili -h)</source>
        <translation>  Vjezbe --help (ili -h)</translation>
    </message>
    <message>
        <source>      ispisuje ovu uputu.</source>
        <translation>      ispisuje ove upute.</translation>
    </message>
    <message>
        <source>Teme: %1.</source>
        <translation>Teme: %1.</translation>
    </message>
    <message>
        <source>Izostavljena opcija uzima sve teme, nivo lako i 10 zadataka. Opcija se može pisati i --opcija=vrijednost.</source>
        <translation>Izostavljena opcija uzima sve teme, razinu lako i 10 zadataka. Opcija se može pisati i kao --opcija=vrijednost.</translation>
    </message>
    <message>
        <source>Serija %1 · %2 · %3 zadataka</source>
        <translation>Serija %1 · %2 · %3 zadataka</translation>
    </message>
    <message>
        <source>Tačno %1 od %2</source>
        <translation>Točno %1 od %2</translation>
    </message>
    <message>
        <source>bez imena</source>
        <translation>bez imena</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ime i prezime</source>
        <translation>Ime i prezime</translation>
    </message>
    <message>
        <source>Razred</source>
        <translation>Razred</translation>
    </message>
    <message>
        <source>Kod serije</source>
        <translation>Kod serije</translation>
    </message>
    <message>
        <source>Postavke</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Tačnih</source>
        <translation>Točnih</translation>
    </message>
    <message>
        <source>Zadataka</source>
        <translation>Zadataka</translation>
    </message>
    <message>
        <source>Ukupno tačnih u seriji</source>
        <translation>Ukupno točnih u seriji</translation>
    </message>
    <message>
        <source>Označite barem jednu temu.</source>
        <translation>Označite barem jednu temu.</translation>
    </message>
    <message>
        <source>Serija ima 5, 10 ili 20 zadataka.</source>
        <translation>Serija ima 5, 10 ili 20 zadataka.</translation>
    </message>
    <message>
        <source>Serija %1, kod %2</source>
        <translation>Serija %1, kod %2</translation>
    </message>
    <message>
        <source>Zadatak %1 od %2</source>
        <translation>Zadatak %1 od %2</translation>
    </message>
    <message>
        <source>Tačno: %1 od %2</source>
        <translation>Točno: %1 od %2</translation>
    </message>
    <message>
        <source>%1. %2 Tačan odgovor: %3</source>
        <translation>%1. %2 Točan odgovor: %3</translation>
    </message>
    <message>
        <source>Tačnih odgovora: %1 od %2</source>
        <translation>Točnih odgovora: %1 od %2</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Binarni broj:</source>
        <translation>Binarni broj:</translation>
    </message>
    <message>
        <source>Oktalni broj:</source>
        <translation>Oktalni broj:</translation>
    </message>
    <message>
        <source>Heksadecimalni broj:</source>
        <translation>Heksadekadski broj:</translation>
    </message>
    <message>
        <source>Dekadni broj:</source>
        <translation>Dekadski broj:</translation>
    </message>
    <message>
        <source>Pretvorite binarni broj %1 u dekadni.</source>
        <translation>Pretvorite binarni broj %1 u dekadski.</translation>
    </message>
    <message>
        <source>Pretvorite dekadni broj %1 u binarni.</source>
        <translation>Pretvorite dekadski broj %1 u binarni.</translation>
    </message>
    <message>
        <source>Pretvorite oktalni broj %1 u dekadni.</source>
        <translation>Pretvorite oktalni broj %1 u dekadski.</translation>
    </message>
    <message>
        <source>Pretvorite dekadni broj %1 u oktalni.</source>
        <translation>Pretvorite dekadski broj %1 u oktalni.</translation>
    </message>
    <message>
        <source>Pretvorite heksadecimalni broj %1 u dekadni.</source>
        <translation>Pretvorite heksadekadski broj %1 u dekadski.</translation>
    </message>
    <message>
        <source>Pretvorite dekadni broj %1 u heksadecimalni.</source>
        <translation>Pretvorite dekadski broj %1 u heksadekadski.</translation>
    </message>
    <message>
        <source>na dvije decimale</source>
        <translation>na dvije decimale</translation>
    </message>
    <message>
        <source>na %1 decimala</source>
        <translation>na %1 decimala</translation>
    </message>
    <message>
        <source>Slovo %1 je cifra %2: %1 = %2.</source>
        <translation>Slovo %1 je znamenka %2: %1 = %2.</translation>
    </message>
    <message>
        <source>U ovom sistemu broj %1 mijenja se slovom %2.</source>
        <translation>U ovom sustavu broj %1 zamjenjuje se slovom %2.</translation>
    </message>
    <message>
        <source>Ostatke prepišemo odozdo prema gore.</source>
        <translation>Ostatke prepišemo odozdo prema gore.</translation>
    </message>
    <message>
        <source>Broj je:</source>
        <translation>Broj je:</translation>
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
        <source>zlatna</source>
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
        <source>1. i 2. traka: %1 = %2, %3 = %4</source>
        <translation>1. i 2. prsten: %1 = %2, %3 = %4</translation>
    </message>
    <message>
        <source>3. traka: %1 = × %2</source>
        <translation>3. prsten: %1 = × %2</translation>
    </message>
    <message>
        <source>4. traka: %1 = %2</source>
        <translation>4. prsten: %1 = %2</translation>
    </message>
    <message>
        <source>%1, tolerancija %2</source>
        <translation>%1, tolerancija %2</translation>
    </message>
    <message>
        <source>Odredite vrijednost i toleranciju otpornika s trakama %1.</source>
        <translation>Odredite vrijednost i toleranciju otpornika s prstenovima: %1.</translation>
    </message>
    <message>
        <source>Tolerancija:</source>
        <translation>Tolerancija:</translation>
    </message>
    <message>
        <source>Odaberite boje traka otpornika od %1 s tolerancijom od %2.</source>
        <translation>Odaberite boje prstenova otpornika od %1 s tolerancijom od %2.</translation>
    </message>
    <message>
        <source>Trake:</source>
        <translation>Prstenovi:</translation>
    </message>
    <message>
        <source>1. traka</source>
        <translation>1. prsten</translation>
    </message>
    <message>
        <source>2. traka</source>
        <translation>2. prsten</translation>
    </message>
    <message>
        <source>3. traka</source>
        <translation>3. prsten</translation>
    </message>
    <message>
        <source>4. traka</source>
        <translation>4. prsten</translation>
    </message>
    <message>
        <source>Izračunajte ukupni otpor paralelne veze otpornika od %1.</source>
        <translation>Izračunajte ukupni otpor paralelnog spoja otpornika od %1.</translation>
    </message>
    <message>
        <source>Izračunajte ukupni otpor paralelne veze otpornika od %1, u %2.</source>
        <translation>Izračunajte ukupni otpor paralelnog spoja otpornika od %1, u %2.</translation>
    </message>
    <message>
        <source>Izračunajte ukupni otpor paralelne veze otpornika od %1, u %2 %3.</source>
        <translation>Izračunajte ukupni otpor paralelnog spoja otpornika od %1, u %2 %3.</translation>
    </message>
    <message>
        <source>Izvor napona U = %1 napaja paralelno vezane otpornike R₁ = %2 i R₂ = %3; izračunajte struje I₁, I₂ i I.</source>
        <translation>Izvor napona U = %1 napaja paralelno spojene otpornike R₁ = %2 i R₂ = %3; izračunajte struje I₁, I₂ i I.</translation>
    </message>
    <message>
        <source>Izvor napona U = %1 napaja paralelno vezane otpornike R₁ = %2 i R₂ = %3; izračunajte struje I₁, I₂ i I u %4.</source>
        <translation>Izvor napona U = %1 napaja paralelno spojene otpornike R₁ = %2 i R₂ = %3; izračunajte struje I₁, I₂ i I u %4.</translation>
    </message>
    <message>
        <source>Izvor napona U = %1 napaja paralelno vezane otpornike R₁ = %2 i R₂ = %3; izračunajte struje I₁, I₂ i I u %4 %5.</source>
        <translation>Izvor napona U = %1 napaja paralelno spojene otpornike R₁ = %2 i R₂ = %3; izračunajte struje I₁, I₂ i I u %4 %5.</translation>
    </message>
    <message>
        <source>Napišite odgovor u %1 %2.</source>
        <translation>Napišite odgovor u %1 %2.</translation>
    </message>
    <message>
        <source>%1: %2 od %3</source>
        <translation>%1: %2 od %3</translation>
    </message>
    <message>
        <source>Odaberite toleranciju.</source>
        <translation>Odaberite toleranciju.</translation>
    </message>
    <message>
        <source>Odaberite boje sve četiri trake.</source>
        <translation>Odaberite boje sva četiri prstena.</translation>
    </message>
    <message>
        <source>Tačno!</source>
        <translation>Točno!</translation>
    </message>
    <message>
        <source>Netačno. Tačan odgovor: %1</source>
        <translation>Netočno. Točan odgovor: %1</translation>
    </message>
    <message>
        <source>Prva traka nikad nije crna: ona je prva značajna cifra, a broj ne počinje nulom.</source>
        <translation>Prvi prsten nikad nije crn: on je prva značajna znamenka, a broj ne počinje nulom.</translation>
    </message>
    <message>
        <source>Boje u vrijednost</source>
        <translation>Boje u vrijednost</translation>
    </message>
    <message>
        <source>Vrijednost u boje</source>
        <translation>Vrijednost u boje</translation>
    </message>
    <message>
        <source>Paralelna veza</source>
        <translation>Paralelni spoj</translation>
    </message>
    <message>
        <source>Kirchhoffova pravila</source>
        <translation>Kirchhoffova pravila</translation>
    </message>
    <message>
        <source>Binarni brojevi</source>
        <translation>Binarni brojevi</translation>
    </message>
    <message>
        <source>Oktalni brojevi</source>
        <translation>Oktalni brojevi</translation>
    </message>
    <message>
        <source>Heksadecimalni brojevi</source>
        <translation>Heksadekadski brojevi</translation>
    </message>
    <message>
        <source>Uneseni broj je prevelik.</source>
        <translation>Uneseni broj je prevelik.</translation>
    </message>
    <message>
        <source>%1. traka nije odabrana</source>
        <translation>%1. prsten nije odabran</translation>
    </message>
    <message>
        <source>Otpornik s trakama: %1</source>
        <translation>Otpornik s prstenovima: %1</translation>
    </message>
    <message>
        <source>%1. %2 – %3. Tačan odgovor: %4</source>
        <translation>%1. %2 – %3. Točan odgovor: %4</translation>
    </message>
    <message>
        <source>✓ tačno</source>
        <translation>✓ točno</translation>
    </message>
    <message>
        <source>✗ netačno</source>
        <translation>✗ netočno</translation>
    </message>
    <message>
        <source>tačno</source>
        <translation>točno</translation>
    </message>
    <message>
        <source>netačno</source>
        <translation>netočno</translation>
    </message>
</context>
</TS>
