<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>Bindsmith fOr Counter-sTRIKE</source>
        <translation>Bindsmith fOr Counter-sTRIKE</translation>
    </message>
    <message>
        <source>Ver. 1.1</source>
        <translation>Вер. 1.1</translation>
    </message>
    <message>
        <source> by [Brimfold] Gorvane (Quonk!)</source>
        <translation> от [Brimfold] Gorvane (Quonk!)</translation>
    </message>
    <message>
        <source>Mail to Quonk!</source>
        <translation>Написать Quonk!</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>not all of it could be written; the disk may be full</source>
        <translation>записать удалось не всё; возможно, диск заполнен</translation>
    </message>
    <message>
        <source>nothing can be written into %1</source>
        <translation>в %1 ничего нельзя записать</translation>
    </message>
    <message>
        <source>it is larger than all the copies together may be</source>
        <translation>он больше, чем могут занимать все копии вместе</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>его не удаётся прочитать</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>No copy of %1 could be kept (%2). Replace it anyway?</source>
        <translation>Не удалось сохранить копию %1 (%2). Всё равно заменить его?</translation>
    </message>
    <message>
        <source>it was stopped before it was whole</source>
        <translation>её запись прервалась, не дойдя до конца</translation>
    </message>
</context>
<context>
    <name>CheckScript</name>
    <message>
        <source>The file starts with a byte-order mark, which the game reads as part of the first word, so it does not run &quot;%1&quot; as written.</source>
        <translation>Файл начинается с метки порядка байтов, которую игра читает как часть первого слова, поэтому «%1» не выполняется так, как написано.</translation>
    </message>
    <message>
        <source>The &quot;;&quot; ends the comment for the game, which runs the rest: &quot;%1&quot;.</source>
        <translation>Для игры «;» завершает комментарий, и остаток выполняется: «%1».</translation>
    </message>
    <message>
        <source>This line ends in a lone carriage return, which the game reads as a blank: it runs this line and the next as one command.</source>
        <translation>Строка кончается одиночным возвратом каретки, который игра читает как пробел: эту строку и следующую она выполняет как одну команду.</translation>
    </message>
    <message>
        <source>The game stops reading at the NUL character on this line: nothing after it runs.</source>
        <translation>Игра перестаёт читать на символе NUL в этой строке: ничего после него не выполняется.</translation>
    </message>
    <message>
        <source>This command is %1 characters long: the game cuts it after %2, drops the next character and runs the rest as a command of its own.</source>
        <translation>Длина команды — %1 символов: игра обрезает её после %2, отбрасывает следующий символ и выполняет остаток как отдельную команду.</translation>
    </message>
    <message>
        <source>The alias name &quot;%1&quot; is longer than %2 characters: the game says &quot;Alias name is too long&quot; and sets nothing.</source>
        <translation>Имя алиаса «%1» длиннее %2 символов: игра пишет «Alias name is too long» и ничего не задаёт.</translation>
    </message>
    <message>
        <source>The game refuses the alias name &quot;%1&quot;, the name of a setting or one the game keeps: it says &quot;Alias name is invalid&quot; and sets nothing.</source>
        <translation>Игра отвергает имя алиаса «%1» — это имя настройки или имя, занятое игрой: она пишет «Alias name is invalid» и ничего не задаёт.</translation>
    </message>
    <message>
        <source>The game does not run &quot;%1&quot;: a name holding \, :, ~ or .., or starting with /, is an invalid path to it.</source>
        <translation>Игра не выполняет «%1»: имя с \, :, ~ или .. или начинающееся с / для неё недопустимый путь.</translation>
    </message>
    <message>
        <source>The game knows no key &quot;%1&quot;: it says the key isn&apos;t valid and binds nothing.</source>
        <translation>Игра не знает клавиши «%1»: она сообщает, что клавиша недопустима, и ничего не назначает.</translation>
    </message>
    <message>
        <source>The game knows no key &quot;%1&quot; and binds nothing; it calls the numpad&apos;s * key &quot;*&quot;.</source>
        <translation>Игра не знает клавиши «%1» и ничего не назначает; клавишу * цифрового блока она называет «*».</translation>
    </message>
    <message>
        <source>The setting %1 takes only its first word, &quot;%2&quot;, and &quot;%3&quot; is lost: the value needs double quotes around it.</source>
        <translation>Настройка %1 берёт только первое слово, «%2», а «%3» теряется: значение нужно заключить в двойные кавычки.</translation>
    </message>
    <message>
        <source>The double quote opened here is never closed, so the game takes &quot;%1&quot; into the command instead of reading it as a comment.</source>
        <translation>Открытая здесь двойная кавычка не закрыта, поэтому игра включает «%1» в команду, а не читает это как комментарий.</translation>
    </message>
    <message>
        <source>The game refuses setinfo &quot;%1&quot;: its key and value must each be under %2 characters.</source>
        <translation>Игра отвергает setinfo «%1»: ключ и значение должны быть короче %2 символов.</translation>
    </message>
    <message>
        <source>The game refuses setinfo &quot;%1&quot;: its key and value cannot hold \ or &quot;.</source>
        <translation>Игра отвергает setinfo «%1»: ключ и значение не могут содержать \ или &quot;.</translation>
    </message>
    <message>
        <source>With setinfo &quot;%1&quot; the player&apos;s info string grows past %2 bytes: the game says &quot;Info string length exceeded&quot; and sets nothing.</source>
        <translation>С setinfo «%1» строка сведений игрока превышает %2 байт: игра пишет «Info string length exceeded» и ничего не задаёт.</translation>
    </message>
    <message>
        <source>The game takes a file&apos;s extension from the first full stop of its name and runs only .cfg and .rc files, so it does not run &quot;%1&quot;.</source>
        <translation>Игра берёт расширение файла от первой точки в его имени и выполняет только файлы .cfg и .rc, поэтому «%1» не выполняется.</translation>
    </message>
    <message>
        <source>The game takes exec with one file name only, so it runs nothing for &quot;%1&quot;: a name with blanks or a colon needs double quotes around it.</source>
        <translation>Игра принимает в exec только одно имя файла, поэтому для «%1» ничего не выполняет: имя с пробелами или двоеточием нужно заключить в двойные кавычки.</translation>
    </message>
    <message>
        <source>The game skips letters outside ASCII where an unquoted word starts, so &quot;%1&quot; is lost: the text needs double quotes around it.</source>
        <translation>Игра пропускает буквы не из ASCII в начале слова без кавычек, поэтому «%1» теряется: текст нужно заключить в двойные кавычки.</translation>
    </message>
    <message numerus="yes">
        <source>%n key boxes are empty: the game prints an error for each and binds nothing</source>
        <translation>
            <numerusform>%n поле клавиши пусто: игра выводит ошибку для каждого и ничего не назначает</numerusform>
            <numerusform>%n поля клавиш пусты: игра выводит ошибку для каждого и ничего не назначает</numerusform>
            <numerusform>%n полей клавиш пусты: игра выводит ошибку для каждого и ничего не назначает</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The empty boxes: %2.</source>
        <translation>%1. Пустые поля: %2.</translation>
    </message>
