<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ABOUT</name>
    <message>
        <source>About Pelu</source>
        <extracomment>ABOUT title</extracomment>
        <translation>Про Pelu</translation>
    </message>
    <message>
        <source>Pelu</source>
        <extracomment>ABOUT.NAME value</extracomment>
        <translation>Pelu</translation>
    </message>
    <message>
        <source>Version number</source>
        <extracomment>ABOUT.VERSION spoken</extracomment>
        <translation>Номер версії</translation>
    </message>
    <message>
        <source>Neighborhood weather on your desktop</source>
        <extracomment>ABOUT.TAGLINE value</extracomment>
        <translation>Погода поруч на вашій стільниці</translation>
    </message>
    <message>
        <source>Upgrade...</source>
        <extracomment>ABOUT.UPGRADE label</extracomment>
        <translation>Оновити...</translation>
    </message>
    <message>
        <source>Open the download page of the newer version and close the program</source>
        <extracomment>ABOUT.UPGRADE tooltip</extracomment>
        <translation>Відкрити сторінку завантаження нової версії й закрити програму</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>ABOUT.CLOSE label</extracomment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Real weather: National Weather Service / NOAA (public domain).</source>
        <extracomment>ABOUT.CREDITS value</extracomment>
        <translation>Реальна погода: National Weather Service / NOAA (суспільне надбання).</translation>
    </message>
    <message>
        <source>Weather data by Open-Meteo.com (CC BY 4.0).</source>
        <extracomment>ABOUT.CREDITS_2 value</extracomment>
        <translation>Дані про погоду: Open-Meteo.com (CC BY 4.0).</translation>
    </message>
    <message>
        <source>Picture credits</source>
        <extracomment>ABOUT.PICTURE_CREDITS spoken</extracomment>
        <translation>Джерела зображень</translation>
    </message>
</context>
<context>
    <name>ALARM</name>
    <message>
        <source>Alarms</source>
        <extracomment>ALARM.HEADING value</extracomment>
        <translation>Сигнали</translation>
    </message>
    <message>
        <source>Repeat every (minutes, 0 = once):</source>
        <extracomment>ALARM.TIMER_LABEL value</extracomment>
        <translation>Повторювати кожні (хв, 0 = один раз):</translation>
    </message>
    <message>
        <source>Quantity</source>
        <extracomment>ALARM.PARAM_HEADING value</extracomment>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Stations</source>
        <extracomment>ALARM.STATION_HEADING value</extracomment>
        <translation>Станції</translation>
    </message>
    <message>
        <source>Low limit</source>
        <extracomment>ALARM.MIN_HEADING value</extracomment>
        <translation>Нижня межа</translation>
    </message>
    <message>
        <source>High limit</source>
        <extracomment>ALARM.MAX_HEADING value</extracomment>
        <translation>Верхня межа</translation>
    </message>
    <message>
        <source>Sound (a .wav file, or any file to open)</source>
        <extracomment>ALARM.SOUND_HEADING value</extracomment>
        <translation>Звук (файл .wav або інший для відкриття)</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <extracomment>ALARM.LED_1 spoken</extracomment>
        <translation>Сигнал 1</translation>
    </message>
    <message>
        <source>Quantity of alarm 1</source>
        <extracomment>ALARM.PARAM_1 spoken</extracomment>
        <translation>Величина сигналу 1</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>ALARM.PARAM_1 item
----------
ALARM.PARAM_2 item
----------
ALARM.PARAM_3 item
----------
ALARM.PARAM_4 item
----------
ALARM.PARAM_5 item
----------
ALARM.PARAM_6 item
----------
ALARM.PARAM_7 item
----------
ALARM.PARAM_8 item</extracomment>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Stations of alarm 1</source>
        <extracomment>ALARM.STATION_1 spoken</extracomment>
        <translation>Станції сигналу 1</translation>
    </message>
    <message>
        <source>Live station</source>
        <extracomment>ALARM.STATION_1 item
----------
ALARM.STATION_2 item
----------
ALARM.STATION_3 item
----------
ALARM.STATION_4 item
----------
ALARM.STATION_5 item
----------
ALARM.STATION_6 item
----------
ALARM.STATION_7 item
----------
ALARM.STATION_8 item</extracomment>
        <translation>Поточна станція</translation>
    </message>
    <message>
        <source>Every station</source>
        <extracomment>ALARM.STATION_1 item
----------
ALARM.STATION_2 item
----------
ALARM.STATION_3 item
----------
ALARM.STATION_4 item
----------
ALARM.STATION_5 item
----------
ALARM.STATION_6 item
----------
ALARM.STATION_7 item
----------
ALARM.STATION_8 item</extracomment>
        <translation>Усі станції</translation>
    </message>
    <message>
        <source>Low limit of alarm 1</source>
        <extracomment>ALARM.MIN_1 spoken</extracomment>
        <translation>Нижня межа сигналу 1</translation>
    </message>
    <message>
        <source>High limit of alarm 1</source>
        <extracomment>ALARM.MAX_1 spoken</extracomment>
        <translation>Верхня межа сигналу 1</translation>
    </message>
    <message>
        <source>Sound of alarm 1</source>
        <extracomment>ALARM.SOUND_1 spoken</extracomment>
        <translation>Звук сигналу 1</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>ALARM.BROWSE_1 label
