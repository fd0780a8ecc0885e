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
        <translation>Поточна</translation>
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
        <translation>Рівень 3 (помаранч.)</translation>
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
        <translation>Негода зараз</translation>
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
        <translation>Звіти про негоду</translation>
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
    <name>About</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Про %1</translation>
    </message>
    <message>
        <source>Version %1 is available</source>
        <extracomment>%1 is a version number</extracomment>
        <translation>Доступна версія %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is a version number</extracomment>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Сайт: %1</translation>
    </message>
</context>
<context>
    <name>Advisories</name>
    <message>
        <source>Special Weather Statement</source>
        <extracomment>The name of a kind of weather advisory, in the status strip and the notification</extracomment>
        <translation>Спеціальне повідомлення про погоду</translation>
    </message>
    <message>
        <source>Winter Weather Statement</source>
        <translation>Повідомлення про зимову погоду</translation>
    </message>
    <message>
        <source>Tornado Warning</source>
        <translation>Попередження про торнадо</translation>
    </message>
    <message>
        <source>Tornado Watch</source>
        <translation>Загроза торнадо</translation>
    </message>
    <message>
        <source>Severe Thunderstorm Watch</source>
        <translation>Загроза сильних гроз</translation>
    </message>
    <message>
        <source>Flood Warning</source>
        <translation>Попередження про повінь</translation>
    </message>
    <message>
        <source>Severe Weather Statement</source>
        <translation>Повідомлення про небезпечну погоду</translation>
    </message>
    <message>
        <source>Local Storm Report</source>
        <translation>Місцевий звіт про негоду</translation>
    </message>
    <message>
        <source>Severe Thunderstorm Warning</source>
        <translation>Попередження про сильні грози</translation>
    </message>
    <message>
        <source>Local Hurricane Statement</source>
        <translation>Місцеве повідомлення про ураган</translation>
    </message>
    <message>
        <source>Dense Fog Advisory</source>
        <translation>Попередження про густий туман</translation>
    </message>
    <message>
        <source>High Wind Advisory</source>
        <translation>Попередження про сильний вітер</translation>
    </message>
    <message>
        <source>Flood Watch / Flood Statement</source>
        <translation>Загроза повені / повідомлення про повінь</translation>
    </message>
    <message>
        <source>Heat Advisory</source>
        <translation>Попередження про спеку</translation>
    </message>
    <message>
        <source>Fire Weather Advisory</source>
        <translation>Попередження про пожежну небезпеку</translation>
    </message>
    <message>
        <source>Small Hail</source>
        <translation>Дрібний град</translation>
    </message>
    <message>
        <source>Big Hail</source>
        <translation>Великий град</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Блискавки</translation>
    </message>
    <message>
        <source>Deaths or Injuries</source>
        <translation>Загиблі або поранені</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>Сильний снігопад</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>Торнадо</translation>
    </message>
    <message>
        <source>Flooding</source>
        <translation>Затоплення</translation>
    </message>
    <message>
        <source>Wind Damage</source>
        <translation>Пошкодження вітром</translation>
    </message>
    <message>
        <source>Record Report</source>
        <translation>Звіт про рекорд</translation>
    </message>
    <message>
        <source>Warning Message:</source>
        <extracomment>A caption in the advisory view; the source&apos;s own text follows it</extracomment>
        <translation>Текст попередження:</translation>
    </message>
    <message>
        <source>Warning Description:</source>
        <extracomment>A caption in the advisory view; the source&apos;s own text follows it</extracomment>
        <translation>Опис попередження:</translation>
    </message>
    <message>
        <source>Warning Date:</source>
        <translation>Дата попередження:</translation>
    </message>
    <message>
        <source>Warning Summary:</source>
        <translation>Підсумок попередження:</translation>
    </message>
    <message>
        <source>No Advisories</source>
        <extracomment>The advisories&apos; summary in the status strip when there are none</extracomment>
        <translation>Немає попереджень</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <source>Wind Speed</source>
        <extracomment>A quantity an alarm watches, in the alarm rows and the status strip</extracomment>
        <translation>Швидкість вітру</translation>
    </message>
    <message>
        <source>Wind Gust</source>
        <translation>Пориви вітру</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Вологість</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Тиск</translation>
    </message>
    <message>
        <source>Rain Rate</source>
        <translation>Інтенсивність опадів</translation>
    </message>
    <message>
        <source>Dewpoint</source>
        <translation>Точка роси</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Холод вітру</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Індекс спеки</translation>
    </message>
    <message>
        <source>wav file</source>
        <extracomment>The title of the dialog that chooses an alarm&apos;s sound</extracomment>
        <translation>Файл WAV</translation>
    </message>
    <message>
        <source>No Alarms</source>
        <translation>Немає сигналів</translation>
    </message>
    <message>
        <source>Alarms: %1</source>
        <extracomment>%1 names the quantities in alarm (&quot;Temperature, Humidity&quot;)</extracomment>
        <translation>Сигнали: %1</translation>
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
        <translation>Усі значення у вибраних одиницях виміру, з холодом вітру та індексом спеки</translation>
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
        <translation>Опади:</translation>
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
    <name>Balloon</name>
    <message>
        <source>Winds from the %1 @ %2</source>
        <extracomment>%1 is a wind direction (&quot;North&quot;, &quot;NNE&quot;), %2 the speed with its unit</extracomment>
        <translation>Вітер: %1, %2</translation>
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
        <translation>Інтенсивність:</translation>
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
        <translation>вуз</translation>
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
        <translation>Дата: спершу день (31/12/24)</translation>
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
    <name>CSV data log</name>
    <message>
        <source>Save text file to (file path directory)</source>
        <translation>Тека для збереження текстового файлу</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Chance T-storms</source>
        <translation>Можливі грози</translation>
    </message>
    <message>
        <source>Chance Flurries</source>
        <translation>Можливий легкий сніг</translation>
    </message>
    <message>
        <source>Chance Rain</source>
        <translation>Можливий дощ</translation>
    </message>
    <message>
        <source>Chance Sleat</source>
        <extracomment>sleet (the feeds spell it &quot;Sleat&quot;)</extracomment>
        <translation>Можливий мокрий сніг</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ясно</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Хмарно</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Туман</translation>
    </message>
    <message>
        <source>Flurries</source>
        <translation>Легкий сніг</translation>
    </message>
    <message>
        <source>Hazy</source>
        <translation>Серпанок</translation>
    </message>
    <message>
        <source>Mostly Cloudy</source>
        <translation>Переважно хмарно</translation>
    </message>
    <message>
        <source>Mostly Sunny</source>
        <translation>Переважно сонячно</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Мінлива хмарність</translation>
    </message>
    <message>
        <source>Partly Sunny</source>
        <translation>Частково сонячно</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Дощ</translation>
    </message>
    <message>
        <source>Sleat</source>
        <extracomment>sleet (the feeds spell it &quot;Sleat&quot;)</extracomment>
        <translation>Мокрий сніг</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Сніг</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>Сонячно</translation>
    </message>
    <message>
        <source>T-storms</source>
        <extracomment>thunderstorms</extracomment>
        <translation>Грози</translation>
    </message>
    <message>
        <source>Chance Snow</source>
        <translation>Можливий сніг</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>the current condition of a word the program does not know</extracomment>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>the forecast of a word the program does not know</extracomment>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>Переважно ясно</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Зливи</translation>
    </message>
    <message>
        <source>Rain Showers</source>
        <translation>Короткочасний дощ</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>Короткочасний сніг</translation>
    </message>
    <message>
        <source>Showers in Vicinity</source>
        <translation>Зливи поблизу</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Гроза</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Грози</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>Невеликий дощ</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>Невеликий сніг</translation>
    </message>
    <message>
        <source>%1 then %2</source>
        <extracomment>one condition, then another (&quot;Cloudy then Rain&quot;)</extracomment>
        <translation>%1, потім %2</translation>
    </message>
    <message>
        <source>Slight Chance %1</source>
        <extracomment>a small chance (about 20 %) of a condition (&quot;Slight Chance Rain Showers&quot;)</extracomment>
        <translation>Мала ймовірність: %1</translation>
    </message>
    <message>
        <source>Chance %1</source>
        <extracomment>a chance (30 to 50 %) of a condition (&quot;Chance Rain Showers&quot;)</extracomment>
        <translation>Можливо: %1</translation>
    </message>
    <message>
        <source>%1 Likely</source>
        <extracomment>a condition that is likely (60 or 70 %) (&quot;Rain Showers Likely&quot;)</extracomment>
        <translation>Імовірно: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>two conditions at once (&quot;Showers And Thunderstorms&quot;)</extracomment>
        <translation>%1 і %2</translation>
    </message>