</context>
<context>
    <name>ConsoleColours</name>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>sky-blue</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>коричневый</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
</context>
<context>
    <name>ConsoleText</name>
    <message>
        <source>Only the first line is kept: the game would run each further line as a command of its own.</source>
        <translation>Оставлена только первая строка: каждую следующую игра выполнила бы как отдельную команду.</translation>
    </message>
    <message>
        <source>Double quotes and control characters are left out: the game would end the word or the command there.</source>
        <translation>Кавычки и управляющие символы убраны: на них игра закончила бы слово или команду.</translation>
    </message>
    <message>
        <source>The game takes no more than %1 bytes of a text: the script carries only the start of this one.</source>
        <translation>Игра берёт не больше %1 байт текста: в скрипт попадёт только начало этого.</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи в поток</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Текст не помещается в редактор</translation>
    </message>
    <message>
        <source>There is no space left on the disk: %1 could not be written</source>
        <translation>На диске не осталось места: файл %1 не удалось записать</translation>
    </message>
    <message>
        <source>Cannot create file %1: the file is marked read-only, and the program leaves such a file as it is</source>
        <translation>Не удаётся создать файл %1: файл помечен «только для чтения», а такой файл программа не меняет</translation>
    </message>
    <message>
        <source>Cannot create file %1: a folder of that name stands in its place</source>
        <translation>Не удаётся создать файл %1: на его месте папка с тем же именем</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a pipe (FIFO), not a file, so there is nothing the game could read lines from</source>
        <translation>Не удаётся создать файл %1: это канал (FIFO), а не файл, и игре неоткуда было бы прочитать строки</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a device or a socket, not a file</source>
        <translation>Не удаётся создать файл %1: это устройство или сокет, а не файл</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a link to %2, outside the game folder, and the program changes files only inside it</source>
        <translation>Не удаётся создать файл %1: это ссылка на %2 вне папки игры, а программа меняет файлы только в ней</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a link to %2, which is not there</source>
        <translation>Не удаётся создать файл %1: это ссылка на %2, которого нет</translation>
    </message>
    <message>
        <source>Cannot create file %1: another program kept changing it while it was being written, so it is left as that program wrote it</source>
        <translation>Не удаётся создать файл %1: другая программа всё время меняла его, пока он записывался, поэтому он оставлен таким, каким его записала она</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open config</source>
        <translation>Открыть конфиг</translation>
    </message>
    <message>
        <source>Save config</source>
        <translation>Сохранить конфиг</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>Стандартный набор</translation>
    </message>
    <message>
        <source>&amp;Read choices from script</source>
        <translation>&amp;Прочитать настройки из скрипта</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Keyboard map</source>
        <translation>Карта клавиатуры</translation>
    </message>
    <message>
        <source> by [Brimfold] Gorvane (Quonk!)</source>
        <translation> от [Brimfold] Gorvane (Quonk!)</translation>
    </message>
    <message>
        <source>Mail to Quonk!</source>
        <translation>Написать Quonk!</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Прыжок</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Присесть</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Тихий шаг</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Оружие</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Атака</translation>
    </message>
    <message>
        <source>Attack2</source>
        <translation>Атака 2</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезарядка</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Последнее</translation>
    </message>
    <message>
        <source>Next weapon</source>
        <translation>След. оружие</translation>
    </message>
    <message>
        <source>Previos weapon</source>
        <translation>Пред. оружие</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Выбросить</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Spray Logo</source>
        <translation>Граффити</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Say team</source>
        <translation>Чат команды</translation>
    </message>
    <message>
        <source>Flashlight</source>
        <translation>Фонарик</translation>
    </message>
    <message>
        <source>Nightvision</source>
        <translation>Ночн. видение</translation>
    </message>
    <message>
        <source>Enter your name: </source>
        <translation>Введите имя: </translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Auto help</source>
        <translation>Автоподсказки</translation>
    </message>
    <message>
        <source>Map briefings</source>
        <translation>Брифинг карты</translation>
    </message>
    <message>
        <source>Center player names</source>
        <translation>Имена по центру</translation>
    </message>
    <message>
        <source>VGUI menu</source>
        <translation>Меню VGUI</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Левая рука</translation>
    </message>
    <message>
        <source>Observer crosshair</source>
        <translation>Прицел наблюдателя</translation>
    </message>
    <message>
        <source>Fast switch</source>
        <translation>Быстрая смена</translation>
    </message>
    <message>
        <source>Auto aim</source>
        <translation>Автоприцел</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Zoom sensitivity ratio</source>
        <translation>Чувств. в оптике</translation>
    </message>
    <message>
        <source>Mouse filter</source>
        <translation>Фильтр мыши</translation>
    </message>
    <message>
        <source>Reverse mouse</source>
        <translation>Инверсия мыши</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>Console speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Console color</source>
        <translation>Цвет консоли</translation>
    </message>
    <message>
        <source>Net graph</source>
        <translation>Сетевой график</translation>
    </message>
    <message>
        <source>Console on\off</source>
        <translation>Вкл\выкл</translation>
    </message>
    <message>
        <source>Enter your config name: </source>
        <translation>Имя конфига: </translation>
    </message>
    <message>
        <source>Show scores</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Choose team</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Оружие</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Buy</source>
        <comment>the key of the buy menu</comment>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Prim ammo</source>
        <translation>Патр. осн.</translation>
    </message>
    <message>
        <source>Sec ammo</source>
        <translation>Патр. втор.</translation>
    </message>
    <message>
        <source>Buy equip</source>
        <translation>Снаряж.</translation>
    </message>
    <message>
        <source>Arsenal</source>
        <translation>Арсенал</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Броня</translation>
    </message>
    <message>
        <source>All amo</source>
        <translation>Все патр.</translation>
    </message>
    <message>
        <source>Handguns</source>
        <translation>Пистолеты</translation>
    </message>
    <message>
        <source>Shotguns</source>
        <translation>Дробовики</translation>
    </message>
    <message>
        <source>Machiengun</source>
        <translation>Пулемёт</translation>
    </message>
    <message>
        <source>Sub-Machine Guns</source>
        <translation>Пистолеты-пулемёты</translation>
    </message>
    <message>
        <source>Rifles</source>
        <translation>Винтовки</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Снаряжение</translation>
    </message>
    <message>
        <source>HE Grenade</source>
        <translation>HE-граната</translation>
    </message>
    <message>
        <source>Flashbang</source>
        <translation>Светошумовая</translation>
    </message>
    <message>
        <source>Smoke Grenade</source>
        <translation>Дымовая граната</translation>
    </message>
    <message>
        <source>NightVision Goggles</source>
        <translation>Ночное видение</translation>
    </message>
    <message>
        <source>Defuse Kit</source>
        <translation>Набор сапёра</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Спецфункции</translation>
    </message>
    <message>
        <source>Show\hide</source>
        <translation>Показ\скрытие</translation>
    </message>
    <message>
        <source>Crosshair color</source>
        <translation>Цвет прицела</translation>
    </message>
    <message>
        <source>Grenades Throws</source>
        <translation>Броски гранат</translation>
    </message>
    <message>
        <source>HE Grenade </source>
        <translation>HE-граната </translation>
    </message>
    <message>
        <source>Flashbang </source>
        <translation>Светошумовая </translation>
    </message>
    <message>
        <source>Smoke Grenade </source>
        <translation>Дымовая </translation>
    </message>
    <message>
        <source>Fast teamchoose</source>
        <translation>Выбор команды</translation>
    </message>
    <message>
        <source>Terrorist</source>
        <translation>Террорист</translation>
    </message>
    <message>
        <source>Counter-Terrorist</source>
        <translation>Спецназ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <source>Whrite config</source>
        <translation>Записать конфиг</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Acess for VIP</source>
        <translation>VIP-доступ</translation>
    </message>
    <message>
        <source>&amp;Game settings…</source>
        <translation>&amp;Настройки игры…</translation>
    </message>
    <message>
        <source>&amp;Check script</source>
        <translation>Про&amp;верить скрипт</translation>
    </message>
    <message>
        <source>&amp;Run at every game start</source>
        <translation>&amp;Запускать при каждом старте игры</translation>
    </message>
    <message>
        <source>Restore from a &amp;backup…</source>
        <translation>Восстановить из &amp;копии…</translation>
    </message>
    <message>
        <source>Choose &amp;game folder…</source>
        <translation>Выбрать &amp;папку игры…</translation>
    </message>
    <message>
        <source>&amp;Next game start</source>
        <translation>&amp;Следующий запуск игры</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Buy</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>- Buy menu</source>
        <translation>- меню покупки</translation>
    </message>
    <message>
        <source>Buy equip</source>
        <translation>Снаряж.</translation>
    </message>
    <message>
        <source>- Buy equipment menu</source>
        <translation>- меню снаряжения</translation>
    </message>
    <message>
        <source>Prim ammo</source>
        <translation>Патр. осн.</translation>
    </message>
    <message>
        <source>Sec ammo</source>
        <translation>Патр. втор.</translation>
    </message>
    <message>
        <source>- Buy primary ammo</source>
        <translation>- патроны к основному оружию</translation>
    </message>
    <message>
        <source>- Buy secondary ammo</source>
        <translation>- патроны к пистолету</translation>
    </message>
    <message>
        <source>Arsenal</source>
        <translation>Арсенал</translation>
    </message>
    <message>
        <source>- All ammo, armor, hegrenade, flashbang.</source>
        <translation>- все патроны, броня, HE-граната, светошумовая.</translation>
    </message>
    <message>
        <source>Armor - (with Helmet or without)</source>
        <translation>Броня - (с каской или без)</translation>
    </message>
    <message>
        <source>With weapon automaticly buying Arsenal</source>
        <translation>С оружием автоматически покупается Арсенал</translation>
    </message>