----------
ALARM.BROWSE_2 label
----------
ALARM.BROWSE_3 label
----------
ALARM.BROWSE_4 label
----------
ALARM.BROWSE_5 label
----------
ALARM.BROWSE_6 label
----------
ALARM.BROWSE_7 label
----------
ALARM.BROWSE_8 label
----------
ALARM.W_BROWSE_1 label
----------
ALARM.W_BROWSE_2 label
----------
ALARM.W_BROWSE_3 label
----------
ALARM.W_BROWSE_4 label</extracomment>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 1</source>
        <extracomment>ALARM.BROWSE_1 spoken</extracomment>
        <translation>Вибрати звук сигналу 1</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <extracomment>ALARM.LED_2 spoken</extracomment>
        <translation>Сигнал 2</translation>
    </message>
    <message>
        <source>Quantity of alarm 2</source>
        <extracomment>ALARM.PARAM_2 spoken</extracomment>
        <translation>Величина сигналу 2</translation>
    </message>
    <message>
        <source>Stations of alarm 2</source>
        <extracomment>ALARM.STATION_2 spoken</extracomment>
        <translation>Станції сигналу 2</translation>
    </message>
    <message>
        <source>Low limit of alarm 2</source>
        <extracomment>ALARM.MIN_2 spoken</extracomment>
        <translation>Нижня межа сигналу 2</translation>
    </message>
    <message>
        <source>High limit of alarm 2</source>
        <extracomment>ALARM.MAX_2 spoken</extracomment>
        <translation>Верхня межа сигналу 2</translation>
    </message>
    <message>
        <source>Sound of alarm 2</source>
        <extracomment>ALARM.SOUND_2 spoken</extracomment>
        <translation>Звук сигналу 2</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 2</source>
        <extracomment>ALARM.BROWSE_2 spoken</extracomment>
        <translation>Вибрати звук сигналу 2</translation>
    </message>
    <message>
        <source>Alarm 3</source>
        <extracomment>ALARM.LED_3 spoken</extracomment>
        <translation>Сигнал 3</translation>
    </message>
    <message>
        <source>Quantity of alarm 3</source>
        <extracomment>ALARM.PARAM_3 spoken</extracomment>
        <translation>Величина сигналу 3</translation>
    </message>
    <message>
        <source>Stations of alarm 3</source>
        <extracomment>ALARM.STATION_3 spoken</extracomment>
        <translation>Станції сигналу 3</translation>
    </message>
    <message>
        <source>Low limit of alarm 3</source>
        <extracomment>ALARM.MIN_3 spoken</extracomment>
        <translation>Нижня межа сигналу 3</translation>
    </message>
    <message>
        <source>High limit of alarm 3</source>
        <extracomment>ALARM.MAX_3 spoken</extracomment>
        <translation>Верхня межа сигналу 3</translation>
    </message>
    <message>
        <source>Sound of alarm 3</source>
        <extracomment>ALARM.SOUND_3 spoken</extracomment>
        <translation>Звук сигналу 3</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 3</source>
        <extracomment>ALARM.BROWSE_3 spoken</extracomment>
        <translation>Вибрати звук сигналу 3</translation>
    </message>
    <message>
        <source>Alarm 4</source>
        <extracomment>ALARM.LED_4 spoken</extracomment>
        <translation>Сигнал 4</translation>
    </message>
    <message>
        <source>Quantity of alarm 4</source>
        <extracomment>ALARM.PARAM_4 spoken</extracomment>
        <translation>Величина сигналу 4</translation>
    </message>
    <message>
        <source>Stations of alarm 4</source>
        <extracomment>ALARM.STATION_4 spoken</extracomment>
        <translation>Станції сигналу 4</translation>
    </message>
    <message>
        <source>Low limit of alarm 4</source>
        <extracomment>ALARM.MIN_4 spoken</extracomment>
        <translation>Нижня межа сигналу 4</translation>
    </message>
    <message>
        <source>High limit of alarm 4</source>
        <extracomment>ALARM.MAX_4 spoken</extracomment>
        <translation>Верхня межа сигналу 4</translation>
    </message>
    <message>
        <source>Sound of alarm 4</source>
        <extracomment>ALARM.SOUND_4 spoken</extracomment>
        <translation>Звук сигналу 4</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 4</source>
        <extracomment>ALARM.BROWSE_4 spoken</extracomment>
        <translation>Вибрати звук сигналу 4</translation>
    </message>
    <message>
        <source>Alarm 5</source>
        <extracomment>ALARM.LED_5 spoken</extracomment>
        <translation>Сигнал 5</translation>
    </message>
    <message>
        <source>Quantity of alarm 5</source>
        <extracomment>ALARM.PARAM_5 spoken</extracomment>
        <translation>Величина сигналу 5</translation>
    </message>
    <message>
        <source>Stations of alarm 5</source>
        <extracomment>ALARM.STATION_5 spoken</extracomment>
        <translation>Станції сигналу 5</translation>
    </message>
    <message>
        <source>Low limit of alarm 5</source>
        <extracomment>ALARM.MIN_5 spoken</extracomment>
        <translation>Нижня межа сигналу 5</translation>
    </message>
    <message>
        <source>High limit of alarm 5</source>
        <extracomment>ALARM.MAX_5 spoken</extracomment>
        <translation>Верхня межа сигналу 5</translation>
    </message>
    <message>
        <source>Sound of alarm 5</source>
        <extracomment>ALARM.SOUND_5 spoken</extracomment>
        <translation>Звук сигналу 5</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 5</source>
        <extracomment>ALARM.BROWSE_5 spoken</extracomment>
        <translation>Вибрати звук сигналу 5</translation>
    </message>
    <message>
        <source>Alarm 6</source>
        <extracomment>ALARM.LED_6 spoken</extracomment>
        <translation>Сигнал 6</translation>
    </message>
    <message>
        <source>Quantity of alarm 6</source>
        <extracomment>ALARM.PARAM_6 spoken</extracomment>
        <translation>Величина сигналу 6</translation>
    </message>
    <message>
        <source>Stations of alarm 6</source>
        <extracomment>ALARM.STATION_6 spoken</extracomment>
        <translation>Станції сигналу 6</translation>
    </message>
    <message>
        <source>Low limit of alarm 6</source>
        <extracomment>ALARM.MIN_6 spoken</extracomment>
        <translation>Нижня межа сигналу 6</translation>
    </message>
    <message>
        <source>High limit of alarm 6</source>
        <extracomment>ALARM.MAX_6 spoken</extracomment>
        <translation>Верхня межа сигналу 6</translation>
    </message>
    <message>
        <source>Sound of alarm 6</source>
        <extracomment>ALARM.SOUND_6 spoken</extracomment>
        <translation>Звук сигналу 6</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 6</source>
        <extracomment>ALARM.BROWSE_6 spoken</extracomment>
        <translation>Вибрати звук сигналу 6</translation>
    </message>
    <message>
        <source>Alarm 7</source>
        <extracomment>ALARM.LED_7 spoken</extracomment>
        <translation>Сигнал 7</translation>
    </message>
    <message>
        <source>Quantity of alarm 7</source>
        <extracomment>ALARM.PARAM_7 spoken</extracomment>
        <translation>Величина сигналу 7</translation>
    </message>
    <message>
        <source>Stations of alarm 7</source>
        <extracomment>ALARM.STATION_7 spoken</extracomment>
        <translation>Станції сигналу 7</translation>
    </message>
    <message>
        <source>Low limit of alarm 7</source>
        <extracomment>ALARM.MIN_7 spoken</extracomment>
        <translation>Нижня межа сигналу 7</translation>
    </message>
    <message>
        <source>High limit of alarm 7</source>
        <extracomment>ALARM.MAX_7 spoken</extracomment>
        <translation>Верхня межа сигналу 7</translation>
    </message>
    <message>
        <source>Sound of alarm 7</source>
        <extracomment>ALARM.SOUND_7 spoken</extracomment>
        <translation>Звук сигналу 7</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 7</source>
        <extracomment>ALARM.BROWSE_7 spoken</extracomment>
        <translation>Вибрати звук сигналу 7</translation>
    </message>
    <message>
        <source>Alarm 8</source>
        <extracomment>ALARM.LED_8 spoken</extracomment>
        <translation>Сигнал 8</translation>
    </message>
    <message>
        <source>Quantity of alarm 8</source>
        <extracomment>ALARM.PARAM_8 spoken</extracomment>
        <translation>Величина сигналу 8</translation>
    </message>
    <message>
        <source>Stations of alarm 8</source>
        <extracomment>ALARM.STATION_8 spoken</extracomment>
        <translation>Станції сигналу 8</translation>
    </message>
    <message>
        <source>Low limit of alarm 8</source>
        <extracomment>ALARM.MIN_8 spoken</extracomment>
        <translation>Нижня межа сигналу 8</translation>
    </message>
    <message>
        <source>High limit of alarm 8</source>
        <extracomment>ALARM.MAX_8 spoken</extracomment>
        <translation>Верхня межа сигналу 8</translation>
    </message>
    <message>
        <source>Sound of alarm 8</source>
        <extracomment>ALARM.SOUND_8 spoken</extracomment>
        <translation>Звук сигналу 8</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 8</source>
        <extracomment>ALARM.BROWSE_8 spoken</extracomment>
        <translation>Вибрати звук сигналу 8</translation>
    </message>
    <message>
        <source>Advisory sounds</source>
        <extracomment>ALARM.W_HEADING value</extracomment>
        <translation>Звуки попереджень</translation>
    </message>
    <message>
        <source>Level 1 (green)</source>
        <extracomment>ALARM.W_ON_1 label</extracomment>
        <translation>Рівень 1 (зелений)</translation>
    </message>
    <message>
        <source>Sound of advisory level 1</source>
        <extracomment>ALARM.W_SOUND_1 spoken</extracomment>
        <translation>Звук попередження рівня 1</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 1</source>
        <extracomment>ALARM.W_BROWSE_1 spoken</extracomment>
        <translation>Вибрати звук попередження рівня 1</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>ALARM.W_TEST_1 label
