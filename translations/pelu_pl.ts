<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ABOUT</name>
    <message>
        <source>About Pelu</source>
        <extracomment>ABOUT title</extracomment>
        <translation>O programie Pelu</translation>
    </message>
    <message>
        <source>Pelu</source>
        <extracomment>ABOUT.NAME value</extracomment>
        <translation>Pelu</translation>
    </message>
    <message>
        <source>Version number</source>
        <extracomment>ABOUT.VERSION spoken</extracomment>
        <translation>Numer wersji</translation>
    </message>
    <message>
        <source>Neighborhood weather on your desktop</source>
        <extracomment>ABOUT.TAGLINE value</extracomment>
        <translation>Pogoda z okolicy na pulpicie</translation>
    </message>
    <message>
        <source>Upgrade...</source>
        <extracomment>ABOUT.UPGRADE label</extracomment>
        <translation>Uaktualnij...</translation>
    </message>
    <message>
        <source>Open the download page of the newer version and close the program</source>
        <extracomment>ABOUT.UPGRADE tooltip</extracomment>
        <translation>Otwórz stronę pobierania nowszej wersji i zamknij program</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>ABOUT.CLOSE label</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Real weather: National Weather Service / NOAA (public domain).</source>
        <extracomment>ABOUT.CREDITS value</extracomment>
        <translation>Rzeczywista pogoda: National Weather Service / NOAA (domena publiczna).</translation>
    </message>
    <message>
        <source>Weather data by Open-Meteo.com (CC BY 4.0).</source>
        <extracomment>ABOUT.CREDITS_2 value</extracomment>
        <translation>Dane pogodowe: Open-Meteo.com (CC BY 4.0).</translation>
    </message>
    <message>
        <source>Picture credits</source>
        <extracomment>ABOUT.PICTURE_CREDITS spoken</extracomment>
        <translation>Źródła obrazów</translation>
    </message>
</context>
<context>
    <name>ALARM</name>
    <message>
        <source>Alarms</source>
        <extracomment>ALARM.HEADING value</extracomment>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source>Repeat every (minutes, 0 = once):</source>
        <extracomment>ALARM.TIMER_LABEL value</extracomment>
        <translation>Powtarzaj co (min, 0 = raz):</translation>
    </message>
    <message>
        <source>Quantity</source>
        <extracomment>ALARM.PARAM_HEADING value</extracomment>
        <translation>Wielkość</translation>
    </message>
    <message>
        <source>Stations</source>
        <extracomment>ALARM.STATION_HEADING value</extracomment>
        <translation>Stacje</translation>
    </message>
    <message>
        <source>Low limit</source>
        <extracomment>ALARM.MIN_HEADING value</extracomment>
        <translation>Dolny próg</translation>
    </message>
    <message>
        <source>High limit</source>
        <extracomment>ALARM.MAX_HEADING value</extracomment>
        <translation>Górny próg</translation>
    </message>
    <message>
        <source>Sound (a .wav file, or any file to open)</source>
        <extracomment>ALARM.SOUND_HEADING value</extracomment>
        <translation>Dźwięk (plik .wav lub inny do otwarcia)</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <extracomment>ALARM.LED_1 spoken</extracomment>
        <translation>Alarm 1</translation>
    </message>
    <message>
        <source>Quantity of alarm 1</source>
        <extracomment>ALARM.PARAM_1 spoken</extracomment>
        <translation>Wielkość alarmu 1</translation>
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
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Stations of alarm 1</source>
        <extracomment>ALARM.STATION_1 spoken</extracomment>
        <translation>Stacje alarmu 1</translation>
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
        <translation>Bieżąca stacja</translation>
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
        <translation>Każda stacja</translation>
    </message>
    <message>
        <source>Low limit of alarm 1</source>
        <extracomment>ALARM.MIN_1 spoken</extracomment>
        <translation>Dolny próg alarmu 1</translation>
    </message>
    <message>
        <source>High limit of alarm 1</source>
        <extracomment>ALARM.MAX_1 spoken</extracomment>
        <translation>Górny próg alarmu 1</translation>
    </message>
    <message>
        <source>Sound of alarm 1</source>
        <extracomment>ALARM.SOUND_1 spoken</extracomment>
        <translation>Dźwięk alarmu 1</translation>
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
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 1</source>
        <extracomment>ALARM.BROWSE_1 spoken</extracomment>
        <translation>Wybierz dźwięk alarmu 1</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <extracomment>ALARM.LED_2 spoken</extracomment>
        <translation>Alarm 2</translation>
    </message>
    <message>
        <source>Quantity of alarm 2</source>
        <extracomment>ALARM.PARAM_2 spoken</extracomment>
        <translation>Wielkość alarmu 2</translation>
    </message>
    <message>
        <source>Stations of alarm 2</source>
        <extracomment>ALARM.STATION_2 spoken</extracomment>
        <translation>Stacje alarmu 2</translation>
    </message>
    <message>
        <source>Low limit of alarm 2</source>
        <extracomment>ALARM.MIN_2 spoken</extracomment>
        <translation>Dolny próg alarmu 2</translation>
    </message>
    <message>
        <source>High limit of alarm 2</source>
        <extracomment>ALARM.MAX_2 spoken</extracomment>
        <translation>Górny próg alarmu 2</translation>
    </message>
    <message>
        <source>Sound of alarm 2</source>
        <extracomment>ALARM.SOUND_2 spoken</extracomment>
        <translation>Dźwięk alarmu 2</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 2</source>
        <extracomment>ALARM.BROWSE_2 spoken</extracomment>
        <translation>Wybierz dźwięk alarmu 2</translation>
    </message>
    <message>
        <source>Alarm 3</source>
        <extracomment>ALARM.LED_3 spoken</extracomment>
        <translation>Alarm 3</translation>
    </message>
    <message>
        <source>Quantity of alarm 3</source>
        <extracomment>ALARM.PARAM_3 spoken</extracomment>
        <translation>Wielkość alarmu 3</translation>
    </message>
    <message>
        <source>Stations of alarm 3</source>
        <extracomment>ALARM.STATION_3 spoken</extracomment>
        <translation>Stacje alarmu 3</translation>
    </message>
    <message>
        <source>Low limit of alarm 3</source>
        <extracomment>ALARM.MIN_3 spoken</extracomment>
        <translation>Dolny próg alarmu 3</translation>
    </message>
    <message>
        <source>High limit of alarm 3</source>
        <extracomment>ALARM.MAX_3 spoken</extracomment>
        <translation>Górny próg alarmu 3</translation>
    </message>
    <message>
        <source>Sound of alarm 3</source>
        <extracomment>ALARM.SOUND_3 spoken</extracomment>
        <translation>Dźwięk alarmu 3</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 3</source>
        <extracomment>ALARM.BROWSE_3 spoken</extracomment>
        <translation>Wybierz dźwięk alarmu 3</translation>
    </message>
    <message>
        <source>Alarm 4</source>
        <extracomment>ALARM.LED_4 spoken</extracomment>
        <translation>Alarm 4</translation>
    </message>
    <message>
        <source>Quantity of alarm 4</source>
        <extracomment>ALARM.PARAM_4 spoken</extracomment>
        <translation>Wielkość alarmu 4</translation>
    </message>
    <message>
        <source>Stations of alarm 4</source>
        <extracomment>ALARM.STATION_4 spoken</extracomment>
        <translation>Stacje alarmu 4</translation>
    </message>
    <message>
        <source>Low limit of alarm 4</source>
        <extracomment>ALARM.MIN_4 spoken</extracomment>
        <translation>Dolny próg alarmu 4</translation>
    </message>
    <message>
        <source>High limit of alarm 4</source>
        <extracomment>ALARM.MAX_4 spoken</extracomment>
        <translation>Górny próg alarmu 4</translation>
    </message>
    <message>
        <source>Sound of alarm 4</source>
        <extracomment>ALARM.SOUND_4 spoken</extracomment>
        <translation>Dźwięk alarmu 4</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 4</source>
        <extracomment>ALARM.BROWSE_4 spoken</extracomment>
        <translation>Wybierz dźwięk alarmu 4</translation>
    </message>
    <message>
        <source>Alarm 5</source>
        <extracomment>ALARM.LED_5 spoken</extracomment>
        <translation>Alarm 5</translation>
    </message>
    <message>
        <source>Quantity of alarm 5</source>
        <extracomment>ALARM.PARAM_5 spoken</extracomment>
        <translation>Wielkość alarmu 5</translation>
    </message>
    <message>
        <source>Stations of alarm 5</source>
        <extracomment>ALARM.STATION_5 spoken</extracomment>
        <translation>Stacje alarmu 5</translation>
    </message>
    <message>
        <source>Low limit of alarm 5</source>
        <extracomment>ALARM.MIN_5 spoken</extracomment>
        <translation>Dolny próg alarmu 5</translation>
    </message>
    <message>
        <source>High limit of alarm 5</source>
        <extracomment>ALARM.MAX_5 spoken</extracomment>
        <translation>Górny próg alarmu 5</translation>
    </message>
    <message>
        <source>Sound of alarm 5</source>
        <extracomment>ALARM.SOUND_5 spoken</extracomment>
        <translation>Dźwięk alarmu 5</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 5</source>
        <extracomment>ALARM.BROWSE_5 spoken</extracomment>
        <translation>Wybierz dźwięk alarmu 5</translation>
    </message>
    <message>
        <source>Alarm 6</source>
        <extracomment>ALARM.LED_6 spoken</extracomment>
        <translation>Alarm 6</translation>
    </message>
    <message>
        <source>Quantity of alarm 6</source>
        <extracomment>ALARM.PARAM_6 spoken</extracomment>
        <translation>Wielkość alarmu 6</translation>
    </message>
    <message>
        <source>Stations of alarm 6</source>
        <extracomment>ALARM.STATION_6 spoken</extracomment>
        <translation>Stacje alarmu 6</translation>
    </message>
    <message>
        <source>Low limit of alarm 6</source>
        <extracomment>ALARM.MIN_6 spoken</extracomment>
        <translation>Dolny próg alarmu 6</translation>
    </message>
    <message>
        <source>High limit of alarm 6</source>
        <extracomment>ALARM.MAX_6 spoken</extracomment>
        <translation>Górny próg alarmu 6</translation>
    </message>
    <message>
        <source>Sound of alarm 6</source>
        <extracomment>ALARM.SOUND_6 spoken</extracomment>
        <translation>Dźwięk alarmu 6</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 6</source>
        <extracomment>ALARM.BROWSE_6 spoken</extracomment>
        <translation>Wybierz dźwięk alarmu 6</translation>
    </message>
    <message>
        <source>Alarm 7</source>
        <extracomment>ALARM.LED_7 spoken</extracomment>
        <translation>Alarm 7</translation>
    </message>
    <message>
        <source>Quantity of alarm 7</source>
        <extracomment>ALARM.PARAM_7 spoken</extracomment>
        <translation>Wielkość alarmu 7</translation>
    </message>
    <message>
        <source>Stations of alarm 7</source>
        <extracomment>ALARM.STATION_7 spoken</extracomment>
        <translation>Stacje alarmu 7</translation>
    </message>
    <message>
        <source>Low limit of alarm 7</source>
        <extracomment>ALARM.MIN_7 spoken</extracomment>
        <translation>Dolny próg alarmu 7</translation>
    </message>
    <message>
        <source>High limit of alarm 7</source>
        <extracomment>ALARM.MAX_7 spoken</extracomment>
        <translation>Górny próg alarmu 7</translation>
    </message>
    <message>
        <source>Sound of alarm 7</source>
        <extracomment>ALARM.SOUND_7 spoken</extracomment>
        <translation>Dźwięk alarmu 7</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 7</source>
        <extracomment>ALARM.BROWSE_7 spoken</extracomment>
        <translation>Wybierz dźwięk alarmu 7</translation>
    </message>
    <message>
        <source>Alarm 8</source>
        <extracomment>ALARM.LED_8 spoken</extracomment>
        <translation>Alarm 8</translation>
    </message>
    <message>
        <source>Quantity of alarm 8</source>
        <extracomment>ALARM.PARAM_8 spoken</extracomment>
        <translation>Wielkość alarmu 8</translation>
    </message>
    <message>
        <source>Stations of alarm 8</source>
        <extracomment>ALARM.STATION_8 spoken</extracomment>
        <translation>Stacje alarmu 8</translation>
    </message>
    <message>
        <source>Low limit of alarm 8</source>
        <extracomment>ALARM.MIN_8 spoken</extracomment>
        <translation>Dolny próg alarmu 8</translation>
    </message>
    <message>
        <source>High limit of alarm 8</source>
        <extracomment>ALARM.MAX_8 spoken</extracomment>
        <translation>Górny próg alarmu 8</translation>
    </message>
    <message>
        <source>Sound of alarm 8</source>
        <extracomment>ALARM.SOUND_8 spoken</extracomment>
        <translation>Dźwięk alarmu 8</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 8</source>
        <extracomment>ALARM.BROWSE_8 spoken</extracomment>
        <translation>Wybierz dźwięk alarmu 8</translation>
    </message>
    <message>
        <source>Advisory sounds</source>
        <extracomment>ALARM.W_HEADING value</extracomment>
        <translation>Dźwięki ostrzeżeń</translation>
    </message>
    <message>
        <source>Level 1 (green)</source>
        <extracomment>ALARM.W_ON_1 label</extracomment>
        <translation>Poziom 1 (zielony)</translation>
    </message>
    <message>
        <source>Sound of advisory level 1</source>
        <extracomment>ALARM.W_SOUND_1 spoken</extracomment>
        <translation>Dźwięk ostrzeżenia poziomu 1</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 1</source>
        <extracomment>ALARM.W_BROWSE_1 spoken</extracomment>
        <translation>Wybierz dźwięk ostrzeżenia poziomu 1</translation>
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
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 1</source>
        <extracomment>ALARM.W_TEST_1 spoken</extracomment>
        <translation>Sprawdź dźwięk ostrzeżenia poziomu 1</translation>
    </message>
    <message>
        <source>Level 2 (yellow)</source>
        <extracomment>ALARM.W_ON_2 label</extracomment>
        <translation>Poziom 2 (żółty)</translation>
    </message>
    <message>
        <source>Sound of advisory level 2</source>
        <extracomment>ALARM.W_SOUND_2 spoken</extracomment>
        <translation>Dźwięk ostrzeżenia poziomu 2</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 2</source>
        <extracomment>ALARM.W_BROWSE_2 spoken</extracomment>
        <translation>Wybierz dźwięk ostrzeżenia poziomu 2</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 2</source>
        <extracomment>ALARM.W_TEST_2 spoken</extracomment>
        <translation>Sprawdź dźwięk ostrzeżenia poziomu 2</translation>
    </message>
    <message>
        <source>Level 3 (amber)</source>
        <extracomment>ALARM.W_ON_3 label</extracomment>
        <translation>Poziom 3 (oranżowy)</translation>
    </message>
    <message>
        <source>Sound of advisory level 3</source>
        <extracomment>ALARM.W_SOUND_3 spoken</extracomment>
        <translation>Dźwięk ostrzeżenia poziomu 3</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 3</source>
        <extracomment>ALARM.W_BROWSE_3 spoken</extracomment>
        <translation>Wybierz dźwięk ostrzeżenia poziomu 3</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 3</source>
        <extracomment>ALARM.W_TEST_3 spoken</extracomment>
        <translation>Sprawdź dźwięk ostrzeżenia poziomu 3</translation>
    </message>
    <message>
        <source>Level 4 (red)</source>
        <extracomment>ALARM.W_ON_4 label</extracomment>
        <translation>Poziom 4 (czerwony)</translation>
    </message>
    <message>
        <source>Sound of advisory level 4</source>
        <extracomment>ALARM.W_SOUND_4 spoken</extracomment>
        <translation>Dźwięk ostrzeżenia poziomu 4</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 4</source>
        <extracomment>ALARM.W_BROWSE_4 spoken</extracomment>
        <translation>Wybierz dźwięk ostrzeżenia poziomu 4</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 4</source>
        <extracomment>ALARM.W_TEST_4 spoken</extracomment>
        <translation>Sprawdź dźwięk ostrzeżenia poziomu 4</translation>
    </message>