</context>
<context>
    <name>GameSettings</name>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Player model</source>
        <translation>Модель игрока</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation>Прицел</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>cl_cmdrate is above fps_max: the game sends at most one command a frame, so it sends no more commands a second than it draws frames.</source>
        <translation>cl_cmdrate больше fps_max: игра отправляет не больше одной команды за кадр, и команд в секунду уходит не больше, чем она рисует кадров.</translation>
    </message>
    <message>
        <source>cl_updaterate is above %1: servers send no more updates a second than that.</source>
        <translation>cl_updaterate больше %1: серверы не присылают больше обновлений в секунду.</translation>
    </message>
    <message>
        <source>fps_max is above %1: the game holds the frame rate at %1 unless fps_override is 1.</source>
        <translation>fps_max больше %1: игра держит частоту кадров на %1, если fps_override не равен 1.</translation>
    </message>
    <message>
        <source>The game expects three numbers here, red, green and blue: 50 250 50.</source>
        <translation>Игра ждёт здесь три числа, красный, зелёный и синий: 50 250 50.</translation>
    </message>
    <message>
        <source>The game expects a number here.</source>
        <translation>Игра ждёт здесь число.</translation>
    </message>
    <message>
        <source>The model box is empty: the script writes the program&apos;s model, %1.</source>
        <translation>Поле модели пусто: скрипт запишет модель программы, %1.</translation>
    </message>
    <message>
        <source>Set the values that suit today&apos;s servers?
%1</source>
        <translation>Поставить значения, подходящие сегодняшним серверам?
%1</translation>
    </message>
    <message>
        <source>The game reads this as %1.</source>
        <translation>Игра прочтёт это как %1.</translation>
    </message>
    <message>
        <source>The number is too large for the game, which reads it as infinity.</source>
        <translation>Число слишком велико для игры: она прочтёт его как бесконечность.</translation>
    </message>
    <message>
        <source>Refuse the server&apos;s commands that change binds and settings</source>
        <translation>Отклонять команды сервера, меняющие назначения и настройки</translation>
    </message>
    <message>
        <source>cl_filterstuffcmd 1: the game refuses the commands a server sends that bind keys, define aliases, run files or change settings. The game knows it since its 2013 updates; older builds ignore it. Since 2019 connect, bind and quit from a server are refused whatever it says.</source>
        <translation>cl_filterstuffcmd 1: игра отклоняет присланные сервером команды, которые назначают клавиши, задают алиасы, запускают файлы или меняют настройки. Игра знает её с обновлений 2013 года; старые сборки её не замечают. С 2019 года connect, bind и quit от сервера отклоняются при любом значении.</translation>
    </message>
</context>
<context>
    <name>KeyHints</name>
    <message>
        <source>The game knows no key %1: the script keeps the text as typed, but its bind does nothing.</source>
        <translation>В игре нет клавиши %1: скрипт сохранит текст как набран, но его bind ничего не сделает.</translation>
    </message>
    <message>
        <source>Key %1 is also chosen for %2; only the last bind of a key counts.</source>
        <translation>Клавиша %1 выбрана также для: %2; действует только последний bind клавиши.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>A later line of the script binds key %1 to %2, so this choice never takes effect.</source>
        <translation>Строка ниже в скрипте назначает клавишу %1 на %2, поэтому этот выбор не действует.</translation>
    </message>
    <message>
        <source>A key box on this page needs a look.</source>
        <translation>Одно поле клавиши на этой странице требует внимания.</translation>
    </message>
    <message>
        <source>%1 key boxes on this page need a look.</source>
        <translation>Полей клавиш на этой странице, требующих внимания: %1.</translation>
    </message>
    <message>
        <source>At the next game start %1 runs after your script and unbinds key %2 (Options &gt; Next game start).</source>
        <translation>При следующем запуске игры %1 выполняется после вашего скрипта и снимает назначение клавиши %2 (Параметры &gt; Следующий запуск игры).</translation>
    </message>
    <message>
        <source>At the next game start %1 runs after your script and binds key %2 to %3 (Options &gt; Next game start).</source>
        <translation>При следующем запуске игры %1 выполняется после вашего скрипта и назначает клавише %2 команду %3 (Параметры &gt; Следующий запуск игры).</translation>
    </message>