----------
ALARM.W_TEST_2 label
----------
ALARM.W_TEST_3 label
----------
ALARM.W_TEST_4 label</extracomment>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 1</source>
        <extracomment>ALARM.W_TEST_1 spoken</extracomment>
        <translation>Перевірити звук попередження рівня 1</translation>
    </message>
    <message>
        <source>Level 2 (yellow)</source>
        <extracomment>ALARM.W_ON_2 label</extracomment>
        <translation>Рівень 2 (жовтий)</translation>
    </message>
    <message>
        <source>Sound of advisory level 2</source>
        <extracomment>ALARM.W_SOUND_2 spoken</extracomment>
        <translation>Звук попередження рівня 2</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 2</source>
        <extracomment>ALARM.W_BROWSE_2 spoken</extracomment>
        <translation>Вибрати звук попередження рівня 2</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 2</source>
        <extracomment>ALARM.W_TEST_2 spoken</extracomment>
        <translation>Перевірити звук попередження рівня 2</translation>
    </message>
    <message>
        <source>Level 3 (amber)</source>
        <extracomment>ALARM.W_ON_3 label</extracomment>
        <translation>Рівень 3 (помаранчевий)</translation>
    </message>
    <message>
        <source>Sound of advisory level 3</source>
        <extracomment>ALARM.W_SOUND_3 spoken</extracomment>
        <translation>Звук попередження рівня 3</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 3</source>
        <extracomment>ALARM.W_BROWSE_3 spoken</extracomment>
        <translation>Вибрати звук попередження рівня 3</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 3</source>
        <extracomment>ALARM.W_TEST_3 spoken</extracomment>
        <translation>Перевірити звук попередження рівня 3</translation>
    </message>
    <message>
        <source>Level 4 (red)</source>
        <extracomment>ALARM.W_ON_4 label</extracomment>
        <translation>Рівень 4 (червоний)</translation>
    </message>
    <message>
        <source>Sound of advisory level 4</source>
        <extracomment>ALARM.W_SOUND_4 spoken</extracomment>
        <translation>Звук попередження рівня 4</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 4</source>
        <extracomment>ALARM.W_BROWSE_4 spoken</extracomment>
        <translation>Вибрати звук попередження рівня 4</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 4</source>
        <extracomment>ALARM.W_TEST_4 spoken</extracomment>
        <translation>Перевірити звук попередження рівня 4</translation>
    </message>
</context>
<context>
    <name>ALERT</name>
    <message>
        <source>Weather Advisories</source>
        <extracomment>ALERT.HEADING value</extracomment>
        <translation>Погодні попередження</translation>
    </message>
    <message>
        <source>Show:</source>
        <extracomment>ALERT.SEVERE_LABEL value</extracomment>
        <translation>Показати:</translation>
    </message>
    <message>
        <source>Current severe weather</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Небезпечна погода зараз</translation>
    </message>
    <message>
        <source>Severe outlook today</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Загрози сьогодні</translation>
    </message>
    <message>
        <source>Severe outlook tomorrow</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Загрози завтра</translation>
    </message>
    <message>
        <source>Storm reports</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Звіти про грози</translation>
    </message>
    <message>
        <source>Tropical weather</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Тропічна погода</translation>
    </message>
    <message>
        <source>Advisory page...</source>
        <extracomment>ALERT.LINK label</extracomment>
        <translation>Попередження...</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>Neighborhood weather on the desktop</source>
        <extracomment>software centre (summary)</extracomment>
        <translation>Погода поруч на стільниці</translation>
    </message>
    <message>
        <source>Pelu keeps a home location and shows its weather: the current conditions of a chosen station with the five-day forecast and the almanac, a table of every neighborhood station nearest first, and map, radar and severe-weather images. It lives in the tray all day, with the temperature in its icon.</source>
        <extracomment>software centre (p)</extracomment>
        <translation>Pelu зберігає домашнє розташування й показує погоду в ньому: поточні умови на вибраній станції з прогнозом на п’ять днів і альманахом, таблицю всіх станцій поруч, починаючи з найближчої, а також мапи, радарні зображення й зображення небезпечної погоди. Програма весь день працює в лотку й показує температуру на своєму значку.</translation>
    </message>
    <message>
        <source>Every value in the units you choose, with wind chill and heat index</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Усі значення у вибраних одиницях виміру, з охолодженням вітром та індексом спеки</translation>
    </message>
    <message>
        <source>Up to eight favourite stations, each on its own feed</source>
        <extracomment>software centre (li)</extracomment>
        <translation>До восьми обраних станцій, кожна з власним каналом даних</translation>
    </message>
    <message>
        <source>Sunrise, sunset, moonrise, moonset and the moon phase, computed on your computer</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Схід і захід сонця, схід і захід місяця та фаза місяця, обчислені на вашому комп’ютері</translation>
    </message>
    <message>
        <source>Weather advisories and threshold alarms, with sounds</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Погодні попередження та порогові сигнали зі звуками</translation>
    </message>
    <message>
        <source>The current values in a one-line CSV file for other programs</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Поточні значення в однорядковому файлі CSV для інших програм</translation>
    </message>
    <message>
        <source>The live view: current conditions, the almanac and the sun and moon times</source>
        <extracomment>software centre (caption)</extracomment>
        <translation>Подання наживо: поточні умови, альманах і час сходу й заходу сонця та місяця</translation>
    </message>