</context>
<context>
    <name>ALERT</name>
    <message>
        <source>Weather Advisories</source>
        <extracomment>ALERT.HEADING value</extracomment>
        <translation>Ostrzeżenia pogodowe</translation>
    </message>
    <message>
        <source>Show:</source>
        <extracomment>ALERT.SEVERE_LABEL value</extracomment>
        <translation>Pokaż:</translation>
    </message>
    <message>
        <source>Current severe weather</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Groźna pogoda teraz</translation>
    </message>
    <message>
        <source>Severe outlook today</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Zagrożenia dziś</translation>
    </message>
    <message>
        <source>Severe outlook tomorrow</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Zagrożenia jutro</translation>
    </message>
    <message>
        <source>Storm reports</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Raporty o burzach</translation>
    </message>
    <message>
        <source>Tropical weather</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Pogoda tropikalna</translation>
    </message>
    <message>
        <source>Advisory page...</source>
        <extracomment>ALERT.LINK label</extracomment>
        <translation>Strona ostrzeżeń...</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1 is available</source>
        <extracomment>%1 is a version number</extracomment>
        <translation>Dostępna jest wersja %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is a version number</extracomment>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Witryna: %1</translation>
    </message>
</context>
<context>
    <name>Advisories</name>
    <message>
        <source>Special Weather Statement</source>
        <extracomment>The name of a kind of weather advisory, in the status strip and the notification</extracomment>
        <translation>Specjalny komunikat pogodowy</translation>
    </message>
    <message>
        <source>Winter Weather Statement</source>
        <translation>Komunikat o pogodzie zimowej</translation>
    </message>
    <message>
        <source>Tornado Warning</source>
        <translation>Ostrzeżenie przed tornadem</translation>
    </message>
    <message>
        <source>Tornado Watch</source>
        <translation>Zagrożenie tornadem</translation>
    </message>
    <message>
        <source>Severe Thunderstorm Watch</source>
        <translation>Zagrożenie silnymi burzami</translation>
    </message>
    <message>
        <source>Flood Warning</source>
        <translation>Ostrzeżenie przed powodzią</translation>
    </message>
    <message>
        <source>Severe Weather Statement</source>
        <translation>Komunikat o groźnej pogodzie</translation>
    </message>
    <message>
        <source>Local Storm Report</source>
        <translation>Lokalny raport o burzy</translation>
    </message>
    <message>
        <source>Severe Thunderstorm Warning</source>
        <translation>Ostrzeżenie przed silnymi burzami</translation>
    </message>
    <message>
        <source>Local Hurricane Statement</source>
        <translation>Lokalny komunikat o huraganie</translation>
    </message>
    <message>
        <source>Dense Fog Advisory</source>
        <translation>Ostrzeżenie przed gęstą mgłą</translation>
    </message>
    <message>
        <source>High Wind Advisory</source>
        <translation>Ostrzeżenie przed silnym wiatrem</translation>
    </message>
    <message>
        <source>Flood Watch / Flood Statement</source>
        <translation>Zagrożenie powodziowe / komunikat powodziowy</translation>
    </message>
    <message>
        <source>Heat Advisory</source>
        <translation>Ostrzeżenie przed upałem</translation>
    </message>
    <message>
        <source>Fire Weather Advisory</source>
        <translation>Ostrzeżenie pożarowe</translation>
    </message>
    <message>
        <source>Small Hail</source>
        <translation>Drobny grad</translation>
    </message>
    <message>
        <source>Big Hail</source>
        <translation>Duży grad</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Wyładowania atmosferyczne</translation>
    </message>
    <message>
        <source>Deaths or Injuries</source>
        <translation>Zabici lub ranni</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>Intensywne opady śniegu</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>Flooding</source>
        <translation>Powódź</translation>
    </message>
    <message>
        <source>Wind Damage</source>
        <translation>Szkody od wiatru</translation>
    </message>
    <message>
        <source>Record Report</source>
        <translation>Raport o rekordzie</translation>
    </message>
    <message>
        <source>Warning Message:</source>
        <extracomment>A caption in the advisory view; the source&apos;s own text follows it</extracomment>
        <translation>Komunikat ostrzeżenia:</translation>
    </message>
    <message>
        <source>Warning Description:</source>
        <extracomment>A caption in the advisory view; the source&apos;s own text follows it</extracomment>
        <translation>Opis ostrzeżenia:</translation>
    </message>
    <message>
        <source>Warning Date:</source>
        <translation>Data ostrzeżenia:</translation>
    </message>
    <message>
        <source>Warning Summary:</source>
        <translation>Podsumowanie ostrzeżenia:</translation>
    </message>
    <message>
        <source>No Advisories</source>
        <extracomment>The advisories&apos; summary in the status strip when there are none</extracomment>
        <translation>Brak ostrzeżeń</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <source>Wind Speed</source>
        <extracomment>A quantity an alarm watches, in the alarm rows and the status strip</extracomment>
        <translation>Prędkość wiatru</translation>
    </message>
    <message>
        <source>Wind Gust</source>
        <translation>Porywy wiatru</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Rain Rate</source>
        <translation>Natężenie opadu</translation>
    </message>
    <message>
        <source>Dewpoint</source>
        <translation>Punkt rosy</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Chłód wiatru</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Indeks ciepła</translation>
    </message>
    <message>
        <source>wav file</source>
        <extracomment>The title of the dialog that chooses an alarm&apos;s sound</extracomment>
        <translation>Plik WAV</translation>
    </message>
    <message>
        <source>No Alarms</source>
        <translation>Brak alarmów</translation>
    </message>
    <message>
        <source>Alarms: %1</source>
        <extracomment>%1 names the quantities in alarm (&quot;Temperature, Humidity&quot;)</extracomment>
        <translation>Alarmy: %1</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>Neighborhood weather on the desktop</source>
        <extracomment>software centre (summary)</extracomment>
        <translation>Pogoda z okolicy na pulpicie</translation>
    </message>
    <message>
        <source>Pelu keeps a home location and shows its weather: the current conditions of a chosen station with the five-day forecast and the almanac, a table of every neighborhood station nearest first, and map, radar and severe-weather images. It lives in the tray all day, with the temperature in its icon.</source>
        <extracomment>software centre (p)</extracomment>
        <translation>Pelu zapamiętuje lokalizację domu i pokazuje jej pogodę: bieżące warunki na wybranej stacji z prognozą pięciodniową i almanachem, tabelę wszystkich stacji w okolicy od najbliższej oraz mapy, obrazy radarowe i obrazy groźnej pogody. Przez cały dzień działa w zasobniku i pokazuje temperaturę na swojej ikonie.</translation>
    </message>
    <message>
        <source>Every value in the units you choose, with wind chill and heat index</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Wszystkie wartości w wybranych jednostkach, z chłodem wiatru i indeksem ciepła</translation>
    </message>
    <message>
        <source>Up to eight favourite stations, each on its own feed</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Do ośmiu ulubionych stacji, każda z własnym kanałem danych</translation>
    </message>
    <message>
        <source>Sunrise, sunset, moonrise, moonset and the moon phase, computed on your computer</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Wschód i zachód słońca, wschód i zachód księżyca oraz faza księżyca obliczane na komputerze</translation>
    </message>
    <message>
        <source>Weather advisories and threshold alarms, with sounds</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Ostrzeżenia pogodowe i alarmy progowe z dźwiękami</translation>
    </message>
    <message>
        <source>The current values in a one-line CSV file for other programs</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Bieżące wartości w jednowierszowym pliku CSV dla innych programów</translation>
    </message>
    <message>
        <source>The live view: current conditions, the almanac and the sun and moon times</source>
        <extracomment>software centre (caption)</extracomment>
        <translation>Widok na żywo: bieżące warunki, almanach oraz godziny wschodu i zachodu słońca i księżyca</translation>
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
        <translation>Położenie dymka od góry</translation>
    </message>
    <message>
        <source>Balloon left</source>
        <extracomment>BALLOON.LEFT spoken</extracomment>
        <translation>Położenie dymka od lewej</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <extracomment>BALLOON.HUMIDITY_LABEL value</extracomment>
        <translation>Wilgotność:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <extracomment>BALLOON.PRESSURE_LABEL value</extracomment>
        <translation>Ciśnienie:</translation>
    </message>
    <message>
        <source>Rain rate:</source>
        <extracomment>BALLOON.RAIN_RATE_LABEL value</extracomment>
        <translation>Opad:</translation>
    </message>