</context>
<context>
    <name>Day</name>
    <message>
        <source>Sunday</source>
        <translation>Неділя</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понеділок</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вівторок</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Середа</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четвер</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>П’ятниця</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Субота</translation>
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
    <name>Favorites</name>
    <message>
        <source>Add Favorite</source>
        <translation>Додати в обране</translation>
    </message>
    <message>
        <source>Remove Favorite</source>
        <translation>Вилучити з обраного</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>Додати станцію</translation>
    </message>
    <message>
        <source>There is no station shown yet to add as a favourite.</source>
        <translation>Ще не показано жодної станції, яку можна додати в обране.</translation>
    </message>
    <message>
        <source>This location has no zip code, city and state, or international station to request the station&apos;s feed by.</source>
        <translation>Це розташування не має поштового індексу, міста й штату чи міжнародної станції, за якими можна запитати канал даних станції.</translation>
    </message>
    <message>
        <source>Remove Station</source>
        <translation>Вилучити станцію</translation>
    </message>
    <message>
        <source>Select station to remove first</source>
        <translation>Спершу виберіть станцію для вилучення</translation>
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
    <name>Hourly forecast</name>
    <message>
        <source>Sun</source>
        <extracomment>A short weekday name (Sunday) under the chart&apos;s hours</extracomment>
        <translation>Нд</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>Marks the present moment on the chart</extracomment>
        <translation>Зараз</translation>
    </message>
    <message>
        <source>, feels like %1</source>
        <extracomment>%1 is a temperature with its unit</extracomment>
        <translation>, відчувається як %1</translation>
    </message>
    <message>
        <source>; precipitation %1</source>
        <extracomment>%1 is the chance of precipitation (&quot;20 %&quot;)</extracomment>
        <translation>; імовірність опадів %1</translation>
    </message>
    <message>
        <source>; wind %1</source>
        <extracomment>%1 is a wind speed with its unit</extracomment>
        <translation>; вітер %1</translation>
    </message>
    <message>
        <source> from the %1</source>
        <extracomment>%1 is an abbreviated wind direction (&quot;NW&quot;)</extracomment>
        <translation> з напрямку %1</translation>
    </message>
    <message>
        <source>, gusts %1</source>
        <extracomment>%1 is a wind speed with its unit</extracomment>
        <translation>, пориви %1</translation>
    </message>
    <message>
        <source>; dew point %1</source>
        <extracomment>%1 is a temperature with its unit</extracomment>
        <translation>; точка роси %1</translation>
    </message>
    <message>
        <source>, humidity %1</source>
        <extracomment>%1 is the relative humidity (&quot;43 %&quot;)</extracomment>
        <translation>, вологість %1</translation>
    </message>
    <message>
        <source>Next 48 hours for %1</source>
        <extracomment>%1 is the place (&quot;Boston, MA&quot;)</extracomment>
        <translation>Наступні 48 годин: %1</translation>
    </message>
    <message>
        <source>Next 48 hours</source>
        <translation>Наступні 48 годин</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <extracomment>%1 names where the forecast comes from, as the data service names it</extracomment>
        <translation>Джерело: %1</translation>
    </message>
    <message>
        <source>No hourly forecast has arrived yet.</source>
        <translation>Погодинний прогноз ще не надійшов.</translation>
    </message>
    <message>
        <source>Hourly forecast chart: temperature and feels-like lines, chance and amount of precipitation as bars, wind speed and direction. The left and right arrow keys choose an hour.</source>
        <translation>Графік погодинного прогнозу: лінії температури й відчутної температури, імовірність і кількість опадів стовпчиками, швидкість і напрямок вітру. Клавіші зі стрілками ліворуч і праворуч вибирають годину.</translation>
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
        <translation>Холод вітру:</translation>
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
        <translation>Опади:</translation>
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
        <translation>Сторінка:</translation>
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
        <translation>Схід:</translation>
    </message>
    <message>
        <source>Sunset:</source>
        <extracomment>LIVE.SUNSET_LABEL value</extracomment>
        <translation>Захід:</translation>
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
        <translation>Опади за міс.:</translation>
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
        <translation>Знайти...</translation>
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
        <translation>Прогноз</translation>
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
    <message>
        <source>Heat Index:</source>
        <extracomment>LIVE.CHILL_HEAT_LABEL value from 65 °F on, in the place of &quot;Wind Chill:&quot;</extracomment>
        <translation>Індекс спеки:</translation>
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
    <name>Live view</name>
    <message>
        <source>Almanac: %1</source>
        <extracomment>%1 names where the almanac&apos;s values come from (&quot;ERA5 reanalysis&quot;)</extracomment>
        <translation>Альманах: %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>A sunrise, sunset, moonrise or moonset that does not happen on this day</extracomment>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Calm</source>
        <extracomment>The wind speed when there is no wind</extracomment>
        <translation>Штиль</translation>
    </message>
    <message>
        <source>Updated at: %1 %2</source>
        <extracomment>%1 is the observation&apos;s time, %2 its date</extracomment>
        <translation>Оновлено: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Observed %n minutes ago</source>
        <extracomment>The tooltip of a live value that has not been observed anew; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>Спостереження %n хвилину тому</numerusform>
            <numerusform>Спостереження %n хвилини тому</numerusform>
            <numerusform>Спостереження %n хвилин тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Observed %n hours ago</source>
        <extracomment>The tooltip of a live value that has not been observed anew; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>Спостереження %n годину тому</numerusform>
            <numerusform>Спостереження %n години тому</numerusform>
            <numerusform>Спостереження %n годин тому</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Location settings</name>
    <message>
        <source>Home Location</source>
        <translation>Домашнє розташування</translation>
    </message>
    <message>
        <source>Home location not defined. Please enter a location.</source>
        <translation>Домашнє розташування не задано. Введіть розташування.</translation>
    </message>
    <message>
        <source>Lock Long/Lat</source>
        <translation>Блокування координат</translation>
    </message>
    <message>
        <source>Locking the Longitude and Latitude allows you to enter your exact longitude and latitude. Otherwise, the program will calculate it for you.
