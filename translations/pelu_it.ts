<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ABOUT</name>
    <message>
        <source>About Pelu</source>
        <extracomment>ABOUT title</extracomment>
        <translation>Informazioni su Pelu</translation>
    </message>
    <message>
        <source>Pelu</source>
        <extracomment>ABOUT.NAME value</extracomment>
        <translation>Pelu</translation>
    </message>
    <message>
        <source>Version number</source>
        <extracomment>ABOUT.VERSION spoken</extracomment>
        <translation>Numero di versione</translation>
    </message>
    <message>
        <source>Neighborhood weather on your desktop</source>
        <extracomment>ABOUT.TAGLINE value</extracomment>
        <translation>Il meteo del quartiere sul desktop</translation>
    </message>
    <message>
        <source>Upgrade...</source>
        <extracomment>ABOUT.UPGRADE label</extracomment>
        <translation>Nuova versione...</translation>
    </message>
    <message>
        <source>Open the download page of the newer version and close the program</source>
        <extracomment>ABOUT.UPGRADE tooltip</extracomment>
        <translation>Apre la pagina di download della nuova versione e chiude il programma</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>ABOUT.CLOSE label</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Real weather: National Weather Service / NOAA (public domain).</source>
        <extracomment>ABOUT.CREDITS value</extracomment>
        <translation>Meteo: National Weather Service / NOAA (pubblico dominio).</translation>
    </message>
    <message>
        <source>Weather data by Open-Meteo.com (CC BY 4.0).</source>
        <extracomment>ABOUT.CREDITS_2 value</extracomment>
        <translation>Dati meteo di Open-Meteo.com (CC BY 4.0).</translation>
    </message>
    <message>
        <source>Picture credits</source>
        <extracomment>ABOUT.PICTURE_CREDITS spoken</extracomment>
        <translation>Crediti delle immagini</translation>
    </message>
</context>
<context>
    <name>ALARM</name>
    <message>
        <source>Alarms</source>
        <extracomment>ALARM.HEADING value</extracomment>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>Repeat every (minutes, 0 = once):</source>
        <extracomment>ALARM.TIMER_LABEL value</extracomment>
        <translation>Ripeti ogni (minuti, 0 = una volta):</translation>
    </message>
    <message>
        <source>Quantity</source>
        <extracomment>ALARM.PARAM_HEADING value</extracomment>
        <translation>Grandezza</translation>
    </message>
    <message>
        <source>Stations</source>
        <extracomment>ALARM.STATION_HEADING value</extracomment>
        <translation>Stazioni</translation>
    </message>
    <message>
        <source>Low limit</source>
        <extracomment>ALARM.MIN_HEADING value</extracomment>
        <translation>Soglia min</translation>
    </message>
    <message>
        <source>High limit</source>
        <extracomment>ALARM.MAX_HEADING value</extracomment>
        <translation>Soglia max</translation>
    </message>
    <message>
        <source>Sound (a .wav file, or any file to open)</source>
        <extracomment>ALARM.SOUND_HEADING value</extracomment>
        <translation>Suono (file .wav o qualsiasi file da aprire)</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <extracomment>ALARM.LED_1 spoken</extracomment>
        <translation>Allarme 1</translation>
    </message>
    <message>
        <source>Quantity of alarm 1</source>
        <extracomment>ALARM.PARAM_1 spoken</extracomment>
        <translation>Grandezza dell&apos;allarme 1</translation>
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
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Stations of alarm 1</source>
        <extracomment>ALARM.STATION_1 spoken</extracomment>
        <translation>Stazioni dell&apos;allarme 1</translation>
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
        <translation>Stazione scelta</translation>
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
        <translation>Ogni stazione</translation>
    </message>
    <message>
        <source>Low limit of alarm 1</source>
        <extracomment>ALARM.MIN_1 spoken</extracomment>
        <translation>Soglia minima dell&apos;allarme 1</translation>
    </message>
    <message>
        <source>High limit of alarm 1</source>
        <extracomment>ALARM.MAX_1 spoken</extracomment>
        <translation>Soglia massima dell&apos;allarme 1</translation>
    </message>
    <message>
        <source>Sound of alarm 1</source>
        <extracomment>ALARM.SOUND_1 spoken</extracomment>
        <translation>Suono dell&apos;allarme 1</translation>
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
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 1</source>
        <extracomment>ALARM.BROWSE_1 spoken</extracomment>
        <translation>Scegli il suono dell&apos;allarme 1</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <extracomment>ALARM.LED_2 spoken</extracomment>
        <translation>Allarme 2</translation>
    </message>
    <message>
        <source>Quantity of alarm 2</source>
        <extracomment>ALARM.PARAM_2 spoken</extracomment>
        <translation>Grandezza dell&apos;allarme 2</translation>
    </message>
    <message>
        <source>Stations of alarm 2</source>
        <extracomment>ALARM.STATION_2 spoken</extracomment>
        <translation>Stazioni dell&apos;allarme 2</translation>
    </message>
    <message>
        <source>Low limit of alarm 2</source>
        <extracomment>ALARM.MIN_2 spoken</extracomment>
        <translation>Soglia minima dell&apos;allarme 2</translation>
    </message>
    <message>
        <source>High limit of alarm 2</source>
        <extracomment>ALARM.MAX_2 spoken</extracomment>
        <translation>Soglia massima dell&apos;allarme 2</translation>
    </message>
    <message>
        <source>Sound of alarm 2</source>
        <extracomment>ALARM.SOUND_2 spoken</extracomment>
        <translation>Suono dell&apos;allarme 2</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 2</source>
        <extracomment>ALARM.BROWSE_2 spoken</extracomment>
        <translation>Scegli il suono dell&apos;allarme 2</translation>
    </message>
    <message>
        <source>Alarm 3</source>
        <extracomment>ALARM.LED_3 spoken</extracomment>
        <translation>Allarme 3</translation>
    </message>
    <message>
        <source>Quantity of alarm 3</source>
        <extracomment>ALARM.PARAM_3 spoken</extracomment>
        <translation>Grandezza dell&apos;allarme 3</translation>
    </message>
    <message>
        <source>Stations of alarm 3</source>
        <extracomment>ALARM.STATION_3 spoken</extracomment>
        <translation>Stazioni dell&apos;allarme 3</translation>
    </message>
    <message>
        <source>Low limit of alarm 3</source>
        <extracomment>ALARM.MIN_3 spoken</extracomment>
        <translation>Soglia minima dell&apos;allarme 3</translation>
    </message>
    <message>
        <source>High limit of alarm 3</source>
        <extracomment>ALARM.MAX_3 spoken</extracomment>
        <translation>Soglia massima dell&apos;allarme 3</translation>
    </message>
    <message>
        <source>Sound of alarm 3</source>
        <extracomment>ALARM.SOUND_3 spoken</extracomment>
        <translation>Suono dell&apos;allarme 3</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 3</source>
        <extracomment>ALARM.BROWSE_3 spoken</extracomment>
        <translation>Scegli il suono dell&apos;allarme 3</translation>
    </message>
    <message>
        <source>Alarm 4</source>
        <extracomment>ALARM.LED_4 spoken</extracomment>
        <translation>Allarme 4</translation>
    </message>
    <message>
        <source>Quantity of alarm 4</source>
        <extracomment>ALARM.PARAM_4 spoken</extracomment>
        <translation>Grandezza dell&apos;allarme 4</translation>
    </message>
    <message>
        <source>Stations of alarm 4</source>
        <extracomment>ALARM.STATION_4 spoken</extracomment>
        <translation>Stazioni dell&apos;allarme 4</translation>
    </message>
    <message>
        <source>Low limit of alarm 4</source>
        <extracomment>ALARM.MIN_4 spoken</extracomment>
        <translation>Soglia minima dell&apos;allarme 4</translation>
    </message>
    <message>
        <source>High limit of alarm 4</source>
        <extracomment>ALARM.MAX_4 spoken</extracomment>
        <translation>Soglia massima dell&apos;allarme 4</translation>
    </message>
    <message>
        <source>Sound of alarm 4</source>
        <extracomment>ALARM.SOUND_4 spoken</extracomment>
        <translation>Suono dell&apos;allarme 4</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 4</source>
        <extracomment>ALARM.BROWSE_4 spoken</extracomment>
        <translation>Scegli il suono dell&apos;allarme 4</translation>
    </message>
    <message>
        <source>Alarm 5</source>
        <extracomment>ALARM.LED_5 spoken</extracomment>
        <translation>Allarme 5</translation>
    </message>
    <message>
        <source>Quantity of alarm 5</source>
        <extracomment>ALARM.PARAM_5 spoken</extracomment>
        <translation>Grandezza dell&apos;allarme 5</translation>
    </message>
    <message>
        <source>Stations of alarm 5</source>
        <extracomment>ALARM.STATION_5 spoken</extracomment>
        <translation>Stazioni dell&apos;allarme 5</translation>
    </message>
    <message>
        <source>Low limit of alarm 5</source>
        <extracomment>ALARM.MIN_5 spoken</extracomment>
        <translation>Soglia minima dell&apos;allarme 5</translation>
    </message>
    <message>
        <source>High limit of alarm 5</source>
        <extracomment>ALARM.MAX_5 spoken</extracomment>
        <translation>Soglia massima dell&apos;allarme 5</translation>
    </message>
    <message>
        <source>Sound of alarm 5</source>
        <extracomment>ALARM.SOUND_5 spoken</extracomment>
        <translation>Suono dell&apos;allarme 5</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 5</source>
        <extracomment>ALARM.BROWSE_5 spoken</extracomment>
        <translation>Scegli il suono dell&apos;allarme 5</translation>
    </message>
    <message>
        <source>Alarm 6</source>
        <extracomment>ALARM.LED_6 spoken</extracomment>
        <translation>Allarme 6</translation>
    </message>
    <message>
        <source>Quantity of alarm 6</source>
        <extracomment>ALARM.PARAM_6 spoken</extracomment>
        <translation>Grandezza dell&apos;allarme 6</translation>
    </message>
    <message>
        <source>Stations of alarm 6</source>
        <extracomment>ALARM.STATION_6 spoken</extracomment>
        <translation>Stazioni dell&apos;allarme 6</translation>
    </message>
    <message>
        <source>Low limit of alarm 6</source>
        <extracomment>ALARM.MIN_6 spoken</extracomment>
        <translation>Soglia minima dell&apos;allarme 6</translation>
    </message>
    <message>
        <source>High limit of alarm 6</source>
        <extracomment>ALARM.MAX_6 spoken</extracomment>
        <translation>Soglia massima dell&apos;allarme 6</translation>
    </message>
    <message>
        <source>Sound of alarm 6</source>
        <extracomment>ALARM.SOUND_6 spoken</extracomment>
        <translation>Suono dell&apos;allarme 6</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 6</source>
        <extracomment>ALARM.BROWSE_6 spoken</extracomment>
        <translation>Scegli il suono dell&apos;allarme 6</translation>
    </message>
    <message>
        <source>Alarm 7</source>
        <extracomment>ALARM.LED_7 spoken</extracomment>
        <translation>Allarme 7</translation>
    </message>
    <message>
        <source>Quantity of alarm 7</source>
        <extracomment>ALARM.PARAM_7 spoken</extracomment>
        <translation>Grandezza dell&apos;allarme 7</translation>
    </message>
    <message>
        <source>Stations of alarm 7</source>
        <extracomment>ALARM.STATION_7 spoken</extracomment>
        <translation>Stazioni dell&apos;allarme 7</translation>
    </message>
    <message>
        <source>Low limit of alarm 7</source>
        <extracomment>ALARM.MIN_7 spoken</extracomment>
        <translation>Soglia minima dell&apos;allarme 7</translation>
    </message>
    <message>
        <source>High limit of alarm 7</source>
        <extracomment>ALARM.MAX_7 spoken</extracomment>
        <translation>Soglia massima dell&apos;allarme 7</translation>
    </message>
    <message>
        <source>Sound of alarm 7</source>
        <extracomment>ALARM.SOUND_7 spoken</extracomment>
        <translation>Suono dell&apos;allarme 7</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 7</source>
        <extracomment>ALARM.BROWSE_7 spoken</extracomment>
        <translation>Scegli il suono dell&apos;allarme 7</translation>
    </message>
    <message>
        <source>Alarm 8</source>
        <extracomment>ALARM.LED_8 spoken</extracomment>
        <translation>Allarme 8</translation>
    </message>
    <message>
        <source>Quantity of alarm 8</source>
        <extracomment>ALARM.PARAM_8 spoken</extracomment>
        <translation>Grandezza dell&apos;allarme 8</translation>
    </message>
    <message>
        <source>Stations of alarm 8</source>
        <extracomment>ALARM.STATION_8 spoken</extracomment>
        <translation>Stazioni dell&apos;allarme 8</translation>
    </message>
    <message>
        <source>Low limit of alarm 8</source>
        <extracomment>ALARM.MIN_8 spoken</extracomment>
        <translation>Soglia minima dell&apos;allarme 8</translation>
    </message>
    <message>
        <source>High limit of alarm 8</source>
        <extracomment>ALARM.MAX_8 spoken</extracomment>
        <translation>Soglia massima dell&apos;allarme 8</translation>
    </message>
    <message>
        <source>Sound of alarm 8</source>
        <extracomment>ALARM.SOUND_8 spoken</extracomment>
        <translation>Suono dell&apos;allarme 8</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 8</source>
        <extracomment>ALARM.BROWSE_8 spoken</extracomment>
        <translation>Scegli il suono dell&apos;allarme 8</translation>
    </message>
    <message>
        <source>Advisory sounds</source>
        <extracomment>ALARM.W_HEADING value</extracomment>
        <translation>Suoni delle allerte</translation>
    </message>
    <message>
        <source>Level 1 (green)</source>
        <extracomment>ALARM.W_ON_1 label</extracomment>
        <translation>Livello 1 (verde)</translation>
    </message>
    <message>
        <source>Sound of advisory level 1</source>
        <extracomment>ALARM.W_SOUND_1 spoken</extracomment>
        <translation>Suono dell&apos;allerta di livello 1</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 1</source>
        <extracomment>ALARM.W_BROWSE_1 spoken</extracomment>
        <translation>Scegli il suono dell&apos;allerta di livello 1</translation>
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
        <translation>Prova</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 1</source>
        <extracomment>ALARM.W_TEST_1 spoken</extracomment>
        <translation>Prova il suono dell&apos;allerta di livello 1</translation>
    </message>
    <message>
        <source>Level 2 (yellow)</source>
        <extracomment>ALARM.W_ON_2 label</extracomment>
        <translation>Livello 2 (giallo)</translation>
    </message>
    <message>
        <source>Sound of advisory level 2</source>
        <extracomment>ALARM.W_SOUND_2 spoken</extracomment>
        <translation>Suono dell&apos;allerta di livello 2</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 2</source>
        <extracomment>ALARM.W_BROWSE_2 spoken</extracomment>
        <translation>Scegli il suono dell&apos;allerta di livello 2</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 2</source>
        <extracomment>ALARM.W_TEST_2 spoken</extracomment>
        <translation>Prova il suono dell&apos;allerta di livello 2</translation>
    </message>
    <message>
        <source>Level 3 (amber)</source>
        <extracomment>ALARM.W_ON_3 label</extracomment>
        <translation>Livello 3 (arancione)</translation>
    </message>
    <message>
        <source>Sound of advisory level 3</source>
        <extracomment>ALARM.W_SOUND_3 spoken</extracomment>
        <translation>Suono dell&apos;allerta di livello 3</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 3</source>
        <extracomment>ALARM.W_BROWSE_3 spoken</extracomment>
        <translation>Scegli il suono dell&apos;allerta di livello 3</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 3</source>
        <extracomment>ALARM.W_TEST_3 spoken</extracomment>
        <translation>Prova il suono dell&apos;allerta di livello 3</translation>
    </message>
    <message>
        <source>Level 4 (red)</source>
        <extracomment>ALARM.W_ON_4 label</extracomment>
        <translation>Livello 4 (rosso)</translation>
    </message>
    <message>
        <source>Sound of advisory level 4</source>
        <extracomment>ALARM.W_SOUND_4 spoken</extracomment>
        <translation>Suono dell&apos;allerta di livello 4</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 4</source>
        <extracomment>ALARM.W_BROWSE_4 spoken</extracomment>
        <translation>Scegli il suono dell&apos;allerta di livello 4</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 4</source>
        <extracomment>ALARM.W_TEST_4 spoken</extracomment>
        <translation>Prova il suono dell&apos;allerta di livello 4</translation>
    </message>