</context>
<context>
    <name>KeyboardMap</name>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Прыжок</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Присед</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Fire 2</source>
        <translation>Огонь 2</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезар.</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Бросить</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Посл.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>След.</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Пред.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Исп.</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Спрей</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Чат ком.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Фонарь</translation>
    </message>
    <message>
        <source>NVG</source>
        <translation>ПНВ</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>Ammo 1</source>
        <translation>Патр. 1</translation>
    </message>
    <message>
        <source>Ammo 2</source>
        <translation>Патр. 2</translation>
    </message>
    <message>
        <source>Equip</source>
        <translation>Снаряж.</translation>
    </message>
    <message>
        <source>Arsenal</source>
        <translation>Арсенал</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Броня</translation>
    </message>
    <message>
        <source>All ammo</source>
        <translation>Все патр.</translation>
    </message>
    <message>
        <source>1-5/6</source>
        <translation>1-5/6</translation>
    </message>
    <message>
        <source>3-2/4</source>
        <translation>3-2/4</translation>
    </message>
    <message>
        <source>4-1/3</source>
        <translation>4-1/3</translation>
    </message>
    <message>
        <source>4-2/4</source>
        <translation>4-2/4</translation>
    </message>
    <message>
        <source>4-7/8</source>
        <translation>4-7/8</translation>
    </message>
    <message>
        <source>Buy HE</source>
        <translation>Куп. HE</translation>
    </message>
    <message>
        <source>Buy FB</source>
        <translation>Куп. FB</translation>
    </message>
    <message>
        <source>Buy SG</source>
        <translation>Куп. SG</translation>
    </message>
    <message>
        <source>Buy NVG</source>
        <translation>Куп. ПНВ</translation>
    </message>
    <message>
        <source>Defuse</source>
        <translation>Сапёр</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Слот 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Слот 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Слот 3</translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation>Слот 4</translation>
    </message>
    <message>
        <source>Slot 5</source>
        <translation>Слот 5</translation>
    </message>
    <message>
        <source>Slot 6</source>
        <translation>Слот 6</translation>
    </message>
    <message>
        <source>Slot 7</source>
        <translation>Слот 7</translation>
    </message>
    <message>
        <source>Slot 8</source>
        <translation>Слот 8</translation>
    </message>
    <message>
        <source>Slot 9</source>
        <translation>Слот 9</translation>
    </message>
    <message>
        <source>Slot 10</source>
        <translation>Слот 10</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Прицел</translation>
    </message>
    <message>
        <source>HE</source>
        <translation>HE</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Флеш</translation>
    </message>
    <message>
        <source>Smoke</source>
        <translation>Дым</translation>
    </message>
    <message>
        <source>T</source>
        <translation>Т</translation>
    </message>
    <message>
        <source>CT</source>
        <translation>КТ</translation>
    </message>
    <message>
        <source>Fwd</source>
        <comment>short</comment>
        <translation>Вп.</translation>
    </message>
    <message>
        <source>Bk</source>
        <comment>short</comment>
        <translation>Наз</translation>
    </message>
    <message>
        <source>Rt</source>
        <comment>short</comment>
        <translation>Впр</translation>
    </message>
    <message>
        <source>Lft</source>
        <comment>short</comment>
        <translation>Вл.</translation>
    </message>
    <message>
        <source>Jmp</source>
        <comment>short</comment>
        <translation>Прыж</translation>
    </message>
    <message>
        <source>Dck</source>
        <comment>short</comment>
        <translation>Прис</translation>
    </message>
    <message>
        <source>Wlk</source>
        <comment>short</comment>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Fire</source>
        <comment>short</comment>
        <translation>Огн</translation>
    </message>
    <message>
        <source>Fr2</source>
        <comment>short</comment>
        <translation>Ог2</translation>
    </message>
    <message>
        <source>Rld</source>
        <comment>short</comment>
        <translation>Перз</translation>
    </message>
    <message>
        <source>Drp</source>
        <comment>short</comment>
        <translation>Брос</translation>
    </message>
    <message>
        <source>Lst</source>
        <comment>short</comment>
        <translation>Посл</translation>
    </message>
    <message>
        <source>Nxt</source>
        <comment>short</comment>
        <translation>Сл.</translation>
    </message>
    <message>
        <source>Prv</source>
        <comment>short</comment>
        <translation>Пр.</translation>
    </message>
    <message>
        <source>Use</source>
        <comment>short</comment>
        <translation>Исп</translation>
    </message>
    <message>
        <source>Spr</source>
        <comment>short</comment>
        <translation>Спр</translation>
    </message>
    <message>
        <source>Say</source>
        <comment>short</comment>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Tm</source>
        <comment>short</comment>
        <translation>Ком.</translation>
    </message>
    <message>
        <source>Lgt</source>
        <comment>short</comment>
        <translation>Фон.</translation>
    </message>
    <message>
        <source>NVG</source>
        <comment>short</comment>
        <translation>ПНВ</translation>
    </message>
    <message>
        <source>Con</source>
        <comment>short</comment>
        <translation>Кон</translation>
    </message>
    <message>
        <source>Scr</source>
        <comment>short</comment>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Buy</source>
        <comment>short</comment>
        <translation>Куп</translation>
    </message>
    <message>
        <source>A1</source>
        <comment>short</comment>
        <translation>П1</translation>
    </message>
    <message>
        <source>A2</source>
        <comment>short</comment>
        <translation>П2</translation>
    </message>
    <message>
        <source>Eq</source>
        <comment>short</comment>
        <translation>Снар</translation>
    </message>
    <message>
        <source>Ars</source>
        <comment>short</comment>
        <translation>Арс</translation>
    </message>
    <message>
        <source>Arm</source>
        <comment>short</comment>
        <translation>Бр.</translation>
    </message>
    <message>
        <source>Ammo</source>
        <comment>short</comment>
        <translation>Патр</translation>
    </message>
    <message>
        <source>HE</source>
        <comment>short</comment>
        <translation>HE</translation>
    </message>
    <message>
        <source>FB</source>
        <comment>short</comment>
        <translation>FB</translation>
    </message>
    <message>
        <source>SG</source>
        <comment>short</comment>
        <translation>SG</translation>
    </message>
    <message>
        <source>NV</source>
        <comment>short</comment>
        <translation>ПНВ</translation>
    </message>
    <message>
        <source>Def</source>
        <comment>short</comment>
        <translation>Сап</translation>
    </message>
    <message>
        <source>S1</source>
        <comment>short</comment>
        <translation>С1</translation>
    </message>
    <message>
        <source>S2</source>
        <comment>short</comment>
        <translation>С2</translation>
    </message>
    <message>
        <source>S3</source>
        <comment>short</comment>
        <translation>С3</translation>
    </message>
    <message>
        <source>S4</source>
        <comment>short</comment>
        <translation>С4</translation>
    </message>
    <message>
        <source>S5</source>
        <comment>short</comment>
        <translation>С5</translation>
    </message>
    <message>
        <source>S6</source>
        <comment>short</comment>
        <translation>С6</translation>
    </message>
    <message>
        <source>S7</source>
        <comment>short</comment>
        <translation>С7</translation>
    </message>
    <message>
        <source>S8</source>
        <comment>short</comment>
        <translation>С8</translation>
    </message>
    <message>
        <source>S9</source>
        <comment>short</comment>
        <translation>С9</translation>
    </message>
    <message>
        <source>S10</source>
        <comment>short</comment>
        <translation>С10</translation>
    </message>
    <message>
        <source>Vw</source>
        <comment>short</comment>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Crs</source>
        <comment>short</comment>
        <translation>Приц</translation>
    </message>
    <message>
        <source>%1: the game has no name for this key.</source>
        <translation>%1: в игре у этой клавиши нет имени.</translation>
    </message>
    <message>
        <source>%1: not bound.</source>
        <translation>%1: не назначена.</translation>
    </message>
    <message>
        <source>Bound by the script&apos;s own lines.</source>
        <translation>Назначена строками самого скрипта.</translation>
    </message>
    <message>
        <source>Set by %1.</source>
        <translation>Выбрана в поле %1.</translation>
    </message>
    <message>
        <source>Also chosen for %1: only the last bind of a key counts.</source>
        <translation>Выбрана также для: %1; действует только последний bind клавиши.</translation>
    </message>
    <message>
        <source>Chosen for %1, but a later line of the script takes the key.</source>
        <translation>Выбрана для: %1, но строка ниже в скрипте забирает клавишу.</translation>
    </message>
    <message>
        <source>Chosen on the pages</source>
        <translation>Выбрана на страницах</translation>
    </message>
    <message>
        <source>Bound by the script itself</source>
        <translation>Назначена самим скриптом</translation>
    </message>
    <message>
        <source>Clash or overridden</source>
        <translation>Конфликт или перекрыта</translation>
    </message>
    <message>
        <source>Not bound</source>
        <translation>Не назначена</translation>
    </message>
    <message>
        <source>No name in the game</source>
        <translation>Нет имени в игре</translation>
    </message>
    <message>
        <source>Click a key to choose what it does.</source>
        <translation>Щёлкните клавишу, чтобы выбрать, что она делает.</translation>
    </message>
    <message>
        <source>Put on %1</source>
        <translation>Назначить на %1</translation>
    </message>
    <message>
        <source>Take off %1</source>
        <translation>Снять: %1</translation>
    </message>
    <message>
        <source>1-1</source>
        <translation>1-1</translation>
    </message>
    <message>
        <source>1-2</source>
        <translation>1-2</translation>
    </message>
    <message>
        <source>1-3</source>
        <translation>1-3</translation>
    </message>
    <message>
        <source>1-4</source>
        <translation>1-4</translation>
    </message>
    <message>
        <source>2-1</source>
        <translation>2-1</translation>
    </message>
    <message>
        <source>2-2</source>
        <translation>2-2</translation>
    </message>
    <message>
        <source>3-1</source>
        <translation>3-1</translation>
    </message>
    <message>
        <source>3-3</source>
        <translation>3-3</translation>
    </message>
    <message>
        <source>3-5</source>
        <translation>3-5</translation>
    </message>
    <message>
        <source>4-5</source>
        <translation>4-5</translation>
    </message>
    <message>
        <source>4-6</source>
        <translation>4-6</translation>
    </message>
    <message>
        <source>5-1</source>
        <translation>5-1</translation>
    </message>
    <message>
        <source>Mouse 1</source>
        <translation>Мышь 1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Mouse 2</source>
        <translation>Мышь 2</translation>
    </message>
    <message>
        <source>M3</source>
        <translation>М3</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Mouse 5</source>
        <translation>Мышь 5</translation>
    </message>
    <message>
        <source>Mouse 4</source>
        <translation>Мышь 4</translation>
    </message>