Entering a zip code provides a more accurate long. and lat. then entering a city and state, since cities can contain several zip codes.</source>
        <translation>Блокування довготи й широти дає змогу ввести точні координати. Інакше програма обчислить їх сама.
Поштовий індекс дає точніші координати, ніж місто й штат, бо місто може мати кілька поштових індексів.</translation>
    </message>
    <message>
        <source>Station Location</source>
        <translation>Розташування станції</translation>
    </message>
    <message>
        <source>Enter your location information</source>
        <translation>Введіть дані свого розташування</translation>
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
        <translation>Холод вітру</translation>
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
    <name>Maps</name>
    <message>
        <source>Animation</source>
        <extracomment>A message&apos;s title</extracomment>
        <translation>Анімація</translation>
    </message>
    <message>
        <source>Animation Feature not available</source>
        <translation>Анімація недоступна</translation>
    </message>
    <message>
        <source>%1 map, %2</source>
        <extracomment>A map picture&apos;s name for screen readers: %1 is its kind (&quot;Temperature&quot;), %2 the country or region</extracomment>
        <translation>Мапа: %1, %2</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <extracomment>Under a map picture; %1 names who made it, as the data service names it</extracomment>
        <translation>Зображення: %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Restore Default Settings</source>
        <translation>Відновлення типових налаштувань</translation>
    </message>
    <message>
        <source>Are you sure you wish to restore your default settings