</context>
<context>
    <name>BALLOON</name>
    <message>
        <source>Pelu</source>
        <extracomment>BALLOON title</extracomment>
        <translation>Pelu</translation>
    </message>
    <message>
        <source>Balloon top</source>
        <extracomment>BALLOON.TOP spoken</extracomment>
        <translation>Верхній край віконця</translation>
    </message>
    <message>
        <source>Balloon left</source>
        <extracomment>BALLOON.LEFT spoken</extracomment>
        <translation>Лівий край віконця</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <extracomment>BALLOON.HUMIDITY_LABEL value</extracomment>
        <translation>Вологість:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <extracomment>BALLOON.PRESSURE_LABEL value</extracomment>
        <translation>Тиск:</translation>
    </message>
    <message>
        <source>Rain rate:</source>
        <extracomment>BALLOON.RAIN_RATE_LABEL value</extracomment>
        <translation>Інтенсивність опадів:</translation>
    </message>
</context>
<context>
    <name>BANNER</name>
    <message>
        <source>Banner</source>
        <extracomment>BANNER.VIEW spoken</extracomment>
        <translation>Банер</translation>
    </message>
</context>
<context>
    <name>BRANDICON</name>
    <message>
        <source>Brand icon</source>
        <extracomment>BRANDICON.VIEW spoken</extracomment>
        <translation>Значок бренду</translation>
    </message>
</context>
<context>
    <name>CONVERSION</name>
    <message>
        <source>Units</source>
        <extracomment>CONVERSION title</extracomment>
        <translation>Одиниці виміру</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <extracomment>CONVERSION.TEMP_LABEL value</extracomment>
        <translation>Температура:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <extracomment>CONVERSION.TEMP_F label</extracomment>
        <translation>Фаренгейт</translation>
    </message>
    <message>
        <source>Celsius</source>
        <extracomment>CONVERSION.TEMP_C label</extracomment>
        <translation>Цельсій</translation>
    </message>
    <message>
        <source>Barometer:</source>
        <extracomment>CONVERSION.BAROM_LABEL value</extracomment>
        <translation>Тиск:</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>CONVERSION.BAROM_IN label
----------
CONVERSION.DIST_IN label</extracomment>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>CONVERSION.BAROM_MM label
----------
CONVERSION.DIST_MM label</extracomment>
        <translation>mm</translation>
    </message>
    <message>
        <source>mb</source>
        <extracomment>CONVERSION.BAROM_MB label</extracomment>
        <translation>mb</translation>
    </message>
    <message>
        <source>hPa</source>
        <extracomment>CONVERSION.BAROM_HPA label</extracomment>
        <translation>hPa</translation>
    </message>
    <message>
        <source>Distance:</source>
        <extracomment>CONVERSION.ALT_LABEL value</extracomment>
        <translation>Відстань:</translation>
    </message>
    <message>
        <source>miles</source>
        <extracomment>CONVERSION.ALT_MILES label</extracomment>
        <translation>милі</translation>
    </message>
    <message>
        <source>km</source>
        <extracomment>CONVERSION.ALT_KM label</extracomment>
        <translation>km</translation>
    </message>
    <message>
        <source>Rainfall:</source>
        <extracomment>CONVERSION.DIST_LABEL value</extracomment>
        <translation>Опади:</translation>
    </message>
    <message>
        <source>Rain rate:</source>
        <extracomment>CONVERSION.RAIN_LABEL value</extracomment>
        <translation>Інтенсивність опадів:</translation>
    </message>
    <message>
        <source>in/h</source>
        <extracomment>CONVERSION.RAIN_INH label</extracomment>
        <translation>in/h</translation>
    </message>
    <message>
        <source>mm/h</source>
        <extracomment>CONVERSION.RAIN_MMH label</extracomment>
        <translation>mm/h</translation>
    </message>
    <message>
        <source>Wind speed:</source>
        <extracomment>CONVERSION.WIND_LABEL value</extracomment>
        <translation>Швидкість вітру:</translation>
    </message>
    <message>
        <source>mph</source>
        <extracomment>CONVERSION.WIND_MPH label</extracomment>
        <translation>mph</translation>
    </message>
    <message>
        <source>kts</source>
        <extracomment>CONVERSION.WIND_KTS label</extracomment>
        <translation>kts</translation>
    </message>
    <message>
        <source>km/h</source>
        <extracomment>CONVERSION.WIND_KMH label</extracomment>
        <translation>km/h</translation>
    </message>
    <message>
        <source>m/s</source>
        <extracomment>CONVERSION.WIND_MS label</extracomment>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Dates day first (31/12/24)</source>
        <extracomment>CONVERSION.DATE_FORMAT label</extracomment>
        <translation>День перед місяцем (31/12/24)</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <extracomment>CONVERSION.TIME_FORMAT label</extracomment>
        <translation>24-годинний формат часу</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>CONVERSION.CLOSE label</extracomment>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>CSV</name>
    <message>
        <source>CSV Data Log</source>
        <extracomment>CSV title</extracomment>
        <translation>Журнал даних CSV</translation>
    </message>
    <message>
        <source>Write every (minutes, 0 = off):</source>
        <extracomment>CSV.INTERVAL_LABEL value</extracomment>
        <translation>Запис кожні (хв, 0 = вимкнено):</translation>
    </message>
    <message>
        <source>Folder of data.csv:</source>
        <extracomment>CSV.FOLDER_LABEL value</extracomment>
        <translation>Тека для data.csv:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>CSV.BROWSE label</extracomment>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Open File</source>
        <extracomment>CSV.OPEN label</extracomment>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Format Help</source>
        <extracomment>CSV.HELP label</extracomment>
        <translation>Про формат</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>CSV.CLOSE label</extracomment>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Pelu</source>
        <extracomment>desktop entry Name: the program&apos;s name in the application menu; keep Pelu</extracomment>
        <translation>Pelu</translation>
    </message>
    <message>
        <source>Weather Display</source>
        <extracomment>desktop entry GenericName: what kind of program it is, under its name in some menus</extracomment>
        <translation>Погода</translation>
    </message>
    <message>
        <source>Current conditions, neighborhood stations, forecast, maps and alarms, with the temperature in the tray</source>
        <extracomment>desktop entry Comment: the application menu&apos;s tooltip</extracomment>
        <translation>Поточні умови, станції поруч, прогноз, мапи й сигнали, з температурою в лотку</translation>
    </message>
    <message>
        <source>weather;forecast;temperature;radar;station;advisory;alarm;tray;</source>
        <extracomment>desktop entry Keywords: search words for the application menu, each ending in &apos;;&apos; (keep the &apos;;&apos;)</extracomment>
        <translation>погода;прогноз;температура;радар;станція;попередження;сигнал;лоток;</translation>
    </message>
