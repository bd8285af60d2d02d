<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_BA">
<context>
    <name>Vjezbe</name>
    <message>
        <source>Vježbe</source>
        <translation>Вјежбе</translation>
    </message>
    <message>
        <source>Vježbe: zadaci s provjerom i postupkom</source>
        <translation>Вјежбе: задаци с провјером и поступком</translation>
    </message>
    <message>
        <source>Označite teme, odaberite nivo i broj zadataka, pa pritisnite Počni. Svaki odgovor se provjerava, a uz netačan se prikazuje postupak. Isti broj serije daje svima iste zadatke.</source>
        <translation>Означите теме, одаберите ниво и број задатака, па притисните Почни. Сваки одговор се провјерава, а уз нетачан се приказује поступак. Исти број серије даје свима исте задатке.</translation>
    </message>
    <message>
        <source>Teme</source>
        <translation>Теме</translation>
    </message>
    <message>
        <source>Nivo:</source>
        <translation>Ниво:</translation>
    </message>
    <message>
        <source>Nivo</source>
        <translation>Ниво</translation>
    </message>
    <message>
        <source>Broj zadataka:</source>
        <translation>Број задатака:</translation>
    </message>
    <message>
        <source>Broj zadataka u seriji</source>
        <translation>Број задатака у серији</translation>
    </message>
    <message>
        <source>Broj ili kod serije:</source>
        <translation>Број или код серије:</translation>
    </message>
    <message>
        <source>Broj ili kod serije</source>
        <translation>Број или код серије</translation>
    </message>
    <message>
        <source>Prazno: nova serija. Isti broj ili kod daje svima iste zadatke.</source>
        <translation>Празно: нова серија. Исти број или код даје свима исте задатке.</translation>
    </message>
    <message>
        <source>Prazno: nova serija.</source>
        <translation>Празно: нова серија.</translation>
    </message>
    <message>
        <source>Počni</source>
        <translation>Почни</translation>
    </message>
    <message>
        <source>Počni seriju</source>
        <translation>Почни серију</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Излаз</translation>
    </message>
    <message>
        <source>Izlaz iz programa</source>
        <translation>Излаз из програма</translation>
    </message>
    <message>
        <source>Radni listovi…</source>
        <translation>Радни листови…</translation>
    </message>
    <message>
        <source>Radni listovi i rješenja za štampu</source>
        <translation>Радни листови и рјешења за штампу</translation>
    </message>
    <message>
        <source>Ime i prezime:</source>
        <translation>Име и презиме:</translation>
    </message>
    <message>
        <source>Ime i prezime</source>
        <translation>Име и презиме</translation>
    </message>
    <message>
        <source>Nije obavezno; ostaje zapamćeno.</source>
        <translation>Није обавезно; остаје запамћено.</translation>
    </message>
    <message>
        <source>Razred:</source>
        <translation>Разред:</translation>
    </message>
    <message>
        <source>Razred</source>
        <translation>Разред</translation>
    </message>
    <message>
        <source>Moji rezultati</source>
        <translation>Моји резултати</translation>
    </message>
    <message>
        <source>Moji rezultati: sačuvane serije i napredak</source>
        <translation>Моји резултати: сачуване серије и напредак</translation>
    </message>
    <message>
        <source>Jezik:</source>
        <translation>Језик:</translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation>Језик</translation>
    </message>
    <message>
        <source>Izbor vrijedi za sve programe, a drugi ga uzimaju pri sljedećem pokretanju.</source>
        <translation>Избор вриједи за све програме, а други га узимају при сљедећем покретању.</translation>
    </message>
    <message>
        <source>Kod serije: %1</source>
        <translation>Код серије: %1</translation>
    </message>
    <message>
        <source>Provjerite broj ili kod serije.</source>
        <translation>Провјерите број или код серије.</translation>
    </message>
    <message>
        <source>%1 u %2</source>
        <translation>%1 у %2</translation>
    </message>
    <message>
        <source>Vježbe: zadatak</source>
        <translation>Вјежбе: задатак</translation>
    </message>
    <message>
        <source>Zadatak</source>
        <translation>Задатак</translation>
    </message>
    <message>
        <source>Otpornik</source>
        <translation>Отпорник</translation>
    </message>
    <message>
        <source>Tolerancija</source>
        <translation>Толеранција</translation>
    </message>
    <message>
        <source>Boja prve trake</source>
        <translation>Боја прве траке</translation>
    </message>
    <message>
        <source>Boja druge trake</source>
        <translation>Боја друге траке</translation>
    </message>
    <message>
        <source>Boja treće trake</source>
        <translation>Боја треће траке</translation>
    </message>
    <message>
        <source>Boja četvrte trake</source>
        <translation>Боја четврте траке</translation>
    </message>
    <message>
        <source>Provjeri</source>
        <translation>Провјери</translation>
    </message>
    <message>
        <source>Provjeri odgovor</source>
        <translation>Провјери одговор</translation>
    </message>
    <message>
        <source>Dalje</source>
        <translation>Даље</translation>
    </message>
    <message>
        <source>Ocjena odgovora</source>
        <translation>Оцјена одговора</translation>
    </message>
    <message>
        <source>Postupak rješenja</source>
        <translation>Поступак рјешења</translation>
    </message>
    <message>
        <source>tačno</source>
        <translation>тачно</translation>
    </message>
    <message>
        <source>netačno</source>
        <translation>нетачно</translation>
    </message>
    <message>
        <source>Prekinuti seriju? Njeni odgovori neće biti sačuvani.</source>
        <translation>Прекинути серију? Њени одговори неће бити сачувани.</translation>
    </message>
    <message>
        <source>Vježbe: rezultat serije</source>
        <translation>Вјежбе: резултат серије</translation>
    </message>
    <message>
        <source>Po temama:</source>
        <translation>По темама:</translation>
    </message>
    <message>
        <source>Rezultat po temama</source>
        <translation>Резултат по темама</translation>
    </message>
    <message>
        <source>Vaši odgovori:</source>
        <translation>Ваши одговори:</translation>
    </message>
    <message>
        <source>Vaši odgovori uz tačne odgovore</source>
        <translation>Ваши одговори уз тачне одговоре</translation>
    </message>
    <message>
        <source>Netačno odgovoreni zadaci i postupak:</source>
        <translation>Нетачно одговорени задаци и поступак:</translation>
    </message>
    <message>
        <source>Netačno odgovoreni zadaci s tačnim odgovorima i postupkom</source>
        <translation>Нетачно одговорени задаци с тачним одговорима и поступком</translation>
    </message>
    <message>
        <source>Ponovi netačne</source>
        <translation>Понови нетачне</translation>
    </message>
    <message>
        <source>Ponovi netačno odgovorene zadatke</source>
        <translation>Понови нетачно одговорене задатке</translation>
    </message>
    <message>
        <source>Nova serija</source>
        <translation>Нова серија</translation>
    </message>
    <message>
        <source>Sačuvaj izvještaj…</source>
        <translation>Сачувај извјештај…</translation>
    </message>
    <message>
        <source>Sačuvaj izvještaj kao PDF</source>
        <translation>Сачувај извјештај као PDF</translation>
    </message>
    <message>
        <source>Štampaj…</source>
        <translation>Штампај…</translation>
    </message>
    <message>
        <source>Štampaj izvještaj</source>
        <translation>Штампај извјештај</translation>
    </message>
    <message>
        <source>Nijedan, svi odgovori su tačni.</source>
        <translation>Ниједан, сви одговори су тачни.</translation>
    </message>
    <message>
        <source>izvještaj</source>
        <translation>извјештај</translation>
    </message>
    <message>
        <source>Vježbe: radni listovi</source>
        <translation>Вјежбе: радни листови</translation>
    </message>
    <message>
        <source>Svaka grupa dobija svoju seriju zadataka s postavkama iz početnog prozora. Kod grupe može se promijeniti: upišite kod serije koju želite.</source>
        <translation>Свака група добија своју серију задатака с поставкама из почетног прозора. Код групе може се промијенити: упишите код серије коју желите.</translation>
    </message>
    <message>
        <source>Broj grupa:</source>
        <translation>Број група:</translation>
    </message>
    <message>
        <source>Broj grupa</source>
        <translation>Број група</translation>
    </message>
    <message>
        <source>Dodaj rješenja (ključ)</source>
        <translation>Додај рјешења (кључ)</translation>
    </message>
    <message>
        <source>Dodaj rješenja sa postupkom na kraju</source>
        <translation>Додај рјешења са поступком на крају</translation>
    </message>
    <message>
        <source>Grupa A:</source>
        <translation>Група A:</translation>
    </message>
    <message>
        <source>Kod grupe A</source>
        <translation>Код групе A</translation>
    </message>
    <message>
        <source>Grupa B:</source>
        <translation>Група B:</translation>
    </message>
    <message>
        <source>Kod grupe B</source>
        <translation>Код групе B</translation>
    </message>
    <message>
        <source>Grupa C:</source>
        <translation>Група C:</translation>
    </message>
    <message>
        <source>Kod grupe C</source>
        <translation>Код групе C</translation>
    </message>
    <message>
        <source>Grupa D:</source>
        <translation>Група D:</translation>
    </message>
    <message>
        <source>Kod grupe D</source>
        <translation>Код групе D</translation>
    </message>
    <message>
        <source>Grupa E:</source>
        <translation>Група E:</translation>
    </message>
    <message>
        <source>Kod grupe E</source>
        <translation>Код групе E</translation>
    </message>
    <message>
        <source>Grupa F:</source>
        <translation>Група F:</translation>
    </message>
    <message>
        <source>Kod grupe F</source>
        <translation>Код групе F</translation>
    </message>
    <message>
        <source>Stanje</source>
        <translation>Стање</translation>
    </message>
    <message>
        <source>Pregled</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Pregled radnih listova prije štampe</source>
        <translation>Преглед радних листова прије штампе</translation>
    </message>
    <message>
        <source>Štampaj radne listove</source>
        <translation>Штампај радне листове</translation>
    </message>
    <message>
        <source>Sačuvaj PDF…</source>
        <translation>Сачувај PDF…</translation>
    </message>
    <message>
        <source>Sačuvaj radne listove kao PDF</source>
        <translation>Сачувај радне листове као PDF</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Zatvori radne listove</source>
        <translation>Затвори радне листове</translation>
    </message>
    <message>
        <source>Grupa %1: %2</source>
        <translation>Група %1: %2</translation>
    </message>
    <message>
        <source>radni listovi</source>
        <translation>радни листови</translation>
    </message>
    <message>
        <source>Poslano na štampanje (strana: %1).</source>
        <translation>Послато на штампање (страна: %1).</translation>
    </message>
    <message>
        <source>Sačuvano u %1 (strana: %2).</source>
        <translation>Сачувано у %1 (страна: %2).</translation>
    </message>
    <message>
        <source>Vježbe: moji rezultati</source>
        <translation>Вјежбе: моји резултати</translation>
    </message>
    <message>
        <source>Sačuvane serije:</source>
        <translation>Сачуване серије:</translation>
    </message>
    <message>
        <source>Sačuvane serije, najnovija prva</source>
        <translation>Сачуване серије, најновија прва</translation>
    </message>
    <message>
        <source>Enter otvara izvještaj izabrane serije.</source>
        <translation>Enter отвара извјештај изабране серије.</translation>
    </message>
    <message>
        <source>Tačni odgovori po temama:</source>
        <translation>Тачни одговори по темама:</translation>
    </message>
    <message>
        <source>Udio tačnih odgovora po temama</source>
        <translation>Удио тачних одговора по темама</translation>
    </message>
    <message>
        <source>Izvještaj…</source>
        <translation>Извјештај…</translation>
    </message>
    <message>
        <source>Izvještaj izabrane serije</source>
        <translation>Извјештај изабране серије</translation>
    </message>
    <message>
        <source>Izvezi CSV…</source>
        <translation>Извези CSV…</translation>
    </message>
    <message>
        <source>Izvezi sačuvane serije kao CSV tabelu</source>
        <translation>Извези сачуване серије као CSV табелу</translation>
    </message>
    <message>
        <source>Zatvori moje rezultate</source>
        <translation>Затвори моје резултате</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Датум</translation>
    </message>
    <message>
        <source>Kod serije</source>
        <translation>Код серије</translation>
    </message>
    <message>
        <source>Rezultat</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>Rezultati: %1</source>
        <translation>Резултати: %1</translation>
    </message>
    <message>
        <source>Još nema sačuvanih serija. Svaka završena serija se ovdje čuva.</source>
        <translation>Још нема сачуваних серија. Свака завршена серија се овдје чува.</translation>
    </message>
    <message>
        <source>Vjezbe-rezultati.csv</source>
        <translation>Vjezbe-rezultati.csv</translation>
    </message>
    <message>
        <source>Sačuvano u %1.</source>
        <translation>Сачувано у %1.</translation>
    </message>
    <message>
        <source>Vježbe – %1</source>
        <translation>Вјежбе – %1</translation>
    </message>
    <message>
        <source>Sačuvaj PDF</source>
        <translation>Сачувај PDF</translation>
    </message>
    <message>
        <source>PDF dokumenti (*.pdf)</source>
        <translation>PDF документи (*.pdf)</translation>
    </message>
    <message>
        <source>Izvezi CSV</source>
        <translation>Извези CSV</translation>
    </message>
    <message>
        <source>CSV tabele (*.csv)</source>
        <translation>CSV табеле (*.csv)</translation>
    </message>
    <message>
        <source>Štampaj: %1</source>
        <translation>Штампај: %1</translation>
    </message>
    <message>
        <source>Pregled: %1</source>
        <translation>Преглед: %1</translation>
    </message>
    <message>
        <source>Program ne može pisati rezultate: nedostaje upravljački program za SQLite.</source>
        <translation>Програм не може писати резултате: недостаје управљачки програм за SQLite.</translation>
    </message>
    <message>
        <source>Datoteka %1 se ne može otvoriti (%2).</source>
        <translation>Датотека %1 се не може отворити (%2).</translation>
    </message>
    <message>
        <source>Rezultate na ovom računaru zapisala je novija verzija programa Vježbe; ova verzija ih ne mijenja i ne može ih pročitati.</source>
        <translation>Резултате на овом рачунару записала је новија верзија програма Вјежбе; ова верзија их не мијења и не може их прочитати.</translation>
    </message>
    <message>
        <source>Fascikla %1 ne postoji i ne može se napraviti.</source>
        <translation>Фасцикла %1 не постоји и не може се направити.</translation>
    </message>
    <message>
        <source>Datoteka s rezultatima %1 je oštećena i ne može se skloniti.</source>
        <translation>Датотека с резултатима %1 је оштећена и не може се склонити.</translation>
    </message>
    <message>
        <source>Datoteka s rezultatima bila je oštećena. Sačuvana je kao %1, a rezultati se dalje pišu u novu datoteku.</source>
        <translation>Датотека с резултатима била је оштећена. Сачувана је као %1, а резултати се даље пишу у нову датотеку.</translation>
    </message>
    <message>
        <source>Nova datoteka s rezultatima se ne može napraviti.</source>
        <translation>Нова датотека с резултатима се не може направити.</translation>
    </message>
    <message>
        <source>Datoteka s rezultatima se ne može napraviti (%1).</source>
        <translation>Датотека с резултатима се не може направити (%1).</translation>
    </message>
    <message>
        <source>Rezultat ove serije nije sačuvan: %1 Vježbanje se nastavlja.</source>
        <translation>Резултат ове серије није сачуван: %1 Вјежбање се наставља.</translation>
    </message>
    <message>
        <source>pisanje u %1 nije uspjelo; disk je možda pun ili u fasciklu nije dozvoljeno pisati (%2).</source>
        <translation>писање у %1 није успјело; диск је можда пун или у фасциклу није дозвољено писати (%2).</translation>
    </message>
    <message>
        <source>Datoteka s rezultatima %1 je oštećena. Biće sklonjena pod drugim imenom kad se sljedeća serija sačuva.</source>
        <translation>Датотека с резултатима %1 је оштећена. Биће склоњена под другим именом кад се сљедећа серија сачува.</translation>
    </message>
    <message>
        <source>Rezultati se ne mogu pročitati (%1).</source>
        <translation>Резултати се не могу прочитати (%1).</translation>
    </message>
    <message>
        <source>%1: nije vježbano</source>
        <translation>%1: није вјежбано</translation>
    </message>
    <message>
        <source>%1: %2 % (%3 od %4)</source>
        <translation>%1: %2 % (%3 од %4)</translation>
    </message>
    <message>
        <source>%1. traka: %2</source>
        <translation>%1. трака: %2</translation>
    </message>
    <message>
        <source>Odgovor: %1</source>
        <translation>Одговор: %1</translation>
    </message>
    <message>
        <source>Nivo: %1 · %2 zadataka</source>
        <translation>Ниво: %1 · %2 задатака</translation>
    </message>
    <message>
        <source>Teme: %1</source>
        <translation>Теме: %1</translation>
    </message>
    <message>
        <source>Vježbe – radni list</source>
        <translation>Вјежбе – радни лист</translation>
    </message>
    <message>
        <source>Grupa %1</source>
        <translation>Група %1</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Датум:</translation>
    </message>
    <message>
        <source>Rješenja – grupa %1</source>
        <translation>Рјешења – група %1</translation>
    </message>
    <message>
        <source>Rješenja – grupa %1 · kod %2</source>
        <translation>Рјешења – група %1 · код %2</translation>
    </message>
    <message>
        <source>Grupa %1 · kod %2</source>
        <translation>Група %1 · код %2</translation>
    </message>
    <message>
        <source>Strana %1 od %2</source>
        <translation>Страна %1 од %2</translation>
    </message>
    <message>
        <source>nije dozvoljeno pisati u tu fasciklu (%1).</source>
        <translation>није дозвољено писати у ту фасциклу (%1).</translation>
    </message>
    <message>
        <source>ne može se otvoriti za pisanje: fascikla ne postoji ili u nju nije dozvoljeno pisati (%1).</source>
        <translation>не може се отворити за писање: фасцикла не постоји или у њу није дозвољено писати (%1).</translation>
    </message>
    <message>
        <source>pisanje nije uspjelo, disk je možda pun (%1).</source>
        <translation>писање није успјело, диск је можда пун (%1).</translation>
    </message>
    <message>
        <source>pisanje nije uspjelo (%1).</source>
        <translation>писање није успјело (%1).</translation>
    </message>
    <message>
        <source>stranice se nisu mogle iscrtati.</source>
        <translation>странице се нису могле исцртати.</translation>
    </message>
    <message>
        <source>Ime i prezime: %1</source>
        <translation>Име и презиме: %1</translation>
    </message>
    <message>
        <source>Razred: %1</source>
        <translation>Разред: %1</translation>
    </message>
    <message>
        <source>Datum i vrijeme: %1</source>
        <translation>Датум и вријеме: %1</translation>
    </message>
    <message>
        <source>Kod serije: %1 · %2</source>
        <translation>Код серије: %1 · %2</translation>
    </message>
    <message>
        <source>Rezultat: %1</source>
        <translation>Резултат: %1</translation>
    </message>
    <message>
        <source>Vježbe – izvještaj o seriji</source>
        <translation>Вјежбе – извјештај о серији</translation>
    </message>
    <message>
        <source>Vaš odgovor: %1 – %2</source>
        <translation>Ваш одговор: %1 – %2</translation>
    </message>
    <message>
        <source>Tačan odgovor: %1</source>
        <translation>Тачан одговор: %1</translation>
    </message>
    <message>
        <source>%1 · kod %2 · %3</source>
        <translation>%1 · код %2 · %3</translation>
    </message>
    <message>
        <source>Vjezbe-izvjestaj-%1-%2.pdf</source>
        <translation>Vjezbe-izvjestaj-%1-%2.pdf</translation>
    </message>
    <message>
        <source>Datoteka %1 nije sačuvana: %2</source>
        <translation>Датотека %1 није сачувана: %2</translation>
    </message>
</context>
</TS>