</context>
<context>
    <name>NextStart</name>
    <message>
        <source>Bound by %1, undone by %2 here.</source>
        <translation>Назначена в %1, здесь снята командой %2.</translation>
    </message>
    <message>
        <source>Your script sets it at %1; this later line takes it.</source>
        <translation>Ваш скрипт задаёт это в %1; эта более поздняя строка перебивает его.</translation>
    </message>
    <message>
        <source>A server may have put this here: the command %1.</source>
        <translation>Это мог оставить сервер: команда %1.</translation>
    </message>
    <message>
        <source>Runs %1, an alias no file run at start defines: the key does nothing.</source>
        <translation>Выполняет %1 — алиас, который не задаёт ни один файл, выполняемый при запуске: клавиша ничего не делает.</translation>
    </message>
    <message>
        <source>connects to a server</source>
        <translation>подключает к серверу</translation>
    </message>
    <message>
        <source>quits the game</source>
        <translation>закрывает игру</translation>
    </message>
    <message>
        <source>runs a file</source>
        <translation>выполняет файл</translation>
    </message>
    <message>
        <source>changes binds or aliases</source>
        <translation>меняет назначения или алиасы</translation>
    </message>
    <message>
        <source>writes files into the game&apos;s folder</source>
        <translation>пишет файлы в папку игры</translation>
    </message>
    <message>
        <source>says a text holding an address</source>
        <translation>пишет в чат текст с адресом</translation>
    </message>
    <message>
        <source>%1 runs %2, which is in no folder of the game: the game says &quot;couldn&apos;t exec&quot;.</source>
        <translation>%1 выполняет %2, которого нет ни в одной папке игры: игра пишет «couldn&apos;t exec».</translation>
    </message>
    <message>
        <source>%1 runs %2, which the game refuses for its %3.</source>
        <translation>%1 выполняет %2, но игра отказывается из-за «%3» в имени.</translation>
    </message>
    <message>
        <source>%1 runs %2, which the game refuses: only .cfg and .rc files run.</source>
        <translation>%1 выполняет %2, но игра отказывается: выполняются только файлы .cfg и .rc.</translation>
    </message>
    <message>
        <source>%1 runs %2, which cannot be read here (no file, no rights, or too large).</source>
        <translation>%1 выполняет %2, который здесь нельзя прочитать (не файл, нет прав или слишком большой).</translation>
    </message>
    <message>
        <source>%1 runs %2, a link leading out of the game&apos;s folder: not read.</source>
        <translation>%1 выполняет %2 — ссылку, ведущую за пределы папки игры: не прочитан.</translation>
    </message>
    <message>
        <source>%1 runs %2 while it is still running: the files run each other without end, and the game loses what follows. Read as far as here.</source>
        <translation>%1 выполняет %2, пока тот ещё выполняется: файлы бесконечно выполняют друг друга, и игра теряет то, что идёт дальше. Прочитано до этого места.</translation>
    </message>
    <message>
        <source>%1 runs the alias %2, which runs itself without end. Read as far as here.</source>
        <translation>%1 выполняет алиас %2, который бесконечно выполняет сам себя. Прочитано до этого места.</translation>
    </message>
    <message>
        <source>Key %1 (%2) runs %3, an alias no file run at start defines.</source>
        <translation>Клавиша %1 (%2) выполняет %3 — алиас, который не задаёт ни один файл, выполняемый при запуске.</translation>
    </message>
    <message>
        <source>Your script sets %1 at %2, but %3 runs later and sets it again.</source>
        <translation>Ваш скрипт задаёт %1 в %2, но %3 выполняется позже и задаёт его заново.</translation>
    </message>
    <message>
        <source>The launch options&apos; + commands run between autoexec.cfg and config.cfg; the program cannot know them.</source>
        <translation>Команды параметров запуска с + выполняются между autoexec.cfg и config.cfg; программа не может их знать.</translation>
    </message>
    <message>
        <source>userconfig.cfg is there, but no file run at start runs it (config.cfg&apos;s last line does so).</source>
        <translation>userconfig.cfg есть, но ни один файл, выполняемый при запуске, его не выполняет (это делает последняя строка config.cfg).</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>Choose game folder</source>
        <translation>Выбор папки игры</translation>
    </message>