</context>
<context>
    <name>ALERT</name>
    <message>
        <source>Weather Advisories</source>
        <extracomment>ALERT.HEADING value</extracomment>
        <translation>Allerte meteo</translation>
    </message>
    <message>
        <source>Show:</source>
        <extracomment>ALERT.SEVERE_LABEL value</extracomment>
        <translation>Mostra:</translation>
    </message>
    <message>
        <source>Current severe weather</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Maltempo in corso</translation>
    </message>
    <message>
        <source>Severe outlook today</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Rischio oggi</translation>
    </message>
    <message>
        <source>Severe outlook tomorrow</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Rischio domani</translation>
    </message>
    <message>
        <source>Storm reports</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Eventi segnalati</translation>
    </message>
    <message>
        <source>Tropical weather</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Meteo tropicale</translation>
    </message>
    <message>
        <source>Advisory page...</source>
        <extracomment>ALERT.LINK label</extracomment>
        <translation>Pagina allerte...</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1 is available</source>
        <extracomment>%1 is a version number</extracomment>
        <translation>Versione %1 disponibile</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is a version number</extracomment>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Sito web: %1</translation>
    </message>
</context>
<context>
    <name>Advisories</name>
    <message>
        <source>Special Weather Statement</source>
        <extracomment>The name of a kind of weather advisory, in the status strip and the notification</extracomment>
        <translation>Bollettino meteo speciale</translation>
    </message>
    <message>
        <source>Winter Weather Statement</source>
        <translation>Bollettino meteo invernale</translation>
    </message>
    <message>
        <source>Tornado Warning</source>
        <translation>Allerta tornado</translation>
    </message>
    <message>
        <source>Tornado Watch</source>
        <translation>Preallerta tornado</translation>
    </message>
    <message>
        <source>Severe Thunderstorm Watch</source>
        <translation>Preallerta temporali forti</translation>
    </message>
    <message>
        <source>Flood Warning</source>
        <translation>Allerta alluvione</translation>
    </message>
    <message>
        <source>Severe Weather Statement</source>
        <translation>Bollettino maltempo</translation>
    </message>
    <message>
        <source>Local Storm Report</source>
        <translation>Segnalazione locale di tempesta</translation>
    </message>
    <message>
        <source>Severe Thunderstorm Warning</source>
        <translation>Allerta temporali forti</translation>
    </message>
    <message>
        <source>Local Hurricane Statement</source>
        <translation>Bollettino locale uragano</translation>
    </message>
    <message>
        <source>Dense Fog Advisory</source>
        <translation>Avviso nebbia fitta</translation>
    </message>
    <message>
        <source>High Wind Advisory</source>
        <translation>Avviso vento forte</translation>
    </message>
    <message>
        <source>Flood Watch / Flood Statement</source>
        <translation>Preallerta / bollettino alluvione</translation>
    </message>
    <message>
        <source>Heat Advisory</source>
        <translation>Avviso caldo</translation>
    </message>
    <message>
        <source>Fire Weather Advisory</source>
        <translation>Avviso rischio incendi</translation>
    </message>
    <message>
        <source>Small Hail</source>
        <translation>Grandine piccola</translation>
    </message>
    <message>
        <source>Big Hail</source>
        <translation>Grandine grossa</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Fulmini</translation>
    </message>
    <message>
        <source>Deaths or Injuries</source>
        <translation>Morti o feriti</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>Forti nevicate</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>Flooding</source>
        <translation>Allagamenti</translation>
    </message>
    <message>
        <source>Wind Damage</source>
        <translation>Danni da vento</translation>
    </message>
    <message>
        <source>Record Report</source>
        <translation>Segnalazione di record</translation>
    </message>
    <message>
        <source>Warning Message:</source>
        <extracomment>A caption in the advisory view; the source&apos;s own text follows it</extracomment>
        <translation>Messaggio dell&apos;allerta:</translation>
    </message>
    <message>
        <source>Warning Description:</source>
        <extracomment>A caption in the advisory view; the source&apos;s own text follows it</extracomment>
        <translation>Descrizione dell&apos;allerta:</translation>
    </message>
    <message>
        <source>Warning Date:</source>
        <translation>Data dell&apos;allerta:</translation>
    </message>
    <message>
        <source>Warning Summary:</source>
        <translation>Riepilogo dell&apos;allerta:</translation>
    </message>
    <message>
        <source>No Advisories</source>
        <extracomment>The advisories&apos; summary in the status strip when there are none</extracomment>
        <translation>Nessuna allerta</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <source>Wind Speed</source>
        <extracomment>A quantity an alarm watches, in the alarm rows and the status strip</extracomment>
        <translation>Velocità vento</translation>
    </message>
    <message>
        <source>Wind Gust</source>
        <translation>Raffica</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Rain Rate</source>
        <translation>Intensità pioggia</translation>
    </message>
    <message>
        <source>Dewpoint</source>
        <translation>Punto di rugiada</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Wind chill</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Indice di calore</translation>
    </message>
    <message>
        <source>wav file</source>
        <extracomment>The title of the dialog that chooses an alarm&apos;s sound</extracomment>
        <translation>File .wav</translation>
    </message>
    <message>
        <source>No Alarms</source>
        <translation>Nessun allarme</translation>
    </message>
    <message>
        <source>Alarms: %1</source>
        <extracomment>%1 names the quantities in alarm (&quot;Temperature, Humidity&quot;)</extracomment>
        <translation>Allarmi: %1</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>Neighborhood weather on the desktop</source>
        <extracomment>software centre (summary)</extracomment>
        <translation>Il meteo del quartiere sul desktop</translation>
    </message>
    <message>
        <source>Pelu keeps a home location and shows its weather: the current conditions of a chosen station with the five-day forecast and the almanac, a table of every neighborhood station nearest first, and map, radar and severe-weather images. It lives in the tray all day, with the temperature in its icon.</source>
        <extracomment>software centre (p)</extracomment>
        <translation>Pelu tiene una località di casa e ne mostra il meteo: le condizioni attuali di una stazione scelta con le previsioni a cinque giorni e l&apos;almanacco, una tabella di tutte le stazioni del quartiere, dalla più vicina, e immagini di mappe, radar e maltempo. Resta tutto il giorno nell&apos;area di notifica, con la temperatura nella sua icona.</translation>
    </message>
    <message>
        <source>Every value in the units you choose, with wind chill and heat index</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Ogni valore nelle unità di misura che scegli, con wind chill e indice di calore</translation>
    </message>
    <message>
        <source>Up to eight favourite stations, each on its own feed</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Fino a otto stazioni preferite, ciascuna con il proprio feed</translation>
    </message>
    <message>
        <source>Sunrise, sunset, moonrise, moonset and the moon phase, computed on your computer</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Alba, tramonto, sorgere e tramonto della luna e fase lunare, calcolati sul tuo computer</translation>
    </message>
    <message>
        <source>Weather advisories and threshold alarms, with sounds</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Allerte meteo e allarmi a soglia, con suoni</translation>
    </message>
    <message>
        <source>The current values in a one-line CSV file for other programs</source>
        <extracomment>software centre (li)</extracomment>
        <translation>I valori attuali in un file CSV di una riga per altri programmi</translation>
    </message>
    <message>
        <source>The live view: current conditions, the almanac and the sun and moon times</source>
        <extracomment>software centre (caption)</extracomment>
        <translation>La vista in diretta: condizioni attuali, almanacco e orari di sole e luna</translation>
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
        <translation>Bordo superiore del fumetto</translation>
    </message>
    <message>
        <source>Balloon left</source>
        <extracomment>BALLOON.LEFT spoken</extracomment>
        <translation>Bordo sinistro del fumetto</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <extracomment>BALLOON.HUMIDITY_LABEL value</extracomment>
        <translation>Umidità:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <extracomment>BALLOON.PRESSURE_LABEL value</extracomment>
        <translation>Pressione:</translation>
    </message>
    <message>
        <source>Rain rate:</source>
        <extracomment>BALLOON.RAIN_RATE_LABEL value</extracomment>
        <translation>Pioggia/h:</translation>
    </message>