</context>
<context>
    <name>BANNER</name>
    <message>
        <source>Banner</source>
        <extracomment>BANNER.VIEW spoken</extracomment>
        <translation>Baner</translation>
    </message>
</context>
<context>
    <name>BRANDICON</name>
    <message>
        <source>Brand icon</source>
        <extracomment>BRANDICON.VIEW spoken</extracomment>
        <translation>Ikona marki</translation>
    </message>
</context>
<context>
    <name>Balloon</name>
    <message>
        <source>Winds from the %1 @ %2</source>
        <extracomment>%1 is a wind direction (&quot;North&quot;, &quot;NNE&quot;), %2 the speed with its unit</extracomment>
        <translation>Wiatr: %1, %2</translation>
    </message>
</context>
<context>
    <name>CONVERSION</name>
    <message>
        <source>Units</source>
        <extracomment>CONVERSION title</extracomment>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <extracomment>CONVERSION.TEMP_LABEL value</extracomment>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <extracomment>CONVERSION.TEMP_F label</extracomment>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <extracomment>CONVERSION.TEMP_C label</extracomment>
        <translation>Celsjusz</translation>
    </message>
    <message>
        <source>Barometer:</source>
        <extracomment>CONVERSION.BAROM_LABEL value</extracomment>
        <translation>Ciśnienie:</translation>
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
        <translation>Odległość:</translation>
    </message>
    <message>
        <source>miles</source>
        <extracomment>CONVERSION.ALT_MILES label</extracomment>
        <translation>mile</translation>
    </message>
    <message>
        <source>km</source>
        <extracomment>CONVERSION.ALT_KM label</extracomment>
        <translation>km</translation>
    </message>
    <message>
        <source>Rainfall:</source>
        <extracomment>CONVERSION.DIST_LABEL value</extracomment>
        <translation>Opady:</translation>
    </message>
    <message>
        <source>Rain rate:</source>
        <extracomment>CONVERSION.RAIN_LABEL value</extracomment>
        <translation>Natężenie opadu:</translation>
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
        <translation>Prędkość wiatru:</translation>
    </message>
    <message>
        <source>mph</source>
        <extracomment>CONVERSION.WIND_MPH label</extracomment>
        <translation>mph</translation>
    </message>
    <message>
        <source>kts</source>
        <extracomment>CONVERSION.WIND_KTS label</extracomment>
        <translation>kn</translation>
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
        <translation>Data: najpierw dzień (31/12/24)</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <extracomment>CONVERSION.TIME_FORMAT label</extracomment>
        <translation>Zegar 24-godzinny</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>CONVERSION.CLOSE label</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CSV</name>
    <message>
        <source>CSV Data Log</source>
        <extracomment>CSV title</extracomment>
        <translation>Dziennik danych CSV</translation>
    </message>
    <message>
        <source>Write every (minutes, 0 = off):</source>
        <extracomment>CSV.INTERVAL_LABEL value</extracomment>
        <translation>Zapisuj co (min, 0 = wyłączone):</translation>
    </message>
    <message>
        <source>Folder of data.csv:</source>
        <extracomment>CSV.FOLDER_LABEL value</extracomment>
        <translation>Folder pliku data.csv:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>CSV.BROWSE label</extracomment>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Open File</source>
        <extracomment>CSV.OPEN label</extracomment>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Format Help</source>
        <extracomment>CSV.HELP label</extracomment>
        <translation>Opis formatu</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>CSV.CLOSE label</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CSV data log</name>
    <message>
        <source>Save text file to (file path directory)</source>
        <translation>Folder zapisu pliku tekstowego</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Chance T-storms</source>
        <translation>Możliwe burze</translation>
    </message>
    <message>
        <source>Chance Flurries</source>
        <translation>Możliwe prószenie śniegu</translation>
    </message>
    <message>
        <source>Chance Rain</source>
        <translation>Możliwy deszcz</translation>
    </message>
    <message>
        <source>Chance Sleat</source>
        <extracomment>sleet (the feeds spell it &quot;Sleat&quot;)</extracomment>
        <translation>Możliwy deszcz ze śniegiem</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bezchmurnie</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Pochmurno</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Mgła</translation>
    </message>
    <message>
        <source>Flurries</source>
        <translation>Prószenie śniegu</translation>
    </message>
    <message>
        <source>Hazy</source>
        <translation>Zamglenie</translation>
    </message>
    <message>
        <source>Mostly Cloudy</source>
        <translation>Przeważnie pochmurno</translation>
    </message>
    <message>
        <source>Mostly Sunny</source>
        <translation>Przeważnie słonecznie</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Częściowe zachmurzenie</translation>
    </message>
    <message>
        <source>Partly Sunny</source>
        <translation>Częściowo słonecznie</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Deszcz</translation>
    </message>
    <message>
        <source>Sleat</source>
        <extracomment>sleet (the feeds spell it &quot;Sleat&quot;)</extracomment>
        <translation>Deszcz ze śniegiem</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieg</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>Słonecznie</translation>
    </message>
    <message>
        <source>T-storms</source>
        <extracomment>thunderstorms</extracomment>
        <translation>Burze</translation>
    </message>
    <message>
        <source>Chance Snow</source>
        <translation>Możliwy śnieg</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>the current condition of a word the program does not know</extracomment>
        <translation>nieznane</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>the forecast of a word the program does not know</extracomment>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>Przeważnie bezchmurnie</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Przelotne opady</translation>
    </message>
    <message>
        <source>Rain Showers</source>
        <translation>Przelotny deszcz</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>Przelotny śnieg</translation>
    </message>
    <message>
        <source>Showers in Vicinity</source>
        <translation>Przelotne opady w pobliżu</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Burza</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Burze</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>Słaby deszcz</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>Słaby śnieg</translation>
    </message>
    <message>
        <source>%1 then %2</source>
        <extracomment>one condition, then another (&quot;Cloudy then Rain&quot;)</extracomment>
        <translation>%1, potem %2</translation>
    </message>
    <message>
        <source>Slight Chance %1</source>
        <extracomment>a small chance (about 20 %) of a condition (&quot;Slight Chance Rain Showers&quot;)</extracomment>
        <translation>Mała szansa: %1</translation>
    </message>
    <message>
        <source>Chance %1</source>
        <extracomment>a chance (30 to 50 %) of a condition (&quot;Chance Rain Showers&quot;)</extracomment>
        <translation>Możliwe: %1</translation>
    </message>
    <message>
        <source>%1 Likely</source>
        <extracomment>a condition that is likely (60 or 70 %) (&quot;Rain Showers Likely&quot;)</extracomment>
        <translation>Prawdopodobnie: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>two conditions at once (&quot;Showers And Thunderstorms&quot;)</extracomment>
        <translation>%1 i %2</translation>
    </message>
