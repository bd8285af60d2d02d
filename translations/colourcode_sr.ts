<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_BA">
<context>
    <name>vovezuzod</name>
    <message>
        <source>Otpornik na slici ima vrijednost od %1 om(a) uz toleranciju od %2 procenata</source>
        <translation>Отпорник на слици има вриједност од %1 ом(а) уз толеранцију од %2 процената</translation>
    </message>
    <message>
        <source>Otpornik na slici ima vrijednost od %1 Megaom(a) uz toleranciju od %2 procenata</source>
        <translation>Отпорник на слици има вриједност од %1 мегаом(а) уз толеранцију од %2 процената</translation>
    </message>
    <message>
        <source>Otpornik na slici ima vrijednost od %1 kiloom(a) uz toleranciju od %2 procenata</source>
        <translation>Отпорник на слици има вриједност од %1 килоом(а) уз толеранцију од %2 процената</translation>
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
        <source>Zlatna</source>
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
        <source>Om</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>Kiloom</source>
        <translation>Килоом</translation>
    </message>
    <message>
        <source>Megaom</source>
        <translation>Мегаом</translation>
    </message>
    <message>
        <source>nemojte pretjerivati, takvi otpornici se ne proizvode</source>
        <translation>немојте претјеривати, такви отпорници се не производе</translation>
    </message>
    <message>
        <source>Odaberite jedinicu: Om, Kiloom ili Megaom.</source>
        <translation>Одаберите јединицу: Ом, Килоом или Мегаом.</translation>
    </message>
    <message>
        <source>Vrijednosti otpornika</source>
        <translation>Вриједности отпорника</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>О програму</translation>
    </message>
    <message>
        <source>Kako se otpornici rade u visokoserijskoj i masovnoj proizvodnji a u cilju smanjenja cijene proizvoda vrijednosti otpora su  označene prstenovima u boji i imaju standardne vrijednosti. Ovaj program treba da pomogne svima koji se bave elektronikom da brže i jednostavnije nađu otpornik date vrijednosti. Može se koristiti kako u nastavi pri projektovanju i čitanju sklopova tako i pri praktičnom radu. Nadam se da će dobro doći kako učenicima i nastavnicima tako i radioamaterima i tehničarima. Ovaj program je predviđen za sistem obilježavanja sa četiri prstena. Sličan sistem, ima pet prstenova, koristi se kod otpornika kada je potrebna veća tačnost i kod kondenzatora. Razlika je što je dodan još jedan prsten koji predstavlja cifru ( tri umjesto dvije).</source>
        <translation>Пошто се отпорници праве у великосеријској и масовној производњи, а у циљу смањења цијене производа, вриједности отпора су означене тракама у боји и имају стандардне вриједности. Овај програм треба да помогне свима који се баве електроником да брже и једноставније нађу отпорник дате вриједности. Може се користити како у настави, при пројектовању и читању склопова, тако и при практичном раду. Надам се да ће добро доћи како ученицима и наставницима, тако и радиоаматерима и техничарима. Овај програм је предвиђен за систем обиљежавања са четири траке. Сличан систем, са пет трака, користи се код отпорника када је потребна већа тачност и код кондензатора. Разлика је што је додата још једна трака која представља цифру (три умјесто двије).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Obilježavanje otpornika</source>
        <translation>Обиљежавање отпорника</translation>
    </message>
    <message>
        <source>Okvir naslova</source>
        <translation>Оквир наслова</translation>
    </message>
    <message>
        <source>Knjiga: podaci o programu</source>
        <translation>Књига: подаци о програму</translation>
    </message>
    <message>
        <source>1. cifra</source>
        <translation>1. цифра</translation>
    </message>
    <message>
        <source>2. cifra</source>
        <translation>2. цифра</translation>
    </message>
    <message>
        <source>dekadni faktor</source>
        <translation>множилац</translation>
    </message>
    <message>
        <source>tolerancija</source>
        <translation>толеранција</translation>
    </message>
    <message>
        <source>1. prsten</source>
        <translation>1. трака</translation>
    </message>
    <message>
        <source>Boja prvog prstena</source>
        <translation>Боја прве траке</translation>
    </message>
    <message>
        <source>Odaberi boju prvog prstena</source>
        <translation>Одабери боју прве траке</translation>
    </message>
    <message>
        <source>2. prsten</source>
        <translation>2. трака</translation>
    </message>
    <message>
        <source>Boja drugog prstena</source>
        <translation>Боја друге траке</translation>
    </message>
    <message>
        <source>Odaberi boju drugog prstena</source>
        <translation>Одабери боју друге траке</translation>
    </message>
    <message>
        <source>3. prsten</source>
        <translation>3. трака</translation>
    </message>
    <message>
        <source>Boja trećeg prstena</source>
        <translation>Боја треће траке</translation>
    </message>
    <message>
        <source>Odaberi boju trećeg prstena</source>
        <translation>Одабери боју треће траке</translation>
    </message>
    <message>
        <source>4. prsten</source>
        <translation>4. трака</translation>
    </message>
    <message>
        <source>Boja četvrtog prstena</source>
        <translation>Боја четврте траке</translation>
    </message>
    <message>
        <source>Odaberi boju četvrtog prstena</source>
        <translation>Одабери боју четврте траке</translation>
    </message>
    <message>
        <source>Računaj</source>
        <translation>Рачунај</translation>
    </message>
    <message>
        <source>Tijelo otpornika</source>
        <translation>Тијело отпорника</translation>
    </message>
    <message>
        <source>Prvi prsten</source>
        <translation>Прва трака</translation>
    </message>
    <message>
        <source>Drugi prsten</source>
        <translation>Друга трака</translation>
    </message>
    <message>
        <source>Treći prsten</source>
        <translation>Трећа трака</translation>
    </message>
    <message>
        <source>Četvrti prsten</source>
        <translation>Четврта трака</translation>
    </message>
    <message>
        <source>Vrijednost otpora</source>
        <translation>Вриједност отпора</translation>
    </message>
    <message>
        <source>Molim Vas da kao decimalni zarez koristite tačku</source>
        <translation>Молим Вас да као децимални зарез користите тачку</translation>
    </message>
    <message>
        <source>prefiks</source>
        <translation>префикс</translation>
    </message>
    <message>
        <source>Jedinica</source>
        <translation>Јединица</translation>
    </message>
    <message>
        <source>Tolerancija </source>
        <translation>Толеранција </translation>
    </message>
    <message>
        <source>Tolerancija u procentima</source>
        <translation>Толеранција у процентима</translation>
    </message>
    <message>
        <source>Kako izgleda otpornik poznate vrijednosti</source>
        <translation>Траке за познату вриједност</translation>
    </message>
    <message>
        <source>Prikaži</source>
        <translation>Прикажи</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Излаз</translation>
    </message>
    <message>
        <source>Razvojni tim, decembar 2026</source>
        <translation>Razvojni tim, децембар 2026.</translation>
    </message>
</context>
</TS>