</context>
<context>
    <name>BANNER</name>
    <message>
        <source>Banner</source>
        <extracomment>BANNER.VIEW spoken</extracomment>
        <translation>Banner</translation>
    </message>
</context>
<context>
    <name>BRANDICON</name>
    <message>
        <source>Brand icon</source>
        <extracomment>BRANDICON.VIEW spoken</extracomment>
        <translation>Icona del marchio</translation>
    </message>
</context>
<context>
    <name>Balloon</name>
    <message>
        <source>Winds from the %1 @ %2</source>
        <extracomment>%1 is a wind direction (&quot;North&quot;, &quot;NNE&quot;), %2 the speed with its unit</extracomment>
        <translation>Vento: %1, %2</translation>
    </message>
</context>
<context>
    <name>CONVERSION</name>
    <message>
        <source>Units</source>
        <extracomment>CONVERSION title</extracomment>
        <translation>Unità di misura</translation>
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
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Barometer:</source>
        <extracomment>CONVERSION.BAROM_LABEL value</extracomment>
        <translation>Pressione:</translation>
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
        <translation>Distanza:</translation>
    </message>
    <message>
        <source>miles</source>
        <extracomment>CONVERSION.ALT_MILES label</extracomment>
        <translation>miglia</translation>
    </message>
    <message>
        <source>km</source>
        <extracomment>CONVERSION.ALT_KM label</extracomment>
        <translation>km</translation>
    </message>
    <message>
        <source>Rainfall:</source>
        <extracomment>CONVERSION.DIST_LABEL value</extracomment>
        <translation>Precipitazioni:</translation>
    </message>
    <message>
        <source>Rain rate:</source>
        <extracomment>CONVERSION.RAIN_LABEL value</extracomment>
        <translation>Pioggia/h:</translation>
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
        <translation>Velocità vento:</translation>
    </message>
    <message>
        <source>mph</source>
        <extracomment>CONVERSION.WIND_MPH label</extracomment>
        <translation>mph</translation>
    </message>
    <message>
        <source>kts</source>
        <extracomment>CONVERSION.WIND_KTS label</extracomment>
        <translation>nodi</translation>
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
        <translation>Date con il giorno per primo (31/12/24)</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <extracomment>CONVERSION.TIME_FORMAT label</extracomment>
        <translation>Formato 24 ore</translation>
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
        <translation>Registro dati CSV</translation>
    </message>
    <message>
        <source>Write every (minutes, 0 = off):</source>
        <extracomment>CSV.INTERVAL_LABEL value</extracomment>
        <translation>Scrivi ogni (minuti, 0 = mai):</translation>
    </message>
    <message>
        <source>Folder of data.csv:</source>
        <extracomment>CSV.FOLDER_LABEL value</extracomment>
        <translation>Cartella di data.csv:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>CSV.BROWSE label</extracomment>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Open File</source>
        <extracomment>CSV.OPEN label</extracomment>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Format Help</source>
        <extracomment>CSV.HELP label</extracomment>
        <translation>Guida formato</translation>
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
        <translation>Cartella del file di testo</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Chance T-storms</source>
        <translation>Possibili temporali</translation>
    </message>
    <message>
        <source>Chance Flurries</source>
        <translation>Possibili fiocchi di neve</translation>
    </message>
    <message>
        <source>Chance Rain</source>
        <translation>Possibile pioggia</translation>
    </message>
    <message>
        <source>Chance Sleat</source>
        <extracomment>sleet (the feeds spell it &quot;Sleat&quot;)</extracomment>
        <translation>Possibile nevischio</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Sereno</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Coperto</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Nebbia</translation>
    </message>
    <message>
        <source>Flurries</source>
        <translation>Fiocchi di neve</translation>
    </message>
    <message>
        <source>Hazy</source>
        <translation>Foschia</translation>
    </message>
    <message>
        <source>Mostly Cloudy</source>
        <translation>Molto nuvoloso</translation>
    </message>
    <message>
        <source>Mostly Sunny</source>
        <translation>Poco nuvoloso</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Parzialmente nuvoloso</translation>
    </message>
    <message>
        <source>Partly Sunny</source>
        <translation>Schiarite</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pioggia</translation>
    </message>
    <message>
        <source>Sleat</source>
        <extracomment>sleet (the feeds spell it &quot;Sleat&quot;)</extracomment>
        <translation>Nevischio</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>Soleggiato</translation>
    </message>
    <message>
        <source>T-storms</source>
        <extracomment>thunderstorms</extracomment>
        <translation>Temporali</translation>
    </message>
    <message>
        <source>Chance Snow</source>
        <translation>Possibile neve</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>the current condition of a word the program does not know</extracomment>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>the forecast of a word the program does not know</extracomment>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>Quasi sereno</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Rovesci</translation>
    </message>
    <message>
        <source>Rain Showers</source>
        <translation>Rovesci di pioggia</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>Rovesci di neve</translation>
    </message>
    <message>
        <source>Showers in Vicinity</source>
        <translation>Rovesci nei dintorni</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Temporale</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Temporali</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>Pioggia debole</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>Neve debole</translation>
    </message>
    <message>
        <source>%1 then %2</source>
        <extracomment>one condition, then another (&quot;Cloudy then Rain&quot;)</extracomment>
        <translation>%1, poi %2</translation>
    </message>
    <message>
        <source>Slight Chance %1</source>
        <extracomment>a small chance (about 20 %) of a condition (&quot;Slight Chance Rain Showers&quot;)</extracomment>
        <translation>Poco probabile: %1</translation>
    </message>
    <message>
        <source>Chance %1</source>
        <extracomment>a chance (30 to 50 %) of a condition (&quot;Chance Rain Showers&quot;)</extracomment>
        <translation>Possibile: %1</translation>
    </message>
    <message>
        <source>%1 Likely</source>
        <extracomment>a condition that is likely (60 or 70 %) (&quot;Rain Showers Likely&quot;)</extracomment>
        <translation>Probabile: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>two conditions at once (&quot;Showers And Thunderstorms&quot;)</extracomment>
        <translation>%1 e %2</translation>
    </message>