</context>
<context>
    <name>Day</name>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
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
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Current conditions, neighborhood stations, forecast, maps and alarms, with the temperature in the tray</source>
        <extracomment>desktop entry Comment: the application menu&apos;s tooltip</extracomment>
        <translation>Bieżące warunki, stacje w okolicy, prognoza, mapy i alarmy, z temperaturą w zasobniku</translation>
    </message>
    <message>
        <source>weather;forecast;temperature;radar;station;advisory;alarm;tray;</source>
        <extracomment>desktop entry Keywords: search words for the application menu, each ending in &apos;;&apos; (keep the &apos;;&apos;)</extracomment>
        <translation>pogoda;prognoza;temperatura;radar;stacja;ostrzeżenie;alarm;zasobnik;</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Add Favorite</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <source>Remove Favorite</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>Dodaj stację</translation>
    </message>
    <message>
        <source>There is no station shown yet to add as a favourite.</source>
        <translation>Nie wyświetlono jeszcze żadnej stacji, którą można dodać do ulubionych.</translation>
    </message>
    <message>
        <source>This location has no zip code, city and state, or international station to request the station&apos;s feed by.</source>
        <translation>Ta lokalizacja nie ma kodu pocztowego, miasta i stanu ani stacji międzynarodowej, według których można pobrać kanał danych stacji.</translation>
    </message>
    <message>
        <source>Remove Station</source>
        <translation>Usuń stację</translation>
    </message>
    <message>
        <source>Select station to remove first</source>
        <translation>Najpierw wybierz stację do usunięcia</translation>
    </message>
</context>
<context>
    <name>HOURLY</name>
    <message>
        <source>Hourly Forecast</source>
        <extracomment>HOURLY.HEADING value</extracomment>
        <translation>Prognoza godzinowa</translation>
    </message>
    <message>
        <source>Hourly forecast chart</source>
        <extracomment>HOURLY.CHART spoken</extracomment>
        <translation>Wykres prognozy godzinowej</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>HOURLY.KEY_TEMP value</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>- - Feels like</source>
        <extracomment>HOURLY.KEY_FEELS value</extracomment>
        <translation>- - Odczuwalna</translation>
    </message>
    <message>
        <source>Chance of precipitation</source>
        <extracomment>HOURLY.KEY_CHANCE value</extracomment>
        <translation>Szansa opadów</translation>
    </message>
    <message>
        <source>Precipitation amount</source>
        <extracomment>HOURLY.KEY_AMOUNT value</extracomment>
        <translation>Ilość opadów</translation>
    </message>
    <message>
        <source>Wind (arrow: where it blows to)</source>
        <extracomment>HOURLY.KEY_WIND value</extracomment>
        <translation>Wiatr (strzałka: dokąd wieje)</translation>
    </message>
</context>
<context>
    <name>Hourly forecast</name>
    <message>
        <source>Sun</source>
        <extracomment>A short weekday name (Sunday) under the chart&apos;s hours</extracomment>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>Marks the present moment on the chart</extracomment>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>, feels like %1</source>
        <extracomment>%1 is a temperature with its unit</extracomment>
        <translation>, odczuwalna %1</translation>
    </message>
    <message>
        <source>; precipitation %1</source>
        <extracomment>%1 is the chance of precipitation (&quot;20 %&quot;)</extracomment>
        <translation>; szansa opadów %1</translation>
    </message>
    <message>
        <source>; wind %1</source>
        <extracomment>%1 is a wind speed with its unit</extracomment>
        <translation>; wiatr %1</translation>
    </message>
    <message>
        <source> from the %1</source>
        <extracomment>%1 is an abbreviated wind direction (&quot;NW&quot;)</extracomment>
        <translation> z kierunku %1</translation>
    </message>
    <message>
        <source>, gusts %1</source>
        <extracomment>%1 is a wind speed with its unit</extracomment>
        <translation>, porywy %1</translation>
    </message>
    <message>
        <source>; dew point %1</source>
        <extracomment>%1 is a temperature with its unit</extracomment>
        <translation>; punkt rosy %1</translation>
    </message>
    <message>
        <source>, humidity %1</source>
        <extracomment>%1 is the relative humidity (&quot;43 %&quot;)</extracomment>
        <translation>, wilgotność %1</translation>
    </message>
    <message>
        <source>Next 48 hours for %1</source>
        <extracomment>%1 is the place (&quot;Boston, MA&quot;)</extracomment>
        <translation>Najbliższe 48 godzin: %1</translation>
    </message>
    <message>
        <source>Next 48 hours</source>
        <translation>Najbliższe 48 godzin</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <extracomment>%1 names where the forecast comes from, as the data service names it</extracomment>
        <translation>Źródło: %1</translation>
    </message>
    <message>
        <source>No hourly forecast has arrived yet.</source>
        <translation>Prognoza godzinowa jeszcze nie dotarła.</translation>
    </message>
    <message>
        <source>Hourly forecast chart: temperature and feels-like lines, chance and amount of precipitation as bars, wind speed and direction. The left and right arrow keys choose an hour.</source>
        <translation>Wykres prognozy godzinowej: linie temperatury i temperatury odczuwalnej, szansa i ilość opadów jako słupki, prędkość i kierunek wiatru. Klawisze strzałek w lewo i w prawo wybierają godzinę.</translation>
    </message>
</context>
<context>
    <name>ICONSELECT</name>
    <message>
        <source>Icons</source>
        <extracomment>ICONSELECT title</extracomment>
        <translation>Ikony</translation>
    </message>
</context>
<context>
    <name>LIST</name>
    <message>
        <source>Search Results</source>
        <extracomment>LIST title</extracomment>
        <translation>Wyniki wyszukiwania</translation>
    </message>
    <message>
        <source>Several places match. Choose one:</source>
        <extracomment>LIST.HEADING value</extracomment>
        <translation>Pasuje kilka miejsc. Wybierz jedno:</translation>
    </message>
    <message>
        <source>Matching places</source>
        <extracomment>LIST.CANDIDATES spoken</extracomment>
        <translation>Pasujące miejsca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>LIST.CANCEL label</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>LIST.OK label</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LIVE</name>
    <message>
        <source>Station</source>
        <extracomment>LIVE.STATION_LIST spoken</extracomment>
        <translation>Stacja</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>LIVE.BUSY tooltip</extracomment>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Temperature gauge</source>
        <extracomment>LIVE.TEMP_GAUGE spoken</extracomment>
        <translation>Wskaźnik temperatury</translation>
    </message>
    <message>
        <source>Wind Chill:</source>
        <extracomment>LIVE.CHILL_HEAT_LABEL value</extracomment>
        <translation>Chłód wiatru:</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <extracomment>LIVE.HUMIDITY_LABEL value</extracomment>
        <translation>Wilgotność:</translation>
    </message>
    <message>
        <source>Dew Point:</source>
        <extracomment>LIVE.DEWPOINT_LABEL value</extracomment>
        <translation>Punkt rosy:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <extracomment>LIVE.PRESSURE_LABEL value</extracomment>
        <translation>Ciśnienie:</translation>
    </message>
    <message>
        <source>Rain Rate:</source>
        <extracomment>LIVE.RAIN_RATE_LABEL value</extracomment>
        <translation>Opad:</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <extracomment>LIVE.WIND_DIAL spoken</extracomment>
        <translation>Kierunek wiatru</translation>
    </message>
    <message>
        <source>Wind:</source>
        <extracomment>LIVE.WIND_LABEL value</extracomment>
        <translation>Wiatr:</translation>
    </message>
    <message>
        <source>Gust:</source>
        <extracomment>LIVE.GUST_LABEL value</extracomment>
        <translation>Porywy:</translation>
    </message>
    <message>
        <source>Station page:</source>
        <extracomment>LIVE.LINK_LABEL value</extracomment>
        <translation>Strona stacji:</translation>
    </message>
    <message>
        <source>Choose a favourite to show its place</source>
        <extracomment>LIVE.FAVORITES tooltip</extracomment>
        <translation>Wybierz pozycję z ulubionych, aby pokazać jej miejsce</translation>
    </message>
    <message>
        <source>Favorites</source>
        <extracomment>LIVE.FAVORITES spoken</extracomment>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>LIVE.FAVORITES item</extracomment>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Sunrise:</source>
        <extracomment>LIVE.SUNRISE_LABEL value</extracomment>
        <translation>Wschód:</translation>
    </message>
    <message>
        <source>Sunset:</source>
        <extracomment>LIVE.SUNSET_LABEL value</extracomment>
        <translation>Zachód:</translation>
    </message>
    <message>
        <source>Moonrise:</source>
        <extracomment>LIVE.MOONRISE_LABEL value</extracomment>
        <translation>Wschód księżyca:</translation>
    </message>
    <message>
        <source>Moonset:</source>
        <extracomment>LIVE.MOONSET_LABEL value</extracomment>
        <translation>Zachód księżyca:</translation>
    </message>
    <message>
        <source>Moon age (days):</source>
        <extracomment>LIVE.MOON_AGE_LABEL value</extracomment>
        <translation>Wiek księżyca (d):</translation>
    </message>
    <message>
        <source>Illuminated:</source>
        <extracomment>LIVE.ILLUMINATION_LABEL value</extracomment>
        <translation>Oświetlenie:</translation>
    </message>
    <message>
        <source>Almanac</source>
        <extracomment>LIVE.ALMANAC_HEADING value</extracomment>
        <translation>Almanach</translation>
    </message>
    <message>
        <source>Normal high:</source>
        <extracomment>LIVE.AVERAGE_HIGH_LABEL value</extracomment>
        <translation>Norma maks.:</translation>
    </message>
    <message>
        <source>Normal low:</source>
        <extracomment>LIVE.AVERAGE_LOW_LABEL value</extracomment>
        <translation>Norma min.:</translation>
    </message>
    <message>
        <source>Record high:</source>
        <extracomment>LIVE.RECORD_HIGH_LABEL value</extracomment>
        <translation>Rekord maks.:</translation>
    </message>
    <message>
        <source>  in the year:</source>
        <extracomment>LIVE.RECORD_HIGH_YEAR_LABEL value