</context>
<context>
    <name>bindsmith::KeyCaptureDialog</name>
    <message>
        <source>Press a key</source>
        <translation>Нажмите клавишу</translation>
    </message>
    <message>
        <source>Press the key or mouse button for %1. Esc cancels; Backspace leaves the box empty.</source>
        <translation>Нажмите клавишу или кнопку мыши для «%1». Esc — отмена; Backspace оставляет поле пустым.</translation>
    </message>
    <message>
        <source>The game cannot use this key.</source>
        <translation>Игра не может использовать эту клавишу.</translation>
    </message>
</context>
<context>
    <name>bindsmith::KeyCaptureOffer</name>
    <message>
        <source>Press a key…</source>
        <translation>Нажать клавишу…</translation>
    </message>
</context>
<context>
    <name>bindsmith::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>bindsmith::TCheckScript</name>
    <message>
        <source>Check script</source>
        <translation>Проверка скрипта</translation>
    </message>
    <message>
        <source>Places where the game does otherwise</source>
        <translation>Места, где игра поступит иначе</translation>
    </message>
    <message>
        <source>Check &amp;again</source>
        <translation>Проверить &amp;снова</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Nothing to list: the game will do what the script&apos;s text says.</source>
        <translation>Замечаний нет: игра сделает то, что говорит текст скрипта.</translation>
    </message>
    <message>
        <source>Checking the script…</source>
        <translation>Скрипт проверяется…</translation>
    </message>
    <message numerus="yes">
        <source>Places where the game will do something other than the text seems to say: %n. Enter or a double-click on one shows its line.</source>
        <translation>
            <numerusform>Мест, где игра сделает не то, что, по-видимому, говорит текст: %n. Enter или двойной щелчок по строке списка показывает её в редакторе.</numerusform>
            <numerusform>Мест, где игра сделает не то, что, по-видимому, говорит текст: %n. Enter или двойной щелчок по строке списка показывает её в редакторе.</numerusform>
            <numerusform>Мест, где игра сделает не то, что, по-видимому, говорит текст: %n. Enter или двойной щелчок по строке списка показывает её в редакторе.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bindsmith::TForm1</name>
    <message>
        <source>Congratulions! Your config has been created!</source>
        <translation>Поздравляем! Ваш конфиг создан!</translation>
    </message>
    <message>
        <source>To activate your config tape in console &quot;exec %1.cfg&quot;</source>
        <translation>Чтобы включить конфиг, наберите в консоли &quot;exec %1.cfg&quot;</translation>
    </message>
    <message>
        <source>Enter your config name and save!</source>
        <translation>Введите имя конфига и сохраните!</translation>
    </message>
    <message>
        <source>Not in the script: %1.</source>
        <translation>В скрипте нет: %1.</translation>
    </message>
    <message>
        <source>Not in the script:</source>
        <translation>В скрипте нет:</translation>
    </message>
    <message>
        <source>The editor is empty: there is no script to read choices from.</source>
        <translation>Редактор пуст: нет скрипта, из которого можно прочитать настройки.</translation>
    </message>
    <message>
        <source>The script holds no choices of this program. Nothing was changed.</source>
        <translation>В скрипте нет настроек этой программы. Ничего не изменено.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The game cannot run %1.cfg at its start: the system&apos;s code page cannot write its name, so the game could not open it.</source>
        <translation>Игра не сможет запускать %1.cfg при старте: кодовая страница системы не может записать его имя, и игра не открыла бы файл.</translation>
    </message>
    <message>
        <source>The game is running: the script runs at its next start, or now after exec %1.cfg in its console.</source>
        <translation>Игра запущена: скрипт сработает при её следующем старте или сейчас, после exec %1.cfg в её консоли.</translation>
    </message>
    <message>
        <source>the game&apos;s exec refuses a name that holds &quot;%1&quot;.</source>
        <translation>команда exec игры не принимает имя, в котором есть «%1».</translation>
    </message>
    <message>
        <source>the game&apos;s exec refuses a name that starts with &quot;/&quot;.</source>
        <translation>команда exec игры не принимает имя, которое начинается с «/».</translation>
    </message>
    <message>
        <source>a double quote in the name would end it early in the line that runs it.</source>
        <translation>двойная кавычка в имени оборвала бы его в строке, которая его запускает.</translation>
    </message>
    <message>
        <source>a &quot;;&quot; in the name would end the line&apos;s command early and run the rest as a command of its own.</source>
        <translation>знак «;» в имени оборвал бы команду строки, а остаток выполнился бы как отдельная команда.</translation>
    </message>
    <message>
        <source>the name holds the control character %1, which would break the line that runs it.</source>
        <translation>в имени есть управляющий символ %1, он сломал бы строку, которая его запускает.</translation>
    </message>
    <message>
        <source>The game cannot run %1.cfg at its start: %2</source>
        <translation>Игра не сможет запускать %1.cfg при старте: %2</translation>
    </message>
    <message>
        <source>Save the script into the game&apos;s folder first (Save on the Edit page), then tick Run at every game start.</source>
        <translation>Сначала сохраните скрипт в папку игры («Сохранить» на странице «Редактор»), затем отметьте «Запускать при каждом старте игры».</translation>
    </message>
    <message>
        <source>The game now runs %1.cfg at every start, after its own settings: two lines at the end of %2 run it and say so in the console. Untick Run at every game start to take them away.</source>
        <translation>Теперь игра запускает %1.cfg при каждом старте, после своих настроек: две строки в конце %2 запускают его и сообщают об этом в консоли. Снимите отметку «Запускать при каждом старте игры», чтобы убрать их.</translation>
    </message>
    <message>
        <source>A line of your own in %1 runs %2.cfg too. It stays, so the game still runs the script at every start.</source>
        <translation>Ваша собственная строка в %1 тоже запускает %2.cfg. Она остаётся, поэтому игра по-прежнему запускает скрипт при каждом старте.</translation>
    </message>
    <message>
        <source>The game is running: the saved script runs after exec %1.cfg in its console.</source>
        <translation>Игра запущена: сохранённый скрипт сработает после exec %1.cfg в её консоли.</translation>
    </message>
    <message>
        <source>Left out of these texts what the game would not take inside a word (double quotes, line ends, control characters): %1</source>
        <translation>Из этих текстов убрано то, чего игра не примет внутри слова (кавычки, концы строк, управляющие символы): %1</translation>
    </message>
    <message>
        <source>No game folder found: File &gt; Choose game folder…</source>
        <translation>Папка игры не найдена: Файл &gt; Выбрать папку игры…</translation>
    </message>
    <message>
        <source>Game folder: %1</source>
        <translation>Папка игры: %1</translation>
    </message>
    <message>
        <source>%1, the game folder chosen before, is not there now.</source>
        <translation>Выбранной раньше папки игры %1 сейчас нет.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 — не папка.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read, so the game cannot be looked for in it.</source>
        <translation>Папку %1 нельзя прочитать, поэтому игру в ней не найти.</translation>
    </message>
    <message>
        <source>%1 is not a game folder: it holds no liblist.gam, nor a cstrike or czero folder holding one. Choose the game&apos;s mod folder (such as cstrike) or the folder the game is installed in.</source>
        <translation>%1 — не папка игры: в ней нет ни liblist.gam, ни папки cstrike или czero с этим файлом. Выберите папку мода игры (например, cstrike) или папку, в которую установлена игра.</translation>
    </message>
    <message>
        <source>the game&apos;s exec takes a file&apos;s extension from the first full stop in its name, so it would take &quot;%1&quot; for the extension and refuse the file: it runs only .cfg and .rc files. Save the script under a name without a full stop.</source>
        <translation>команда игры exec берёт расширение файла от первой точки в имени, поэтому сочла бы расширением «%1» и отказалась бы от файла: она выполняет только файлы .cfg и .rc. Сохраните скрипт под именем без точки.</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 MiB of which a copy can be kept, so Run at every game start leaves it as it is.</source>
        <translation>%1 больше %2 МиБ, копию которых можно сохранить, поэтому «Запускать при каждом старте игры» оставляет его как есть.</translation>
    </message>
    <message>
        <source>The game cannot run %1.cfg at its start through %2: the file is written in UTF-16, which the game cannot read (it stops at the first zero byte, byte %3). Save it as ANSI or UTF-8 text, then tick Run at every game start again.</source>
        <translation>Игра не сможет запускать %1.cfg при старте через %2: файл записан в UTF-16, который игра не читает (она останавливается на первом нулевом байте, байте %3). Сохраните его как текст ANSI или UTF-8 и снова отметьте «Запускать при каждом старте игры».</translation>
    </message>
    <message>
        <source>The game cannot run %1.cfg at its start through %2: the file holds a zero (NUL) byte at byte %3, and the game reads nothing after it, so lines added at its end would never run. Take the byte out, then tick Run at every game start again.</source>
        <translation>Игра не сможет запускать %1.cfg при старте через %2: в файле нулевой байт (NUL) на месте %3, а после него игра ничего не читает, так что строки, добавленные в конец, никогда не выполнятся. Уберите этот байт и снова отметьте «Запускать при каждом старте игры».</translation>
    </message>
    <message>
        <source>The program uses %1 now, but could not keep the choice for its next start, which looks for the game again.</source>
        <translation>Программа теперь использует %1, но не смогла запомнить выбор: при следующем запуске она снова будет искать игру сама.</translation>
    </message>
    <message>
        <source>The game did not take these texts: the script gives them without double quotes, and the game skips letters outside ASCII where such a text starts. Written again, they stand in double quotes: %1</source>
        <translation>Игра не приняла эти тексты: в скрипте они без двойных кавычек, а буквы не из ASCII в начале такого текста игра пропускает. При новой записи они будут в двойных кавычках: %1</translation>
    </message>
    <message numerus="yes">
        <source>Read %n choice from the script.</source>
        <translation>
            <numerusform>Из скрипта прочитана %n настройка.</numerusform>
            <numerusform>Из скрипта прочитаны %n настройки.</numerusform>
            <numerusform>Из скрипта прочитано %n настроек.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %n choices from the script.</source>
        <translation>
            <numerusform>Из скрипта прочитана %n настройка.</numerusform>
            <numerusform>Из скрипта прочитаны %n настройки.</numerusform>
            <numerusform>Из скрипта прочитано %n настроек.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %n game setting.</source>
        <translation>
            <numerusform>Прочитана %n настройка игры.</numerusform>
            <numerusform>Прочитаны %n настройки игры.</numerusform>
            <numerusform>Прочитано %n настроек игры.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %n game settings.</source>
        <translation>
            <numerusform>Прочитана %n настройка игры.</numerusform>
            <numerusform>Прочитаны %n настройки игры.</numerusform>
            <numerusform>Прочитано %n настроек игры.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bindsmith::TForm2</name>
    <message>
        <source>Weapons</source>
        <translation>Оружие</translation>
    </message>