</context>
<context>
    <name>Day</name>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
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
        <translation>Visualizzatore meteo</translation>
    </message>
    <message>
        <source>Current conditions, neighborhood stations, forecast, maps and alarms, with the temperature in the tray</source>
        <extracomment>desktop entry Comment: the application menu&apos;s tooltip</extracomment>
        <translation>Condizioni attuali, stazioni del quartiere, previsioni, mappe e allarmi, con la temperatura nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>weather;forecast;temperature;radar;station;advisory;alarm;tray;</source>
        <extracomment>desktop entry Keywords: search words for the application menu, each ending in &apos;;&apos; (keep the &apos;;&apos;)</extracomment>
        <translation>meteo;previsioni;temperatura;radar;stazione;allerta;allarme;notifica;weather;</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Add Favorite</source>
        <translation>Aggiungi preferito</translation>
    </message>
    <message>
        <source>Remove Favorite</source>
        <translation>Rimuovi preferito</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>Aggiungi stazione</translation>
    </message>
    <message>
        <source>There is no station shown yet to add as a favourite.</source>
        <translation>Non c&apos;è ancora nessuna stazione mostrata da aggiungere ai preferiti.</translation>
    </message>
    <message>
        <source>This location has no zip code, city and state, or international station to request the station&apos;s feed by.</source>
        <translation>Questa località non ha né codice postale, né città e stato, né stazione internazionale con cui richiedere il feed della stazione.</translation>
    </message>
    <message>
        <source>Remove Station</source>
        <translation>Rimuovi stazione</translation>
    </message>
    <message>
        <source>Select station to remove first</source>
        <translation>Scegli prima la stazione da rimuovere</translation>
    </message>
</context>
<context>
    <name>HOURLY</name>
    <message>
        <source>Hourly Forecast</source>
        <extracomment>HOURLY.HEADING value</extracomment>
        <translation>Previsioni orarie</translation>
    </message>
    <message>
        <source>Hourly forecast chart</source>
        <extracomment>HOURLY.CHART spoken</extracomment>
        <translation>Grafico delle previsioni orarie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>HOURLY.KEY_TEMP value</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>- - Feels like</source>
        <extracomment>HOURLY.KEY_FEELS value</extracomment>
        <translation>- - Percepita</translation>
    </message>
    <message>
        <source>Chance of precipitation</source>
        <extracomment>HOURLY.KEY_CHANCE value</extracomment>
        <translation>Probabilità di precipitazioni</translation>
    </message>
    <message>
        <source>Precipitation amount</source>
        <extracomment>HOURLY.KEY_AMOUNT value</extracomment>
        <translation>Quantità di precipitazioni</translation>
    </message>
    <message>
        <source>Wind (arrow: where it blows to)</source>
        <extracomment>HOURLY.KEY_WIND value</extracomment>
        <translation>Vento (freccia: verso dove soffia)</translation>
    </message>
</context>
<context>
    <name>Hourly forecast</name>
    <message>
        <source>Sun</source>
        <extracomment>A short weekday name (Sunday) under the chart&apos;s hours</extracomment>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>Marks the present moment on the chart</extracomment>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>, feels like %1</source>
        <extracomment>%1 is a temperature with its unit</extracomment>
        <translation>, percepita %1</translation>
    </message>
    <message>
        <source>; precipitation %1</source>
        <extracomment>%1 is the chance of precipitation (&quot;20 %&quot;)</extracomment>
        <translation>; precipitazioni %1</translation>
    </message>
    <message>
        <source>; wind %1</source>
        <extracomment>%1 is a wind speed with its unit</extracomment>
        <translation>; vento %1</translation>
    </message>
    <message>
        <source> from the %1</source>
        <extracomment>%1 is an abbreviated wind direction (&quot;NW&quot;)</extracomment>
        <translation> da %1</translation>
    </message>
    <message>
        <source>, gusts %1</source>
        <extracomment>%1 is a wind speed with its unit</extracomment>
        <translation>, raffiche %1</translation>
    </message>
    <message>
        <source>; dew point %1</source>
        <extracomment>%1 is a temperature with its unit</extracomment>
        <translation>; punto di rugiada %1</translation>
    </message>
    <message>
        <source>, humidity %1</source>
        <extracomment>%1 is the relative humidity (&quot;43 %&quot;)</extracomment>
        <translation>, umidità %1</translation>
    </message>
    <message>
        <source>Next 48 hours for %1</source>
        <extracomment>%1 is the place (&quot;Boston, MA&quot;)</extracomment>
        <translation>Prossime 48 ore per %1</translation>
    </message>
    <message>
        <source>Next 48 hours</source>
        <translation>Prossime 48 ore</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <extracomment>%1 names where the forecast comes from, as the data service names it</extracomment>
        <translation>Fonte: %1</translation>
    </message>
    <message>
        <source>No hourly forecast has arrived yet.</source>
        <translation>Nessuna previsione oraria ancora ricevuta.</translation>
    </message>
    <message>
        <source>Hourly forecast chart: temperature and feels-like lines, chance and amount of precipitation as bars, wind speed and direction. The left and right arrow keys choose an hour.</source>
        <translation>Grafico delle previsioni orarie: linee della temperatura e della temperatura percepita, probabilità e quantità di precipitazioni come barre, velocità e direzione del vento. I tasti freccia sinistra e destra scelgono un&apos;ora.</translation>
    </message>
</context>
<context>
    <name>ICONSELECT</name>
    <message>
        <source>Icons</source>
        <extracomment>ICONSELECT title</extracomment>
        <translation>Icone</translation>
    </message>
</context>
<context>
    <name>LIST</name>
    <message>
        <source>Search Results</source>
        <extracomment>LIST title</extracomment>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Several places match. Choose one:</source>
        <extracomment>LIST.HEADING value</extracomment>
        <translation>Più località corrispondono. Scegline una:</translation>
    </message>
    <message>
        <source>Matching places</source>
        <extracomment>LIST.CANDIDATES spoken</extracomment>
        <translation>Località corrispondenti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>LIST.CANCEL label</extracomment>
        <translation>Annulla</translation>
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
        <translation>Stazione</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>LIVE.BUSY tooltip</extracomment>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Temperature gauge</source>
        <extracomment>LIVE.TEMP_GAUGE spoken</extracomment>
        <translation>Indicatore di temperatura</translation>
    </message>
    <message>
        <source>Wind Chill:</source>
        <extracomment>LIVE.CHILL_HEAT_LABEL value</extracomment>
        <translation>Percepita:</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <extracomment>LIVE.HUMIDITY_LABEL value</extracomment>
        <translation>Umidità:</translation>
    </message>
    <message>
        <source>Dew Point:</source>
        <extracomment>LIVE.DEWPOINT_LABEL value</extracomment>
        <translation>Punto rugiada:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <extracomment>LIVE.PRESSURE_LABEL value</extracomment>
        <translation>Pressione:</translation>
    </message>
    <message>
        <source>Rain Rate:</source>
        <extracomment>LIVE.RAIN_RATE_LABEL value</extracomment>
        <translation>Pioggia/h:</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <extracomment>LIVE.WIND_DIAL spoken</extracomment>
        <translation>Direzione del vento</translation>
    </message>
    <message>
        <source>Wind:</source>
        <extracomment>LIVE.WIND_LABEL value</extracomment>
        <translation>Vento:</translation>
    </message>
    <message>
        <source>Gust:</source>
        <extracomment>LIVE.GUST_LABEL value</extracomment>
        <translation>Raffica:</translation>
    </message>
    <message>
        <source>Station page:</source>
        <extracomment>LIVE.LINK_LABEL value</extracomment>
        <translation>Pagina web:</translation>
    </message>
    <message>
        <source>Choose a favourite to show its place</source>
        <extracomment>LIVE.FAVORITES tooltip</extracomment>
        <translation>Scegli un preferito per mostrarne la località</translation>
    </message>
    <message>
        <source>Favorites</source>
        <extracomment>LIVE.FAVORITES spoken</extracomment>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>LIVE.FAVORITES item</extracomment>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Sunrise:</source>
        <extracomment>LIVE.SUNRISE_LABEL value</extracomment>
        <translation>Alba:</translation>
    </message>
    <message>
        <source>Sunset:</source>
        <extracomment>LIVE.SUNSET_LABEL value</extracomment>
        <translation>Tramonto:</translation>
    </message>
    <message>
        <source>Moonrise:</source>
        <extracomment>LIVE.MOONRISE_LABEL value</extracomment>
        <translation>Sorge luna:</translation>
    </message>
    <message>
        <source>Moonset:</source>
        <extracomment>LIVE.MOONSET_LABEL value</extracomment>
        <translation>Tram. luna:</translation>
    </message>
    <message>
        <source>Moon age (days):</source>
        <extracomment>LIVE.MOON_AGE_LABEL value</extracomment>
        <translation>Età (giorni):</translation>
    </message>
    <message>
        <source>Illuminated:</source>
        <extracomment>LIVE.ILLUMINATION_LABEL value</extracomment>
        <translation>Illuminata:</translation>
    </message>
    <message>
        <source>Almanac</source>
        <extracomment>LIVE.ALMANAC_HEADING value</extracomment>
        <translation>Almanacco</translation>
    </message>
    <message>
        <source>Normal high:</source>
        <extracomment>LIVE.AVERAGE_HIGH_LABEL value</extracomment>
        <translation>Max normale:</translation>
    </message>
    <message>
        <source>Normal low:</source>
        <extracomment>LIVE.AVERAGE_LOW_LABEL value</extracomment>
        <translation>Min normale:</translation>
    </message>
    <message>
        <source>Record high:</source>
        <extracomment>LIVE.RECORD_HIGH_LABEL value</extracomment>
        <translation>Record max:</translation>
    </message>
    <message>
        <source>  in the year:</source>
        <extracomment>LIVE.RECORD_HIGH_YEAR_LABEL value