----------
LIVE.RECORD_LOW_YEAR_LABEL value</extracomment>
        <translation>  w roku:</translation>
    </message>
    <message>
        <source>Record low:</source>
        <extracomment>LIVE.RECORD_LOW_LABEL value</extracomment>
        <translation>Rekord min.:</translation>
    </message>
    <message>
        <source>Rain this month:</source>
        <extracomment>LIVE.MONTH_PRECIP_LABEL value</extracomment>
        <translation>Opady w m-cu:</translation>
    </message>
    <message>
        <source>Rain this year:</source>
        <extracomment>LIVE.YEAR_PRECIP_LABEL value</extracomment>
        <translation>Opady w roku:</translation>
    </message>
    <message>
        <source>International stations</source>
        <extracomment>LIVE.INTERNATIONAL label</extracomment>
        <translation>Stacje międzynarodowe</translation>
    </message>
    <message>
        <source>Find Weather...</source>
        <extracomment>LIVE.FIND label</extracomment>
        <translation>Znajdź pogodę...</translation>
    </message>
    <message>
        <source>Go Home</source>
        <extracomment>LIVE.GO_HOME label</extracomment>
        <translation>Do domu</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <extracomment>LIVE.ADD_FAVORITE label</extracomment>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Keep the station shown as a favourite</source>
        <extracomment>LIVE.ADD_FAVORITE tooltip</extracomment>
        <translation>Zachowaj wyświetlaną stację w ulubionych</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>LIVE.REMOVE_FAVORITE label</extracomment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove the favourite chosen in the list</source>
        <extracomment>LIVE.REMOVE_FAVORITE tooltip</extracomment>
        <translation>Usuń z ulubionych pozycję wybraną na liście</translation>
    </message>
    <message>
        <source>Station history</source>
        <extracomment>LIVE.HISTORY_LINK label</extracomment>
        <translation>Historia stacji</translation>
    </message>
    <message>
        <source>Forecast page</source>
        <extracomment>LIVE.FORECAST_LINK label</extracomment>
        <translation>Prognoza</translation>
    </message>
    <message>
        <source>Sky chart</source>
        <extracomment>LIVE.STAR_LINK label</extracomment>
        <translation>Mapa nieba</translation>
    </message>
    <message>
        <source>Station&apos;s site</source>
        <extracomment>LIVE.SPONSOR_LINK label</extracomment>
        <translation>Witryna stacji</translation>
    </message>
    <message>
        <source>FAQ</source>
        <extracomment>LIVE.FAQ_LINK label</extracomment>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>LIVE.CONDITION_CAPTION value</extracomment>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Current condition</source>
        <extracomment>LIVE.CONDITION_PICTURE spoken</extracomment>
        <translation>Bieżące warunki</translation>
    </message>
    <message>
        <source>Five-day forecast</source>
        <extracomment>LIVE.FORECAST_HEADING value</extracomment>
        <translation>Prognoza pięciodniowa</translation>
    </message>
    <message>
        <source>Forecast and conditions from the weather data service</source>
        <extracomment>LIVE.CREDITS value</extracomment>
        <translation>Prognoza i warunki z serwisu danych pogodowych</translation>
    </message>
    <message>
        <source>Forecast day 1</source>
        <extracomment>LIVE.DAY_PICTURE_1 spoken</extracomment>
        <translation>Prognoza, dzień 1</translation>
    </message>
    <message>
        <source>Forecast day 2</source>
        <extracomment>LIVE.DAY_PICTURE_2 spoken</extracomment>
        <translation>Prognoza, dzień 2</translation>
    </message>
    <message>
        <source>Forecast day 3</source>
        <extracomment>LIVE.DAY_PICTURE_3 spoken</extracomment>
        <translation>Prognoza, dzień 3</translation>
    </message>
    <message>
        <source>Forecast day 4</source>
        <extracomment>LIVE.DAY_PICTURE_4 spoken</extracomment>
        <translation>Prognoza, dzień 4</translation>
    </message>
    <message>
        <source>Forecast day 5</source>
        <extracomment>LIVE.DAY_PICTURE_5 spoken</extracomment>
        <translation>Prognoza, dzień 5</translation>
    </message>
    <message>
        <source>Shop</source>
        <extracomment>LIVE.BUY label</extracomment>
        <translation>Sklep</translation>
    </message>
    <message>
        <source>Heat Index:</source>
        <extracomment>LIVE.CHILL_HEAT_LABEL value from 65 °F on, in the place of &quot;Wind Chill:&quot;</extracomment>
        <translation>Indeks ciepła:</translation>
    </message>
</context>
<context>
    <name>LOGO</name>
    <message>
        <source>Logo</source>
        <extracomment>LOGO.VIEW spoken</extracomment>
        <translation>Logo</translation>
    </message>
</context>
<context>
    <name>Live view</name>
    <message>
        <source>Almanac: %1</source>
        <extracomment>%1 names where the almanac&apos;s values come from (&quot;ERA5 reanalysis&quot;)</extracomment>
        <translation>Almanach: %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>A sunrise, sunset, moonrise or moonset that does not happen on this day</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Calm</source>
        <extracomment>The wind speed when there is no wind</extracomment>
        <translation>Cisza</translation>
    </message>
    <message>
        <source>Updated at: %1 %2</source>
        <extracomment>%1 is the observation&apos;s time, %2 its date</extracomment>
        <translation>Aktualizacja: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Observed %n minutes ago</source>
        <extracomment>The tooltip of a live value that has not been observed anew; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>Odczyt sprzed %n minuty</numerusform>
            <numerusform>Odczyt sprzed %n minut</numerusform>
            <numerusform>Odczyt sprzed %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Observed %n hours ago</source>
        <extracomment>The tooltip of a live value that has not been observed anew; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>Odczyt sprzed %n godziny</numerusform>
            <numerusform>Odczyt sprzed %n godzin</numerusform>
            <numerusform>Odczyt sprzed %n godzin</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Location settings</name>
    <message>
        <source>Home Location</source>
        <translation>Lokalizacja domowa</translation>
    </message>
    <message>
        <source>Home location not defined. Please enter a location.</source>
        <translation>Nie ustawiono lokalizacji domowej. Wprowadź lokalizację.</translation>
    </message>
    <message>
        <source>Lock Long/Lat</source>
        <translation>Blokada współrzędnych</translation>
    </message>
    <message>
        <source>Locking the Longitude and Latitude allows you to enter your exact longitude and latitude. Otherwise, the program will calculate it for you.
Entering a zip code provides a more accurate long. and lat. then entering a city and state, since cities can contain several zip codes.</source>
        <translation>Zablokowanie długości i szerokości geograficznej pozwala wpisać dokładne współrzędne. W przeciwnym razie program obliczy je sam.
Kod pocztowy daje dokładniejsze współrzędne niż miasto i stan, ponieważ miasto może mieć kilka kodów pocztowych.</translation>
    </message>
    <message>
        <source>Station Location</source>
        <translation>Położenie stacji</translation>
    </message>
    <message>
        <source>Enter your location information</source>
        <translation>Wprowadź dane swojej lokalizacji</translation>
    </message>
</context>
<context>
    <name>MAPS</name>
    <message>
        <source>Maps</source>
        <extracomment>MAPS.HEADING value</extracomment>
        <translation>Mapy</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>MAPS.COUNTRY_LABEL value</extracomment>
        <translation>Kraj:</translation>
    </message>
    <message>
        <source>United States</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Stany Zjednoczone</translation>
    </message>
    <message>
        <source>Canada</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Mexico</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Meksyk</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Wielka Brytania</translation>
    </message>
    <message>
        <source>Ireland</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Irlandia</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Francja</translation>
    </message>
    <message>
        <source>Germany</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Niemcy</translation>
    </message>
    <message>
        <source>Spain</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Hiszpania</translation>
    </message>
    <message>
        <source>Italy</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Włochy</translation>
    </message>
    <message>
        <source>Japan</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Japonia</translation>
    </message>
    <message>
        <source>Australia</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Region:</source>
        <extracomment>MAPS.REGION_LABEL value</extracomment>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Whole country</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Cały kraj</translation>
    </message>
    <message>
        <source>Alaska</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Alaska</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Hawaje</translation>
    </message>
    <message>
        <source>Northeast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Północny wschód</translation>
    </message>
    <message>
        <source>Mid-Atlantic</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Środkowy Atlantyk</translation>
    </message>
    <message>
        <source>Southeast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Południowy wschód</translation>
    </message>
    <message>
        <source>Midwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Środkowy Zachód</translation>
    </message>
    <message>
        <source>Central Plains</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Równiny Centralne</translation>
    </message>
    <message>
        <source>Southern Plains</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Równiny Południowe</translation>
    </message>
    <message>
        <source>Northern Rockies</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Północne Góry Skaliste</translation>
    </message>
    <message>
        <source>Southwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Południowy zachód</translation>
    </message>
    <message>
        <source>Northwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Północny zachód</translation>
    </message>
    <message>
        <source>Pacific Coast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Wybrzeże Pacyfiku</translation>
    </message>
    <message>
        <source>Map:</source>
        <extracomment>MAPS.MAP_TYPE_LABEL value</extracomment>
        <translation>Mapa:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Windchill</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Chłód wiatru</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Indeks ciepła</translation>
    </message>
    <message>
        <source>Humidity</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>Dew Point</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Punkt rosy</translation>
    </message>
    <message>
        <source>UV</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>UV</translation>
    </message>
    <message>
        <source>Wind</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Wiatr</translation>
    </message>
    <message>
        <source>Jet Stream</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Prąd strumieniowy</translation>
    </message>
    <message>
        <source>Radar</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Widzialność</translation>
    </message>
    <message>
        <source>Visibility Sat</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Satelita (widzialne)</translation>
    </message>
    <message>
        <source>Infrared Sat</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Satelita (podczerwień)</translation>
    </message>
    <message>
        <source>Fronts</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Fronty</translation>
    </message>
    <message>
        <source>Snow</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Śnieg</translation>
    </message>
    <message>
        <source>Air Quality</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Jakość powietrza</translation>
    </message>
    <message>
        <source>Flu</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Grypa</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>MAPS.ANIMATE label</extracomment>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>More maps...</source>
        <extracomment>MAPS.LINK label</extracomment>
        <translation>Więcej map...</translation>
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
        <translation>Numer widoku</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>MENU menu</extracomment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Location Settings...</source>
        <extracomment>MENU menu item LOCATION</extracomment>
        <translation>Ustawienia &amp;lokalizacji...</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <extracomment>MENU menu item UNITS</extracomment>
        <translation>&amp;Jednostki...</translation>
    </message>
    <message>
        <source>&amp;CSV Data Log...</source>
        <extracomment>MENU menu item CSV</extracomment>
        <translation>Dziennik danych &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Program Options...</source>
        <extracomment>MENU menu item PROGRAM</extracomment>
        <translation>&amp;Opcje programu...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>MENU menu item EXIT</extracomment>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>MENU menu</extracomment>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>MENU menu item REFRESH</extracomment>
        <translation>&amp;Odśwież</translation>
    </message>
    <message>
        <source>Neighborhood Weather &amp;Live!</source>
        <extracomment>MENU menu item LIVE</extracomment>
        <translation>&amp;Pogoda w okolicy na żywo!</translation>
    </message>
    <message>
        <source>Neighborhood &amp;Corvana</source>
        <extracomment>MENU menu item NEIGHBORHOOD</extracomment>
        <translation>&amp;Corvana w okolicy</translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <extracomment>MENU menu item MAPS</extracomment>
        <translation>&amp;Mapy</translation>
    </message>
    <message>
        <source>Local Ra&amp;dar Maps (US)</source>
        <extracomment>MENU menu item RADAR</extracomment>
        <translation>Lokalne mapy &amp;radarowe (USA)</translation>
    </message>
    <message>
        <source>Local Weather &amp;Advisories (US)</source>
        <extracomment>MENU menu item WARNINGS</extracomment>
        <translation>&amp;Lokalne ostrzeżenia pogodowe (USA)</translation>
    </message>
    <message>
        <source>&amp;Weather Advisories (US)</source>
        <extracomment>MENU menu item ALERTS</extracomment>
        <translation>O&amp;strzeżenia pogodowe (USA)</translation>
    </message>
    <message>
        <source>Alarm&amp;s</source>
        <extracomment>MENU menu item ALARMS</extracomment>
        <translation>&amp;Alarmy</translation>
    </message>
    <message>
        <source>&amp;Hourly Forecast</source>
        <extracomment>MENU menu item HOURLY</extracomment>
        <translation>Prognoza &amp;godzinowa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>MENU menu</extracomment>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About Pelu...</source>
        <extracomment>MENU menu item ABOUT</extracomment>
        <translation>&amp;O programie Pelu...</translation>
    </message>
    <message>
        <source>Visit &amp;korvale.example</source>
        <extracomment>MENU menu item KORVALE</extracomment>
        <translation>Odwiedź &amp;korvale.example</translation>
    </message>
    <message>
        <source>Visit &amp;skyledger.example</source>
        <extracomment>MENU menu item SKYLEDGER</extracomment>
        <translation>Odwiedź &amp;skyledger.example</translation>
    </message>