</context>
<context>
    <name>HOURLY</name>
    <message>
        <source>Hourly Forecast</source>
        <extracomment>HOURLY.HEADING value</extracomment>
        <translation>Погодинний прогноз</translation>
    </message>
    <message>
        <source>Hourly forecast chart</source>
        <extracomment>HOURLY.CHART spoken</extracomment>
        <translation>Графік погодинного прогнозу</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>HOURLY.KEY_TEMP value</extracomment>
        <translation>Температура</translation>
    </message>
    <message>
        <source>- - Feels like</source>
        <extracomment>HOURLY.KEY_FEELS value</extracomment>
        <translation>- - Відчувається</translation>
    </message>
    <message>
        <source>Chance of precipitation</source>
        <extracomment>HOURLY.KEY_CHANCE value</extracomment>
        <translation>Імовірність опадів</translation>
    </message>
    <message>
        <source>Precipitation amount</source>
        <extracomment>HOURLY.KEY_AMOUNT value</extracomment>
        <translation>Кількість опадів</translation>
    </message>
    <message>
        <source>Wind (arrow: where it blows to)</source>
        <extracomment>HOURLY.KEY_WIND value</extracomment>
        <translation>Вітер (стрілка: куди дме)</translation>
    </message>
</context>
<context>
    <name>ICONSELECT</name>
    <message>
        <source>Icons</source>
        <extracomment>ICONSELECT title</extracomment>
        <translation>Значки</translation>
    </message>
</context>
<context>
    <name>LIST</name>
    <message>
        <source>Search Results</source>
        <extracomment>LIST title</extracomment>
        <translation>Результати пошуку</translation>
    </message>
    <message>
        <source>Several places match. Choose one:</source>
        <extracomment>LIST.HEADING value</extracomment>
        <translation>Знайдено кілька місць. Виберіть одне:</translation>
    </message>
    <message>
        <source>Matching places</source>
        <extracomment>LIST.CANDIDATES spoken</extracomment>
        <translation>Знайдені місця</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>LIST.CANCEL label</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>LIST.OK label</extracomment>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>LIVE</name>
    <message>
        <source>Station</source>
        <extracomment>LIVE.STATION_LIST spoken</extracomment>
        <translation>Станція</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>LIVE.BUSY tooltip</extracomment>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Temperature gauge</source>
        <extracomment>LIVE.TEMP_GAUGE spoken</extracomment>
        <translation>Шкала температури</translation>
    </message>
    <message>
        <source>Wind Chill:</source>
        <extracomment>LIVE.CHILL_HEAT_LABEL value</extracomment>
        <translation>Охолодження вітром:</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <extracomment>LIVE.HUMIDITY_LABEL value</extracomment>
        <translation>Вологість:</translation>
    </message>
    <message>
        <source>Dew Point:</source>
        <extracomment>LIVE.DEWPOINT_LABEL value</extracomment>
        <translation>Точка роси:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <extracomment>LIVE.PRESSURE_LABEL value</extracomment>
        <translation>Тиск:</translation>
    </message>
    <message>
        <source>Rain Rate:</source>
        <extracomment>LIVE.RAIN_RATE_LABEL value</extracomment>
        <translation>Інтенсивність опадів:</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <extracomment>LIVE.WIND_DIAL spoken</extracomment>
        <translation>Напрямок вітру</translation>
    </message>
    <message>
        <source>Wind:</source>
        <extracomment>LIVE.WIND_LABEL value</extracomment>
        <translation>Вітер:</translation>
    </message>
    <message>
        <source>Gust:</source>
        <extracomment>LIVE.GUST_LABEL value</extracomment>
        <translation>Пориви:</translation>
    </message>
    <message>
        <source>Station page:</source>
        <extracomment>LIVE.LINK_LABEL value</extracomment>
        <translation>Сторінка станції:</translation>
    </message>
    <message>
        <source>Choose a favourite to show its place</source>
        <extracomment>LIVE.FAVORITES tooltip</extracomment>
        <translation>Виберіть запис з обраного, щоб показати його місце</translation>
    </message>
    <message>
        <source>Favorites</source>
        <extracomment>LIVE.FAVORITES spoken</extracomment>
        <translation>Обране</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>LIVE.FAVORITES item</extracomment>
        <translation>Дім</translation>
    </message>
    <message>
        <source>Sunrise:</source>
        <extracomment>LIVE.SUNRISE_LABEL value</extracomment>
        <translation>Схід сонця:</translation>
    </message>
    <message>
        <source>Sunset:</source>
        <extracomment>LIVE.SUNSET_LABEL value</extracomment>
        <translation>Захід сонця:</translation>
    </message>
    <message>
        <source>Moonrise:</source>
        <extracomment>LIVE.MOONRISE_LABEL value</extracomment>
        <translation>Схід місяця:</translation>
    </message>
    <message>
        <source>Moonset:</source>
        <extracomment>LIVE.MOONSET_LABEL value</extracomment>
        <translation>Захід місяця:</translation>
    </message>
    <message>
        <source>Moon age (days):</source>
        <extracomment>LIVE.MOON_AGE_LABEL value</extracomment>
        <translation>Вік місяця (днів):</translation>
    </message>
    <message>
        <source>Illuminated:</source>
        <extracomment>LIVE.ILLUMINATION_LABEL value</extracomment>
        <translation>Освітленість:</translation>
    </message>
    <message>
        <source>Almanac</source>
        <extracomment>LIVE.ALMANAC_HEADING value</extracomment>
        <translation>Альманах</translation>
    </message>
    <message>
        <source>Normal high:</source>
        <extracomment>LIVE.AVERAGE_HIGH_LABEL value</extracomment>
        <translation>Норма макс.:</translation>
    </message>
    <message>
        <source>Normal low:</source>
        <extracomment>LIVE.AVERAGE_LOW_LABEL value</extracomment>
        <translation>Норма мін.:</translation>
    </message>
    <message>
        <source>Record high:</source>
        <extracomment>LIVE.RECORD_HIGH_LABEL value</extracomment>
        <translation>Рекорд макс.:</translation>
    </message>
    <message>
        <source>  in the year:</source>
        <extracomment>LIVE.RECORD_HIGH_YEAR_LABEL value