----------
LIVE.RECORD_LOW_YEAR_LABEL value</extracomment>
        <translation>  nell&apos;anno:</translation>
    </message>
    <message>
        <source>Record low:</source>
        <extracomment>LIVE.RECORD_LOW_LABEL value</extracomment>
        <translation>Record min:</translation>
    </message>
    <message>
        <source>Rain this month:</source>
        <extracomment>LIVE.MONTH_PRECIP_LABEL value</extracomment>
        <translation>Pioggia mensile:</translation>
    </message>
    <message>
        <source>Rain this year:</source>
        <extracomment>LIVE.YEAR_PRECIP_LABEL value</extracomment>
        <translation>Pioggia annua:</translation>
    </message>
    <message>
        <source>International stations</source>
        <extracomment>LIVE.INTERNATIONAL label</extracomment>
        <translation>Stazioni internazionali</translation>
    </message>
    <message>
        <source>Find Weather...</source>
        <extracomment>LIVE.FIND label</extracomment>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Go Home</source>
        <extracomment>LIVE.GO_HOME label</extracomment>
        <translation>Vai a casa</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <extracomment>LIVE.ADD_FAVORITE label</extracomment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Keep the station shown as a favourite</source>
        <extracomment>LIVE.ADD_FAVORITE tooltip</extracomment>
        <translation>Salva la stazione mostrata tra i preferiti</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>LIVE.REMOVE_FAVORITE label</extracomment>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove the favourite chosen in the list</source>
        <extracomment>LIVE.REMOVE_FAVORITE tooltip</extracomment>
        <translation>Rimuovi il preferito scelto nell&apos;elenco</translation>
    </message>
    <message>
        <source>Station history</source>
        <extracomment>LIVE.HISTORY_LINK label</extracomment>
        <translation>Storico</translation>
    </message>
    <message>
        <source>Forecast page</source>
        <extracomment>LIVE.FORECAST_LINK label</extracomment>
        <translation>Previsioni</translation>
    </message>
    <message>
        <source>Sky chart</source>
        <extracomment>LIVE.STAR_LINK label</extracomment>
        <translation>Mappa celeste</translation>
    </message>
    <message>
        <source>Station&apos;s site</source>
        <extracomment>LIVE.SPONSOR_LINK label</extracomment>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>FAQ</source>
        <extracomment>LIVE.FAQ_LINK label</extracomment>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>LIVE.CONDITION_CAPTION value</extracomment>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>Current condition</source>
        <extracomment>LIVE.CONDITION_PICTURE spoken</extracomment>
        <translation>Condizioni attuali</translation>
    </message>
    <message>
        <source>Five-day forecast</source>
        <extracomment>LIVE.FORECAST_HEADING value</extracomment>
        <translation>Previsioni a cinque giorni</translation>
    </message>
    <message>
        <source>Forecast and conditions from the weather data service</source>
        <extracomment>LIVE.CREDITS value</extracomment>
        <translation>Previsioni e condizioni dal servizio dati meteo</translation>
    </message>
    <message>
        <source>Forecast day 1</source>
        <extracomment>LIVE.DAY_PICTURE_1 spoken</extracomment>
        <translation>Previsioni del giorno 1</translation>
    </message>
    <message>
        <source>Forecast day 2</source>
        <extracomment>LIVE.DAY_PICTURE_2 spoken</extracomment>
        <translation>Previsioni del giorno 2</translation>
    </message>
    <message>
        <source>Forecast day 3</source>
        <extracomment>LIVE.DAY_PICTURE_3 spoken</extracomment>
        <translation>Previsioni del giorno 3</translation>
    </message>
    <message>
        <source>Forecast day 4</source>
        <extracomment>LIVE.DAY_PICTURE_4 spoken</extracomment>
        <translation>Previsioni del giorno 4</translation>
    </message>
    <message>
        <source>Forecast day 5</source>
        <extracomment>LIVE.DAY_PICTURE_5 spoken</extracomment>
        <translation>Previsioni del giorno 5</translation>
    </message>
    <message>
        <source>Shop</source>
        <extracomment>LIVE.BUY label</extracomment>
        <translation>Negozio</translation>
    </message>
    <message>
        <source>Heat Index:</source>
        <extracomment>LIVE.CHILL_HEAT_LABEL value from 65 °F on, in the place of &quot;Wind Chill:&quot;</extracomment>
        <translation>Percepita:</translation>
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
        <translation>Almanacco: %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>A sunrise, sunset, moonrise or moonset that does not happen on this day</extracomment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Calm</source>
        <extracomment>The wind speed when there is no wind</extracomment>
        <translation>Calma</translation>
    </message>
    <message>
        <source>Updated at: %1 %2</source>
        <extracomment>%1 is the observation&apos;s time, %2 its date</extracomment>
        <translation>Aggiornato: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Observed %n minutes ago</source>
        <extracomment>The tooltip of a live value that has not been observed anew; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>Osservato %n minuto fa</numerusform>
            <numerusform>Osservato %n minuti fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Observed %n hours ago</source>
        <extracomment>The tooltip of a live value that has not been observed anew; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>Osservato %n ora fa</numerusform>
            <numerusform>Osservato %n ore fa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Location settings</name>
    <message>
        <source>Home Location</source>
        <translation>Località di casa</translation>
    </message>
    <message>
        <source>Home location not defined. Please enter a location.</source>
        <translation>Località di casa non definita. Inserisci una località.</translation>
    </message>
    <message>
        <source>Lock Long/Lat</source>
        <translation>Blocca long./lat.</translation>
    </message>
    <message>
        <source>Locking the Longitude and Latitude allows you to enter your exact longitude and latitude. Otherwise, the program will calculate it for you.
Entering a zip code provides a more accurate long. and lat. then entering a city and state, since cities can contain several zip codes.</source>
        <translation>Bloccare longitudine e latitudine permette di inserire la longitudine e la latitudine esatte. Altrimenti il programma le calcola per te.
Un codice postale dà una longitudine e una latitudine più precise di una città e uno stato, perché una città può avere più codici postali.</translation>
    </message>
    <message>
        <source>Station Location</source>
        <translation>Località della stazione</translation>
    </message>
    <message>
        <source>Enter your location information</source>
        <translation>Inserisci la tua località</translation>
    </message>
</context>
<context>
    <name>MAPS</name>
    <message>
        <source>Maps</source>
        <extracomment>MAPS.HEADING value</extracomment>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>MAPS.COUNTRY_LABEL value</extracomment>
        <translation>Paese:</translation>
    </message>
    <message>
        <source>United States</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Stati Uniti</translation>
    </message>
    <message>
        <source>Canada</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Mexico</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Messico</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Regno Unito</translation>
    </message>
    <message>
        <source>Ireland</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Germany</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Spain</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Spagna</translation>
    </message>
    <message>
        <source>Italy</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Japan</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>Australia</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Region:</source>
        <extracomment>MAPS.REGION_LABEL value</extracomment>
        <translation>Regione:</translation>
    </message>
    <message>
        <source>Whole country</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Tutto il paese</translation>
    </message>
    <message>
        <source>Alaska</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Alaska</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Hawaii</translation>
    </message>
    <message>
        <source>Northeast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Nord-est</translation>
    </message>
    <message>
        <source>Mid-Atlantic</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Medio Atlantico</translation>
    </message>
    <message>
        <source>Southeast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Sud-est</translation>
    </message>
    <message>
        <source>Midwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Midwest</translation>
    </message>
    <message>
        <source>Central Plains</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Pianure centrali</translation>
    </message>
    <message>
        <source>Southern Plains</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Pianure del Sud</translation>
    </message>
    <message>
        <source>Northern Rockies</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Rocciose del Nord</translation>
    </message>
    <message>
        <source>Southwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Sud-ovest</translation>
    </message>
    <message>
        <source>Northwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Nord-ovest</translation>
    </message>
    <message>
        <source>Pacific Coast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Costa del Pacifico</translation>
    </message>
    <message>
        <source>Map:</source>
        <extracomment>MAPS.MAP_TYPE_LABEL value</extracomment>
        <translation>Mappa:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Windchill</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Wind chill</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Indice di calore</translation>
    </message>
    <message>
        <source>Humidity</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Dew Point</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Punto di rugiada</translation>
    </message>
    <message>
        <source>UV</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>UV</translation>
    </message>
    <message>
        <source>Wind</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Jet Stream</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Corrente a getto</translation>
    </message>
    <message>
        <source>Radar</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Visibilità</translation>
    </message>
    <message>
        <source>Visibility Sat</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Satellite visibile</translation>
    </message>
    <message>
        <source>Infrared Sat</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Satellite infrarosso</translation>
    </message>
    <message>
        <source>Fronts</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Fronti</translation>
    </message>
    <message>
        <source>Snow</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Air Quality</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Qualità dell&apos;aria</translation>
    </message>
    <message>
        <source>Flu</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Influenza</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>MAPS.ANIMATE label</extracomment>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>More maps...</source>
        <extracomment>MAPS.LINK label</extracomment>
        <translation>Altre mappe...</translation>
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
        <translation>Numero della vista</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>MENU menu</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Location Settings...</source>
        <extracomment>MENU menu item LOCATION</extracomment>
        <translation>Impostazioni &amp;località...</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <extracomment>MENU menu item UNITS</extracomment>
        <translation>&amp;Unità di misura...</translation>
    </message>
    <message>
        <source>&amp;CSV Data Log...</source>
        <extracomment>MENU menu item CSV</extracomment>
        <translation>Registro &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Program Options...</source>
        <extracomment>MENU menu item PROGRAM</extracomment>
        <translation>&amp;Opzioni del programma...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>MENU menu item EXIT</extracomment>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>MENU menu</extracomment>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>MENU menu item REFRESH</extracomment>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <source>Neighborhood Weather &amp;Live!</source>
        <extracomment>MENU menu item LIVE</extracomment>
        <translation>Meteo del quartiere in &amp;diretta</translation>
    </message>
    <message>
        <source>Neighborhood &amp;Corvana</source>
        <extracomment>MENU menu item NEIGHBORHOOD</extracomment>
        <translation>&amp;Corvana del quartiere</translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <extracomment>MENU menu item MAPS</extracomment>
        <translation>&amp;Mappe</translation>
    </message>
    <message>
        <source>Local Ra&amp;dar Maps (US)</source>
        <extracomment>MENU menu item RADAR</extracomment>
        <translation>Mappe &amp;radar locali (USA)</translation>
    </message>
    <message>
        <source>Local Weather &amp;Advisories (US)</source>
        <extracomment>MENU menu item WARNINGS</extracomment>
        <translation>Allerte meteo &amp;locali (USA)</translation>
    </message>
    <message>
        <source>&amp;Weather Advisories (US)</source>
        <extracomment>MENU menu item ALERTS</extracomment>
        <translation>All&amp;erte meteo (USA)</translation>
    </message>
    <message>
        <source>Alarm&amp;s</source>
        <extracomment>MENU menu item ALARMS</extracomment>
        <translation>Allarm&amp;i</translation>
    </message>
    <message>
        <source>&amp;Hourly Forecast</source>
        <extracomment>MENU menu item HOURLY</extracomment>
        <translation>Previsioni &amp;orarie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>MENU menu</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About Pelu...</source>
        <extracomment>MENU menu item ABOUT</extracomment>
        <translation>&amp;Informazioni su Pelu...</translation>
    </message>
    <message>
        <source>Visit &amp;korvale.example</source>
        <extracomment>MENU menu item KORVALE</extracomment>
        <translation>Visita &amp;korvale.example</translation>
    </message>
    <message>
        <source>Visit &amp;skyledger.example</source>
        <extracomment>MENU menu item SKYLEDGER</extracomment>
        <translation>Visita &amp;skyledger.example</translation>
    </message>