(you will lose all of your settings)?</source>
        <translation>Справді відновити типові налаштування
(усі ваші налаштування буде втрачено)?</translation>
    </message>
    <message>
        <source>Program Shutdown</source>
        <translation>Завершення програми</translation>
    </message>
    <message>
        <source>%1 will now close.
Please restart for changes to take effect</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Програма %1 зараз закриється.
Запустіть її знову, щоб зміни набули чинності</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 and %2 are folders</extracomment>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>The support files can not be found. Pelu needs menu.uir and the data, icons and sounds folders either in the folder of its executable (as in the build folder) or in %1 relative to that folder, where an installed Pelu finds them by itself (for example /usr/share/pelu for /usr/bin/pelu). Install Pelu again, or run it from the build folder.

Looked in %2.</source>
        <extracomment>%1 is the support folder&apos;s place relative to the program&apos;s folder (&quot;../share/pelu&quot;), %2 the folders looked in</extracomment>
        <translation>Не вдалося знайти допоміжні файли. Pelu потрібні menu.uir і теки data, icons та sounds у теці її виконуваного файлу (як у теці збирання) або в %1 відносно цієї теки, де встановлена Pelu знаходить їх сама (наприклад, /usr/share/pelu для /usr/bin/pelu). Установіть Pelu знову або запустіть її з теки збирання.

