<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>Lirof</name>
    <message>
        <source>OKTALNI =&gt; DEKADNI</source>
        <translation>OKTALNI =&gt; DEKADSKI</translation>
    </message>
    <message>
        <source>NAZAD</source>
        <translation>NATRAG</translation>
    </message>
    <message>
        <source>Kombinacije unutar jedne cifre su:      0 1 2 3 4 5 6 7 </source>
        <translation>Kombinacije unutar jedne znamenke su:      0 1 2 3 4 5 6 7 </translation>
    </message>
    <message>
        <source>HEKSADECIMALNI =&gt; DEKADNI</source>
        <translation>HEKSADEKADSKI =&gt; DEKADSKI</translation>
    </message>
    <message>
        <source>Kombinacije unutar jedne cifre su:   0 1 2 3 4 5 6 7 8 9 A B C D E F </source>
        <translation>Kombinacije unutar jedne znamenke su:   0 1 2 3 4 5 6 7 8 9 A B C D E F </translation>
    </message>
    <message>
        <source>       IZ DEKADNOG U OSTALE</source>
        <translation>       IZ DEKADSKOG U OSTALE</translation>
    </message>
    <message>
        <source>DEKADNI U BINARNI</source>
        <translation>DEKADSKI U BINARNI</translation>
    </message>
    <message>
        <source>DEKADNI U OKTALNI</source>
        <translation>DEKADSKI U OKTALNI</translation>
    </message>
    <message>
        <source>DEKADNI U HEKSADECIMALNI</source>
        <translation>DEKADSKI U HEKSADEKADSKI</translation>
    </message>
    <message>
        <source>DEKADNI =&gt; BINARNI</source>
        <translation>DEKADSKI =&gt; BINARNI</translation>
    </message>
    <message>
        <source>   DEKADNI U OKTALNI</source>
        <translation>   DEKADSKI U OKTALNI</translation>
    </message>
    <message>
        <source>   DEKADNI U HEKSADECIMALNI</source>
        <translation>   DEKADSKI U HEKSADEKADSKI</translation>
    </message>
    <message>
        <source>Nadam se da ste naučili nešto korisno i da Vam se program dopao :-)</source>
        <translation>Nadam se da ste naučili nešto korisno i da Vam se program svidio :-)</translation>
    </message>
    <message>
        <source>Lirof: pozicioni brojni sistemi</source>
        <translation>Lirof: pozicijski brojevni sustavi</translation>
    </message>
    <message>
        <source>Naizgled veoma komplikovana formula predstavlja pozicioni sisten ispisa brojeva bilo koje osnove</source>
        <translation>Naizgled vrlo složena formula prikazuje pozicijski zapis brojeva bilo koje baze</translation>
    </message>
    <message>
        <source>Ipak nije tako strašno, ako uzmemo u obzir da je a cifra, indeks n pozicija cifre, a x osnova (baza) sistema  ...</source>
        <translation>Ipak nije strašno: a je znamenka, indeks n njezin položaj, a x baza sustava ...</translation>
    </message>
    <message>
        <source>Uostalom provjerimo jedan broj iz dekadnog sistema :-)</source>
        <translation>Uostalom, provjerimo jedan broj iz dekadskog sustava :-)</translation>
    </message>
    <message>
        <source>Na sličan način možemo provjeriti (izračunati) bilo koji broj iz drugih sistema npr:</source>
        <translation>Na sličan način možemo provjeriti (izračunati) bilo koji broj iz drugih sustava, npr.:</translation>
    </message>
    <message>
        <source>binarni u dekadni</source>
        <translation>binarni u dekadski</translation>
    </message>
    <message>
        <source>oktalni u dekadni</source>
        <translation>oktalni u dekadski</translation>
    </message>
    <message>
        <source>hexadecimalni u dekadni</source>
        <translation>heksadekadski u dekadski</translation>
    </message>
    <message>
        <source>A KAKO DA PRETVORIMO BROJ IZ DEKADNOG SISTEMA U NEKI DRUGI ?</source>
        <translation>A KAKO PRETVORITI BROJ IZ DEKADSKOG SUSTAVA U NEKI DRUGI?</translation>
    </message>
    <message>
        <source>NE ZANIMA ME</source>
        <translation>NE ZANIMA ME</translation>
    </message>
    <message>
        <source>NE ZANIMA ME (kraj programa)</source>
        <translation>NE ZANIMA ME (kraj programa)</translation>
    </message>
    <message>
        <source>Pripremio: nastavnik elektrotehnike, Sarajevo, 2026.</source>
        <translation>Pripremio: nastavnik elektrotehnike, Sarajevo, 2026.</translation>
    </message>
    <message>
        <source>binarni =&gt; dekadni</source>
        <translation>binarni =&gt; dekadski</translation>
    </message>
    <message>
        <source>Cifre binarnog sistema</source>
        <translation>Znamenke binarnog sustava</translation>
    </message>
    <message>
        <source>Kombinacije unutar jedne cifre su:       0     1 </source>
        <translation>Kombinacije unutar jedne znamenke su:       0     1 </translation>
    </message>
    <message>
        <source> i tako dalje </source>
        <translation> i tako dalje </translation>
    </message>
    <message>
        <source> jednako </source>
        <translation> jednako </translation>
    </message>
    <message>
        <source> puta </source>
        <translation> puta </translation>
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
        <translation> podijeljeno s </translation>
    </message>
    <message>
        <source> na %1 </source>
        <translation> na %1 </translation>
    </message>
    <message>
        <source> indeks %1 </source>
        <translation> indeks %1 </translation>
    </message>
    <message>
        <source> u bazi %1 </source>
        <translation> u bazi %1 </translation>
    </message>
    <message>
        <source>%1, ostatak %2</source>
        <translation>%1, ostatak %2</translation>
    </message>
    <message>
        <source>Strelica uz ostatke pokazuje odozdo prema gore: ostaci pročitani od posljednjeg do prvog daju rezultat.</source>
        <translation>Strelica uz ostatke pokazuje odozdo prema gore: ostaci pročitani od posljednjeg do prvog daju rezultat.</translation>
    </message>
    <message>
        <source>Broj je:</source>
        <translation>Broj je:</translation>
    </message>
    <message>
        <source>Opća formula pozicionog sistema</source>
        <translation>Opća formula pozicijskog sustava</translation>
    </message>
    <message>
        <source>Provjera dekadnog broja 124</source>
        <translation>Provjera dekadskog broja 124</translation>
    </message>
    <message>
        <source>Binarni broj 101011 pretvoren u dekadni</source>
        <translation>Binarni broj 101011 pretvoren u dekadski</translation>
    </message>
    <message>
        <source>Oktalni broj 124 pretvoren u dekadni</source>
        <translation>Oktalni broj 124 pretvoren u dekadski</translation>
    </message>
    <message>
        <source>Heksadecimalni broj 12B pretvoren u dekadni</source>
        <translation>Heksadekadski broj 12B pretvoren u dekadski</translation>
    </message>
    <message>
        <source>Dekadni broj 123 pretvoren u binarni uzastopnim dijeljenjem sa 2</source>
        <translation>Dekadski broj 123 pretvoren u binarni uzastopnim dijeljenjem s 2</translation>
    </message>
    <message>
        <source>Dekadni broj 123 pretvoren u oktalni uzastopnim dijeljenjem sa 8</source>
        <translation>Dekadski broj 123 pretvoren u oktalni uzastopnim dijeljenjem s 8</translation>
    </message>
    <message>
        <source>Dekadni broj 123 pretvoren u heksadecimalni uzastopnim dijeljenjem sa 16</source>
        <translation>Dekadski broj 123 pretvoren u heksadekadski uzastopnim dijeljenjem s 16</translation>
    </message>
    <message>
        <source>U ovom sistemu</source>
        <translation>U ovom sustavu</translation>
    </message>
    <message>
        <source>broj 11 mijenja se</source>
        <translation>broj 11 mijenja se</translation>
    </message>
    <message>
        <source>slovom B</source>
        <translation>slovom B</translation>
    </message>
</context>
</TS>