</context>
<context>
    <name>Maps</name>
    <message>
        <source>Animation</source>
        <extracomment>A message&apos;s title</extracomment>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Animation Feature not available</source>
        <translation>Animazione non disponibile</translation>
    </message>
    <message>
        <source>%1 map, %2</source>
        <extracomment>A map picture&apos;s name for screen readers: %1 is its kind (&quot;Temperature&quot;), %2 the country or region</extracomment>
        <translation>Mappa %1, %2</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <extracomment>Under a map picture; %1 names who made it, as the data service names it</extracomment>
        <translation>Immagine: %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Restore Default Settings</source>
        <translation>Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>Are you sure you wish to restore your default settings
(you will lose all of your settings)?</source>
        <translation>Ripristinare davvero le impostazioni predefinite
(tutte le impostazioni andranno perse)?</translation>
    </message>
    <message>
        <source>Program Shutdown</source>
        <translation>Chiusura del programma</translation>
    </message>
    <message>
        <source>%1 will now close.
Please restart for changes to take effect</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 ora verrà chiuso.
Riavvialo perché le modifiche abbiano effetto</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 and %2 are folders</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>The support files can not be found. Pelu needs menu.uir and the data, icons and sounds folders either in the folder of its executable (as in the build folder) or in %1 relative to that folder, where an installed Pelu finds them by itself (for example /usr/share/pelu for /usr/bin/pelu). Install Pelu again, or run it from the build folder.

Looked in %2.</source>
        <extracomment>%1 is the support folder&apos;s place relative to the program&apos;s folder (&quot;../share/pelu&quot;), %2 the folders looked in</extracomment>
        <translation>Impossibile trovare i file di supporto. Pelu ha bisogno di menu.uir e delle cartelle data, icons e sounds nella cartella del suo eseguibile (come nella cartella di compilazione) oppure in %1 rispetto a quella cartella, dove un Pelu installato li trova da solo (per esempio /usr/share/pelu per /usr/bin/pelu). Reinstalla Pelu o avvialo dalla cartella di compilazione.

Cartelle esaminate: %2.</translation>
    </message>
    <message>
        <source>Support File Error</source>
        <translation>Errore dei file di supporto</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Errore di file</translation>
    </message>
    <message>
        <source>Pelu could not save its files in %1. The disk may be full or the folder read-only. The last saved files are kept and shown until saving works again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>Pelu non è riuscito a salvare i suoi file in %1. Il disco potrebbe essere pieno o la cartella di sola lettura. Gli ultimi file salvati vengono conservati e mostrati finché il salvataggio non funziona di nuovo.</translation>
    </message>
</context>
<context>
    <name>NET</name>
    <message>
        <source>Neighborhood stations</source>
        <extracomment>NET.TABLE spoken</extracomment>
        <translation>Stazioni del quartiere</translation>
    </message>
    <message>
        <source>Updating the station table...</source>
        <extracomment>NET.REBUILDING value</extracomment>
        <translation>Aggiornamento della tabella delle stazioni...</translation>
    </message>
    <message>
        <source>Station</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Stazione</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Ora</translation>
    </message>
    <message>
        <source>City</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Città</translation>
    </message>
    <message>
        <source>Distance</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Temp</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Dew Pt</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Rugiada</translation>
    </message>
    <message>
        <source>Humidity</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Wind Dir</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Direz.</translation>
    </message>
    <message>
        <source>Wind</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Gust</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Raff.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Press.</translation>
    </message>
    <message>
        <source>Rain</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Pioggia</translation>
    </message>
</context>
<context>
    <name>PROGRAM</name>
    <message>
        <source>Program Options</source>
        <extracomment>PROGRAM title</extracomment>
        <translation>Opzioni del programma</translation>
    </message>
    <message>
        <source>Update interval</source>
        <extracomment>PROGRAM.UPDATE_TIMER label</extracomment>
        <translation>Intervallo di aggiornamento</translation>
    </message>
    <message>
        <source>Real time</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>Tempo reale</translation>
    </message>
    <message>
        <source>1 minute</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>2 minuti</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>15 minuti</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>60 minuti</translation>
    </message>
    <message>
        <source>Update interval:</source>
        <extracomment>PROGRAM.UPDATE_LABEL value</extracomment>
        <translation>Aggiornamento:</translation>
    </message>
    <message>
        <source>Start hidden (tray only)</source>
        <extracomment>PROGRAM.START_HIDDEN label</extracomment>
        <translation>Avvia nascosto (solo area di notifica)</translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <extracomment>PROGRAM.RUN_STARTUP label</extracomment>
        <translation>Avvia con la sessione del desktop</translation>
    </message>
    <message>
        <source>Show the temperature balloon</source>
        <extracomment>PROGRAM.BALLOON_SW label</extracomment>
        <translation>Mostra il fumetto della temperatura</translation>
    </message>
    <message>
        <source>Keep the balloon on top</source>
        <extracomment>PROGRAM.BALLOON_TOP label</extracomment>
        <translation>Mantieni il fumetto in primo piano</translation>
    </message>
    <message>
        <source>Data service (addresses without a trailing /):</source>
        <extracomment>PROGRAM.SERVICE_LABEL value</extracomment>
        <translation>Servizio dati (indirizzi senza / finale):</translation>
    </message>
    <message>
        <source>Feeds:</source>
        <extracomment>PROGRAM.FEED_HOST_LABEL value</extracomment>
        <translation>Feed:</translation>
    </message>
    <message>
        <source>Map images:</source>
        <extracomment>PROGRAM.MAP_HOST_LABEL value</extracomment>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>Radar images:</source>
        <extracomment>PROGRAM.RADAR_HOST_LABEL value</extracomment>
        <translation>Radar:</translation>
    </message>
    <message>
        <source>Icons:</source>
        <extracomment>PROGRAM.ICON_HOST_LABEL value</extracomment>
        <translation>Icone:</translation>
    </message>
    <message>
        <source>Maker&apos;s site:</source>
        <extracomment>PROGRAM.MAKER_SITE_LABEL value</extracomment>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>Map service:</source>
        <extracomment>PROGRAM.MAP_SERVICE_LABEL value</extracomment>
        <translation>Mappe web:</translation>
    </message>
    <message>
        <source>Restore Defaults...</source>
        <extracomment>PROGRAM.RESTORE label</extracomment>
        <translation>Ripristina predefiniti...</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>PROGRAM.CLOSE label</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Notify on the desktop</source>
        <extracomment>PROGRAM.NOTIFY label</extracomment>
        <translation>Notifiche sul desktop</translation>
    </message>
    <message>
        <source>One notification when the advisory level rises or an alarm starts</source>
        <extracomment>PROGRAM.NOTIFY tooltip</extracomment>
        <translation>Una notifica quando il livello di allerta sale o scatta un allarme</translation>
    </message>
    <message>
        <source>Closing the window</source>
        <extracomment>PROGRAM.CLOSE_ACTION label</extracomment>
        <translation>Chiudere la finestra</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Minimizes it</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>La minimizza</translation>
    </message>
    <message>
        <source>Ends Pelu</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>Termina Pelu</translation>
    </message>
    <message>
        <source>Closing the window:</source>
        <extracomment>PROGRAM.CLOSE_ACTION_LABEL value</extracomment>
        <translation>Chiudere la finestra:</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>PROGRAM.LANGUAGE label</extracomment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <extracomment>PROGRAM.LANGUAGE tooltip</extracomment>
        <translation>Si applica al prossimo avvio</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>PROGRAM.LANGUAGE item</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>PROGRAM.LANGUAGE_LABEL value</extracomment>
        <translation>Lingua:</translation>
    </message>