----------
LIVE.RECORD_LOW_YEAR_LABEL value</extracomment>
        <translation>  у році:</translation>
    </message>
    <message>
        <source>Record low:</source>
        <extracomment>LIVE.RECORD_LOW_LABEL value</extracomment>
        <translation>Рекорд мін.:</translation>
    </message>
    <message>
        <source>Rain this month:</source>
        <extracomment>LIVE.MONTH_PRECIP_LABEL value</extracomment>
        <translation>Опади за місяць:</translation>
    </message>
    <message>
        <source>Rain this year:</source>
        <extracomment>LIVE.YEAR_PRECIP_LABEL value</extracomment>
        <translation>Опади за рік:</translation>
    </message>
    <message>
        <source>International stations</source>
        <extracomment>LIVE.INTERNATIONAL label</extracomment>
        <translation>Міжнародні станції</translation>
    </message>
    <message>
        <source>Find Weather...</source>
        <extracomment>LIVE.FIND label</extracomment>
        <translation>Знайти погоду...</translation>
    </message>
    <message>
        <source>Go Home</source>
        <extracomment>LIVE.GO_HOME label</extracomment>
        <translation>Додому</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <extracomment>LIVE.ADD_FAVORITE label</extracomment>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Keep the station shown as a favourite</source>
        <extracomment>LIVE.ADD_FAVORITE tooltip</extracomment>
        <translation>Зберегти показану станцію в обраному</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>LIVE.REMOVE_FAVORITE label</extracomment>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Remove the favourite chosen in the list</source>
        <extracomment>LIVE.REMOVE_FAVORITE tooltip</extracomment>
        <translation>Вилучити з обраного запис, вибраний у списку</translation>
    </message>
    <message>
        <source>Station history</source>
        <extracomment>LIVE.HISTORY_LINK label</extracomment>
        <translation>Історія станції</translation>
    </message>
    <message>
        <source>Forecast page</source>
        <extracomment>LIVE.FORECAST_LINK label</extracomment>
        <translation>Сторінка прогнозу</translation>
    </message>
    <message>
        <source>Sky chart</source>
        <extracomment>LIVE.STAR_LINK label</extracomment>
        <translation>Мапа неба</translation>
    </message>
    <message>
        <source>Station&apos;s site</source>
        <extracomment>LIVE.SPONSOR_LINK label</extracomment>
        <translation>Сайт станції</translation>
    </message>
    <message>
        <source>FAQ</source>
        <extracomment>LIVE.FAQ_LINK label</extracomment>
        <translation>Часті питання</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>LIVE.CONDITION_CAPTION value</extracomment>
        <translation>Зараз</translation>
    </message>
    <message>
        <source>Current condition</source>
        <extracomment>LIVE.CONDITION_PICTURE spoken</extracomment>
        <translation>Поточні умови</translation>
    </message>
    <message>
        <source>Five-day forecast</source>
        <extracomment>LIVE.FORECAST_HEADING value</extracomment>
        <translation>Прогноз на п’ять днів</translation>
    </message>
    <message>
        <source>Forecast and conditions from the weather data service</source>
        <extracomment>LIVE.CREDITS value</extracomment>
        <translation>Прогноз і умови від служби погодних даних</translation>
    </message>
    <message>
        <source>Forecast day 1</source>
        <extracomment>LIVE.DAY_PICTURE_1 spoken</extracomment>
        <translation>Прогноз, день 1</translation>
    </message>
    <message>
        <source>Forecast day 2</source>
        <extracomment>LIVE.DAY_PICTURE_2 spoken</extracomment>
        <translation>Прогноз, день 2</translation>
    </message>
    <message>
        <source>Forecast day 3</source>
        <extracomment>LIVE.DAY_PICTURE_3 spoken</extracomment>
        <translation>Прогноз, день 3</translation>
    </message>
    <message>
        <source>Forecast day 4</source>
        <extracomment>LIVE.DAY_PICTURE_4 spoken</extracomment>
        <translation>Прогноз, день 4</translation>
    </message>
    <message>
        <source>Forecast day 5</source>
        <extracomment>LIVE.DAY_PICTURE_5 spoken</extracomment>
        <translation>Прогноз, день 5</translation>
    </message>
    <message>
        <source>Shop</source>
        <extracomment>LIVE.BUY label</extracomment>
        <translation>Магазин</translation>
    </message>
</context>
<context>
    <name>LOGO</name>
    <message>
        <source>Logo</source>
        <extracomment>LOGO.VIEW spoken</extracomment>
        <translation>Логотип</translation>
    </message>
</context>
<context>
    <name>MAPS</name>
    <message>
        <source>Maps</source>
        <extracomment>MAPS.HEADING value</extracomment>
        <translation>Мапи</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>MAPS.COUNTRY_LABEL value</extracomment>
        <translation>Країна:</translation>
    </message>
    <message>
        <source>United States</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Сполучені Штати</translation>
    </message>
    <message>
        <source>Canada</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Канада</translation>
    </message>
    <message>
        <source>Mexico</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Мексика</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Велика Британія</translation>
    </message>
    <message>
        <source>Ireland</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Ірландія</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Франція</translation>
    </message>
    <message>
        <source>Germany</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Німеччина</translation>
    </message>
    <message>
        <source>Spain</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Іспанія</translation>
    </message>
    <message>
        <source>Italy</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Італія</translation>
    </message>
    <message>
        <source>Japan</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Японія</translation>
    </message>
    <message>
        <source>Australia</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Австралія</translation>
    </message>
    <message>
        <source>Region:</source>
        <extracomment>MAPS.REGION_LABEL value</extracomment>
        <translation>Регіон:</translation>
    </message>
    <message>
        <source>Whole country</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Уся країна</translation>
    </message>
    <message>
        <source>Alaska</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Аляска</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Гаваї</translation>
    </message>
    <message>
        <source>Northeast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Північний схід</translation>
    </message>
    <message>
        <source>Mid-Atlantic</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Середня Атлантика</translation>
    </message>
    <message>
        <source>Southeast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Південний схід</translation>
    </message>
    <message>
        <source>Midwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Середній Захід</translation>
    </message>
    <message>
        <source>Central Plains</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Центральні рівнини</translation>
    </message>
    <message>
        <source>Southern Plains</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Південні рівнини</translation>
    </message>
    <message>
        <source>Northern Rockies</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Північні Скелясті гори</translation>
    </message>
    <message>
        <source>Southwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Південний захід</translation>
    </message>
    <message>
        <source>Northwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Північний захід</translation>
    </message>
    <message>
        <source>Pacific Coast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Тихоокеанське узбережжя</translation>
    </message>
    <message>
        <source>Map:</source>
        <extracomment>MAPS.MAP_TYPE_LABEL value</extracomment>
        <translation>Мапа:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Windchill</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Охолодження вітром</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Індекс спеки</translation>
    </message>
    <message>
        <source>Humidity</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Вологість</translation>
    </message>
    <message>
        <source>Dew Point</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Точка роси</translation>
    </message>
    <message>
        <source>UV</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>УФ</translation>
    </message>
    <message>
        <source>Wind</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Вітер</translation>
    </message>
    <message>
        <source>Jet Stream</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Струменева течія</translation>
    </message>
    <message>
        <source>Radar</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Радар</translation>
    </message>
    <message>
        <source>Visibility</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Видимість</translation>
    </message>
    <message>
        <source>Visibility Sat</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Супутник (видимий)</translation>
    </message>
    <message>
        <source>Infrared Sat</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Супутник (ІЧ)</translation>
    </message>
    <message>
        <source>Fronts</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Фронти</translation>
    </message>
    <message>
        <source>Snow</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Сніг</translation>
    </message>
    <message>
        <source>Air Quality</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Якість повітря</translation>
    </message>
    <message>
        <source>Flu</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Грип</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>MAPS.ANIMATE label</extracomment>
        <translation>Анімація</translation>
    </message>
    <message>
        <source>More maps...</source>
        <extracomment>MAPS.LINK label</extracomment>
        <translation>Більше мап...</translation>
    </message>
