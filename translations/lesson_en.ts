<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Lirof</name>
    <message>
        <source>OKTALNI =&gt; DEKADNI</source>
        <translation>OCTAL =&gt; DECIMAL</translation>
    </message>
    <message>
        <source>NAZAD</source>
        <translation>BACK</translation>
    </message>
    <message>
        <source>Kombinacije unutar jedne cifre su:      0 1 2 3 4 5 6 7 </source>
        <translation>One digit can be any of:      0 1 2 3 4 5 6 7 </translation>
    </message>
    <message>
        <source>HEKSADECIMALNI =&gt; DEKADNI</source>
        <translation>HEXADECIMAL =&gt; DECIMAL</translation>
    </message>
    <message>
        <source>Kombinacije unutar jedne cifre su:   0 1 2 3 4 5 6 7 8 9 A B C D E F </source>
        <translation>One digit can be any of:   0 1 2 3 4 5 6 7 8 9 A B C D E F </translation>
    </message>
    <message>
        <source>       IZ DEKADNOG U OSTALE</source>
        <translation>       FROM DECIMAL TO THE OTHERS</translation>
    </message>
    <message>
        <source>DEKADNI U BINARNI</source>
        <translation>DECIMAL TO BINARY</translation>
    </message>
    <message>
        <source>DEKADNI U OKTALNI</source>
        <translation>DECIMAL TO OCTAL</translation>
    </message>
    <message>
        <source>DEKADNI U HEKSADECIMALNI</source>
        <translation>DECIMAL TO HEXADECIMAL</translation>
    </message>
    <message>
        <source>DEKADNI =&gt; BINARNI</source>
        <translation>DECIMAL =&gt; BINARY</translation>
    </message>
    <message>
        <source>   DEKADNI U OKTALNI</source>
        <translation>   DECIMAL TO OCTAL</translation>
    </message>
    <message>
        <source>   DEKADNI U HEKSADECIMALNI</source>
        <translation>   DECIMAL TO HEXADECIMAL</translation>
    </message>
    <message>
        <source>Nadam se da ste naučili nešto korisno i da Vam se program dopao :-)</source>
        <translation>I hope you have learned something useful and that you liked the program :-)</translation>
    </message>
    <message>
        <source>Lirof: pozicioni brojni sistemi</source>
        <translation>Lirof: positional number systems</translation>
    </message>
    <message>
        <source>Naizgled veoma komplikovana formula predstavlja pozicioni sisten ispisa brojeva bilo koje osnove</source>
        <translation>This complicated-looking formula is the positional notation of numbers in any base</translation>
    </message>
    <message>
        <source>Ipak nije tako strašno, ako uzmemo u obzir da je a cifra, indeks n pozicija cifre, a x osnova (baza) sistema  ...</source>
        <translation>Not that scary: a is a digit, the index n is its position and x is the base ...</translation>
    </message>
    <message>
        <source>Uostalom provjerimo jedan broj iz dekadnog sistema :-)</source>
        <translation>Let us check it on a number from the decimal system :-)</translation>
    </message>
    <message>
        <source>Na sličan način možemo provjeriti (izračunati) bilo koji broj iz drugih sistema npr:</source>
        <translation>In the same way we can check (work out) any number from the other systems, for example:</translation>
    </message>
    <message>
        <source>binarni u dekadni</source>
        <translation>binary to decimal</translation>
    </message>
    <message>
        <source>oktalni u dekadni</source>
        <translation>octal to decimal</translation>
    </message>
    <message>
        <source>hexadecimalni u dekadni</source>
        <translation>hexadecimal to decimal</translation>
    </message>
    <message>
        <source>A KAKO DA PRETVORIMO BROJ IZ DEKADNOG SISTEMA U NEKI DRUGI ?</source>
        <translation>AND HOW DO WE CONVERT A DECIMAL NUMBER INTO ANOTHER SYSTEM?</translation>
    </message>
    <message>
        <source>NE ZANIMA ME</source>
        <translation>NOT INTERESTED</translation>
    </message>
    <message>
        <source>NE ZANIMA ME (kraj programa)</source>
        <translation>NOT INTERESTED (ends the program)</translation>
    </message>
    <message>
        <source>Pripremio: nastavnik elektrotehnike, Sarajevo, 2026.</source>
        <translation>Prepared by a teacher of electrical engineering, Sarajevo, 2026.</translation>
    </message>
    <message>
        <source>binarni =&gt; dekadni</source>
        <translation>binary =&gt; decimal</translation>
    </message>
    <message>
        <source>Cifre binarnog sistema</source>
        <translation>Digits of the binary system</translation>
    </message>
    <message>
        <source>Kombinacije unutar jedne cifre su:       0     1 </source>
        <translation>One digit can be any of:       0     1 </translation>
    </message>
    <message>
        <source> i tako dalje </source>
        <translation> and so on </translation>
    </message>
    <message>
        <source> jednako </source>
        <translation> equals </translation>
    </message>
    <message>
        <source> puta </source>
        <translation> times </translation>
    </message>
    <message>
        <source> plus </source>
        <translation> plus </translation>
    </message>
    <message>
        <source> minus </source>
        <translation> minus </translation>
    </message>
    <message>
        <source> podijeljeno sa </source>
        <translation> divided by </translation>
    </message>
    <message>
        <source> na %1 </source>
        <translation> to the power %1 </translation>
    </message>
    <message>
        <source> indeks %1 </source>
        <translation> sub %1 </translation>
    </message>
    <message>
        <source> u bazi %1 </source>
        <translation> in base %1 </translation>
    </message>
    <message>
        <source>%1, ostatak %2</source>
        <translation>%1, remainder %2</translation>
    </message>
    <message>
        <source>Strelica uz ostatke pokazuje odozdo prema gore: ostaci pročitani od posljednjeg do prvog daju rezultat.</source>
        <translation>The arrow beside the remainders points from the bottom up: the remainders read from the last to the first give the result.</translation>
    </message>
    <message>
        <source>Broj je:</source>
        <translation>The number is:</translation>
    </message>
    <message>
        <source>Opća formula pozicionog sistema</source>
        <translation>The general formula of a positional system</translation>
    </message>
    <message>
        <source>Provjera dekadnog broja 124</source>
        <translation>A check of the decimal number 124</translation>
    </message>
    <message>
        <source>Binarni broj 101011 pretvoren u dekadni</source>
        <translation>The binary number 101011 converted to decimal</translation>
    </message>
    <message>
        <source>Oktalni broj 124 pretvoren u dekadni</source>
        <translation>The octal number 124 converted to decimal</translation>
    </message>
    <message>
        <source>Heksadecimalni broj 12B pretvoren u dekadni</source>
        <translation>The hexadecimal number 12B converted to decimal</translation>
    </message>
    <message>
        <source>Dekadni broj 123 pretvoren u binarni uzastopnim dijeljenjem sa 2</source>
        <translation>The decimal number 123 converted to binary by repeated division by 2</translation>
    </message>
    <message>
        <source>Dekadni broj 123 pretvoren u oktalni uzastopnim dijeljenjem sa 8</source>
        <translation>The decimal number 123 converted to octal by repeated division by 8</translation>
    </message>
    <message>
        <source>Dekadni broj 123 pretvoren u heksadecimalni uzastopnim dijeljenjem sa 16</source>
        <translation>The decimal number 123 converted to hexadecimal by repeated division by 16</translation>
    </message>
    <message>
        <source>U ovom sistemu</source>
        <translation>In this system</translation>
    </message>
    <message>
        <source>broj 11 mijenja se</source>
        <translation>the number 11 is</translation>
    </message>
    <message>
        <source>slovom B</source>
        <translation>written as B</translation>
    </message>
</context>
</TS>