</context>
<context>
    <name>Maps</name>
    <message>
        <source>Animation</source>
        <extracomment>A message&apos;s title</extracomment>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Animation Feature not available</source>
        <translation>Animacja jest niedostępna</translation>
    </message>
    <message>
        <source>%1 map, %2</source>
        <extracomment>A map picture&apos;s name for screen readers: %1 is its kind (&quot;Temperature&quot;), %2 the country or region</extracomment>
        <translation>Mapa: %1, %2</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <extracomment>Under a map picture; %1 names who made it, as the data service names it</extracomment>
        <translation>Obraz: %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Restore Default Settings</source>
        <translation>Przywracanie ustawień domyślnych</translation>
    </message>
    <message>
        <source>Are you sure you wish to restore your default settings
(you will lose all of your settings)?</source>
        <translation>Czy na pewno przywrócić ustawienia domyślne
(wszystkie obecne ustawienia zostaną utracone)?</translation>
    </message>
    <message>
        <source>Program Shutdown</source>
        <translation>Zamykanie programu</translation>
    </message>
    <message>
        <source>%1 will now close.
Please restart for changes to take effect</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Program %1 zostanie teraz zamknięty.
Uruchom go ponownie, aby zmiany zaczęły obowiązywać</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 and %2 are folders</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>The support files can not be found. Pelu needs menu.uir and the data, icons and sounds folders either in the folder of its executable (as in the build folder) or in %1 relative to that folder, where an installed Pelu finds them by itself (for example /usr/share/pelu for /usr/bin/pelu). Install Pelu again, or run it from the build folder.

Looked in %2.</source>
        <extracomment>%1 is the support folder&apos;s place relative to the program&apos;s folder (&quot;../share/pelu&quot;), %2 the folders looked in</extracomment>
        <translation>Nie można znaleźć plików pomocniczych. Pelu potrzebuje pliku menu.uir oraz folderów data, icons i sounds w folderze swojego pliku wykonywalnego (jak w folderze kompilacji) albo w %1 względem tego folderu, gdzie zainstalowany Pelu sam je znajduje (na przykład /usr/share/pelu dla /usr/bin/pelu). Zainstaluj Pelu ponownie albo uruchom go z folderu kompilacji.

Sprawdzone miejsca: %2.</translation>
    </message>
    <message>
        <source>Support File Error</source>
        <translation>Błąd plików pomocniczych</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Błąd pliku</translation>
    </message>
    <message>
        <source>Pelu could not save its files in %1. The disk may be full or the folder read-only. The last saved files are kept and shown until saving works again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>Pelu nie może zapisać swoich plików w %1. Dysk może być pełny albo folder tylko do odczytu. Ostatnio zapisane pliki zostają zachowane i są wyświetlane, dopóki zapis znów nie zadziała.</translation>
    </message>
</context>
<context>
    <name>NET</name>
    <message>
        <source>Neighborhood stations</source>
        <extracomment>NET.TABLE spoken</extracomment>
        <translation>Stacje w okolicy</translation>
    </message>
    <message>
        <source>Updating the station table...</source>
        <extracomment>NET.REBUILDING value</extracomment>
        <translation>Aktualizowanie tabeli stacji...</translation>
    </message>
    <message>
        <source>Station</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Stacja</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Czas</translation>
    </message>
    <message>
        <source>City</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Miasto</translation>
    </message>
    <message>
        <source>Distance</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Odl.</translation>
    </message>
    <message>
        <source>Temp</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Dew Pt</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Pkt rosy</translation>
    </message>
    <message>
        <source>Humidity</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Wilgotn.</translation>
    </message>
    <message>
        <source>Wind Dir</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Wind</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Wiatr</translation>
    </message>
    <message>
        <source>Gust</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Poryw</translation>
    </message>
    <message>
        <source>Pressure</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Ciśn.</translation>
    </message>
    <message>
        <source>Rain</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Opad</translation>
    </message>
</context>
<context>
    <name>PROGRAM</name>
    <message>
        <source>Program Options</source>
        <extracomment>PROGRAM title</extracomment>
        <translation>Opcje programu</translation>
    </message>
    <message>
        <source>Update interval</source>
        <extracomment>PROGRAM.UPDATE_TIMER label</extracomment>
        <translation>Odstęp aktualizacji</translation>
    </message>
    <message>
        <source>Real time</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>Czas rzeczywisty</translation>
    </message>
    <message>
        <source>1 minute</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>1 minuta</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>2 minuty</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>5 minut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>15 minut</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>60 minut</translation>
    </message>
    <message>
        <source>Update interval:</source>
        <extracomment>PROGRAM.UPDATE_LABEL value</extracomment>
        <translation>Odstęp aktualizacji:</translation>
    </message>
    <message>
        <source>Start hidden (tray only)</source>
        <extracomment>PROGRAM.START_HIDDEN label</extracomment>
        <translation>Uruchamiaj ukryty (tylko w zasobniku)</translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <extracomment>PROGRAM.RUN_STARTUP label</extracomment>
        <translation>Uruchamiaj razem z sesją pulpitu</translation>
    </message>
    <message>
        <source>Show the temperature balloon</source>
        <extracomment>PROGRAM.BALLOON_SW label</extracomment>
        <translation>Pokazuj dymek z temperaturą</translation>
    </message>
    <message>
        <source>Keep the balloon on top</source>
        <extracomment>PROGRAM.BALLOON_TOP label</extracomment>
        <translation>Dymek zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Data service (addresses without a trailing /):</source>
        <extracomment>PROGRAM.SERVICE_LABEL value</extracomment>
        <translation>Serwis danych (adresy bez końcowego /):</translation>
    </message>
    <message>
        <source>Feeds:</source>
        <extracomment>PROGRAM.FEED_HOST_LABEL value</extracomment>
        <translation>Kanały:</translation>
    </message>
    <message>
        <source>Map images:</source>
        <extracomment>PROGRAM.MAP_HOST_LABEL value</extracomment>
        <translation>Obrazy map:</translation>
    </message>
    <message>
        <source>Radar images:</source>
        <extracomment>PROGRAM.RADAR_HOST_LABEL value</extracomment>
        <translation>Obrazy radaru:</translation>
    </message>
    <message>
        <source>Icons:</source>
        <extracomment>PROGRAM.ICON_HOST_LABEL value</extracomment>
        <translation>Ikony:</translation>
    </message>
    <message>
        <source>Maker&apos;s site:</source>
        <extracomment>PROGRAM.MAKER_SITE_LABEL value</extracomment>
        <translation>Strona twórcy:</translation>
    </message>
    <message>
        <source>Map service:</source>
        <extracomment>PROGRAM.MAP_SERVICE_LABEL value</extracomment>
        <translation>Serwis map:</translation>
    </message>
    <message>
        <source>Restore Defaults...</source>
        <extracomment>PROGRAM.RESTORE label</extracomment>
        <translation>Przywróć domyślne...</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>PROGRAM.CLOSE label</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Notify on the desktop</source>
        <extracomment>PROGRAM.NOTIFY label</extracomment>
        <translation>Powiadomienia na pulpicie</translation>
    </message>
    <message>
        <source>One notification when the advisory level rises or an alarm starts</source>
        <extracomment>PROGRAM.NOTIFY tooltip</extracomment>
        <translation>Jedno powiadomienie, gdy wzrośnie poziom ostrzeżenia lub włączy się alarm</translation>
    </message>
    <message>
        <source>Closing the window</source>
        <extracomment>PROGRAM.CLOSE_ACTION label</extracomment>
        <translation>Zamknięcie okna</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Minimizes it</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>Minimalizuje je</translation>
    </message>
    <message>
        <source>Ends Pelu</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>Kończy Pelu</translation>
    </message>
    <message>
        <source>Closing the window:</source>
        <extracomment>PROGRAM.CLOSE_ACTION_LABEL value</extracomment>
        <translation>Zamknięcie okna:</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>PROGRAM.LANGUAGE label</extracomment>
        <translation>Język</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <extracomment>PROGRAM.LANGUAGE tooltip</extracomment>
        <translation>Działa od następnego uruchomienia</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>PROGRAM.LANGUAGE item</extracomment>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>PROGRAM.LANGUAGE_LABEL value</extracomment>
        <translation>Język:</translation>
    </message>