</context>
<context>
    <name>Program options</name>
    <message>
        <source>A system tray is present: closing the window keeps Pelu in the tray.</source>
        <translation>È presente un&apos;area di notifica: chiudere la finestra mantiene Pelu nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Closing the window minimizes Pelu.</source>
        <translation>Chiudere la finestra minimizza Pelu.</translation>
    </message>
    <message>
        <source>No system tray: closing the window minimizes Pelu.</source>
        <translation>Nessuna area di notifica: chiudere la finestra minimizza Pelu.</translation>
    </message>
    <message>
        <source>Closing the window ends Pelu (as File &gt; Exit does).</source>
        <extracomment>&quot;File &gt; Exit&quot; names the main window&apos;s File menu and its Exit item</extracomment>
        <translation>Chiudere la finestra termina Pelu (come File &gt; Esci).</translation>
    </message>
    <message>
        <source>No system tray, and this desktop keeps no minimized windows: closing the window ends Pelu (as File &gt; Exit does).</source>
        <extracomment>&quot;File &gt; Exit&quot; names the main window&apos;s File menu and its Exit item</extracomment>
        <translation>Nessuna area di notifica, e questo desktop non conserva le finestre minimizzate: chiudere la finestra termina Pelu (come File &gt; Esci).</translation>
    </message>
</context>
<context>
    <name>RADAR</name>
    <message>
        <source>Local Radar</source>
        <extracomment>RADAR.HEADING value</extracomment>
        <translation>Radar locale</translation>
    </message>
    <message>
        <source>Show:</source>
        <extracomment>RADAR.RADAR_LABEL value</extracomment>
        <translation>Mostra:</translation>
    </message>
    <message>
        <source>Station radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Radar stazione</translation>
    </message>
    <message>
        <source>Regional radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Radar regionale</translation>
    </message>
    <message>
        <source>National radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Radar nazionale</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>RADAR.ANIMATE label</extracomment>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Radar station:</source>
        <extracomment>RADAR.STATION_LABEL value</extracomment>
        <translation>Stazione radar:</translation>
    </message>
    <message>
        <source>Radar region:</source>
        <extracomment>RADAR.REGION_LABEL value</extracomment>
        <translation>Regione radar:</translation>
    </message>
    <message>
        <source>Radar maps...</source>
        <extracomment>RADAR.LINK label</extracomment>
        <translation>Mappe radar...</translation>
    </message>
    <message>
        <source>Radar help</source>
        <extracomment>RADAR.FAQ label</extracomment>
        <translation>Guida al radar</translation>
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
        <translation>Impostazioni località</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>SETTINGS.CITY_LABEL value</extracomment>
        <translation>Città:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>SETTINGS.STATE_LABEL value</extracomment>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Zip code:</source>
        <extracomment>SETTINGS.ZIP_LABEL value</extracomment>
        <translation>Codice postale:</translation>
    </message>
    <message>
        <source>WMO station:</source>
        <extracomment>SETTINGS.INTERNATIONAL_LABEL value</extracomment>
        <translation>Stazione OMM:</translation>
    </message>
    <message>
        <source>Lock longitude and latitude</source>
        <extracomment>SETTINGS.LOCK label</extracomment>
        <translation>Blocca longitudine e latitudine</translation>
    </message>
    <message>
        <source>Help on locking the position</source>
        <extracomment>SETTINGS.LOCK_HELP spoken</extracomment>
        <translation>Guida al blocco della posizione</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <extracomment>SETTINGS.LON_LABEL value</extracomment>
        <translation>Longitudine:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <extracomment>SETTINGS.LAT_LABEL value</extracomment>
        <translation>Latitudine:</translation>
    </message>
    <message>
        <source>Update Location</source>
        <extracomment>SETTINGS.UPDATE label</extracomment>
        <translation>Aggiorna località</translation>
    </message>
    <message>
        <source>Find weather:</source>
        <extracomment>SETTINGS.SEARCH_LABEL value</extracomment>
        <translation>Cerca località:</translation>
    </message>
    <message>
        <source>Find...</source>
        <extracomment>SETTINGS.FIND label</extracomment>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Go Home</source>
        <extracomment>SETTINGS.GO_HOME label</extracomment>
        <translation>Vai a casa</translation>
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
        <translation>Allerte</translation>
    </message>
    <message>
        <source>Advisory level 0</source>
        <extracomment>STATUS.WARNING_PICTURE spoken</extracomment>
        <translation>Livello di allerta 0</translation>
    </message>
    <message>
        <source>No Advisories</source>
        <extracomment>STATUS.WARNING_TEXT value</extracomment>
        <translation>Nessuna allerta</translation>
    </message>
    <message>
        <source>Alarms</source>
        <extracomment>STATUS.ALARM_PICTURE tooltip</extracomment>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>No alarm</source>
        <extracomment>STATUS.ALARM_PICTURE spoken</extracomment>
        <translation>Nessun allarme</translation>
    </message>
    <message>
        <source>No Alarms</source>
        <extracomment>STATUS.ALARM_TEXT value</extracomment>
        <translation>Nessun allarme</translation>
    </message>
    <message>
        <source>About this program and its upgrade</source>
        <extracomment>STATUS.NEW_VERSION tooltip</extracomment>
        <translation>Informazioni sul programma e sul suo aggiornamento</translation>
    </message>
    <message>
        <source>Loading pages</source>
        <extracomment>STATUS.OVERALL_PROGRESS tooltip</extracomment>
        <translation>Caricamento delle pagine</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>on</source>
        <extracomment>What a screen reader says after the name of a lamp that is lit</extracomment>
        <translation>acceso</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>What a screen reader says after the name of a lamp that is not lit</extracomment>
        <translation>spento</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Find Weather</source>
        <translation>Cerca meteo</translation>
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
        <translation>Cerca il meteo di qualsiasi
città, stato o codice postale,
codice di aeroporto o paese
Esempi:
Phoenix, AZ
85048
KPHX
United Kingdom</translation>
    </message>
    <message>
        <source>City Error</source>
        <translation>Errore città</translation>
    </message>
    <message>
        <source>Location not found. Select another city...</source>
        <translation>Località non trovata. Scegli un&apos;altra città...</translation>
    </message>
    <message>
        <source>Region Error</source>
        <translation>Errore regione</translation>
    </message>
    <message>
        <source>Location not specific enough for search. Select a specific city...</source>
        <translation>Località troppo generica per la ricerca. Scegli una città precisa...</translation>
    </message>
</context>
<context>
    <name>Single copy</name>
    <message>
        <source>Pelu Is Already Running</source>
        <translation>Pelu è già in esecuzione</translation>
    </message>
    <message>
        <source>no private runtime folder for its socket</source>
        <translation>nessuna cartella di runtime privata per il suo socket</translation>
    </message>
    <message>
        <source>its socket %1: %2</source>
        <extracomment>%1 is the socket&apos;s file, %2 the system&apos;s reason</extracomment>
        <translation>il suo socket %1: %2</translation>
    </message>
    <message>
        <source>sending the request: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>invio della richiesta: %1</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <extracomment>%1 is a number of seconds (5)</extracomment>
        <translation>non ha risposto entro %1 secondi</translation>
    </message>
    <message>
        <source>it refused the request</source>
        <translation>ha rifiutato la richiesta</translation>
    </message>
    <message>
        <source>Pelu is already running for the data folder %1, but this start could not reach it: %2.

Two copies must not write the same settings and files: this one ends. Use the running Pelu, or end it and start Pelu again.</source>
        <extracomment>%1 is the data folder, %2 why the running copy could not be reached</extracomment>
        <translation>Pelu è già in esecuzione per la cartella dati %1, ma questo avvio non è riuscito a raggiungerlo: %2.

Due copie non devono scrivere le stesse impostazioni e gli stessi file: questa termina. Usa il Pelu in esecuzione, oppure chiudilo e avvia di nuovo Pelu.</translation>
    </message>
    <message>
        <source>Pelu is already running for the data folder %1 (process %2), but this start could not reach it: %3.

Two copies must not write the same settings and files: this one ends. Use the running Pelu, or end it and start Pelu again.</source>
        <extracomment>%1 is the data folder, %2 the running copy&apos;s process number, %3 why it could not be reached</extracomment>
        <translation>Pelu è già in esecuzione per la cartella dati %1 (processo %2), ma questo avvio non è riuscito a raggiungerlo: %3.

Due copie non devono scrivere le stesse impostazioni e gli stessi file: questa termina. Usa il Pelu in esecuzione, oppure chiudilo e avvia di nuovo Pelu.</translation>
    </message>
