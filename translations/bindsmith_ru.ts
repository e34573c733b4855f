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
    <name>ConsoleText</name>
    <message>
        <source>Only the first line is kept: the game would run each further line as a command of its own.</source>
        <translation>Оставлена только первая строка: каждую следующую игра выполнила бы как отдельную команду.</translation>
    </message>
    <message>
        <source>Double quotes and control characters are left out: the game would end the word or the command there.</source>
        <translation>Кавычки и управляющие символы убраны: на них игра закончила бы слово или команду.</translation>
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
</context>
<context>
    <name>KeyHints</name>
    <message>
        <source>%1 (%2 page)</source>
        <translation>%1 (страница «%2»)</translation>
    </message>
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
    <message>
        <source>Left out of these texts what the game would not take inside a word (double quotes, line ends, control characters): %1</source>
        <translation>Из этих текстов убрано то, чего игра не примет внутри слова (кавычки, концы строк, управляющие символы): %1</translation>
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
    <name>bindsmith::keymap::KeyMapView</name>
    <message>
        <source>Keyboard map</source>
        <translation>Карта клавиатуры</translation>
    </message>
    <message>
        <source>Every key and mouse button with what the script makes it do. Arrow keys and Tab move between keys; Enter shows the box that chose the key.</source>
        <translation>Все клавиши и кнопки мыши с тем, что скрипт велит им делать. Стрелки и Tab переходят между клавишами; Enter показывает поле, в котором выбрана клавиша.</translation>
    </message>
</context>
</TS>