Переглянуто: %2.</translation>
    </message>
    <message>
        <source>Support File Error</source>
        <translation>Помилка допоміжних файлів</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Помилка файлу</translation>
    </message>
    <message>
        <source>Pelu could not save its files in %1. The disk may be full or the folder read-only. The last saved files are kept and shown until saving works again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>Pelu не вдається зберегти свої файли в %1. Можливо, диск заповнений або тека доступна лише для читання. Останні збережені файли залишаються й показуються, доки збереження знову не запрацює.</translation>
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
    <message>
        <source>Station</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Станція</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Час</translation>
    </message>
    <message>
        <source>City</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Місто</translation>
    </message>
    <message>
        <source>Distance</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Відстань</translation>
    </message>
    <message>
        <source>Temp</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>Dew Pt</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Т. роси</translation>
    </message>
    <message>
        <source>Humidity</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Волог.</translation>
    </message>
    <message>
        <source>Wind Dir</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Напрям</translation>
    </message>
    <message>
        <source>Wind</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Вітер</translation>
    </message>
    <message>
        <source>Gust</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Порив</translation>
    </message>
    <message>
        <source>Pressure</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Тиск</translation>
    </message>
    <message>
        <source>Rain</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Опади</translation>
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
    <name>Program options</name>
    <message>
        <source>A system tray is present: closing the window keeps Pelu in the tray.</source>
        <translation>Системний лоток є: закриття вікна залишає Pelu в лотку.</translation>
    </message>
    <message>
        <source>Closing the window minimizes Pelu.</source>
        <translation>Закриття вікна згортає Pelu.</translation>
    </message>
    <message>
        <source>No system tray: closing the window minimizes Pelu.</source>
        <translation>Немає системного лотка: закриття вікна згортає Pelu.</translation>
    </message>
    <message>
        <source>Closing the window ends Pelu (as File &gt; Exit does).</source>
        <extracomment>&quot;File &gt; Exit&quot; names the main window&apos;s File menu and its Exit item</extracomment>
        <translation>Закриття вікна завершує Pelu (як Файл &gt; Вийти).</translation>
    </message>
    <message>
        <source>No system tray, and this desktop keeps no minimized windows: closing the window ends Pelu (as File &gt; Exit does).</source>
        <extracomment>&quot;File &gt; Exit&quot; names the main window&apos;s File menu and its Exit item</extracomment>
        <translation>Немає системного лотка, а ця стільниця не зберігає згорнутих вікон: закриття вікна завершує Pelu (як Файл &gt; Вийти).</translation>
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
        <translation>Оновити</translation>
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
    <name>Screen reader</name>
    <message>
        <source>on</source>
        <extracomment>What a screen reader says after the name of a lamp that is lit</extracomment>
        <translation>світиться</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>What a screen reader says after the name of a lamp that is not lit</extracomment>
        <translation>не світиться</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Find Weather</source>
        <translation>Знайти погоду</translation>
    </message>
    <message>
        <source>Find the Weather for any
City, State or ZIP Code, or
Airport Code or Country
Examples:
Phoenix, AZ
85048
KPHX
United Kingdom</source>
        <extracomment>The examples are what a user types; the search service reads English names, so keep &quot;Phoenix, AZ&quot;, &quot;85048&quot;, &quot;KPHX&quot; and &quot;United Kingdom&quot;</extracomment>
        <translation>Знайдіть погоду для будь-якого
міста, штату, поштового індексу,
коду аеропорту чи країни
Приклади:
Phoenix, AZ
85048
KPHX
United Kingdom</translation>
    </message>
    <message>
        <source>City Error</source>
        <translation>Помилка міста</translation>
    </message>
    <message>
        <source>Location not found. Select another city...</source>
        <translation>Розташування не знайдено. Виберіть інше місто...</translation>
    </message>
    <message>
        <source>Region Error</source>
        <translation>Помилка регіону</translation>
    </message>
    <message>
        <source>Location not specific enough for search. Select a specific city...</source>
        <translation>Розташування надто загальне для пошуку. Виберіть конкретне місто...</translation>
    </message>
