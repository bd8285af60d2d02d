<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Vjezbe</name>
    <message>
        <source>Upišite broj, npr. 4700 ili 4,7k.</source>
        <translation>Type a number, e.g. 4700 or 4.7k.</translation>
    </message>
    <message>
        <source>Iza broja smije stajati samo jedinica otpora: Ω, kΩ ili MΩ.</source>
        <translation>Only a unit of resistance may follow the number: Ω, kΩ or MΩ.</translation>
    </message>
    <message>
        <source>Upišite broj, npr. 0,25 ili 250 mA.</source>
        <translation>Type a number, e.g. 0.25 or 250 mA.</translation>
    </message>
    <message>
        <source>Iza broja smije stajati samo jedinica struje: A ili mA.</source>
        <translation>Only a unit of current may follow the number: A or mA.</translation>
    </message>
    <message>
        <source>Upišite broj, npr. 12.</source>
        <translation>Type a number, e.g. 12.</translation>
    </message>
    <message>
        <source>Iza broja smije stajati samo jedinica napona: V.</source>
        <translation>Only a unit of voltage may follow the number: V.</translation>
    </message>
    <message>
        <source>Broj ima previše cifara.</source>
        <translation>The number has too many digits.</translation>
    </message>
    <message>
        <source>Broj je premali.</source>
        <translation>The number is too small.</translation>
    </message>
    <message>
        <source>Upišite odgovor.</source>
        <translation>Type your answer.</translation>
    </message>
    <message>
        <source>Napišite broj bez tačke (%1) ili s decimalnim zarezom (%2).</source>
        <translation>Write the number without the comma (%1) or with a decimal point (%2).</translation>
    </message>
    <message>
        <source>Binarni broj ima samo cifre 0 i 1.</source>
        <translation>A binary number has only the digits 0 and 1.</translation>
    </message>
    <message>
        <source>Oktalni broj ima samo cifre od 0 do 7.</source>
        <translation>An octal number has only the digits 0 to 7.</translation>
    </message>
    <message>
        <source>Heksadecimalni broj ima samo cifre od 0 do 9 i slova od A do F.</source>
        <translation>A hexadecimal number has only the digits 0 to 9 and the letters A to F.</translation>
    </message>
    <message>
        <source>Dekadni broj ima samo cifre od 0 do 9.</source>
        <translation>A decimal number has only the digits 0 to 9.</translation>
    </message>
    <message>
        <source>Vježbe</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Kod serije ima samo slova i cifre bez 0, 1, I, L i O (npr. K7M4QX2A).</source>
        <translation>A series code has only letters and digits, without 0, 1, I, L and O (e.g. K7M4QX2A).</translation>
    </message>
    <message>
        <source>Kod serije ima 8 znakova (npr. K7M4QX2A).</source>
        <translation>A series code has 8 characters (e.g. K7M4QX2A).</translation>
    </message>
    <message>
        <source>Kod serije nije ispravan: neki znak je pogrešno prepisan. Provjerite kod znak po znak.</source>
        <translation>The series code is not valid: a character was copied wrongly. Check the code character by character.</translation>
    </message>
    <message>
        <source>lako</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>srednje</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>teško</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>Nepoznata opcija: %1. %2</source>
        <translation>Unknown option: %1. %2</translation>
    </message>
    <message>
        <source>Opcija %1 je navedena dvaput.</source>
        <translation>The option %1 is given twice.</translation>
    </message>
    <message>
        <source>Opcija %1 nema vrijednost.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Iza opcije %1 treba vrijednost.</source>
        <translation>The option %1 needs a value after it.</translation>
    </message>
    <message>
        <source>Opcije su --rjesenja N, --teme 1,3,5, --nivo lako|srednje|teško i --duzina 5|10|20.</source>
        <translation>The options are --rjesenja N, --teme 1,3,5, --nivo easy|medium|hard and --duzina 5|10|20.</translation>
    </message>
    <message>
        <source>Broj serije je cijeli broj od 1 do 999999.</source>
        <translation>The series number is a whole number from 1 to 999999.</translation>
    </message>
    <message>
        <source>Teme su brojevi od 1 do 7, odvojeni zarezima (npr. --teme 1,3,5).</source>
        <translation>The topics are numbers from 1 to 7, separated by commas (e.g. --teme 1,3,5).</translation>
    </message>
    <message>
        <source>Nivo je lako, srednje ili teško.</source>
        <translation>The level is easy, medium or hard.</translation>
    </message>
    <message>
        <source>Dužina serije je 5, 10 ili 20 zadataka.</source>
        <translation>The series length is 5, 10 or 20 tasks.</translation>
    </message>
    <message>
        <source>Navedite broj serije: --rjesenja N.</source>
        <translation>Give the series number: --rjesenja N.</translation>
    </message>
    <message>
        <source>Kod serije već nosi teme, nivo i dužinu: uz kod ne navodite --teme, --nivo ni --duzina.</source>
        <translation>A series code already carries the topics, level and length: with a code, leave out --teme, --nivo and --duzina.</translation>
    </message>
    <message>
        <source>Uz --radni-list KOD idu --grupe N, --bez-rjesenja i --pdf DATOTEKA.</source>
        <translation>With --radni-list CODE go --grupe N, --bez-rjesenja and --pdf FILE.</translation>
    </message>
    <message>
        <source>Broj grupa je od 1 do 6.</source>
        <translation>The number of groups is from 1 to 6.</translation>
    </message>
    <message>
        <source>Iza opcije --pdf treba ime datoteke.</source>
        <translation>The option --pdf needs a file name after it.</translation>
    </message>
    <message>
        <source>Navedite kod serije: --radni-list KOD.</source>
        <translation>Give the series code: --radni-list CODE.</translation>
    </message>
    <message>
        <source>Navedite datoteku: --pdf DATOTEKA.</source>
        <translation>Give the file: --pdf FILE.</translation>
    </message>
    <message>
        <source>Vježbe, serija %1 (kod %2): nivo %3, %4 zadataka</source>
        <translation>Practice, series %1 (code %2): level %3, %4 tasks</translation>
    </message>
    <message>
        <source>Teme: %1</source>
        <translation>Topics: %1</translation>
    </message>
    <message>
        <source>   Odgovor: %1</source>
        <translation>   Answer: %1</translation>
    </message>
    <message>
        <source>Upotreba:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>      otvara prozor za vježbanje;</source>
        <translation>      opens the practice window;</translation>
    </message>
    <message>
        <source>  Vjezbe --rjesenja N [--teme 1,3,5] [--nivo lako|srednje|teško] [--duzina 5|10|20]</source>
        <translation>  Vjezbe --rjesenja N [--teme 1,3,5] [--nivo easy|medium|hard] [--duzina 5|10|20]</translation>
    </message>
    <message>
        <source>      ispisuje zadatke serije N (od 1 do 999999) s odgovorima, bez prozora;</source>
        <translation>      prints the tasks of series N (1 to 999999) with their answers, without a window;</translation>
    </message>
    <message>
        <source>  Vjezbe --rjesenja KOD</source>
        <translation>  Vjezbe --rjesenja CODE</translation>
    </message>
    <message>
        <source>      isto za seriju čiji kod nosi i teme, nivo i dužinu;</source>
        <translation>      the same for a series whose code also carries the topics, level and length;</translation>
    </message>
    <message>
        <source>  Vjezbe --radni-list KOD [--grupe N] [--bez-rjesenja] --pdf DATOTEKA</source>
        <translation>  Vjezbe --radni-list CODE [--grupe N] [--bez-rjesenja] --pdf FILE</translation>
    </message>
    <message>
        <source>      piše radne listove za N grupa (od 1 do 6, grupa A s ovim kodom) i rješenja u PDF;</source>
        <translation>      writes worksheets for N groups (1 to 6, group A with this code) and the answer key to a PDF;</translation>
    </message>
    <message>
        <source>  Vjezbe --help (ili -h)</source>
        <translation>  Vjezbe --help (or -h)</translation>
    </message>
    <message>
        <source>      ispisuje ovu uputu.</source>
        <translation>      prints this help.</translation>
    </message>
    <message>
        <source>Teme: %1.</source>
        <translation>Topics: %1.</translation>
    </message>
    <message>
        <source>Izostavljena opcija uzima sve teme, nivo lako i 10 zadataka. Opcija se može pisati i --opcija=vrijednost.</source>
        <translation>An option left out takes every topic, level easy and 10 tasks. An option may also be written --opcija=vrijednost.</translation>
    </message>
    <message>
        <source>Serija %1 · %2 · %3 zadataka</source>
        <translation>Series %1 · %2 · %3 tasks</translation>
    </message>
    <message>
        <source>Tačno %1 od %2</source>
        <translation>%1 of %2 correct</translation>
    </message>
    <message>
        <source>bez imena</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ime i prezime</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Razred</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Kod serije</source>
        <translation>Series code</translation>
    </message>
    <message>
        <source>Postavke</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>Tačnih</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Zadataka</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Ukupno tačnih u seriji</source>
        <translation>Correct in the series</translation>
    </message>
    <message>
        <source>Označite barem jednu temu.</source>
        <translation>Tick at least one topic.</translation>
    </message>
    <message>
        <source>Serija ima 5, 10 ili 20 zadataka.</source>
        <translation>A series has 5, 10 or 20 tasks.</translation>
    </message>
    <message>
        <source>Serija %1, kod %2</source>
        <translation>Series %1, code %2</translation>
    </message>
    <message>
        <source>Zadatak %1 od %2</source>
        <translation>Task %1 of %2</translation>
    </message>
    <message>
        <source>Tačno: %1 od %2</source>
        <translation>Correct: %1 of %2</translation>
    </message>
    <message>
        <source>%1. %2 Tačan odgovor: %3</source>
        <translation>%1. %2 Correct answer: %3</translation>
    </message>
    <message>
        <source>Tačnih odgovora: %1 od %2</source>
        <translation>Correct answers: %1 of %2</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Binarni broj:</source>
        <translation>Binary number:</translation>
    </message>
    <message>
        <source>Oktalni broj:</source>
        <translation>Octal number:</translation>
    </message>
    <message>
        <source>Heksadecimalni broj:</source>
        <translation>Hexadecimal number:</translation>
    </message>
    <message>
        <source>Dekadni broj:</source>
        <translation>Decimal number:</translation>
    </message>
    <message>
        <source>Pretvorite binarni broj %1 u dekadni.</source>
        <translation>Convert the binary number %1 to decimal.</translation>
    </message>
    <message>
        <source>Pretvorite dekadni broj %1 u binarni.</source>
        <translation>Convert the decimal number %1 to binary.</translation>
    </message>
    <message>
        <source>Pretvorite oktalni broj %1 u dekadni.</source>
        <translation>Convert the octal number %1 to decimal.</translation>
    </message>
    <message>
        <source>Pretvorite dekadni broj %1 u oktalni.</source>
        <translation>Convert the decimal number %1 to octal.</translation>
    </message>
    <message>
        <source>Pretvorite heksadecimalni broj %1 u dekadni.</source>
        <translation>Convert the hexadecimal number %1 to decimal.</translation>
    </message>
    <message>
        <source>Pretvorite dekadni broj %1 u heksadecimalni.</source>
        <translation>Convert the decimal number %1 to hexadecimal.</translation>
    </message>
    <message>
        <source>na dvije decimale</source>
        <translation>to two decimal places</translation>
    </message>
    <message>
        <source>na %1 decimala</source>
        <translation>to %1 decimal places</translation>
    </message>
    <message>
        <source>Slovo %1 je cifra %2: %1 = %2.</source>
        <translation>The letter %1 is the digit %2: %1 = %2.</translation>
    </message>
    <message>
        <source>U ovom sistemu broj %1 mijenja se slovom %2.</source>
        <translation>In this system the number %1 is written as the letter %2.</translation>
    </message>
    <message>
        <source>Ostatke prepišemo odozdo prema gore.</source>
        <translation>We copy the remainders from the bottom up.</translation>
    </message>
    <message>
        <source>Broj je:</source>
        <translation>The number is:</translation>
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
        <source>zlatna</source>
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
        <source>1. i 2. traka: %1 = %2, %3 = %4</source>
        <translation>1st and 2nd bands: %1 = %2, %3 = %4</translation>
    </message>
    <message>
        <source>3. traka: %1 = × %2</source>
        <translation>3rd band: %1 = × %2</translation>
    </message>
    <message>
        <source>4. traka: %1 = %2</source>
        <translation>4th band: %1 = %2</translation>
    </message>
    <message>
        <source>%1, tolerancija %2</source>
        <translation>%1, tolerance %2</translation>
    </message>
    <message>
        <source>Odredite vrijednost i toleranciju otpornika s trakama %1.</source>
        <translation>Find the value and the tolerance of the resistor with the bands %1.</translation>
    </message>
    <message>
        <source>Tolerancija:</source>
        <translation>Tolerance:</translation>
    </message>
    <message>
        <source>Odaberite boje traka otpornika od %1 s tolerancijom od %2.</source>
        <translation>Choose the band colours of a %1 resistor with a tolerance of %2.</translation>
    </message>
    <message>
        <source>Trake:</source>
        <translation>Bands:</translation>
    </message>
    <message>
        <source>1. traka</source>
        <translation>1st band</translation>
    </message>
    <message>
        <source>2. traka</source>
        <translation>2nd band</translation>
    </message>
    <message>
        <source>3. traka</source>
        <translation>3rd band</translation>
    </message>
    <message>
        <source>4. traka</source>
        <translation>4th band</translation>
    </message>
    <message>
        <source>Izračunajte ukupni otpor paralelne veze otpornika od %1.</source>
        <translation>Calculate the total resistance of resistors of %1 connected in parallel.</translation>
    </message>
    <message>
        <source>Izračunajte ukupni otpor paralelne veze otpornika od %1, u %2.</source>
        <translation>Calculate the total resistance of resistors of %1 connected in parallel, in %2.</translation>
    </message>
    <message>
        <source>Izračunajte ukupni otpor paralelne veze otpornika od %1, u %2 %3.</source>
        <translation>Calculate the total resistance of resistors of %1 connected in parallel, in %2 %3.</translation>
    </message>
    <message>
        <source>Izvor napona U = %1 napaja paralelno vezane otpornike R₁ = %2 i R₂ = %3; izračunajte struje I₁, I₂ i I.</source>
        <translation>A voltage source U = %1 supplies the resistors R₁ = %2 and R₂ = %3 connected in parallel; calculate the currents I₁, I₂ and I.</translation>
    </message>
    <message>
        <source>Izvor napona U = %1 napaja paralelno vezane otpornike R₁ = %2 i R₂ = %3; izračunajte struje I₁, I₂ i I u %4.</source>
        <translation>A voltage source U = %1 supplies the resistors R₁ = %2 and R₂ = %3 connected in parallel; calculate the currents I₁, I₂ and I in %4.</translation>
    </message>
    <message>
        <source>Izvor napona U = %1 napaja paralelno vezane otpornike R₁ = %2 i R₂ = %3; izračunajte struje I₁, I₂ i I u %4 %5.</source>
        <translation>A voltage source U = %1 supplies the resistors R₁ = %2 and R₂ = %3 connected in parallel; calculate the currents I₁, I₂ and I in %4 %5.</translation>
    </message>
    <message>
        <source>Napišite odgovor u %1 %2.</source>
        <translation>Write the answer in %1 %2.</translation>
    </message>
    <message>
        <source>%1: %2 od %3</source>
        <translation>%1: %2 of %3</translation>
    </message>
    <message>
        <source>Odaberite toleranciju.</source>
        <translation>Choose the tolerance.</translation>
    </message>
    <message>
        <source>Odaberite boje sve četiri trake.</source>
        <translation>Choose the colours of all four bands.</translation>
    </message>
    <message>
        <source>Tačno!</source>
        <translation>Correct!</translation>
    </message>
    <message>
        <source>Netačno. Tačan odgovor: %1</source>
        <translation>Wrong. The correct answer: %1</translation>
    </message>
    <message>
        <source>Prva traka nikad nije crna: ona je prva značajna cifra, a broj ne počinje nulom.</source>
        <translation>The first band is never black: it is the first significant digit, and a number does not begin with zero.</translation>
    </message>
    <message>
        <source>Boje u vrijednost</source>
        <translation>Colours to value</translation>
    </message>
    <message>
        <source>Vrijednost u boje</source>
        <translation>Value to colours</translation>
    </message>
    <message>
        <source>Paralelna veza</source>
        <translation>Parallel connection</translation>
    </message>
    <message>
        <source>Kirchhoffova pravila</source>
        <translation>Kirchhoff&apos;s rules</translation>
    </message>
    <message>
        <source>Binarni brojevi</source>
        <translation>Binary numbers</translation>
    </message>
    <message>
        <source>Oktalni brojevi</source>
        <translation>Octal numbers</translation>
    </message>
    <message>
        <source>Heksadecimalni brojevi</source>
        <translation>Hexadecimal numbers</translation>
    </message>
    <message>
        <source>Uneseni broj je prevelik.</source>
        <translation>The number is too large.</translation>
    </message>
    <message>
        <source>%1. traka nije odabrana</source>
        <translation>band %1 not chosen</translation>
    </message>
    <message>
        <source>Otpornik s trakama: %1</source>
        <translation>Resistor with the bands: %1</translation>
    </message>
    <message>
        <source>%1. %2 – %3. Tačan odgovor: %4</source>
        <translation>%1. %2 – %3. Correct answer: %4</translation>
    </message>
    <message>
        <source>✓ tačno</source>
        <translation>✓ correct</translation>
    </message>
    <message>
        <source>✗ netačno</source>
        <translation>✗ wrong</translation>
    </message>
    <message>
        <source>tačno</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>netačno</source>
        <translation>wrong</translation>
    </message>
</context>
</TS>