</context>
<context>
    <name>MENU</name>
    <message>
        <source>Pelu</source>
        <extracomment>MENU title</extracomment>
        <translation>Pelu</translation>
    </message>
    <message>
        <source>View number</source>
        <extracomment>MENU.VIEW spoken</extracomment>
        <translation>Номер подання</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>MENU menu</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Location Settings...</source>
        <extracomment>MENU menu item LOCATION</extracomment>
        <translation>Налаштування &amp;розташування...</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <extracomment>MENU menu item UNITS</extracomment>
        <translation>&amp;Одиниці виміру...</translation>
    </message>
    <message>
        <source>&amp;CSV Data Log...</source>
        <extracomment>MENU menu item CSV</extracomment>
        <translation>Журнал даних &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Program Options...</source>
        <extracomment>MENU menu item PROGRAM</extracomment>
        <translation>&amp;Параметри програми...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>MENU menu item EXIT</extracomment>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>MENU menu</extracomment>
        <translation>&amp;Перегляд</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>MENU menu item REFRESH</extracomment>
        <translation>&amp;Оновити</translation>
    </message>
    <message>
        <source>Neighborhood Weather &amp;Live!</source>
        <extracomment>MENU menu item LIVE</extracomment>
        <translation>Погода поруч &amp;наживо!</translation>
    </message>
    <message>
        <source>Neighborhood &amp;Corvana</source>
        <extracomment>MENU menu item NEIGHBORHOOD</extracomment>
        <translation>&amp;Corvana поруч</translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <extracomment>MENU menu item MAPS</extracomment>
        <translation>&amp;Мапи</translation>
    </message>
    <message>
        <source>Local Ra&amp;dar Maps (US)</source>
        <extracomment>MENU menu item RADAR</extracomment>
        <translation>Місцеві &amp;радарні мапи (США)</translation>
    </message>
    <message>
        <source>Local Weather &amp;Advisories (US)</source>
        <extracomment>MENU menu item WARNINGS</extracomment>
        <translation>Місцеві &amp;погодні попередження (США)</translation>
    </message>
    <message>
        <source>&amp;Weather Advisories (US)</source>
        <extracomment>MENU menu item ALERTS</extracomment>
        <translation>Погодні попере&amp;дження (США)</translation>
    </message>
    <message>
        <source>Alarm&amp;s</source>
        <extracomment>MENU menu item ALARMS</extracomment>
        <translation>&amp;Сигнали</translation>
    </message>
    <message>
        <source>&amp;Hourly Forecast</source>
        <extracomment>MENU menu item HOURLY</extracomment>
        <translation>По&amp;годинний прогноз</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>MENU menu</extracomment>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About Pelu...</source>
        <extracomment>MENU menu item ABOUT</extracomment>
        <translation>&amp;Про Pelu...</translation>
    </message>
    <message>
        <source>Visit &amp;korvale.example</source>
        <extracomment>MENU menu item KORVALE</extracomment>
        <translation>Відвідати &amp;korvale.example</translation>
    </message>
    <message>
        <source>Visit &amp;skyledger.example</source>
        <extracomment>MENU menu item SKYLEDGER</extracomment>
        <translation>Відвідати &amp;skyledger.example</translation>
    </message>
</context>
<context>
    <name>NET</name>
    <message>
        <source>Neighborhood stations</source>
        <extracomment>NET.TABLE spoken</extracomment>
        <translation>Станції поруч</translation>
    </message>
    <message>
        <source>Updating the station table...</source>
        <extracomment>NET.REBUILDING value</extracomment>
        <translation>Оновлення таблиці станцій...</translation>
    </message>
</context>
<context>
    <name>PROGRAM</name>
    <message>
        <source>Program Options</source>
        <extracomment>PROGRAM title</extracomment>
        <translation>Параметри програми</translation>
    </message>
    <message>
        <source>Update interval</source>
        <extracomment>PROGRAM.UPDATE_TIMER label</extracomment>
        <translation>Інтервал оновлення</translation>
    </message>
    <message>
        <source>Real time</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>Реальний час</translation>
    </message>
    <message>
        <source>1 minute</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>1 хвилина</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>2 хвилини</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>5 хвилин</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>10 хвилин</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>15 хвилин</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>30 хвилин</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>60 хвилин</translation>
    </message>
    <message>
        <source>Update interval:</source>
        <extracomment>PROGRAM.UPDATE_LABEL value</extracomment>
        <translation>Інтервал оновлення:</translation>
    </message>
    <message>
        <source>Start hidden (tray only)</source>
        <extracomment>PROGRAM.START_HIDDEN label</extracomment>
        <translation>Запускати приховано (лише в лотку)</translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <extracomment>PROGRAM.RUN_STARTUP label</extracomment>
        <translation>Запускати разом із сеансом стільниці</translation>
    </message>
    <message>
        <source>Show the temperature balloon</source>
        <extracomment>PROGRAM.BALLOON_SW label</extracomment>
        <translation>Показувати віконце з температурою</translation>
    </message>
    <message>
        <source>Keep the balloon on top</source>
        <extracomment>PROGRAM.BALLOON_TOP label</extracomment>
        <translation>Віконце поверх інших вікон</translation>
    </message>
    <message>
        <source>Data service (addresses without a trailing /):</source>
        <extracomment>PROGRAM.SERVICE_LABEL value</extracomment>
        <translation>Служба даних (адреси без кінцевого /):</translation>
    </message>
    <message>
        <source>Feeds:</source>
        <extracomment>PROGRAM.FEED_HOST_LABEL value</extracomment>
        <translation>Канали:</translation>
    </message>
    <message>
        <source>Map images:</source>
        <extracomment>PROGRAM.MAP_HOST_LABEL value</extracomment>
        <translation>Мапи:</translation>
    </message>
    <message>
        <source>Radar images:</source>
        <extracomment>PROGRAM.RADAR_HOST_LABEL value</extracomment>
        <translation>Радар:</translation>
    </message>
    <message>
        <source>Icons:</source>
        <extracomment>PROGRAM.ICON_HOST_LABEL value</extracomment>
        <translation>Значки:</translation>
    </message>
    <message>
        <source>Maker&apos;s site:</source>
        <extracomment>PROGRAM.MAKER_SITE_LABEL value</extracomment>
        <translation>Сайт автора:</translation>
    </message>
    <message>
        <source>Map service:</source>
        <extracomment>PROGRAM.MAP_SERVICE_LABEL value</extracomment>
        <translation>Служба мап:</translation>
    </message>
    <message>
        <source>Restore Defaults...</source>
        <extracomment>PROGRAM.RESTORE label</extracomment>
        <translation>Відновити типові...</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>PROGRAM.CLOSE label</extracomment>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Notify on the desktop</source>
        <extracomment>PROGRAM.NOTIFY label</extracomment>
        <translation>Сповіщення на стільниці</translation>
    </message>
    <message>
        <source>One notification when the advisory level rises or an alarm starts</source>
        <extracomment>PROGRAM.NOTIFY tooltip</extracomment>
        <translation>Одне сповіщення, коли зростає рівень попередження або спрацьовує сигнал</translation>
    </message>
    <message>
        <source>Closing the window</source>
        <extracomment>PROGRAM.CLOSE_ACTION label</extracomment>
        <translation>Закриття вікна</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Minimizes it</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>Згортає його</translation>
    </message>
    <message>
        <source>Ends Pelu</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>Завершує Pelu</translation>
    </message>
    <message>
        <source>Closing the window:</source>
        <extracomment>PROGRAM.CLOSE_ACTION_LABEL value</extracomment>
        <translation>Закриття вікна:</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>PROGRAM.LANGUAGE label</extracomment>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <extracomment>PROGRAM.LANGUAGE tooltip</extracomment>
        <translation>Діє після наступного запуску</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>PROGRAM.LANGUAGE item</extracomment>
        <translation>Системна</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>PROGRAM.LANGUAGE_LABEL value</extracomment>
        <translation>Мова:</translation>
    </message>