</context>
<context>
    <name>Single copy</name>
    <message>
        <source>Pelu Is Already Running</source>
        <translation>Pelu вже працює</translation>
    </message>
    <message>
        <source>no private runtime folder for its socket</source>
        <translation>немає приватної теки виконання для її сокета</translation>
    </message>
    <message>
        <source>its socket %1: %2</source>
        <extracomment>%1 is the socket&apos;s file, %2 the system&apos;s reason</extracomment>
        <translation>її сокет %1: %2</translation>
    </message>
    <message>
        <source>sending the request: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>надсилання запиту: %1</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <extracomment>%1 is a number of seconds (5)</extracomment>
        <translation>вона не відповіла протягом %1 с</translation>
    </message>
    <message>
        <source>it refused the request</source>
        <translation>вона відхилила запит</translation>
    </message>
    <message>
        <source>Pelu is already running for the data folder %1, but this start could not reach it: %2.

Two copies must not write the same settings and files: this one ends. Use the running Pelu, or end it and start Pelu again.</source>
        <extracomment>%1 is the data folder, %2 why the running copy could not be reached</extracomment>
        <translation>Pelu вже працює з текою даних %1, але цей запуск не зміг з нею зв’язатися: %2.

Дві копії не повинні записувати ті самі налаштування й файли: ця копія завершується. Скористайтеся запущеною Pelu або завершіть її та запустіть Pelu знову.</translation>
    </message>
    <message>
        <source>Pelu is already running for the data folder %1 (process %2), but this start could not reach it: %3.

Two copies must not write the same settings and files: this one ends. Use the running Pelu, or end it and start Pelu again.</source>
        <extracomment>%1 is the data folder, %2 the running copy&apos;s process number, %3 why it could not be reached</extracomment>
        <translation>Pelu вже працює з текою даних %1 (процес %2), але цей запуск не зміг з нею зв’язатися: %3.

Дві копії не повинні записувати ті самі налаштування й файли: ця копія завершується. Скористайтеся запущеною Pelu або завершіть її та запустіть Pelu знову.</translation>
    </message>
