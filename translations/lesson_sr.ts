<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_BA">
<context>
    <name>Lirof</name>
    <message>
        <source>OKTALNI =&gt; DEKADNI</source>
        <translation>ОКТАЛНИ =&gt; ДЕКАДНИ</translation>
    </message>
    <message>
        <source>NAZAD</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Kombinacije unutar jedne cifre su:      0 1 2 3 4 5 6 7 </source>
        <translation>Комбинације унутар једне цифре су:      0 1 2 3 4 5 6 7 </translation>
    </message>
    <message>
        <source>HEKSADECIMALNI =&gt; DEKADNI</source>
        <translation>ХЕКСАДЕЦИМАЛНИ =&gt; ДЕКАДНИ</translation>
    </message>
    <message>
        <source>Kombinacije unutar jedne cifre su:   0 1 2 3 4 5 6 7 8 9 A B C D E F </source>
        <translation>Комбинације унутар једне цифре су:   0 1 2 3 4 5 6 7 8 9 A B C D E F </translation>
    </message>
    <message>
        <source>       IZ DEKADNOG U OSTALE</source>
        <translation>       ИЗ ДЕКАДНОГ У ОСТАЛЕ</translation>
    </message>
    <message>
        <source>DEKADNI U BINARNI</source>
        <translation>ДЕКАДНИ У БИНАРНИ</translation>
    </message>
    <message>
        <source>DEKADNI U OKTALNI</source>
        <translation>ДЕКАДНИ У ОКТАЛНИ</translation>
    </message>
    <message>
        <source>DEKADNI U HEKSADECIMALNI</source>
        <translation>ДЕКАДНИ У ХЕКСАДЕЦИМАЛНИ</translation>
    </message>
    <message>
        <source>DEKADNI =&gt; BINARNI</source>
        <translation>ДЕКАДНИ =&gt; БИНАРНИ</translation>
    </message>
    <message>
        <source>   DEKADNI U OKTALNI</source>
        <translation>   ДЕКАДНИ У ОКТАЛНИ</translation>
    </message>
    <message>
        <source>   DEKADNI U HEKSADECIMALNI</source>
        <translation>   ДЕКАДНИ У ХЕКСАДЕЦИМАЛНИ</translation>
    </message>
    <message>
        <source>Nadam se da ste naučili nešto korisno i da Vam se program dopao :-)</source>
        <translation>Надам се да сте научили нешто корисно и да Вам се програм допао :-)</translation>
    </message>
    <message>
        <source>Lirof: pozicioni brojni sistemi</source>
        <translation>Lirof: позициони бројни системи</translation>
    </message>
    <message>
        <source>Naizgled veoma komplikovana formula predstavlja pozicioni sisten ispisa brojeva bilo koje osnove</source>
        <translation>Наизглед компликована формула представља позициони запис бројева било које основе</translation>
    </message>
    <message>
        <source>Ipak nije tako strašno, ako uzmemo u obzir da je a cifra, indeks n pozicija cifre, a x osnova (baza) sistema  ...</source>
        <translation>Ипак није страшно: a је цифра, индекс n позиција цифре, а x основа (база) ...</translation>
    </message>
    <message>
        <source>Uostalom provjerimo jedan broj iz dekadnog sistema :-)</source>
        <translation>Уосталом, провјеримо један број из декадног система :-)</translation>
    </message>
    <message>
        <source>Na sličan način možemo provjeriti (izračunati) bilo koji broj iz drugih sistema npr:</source>
        <translation>На сличан начин можемо провјерити (израчунати) било који број из других система, нпр.:</translation>
    </message>
    <message>
        <source>binarni u dekadni</source>
        <translation>бинарни у декадни</translation>
    </message>
    <message>
        <source>oktalni u dekadni</source>
        <translation>октални у декадни</translation>
    </message>
    <message>
        <source>hexadecimalni u dekadni</source>
        <translation>хексадецимални у декадни</translation>
    </message>
    <message>
        <source>A KAKO DA PRETVORIMO BROJ IZ DEKADNOG SISTEMA U NEKI DRUGI ?</source>
        <translation>А КАКО ДА ПРЕТВОРИМО БРОЈ ИЗ ДЕКАДНОГ СИСТЕМА У НЕКИ ДРУГИ?</translation>
    </message>
    <message>
        <source>NE ZANIMA ME</source>
        <translation>НЕ ЗАНИМА МЕ</translation>
    </message>
    <message>
        <source>NE ZANIMA ME (kraj programa)</source>
        <translation>НЕ ЗАНИМА МЕ (крај програма)</translation>
    </message>
    <message>
        <source>Pripremio: nastavnik elektrotehnike, Sarajevo, 2026.</source>
        <translation>Припремио: наставник електротехнике, Сарајево, 2026.</translation>
    </message>
    <message>
        <source>binarni =&gt; dekadni</source>
        <translation>бинарни =&gt; декадни</translation>
    </message>
    <message>
        <source>Cifre binarnog sistema</source>
        <translation>Цифре бинарног система</translation>
    </message>
    <message>
        <source>Kombinacije unutar jedne cifre su:       0     1 </source>
        <translation>Комбинације унутар једне цифре су:       0     1 </translation>
    </message>
    <message>
        <source> i tako dalje </source>
        <translation> и тако даље </translation>
    </message>
    <message>
        <source> jednako </source>
        <translation> једнако </translation>
    </message>
    <message>
        <source> puta </source>
        <translation> пута </translation>
    </message>
    <message>
        <source> plus </source>
        <translation> плус </translation>
    </message>
    <message>
        <source> minus </source>
        <translation> минус </translation>
    </message>
    <message>
        <source> podijeljeno sa </source>
        <translation> подијељено са </translation>
    </message>
    <message>
        <source> na %1 </source>
        <translation> на %1 </translation>
    </message>
    <message>
        <source> indeks %1 </source>
        <translation> индекс %1 </translation>
    </message>
    <message>
        <source> u bazi %1 </source>
        <translation> у бази %1 </translation>
    </message>
    <message>
        <source>%1, ostatak %2</source>
        <translation>%1, остатак %2</translation>
    </message>
    <message>
        <source>Strelica uz ostatke pokazuje odozdo prema gore: ostaci pročitani od posljednjeg do prvog daju rezultat.</source>
        <translation>Стрелица уз остатке показује одоздо према горе: остаци прочитани од посљедњег до првог дају резултат.</translation>
    </message>
    <message>
        <source>Broj je:</source>
        <translation>Број је:</translation>
    </message>
    <message>
        <source>Opća formula pozicionog sistema</source>
        <translation>Општа формула позиционог система</translation>
    </message>
    <message>
        <source>Provjera dekadnog broja 124</source>
        <translation>Провјера декадног броја 124</translation>
    </message>
    <message>
        <source>Binarni broj 101011 pretvoren u dekadni</source>
        <translation>Бинарни број 101011 претворен у декадни</translation>
    </message>
    <message>
        <source>Oktalni broj 124 pretvoren u dekadni</source>
        <translation>Октални број 124 претворен у декадни</translation>
    </message>
    <message>
        <source>Heksadecimalni broj 12B pretvoren u dekadni</source>
        <translation>Хексадецимални број 12B претворен у декадни</translation>
    </message>
    <message>
        <source>Dekadni broj 123 pretvoren u binarni uzastopnim dijeljenjem sa 2</source>
        <translation>Декадни број 123 претворен у бинарни узастопним дијељењем са 2</translation>
    </message>
    <message>
        <source>Dekadni broj 123 pretvoren u oktalni uzastopnim dijeljenjem sa 8</source>
        <translation>Декадни број 123 претворен у октални узастопним дијељењем са 8</translation>
    </message>
    <message>
        <source>Dekadni broj 123 pretvoren u heksadecimalni uzastopnim dijeljenjem sa 16</source>
        <translation>Декадни број 123 претворен у хексадецимални узастопним дијељењем са 16</translation>
    </message>
    <message>
        <source>U ovom sistemu</source>
        <translation>У овом систему</translation>
    </message>
    <message>
        <source>broj 11 mijenja se</source>
        <translation>број 11 мијења се</translation>
    </message>
    <message>
        <source>slovom B</source>
        <translation>словом B</translation>
    </message>
</context>
</TS>