</context>
<context>
    <name>bindsmith::TForm4</name>
    <message>
        <source>V.i.p. ACeSs</source>
        <translation>V.i.p. ДоСтУп</translation>
    </message>
    <message>
        <source>Change VIP-Acess password</source>
        <translation>Сменить пароль VIP-доступа</translation>
    </message>
</context>
<context>
    <name>bindsmith::TForm5</name>
    <message>
        <source>VIP password changer</source>
        <translation>Смена VIP-пароля</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Старый:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Новый:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Сменить</translation>
    </message>
    <message>
        <source>The VIP access password has been changed.</source>
        <translation>Пароль VIP-доступа изменён.</translation>
    </message>
    <message>
        <source>The old password is wrong. The VIP access password has not been changed.</source>
        <translation>Старый пароль неверен. Пароль VIP-доступа не изменён.</translation>
    </message>
    <message>
        <source>The new password is empty. The VIP access password has not been changed.</source>
        <translation>Новый пароль пуст. Пароль VIP-доступа не изменён.</translation>
    </message>
    <message>
        <source>The settings file %1 holds lines this program cannot rewrite safely. The VIP access password has not been changed.</source>
        <translation>Файл настроек %1 содержит строки, которые программа не может безопасно переписать. Пароль VIP-доступа не изменён.</translation>
    </message>
    <message>
        <source>The new password cannot be saved in %1. The VIP access password has not been changed.</source>
        <translation>Новый пароль не удаётся сохранить в %1. Пароль VIP-доступа не изменён.</translation>
    </message>
    <message>
        <source>The new password cannot be saved in %1: there is no space left on the disk. The VIP access password has not been changed.</source>
        <translation>Новый пароль не удаётся сохранить в %1: на диске не осталось места. Пароль доступа VIP не изменён.</translation>
    </message>