</context>
<context>
    <name>Status strip</name>
    <message>
        <source>the data service cannot be reached</source>
        <extracomment>Why an update failed, in &quot;Updates failing since %1 (%2)&quot;</extracomment>
        <translation>не вдається з’єднатися зі службою даних</translation>
    </message>
    <message>
        <source>the downloaded file cannot be saved</source>
        <translation>не вдається зберегти завантажений файл</translation>
    </message>
    <message>
        <source>the data service&apos;s answer is too large</source>
        <translation>відповідь служби даних завелика</translation>
    </message>
    <message>
        <source>the data service does not answer</source>
        <translation>служба даних не відповідає</translation>
    </message>
    <message>
        <source>the data service sent an empty answer</source>
        <translation>служба даних надіслала порожню відповідь</translation>
    </message>
    <message>
        <source>the data service&apos;s answer was cut off</source>
        <translation>відповідь служби даних обірвалася</translation>
    </message>
    <message>
        <source>the data service answered with error %1</source>
        <extracomment>%1 is the HTTP status code (404, 500, ...)</extracomment>
        <translation>служба даних повернула помилку %1</translation>
    </message>
    <message>
        <source>no address to download</source>
        <translation>немає адреси для завантаження</translation>
    </message>
    <message>
        <source>The weather data service could not start: %1</source>
        <extracomment>%1 is the reason, as the system gives it (often in English)</extracomment>
        <translation>Не вдалося запустити службу погодних даних: %1</translation>
    </message>
    <message>
        <source>no network</source>
        <extracomment>Why the updates fail: this computer has no network</extracomment>
        <translation>немає мережі</translation>
    </message>
    <message>
        <source>Offline since %1</source>
        <extracomment>%1 is the time of the first failure</extracomment>
        <translation>Немає з’єднання від %1</translation>
    </message>
    <message>
        <source>Updates failing since %1 (%2)</source>
        <extracomment>%1 is the time of the first failure, %2 why the updates fail</extracomment>
        <translation>Помилки оновлення з %1 (%2)</translation>
    </message>
    <message>
        <source>, showing data from %1</source>
        <extracomment>Added to &quot;Offline since %1&quot; and the like; %1 is the time of the last update</extracomment>
        <translation>, дані станом на %1</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is the time of the last update</extracomment>
        <translation>Оновлено %1</translation>
    </message>
    <message>
        <source>Alarm on</source>
        <extracomment>The alarm indicator&apos;s name for screen readers</extracomment>
        <translation>Сигнал спрацював</translation>
    </message>
    <message>
        <source>No alarm</source>
        <translation>Немає сигналу</translation>
    </message>
    <message>
        <source>Advisory level %1</source>
        <extracomment>The advisory indicator&apos;s name for screen readers; %1 is the level, 1 to 4</extracomment>
        <translation>Рівень попередження %1</translation>
    </message>
    <message>
        <source>No advisories</source>
        <translation>Немає попереджень</translation>
    </message>
    <message>
        <source>Server Error. Please try again later.</source>
        <translation>Помилка сервера. Спробуйте пізніше.</translation>
    </message>
    <message numerus="yes">
        <source>, %n minutes ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, %n хвилину тому</numerusform>
            <numerusform>, %n хвилини тому</numerusform>
            <numerusform>, %n хвилин тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n hours ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, %n годину тому</numerusform>
            <numerusform>, %n години тому</numerusform>
            <numerusform>, %n годин тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n days ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, %n день тому</numerusform>
            <numerusform>, %n дні тому</numerusform>
            <numerusform>, %n днів тому</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <extracomment>Why the weather data service did not start. %1 is the service&apos;s program file</extracomment>
        <translation>не знайдено %1</translation>
    </message>
    <message>
        <source>no pipe: %1</source>
        <extracomment>Why the weather data service did not start. %1 is the system&apos;s reason</extracomment>
        <translation>немає каналу: %1</translation>
    </message>
    <message>
        <source>cannot start a process: %1</source>
        <extracomment>Why the weather data service did not start. %1 is the system&apos;s reason</extracomment>
        <translation>не вдається запустити процес: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not begin to answer within %n seconds</source>
        <extracomment>Why the weather data service did not start. %n is a number of seconds</extracomment>
        <translation>
            <numerusform>вона не почала відповідати протягом %n секунди</numerusform>
            <numerusform>вона не почала відповідати протягом %n секунд</numerusform>
            <numerusform>вона не почала відповідати протягом %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>it ended at once</source>
        <extracomment>Why the weather data service did not start</extracomment>
        <translation>вона одразу завершилася</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Your Location</source>
        <translation>Ваше розташування</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Neighborhood Weather Live!</source>
        <translation>Погода поруч наживо!</translation>
    </message>
    <message>
        <source>Neighborhood Corvana</source>
        <translation>Corvana поруч</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Мапи</translation>
    </message>
    <message>
        <source>Local Radar Maps (US)</source>
        <translation>Місцеві радарні мапи (США)</translation>
    </message>
    <message>
        <source>Local Weather Advisories (US)</source>
        <translation>Місцеві погодні попередження (США)</translation>
    </message>
    <message>
        <source>Weather Advisories (US)</source>
        <translation>Погодні попередження (США)</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Сигнали</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Погодинний прогноз</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Відвідати %1</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>What a screen reader calls the toolbar</extracomment>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <source>More tools</source>
        <extracomment>What a screen reader calls the toolbar&apos;s button for the tools with no room</extracomment>
        <translation>Більше інструментів</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Rain</source>
        <extracomment>What falls, at the start of the tray&apos;s outlook (&quot;Snow from 3 PM&quot;)</extracomment>
        <translation>Дощ</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Сніг</translation>
    </message>
    <message>
        <source>Sleet</source>
        <translation>Мокрий сніг</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Грози</translation>
    </message>
    <message>
        <source>No precipitation expected in the next hour</source>
        <extracomment>The tray&apos;s outlook of the next hours</extracomment>
        <translation>Без опадів протягом найближчої години</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %2 the hour it starts (&quot;3 PM&quot;)</extracomment>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %2 the hour it stops (&quot;3 PM&quot;)</extracomment>
        <translation>%1 до %2</translation>
    </message>
    <message>
        <source>%1 for the next hour</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;)</extracomment>
        <translation>%1 протягом найближчої години</translation>
    </message>
    <message>
        <source>Click - %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Клацніть – %1</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Вийти з %1</translation>
    </message>
    <message>
        <source>View Alarms</source>
        <translation>Показати сигнали</translation>
    </message>
    <message>
        <source>View US Advisories</source>
        <translation>Показати попередження (США)</translation>
    </message>
    <message>
        <source>View Local Advisories</source>
        <translation>Показати місцеві попередження</translation>
    </message>
    <message>
        <source>View Local Radar</source>
        <translation>Показати місцевий радар</translation>
    </message>
    <message>
        <source>View Maps</source>
        <translation>Показати мапи</translation>
    </message>
    <message>
        <source>View Neighborhood Corvana</source>
        <translation>Показати Corvana поруч</translation>
    </message>
    <message>
        <source>View Neighborhood Weather Live!</source>
        <translation>Показати погоду поруч наживо!</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name: hides its window</extracomment>
        <translation>Сховати %1</translation>
    </message>
    <message>
        <source>View %1</source>
        <extracomment>%1 is the program&apos;s name: shows its window</extracomment>
        <translation>Показати %1</translation>
    </message>
    <message>
        <source>Hide Menu</source>
        <translation>Сховати меню</translation>
    </message>
    <message numerus="yes">
        <source>No precipitation expected in the next %n hours</source>
        <extracomment>The tray&apos;s outlook of the next hours; %n is a number of hours, 2 to 12</extracomment>
        <translation>
            <numerusform>Без опадів протягом найближчої %n години</numerusform>
            <numerusform>Без опадів протягом найближчих %n годин</numerusform>
            <numerusform>Без опадів протягом найближчих %n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 for the next %n hours</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %n a number of hours, 2 to 48</extracomment>
        <translation>
            <numerusform>%1 протягом найближчої %n години</numerusform>
            <numerusform>%1 протягом найближчих %n годин</numerusform>
            <numerusform>%1 протягом найближчих %n годин</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>miles</source>
        <translation>милі</translation>
    </message>
    <message>
        <source>kts</source>
        <extracomment>knots, the unit of wind speed</extracomment>
        <translation>вуз</translation>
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
<context>
    <name>Web view</name>
    <message>
        <source>the download library did not start</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>бібліотека завантаження не запустилася</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>забагато переспрямувань</translation>
    </message>
    <message>
        <source>the host name is unknown</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>невідоме ім’я хоста</translation>
    </message>
    <message>
        <source>no answer (connection refused)</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>немає відповіді (з’єднання відхилено)</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>час очікування відповіді вичерпано</translation>
    </message>
    <message>
        <source>the connection was dropped</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>з’єднання розірвано</translation>
    </message>
    <message>
        <source>the address is not a web address</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>адреса не є вебадресою</translation>
    </message>
    <message>
        <source>larger than the size limit</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>перевищено обмеження розміру</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <extracomment>Why a web view&apos;s page did not load; %1 is a whole number of megabytes</extracomment>
        <translation>розмір понад %1 МБ</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a web view&apos;s page did not load: its load was stopped</extracomment>
        <translation>зупинено</translation>
    </message>
    <message>
        <source>HTTP error %1</source>
        <extracomment>Why a web view&apos;s page did not load; %1 is the web server&apos;s status code (404)</extracomment>
        <translation>помилка HTTP %1</translation>
    </message>
    <message>
        <source>Could not load the page from %1: %2.</source>
        <extracomment>%1 is the web server&apos;s name, %2 why the page did not load</extracomment>
        <translation>Не вдалося завантажити сторінку з %1: %2.</translation>
    </message>
    <message>
        <source>not a picture or a web page</source>
        <translation>це не зображення й не вебсторінка</translation>
    </message>
</context>
<context>
    <name>Wind dial</name>
    <message>
        <source>N</source>
        <extracomment>The north mark on the wind direction dial: one letter</extracomment>
        <translation>Пн</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>The east mark on the wind direction dial: one letter</extracomment>
        <translation>Сх</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>The south mark on the wind direction dial: one letter</extracomment>
        <translation>Пд</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>The west mark on the wind direction dial: one letter</extracomment>
        <translation>Зх</translation>
    </message>
</context>
<context>
    <name>Wind direction</name>
    <message>
        <source>North</source>
        <extracomment>A wind direction; keep the abbreviations (NNE, ...) as short as these</extracomment>
        <translation>Північ</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>ПнПнСх</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>ПнСх</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>СхПнСх</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Схід</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>СхПдСх</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>ПдСх</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>ПдПдСх</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Південь</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>ПдПдЗх</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>ПдЗх</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>ЗхПдЗх</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Захід</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>ЗхПнЗх</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>ПнЗх</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>ПнПнЗх</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Штиль</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Змінний</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>An abbreviated wind direction (north)</extracomment>
        <translation>Пн</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Сх</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Пд</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Зх</translation>
    </message>
</context>
</TS>