</context>
<context>
    <name>Program options</name>
    <message>
        <source>A system tray is present: closing the window keeps Pelu in the tray.</source>
        <translation>Jest zasobnik systemowy: zamknięcie okna pozostawia Pelu w zasobniku.</translation>
    </message>
    <message>
        <source>Closing the window minimizes Pelu.</source>
        <translation>Zamknięcie okna minimalizuje Pelu.</translation>
    </message>
    <message>
        <source>No system tray: closing the window minimizes Pelu.</source>
        <translation>Brak zasobnika systemowego: zamknięcie okna minimalizuje Pelu.</translation>
    </message>
    <message>
        <source>Closing the window ends Pelu (as File &gt; Exit does).</source>
        <extracomment>&quot;File &gt; Exit&quot; names the main window&apos;s File menu and its Exit item</extracomment>
        <translation>Zamknięcie okna kończy Pelu (jak Plik &gt; Zakończ).</translation>
    </message>
    <message>
        <source>No system tray, and this desktop keeps no minimized windows: closing the window ends Pelu (as File &gt; Exit does).</source>
        <extracomment>&quot;File &gt; Exit&quot; names the main window&apos;s File menu and its Exit item</extracomment>
        <translation>Brak zasobnika systemowego, a ten pulpit nie przechowuje zminimalizowanych okien: zamknięcie okna kończy Pelu (jak Plik &gt; Zakończ).</translation>
    </message>
</context>
<context>
    <name>RADAR</name>
    <message>
        <source>Local Radar</source>
        <extracomment>RADAR.HEADING value</extracomment>
        <translation>Radar lokalny</translation>
    </message>
    <message>
        <source>Show:</source>
        <extracomment>RADAR.RADAR_LABEL value</extracomment>
        <translation>Pokaż:</translation>
    </message>
    <message>
        <source>Station radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Radar stacji</translation>
    </message>
    <message>
        <source>Regional radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Radar regionalny</translation>
    </message>
    <message>
        <source>National radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Radar krajowy</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>RADAR.ANIMATE label</extracomment>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Radar station:</source>
        <extracomment>RADAR.STATION_LABEL value</extracomment>
        <translation>Stacja radarowa:</translation>
    </message>
    <message>
        <source>Radar region:</source>
        <extracomment>RADAR.REGION_LABEL value</extracomment>
        <translation>Region radaru:</translation>
    </message>
    <message>
        <source>Radar maps...</source>
        <extracomment>RADAR.LINK label</extracomment>
        <translation>Mapy radarowe...</translation>
    </message>
    <message>
        <source>Radar help</source>
        <extracomment>RADAR.FAQ label</extracomment>
        <translation>Pomoc do radaru</translation>
    </message>
</context>
<context>
    <name>RLOGO</name>
    <message>
        <source>Sponsor</source>
        <extracomment>RLOGO.VIEW spoken</extracomment>
        <translation>Sponsor</translation>
    </message>
</context>
<context>
    <name>SETTINGS</name>
    <message>
        <source>Location Settings</source>
        <extracomment>SETTINGS title</extracomment>
        <translation>Ustawienia lokalizacji</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>SETTINGS.CITY_LABEL value</extracomment>
        <translation>Miasto:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>SETTINGS.STATE_LABEL value</extracomment>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Zip code:</source>
        <extracomment>SETTINGS.ZIP_LABEL value</extracomment>
        <translation>Kod pocztowy:</translation>
    </message>
    <message>
        <source>WMO station:</source>
        <extracomment>SETTINGS.INTERNATIONAL_LABEL value</extracomment>
        <translation>Stacja WMO:</translation>
    </message>
    <message>
        <source>Lock longitude and latitude</source>
        <extracomment>SETTINGS.LOCK label</extracomment>
        <translation>Zablokuj długość i szerokość geograficzną</translation>
    </message>
    <message>
        <source>Help on locking the position</source>
        <extracomment>SETTINGS.LOCK_HELP spoken</extracomment>
        <translation>Pomoc do blokowania położenia</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <extracomment>SETTINGS.LON_LABEL value</extracomment>
        <translation>Długość geogr.:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <extracomment>SETTINGS.LAT_LABEL value</extracomment>
        <translation>Szerokość geogr.:</translation>
    </message>
    <message>
        <source>Update Location</source>
        <extracomment>SETTINGS.UPDATE label</extracomment>
        <translation>Aktualizuj lokalizację</translation>
    </message>
    <message>
        <source>Find weather:</source>
        <extracomment>SETTINGS.SEARCH_LABEL value</extracomment>
        <translation>Znajdź pogodę:</translation>
    </message>
    <message>
        <source>Find...</source>
        <extracomment>SETTINGS.FIND label</extracomment>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <source>Go Home</source>
        <extracomment>SETTINGS.GO_HOME label</extracomment>
        <translation>Do domu</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>SETTINGS.CLOSE label</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>STATUS</name>
    <message>
        <source>Advisories</source>
        <extracomment>STATUS.WARNING_PICTURE tooltip</extracomment>
        <translation>Ostrzeżenia</translation>
    </message>
    <message>
        <source>Advisory level 0</source>
        <extracomment>STATUS.WARNING_PICTURE spoken</extracomment>
        <translation>Poziom ostrzeżenia 0</translation>
    </message>
    <message>
        <source>No Advisories</source>
        <extracomment>STATUS.WARNING_TEXT value</extracomment>
        <translation>Brak ostrzeżeń</translation>
    </message>
    <message>
        <source>Alarms</source>
        <extracomment>STATUS.ALARM_PICTURE tooltip</extracomment>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source>No alarm</source>
        <extracomment>STATUS.ALARM_PICTURE spoken</extracomment>
        <translation>Brak alarmu</translation>
    </message>
    <message>
        <source>No Alarms</source>
        <extracomment>STATUS.ALARM_TEXT value</extracomment>
        <translation>Brak alarmów</translation>
    </message>
    <message>
        <source>About this program and its upgrade</source>
        <extracomment>STATUS.NEW_VERSION tooltip</extracomment>
        <translation>O programie i jego uaktualnieniu</translation>
    </message>
    <message>
        <source>Loading pages</source>
        <extracomment>STATUS.OVERALL_PROGRESS tooltip</extracomment>
        <translation>Wczytywanie stron</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>on</source>
        <extracomment>What a screen reader says after the name of a lamp that is lit</extracomment>
        <translation>świeci</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>What a screen reader says after the name of a lamp that is not lit</extracomment>
        <translation>nie świeci</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Find Weather</source>
        <translation>Znajdź pogodę</translation>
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
        <translation>Znajdź pogodę dla dowolnego
miasta, stanu, kodu pocztowego,
kodu lotniska lub kraju
Przykłady:
Phoenix, AZ
85048
KPHX
United Kingdom</translation>
    </message>
    <message>
        <source>City Error</source>
        <translation>Błąd miasta</translation>
    </message>
    <message>
        <source>Location not found. Select another city...</source>
        <translation>Nie znaleziono lokalizacji. Wybierz inne miasto...</translation>
    </message>
    <message>
        <source>Region Error</source>
        <translation>Błąd regionu</translation>
    </message>
    <message>
        <source>Location not specific enough for search. Select a specific city...</source>
        <translation>Lokalizacja jest zbyt ogólna do wyszukiwania. Wybierz konkretne miasto...</translation>
    </message>
</context>
<context>
    <name>Single copy</name>
    <message>
        <source>Pelu Is Already Running</source>
        <translation>Pelu już działa</translation>
    </message>
    <message>
        <source>no private runtime folder for its socket</source>
        <translation>brak prywatnego folderu uruchomieniowego na jego gniazdo</translation>
    </message>
    <message>
        <source>its socket %1: %2</source>
        <extracomment>%1 is the socket&apos;s file, %2 the system&apos;s reason</extracomment>
        <translation>jego gniazdo %1: %2</translation>
    </message>
    <message>
        <source>sending the request: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>wysyłanie żądania: %1</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <extracomment>%1 is a number of seconds (5)</extracomment>
        <translation>nie odpowiedział w ciągu %1 s</translation>
    </message>
    <message>
        <source>it refused the request</source>
        <translation>odrzucił żądanie</translation>
    </message>
    <message>
        <source>Pelu is already running for the data folder %1, but this start could not reach it: %2.

Two copies must not write the same settings and files: this one ends. Use the running Pelu, or end it and start Pelu again.</source>
        <extracomment>%1 is the data folder, %2 why the running copy could not be reached</extracomment>
        <translation>Pelu już działa dla folderu danych %1, ale ta kopia nie może się z nim połączyć: %2.

Dwie kopie nie mogą zapisywać tych samych ustawień i plików: ta zostanie zakończona. Użyj działającego Pelu albo zakończ go i uruchom Pelu ponownie.</translation>
    </message>
    <message>
        <source>Pelu is already running for the data folder %1 (process %2), but this start could not reach it: %3.

Two copies must not write the same settings and files: this one ends. Use the running Pelu, or end it and start Pelu again.</source>
        <extracomment>%1 is the data folder, %2 the running copy&apos;s process number, %3 why it could not be reached</extracomment>
        <translation>Pelu już działa dla folderu danych %1 (proces %2), ale ta kopia nie może się z nim połączyć: %3.

Dwie kopie nie mogą zapisywać tych samych ustawień i plików: ta zostanie zakończona. Użyj działającego Pelu albo zakończ go i uruchom Pelu ponownie.</translation>
    </message>