</context>
<context>
    <name>Status strip</name>
    <message>
        <source>the data service cannot be reached</source>
        <extracomment>Why an update failed, in &quot;Updates failing since %1 (%2)&quot;</extracomment>
        <translation>il servizio dati non è raggiungibile</translation>
    </message>
    <message>
        <source>the downloaded file cannot be saved</source>
        <translation>il file scaricato non può essere salvato</translation>
    </message>
    <message>
        <source>the data service&apos;s answer is too large</source>
        <translation>la risposta del servizio dati è troppo grande</translation>
    </message>
    <message>
        <source>the data service does not answer</source>
        <translation>il servizio dati non risponde</translation>
    </message>
    <message>
        <source>the data service sent an empty answer</source>
        <translation>il servizio dati ha inviato una risposta vuota</translation>
    </message>
    <message>
        <source>the data service&apos;s answer was cut off</source>
        <translation>la risposta del servizio dati è stata troncata</translation>
    </message>
    <message>
        <source>the data service answered with error %1</source>
        <extracomment>%1 is the HTTP status code (404, 500, ...)</extracomment>
        <translation>il servizio dati ha risposto con l&apos;errore %1</translation>
    </message>
    <message>
        <source>no address to download</source>
        <translation>nessun indirizzo da scaricare</translation>
    </message>
    <message numerus="yes">
        <source>, %n minutes ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, %n minuto fa</numerusform>
            <numerusform>, %n minuti fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n hours ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, %n ora fa</numerusform>
            <numerusform>, %n ore fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n days ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, %n giorno fa</numerusform>
            <numerusform>, %n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>The weather data service could not start: %1</source>
        <extracomment>%1 is the reason, as the system gives it (often in English)</extracomment>
        <translation>Il servizio dati meteo non è riuscito ad avviarsi: %1</translation>
    </message>
    <message>
        <source>no network</source>
        <extracomment>Why the updates fail: this computer has no network</extracomment>
        <translation>nessuna rete</translation>
    </message>
    <message>
        <source>Offline since %1</source>
        <extracomment>%1 is the time of the first failure</extracomment>
        <translation>Offline dalle %1</translation>
    </message>
    <message>
        <source>Updates failing since %1 (%2)</source>
        <extracomment>%1 is the time of the first failure, %2 why the updates fail</extracomment>
        <translation>Aggiornamenti non riusciti dalle %1 (%2)</translation>
    </message>
    <message>
        <source>, showing data from %1</source>
        <extracomment>Added to &quot;Offline since %1&quot; and the like; %1 is the time of the last update</extracomment>
        <translation>, dati delle %1</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is the time of the last update</extracomment>
        <translation>Aggiornato alle %1</translation>
    </message>
    <message>
        <source>Alarm on</source>
        <extracomment>The alarm indicator&apos;s name for screen readers</extracomment>
        <translation>Allarme attivo</translation>
    </message>
    <message>
        <source>No alarm</source>
        <translation>Nessun allarme</translation>
    </message>
    <message>
        <source>Advisory level %1</source>
        <extracomment>The advisory indicator&apos;s name for screen readers; %1 is the level, 1 to 4</extracomment>
        <translation>Livello di allerta %1</translation>
    </message>
    <message>
        <source>No advisories</source>
        <translation>Nessuna allerta</translation>
    </message>
    <message>
        <source>Server Error. Please try again later.</source>
        <translation>Errore del server. Riprova più tardi.</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <extracomment>Why the weather data service did not start. %1 is the service&apos;s program file</extracomment>
        <translation>%1 non trovato</translation>
    </message>
    <message>
        <source>no pipe: %1</source>
        <extracomment>Why the weather data service did not start. %1 is the system&apos;s reason</extracomment>
        <translation>nessuna pipe: %1</translation>
    </message>
    <message>
        <source>cannot start a process: %1</source>
        <extracomment>Why the weather data service did not start. %1 is the system&apos;s reason</extracomment>
        <translation>impossibile avviare un processo: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not begin to answer within %n seconds</source>
        <extracomment>Why the weather data service did not start. %n is a number of seconds</extracomment>
        <translation>
            <numerusform>non ha iniziato a rispondere entro %n secondo</numerusform>
            <numerusform>non ha iniziato a rispondere entro %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>it ended at once</source>
        <extracomment>Why the weather data service did not start</extracomment>
        <translation>è terminato subito</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Your Location</source>
        <translation>La tua località</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Neighborhood Weather Live!</source>
        <translation>Meteo del quartiere in diretta</translation>
    </message>
    <message>
        <source>Neighborhood Corvana</source>
        <translation>Corvana del quartiere</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Local Radar Maps (US)</source>
        <translation>Mappe radar locali (USA)</translation>
    </message>
    <message>
        <source>Local Weather Advisories (US)</source>
        <translation>Allerte meteo locali (USA)</translation>
    </message>
    <message>
        <source>Weather Advisories (US)</source>
        <translation>Allerte meteo (USA)</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Previsioni orarie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>What a screen reader calls the toolbar</extracomment>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>More tools</source>
        <extracomment>What a screen reader calls the toolbar&apos;s button for the tools with no room</extracomment>
        <translation>Altri strumenti</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Rain</source>
        <extracomment>What falls, at the start of the tray&apos;s outlook (&quot;Snow from 3 PM&quot;)</extracomment>
        <translation>Pioggia</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Sleet</source>
        <translation>Nevischio</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Temporali</translation>
    </message>
    <message>
        <source>No precipitation expected in the next hour</source>
        <extracomment>The tray&apos;s outlook of the next hours</extracomment>
        <translation>Nessuna precipitazione prevista nella prossima ora</translation>
    </message>
    <message numerus="yes">
        <source>No precipitation expected in the next %n hours</source>
        <extracomment>The tray&apos;s outlook of the next hours; %n is a number of hours, 2 to 12</extracomment>
        <translation>
            <numerusform>Nessuna precipitazione prevista per %n ora</numerusform>
            <numerusform>Nessuna precipitazione prevista nelle prossime %n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %2 the hour it starts (&quot;3 PM&quot;)</extracomment>
        <translation>%1 dalle %2</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %2 the hour it stops (&quot;3 PM&quot;)</extracomment>
        <translation>%1 fino alle %2</translation>
    </message>
    <message>
        <source>%1 for the next hour</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;)</extracomment>
        <translation>%1 nella prossima ora</translation>
    </message>
    <message numerus="yes">
        <source>%1 for the next %n hours</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %n a number of hours, 2 to 48</extracomment>
        <translation>
            <numerusform>%1 per %n ora</numerusform>
            <numerusform>%1 per le prossime %n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>Click - %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Fai clic per aprire %1</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Esci da %1</translation>
    </message>
    <message>
        <source>View Alarms</source>
        <translation>Mostra allarmi</translation>
    </message>
    <message>
        <source>View US Advisories</source>
        <translation>Mostra allerte (USA)</translation>
    </message>
    <message>
        <source>View Local Advisories</source>
        <translation>Mostra allerte locali</translation>
    </message>
    <message>
        <source>View Local Radar</source>
        <translation>Mostra radar locale</translation>
    </message>
    <message>
        <source>View Maps</source>
        <translation>Mostra mappe</translation>
    </message>
    <message>
        <source>View Neighborhood Corvana</source>
        <translation>Mostra Corvana del quartiere</translation>
    </message>
    <message>
        <source>View Neighborhood Weather Live!</source>
        <translation>Mostra meteo del quartiere in diretta</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name: hides its window</extracomment>
        <translation>Nascondi %1</translation>
    </message>
    <message>
        <source>View %1</source>
        <extracomment>%1 is the program&apos;s name: shows its window</extracomment>
        <translation>Mostra %1</translation>
    </message>
    <message>
        <source>Hide Menu</source>
        <translation>Nascondi menu</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>miles</source>
        <translation>miglia</translation>
    </message>
    <message>
        <source>kts</source>
        <extracomment>knots, the unit of wind speed</extracomment>
        <translation>nodi</translation>
    </message>
</context>
<context>
    <name>WARNING</name>
    <message>
        <source>Local Weather Advisories (US)</source>
        <extracomment>WARNING.HEADING value</extracomment>
        <translation>Allerte meteo locali (USA)</translation>
    </message>
    <message>
        <source>Severe weather page...</source>
        <extracomment>WARNING.SEVERE_LINK label</extracomment>
        <translation>Pagina del maltempo...</translation>
    </message>
    <message>
        <source>Visit korvale...</source>
        <extracomment>WARNING.KORVALE_LINK label</extracomment>
        <translation>Visita korvale...</translation>
    </message>
</context>
<context>
    <name>WEBMAP</name>
    <message>
        <source>Map</source>
        <extracomment>WEBMAP.VIEW spoken</extracomment>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Loading:</source>
        <extracomment>WEBMAP.PAGE_LABEL value</extracomment>
        <translation>Caricamento:</translation>
    </message>
    <message>
        <source>Loading the map</source>
        <extracomment>WEBMAP.PAGE_PROGRESS spoken</extracomment>
        <translation>Caricamento della mappa</translation>
    </message>
</context>
<context>
    <name>Web view</name>
    <message>
        <source>the download library did not start</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>la libreria di download non si è avviata</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>troppi reindirizzamenti</translation>
    </message>
    <message>
        <source>the host name is unknown</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>il nome host è sconosciuto</translation>
    </message>
    <message>
        <source>no answer (connection refused)</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>nessuna risposta (connessione rifiutata)</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>nessuna risposta in tempo</translation>
    </message>
    <message>
        <source>the connection was dropped</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>la connessione è stata interrotta</translation>
    </message>
    <message>
        <source>the address is not a web address</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>l&apos;indirizzo non è un indirizzo web</translation>
    </message>
    <message>
        <source>larger than the size limit</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>supera il limite di dimensione</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <extracomment>Why a web view&apos;s page did not load; %1 is a whole number of megabytes</extracomment>
        <translation>supera %1 MB</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a web view&apos;s page did not load: its load was stopped</extracomment>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>HTTP error %1</source>
        <extracomment>Why a web view&apos;s page did not load; %1 is the web server&apos;s status code (404)</extracomment>
        <translation>errore HTTP %1</translation>
    </message>
    <message>
        <source>Could not load the page from %1: %2.</source>
        <extracomment>%1 is the web server&apos;s name, %2 why the page did not load</extracomment>
        <translation>Impossibile caricare la pagina da %1: %2.</translation>
    </message>
    <message>
        <source>not a picture or a web page</source>
        <translation>né un&apos;immagine né una pagina web</translation>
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
        <translation>O</translation>
    </message>
</context>
<context>
    <name>Wind direction</name>
    <message>
        <source>North</source>
        <extracomment>A wind direction; keep the abbreviations (NNE, ...) as short as these</extracomment>
        <translation>Nord</translation>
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
        <translation>Est</translation>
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
        <translation>Sud</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>SSO</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>OSO</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>ONO</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>NNO</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Calma</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabile</translation>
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
        <translation>O</translation>
    </message>
</context>
</TS>