</context>
<context>
    <name>RADAR</name>
    <message>
        <source>Local Radar</source>
        <extracomment>RADAR.HEADING value</extracomment>
        <translation>Місцевий радар</translation>
    </message>
    <message>
        <source>Show:</source>
        <extracomment>RADAR.RADAR_LABEL value</extracomment>
        <translation>Показати:</translation>
    </message>
    <message>
        <source>Station radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Радар станції</translation>
    </message>
    <message>
        <source>Regional radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Регіональний радар</translation>
    </message>
    <message>
        <source>National radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Національний радар</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>RADAR.ANIMATE label</extracomment>
        <translation>Анімація</translation>
    </message>
    <message>
        <source>Radar station:</source>
        <extracomment>RADAR.STATION_LABEL value</extracomment>
        <translation>Радарна станція:</translation>
    </message>
    <message>
        <source>Radar region:</source>
        <extracomment>RADAR.REGION_LABEL value</extracomment>
        <translation>Регіон радара:</translation>
    </message>
    <message>
        <source>Radar maps...</source>
        <extracomment>RADAR.LINK label</extracomment>
        <translation>Радарні мапи...</translation>
    </message>
    <message>
        <source>Radar help</source>
        <extracomment>RADAR.FAQ label</extracomment>
        <translation>Довідка з радара</translation>
    </message>
</context>
<context>
    <name>RLOGO</name>
    <message>
        <source>Sponsor</source>
        <extracomment>RLOGO.VIEW spoken</extracomment>
        <translation>Спонсор</translation>
    </message>
</context>
<context>
    <name>SETTINGS</name>
    <message>
        <source>Location Settings</source>
        <extracomment>SETTINGS title</extracomment>
        <translation>Налаштування розташування</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>SETTINGS.CITY_LABEL value</extracomment>
        <translation>Місто:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>SETTINGS.STATE_LABEL value</extracomment>
        <translation>Штат:</translation>
    </message>
    <message>
        <source>Zip code:</source>
        <extracomment>SETTINGS.ZIP_LABEL value</extracomment>
        <translation>Поштовий індекс:</translation>
    </message>
    <message>
        <source>WMO station:</source>
        <extracomment>SETTINGS.INTERNATIONAL_LABEL value</extracomment>
        <translation>Станція ВМО:</translation>
    </message>
    <message>
        <source>Lock longitude and latitude</source>
        <extracomment>SETTINGS.LOCK label</extracomment>
        <translation>Заблокувати довготу й широту</translation>
    </message>
    <message>
        <source>Help on locking the position</source>
        <extracomment>SETTINGS.LOCK_HELP spoken</extracomment>
        <translation>Довідка щодо блокування координат</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <extracomment>SETTINGS.LON_LABEL value</extracomment>
        <translation>Довгота:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <extracomment>SETTINGS.LAT_LABEL value</extracomment>
        <translation>Широта:</translation>
    </message>
    <message>
        <source>Update Location</source>
        <extracomment>SETTINGS.UPDATE label</extracomment>
        <translation>Оновити розташування</translation>
    </message>
    <message>
        <source>Find weather:</source>
        <extracomment>SETTINGS.SEARCH_LABEL value</extracomment>
        <translation>Знайти погоду:</translation>
    </message>
    <message>
        <source>Find...</source>
        <extracomment>SETTINGS.FIND label</extracomment>
        <translation>Знайти...</translation>
    </message>
    <message>
        <source>Go Home</source>
        <extracomment>SETTINGS.GO_HOME label</extracomment>
        <translation>Додому</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>SETTINGS.CLOSE label</extracomment>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>STATUS</name>
    <message>
        <source>Advisories</source>
        <extracomment>STATUS.WARNING_PICTURE tooltip</extracomment>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Advisory level 0</source>
        <extracomment>STATUS.WARNING_PICTURE spoken</extracomment>
        <translation>Рівень попередження 0</translation>
    </message>
    <message>
        <source>No Advisories</source>
        <extracomment>STATUS.WARNING_TEXT value</extracomment>
        <translation>Немає попереджень</translation>
    </message>
    <message>
        <source>Alarms</source>
        <extracomment>STATUS.ALARM_PICTURE tooltip</extracomment>
        <translation>Сигнали</translation>
    </message>
    <message>
        <source>No alarm</source>
        <extracomment>STATUS.ALARM_PICTURE spoken</extracomment>
        <translation>Немає сигналу</translation>
    </message>
    <message>
        <source>No Alarms</source>
        <extracomment>STATUS.ALARM_TEXT value</extracomment>
        <translation>Немає сигналів</translation>
    </message>
    <message>
        <source>About this program and its upgrade</source>
        <extracomment>STATUS.NEW_VERSION tooltip</extracomment>
        <translation>Про програму та її оновлення</translation>
    </message>
    <message>
        <source>Loading pages</source>
        <extracomment>STATUS.OVERALL_PROGRESS tooltip</extracomment>
        <translation>Завантаження сторінок</translation>
    </message>
</context>
<context>
    <name>WARNING</name>
    <message>
        <source>Local Weather Advisories (US)</source>
        <extracomment>WARNING.HEADING value</extracomment>
        <translation>Місцеві погодні попередження (США)</translation>
    </message>
    <message>
        <source>Severe weather page...</source>
        <extracomment>WARNING.SEVERE_LINK label</extracomment>
        <translation>Небезпечна погода...</translation>
    </message>
    <message>
        <source>Visit korvale...</source>
        <extracomment>WARNING.KORVALE_LINK label</extracomment>
        <translation>Відвідати korvale...</translation>
    </message>
</context>
<context>
    <name>WEBMAP</name>
    <message>
        <source>Map</source>
        <extracomment>WEBMAP.VIEW spoken</extracomment>
        <translation>Мапа</translation>
    </message>
    <message>
        <source>Loading:</source>
        <extracomment>WEBMAP.PAGE_LABEL value</extracomment>
        <translation>Завантаження:</translation>
    </message>
    <message>
        <source>Loading the map</source>
        <extracomment>WEBMAP.PAGE_PROGRESS spoken</extracomment>
        <translation>Завантаження мапи</translation>
    </message>
</context>
</TS>