</context>
<context>
    <name>Status strip</name>
    <message>
        <source>the data service cannot be reached</source>
        <extracomment>Why an update failed, in &quot;Updates failing since %1 (%2)&quot;</extracomment>
        <translation>nie można połączyć się z serwisem danych</translation>
    </message>
    <message>
        <source>the downloaded file cannot be saved</source>
        <translation>nie można zapisać pobranego pliku</translation>
    </message>
    <message>
        <source>the data service&apos;s answer is too large</source>
        <translation>odpowiedź serwisu danych jest za duża</translation>
    </message>
    <message>
        <source>the data service does not answer</source>
        <translation>serwis danych nie odpowiada</translation>
    </message>
    <message>
        <source>the data service sent an empty answer</source>
        <translation>serwis danych przesłał pustą odpowiedź</translation>
    </message>
    <message>
        <source>the data service&apos;s answer was cut off</source>
        <translation>odpowiedź serwisu danych została ucięta</translation>
    </message>
    <message>
        <source>the data service answered with error %1</source>
        <extracomment>%1 is the HTTP status code (404, 500, ...)</extracomment>
        <translation>serwis danych zwrócił błąd %1</translation>
    </message>
    <message>
        <source>no address to download</source>
        <translation>brak adresu do pobrania</translation>
    </message>
    <message>
        <source>The weather data service could not start: %1</source>
        <extracomment>%1 is the reason, as the system gives it (often in English)</extracomment>
        <translation>Nie udało się uruchomić serwisu danych pogodowych: %1</translation>
    </message>
    <message>
        <source>no network</source>
        <extracomment>Why the updates fail: this computer has no network</extracomment>
        <translation>brak sieci</translation>
    </message>
    <message>
        <source>Offline since %1</source>
        <extracomment>%1 is the time of the first failure</extracomment>
        <translation>Brak połączenia od %1</translation>
    </message>
    <message>
        <source>Updates failing since %1 (%2)</source>
        <extracomment>%1 is the time of the first failure, %2 why the updates fail</extracomment>
        <translation>Błąd aktualizacji od %1 (%2)</translation>
    </message>
    <message>
        <source>, showing data from %1</source>
        <extracomment>Added to &quot;Offline since %1&quot; and the like; %1 is the time of the last update</extracomment>
        <translation>, dane z %1</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is the time of the last update</extracomment>
        <translation>Zaktualizowano %1</translation>
    </message>
    <message>
        <source>Alarm on</source>
        <extracomment>The alarm indicator&apos;s name for screen readers</extracomment>
        <translation>Alarm aktywny</translation>
    </message>
    <message>
        <source>No alarm</source>
        <translation>Brak alarmu</translation>
    </message>
    <message>
        <source>Advisory level %1</source>
        <extracomment>The advisory indicator&apos;s name for screen readers; %1 is the level, 1 to 4</extracomment>
        <translation>Poziom ostrzeżenia %1</translation>
    </message>
    <message>
        <source>No advisories</source>
        <translation>Brak ostrzeżeń</translation>
    </message>
    <message>
        <source>Server Error. Please try again later.</source>
        <translation>Błąd serwera. Spróbuj ponownie później.</translation>
    </message>
    <message numerus="yes">
        <source>, %n minutes ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, %n minutę temu</numerusform>
            <numerusform>, %n minuty temu</numerusform>
            <numerusform>, %n minut temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n hours ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, %n godzinę temu</numerusform>
            <numerusform>, %n godziny temu</numerusform>
            <numerusform>, %n godzin temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n days ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, %n dzień temu</numerusform>
            <numerusform>, %n dni temu</numerusform>
            <numerusform>, %n dni temu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <extracomment>Why the weather data service did not start. %1 is the service&apos;s program file</extracomment>
        <translation>nie znaleziono %1</translation>
    </message>
    <message>
        <source>no pipe: %1</source>
        <extracomment>Why the weather data service did not start. %1 is the system&apos;s reason</extracomment>
        <translation>brak potoku: %1</translation>
    </message>
    <message>
        <source>cannot start a process: %1</source>
        <extracomment>Why the weather data service did not start. %1 is the system&apos;s reason</extracomment>
        <translation>nie można uruchomić procesu: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not begin to answer within %n seconds</source>
        <extracomment>Why the weather data service did not start. %n is a number of seconds</extracomment>
        <translation>
            <numerusform>nie zaczął odpowiadać w ciągu %n sekundy</numerusform>
            <numerusform>nie zaczął odpowiadać w ciągu %n sekund</numerusform>
            <numerusform>nie zaczął odpowiadać w ciągu %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>it ended at once</source>
        <extracomment>Why the weather data service did not start</extracomment>
        <translation>zakończył się od razu</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Your Location</source>
        <translation>Twoja lokalizacja</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Neighborhood Weather Live!</source>
        <translation>Pogoda w okolicy na żywo!</translation>
    </message>
    <message>
        <source>Neighborhood Corvana</source>
        <translation>Corvana w okolicy</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Mapy</translation>
    </message>
    <message>
        <source>Local Radar Maps (US)</source>
        <translation>Lokalne mapy radarowe (USA)</translation>
    </message>
    <message>
        <source>Local Weather Advisories (US)</source>
        <translation>Lokalne ostrzeżenia pogodowe (USA)</translation>
    </message>
    <message>
        <source>Weather Advisories (US)</source>
        <translation>Ostrzeżenia pogodowe (USA)</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Prognoza godzinowa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Odwiedź %1</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>What a screen reader calls the toolbar</extracomment>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>More tools</source>
        <extracomment>What a screen reader calls the toolbar&apos;s button for the tools with no room</extracomment>
        <translation>Więcej narzędzi</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Rain</source>
        <extracomment>What falls, at the start of the tray&apos;s outlook (&quot;Snow from 3 PM&quot;)</extracomment>
        <translation>Deszcz</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieg</translation>
    </message>
    <message>
        <source>Sleet</source>
        <translation>Deszcz ze śniegiem</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Burze</translation>
    </message>
    <message>
        <source>No precipitation expected in the next hour</source>
        <extracomment>The tray&apos;s outlook of the next hours</extracomment>
        <translation>Brak opadów w ciągu najbliższej godziny</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %2 the hour it starts (&quot;3 PM&quot;)</extracomment>
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %2 the hour it stops (&quot;3 PM&quot;)</extracomment>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>%1 for the next hour</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;)</extracomment>
        <translation>%1 przez najbliższą godzinę</translation>
    </message>
    <message>
        <source>Click - %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Kliknij – %1</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Zakończ %1</translation>
    </message>
    <message>
        <source>View Alarms</source>
        <translation>Pokaż alarmy</translation>
    </message>
    <message>
        <source>View US Advisories</source>
        <translation>Pokaż ostrzeżenia (USA)</translation>
    </message>
    <message>
        <source>View Local Advisories</source>
        <translation>Pokaż lokalne ostrzeżenia</translation>
    </message>
    <message>
        <source>View Local Radar</source>
        <translation>Pokaż radar lokalny</translation>
    </message>
    <message>
        <source>View Maps</source>
        <translation>Pokaż mapy</translation>
    </message>
    <message>
        <source>View Neighborhood Corvana</source>
        <translation>Pokaż Corvana w okolicy</translation>
    </message>
    <message>
        <source>View Neighborhood Weather Live!</source>
        <translation>Pokaż pogodę w okolicy na żywo!</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name: hides its window</extracomment>
        <translation>Ukryj %1</translation>
    </message>
    <message>
        <source>View %1</source>
        <extracomment>%1 is the program&apos;s name: shows its window</extracomment>
        <translation>Pokaż %1</translation>
    </message>
    <message>
        <source>Hide Menu</source>
        <translation>Ukryj menu</translation>
    </message>
    <message numerus="yes">
        <source>No precipitation expected in the next %n hours</source>
        <extracomment>The tray&apos;s outlook of the next hours; %n is a number of hours, 2 to 12</extracomment>
        <translation>
            <numerusform>Brak opadów w ciągu najbliższej %n godziny</numerusform>
            <numerusform>Brak opadów w ciągu najbliższych %n godzin</numerusform>
            <numerusform>Brak opadów w ciągu najbliższych %n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 for the next %n hours</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %n a number of hours, 2 to 48</extracomment>
        <translation>
            <numerusform>%1 przez najbliższą %n godzinę</numerusform>
            <numerusform>%1 przez najbliższe %n godziny</numerusform>
            <numerusform>%1 przez najbliższych %n godzin</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>miles</source>
        <translation>mili</translation>
    </message>
    <message>
        <source>kts</source>
        <extracomment>knots, the unit of wind speed</extracomment>
        <translation>kn</translation>
    </message>
</context>
<context>
    <name>WARNING</name>
    <message>
        <source>Local Weather Advisories (US)</source>
        <extracomment>WARNING.HEADING value</extracomment>
        <translation>Lokalne ostrzeżenia pogodowe (USA)</translation>
    </message>
    <message>
        <source>Severe weather page...</source>
        <extracomment>WARNING.SEVERE_LINK label</extracomment>
        <translation>Strona groźnej pogody...</translation>
    </message>
    <message>
        <source>Visit korvale...</source>
        <extracomment>WARNING.KORVALE_LINK label</extracomment>
        <translation>Odwiedź korvale...</translation>
    </message>
</context>
<context>
    <name>WEBMAP</name>
    <message>
        <source>Map</source>
        <extracomment>WEBMAP.VIEW spoken</extracomment>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Loading:</source>
        <extracomment>WEBMAP.PAGE_LABEL value</extracomment>
        <translation>Wczytywanie:</translation>
    </message>
    <message>
        <source>Loading the map</source>
        <extracomment>WEBMAP.PAGE_PROGRESS spoken</extracomment>
        <translation>Wczytywanie mapy</translation>
    </message>
</context>
<context>
    <name>Web view</name>
    <message>
        <source>the download library did not start</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>biblioteka pobierania nie uruchomiła się</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>zbyt wiele przekierowań</translation>
    </message>
    <message>
        <source>the host name is unknown</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>nieznana nazwa hosta</translation>
    </message>
    <message>
        <source>no answer (connection refused)</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>brak odpowiedzi (połączenie odrzucone)</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>brak odpowiedzi w wyznaczonym czasie</translation>
    </message>
    <message>
        <source>the connection was dropped</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>połączenie zostało zerwane</translation>
    </message>
    <message>
        <source>the address is not a web address</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>adres nie jest adresem internetowym</translation>
    </message>
    <message>
        <source>larger than the size limit</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>przekroczono limit rozmiaru</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <extracomment>Why a web view&apos;s page did not load; %1 is a whole number of megabytes</extracomment>
        <translation>rozmiar ponad %1 MB</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a web view&apos;s page did not load: its load was stopped</extracomment>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>HTTP error %1</source>
        <extracomment>Why a web view&apos;s page did not load; %1 is the web server&apos;s status code (404)</extracomment>
        <translation>błąd HTTP %1</translation>
    </message>
    <message>
        <source>Could not load the page from %1: %2.</source>
        <extracomment>%1 is the web server&apos;s name, %2 why the page did not load</extracomment>
        <translation>Nie można wczytać strony z %1: %2.</translation>
    </message>
    <message>
        <source>not a picture or a web page</source>
        <translation>to nie jest obraz ani strona internetowa</translation>
    </message>
</context>
<context>
    <name>Wind dial</name>
    <message>
        <source>N</source>
        <extracomment>The north mark on the wind direction dial: one letter</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>The east mark on the wind direction dial: one letter</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>The south mark on the wind direction dial: one letter</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>The west mark on the wind direction dial: one letter</extracomment>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>Wind direction</name>
    <message>
        <source>North</source>
        <extracomment>A wind direction; keep the abbreviations (NNE, ...) as short as these</extracomment>
        <translation>Północ</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>NNE</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>ENE</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Wschód</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>ESE</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>SSE</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Południe</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>SSW</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>WSW</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Zachód</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>WNW</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>NNW</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Cisza</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Zmienny</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>An abbreviated wind direction (north)</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
</context>
</TS>
