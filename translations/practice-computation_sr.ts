<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_BA">
<context>
    <name>Vjezbe</name>
    <message>
        <source>Upišite broj, npr. 4700 ili 4,7k.</source>
        <translation>Упишите број, нпр. 4700 или 4,7k.</translation>
    </message>
    <message>
        <source>Iza broja smije stajati samo jedinica otpora: Ω, kΩ ili MΩ.</source>
        <translation>Иза броја смије стајати само јединица отпора: Ω, kΩ или MΩ.</translation>
    </message>
    <message>
        <source>Upišite broj, npr. 0,25 ili 250 mA.</source>
        <translation>Упишите број, нпр. 0,25 или 250 mA.</translation>
    </message>
    <message>
        <source>Iza broja smije stajati samo jedinica struje: A ili mA.</source>
        <translation>Иза броја смије стајати само јединица струје: A или mA.</translation>
    </message>
    <message>
        <source>Upišite broj, npr. 12.</source>
        <translation>Упишите број, нпр. 12.</translation>
    </message>
    <message>
        <source>Iza broja smije stajati samo jedinica napona: V.</source>
        <translation>Иза броја смије стајати само јединица напона: V.</translation>
    </message>
    <message>
        <source>Broj ima previše cifara.</source>
        <translation>Број има превише цифара.</translation>
    </message>
    <message>
        <source>Broj je premali.</source>
        <translation>Број је премали.</translation>
    </message>
    <message>
        <source>Upišite odgovor.</source>
        <translation>Упишите одговор.</translation>
    </message>
    <message>
        <source>Napišite broj bez tačke (%1) ili s decimalnim zarezom (%2).</source>
        <translation>Напишите број без тачке (%1) или с децималним зарезом (%2).</translation>
    </message>
    <message>
        <source>Binarni broj ima samo cifre 0 i 1.</source>
        <translation>Бинарни број има само цифре 0 и 1.</translation>
    </message>
    <message>
        <source>Oktalni broj ima samo cifre od 0 do 7.</source>
        <translation>Октални број има само цифре од 0 до 7.</translation>
    </message>
    <message>
        <source>Heksadecimalni broj ima samo cifre od 0 do 9 i slova od A do F.</source>
        <translation>Хексадецимални број има само цифре од 0 до 9 и слова од A до F.</translation>
    </message>
    <message>
        <source>Dekadni broj ima samo cifre od 0 do 9.</source>
        <translation>Декадни број има само цифре од 0 до 9.</translation>
    </message>
    <message>
        <source>Vježbe</source>
        <translation>Вјежбе</translation>
    </message>
    <message>
        <source>Kod serije ima samo slova i cifre bez 0, 1, I, L i O (npr. K7M4QX2A).</source>
        <translation>Код серије има само слова и цифре без 0, 1, I, L и O (нпр. K7M4QX2A).</translation>
    </message>
    <message>
        <source>Kod serije ima 8 znakova (npr. K7M4QX2A).</source>
        <translation>Код серије има 8 знакова (нпр. K7M4QX2A).</translation>
    </message>
    <message>
        <source>Kod serije nije ispravan: neki znak je pogrešno prepisan. Provjerite kod znak po znak.</source>
        <translation>Код серије није исправан: неки знак је погрешно преписан. Провјерите код знак по знак.</translation>
    </message>
    <message>
        <source>lako</source>
        <translation>лако</translation>
    </message>
    <message>
        <source>srednje</source>
        <translation>средње</translation>
    </message>
    <message>
        <source>teško</source>
        <translation>тешко</translation>
    </message>
    <message>
        <source>Nepoznata opcija: %1. %2</source>
        <translation>Непозната опција: %1. %2</translation>
    </message>
    <message>
        <source>Opcija %1 je navedena dvaput.</source>
        <translation>Опција %1 је наведена двапут.</translation>
    </message>
    <message>
        <source>Opcija %1 nema vrijednost.</source>
        <translation>Опција %1 нема вриједност.</translation>
    </message>
    <message>
        <source>Iza opcije %1 treba vrijednost.</source>
        <translation>Иза опције %1 треба вриједност.</translation>
    </message>
    <message>
        <source>Opcije su --rjesenja N, --teme 1,3,5, --nivo lako|srednje|teško i --duzina 5|10|20.</source>
        <translation>Опције су --rjesenja N, --teme 1,3,5, --nivo лако|средње|тешко и --duzina 5|10|20.</translation>
    </message>
    <message>
        <source>Broj serije je cijeli broj od 1 do 999999.</source>
        <translation>Број серије је цијели број од 1 до 999999.</translation>
    </message>
    <message>
        <source>Teme su brojevi od 1 do 7, odvojeni zarezima (npr. --teme 1,3,5).</source>
        <translation>Теме су бројеви од 1 до 7, одвојени зарезима (нпр. --teme 1,3,5).</translation>
    </message>
    <message>
        <source>Nivo je lako, srednje ili teško.</source>
        <translation>Ниво је лако, средње или тешко.</translation>
    </message>
    <message>
        <source>Dužina serije je 5, 10 ili 20 zadataka.</source>
        <translation>Дужина серије је 5, 10 или 20 задатака.</translation>
    </message>
    <message>
        <source>Navedite broj serije: --rjesenja N.</source>
        <translation>Наведите број серије: --rjesenja N.</translation>
    </message>
    <message>
        <source>Kod serije već nosi teme, nivo i dužinu: uz kod ne navodite --teme, --nivo ni --duzina.</source>
        <translation>Код серије већ носи теме, ниво и дужину: уз код не наводите --teme, --nivo ни --duzina.</translation>
    </message>
    <message>
        <source>Uz --radni-list KOD idu --grupe N, --bez-rjesenja i --pdf DATOTEKA.</source>
        <translation>Уз --radni-list КОД иду --grupe N, --bez-rjesenja и --pdf ДАТОТЕКА.</translation>
    </message>
    <message>
        <source>Broj grupa je od 1 do 6.</source>
        <translation>Број група је од 1 до 6.</translation>
    </message>
    <message>
        <source>Iza opcije --pdf treba ime datoteke.</source>
        <translation>Иза опције --pdf треба име датотеке.</translation>
    </message>
    <message>
        <source>Navedite kod serije: --radni-list KOD.</source>
        <translation>Наведите код серије: --radni-list КОД.</translation>
    </message>
    <message>
        <source>Navedite datoteku: --pdf DATOTEKA.</source>
        <translation>Наведите датотеку: --pdf ДАТОТЕКА.</translation>
    </message>
    <message>
        <source>Vježbe, serija %1 (kod %2): nivo %3, %4 zadataka</source>
        <translation>Вјежбе, серија %1 (код %2): ниво %3, %4 задатака</translation>
    </message>
    <message>
        <source>Teme: %1</source>
        <translation>Теме: %1</translation>
    </message>
    <message>
        <source>   Odgovor: %1</source>
        <translation>   Одговор: %1</translation>
    </message>
    <message>
        <source>Upotreba:</source>
        <translation>Употреба:</translation>
    </message>
    <message>
        <source>      otvara prozor za vježbanje;</source>
        <translation>      отвара прозор за вјежбање;</translation>
    </message>
    <message>
        <source>  Vjezbe --rjesenja N [--teme 1,3,5] [--nivo lako|srednje|teško] [--duzina 5|10|20]</source>
        <translation>  Vjezbe --rjesenja N [--teme 1,3,5] [--nivo лако|средње|тешко] [--duzina 5|10|20]</translation>
    </message>
    <message>
        <source>      ispisuje zadatke serije N (od 1 do 999999) s odgovorima, bez prozora;</source>
        <translation>      исписује задатке серије N (од 1 до 999999) с одговорима, без прозора;</translation>
    </message>
    <message>
        <source>  Vjezbe --rjesenja KOD</source>
        <translation>  Vjezbe --rjesenja КОД</translation>
    </message>
    <message>
        <source>      isto za seriju čiji kod nosi i teme, nivo i dužinu;</source>
        <translation>      исто за серију чији код носи и теме, ниво и дужину;</translation>
    </message>
    <message>
        <source>  Vjezbe --radni-list KOD [--grupe N] [--bez-rjesenja] --pdf DATOTEKA</source>
        <translation>  Vjezbe --radni-list КОД [--grupe N] [--bez-rjesenja] --pdf ДАТОТЕКА</translation>
    </message>
    <message>
        <source>      piše radne listove za N grupa (od 1 do 6, grupa A s ovim kodom) i rješenja u PDF;</source>
        <translation>      пише радне листове за N група (од 1 до 6, група A с овим кодом) и рјешења у PDF;</translation>
    </message>
    <message>
        <source>  Vjezbe --help (ili -h)</source>
        <translation>  Vjezbe --help (или -h)</translation>
    </message>
    <message>
        <source>      ispisuje ovu uputu.</source>
        <translation>      исписује ово упутство.</translation>
    </message>
    <message>
        <source>Teme: %1.</source>
        <translation>Теме: %1.</translation>
    </message>
    <message>
        <source>Izostavljena opcija uzima sve teme, nivo lako i 10 zadataka. Opcija se može pisati i --opcija=vrijednost.</source>
        <translation>Изостављена опција узима све теме, ниво лако и 10 задатака. Опција се може писати и као --opcija=vrijednost.</translation>
    </message>
    <message>
        <source>Serija %1 · %2 · %3 zadataka</source>
        <translation>Серија %1 · %2 · %3 задатака</translation>
    </message>
    <message>
        <source>Tačno %1 od %2</source>
        <translation>Тачно %1 од %2</translation>
    </message>
    <message>
        <source>bez imena</source>
        <translation>без имена</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Датум</translation>
    </message>
    <message>
        <source>Ime i prezime</source>
        <translation>Име и презиме</translation>
    </message>
    <message>
        <source>Razred</source>
        <translation>Разред</translation>
    </message>
    <message>
        <source>Kod serije</source>
        <translation>Код серије</translation>
    </message>
    <message>
        <source>Postavke</source>
        <translation>Поставке</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Tačnih</source>
        <translation>Тачних</translation>
    </message>
    <message>
        <source>Zadataka</source>
        <translation>Задатака</translation>
    </message>
    <message>
        <source>Ukupno tačnih u seriji</source>
        <translation>Укупно тачних у серији</translation>
    </message>
    <message>
        <source>Označite barem jednu temu.</source>
        <translation>Означите барем једну тему.</translation>
    </message>
    <message>
        <source>Serija ima 5, 10 ili 20 zadataka.</source>
        <translation>Серија има 5, 10 или 20 задатака.</translation>
    </message>
    <message>
        <source>Serija %1, kod %2</source>
        <translation>Серија %1, код %2</translation>
    </message>
    <message>
        <source>Zadatak %1 od %2</source>
        <translation>Задатак %1 од %2</translation>
    </message>
    <message>
        <source>Tačno: %1 od %2</source>
        <translation>Тачно: %1 од %2</translation>
    </message>
    <message>
        <source>%1. %2 Tačan odgovor: %3</source>
        <translation>%1. %2 Тачан одговор: %3</translation>
    </message>
    <message>
        <source>Tačnih odgovora: %1 od %2</source>
        <translation>Тачних одговора: %1 од %2</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Binarni broj:</source>
        <translation>Бинарни број:</translation>
    </message>
    <message>
        <source>Oktalni broj:</source>
        <translation>Октални број:</translation>
    </message>
    <message>
        <source>Heksadecimalni broj:</source>
        <translation>Хексадецимални број:</translation>
    </message>
    <message>
        <source>Dekadni broj:</source>
        <translation>Декадни број:</translation>
    </message>
    <message>
        <source>Pretvorite binarni broj %1 u dekadni.</source>
        <translation>Претворите бинарни број %1 у декадни.</translation>
    </message>
    <message>
        <source>Pretvorite dekadni broj %1 u binarni.</source>
        <translation>Претворите декадни број %1 у бинарни.</translation>
    </message>
    <message>
        <source>Pretvorite oktalni broj %1 u dekadni.</source>
        <translation>Претворите октални број %1 у декадни.</translation>
    </message>
    <message>
        <source>Pretvorite dekadni broj %1 u oktalni.</source>
        <translation>Претворите декадни број %1 у октални.</translation>
    </message>
    <message>
        <source>Pretvorite heksadecimalni broj %1 u dekadni.</source>
        <translation>Претворите хексадецимални број %1 у декадни.</translation>
    </message>
    <message>
        <source>Pretvorite dekadni broj %1 u heksadecimalni.</source>
        <translation>Претворите декадни број %1 у хексадецимални.</translation>
    </message>
    <message>
        <source>na dvije decimale</source>
        <translation>на двије децимале</translation>
    </message>
    <message>
        <source>na %1 decimala</source>
        <translation>на %1 децимала</translation>
    </message>
    <message>
        <source>Slovo %1 je cifra %2: %1 = %2.</source>
        <translation>Слово %1 је цифра %2: %1 = %2.</translation>
    </message>
    <message>
        <source>U ovom sistemu broj %1 mijenja se slovom %2.</source>
        <translation>У овом систему број %1 мијења се словом %2.</translation>
    </message>
    <message>
        <source>Ostatke prepišemo odozdo prema gore.</source>
        <translation>Остатке препишемо одоздо према горе.</translation>
    </message>
    <message>
        <source>Broj je:</source>
        <translation>Број је:</translation>
    </message>
    <message>
        <source>crna</source>
        <translation>црна</translation>
    </message>
    <message>
        <source>smeđa</source>
        <translation>смеђа</translation>
    </message>
    <message>
        <source>crvena</source>
        <translation>црвена</translation>
    </message>
    <message>
        <source>narandžasta</source>
        <translation>наранџаста</translation>
    </message>
    <message>
        <source>žuta</source>
        <translation>жута</translation>
    </message>
    <message>
        <source>zelena</source>
        <translation>зелена</translation>
    </message>
    <message>
        <source>plava</source>
        <translation>плава</translation>
    </message>
    <message>
        <source>ljubičasta</source>
        <translation>љубичаста</translation>
    </message>
    <message>
        <source>siva</source>
        <translation>сива</translation>
    </message>
    <message>
        <source>bijela</source>
        <translation>бијела</translation>
    </message>
    <message>
        <source>zlatna</source>
        <translation>златна</translation>
    </message>
    <message>
        <source>srebrna</source>
        <translation>сребрна</translation>
    </message>
    <message>
        <source>bez boje</source>
        <translation>без боје</translation>
    </message>
    <message>
        <source>1. i 2. traka: %1 = %2, %3 = %4</source>
        <translation>1. и 2. трака: %1 = %2, %3 = %4</translation>
    </message>
    <message>
        <source>3. traka: %1 = × %2</source>
        <translation>3. трака: %1 = × %2</translation>
    </message>
    <message>
        <source>4. traka: %1 = %2</source>
        <translation>4. трака: %1 = %2</translation>
    </message>
    <message>
        <source>%1, tolerancija %2</source>
        <translation>%1, толеранција %2</translation>
    </message>
    <message>
        <source>Odredite vrijednost i toleranciju otpornika s trakama %1.</source>
        <translation>Одредите вриједност и толеранцију отпорника с тракама %1.</translation>
    </message>
    <message>
        <source>Tolerancija:</source>
        <translation>Толеранција:</translation>
    </message>
    <message>
        <source>Odaberite boje traka otpornika od %1 s tolerancijom od %2.</source>
        <translation>Одаберите боје трака отпорника од %1 с толеранцијом од %2.</translation>
    </message>
    <message>
        <source>Trake:</source>
        <translation>Траке:</translation>
    </message>
    <message>
        <source>1. traka</source>
        <translation>1. трака</translation>
    </message>
    <message>
        <source>2. traka</source>
        <translation>2. трака</translation>
    </message>
    <message>
        <source>3. traka</source>
        <translation>3. трака</translation>
    </message>
    <message>
        <source>4. traka</source>
        <translation>4. трака</translation>
    </message>
    <message>
        <source>Izračunajte ukupni otpor paralelne veze otpornika od %1.</source>
        <translation>Израчунајте укупни отпор паралелне везе отпорника од %1.</translation>
    </message>
    <message>
        <source>Izračunajte ukupni otpor paralelne veze otpornika od %1, u %2.</source>
        <translation>Израчунајте укупни отпор паралелне везе отпорника од %1, у %2.</translation>
    </message>
    <message>
        <source>Izračunajte ukupni otpor paralelne veze otpornika od %1, u %2 %3.</source>
        <translation>Израчунајте укупни отпор паралелне везе отпорника од %1, у %2 %3.</translation>
    </message>
    <message>
        <source>Izvor napona U = %1 napaja paralelno vezane otpornike R₁ = %2 i R₂ = %3; izračunajte struje I₁, I₂ i I.</source>
        <translation>Извор напона U = %1 напаја паралелно везане отпорнике R₁ = %2 и R₂ = %3; израчунајте струје I₁, I₂ и I.</translation>
    </message>
    <message>
        <source>Izvor napona U = %1 napaja paralelno vezane otpornike R₁ = %2 i R₂ = %3; izračunajte struje I₁, I₂ i I u %4.</source>
        <translation>Извор напона U = %1 напаја паралелно везане отпорнике R₁ = %2 и R₂ = %3; израчунајте струје I₁, I₂ и I у %4.</translation>
    </message>
    <message>
        <source>Izvor napona U = %1 napaja paralelno vezane otpornike R₁ = %2 i R₂ = %3; izračunajte struje I₁, I₂ i I u %4 %5.</source>
        <translation>Извор напона U = %1 напаја паралелно везане отпорнике R₁ = %2 и R₂ = %3; израчунајте струје I₁, I₂ и I у %4 %5.</translation>
    </message>
    <message>
        <source>Napišite odgovor u %1 %2.</source>
        <translation>Напишите одговор у %1 %2.</translation>
    </message>
    <message>
        <source>%1: %2 od %3</source>
        <translation>%1: %2 од %3</translation>
    </message>
    <message>
        <source>Odaberite toleranciju.</source>
        <translation>Одаберите толеранцију.</translation>
    </message>
    <message>
        <source>Odaberite boje sve četiri trake.</source>
        <translation>Одаберите боје све четири траке.</translation>
    </message>
    <message>
        <source>Tačno!</source>
        <translation>Тачно!</translation>
    </message>
    <message>
        <source>Netačno. Tačan odgovor: %1</source>
        <translation>Нетачно. Тачан одговор: %1</translation>
    </message>
    <message>
        <source>Prva traka nikad nije crna: ona je prva značajna cifra, a broj ne počinje nulom.</source>
        <translation>Прва трака никад није црна: она је прва значајна цифра, а број не почиње нулом.</translation>
    </message>
    <message>
        <source>Boje u vrijednost</source>
        <translation>Боје у вриједност</translation>
    </message>
    <message>
        <source>Vrijednost u boje</source>
        <translation>Вриједност у боје</translation>
    </message>
    <message>
        <source>Paralelna veza</source>
        <translation>Паралелна веза</translation>
    </message>
    <message>
        <source>Kirchhoffova pravila</source>
        <translation>Кирхофова правила</translation>
    </message>
    <message>
        <source>Binarni brojevi</source>
        <translation>Бинарни бројеви</translation>
    </message>
    <message>
        <source>Oktalni brojevi</source>
        <translation>Октални бројеви</translation>
    </message>
    <message>
        <source>Heksadecimalni brojevi</source>
        <translation>Хексадецимални бројеви</translation>
    </message>
    <message>
        <source>Uneseni broj je prevelik.</source>
        <translation>Унесени број је превелик.</translation>
    </message>
    <message>
        <source>%1. traka nije odabrana</source>
        <translation>%1. трака није одабрана</translation>
    </message>
    <message>
        <source>Otpornik s trakama: %1</source>
        <translation>Отпорник с тракама: %1</translation>
    </message>
    <message>
        <source>%1. %2 – %3. Tačan odgovor: %4</source>
        <translation>%1. %2 – %3. Тачан одговор: %4</translation>
    </message>
    <message>
        <source>✓ tačno</source>
        <translation>✓ тачно</translation>
    </message>
    <message>
        <source>✗ netačno</source>
        <translation>✗ нетачно</translation>
    </message>
    <message>
        <source>tačno</source>
        <translation>тачно</translation>
    </message>
    <message>
        <source>netačno</source>
        <translation>нетачно</translation>
    </message>
</context>
</TS>