</context>
<context>
    <name>bindsmith::TGameSettings</name>
    <message>
        <source>Game settings</source>
        <translation>Настройки игры</translation>
    </message>
    <message>
        <source>Write game settings into the script</source>
        <translation>Записывать настройки игры в скрипт</translation>
    </message>
    <message>
        <source>Unticked, the script leaves the game&apos;s settings as they are and changes only the binds and the choices of the pages.</source>
        <translation>Без галочки скрипт оставляет настройки игры как есть и меняет только клавиши и выбор на страницах.</translation>
    </message>
    <message>
        <source>&amp;Program&apos;s values</source>
        <translation>Значения &amp;программы</translation>
    </message>
    <message>
        <source>Sets every box back to the value the program writes.</source>
        <translation>Возвращает в каждое поле значение, которое пишет программа.</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s online values</source>
        <translation>&amp;Онлайн-значения сегодня</translation>
    </message>
    <message>
        <source>Sets the network and frame-rate values that suit today&apos;s servers, after showing them.</source>
        <translation>Показывает, а затем ставит значения сети и частоты кадров, подходящие сегодняшним серверам.</translation>
    </message>
    <message>
        <source>Crosshair preview</source>
        <translation>Вид прицела</translation>
    </message>
    <message>
        <source>The crosshair at rest, as the game draws it from these settings. Not shown: the gap widening as you move or fire, and the size in the game&apos;s pixels (&quot;auto&quot; is drawn as medium).</source>
        <translation>Прицел в покое, как его рисует игра по этим настройкам. Не показаны: расхождение прицела при движении и стрельбе и размер в пикселях игры («auto» нарисован как medium).</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>не записывается</translation>
    </message>
</context>
<context>
    <name>bindsmith::TKeyboardMap</name>
    <message>
        <source>Keyboard map</source>
        <translation>Карта клавиатуры</translation>
    </message>
</context>
<context>
    <name>bindsmith::TNextStart</name>
    <message>
        <source>Keys at the next start</source>
        <translation>Клавиши при следующем запуске</translation>
    </message>
    <message>
        <source>Settings at the next start</source>
        <translation>Настройки при следующем запуске</translation>
    </message>
    <message>
        <source>&amp;Take off</source>
        <translation>&amp;Убрать</translation>
    </message>
    <message>
        <source>Next game start</source>
        <translation>Следующий запуск игры</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Клавиши:</translation>
    </message>
    <message>
        <source>S&amp;ettings:</source>
        <translation>&amp;Настройки:</translation>
    </message>
    <message>
        <source>Notes on the next start</source>
        <translation>Замечания о следующем запуске</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>&amp;Замечания:</translation>
    </message>
    <message>
        <source>Takes the line that sets the chosen key off its file; a copy of the file is kept.</source>
        <translation>Убирает из файла строку, задающую выбранную клавишу; копия файла сохраняется.</translation>
    </message>
    <message>
        <source>&amp;Read again</source>
        <translation>&amp;Прочитать снова</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>What the game does at its next start with the files in %1: %n key(s) bound, the file and line that set each last.</source>
        <translation>
            <numerusform>Что игра сделает при следующем запуске с файлами в %1: назначена %n клавиша, файл и строка, что задали каждую последними.</numerusform>
            <numerusform>Что игра сделает при следующем запуске с файлами в %1: назначены %n клавиши, файл и строка, что задали каждую последними.</numerusform>
            <numerusform>Что игра сделает при следующем запуске с файлами в %1: назначено %n клавиш, файл и строка, что задали каждую последними.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of %2 is your script&apos;s: change the key in the program and save the script again. The editor shows the line.</source>
        <translation>Строка %1 файла %2 — из вашего скрипта: измените клавишу в программе и сохраните скрипт снова. Редактор показывает эту строку.</translation>
    </message>
    <message>
        <source>Close the game first: it rewrites config.cfg when it quits</source>
        <translation>Сначала закройте игру: при выходе она перезаписывает config.cfg</translation>
    </message>
    <message>
        <source>Taken off: %1. A copy of the file as it was is kept (File &gt; Restore from a backup…).</source>
        <translation>Убрано: %1. Копия файла в прежнем виде сохранена (Файл &gt; Восстановить из копии…).</translation>
    </message>
    <message>
        <source>%1 has changed since it was read, so nothing was taken off. The window reads the folder again.</source>
        <translation>%1 изменился после чтения, поэтому ничего не убрано. Окно читает папку заново.</translation>
    </message>
</context>
<context>
    <name>bindsmith::TRestoreBackup</name>
    <message>
        <source>Restore from a backup</source>
        <translation>Восстановление из копии</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Создана</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>&amp;Copies kept, the newest first:</source>
        <translation>&amp;Сохранённые копии, новые сверху:</translation>
    </message>
    <message>
        <source>Copies kept</source>
        <translation>Сохранённые копии</translation>
    </message>
    <message>
        <source>&amp;Text of the copy:</source>
        <translation>&amp;Текст копии:</translation>
    </message>
    <message>
        <source>Text of the copy</source>
        <translation>Текст копии</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Puts the chosen copy back where it came from, after keeping a copy of the file it replaces.</source>
        <translation>Возвращает выбранную копию на её место, сначала сохранив копию файла, который она заменяет.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No copy has been kept yet.</source>
        <translation>Копий пока нет.</translation>
    </message>
    <message>
        <source>%1 is back as it was on %2. The file it replaced was kept as a copy first, so this too can be undone here.</source>
        <translation>%1 восстановлен таким, каким был %2. Заменённый файл сначала сохранён как копия, так что и это можно отменить здесь.</translation>
    </message>
    <message>
        <source>Only the first %1 of this copy&apos;s %2 are shown. Restore puts back the whole copy.</source>
        <translation>Показаны только первые %1 из %2 этой копии. «Восстановить» вернёт копию целиком.</translation>
    </message>
    <message numerus="yes">
        <source>Copies that cannot be listed: %n. Where they came from is no longer recorded in %1.</source>
        <translation>
            <numerusform>%n копию нельзя показать: в %1 больше не записано, откуда она.</numerusform>
            <numerusform>%n копии нельзя показать: в %1 больше не записано, откуда они.</numerusform>
            <numerusform>%n копий нельзя показать: в %1 больше не записано, откуда они.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln байт</numerusform>
            <numerusform>%Ln байта</numerusform>
            <numerusform>%Ln байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КиБ</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 ГиБ</translation>
    </message>
</context>
<context>
    <name>bindsmith::checkscript::FindingsModel</name>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>What the game does</source>
        <translation>Что сделает игра</translation>
    </message>
</context>
<context>
    <name>bindsmith::keymap::KeyMapView</name>
    <message>
        <source>Keyboard map</source>
        <translation>Карта клавиатуры</translation>
    </message>
    <message>
        <source>Every key and mouse button with what the script makes it do. Arrow keys and Tab move between keys; Enter or Space opens a menu to choose what the key does.</source>
        <translation>Все клавиши и кнопки мыши с тем, что скрипт велит им делать. Стрелки и Tab переходят между клавишами; Enter или пробел открывает меню, где выбирают, что делает клавиша.</translation>
    </message>
</context>
<context>
    <name>bindsmith::nextstart::StartRowsModel</name>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>At the next start</source>
        <translation>При следующем запуске</translation>
    </message>
    <message>
        <source>Set by</source>
        <translation>Где задано</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Замечание</translation>
    </message>
</context>
</TS>
