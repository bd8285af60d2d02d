<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_BA">
<context>
    <name>Quillet</name>
    <message>
        <source>binarni brojevi mogu imati samo 0 i 1 kao cifre</source>
        <translation>бинарни бројеви могу имати само 0 и 1 као цифре</translation>
    </message>
    <message>
        <source>oktalni brojevi mogu imati cifre: 01234567</source>
        <translation>октални бројеви могу имати цифре: 01234567</translation>
    </message>
    <message>
        <source>heksadecimalni brojevi mogu imati cifre: 0123456789ABCDEF</source>
        <translation>хексадецимални бројеви могу имати цифре: 0123456789ABCDEF</translation>
    </message>
    <message>
        <source>unosite brojeve od 0 do 1023</source>
        <translation>уносите бројеве од 0 до 1023</translation>
    </message>
    <message>
        <source>greska</source>
        <translation>грешка</translation>
    </message>
    <message>
        <source>RAČUNAJ</source>
        <translation>ИЗРАЧУНАЈ</translation>
    </message>
    <message>
        <source>PREPIŠEMO OSTATKE ODOZDO PREMA GORE</source>
        <translation>ПРЕПИШЕМО ОСТАТКЕ ОДОЗДО ПРЕМА ГОРЕ</translation>
    </message>
    <message>
        <source> ( a su cifre binarnog broja)</source>
        <translation> ( a су цифре бинарног броја)</translation>
    </message>
    <message>
        <source> ( a su cifre oktalnog broja)</source>
        <translation> ( a су цифре окталног броја)</translation>
    </message>
    <message>
        <source>Statusna traka</source>
        <translation>Статусна трака</translation>
    </message>
    <message>
        <source>Uputa</source>
        <translation>Упутство</translation>
    </message>
    <message>
        <source>Autori programa</source>
        <translation>Аутори програма</translation>
    </message>
    <message>
        <source>Današnji datum</source>
        <translation>Данашњи датум</translation>
    </message>
    <message>
        <source>BINARNI U DEKADNI</source>
        <translation>БИНАРНИ У ДЕКАДНИ</translation>
    </message>
    <message>
        <source>DEKADNI U BINARNI</source>
        <translation>ДЕКАДНИ У БИНАРНИ</translation>
    </message>
    <message>
        <source>OKTALNI U DEKADNI</source>
        <translation>ОКТАЛНИ У ДЕКАДНИ</translation>
    </message>
    <message>
        <source>DEKADNI U OKTALNI</source>
        <translation>ДЕКАДНИ У ОКТАЛНИ</translation>
    </message>
    <message>
        <source>BINARNI U DEKADNI BROJ</source>
        <translation>БИНАРНИ У ДЕКАДНИ БРОЈ</translation>
    </message>
    <message>
        <source>UNESITE BINARNI BROJ (max 16 cifara) ZA KONVERZIJU</source>
        <translation>УНЕСИТЕ БИНАРНИ БРОЈ (до 16 цифара) ЗА ПРЕТВАРАЊЕ</translation>
    </message>
    <message>
        <source>Binarni broj</source>
        <translation>Бинарни број</translation>
    </message>
    <message>
        <source>Računaj</source>
        <translation>Израчунај</translation>
    </message>
    <message>
        <source>DEKADNA VRIJEDNOST JE:</source>
        <translation>ДЕКАДНА ВРИЈЕДНОСТ:</translation>
    </message>
    <message>
        <source>Dekadna vrijednost</source>
        <translation>Декадна вриједност</translation>
    </message>
    <message>
        <source>DEKADNI U BINARNI BROJ</source>
        <translation>ДЕКАДНИ У БИНАРНИ БРОЈ</translation>
    </message>
    <message>
        <source>UNESITE DEKADNI BROJ (manji od 1024)  ZA KONVERZIJU</source>
        <translation>УНЕСИТЕ ДЕКАДНИ БРОЈ (мањи од 1024) ЗА ПРЕТВАРАЊЕ</translation>
    </message>
    <message>
        <source>Dekadni broj</source>
        <translation>Декадни број</translation>
    </message>
    <message>
        <source>BINARNA VRIJEDNOST JE:</source>
        <translation>БИНАРНА ВРИЈЕДНОСТ:</translation>
    </message>
    <message>
        <source>Binarna vrijednost</source>
        <translation>Бинарна вриједност</translation>
    </message>
    <message>
        <source>OKTALNI U DEKADNI BROJ</source>
        <translation>ОКТАЛНИ У ДЕКАДНИ БРОЈ</translation>
    </message>
    <message>
        <source>UNESITE OKTALNI BROJ  ZA KONVERZIJU</source>
        <translation>УНЕСИТЕ ОКТАЛНИ БРОЈ ЗА ПРЕТВАРАЊЕ</translation>
    </message>
    <message>
        <source>Oktalni broj</source>
        <translation>Октални број</translation>
    </message>
    <message>
        <source>DEKADNI U OKTALNI BROJ</source>
        <translation>ДЕКАДНИ У ОКТАЛНИ БРОЈ</translation>
    </message>
    <message>
        <source>OKTALNA VRIJEDNOST JE:</source>
        <translation>ОКТАЛНА ВРИЈЕДНОСТ:</translation>
    </message>
    <message>
        <source>Oktalna vrijednost</source>
        <translation>Октална вриједност</translation>
    </message>
    <message>
        <source>Zastava</source>
        <translation>Застава</translation>
    </message>
    <message>
        <source>Zastava Bosne i Hercegovine: plavo polje, žuti trokut i niz bijelih zvijezda</source>
        <translation>Застава Босне и Херцеговине: плаво поље, жути троугао и низ бијелих звијезда</translation>
    </message>
    <message>
        <source>Strelica ostataka</source>
        <translation>Стрелица остатака</translation>
    </message>
    <message>
        <source>Strelica prema gore: prepišemo ostatke odozdo prema gore</source>
        <translation>Стрелица према горе: препишемо остатке одоздо према горе</translation>
    </message>
    <message>
        <source>Formula binarnog broja</source>
        <translation>Формула бинарног броја</translation>
    </message>
    <message>
        <source>X(2) u X(10) = a(n) puta 2 na n−1 + ... + a(3) puta 2 na 2 + a(2) puta 2 na 1 + a(1) puta 2 na 0, a su cifre binarnog broja</source>
        <translation>X(2) у X(10) = a(n) пута 2 на n−1 + ... + a(3) пута 2 на 2 + a(2) пута 2 на 1 + a(1) пута 2 на 0, a су цифре бинарног броја</translation>
    </message>
    <message>
        <source>Formula oktalnog broja</source>
        <translation>Формула окталног броја</translation>
    </message>
    <message>
        <source>X(8) u X(10) = a(n) puta 8 na n−1 + ... + a(3) puta 8 na 2 + a(2) puta 8 na 1 + a(1) puta 8 na 0, a su cifre oktalnog broja</source>
        <translation>X(8) у X(10) = a(n) пута 8 на n−1 + ... + a(3) пута 8 на 2 + a(2) пута 8 на 1 + a(1) пута 8 на 0, a су цифре окталног броја</translation>
    </message>
    <message>
        <source>Odaberite opciju</source>
        <translation>Изаберите опцију</translation>
    </message>
    <message>
        <source>Unesite vrijednost</source>
        <translation>Унесите вриједност</translation>
    </message>
</context>
</TS>
