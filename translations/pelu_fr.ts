<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ABOUT</name>
    <message>
        <source>About Pelu</source>
        <extracomment>ABOUT title</extracomment>
        <translation>À propos de Pelu</translation>
    </message>
    <message>
        <source>Pelu</source>
        <extracomment>ABOUT.NAME value</extracomment>
        <translation>Pelu</translation>
    </message>
    <message>
        <source>Version number</source>
        <extracomment>ABOUT.VERSION spoken</extracomment>
        <translation>Numéro de version</translation>
    </message>
    <message>
        <source>Neighborhood weather on your desktop</source>
        <extracomment>ABOUT.TAGLINE value</extracomment>
        <translation>La météo du quartier sur votre bureau</translation>
    </message>
    <message>
        <source>Upgrade...</source>
        <extracomment>ABOUT.UPGRADE label</extracomment>
        <translation>Mettre à jour...</translation>
    </message>
    <message>
        <source>Open the download page of the newer version and close the program</source>
        <extracomment>ABOUT.UPGRADE tooltip</extracomment>
        <translation>Ouvre la page de téléchargement de la nouvelle version et ferme le programme</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>ABOUT.CLOSE label</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Real weather: National Weather Service / NOAA (public domain).</source>
        <extracomment>ABOUT.CREDITS value</extracomment>
        <translation>Météo&#xa0;: National Weather Service / NOAA (domaine public).</translation>
    </message>
    <message>
        <source>Weather data by Open-Meteo.com (CC BY 4.0).</source>
        <extracomment>ABOUT.CREDITS_2 value</extracomment>
        <translation>Données météo&#xa0;: Open-Meteo.com (CC BY 4.0).</translation>
    </message>
    <message>
        <source>Picture credits</source>
        <extracomment>ABOUT.PICTURE_CREDITS spoken</extracomment>
        <translation>Crédits des images</translation>
    </message>
</context>
<context>
    <name>ALARM</name>
    <message>
        <source>Alarms</source>
        <extracomment>ALARM.HEADING value</extracomment>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Repeat every (minutes, 0 = once):</source>
        <extracomment>ALARM.TIMER_LABEL value</extracomment>
        <translation>Répéter toutes les (min, 0 = une fois)&#xa0;:</translation>
    </message>
    <message>
        <source>Quantity</source>
        <extracomment>ALARM.PARAM_HEADING value</extracomment>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Stations</source>
        <extracomment>ALARM.STATION_HEADING value</extracomment>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Low limit</source>
        <extracomment>ALARM.MIN_HEADING value</extracomment>
        <translation>Seuil bas</translation>
    </message>
    <message>
        <source>High limit</source>
        <extracomment>ALARM.MAX_HEADING value</extracomment>
        <translation>Seuil haut</translation>
    </message>
    <message>
        <source>Sound (a .wav file, or any file to open)</source>
        <extracomment>ALARM.SOUND_HEADING value</extracomment>
        <translation>Son (fichier .wav, ou tout fichier à ouvrir)</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <extracomment>ALARM.LED_1 spoken</extracomment>
        <translation>Alarme 1</translation>
    </message>
    <message>
        <source>Quantity of alarm 1</source>
        <extracomment>ALARM.PARAM_1 spoken</extracomment>
        <translation>Mesure de l&apos;alarme 1</translation>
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
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Stations of alarm 1</source>
        <extracomment>ALARM.STATION_1 spoken</extracomment>
        <translation>Stations de l&apos;alarme 1</translation>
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
        <translation>Station choisie</translation>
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
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Low limit of alarm 1</source>
        <extracomment>ALARM.MIN_1 spoken</extracomment>
        <translation>Seuil bas de l&apos;alarme 1</translation>
    </message>
    <message>
        <source>High limit of alarm 1</source>
        <extracomment>ALARM.MAX_1 spoken</extracomment>
        <translation>Seuil haut de l&apos;alarme 1</translation>
    </message>
    <message>
        <source>Sound of alarm 1</source>
        <extracomment>ALARM.SOUND_1 spoken</extracomment>
        <translation>Son de l&apos;alarme 1</translation>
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
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 1</source>
        <extracomment>ALARM.BROWSE_1 spoken</extracomment>
        <translation>Choisir le son de l&apos;alarme 1</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <extracomment>ALARM.LED_2 spoken</extracomment>
        <translation>Alarme 2</translation>
    </message>
    <message>
        <source>Quantity of alarm 2</source>
        <extracomment>ALARM.PARAM_2 spoken</extracomment>
        <translation>Mesure de l&apos;alarme 2</translation>
    </message>
    <message>
        <source>Stations of alarm 2</source>
        <extracomment>ALARM.STATION_2 spoken</extracomment>
        <translation>Stations de l&apos;alarme 2</translation>
    </message>
    <message>
        <source>Low limit of alarm 2</source>
        <extracomment>ALARM.MIN_2 spoken</extracomment>
        <translation>Seuil bas de l&apos;alarme 2</translation>
    </message>
    <message>
        <source>High limit of alarm 2</source>
        <extracomment>ALARM.MAX_2 spoken</extracomment>
        <translation>Seuil haut de l&apos;alarme 2</translation>
    </message>
    <message>
        <source>Sound of alarm 2</source>
        <extracomment>ALARM.SOUND_2 spoken</extracomment>
        <translation>Son de l&apos;alarme 2</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 2</source>
        <extracomment>ALARM.BROWSE_2 spoken</extracomment>
        <translation>Choisir le son de l&apos;alarme 2</translation>
    </message>
    <message>
        <source>Alarm 3</source>
        <extracomment>ALARM.LED_3 spoken</extracomment>
        <translation>Alarme 3</translation>
    </message>
    <message>
        <source>Quantity of alarm 3</source>
        <extracomment>ALARM.PARAM_3 spoken</extracomment>
        <translation>Mesure de l&apos;alarme 3</translation>
    </message>
    <message>
        <source>Stations of alarm 3</source>
        <extracomment>ALARM.STATION_3 spoken</extracomment>
        <translation>Stations de l&apos;alarme 3</translation>
    </message>
    <message>
        <source>Low limit of alarm 3</source>
        <extracomment>ALARM.MIN_3 spoken</extracomment>
        <translation>Seuil bas de l&apos;alarme 3</translation>
    </message>
    <message>
        <source>High limit of alarm 3</source>
        <extracomment>ALARM.MAX_3 spoken</extracomment>
        <translation>Seuil haut de l&apos;alarme 3</translation>
    </message>
    <message>
        <source>Sound of alarm 3</source>
        <extracomment>ALARM.SOUND_3 spoken</extracomment>
        <translation>Son de l&apos;alarme 3</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 3</source>
        <extracomment>ALARM.BROWSE_3 spoken</extracomment>
        <translation>Choisir le son de l&apos;alarme 3</translation>
    </message>
    <message>
        <source>Alarm 4</source>
        <extracomment>ALARM.LED_4 spoken</extracomment>
        <translation>Alarme 4</translation>
    </message>
    <message>
        <source>Quantity of alarm 4</source>
        <extracomment>ALARM.PARAM_4 spoken</extracomment>
        <translation>Mesure de l&apos;alarme 4</translation>
    </message>
    <message>
        <source>Stations of alarm 4</source>
        <extracomment>ALARM.STATION_4 spoken</extracomment>
        <translation>Stations de l&apos;alarme 4</translation>
    </message>
    <message>
        <source>Low limit of alarm 4</source>
        <extracomment>ALARM.MIN_4 spoken</extracomment>
        <translation>Seuil bas de l&apos;alarme 4</translation>
    </message>
    <message>
        <source>High limit of alarm 4</source>
        <extracomment>ALARM.MAX_4 spoken</extracomment>
        <translation>Seuil haut de l&apos;alarme 4</translation>
    </message>
    <message>
        <source>Sound of alarm 4</source>
        <extracomment>ALARM.SOUND_4 spoken</extracomment>
        <translation>Son de l&apos;alarme 4</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 4</source>
        <extracomment>ALARM.BROWSE_4 spoken</extracomment>
        <translation>Choisir le son de l&apos;alarme 4</translation>
    </message>
    <message>
        <source>Alarm 5</source>
        <extracomment>ALARM.LED_5 spoken</extracomment>
        <translation>Alarme 5</translation>
    </message>
    <message>
        <source>Quantity of alarm 5</source>
        <extracomment>ALARM.PARAM_5 spoken</extracomment>
        <translation>Mesure de l&apos;alarme 5</translation>
    </message>
    <message>
        <source>Stations of alarm 5</source>
        <extracomment>ALARM.STATION_5 spoken</extracomment>
        <translation>Stations de l&apos;alarme 5</translation>
    </message>
    <message>
        <source>Low limit of alarm 5</source>
        <extracomment>ALARM.MIN_5 spoken</extracomment>
        <translation>Seuil bas de l&apos;alarme 5</translation>
    </message>
    <message>
        <source>High limit of alarm 5</source>
        <extracomment>ALARM.MAX_5 spoken</extracomment>
        <translation>Seuil haut de l&apos;alarme 5</translation>
    </message>
    <message>
        <source>Sound of alarm 5</source>
        <extracomment>ALARM.SOUND_5 spoken</extracomment>
        <translation>Son de l&apos;alarme 5</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 5</source>
        <extracomment>ALARM.BROWSE_5 spoken</extracomment>
        <translation>Choisir le son de l&apos;alarme 5</translation>
    </message>
    <message>
        <source>Alarm 6</source>
        <extracomment>ALARM.LED_6 spoken</extracomment>
        <translation>Alarme 6</translation>
    </message>
    <message>
        <source>Quantity of alarm 6</source>
        <extracomment>ALARM.PARAM_6 spoken</extracomment>
        <translation>Mesure de l&apos;alarme 6</translation>
    </message>
    <message>
        <source>Stations of alarm 6</source>
        <extracomment>ALARM.STATION_6 spoken</extracomment>
        <translation>Stations de l&apos;alarme 6</translation>
    </message>
    <message>
        <source>Low limit of alarm 6</source>
        <extracomment>ALARM.MIN_6 spoken</extracomment>
        <translation>Seuil bas de l&apos;alarme 6</translation>
    </message>
    <message>
        <source>High limit of alarm 6</source>
        <extracomment>ALARM.MAX_6 spoken</extracomment>
        <translation>Seuil haut de l&apos;alarme 6</translation>
    </message>
    <message>
        <source>Sound of alarm 6</source>
        <extracomment>ALARM.SOUND_6 spoken</extracomment>
        <translation>Son de l&apos;alarme 6</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 6</source>
        <extracomment>ALARM.BROWSE_6 spoken</extracomment>
        <translation>Choisir le son de l&apos;alarme 6</translation>
    </message>
    <message>
        <source>Alarm 7</source>
        <extracomment>ALARM.LED_7 spoken</extracomment>
        <translation>Alarme 7</translation>
    </message>
    <message>
        <source>Quantity of alarm 7</source>
        <extracomment>ALARM.PARAM_7 spoken</extracomment>
        <translation>Mesure de l&apos;alarme 7</translation>
    </message>
    <message>
        <source>Stations of alarm 7</source>
        <extracomment>ALARM.STATION_7 spoken</extracomment>
        <translation>Stations de l&apos;alarme 7</translation>
    </message>
    <message>
        <source>Low limit of alarm 7</source>
        <extracomment>ALARM.MIN_7 spoken</extracomment>
        <translation>Seuil bas de l&apos;alarme 7</translation>
    </message>
    <message>
        <source>High limit of alarm 7</source>
        <extracomment>ALARM.MAX_7 spoken</extracomment>
        <translation>Seuil haut de l&apos;alarme 7</translation>
    </message>
    <message>
        <source>Sound of alarm 7</source>
        <extracomment>ALARM.SOUND_7 spoken</extracomment>
        <translation>Son de l&apos;alarme 7</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 7</source>
        <extracomment>ALARM.BROWSE_7 spoken</extracomment>
        <translation>Choisir le son de l&apos;alarme 7</translation>
    </message>
    <message>
        <source>Alarm 8</source>
        <extracomment>ALARM.LED_8 spoken</extracomment>
        <translation>Alarme 8</translation>
    </message>
    <message>
        <source>Quantity of alarm 8</source>
        <extracomment>ALARM.PARAM_8 spoken</extracomment>
        <translation>Mesure de l&apos;alarme 8</translation>
    </message>
    <message>
        <source>Stations of alarm 8</source>
        <extracomment>ALARM.STATION_8 spoken</extracomment>
        <translation>Stations de l&apos;alarme 8</translation>
    </message>
    <message>
        <source>Low limit of alarm 8</source>
        <extracomment>ALARM.MIN_8 spoken</extracomment>
        <translation>Seuil bas de l&apos;alarme 8</translation>
    </message>
    <message>
        <source>High limit of alarm 8</source>
        <extracomment>ALARM.MAX_8 spoken</extracomment>
        <translation>Seuil haut de l&apos;alarme 8</translation>
    </message>
    <message>
        <source>Sound of alarm 8</source>
        <extracomment>ALARM.SOUND_8 spoken</extracomment>
        <translation>Son de l&apos;alarme 8</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 8</source>
        <extracomment>ALARM.BROWSE_8 spoken</extracomment>
        <translation>Choisir le son de l&apos;alarme 8</translation>
    </message>
    <message>
        <source>Advisory sounds</source>
        <extracomment>ALARM.W_HEADING value</extracomment>
        <translation>Sons des alertes</translation>
    </message>
    <message>
        <source>Level 1 (green)</source>
        <extracomment>ALARM.W_ON_1 label</extracomment>
        <translation>Niveau 1 (vert)</translation>
    </message>
    <message>
        <source>Sound of advisory level 1</source>
        <extracomment>ALARM.W_SOUND_1 spoken</extracomment>
        <translation>Son de l&apos;alerte de niveau 1</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 1</source>
        <extracomment>ALARM.W_BROWSE_1 spoken</extracomment>
        <translation>Choisir le son de l&apos;alerte de niveau 1</translation>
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
        <translation>Tester</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 1</source>
        <extracomment>ALARM.W_TEST_1 spoken</extracomment>
        <translation>Tester le son de l&apos;alerte de niveau 1</translation>
    </message>
    <message>
        <source>Level 2 (yellow)</source>
        <extracomment>ALARM.W_ON_2 label</extracomment>
        <translation>Niveau 2 (jaune)</translation>
    </message>
    <message>
        <source>Sound of advisory level 2</source>
        <extracomment>ALARM.W_SOUND_2 spoken</extracomment>
        <translation>Son de l&apos;alerte de niveau 2</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 2</source>
        <extracomment>ALARM.W_BROWSE_2 spoken</extracomment>
        <translation>Choisir le son de l&apos;alerte de niveau 2</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 2</source>
        <extracomment>ALARM.W_TEST_2 spoken</extracomment>
        <translation>Tester le son de l&apos;alerte de niveau 2</translation>
    </message>
    <message>
        <source>Level 3 (amber)</source>
        <extracomment>ALARM.W_ON_3 label</extracomment>
        <translation>Niveau 3 (orange)</translation>
    </message>
    <message>
        <source>Sound of advisory level 3</source>
        <extracomment>ALARM.W_SOUND_3 spoken</extracomment>
        <translation>Son de l&apos;alerte de niveau 3</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 3</source>
        <extracomment>ALARM.W_BROWSE_3 spoken</extracomment>
        <translation>Choisir le son de l&apos;alerte de niveau 3</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 3</source>
        <extracomment>ALARM.W_TEST_3 spoken</extracomment>
        <translation>Tester le son de l&apos;alerte de niveau 3</translation>
    </message>
    <message>
        <source>Level 4 (red)</source>
        <extracomment>ALARM.W_ON_4 label</extracomment>
        <translation>Niveau 4 (rouge)</translation>
    </message>
    <message>
        <source>Sound of advisory level 4</source>
        <extracomment>ALARM.W_SOUND_4 spoken</extracomment>
        <translation>Son de l&apos;alerte de niveau 4</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 4</source>
        <extracomment>ALARM.W_BROWSE_4 spoken</extracomment>
        <translation>Choisir le son de l&apos;alerte de niveau 4</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 4</source>
        <extracomment>ALARM.W_TEST_4 spoken</extracomment>
        <translation>Tester le son de l&apos;alerte de niveau 4</translation>
    </message>
</context>
<context>
    <name>ALERT</name>
    <message>
        <source>Weather Advisories</source>
        <extracomment>ALERT.HEADING value</extracomment>
        <translation>Alertes météo</translation>
    </message>
    <message>
        <source>Show:</source>
        <extracomment>ALERT.SEVERE_LABEL value</extracomment>
        <translation>Afficher&#xa0;:</translation>
    </message>
    <message>
        <source>Current severe weather</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Intempéries</translation>
    </message>
    <message>
        <source>Severe outlook today</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Risque aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Severe outlook tomorrow</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Risque demain</translation>
    </message>
    <message>
        <source>Storm reports</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Rapports d&apos;orages</translation>
    </message>
    <message>
        <source>Tropical weather</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Météo tropicale</translation>
    </message>
    <message>
        <source>Advisory page...</source>
        <extracomment>ALERT.LINK label</extracomment>
        <translation>Page des alertes...</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1 is available</source>
        <extracomment>%1 is a version number</extracomment>
        <translation>Version %1 disponible</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is a version number</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Site web&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Advisories</name>
    <message>
        <source>Special Weather Statement</source>
        <extracomment>The name of a kind of weather advisory, in the status strip and the notification</extracomment>
        <translation>Bulletin météo spécial</translation>
    </message>
    <message>
        <source>Winter Weather Statement</source>
        <translation>Bulletin météo hivernal</translation>
    </message>
    <message>
        <source>Tornado Warning</source>
        <translation>Avertissement de tornade</translation>
    </message>
    <message>
        <source>Tornado Watch</source>
        <translation>Veille de tornade</translation>
    </message>
    <message>
        <source>Severe Thunderstorm Watch</source>
        <translation>Veille d&apos;orages violents</translation>
    </message>
    <message>
        <source>Flood Warning</source>
        <translation>Avertissement d&apos;inondation</translation>
    </message>
    <message>
        <source>Severe Weather Statement</source>
        <translation>Bulletin d&apos;intempéries</translation>
    </message>
    <message>
        <source>Local Storm Report</source>
        <translation>Rapport local d&apos;orage</translation>
    </message>
    <message>
        <source>Severe Thunderstorm Warning</source>
        <translation>Avertissement d&apos;orages violents</translation>
    </message>
    <message>
        <source>Local Hurricane Statement</source>
        <translation>Bulletin local d&apos;ouragan</translation>
    </message>
    <message>
        <source>Dense Fog Advisory</source>
        <translation>Avis de brouillard dense</translation>
    </message>
    <message>
        <source>High Wind Advisory</source>
        <translation>Avis de vents forts</translation>
    </message>
    <message>
        <source>Flood Watch / Flood Statement</source>
        <translation>Veille / bulletin d&apos;inondation</translation>
    </message>
    <message>
        <source>Heat Advisory</source>
        <translation>Avis de chaleur</translation>
    </message>
    <message>
        <source>Fire Weather Advisory</source>
        <translation>Avis de risque d&apos;incendie</translation>
    </message>
    <message>
        <source>Small Hail</source>
        <translation>Petite grêle</translation>
    </message>
    <message>
        <source>Big Hail</source>
        <translation>Grosse grêle</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Foudre</translation>
    </message>
    <message>
        <source>Deaths or Injuries</source>
        <translation>Morts ou blessés</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>Fortes chutes de neige</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>Tornade</translation>
    </message>
    <message>
        <source>Flooding</source>
        <translation>Inondation</translation>
    </message>
    <message>
        <source>Wind Damage</source>
        <translation>Dégâts dus au vent</translation>
    </message>
    <message>
        <source>Record Report</source>
        <translation>Rapport de record</translation>
    </message>
    <message>
        <source>Warning Message:</source>
        <extracomment>A caption in the advisory view; the source&apos;s own text follows it</extracomment>
        <translation>Message de l&apos;alerte&#xa0;:</translation>
    </message>
    <message>
        <source>Warning Description:</source>
        <extracomment>A caption in the advisory view; the source&apos;s own text follows it</extracomment>
        <translation>Description de l&apos;alerte&#xa0;:</translation>
    </message>
    <message>
        <source>Warning Date:</source>
        <translation>Date de l&apos;alerte&#xa0;:</translation>
    </message>
    <message>
        <source>Warning Summary:</source>
        <translation>Résumé de l&apos;alerte&#xa0;:</translation>
    </message>
    <message>
        <source>No Advisories</source>
        <extracomment>The advisories&apos; summary in the status strip when there are none</extracomment>
        <translation>Aucune alerte</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <source>Wind Speed</source>
        <extracomment>A quantity an alarm watches, in the alarm rows and the status strip</extracomment>
        <translation>Vitesse du vent</translation>
    </message>
    <message>
        <source>Wind Gust</source>
        <translation>Rafales</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Rain Rate</source>
        <translation>Intensité pluie</translation>
    </message>
    <message>
        <source>Dewpoint</source>
        <translation>Point de rosée</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Refroid. éolien</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Indice de chaleur</translation>
    </message>
    <message>
        <source>wav file</source>
        <extracomment>The title of the dialog that chooses an alarm&apos;s sound</extracomment>
        <translation>Fichier .wav</translation>
    </message>
    <message>
        <source>No Alarms</source>
        <translation>Aucune alarme</translation>
    </message>
    <message>
        <source>Alarms: %1</source>
        <extracomment>%1 names the quantities in alarm (&quot;Temperature, Humidity&quot;)</extracomment>
        <translation>Alarmes&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>Neighborhood weather on the desktop</source>
        <extracomment>software centre (summary)</extracomment>
        <translation>La météo du quartier sur le bureau</translation>
    </message>
    <message>
        <source>Pelu keeps a home location and shows its weather: the current conditions of a chosen station with the five-day forecast and the almanac, a table of every neighborhood station nearest first, and map, radar and severe-weather images. It lives in the tray all day, with the temperature in its icon.</source>
        <extracomment>software centre (p)</extracomment>
        <translation>Pelu mémorise votre domicile et en affiche la météo&#xa0;: les conditions actuelles d&apos;une station choisie avec les prévisions à cinq jours et l&apos;almanach, un tableau de toutes les stations du quartier, la plus proche en premier, et des images de cartes, de radar et d&apos;intempéries. Il reste toute la journée dans la zone de notification, avec la température dans son icône.</translation>
    </message>
    <message>
        <source>Every value in the units you choose, with wind chill and heat index</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Chaque valeur dans les unités de votre choix, avec le refroidissement éolien et l&apos;indice de chaleur</translation>
    </message>
    <message>
        <source>Up to eight favourite stations, each on its own feed</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Jusqu&apos;à huit stations favorites, chacune avec son propre flux</translation>
    </message>
    <message>
        <source>Sunrise, sunset, moonrise, moonset and the moon phase, computed on your computer</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Lever et coucher du soleil et de la lune, et phase de la lune, calculés sur votre ordinateur</translation>
    </message>
    <message>
        <source>Weather advisories and threshold alarms, with sounds</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Alertes météo et alarmes à seuil, avec des sons</translation>
    </message>
    <message>
        <source>The current values in a one-line CSV file for other programs</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Les valeurs actuelles dans un fichier CSV d&apos;une ligne pour d&apos;autres programmes</translation>
    </message>
    <message>
        <source>The live view: current conditions, the almanac and the sun and moon times</source>
        <extracomment>software centre (caption)</extracomment>
        <translation>La vue en direct&#xa0;: conditions actuelles, almanach et heures du soleil et de la lune</translation>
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
        <translation>Bord supérieur de la bulle</translation>
    </message>
    <message>
        <source>Balloon left</source>
        <extracomment>BALLOON.LEFT spoken</extracomment>
        <translation>Bord gauche de la bulle</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <extracomment>BALLOON.HUMIDITY_LABEL value</extracomment>
        <translation>Humidité&#xa0;:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <extracomment>BALLOON.PRESSURE_LABEL value</extracomment>
        <translation>Pression&#xa0;:</translation>
    </message>
    <message>
        <source>Rain rate:</source>
        <extracomment>BALLOON.RAIN_RATE_LABEL value</extracomment>
        <translation>Pluie/h&#xa0;:</translation>
    </message>
</context>
<context>
    <name>BANNER</name>
    <message>
        <source>Banner</source>
        <extracomment>BANNER.VIEW spoken</extracomment>
        <translation>Bannière</translation>
    </message>
</context>
<context>
    <name>BRANDICON</name>
    <message>
        <source>Brand icon</source>
        <extracomment>BRANDICON.VIEW spoken</extracomment>
        <translation>Icône de la marque</translation>
    </message>
</context>
<context>
    <name>Balloon</name>
    <message>
        <source>Winds from the %1 @ %2</source>
        <extracomment>%1 is a wind direction (&quot;North&quot;, &quot;NNE&quot;), %2 the speed with its unit</extracomment>
        <translation>Vent&#xa0;: %1, %2</translation>
    </message>
</context>
<context>
    <name>CONVERSION</name>
    <message>
        <source>Units</source>
        <extracomment>CONVERSION title</extracomment>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <extracomment>CONVERSION.TEMP_LABEL value</extracomment>
        <translation>Température&#xa0;:</translation>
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
        <translation>Pression&#xa0;:</translation>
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
        <translation>Distance&#xa0;:</translation>
    </message>
    <message>
        <source>miles</source>
        <extracomment>CONVERSION.ALT_MILES label</extracomment>
        <translation>miles</translation>
    </message>
    <message>
        <source>km</source>
        <extracomment>CONVERSION.ALT_KM label</extracomment>
        <translation>km</translation>
    </message>
    <message>
        <source>Rainfall:</source>
        <extracomment>CONVERSION.DIST_LABEL value</extracomment>
        <translation>Précipitations&#xa0;:</translation>
    </message>
    <message>
        <source>Rain rate:</source>
        <extracomment>CONVERSION.RAIN_LABEL value</extracomment>
        <translation>Pluie/h&#xa0;:</translation>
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
        <translation>Vitesse du vent&#xa0;:</translation>
    </message>
    <message>
        <source>mph</source>
        <extracomment>CONVERSION.WIND_MPH label</extracomment>
        <translation>mph</translation>
    </message>
    <message>
        <source>kts</source>
        <extracomment>CONVERSION.WIND_KTS label</extracomment>
        <translation>nd</translation>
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
        <translation>Dates avec le jour d&apos;abord (31/12/24)</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <extracomment>CONVERSION.TIME_FORMAT label</extracomment>
        <translation>Format 24 heures</translation>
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
        <translation>Journal de données CSV</translation>
    </message>
    <message>
        <source>Write every (minutes, 0 = off):</source>
        <extracomment>CSV.INTERVAL_LABEL value</extracomment>
        <translation>Écrire toutes les (min, 0 = jamais)&#xa0;:</translation>
    </message>
    <message>
        <source>Folder of data.csv:</source>
        <extracomment>CSV.FOLDER_LABEL value</extracomment>
        <translation>Dossier de data.csv&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>CSV.BROWSE label</extracomment>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Open File</source>
        <extracomment>CSV.OPEN label</extracomment>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Format Help</source>
        <extracomment>CSV.HELP label</extracomment>
        <translation>Aide du format</translation>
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
        <translation>Dossier du fichier texte</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Chance T-storms</source>
        <translation>Risque d&apos;orages</translation>
    </message>
    <message>
        <source>Chance Flurries</source>
        <translation>Risque de flocons</translation>
    </message>
    <message>
        <source>Chance Rain</source>
        <translation>Risque de pluie</translation>
    </message>
    <message>
        <source>Chance Sleat</source>
        <extracomment>sleet (the feeds spell it &quot;Sleat&quot;)</extracomment>
        <translation>Risque de grésil</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Dégagé</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Couvert</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Flurries</source>
        <translation>Quelques flocons</translation>
    </message>
    <message>
        <source>Hazy</source>
        <translation>Brumeux</translation>
    </message>
    <message>
        <source>Mostly Cloudy</source>
        <translation>Très nuageux</translation>
    </message>
    <message>
        <source>Mostly Sunny</source>
        <translation>Plutôt ensoleillé</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Partiellement nuageux</translation>
    </message>
    <message>
        <source>Partly Sunny</source>
        <translation>Éclaircies</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Sleat</source>
        <extracomment>sleet (the feeds spell it &quot;Sleat&quot;)</extracomment>
        <translation>Grésil</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>Ensoleillé</translation>
    </message>
    <message>
        <source>T-storms</source>
        <extracomment>thunderstorms</extracomment>
        <translation>Orages</translation>
    </message>
    <message>
        <source>Chance Snow</source>
        <translation>Risque de neige</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>the current condition of a word the program does not know</extracomment>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>the forecast of a word the program does not know</extracomment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>Plutôt dégagé</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Averses</translation>
    </message>
    <message>
        <source>Rain Showers</source>
        <translation>Averses de pluie</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>Averses de neige</translation>
    </message>
    <message>
        <source>Showers in Vicinity</source>
        <translation>Averses à proximité</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Orage</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Orages</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>Pluie faible</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>Neige faible</translation>
    </message>
    <message>
        <source>%1 then %2</source>
        <extracomment>one condition, then another (&quot;Cloudy then Rain&quot;)</extracomment>
        <translation>%1, puis %2</translation>
    </message>
    <message>
        <source>Slight Chance %1</source>
        <extracomment>a small chance (about 20 %) of a condition (&quot;Slight Chance Rain Showers&quot;)</extracomment>
        <translation>Risque faible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chance %1</source>
        <extracomment>a chance (30 to 50 %) of a condition (&quot;Chance Rain Showers&quot;)</extracomment>
        <translation>Risque&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 Likely</source>
        <extracomment>a condition that is likely (60 or 70 %) (&quot;Rain Showers Likely&quot;)</extracomment>
        <translation>Risque élevé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>two conditions at once (&quot;Showers And Thunderstorms&quot;)</extracomment>
        <translation>%1 et %2</translation>
    </message>
</context>
<context>
    <name>Day</name>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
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
        <translation>Affichage météo</translation>
    </message>
    <message>
        <source>Current conditions, neighborhood stations, forecast, maps and alarms, with the temperature in the tray</source>
        <extracomment>desktop entry Comment: the application menu&apos;s tooltip</extracomment>
        <translation>Conditions actuelles, stations du quartier, prévisions, cartes et alarmes, avec la température dans la zone de notification</translation>
    </message>
    <message>
        <source>weather;forecast;temperature;radar;station;advisory;alarm;tray;</source>
        <extracomment>desktop entry Keywords: search words for the application menu, each ending in &apos;;&apos; (keep the &apos;;&apos;)</extracomment>
        <translation>météo;prévisions;température;radar;station;alerte;alarme;notification;weather;</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Add Favorite</source>
        <translation>Ajouter un favori</translation>
    </message>
    <message>
        <source>Remove Favorite</source>
        <translation>Retirer un favori</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>Ajouter une station</translation>
    </message>
    <message>
        <source>There is no station shown yet to add as a favourite.</source>
        <translation>Aucune station n&apos;est encore affichée pour l&apos;ajouter aux favoris.</translation>
    </message>
    <message>
        <source>This location has no zip code, city and state, or international station to request the station&apos;s feed by.</source>
        <translation>Ce lieu n&apos;a ni code postal, ni ville et État, ni station internationale pour demander le flux de la station.</translation>
    </message>
    <message>
        <source>Remove Station</source>
        <translation>Retirer une station</translation>
    </message>
    <message>
        <source>Select station to remove first</source>
        <translation>Choisissez d&apos;abord la station à retirer</translation>
    </message>
</context>
<context>
    <name>HOURLY</name>
    <message>
        <source>Hourly Forecast</source>
        <extracomment>HOURLY.HEADING value</extracomment>
        <translation>Prévisions horaires</translation>
    </message>
    <message>
        <source>Hourly forecast chart</source>
        <extracomment>HOURLY.CHART spoken</extracomment>
        <translation>Graphique des prévisions horaires</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>HOURLY.KEY_TEMP value</extracomment>
        <translation>Température</translation>
    </message>
    <message>
        <source>- - Feels like</source>
        <extracomment>HOURLY.KEY_FEELS value</extracomment>
        <translation>- - Ressenti</translation>
    </message>
    <message>
        <source>Chance of precipitation</source>
        <extracomment>HOURLY.KEY_CHANCE value</extracomment>
        <translation>Probabilité de précipitations</translation>
    </message>
    <message>
        <source>Precipitation amount</source>
        <extracomment>HOURLY.KEY_AMOUNT value</extracomment>
        <translation>Quantité de précipitations</translation>
    </message>
    <message>
        <source>Wind (arrow: where it blows to)</source>
        <extracomment>HOURLY.KEY_WIND value</extracomment>
        <translation>Vent (flèche&#xa0;: vers où il souffle)</translation>
    </message>
</context>
<context>
    <name>Hourly forecast</name>
    <message>
        <source>Sun</source>
        <extracomment>A short weekday name (Sunday) under the chart&apos;s hours</extracomment>
        <translation>Dim.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam.</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>Marks the present moment on the chart</extracomment>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>, feels like %1</source>
        <extracomment>%1 is a temperature with its unit</extracomment>
        <translation>, ressenti %1</translation>
    </message>
    <message>
        <source>; precipitation %1</source>
        <extracomment>%1 is the chance of precipitation (&quot;20 %&quot;)</extracomment>
        <translation>&#xa0;; précipitations %1</translation>
    </message>
    <message>
        <source>; wind %1</source>
        <extracomment>%1 is a wind speed with its unit</extracomment>
        <translation>&#xa0;; vent %1</translation>
    </message>
    <message>
        <source> from the %1</source>
        <extracomment>%1 is an abbreviated wind direction (&quot;NW&quot;)</extracomment>
        <translation> de secteur %1</translation>
    </message>
    <message>
        <source>, gusts %1</source>
        <extracomment>%1 is a wind speed with its unit</extracomment>
        <translation>, rafales %1</translation>
    </message>
    <message>
        <source>; dew point %1</source>
        <extracomment>%1 is a temperature with its unit</extracomment>
        <translation>&#xa0;; point de rosée %1</translation>
    </message>
    <message>
        <source>, humidity %1</source>
        <extracomment>%1 is the relative humidity (&quot;43 %&quot;)</extracomment>
        <translation>, humidité %1</translation>
    </message>
    <message>
        <source>Next 48 hours for %1</source>
        <extracomment>%1 is the place (&quot;Boston, MA&quot;)</extracomment>
        <translation>48 prochaines heures pour %1</translation>
    </message>
    <message>
        <source>Next 48 hours</source>
        <translation>48 prochaines heures</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <extracomment>%1 names where the forecast comes from, as the data service names it</extracomment>
        <translation>Source&#xa0;: %1</translation>
    </message>
    <message>
        <source>No hourly forecast has arrived yet.</source>
        <translation>Aucune prévision horaire reçue pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Hourly forecast chart: temperature and feels-like lines, chance and amount of precipitation as bars, wind speed and direction. The left and right arrow keys choose an hour.</source>
        <translation>Graphique des prévisions horaires&#xa0;: courbes de la température et du ressenti, probabilité et quantité de précipitations en barres, vitesse et direction du vent. Les flèches gauche et droite choisissent une heure.</translation>
    </message>
</context>
<context>
    <name>ICONSELECT</name>
    <message>
        <source>Icons</source>
        <extracomment>ICONSELECT title</extracomment>
        <translation>Icônes</translation>
    </message>
</context>
<context>
    <name>LIST</name>
    <message>
        <source>Search Results</source>
        <extracomment>LIST title</extracomment>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Several places match. Choose one:</source>
        <extracomment>LIST.HEADING value</extracomment>
        <translation>Plusieurs lieux correspondent. Choisissez-en un&#xa0;:</translation>
    </message>
    <message>
        <source>Matching places</source>
        <extracomment>LIST.CANDIDATES spoken</extracomment>
        <translation>Lieux correspondants</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>LIST.CANCEL label</extracomment>
        <translation>Annuler</translation>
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
        <translation>Station</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>LIVE.BUSY tooltip</extracomment>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Temperature gauge</source>
        <extracomment>LIVE.TEMP_GAUGE spoken</extracomment>
        <translation>Jauge de température</translation>
    </message>
    <message>
        <source>Wind Chill:</source>
        <extracomment>LIVE.CHILL_HEAT_LABEL value</extracomment>
        <translation>Ressenti&#xa0;:</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <extracomment>LIVE.HUMIDITY_LABEL value</extracomment>
        <translation>Humidité&#xa0;:</translation>
    </message>
    <message>
        <source>Dew Point:</source>
        <extracomment>LIVE.DEWPOINT_LABEL value</extracomment>
        <translation>Pt de rosée&#xa0;:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <extracomment>LIVE.PRESSURE_LABEL value</extracomment>
        <translation>Pression&#xa0;:</translation>
    </message>
    <message>
        <source>Rain Rate:</source>
        <extracomment>LIVE.RAIN_RATE_LABEL value</extracomment>
        <translation>Pluie/h&#xa0;:</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <extracomment>LIVE.WIND_DIAL spoken</extracomment>
        <translation>Direction du vent</translation>
    </message>
    <message>
        <source>Wind:</source>
        <extracomment>LIVE.WIND_LABEL value</extracomment>
        <translation>Vent&#xa0;:</translation>
    </message>
    <message>
        <source>Gust:</source>
        <extracomment>LIVE.GUST_LABEL value</extracomment>
        <translation>Rafales&#xa0;:</translation>
    </message>
    <message>
        <source>Station page:</source>
        <extracomment>LIVE.LINK_LABEL value</extracomment>
        <translation>Page web&#xa0;:</translation>
    </message>
    <message>
        <source>Choose a favourite to show its place</source>
        <extracomment>LIVE.FAVORITES tooltip</extracomment>
        <translation>Choisissez un favori pour afficher son lieu</translation>
    </message>
    <message>
        <source>Favorites</source>
        <extracomment>LIVE.FAVORITES spoken</extracomment>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>LIVE.FAVORITES item</extracomment>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Sunrise:</source>
        <extracomment>LIVE.SUNRISE_LABEL value</extracomment>
        <translation>Lever&#xa0;:</translation>
    </message>
    <message>
        <source>Sunset:</source>
        <extracomment>LIVE.SUNSET_LABEL value</extracomment>
        <translation>Coucher&#xa0;:</translation>
    </message>
    <message>
        <source>Moonrise:</source>
        <extracomment>LIVE.MOONRISE_LABEL value</extracomment>
        <translation>Lever lune&#xa0;:</translation>
    </message>
    <message>
        <source>Moonset:</source>
        <extracomment>LIVE.MOONSET_LABEL value</extracomment>
        <translation>Coucher lune&#xa0;:</translation>
    </message>
    <message>
        <source>Moon age (days):</source>
        <extracomment>LIVE.MOON_AGE_LABEL value</extracomment>
        <translation>Âge lunaire (j)&#xa0;:</translation>
    </message>
    <message>
        <source>Illuminated:</source>
        <extracomment>LIVE.ILLUMINATION_LABEL value</extracomment>
        <translation>Éclairée&#xa0;:</translation>
    </message>
    <message>
        <source>Almanac</source>
        <extracomment>LIVE.ALMANAC_HEADING value</extracomment>
        <translation>Almanach</translation>
    </message>
    <message>
        <source>Normal high:</source>
        <extracomment>LIVE.AVERAGE_HIGH_LABEL value</extracomment>
        <translation>Max. normale&#xa0;:</translation>
    </message>
    <message>
        <source>Normal low:</source>
        <extracomment>LIVE.AVERAGE_LOW_LABEL value</extracomment>
        <translation>Min. normale&#xa0;:</translation>
    </message>
    <message>
        <source>Record high:</source>
        <extracomment>LIVE.RECORD_HIGH_LABEL value</extracomment>
        <translation>Record max.&#xa0;:</translation>
    </message>
    <message>
        <source>  in the year:</source>
        <extracomment>LIVE.RECORD_HIGH_YEAR_LABEL value
----------
LIVE.RECORD_LOW_YEAR_LABEL value</extracomment>
        <translation>  année&#xa0;:</translation>
    </message>
    <message>
        <source>Record low:</source>
        <extracomment>LIVE.RECORD_LOW_LABEL value</extracomment>
        <translation>Record min.&#xa0;:</translation>
    </message>
    <message>
        <source>Rain this month:</source>
        <extracomment>LIVE.MONTH_PRECIP_LABEL value</extracomment>
        <translation>Pluie du mois&#xa0;:</translation>
    </message>
    <message>
        <source>Rain this year:</source>
        <extracomment>LIVE.YEAR_PRECIP_LABEL value</extracomment>
        <translation>Pluie de l&apos;année&#xa0;:</translation>
    </message>
    <message>
        <source>International stations</source>
        <extracomment>LIVE.INTERNATIONAL label</extracomment>
        <translation>Stations internationales</translation>
    </message>
    <message>
        <source>Find Weather...</source>
        <extracomment>LIVE.FIND label</extracomment>
        <translation>Chercher...</translation>
    </message>
    <message>
        <source>Go Home</source>
        <extracomment>LIVE.GO_HOME label</extracomment>
        <translation>Au domicile</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <extracomment>LIVE.ADD_FAVORITE label</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Keep the station shown as a favourite</source>
        <extracomment>LIVE.ADD_FAVORITE tooltip</extracomment>
        <translation>Garder la station affichée comme favori</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>LIVE.REMOVE_FAVORITE label</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove the favourite chosen in the list</source>
        <extracomment>LIVE.REMOVE_FAVORITE tooltip</extracomment>
        <translation>Retirer le favori choisi dans la liste</translation>
    </message>
    <message>
        <source>Station history</source>
        <extracomment>LIVE.HISTORY_LINK label</extracomment>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Forecast page</source>
        <extracomment>LIVE.FORECAST_LINK label</extracomment>
        <translation>Prévisions</translation>
    </message>
    <message>
        <source>Sky chart</source>
        <extracomment>LIVE.STAR_LINK label</extracomment>
        <translation>Carte du ciel</translation>
    </message>
    <message>
        <source>Station&apos;s site</source>
        <extracomment>LIVE.SPONSOR_LINK label</extracomment>
        <translation>Site web</translation>
    </message>
    <message>
        <source>FAQ</source>
        <extracomment>LIVE.FAQ_LINK label</extracomment>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>LIVE.CONDITION_CAPTION value</extracomment>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Current condition</source>
        <extracomment>LIVE.CONDITION_PICTURE spoken</extracomment>
        <translation>Conditions actuelles</translation>
    </message>
    <message>
        <source>Five-day forecast</source>
        <extracomment>LIVE.FORECAST_HEADING value</extracomment>
        <translation>Prévisions à cinq jours</translation>
    </message>
    <message>
        <source>Forecast and conditions from the weather data service</source>
        <extracomment>LIVE.CREDITS value</extracomment>
        <translation>Prévisions et conditions du service de données météo</translation>
    </message>
    <message>
        <source>Forecast day 1</source>
        <extracomment>LIVE.DAY_PICTURE_1 spoken</extracomment>
        <translation>Prévisions du jour 1</translation>
    </message>
    <message>
        <source>Forecast day 2</source>
        <extracomment>LIVE.DAY_PICTURE_2 spoken</extracomment>
        <translation>Prévisions du jour 2</translation>
    </message>
    <message>
        <source>Forecast day 3</source>
        <extracomment>LIVE.DAY_PICTURE_3 spoken</extracomment>
        <translation>Prévisions du jour 3</translation>
    </message>
    <message>
        <source>Forecast day 4</source>
        <extracomment>LIVE.DAY_PICTURE_4 spoken</extracomment>
        <translation>Prévisions du jour 4</translation>
    </message>
    <message>
        <source>Forecast day 5</source>
        <extracomment>LIVE.DAY_PICTURE_5 spoken</extracomment>
        <translation>Prévisions du jour 5</translation>
    </message>
    <message>
        <source>Shop</source>
        <extracomment>LIVE.BUY label</extracomment>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>Heat Index:</source>
        <extracomment>LIVE.CHILL_HEAT_LABEL value from 65 °F on, in the place of &quot;Wind Chill:&quot;</extracomment>
        <translation>Ressenti&#xa0;:</translation>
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
        <translation>Almanach&#xa0;: %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>A sunrise, sunset, moonrise or moonset that does not happen on this day</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Calm</source>
        <extracomment>The wind speed when there is no wind</extracomment>
        <translation>Calme</translation>
    </message>
    <message>
        <source>Updated at: %1 %2</source>
        <extracomment>%1 is the observation&apos;s time, %2 its date</extracomment>
        <translation>Actualisé&#xa0;: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Observed %n minutes ago</source>
        <extracomment>The tooltip of a live value that has not been observed anew; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>Observé il y a %n minute</numerusform>
            <numerusform>Observé il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Observed %n hours ago</source>
        <extracomment>The tooltip of a live value that has not been observed anew; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>Observé il y a %n heure</numerusform>
            <numerusform>Observé il y a %n heures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Location settings</name>
    <message>
        <source>Home Location</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Home location not defined. Please enter a location.</source>
        <translation>Domicile non défini. Veuillez saisir un lieu.</translation>
    </message>
    <message>
        <source>Lock Long/Lat</source>
        <translation>Verrouiller long./lat.</translation>
    </message>
    <message>
        <source>Locking the Longitude and Latitude allows you to enter your exact longitude and latitude. Otherwise, the program will calculate it for you.
Entering a zip code provides a more accurate long. and lat. then entering a city and state, since cities can contain several zip codes.</source>
        <translation>Verrouiller la longitude et la latitude vous permet de saisir votre longitude et votre latitude exactes. Sinon, le programme les calcule pour vous.
Un code postal donne une longitude et une latitude plus précises qu&apos;une ville et un État, car une ville peut avoir plusieurs codes postaux.</translation>
    </message>
    <message>
        <source>Station Location</source>
        <translation>Lieu de la station</translation>
    </message>
    <message>
        <source>Enter your location information</source>
        <translation>Saisissez votre lieu</translation>
    </message>
</context>
<context>
    <name>MAPS</name>
    <message>
        <source>Maps</source>
        <extracomment>MAPS.HEADING value</extracomment>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>MAPS.COUNTRY_LABEL value</extracomment>
        <translation>Pays&#xa0;:</translation>
    </message>
    <message>
        <source>United States</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Canada</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Mexico</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>Ireland</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>France</translation>
    </message>
    <message>
        <source>Germany</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Spain</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Italy</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Japan</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Australia</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Region:</source>
        <extracomment>MAPS.REGION_LABEL value</extracomment>
        <translation>Région&#xa0;:</translation>
    </message>
    <message>
        <source>Whole country</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Tout le pays</translation>
    </message>
    <message>
        <source>Alaska</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Alaska</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Hawaï</translation>
    </message>
    <message>
        <source>Northeast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Nord-Est</translation>
    </message>
    <message>
        <source>Mid-Atlantic</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Centre-Atlantique</translation>
    </message>
    <message>
        <source>Southeast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Sud-Est</translation>
    </message>
    <message>
        <source>Midwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Midwest</translation>
    </message>
    <message>
        <source>Central Plains</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Plaines centrales</translation>
    </message>
    <message>
        <source>Southern Plains</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Plaines du Sud</translation>
    </message>
    <message>
        <source>Northern Rockies</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Rocheuses du Nord</translation>
    </message>
    <message>
        <source>Southwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Sud-Ouest</translation>
    </message>
    <message>
        <source>Northwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Nord-Ouest</translation>
    </message>
    <message>
        <source>Pacific Coast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Côte pacifique</translation>
    </message>
    <message>
        <source>Map:</source>
        <extracomment>MAPS.MAP_TYPE_LABEL value</extracomment>
        <translation>Carte&#xa0;:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Température</translation>
    </message>
    <message>
        <source>Windchill</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Refroid. éolien</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Indice de chaleur</translation>
    </message>
    <message>
        <source>Humidity</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Dew Point</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Point de rosée</translation>
    </message>
    <message>
        <source>UV</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>UV</translation>
    </message>
    <message>
        <source>Wind</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Jet Stream</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Courant-jet</translation>
    </message>
    <message>
        <source>Radar</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Visibility Sat</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Satellite visible</translation>
    </message>
    <message>
        <source>Infrared Sat</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Satellite infrarouge</translation>
    </message>
    <message>
        <source>Fronts</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Fronts</translation>
    </message>
    <message>
        <source>Snow</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Air Quality</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Qualité de l&apos;air</translation>
    </message>
    <message>
        <source>Flu</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Grippe</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>MAPS.ANIMATE label</extracomment>
        <translation>Animation</translation>
    </message>
    <message>
        <source>More maps...</source>
        <extracomment>MAPS.LINK label</extracomment>
        <translation>Plus de cartes...</translation>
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
        <translation>Numéro de la vue</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>MENU menu</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Location Settings...</source>
        <extracomment>MENU menu item LOCATION</extracomment>
        <translation>Paramètres du &amp;lieu...</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <extracomment>MENU menu item UNITS</extracomment>
        <translation>&amp;Unités...</translation>
    </message>
    <message>
        <source>&amp;CSV Data Log...</source>
        <extracomment>MENU menu item CSV</extracomment>
        <translation>Journal &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Program Options...</source>
        <extracomment>MENU menu item PROGRAM</extracomment>
        <translation>&amp;Options du programme...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>MENU menu item EXIT</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>MENU menu</extracomment>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>MENU menu item REFRESH</extracomment>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>Neighborhood Weather &amp;Live!</source>
        <extracomment>MENU menu item LIVE</extracomment>
        <translation>Météo du quartier en &amp;direct</translation>
    </message>
    <message>
        <source>Neighborhood &amp;Corvana</source>
        <extracomment>MENU menu item NEIGHBORHOOD</extracomment>
        <translation>&amp;Corvana du quartier</translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <extracomment>MENU menu item MAPS</extracomment>
        <translation>Car&amp;tes</translation>
    </message>
    <message>
        <source>Local Ra&amp;dar Maps (US)</source>
        <extracomment>MENU menu item RADAR</extracomment>
        <translation>Cartes &amp;radar locales (É.-U.)</translation>
    </message>
    <message>
        <source>Local Weather &amp;Advisories (US)</source>
        <extracomment>MENU menu item WARNINGS</extracomment>
        <translation>Alertes météo &amp;locales (É.-U.)</translation>
    </message>
    <message>
        <source>&amp;Weather Advisories (US)</source>
        <extracomment>MENU menu item ALERTS</extracomment>
        <translation>Alert&amp;es météo (É.-U.)</translation>
    </message>
    <message>
        <source>Alarm&amp;s</source>
        <extracomment>MENU menu item ALARMS</extracomment>
        <translation>Alar&amp;mes</translation>
    </message>
    <message>
        <source>&amp;Hourly Forecast</source>
        <extracomment>MENU menu item HOURLY</extracomment>
        <translation>Prévisions &amp;horaires</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>MENU menu</extracomment>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About Pelu...</source>
        <extracomment>MENU menu item ABOUT</extracomment>
        <translation>À &amp;propos de Pelu...</translation>
    </message>
    <message>
        <source>Visit &amp;korvale.example</source>
        <extracomment>MENU menu item KORVALE</extracomment>
        <translation>Visiter &amp;korvale.example</translation>
    </message>
    <message>
        <source>Visit &amp;skyledger.example</source>
        <extracomment>MENU menu item SKYLEDGER</extracomment>
        <translation>Visiter &amp;skyledger.example</translation>
    </message>
</context>
<context>
    <name>Maps</name>
    <message>
        <source>Animation</source>
        <extracomment>A message&apos;s title</extracomment>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Animation Feature not available</source>
        <translation>Animation non disponible</translation>
    </message>
    <message>
        <source>%1 map, %2</source>
        <extracomment>A map picture&apos;s name for screen readers: %1 is its kind (&quot;Temperature&quot;), %2 the country or region</extracomment>
        <translation>Carte&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <extracomment>Under a map picture; %1 names who made it, as the data service names it</extracomment>
        <translation>Image&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Restore Default Settings</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Are you sure you wish to restore your default settings
(you will lose all of your settings)?</source>
        <translation>Voulez-vous vraiment rétablir les paramètres par défaut
(tous vos paramètres seront perdus)&#xa0;?</translation>
    </message>
    <message>
        <source>Program Shutdown</source>
        <translation>Fermeture du programme</translation>
    </message>
    <message>
        <source>%1 will now close.
Please restart for changes to take effect</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 va maintenant se fermer.
Redémarrez-le pour appliquer les modifications</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 and %2 are folders</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>The support files can not be found. Pelu needs menu.uir and the data, icons and sounds folders either in the folder of its executable (as in the build folder) or in %1 relative to that folder, where an installed Pelu finds them by itself (for example /usr/share/pelu for /usr/bin/pelu). Install Pelu again, or run it from the build folder.

Looked in %2.</source>
        <extracomment>%1 is the support folder&apos;s place relative to the program&apos;s folder (&quot;../share/pelu&quot;), %2 the folders looked in</extracomment>
        <translation>Les fichiers de support sont introuvables. Pelu a besoin de menu.uir et des dossiers data, icons et sounds, soit dans le dossier de son exécutable (comme dans le dossier de compilation), soit dans %1 par rapport à ce dossier, où un Pelu installé les trouve de lui-même (par exemple /usr/share/pelu pour /usr/bin/pelu). Réinstallez Pelu, ou lancez-le depuis le dossier de compilation.

Dossiers examinés&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Support File Error</source>
        <translation>Erreur des fichiers de support</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Pelu could not save its files in %1. The disk may be full or the folder read-only. The last saved files are kept and shown until saving works again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>Pelu n&apos;a pas pu enregistrer ses fichiers dans %1. Le disque est peut-être plein ou le dossier en lecture seule. Les derniers fichiers enregistrés sont conservés et affichés jusqu&apos;à ce que l&apos;enregistrement fonctionne de nouveau.</translation>
    </message>
</context>
<context>
    <name>NET</name>
    <message>
        <source>Neighborhood stations</source>
        <extracomment>NET.TABLE spoken</extracomment>
        <translation>Stations du quartier</translation>
    </message>
    <message>
        <source>Updating the station table...</source>
        <extracomment>NET.REBUILDING value</extracomment>
        <translation>Actualisation du tableau des stations...</translation>
    </message>
    <message>
        <source>Station</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Station</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>City</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Distance</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Temp</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Dew Pt</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Pt rosée</translation>
    </message>
    <message>
        <source>Humidity</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Wind Dir</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Dir. vent</translation>
    </message>
    <message>
        <source>Wind</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Gust</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Raf.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Rain</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Pluie</translation>
    </message>
</context>
<context>
    <name>PROGRAM</name>
    <message>
        <source>Program Options</source>
        <extracomment>PROGRAM title</extracomment>
        <translation>Options du programme</translation>
    </message>
    <message>
        <source>Update interval</source>
        <extracomment>PROGRAM.UPDATE_TIMER label</extracomment>
        <translation>Intervalle d&apos;actualisation</translation>
    </message>
    <message>
        <source>Real time</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>1 minute</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>60 minutes</translation>
    </message>
    <message>
        <source>Update interval:</source>
        <extracomment>PROGRAM.UPDATE_LABEL value</extracomment>
        <translation>Actualisation&#xa0;:</translation>
    </message>
    <message>
        <source>Start hidden (tray only)</source>
        <extracomment>PROGRAM.START_HIDDEN label</extracomment>
        <translation>Démarrer masqué (zone de notification)</translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <extracomment>PROGRAM.RUN_STARTUP label</extracomment>
        <translation>Démarrer avec la session</translation>
    </message>
    <message>
        <source>Show the temperature balloon</source>
        <extracomment>PROGRAM.BALLOON_SW label</extracomment>
        <translation>Afficher la bulle de température</translation>
    </message>
    <message>
        <source>Keep the balloon on top</source>
        <extracomment>PROGRAM.BALLOON_TOP label</extracomment>
        <translation>Garder la bulle au premier plan</translation>
    </message>
    <message>
        <source>Data service (addresses without a trailing /):</source>
        <extracomment>PROGRAM.SERVICE_LABEL value</extracomment>
        <translation>Service de données (adresses sans / final)&#xa0;:</translation>
    </message>
    <message>
        <source>Feeds:</source>
        <extracomment>PROGRAM.FEED_HOST_LABEL value</extracomment>
        <translation>Flux&#xa0;:</translation>
    </message>
    <message>
        <source>Map images:</source>
        <extracomment>PROGRAM.MAP_HOST_LABEL value</extracomment>
        <translation>Cartes&#xa0;:</translation>
    </message>
    <message>
        <source>Radar images:</source>
        <extracomment>PROGRAM.RADAR_HOST_LABEL value</extracomment>
        <translation>Radar&#xa0;:</translation>
    </message>
    <message>
        <source>Icons:</source>
        <extracomment>PROGRAM.ICON_HOST_LABEL value</extracomment>
        <translation>Icônes&#xa0;:</translation>
    </message>
    <message>
        <source>Maker&apos;s site:</source>
        <extracomment>PROGRAM.MAKER_SITE_LABEL value</extracomment>
        <translation>Éditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Map service:</source>
        <extracomment>PROGRAM.MAP_SERVICE_LABEL value</extracomment>
        <translation>Cartes web&#xa0;:</translation>
    </message>
    <message>
        <source>Restore Defaults...</source>
        <extracomment>PROGRAM.RESTORE label</extracomment>
        <translation>Réinitialiser...</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>PROGRAM.CLOSE label</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Notify on the desktop</source>
        <extracomment>PROGRAM.NOTIFY label</extracomment>
        <translation>Notifications sur le bureau</translation>
    </message>
    <message>
        <source>One notification when the advisory level rises or an alarm starts</source>
        <extracomment>PROGRAM.NOTIFY tooltip</extracomment>
        <translation>Une notification quand le niveau d&apos;alerte monte ou qu&apos;une alarme se déclenche</translation>
    </message>
    <message>
        <source>Closing the window</source>
        <extracomment>PROGRAM.CLOSE_ACTION label</extracomment>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Minimizes it</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>La réduit</translation>
    </message>
    <message>
        <source>Ends Pelu</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>Quitte Pelu</translation>
    </message>
    <message>
        <source>Closing the window:</source>
        <extracomment>PROGRAM.CLOSE_ACTION_LABEL value</extracomment>
        <translation>Fermer la fenêtre&#xa0;:</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>PROGRAM.LANGUAGE label</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <extracomment>PROGRAM.LANGUAGE tooltip</extracomment>
        <translation>Prend effet au prochain démarrage</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>PROGRAM.LANGUAGE item</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>PROGRAM.LANGUAGE_LABEL value</extracomment>
        <translation>Langue&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Program options</name>
    <message>
        <source>A system tray is present: closing the window keeps Pelu in the tray.</source>
        <translation>Une zone de notification est présente&#xa0;: fermer la fenêtre garde Pelu dans la zone de notification.</translation>
    </message>
    <message>
        <source>Closing the window minimizes Pelu.</source>
        <translation>Fermer la fenêtre réduit Pelu.</translation>
    </message>
    <message>
        <source>No system tray: closing the window minimizes Pelu.</source>
        <translation>Pas de zone de notification&#xa0;: fermer la fenêtre réduit Pelu.</translation>
    </message>
    <message>
        <source>Closing the window ends Pelu (as File &gt; Exit does).</source>
        <extracomment>&quot;File &gt; Exit&quot; names the main window&apos;s File menu and its Exit item</extracomment>
        <translation>Fermer la fenêtre quitte Pelu (comme Fichier &gt; Quitter).</translation>
    </message>
    <message>
        <source>No system tray, and this desktop keeps no minimized windows: closing the window ends Pelu (as File &gt; Exit does).</source>
        <extracomment>&quot;File &gt; Exit&quot; names the main window&apos;s File menu and its Exit item</extracomment>
        <translation>Pas de zone de notification, et ce bureau ne garde pas les fenêtres réduites&#xa0;: fermer la fenêtre quitte Pelu (comme Fichier &gt; Quitter).</translation>
    </message>
</context>
<context>
    <name>RADAR</name>
    <message>
        <source>Local Radar</source>
        <extracomment>RADAR.HEADING value</extracomment>
        <translation>Radar local</translation>
    </message>
    <message>
        <source>Show:</source>
        <extracomment>RADAR.RADAR_LABEL value</extracomment>
        <translation>Afficher&#xa0;:</translation>
    </message>
    <message>
        <source>Station radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Radar de station</translation>
    </message>
    <message>
        <source>Regional radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Radar régional</translation>
    </message>
    <message>
        <source>National radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Radar national</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>RADAR.ANIMATE label</extracomment>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Radar station:</source>
        <extracomment>RADAR.STATION_LABEL value</extracomment>
        <translation>Station radar&#xa0;:</translation>
    </message>
    <message>
        <source>Radar region:</source>
        <extracomment>RADAR.REGION_LABEL value</extracomment>
        <translation>Région radar&#xa0;:</translation>
    </message>
    <message>
        <source>Radar maps...</source>
        <extracomment>RADAR.LINK label</extracomment>
        <translation>Cartes radar...</translation>
    </message>
    <message>
        <source>Radar help</source>
        <extracomment>RADAR.FAQ label</extracomment>
        <translation>Aide sur le radar</translation>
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
        <translation>Paramètres du lieu</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>SETTINGS.CITY_LABEL value</extracomment>
        <translation>Ville&#xa0;:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>SETTINGS.STATE_LABEL value</extracomment>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Zip code:</source>
        <extracomment>SETTINGS.ZIP_LABEL value</extracomment>
        <translation>Code postal&#xa0;:</translation>
    </message>
    <message>
        <source>WMO station:</source>
        <extracomment>SETTINGS.INTERNATIONAL_LABEL value</extracomment>
        <translation>Station OMM&#xa0;:</translation>
    </message>
    <message>
        <source>Lock longitude and latitude</source>
        <extracomment>SETTINGS.LOCK label</extracomment>
        <translation>Verrouiller longitude et latitude</translation>
    </message>
    <message>
        <source>Help on locking the position</source>
        <extracomment>SETTINGS.LOCK_HELP spoken</extracomment>
        <translation>Aide sur le verrouillage de la position</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <extracomment>SETTINGS.LON_LABEL value</extracomment>
        <translation>Longitude&#xa0;:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <extracomment>SETTINGS.LAT_LABEL value</extracomment>
        <translation>Latitude&#xa0;:</translation>
    </message>
    <message>
        <source>Update Location</source>
        <extracomment>SETTINGS.UPDATE label</extracomment>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Find weather:</source>
        <extracomment>SETTINGS.SEARCH_LABEL value</extracomment>
        <translation>Chercher un lieu&#xa0;:</translation>
    </message>
    <message>
        <source>Find...</source>
        <extracomment>SETTINGS.FIND label</extracomment>
        <translation>Chercher...</translation>
    </message>
    <message>
        <source>Go Home</source>
        <extracomment>SETTINGS.GO_HOME label</extracomment>
        <translation>Au domicile</translation>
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
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Advisory level 0</source>
        <extracomment>STATUS.WARNING_PICTURE spoken</extracomment>
        <translation>Niveau d&apos;alerte 0</translation>
    </message>
    <message>
        <source>No Advisories</source>
        <extracomment>STATUS.WARNING_TEXT value</extracomment>
        <translation>Aucune alerte</translation>
    </message>
    <message>
        <source>Alarms</source>
        <extracomment>STATUS.ALARM_PICTURE tooltip</extracomment>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>No alarm</source>
        <extracomment>STATUS.ALARM_PICTURE spoken</extracomment>
        <translation>Aucune alarme</translation>
    </message>
    <message>
        <source>No Alarms</source>
        <extracomment>STATUS.ALARM_TEXT value</extracomment>
        <translation>Aucune alarme</translation>
    </message>
    <message>
        <source>About this program and its upgrade</source>
        <extracomment>STATUS.NEW_VERSION tooltip</extracomment>
        <translation>À propos du programme et de sa mise à jour</translation>
    </message>
    <message>
        <source>Loading pages</source>
        <extracomment>STATUS.OVERALL_PROGRESS tooltip</extracomment>
        <translation>Chargement des pages</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>on</source>
        <extracomment>What a screen reader says after the name of a lamp that is lit</extracomment>
        <translation>allumé</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>What a screen reader says after the name of a lamp that is not lit</extracomment>
        <translation>éteint</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Find Weather</source>
        <translation>Chercher la météo</translation>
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
        <translation>Cherchez la météo d&apos;une ville,
d&apos;un État, d&apos;un code postal,
d&apos;un code d&apos;aéroport ou d&apos;un pays
Exemples&#xa0;:
Phoenix, AZ
85048
KPHX
United Kingdom</translation>
    </message>
    <message>
        <source>City Error</source>
        <translation>Ville introuvable</translation>
    </message>
    <message>
        <source>Location not found. Select another city...</source>
        <translation>Lieu introuvable. Choisissez une autre ville...</translation>
    </message>
    <message>
        <source>Region Error</source>
        <translation>Lieu imprécis</translation>
    </message>
    <message>
        <source>Location not specific enough for search. Select a specific city...</source>
        <translation>Lieu trop vague pour la recherche. Choisissez une ville précise...</translation>
    </message>
</context>
<context>
    <name>Single copy</name>
    <message>
        <source>Pelu Is Already Running</source>
        <translation>Pelu est déjà lancé</translation>
    </message>
    <message>
        <source>no private runtime folder for its socket</source>
        <translation>aucun dossier d&apos;exécution privé pour son socket</translation>
    </message>
    <message>
        <source>its socket %1: %2</source>
        <extracomment>%1 is the socket&apos;s file, %2 the system&apos;s reason</extracomment>
        <translation>son socket %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>sending the request: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>envoi de la demande&#xa0;: %1</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <extracomment>%1 is a number of seconds (5)</extracomment>
        <translation>il n&apos;a pas répondu en %1 secondes</translation>
    </message>
    <message>
        <source>it refused the request</source>
        <translation>il a refusé la demande</translation>
    </message>
    <message>
        <source>Pelu is already running for the data folder %1, but this start could not reach it: %2.

Two copies must not write the same settings and files: this one ends. Use the running Pelu, or end it and start Pelu again.</source>
        <extracomment>%1 is the data folder, %2 why the running copy could not be reached</extracomment>
        <translation>Pelu est déjà lancé pour le dossier de données %1, mais ce démarrage n&apos;a pas pu le joindre&#xa0;: %2.

Deux copies ne doivent pas écrire les mêmes paramètres et fichiers&#xa0;: celle-ci s&apos;arrête. Utilisez le Pelu déjà lancé, ou quittez-le et relancez Pelu.</translation>
    </message>
    <message>
        <source>Pelu is already running for the data folder %1 (process %2), but this start could not reach it: %3.

Two copies must not write the same settings and files: this one ends. Use the running Pelu, or end it and start Pelu again.</source>
        <extracomment>%1 is the data folder, %2 the running copy&apos;s process number, %3 why it could not be reached</extracomment>
        <translation>Pelu est déjà lancé pour le dossier de données %1 (processus %2), mais ce démarrage n&apos;a pas pu le joindre&#xa0;: %3.

Deux copies ne doivent pas écrire les mêmes paramètres et fichiers&#xa0;: celle-ci s&apos;arrête. Utilisez le Pelu déjà lancé, ou quittez-le et relancez Pelu.</translation>
    </message>
</context>
<context>
    <name>Status strip</name>
    <message>
        <source>the data service cannot be reached</source>
        <extracomment>Why an update failed, in &quot;Updates failing since %1 (%2)&quot;</extracomment>
        <translation>le service de données est injoignable</translation>
    </message>
    <message>
        <source>the downloaded file cannot be saved</source>
        <translation>le fichier téléchargé ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>the data service&apos;s answer is too large</source>
        <translation>la réponse du service de données est trop volumineuse</translation>
    </message>
    <message>
        <source>the data service does not answer</source>
        <translation>le service de données ne répond pas</translation>
    </message>
    <message>
        <source>the data service sent an empty answer</source>
        <translation>le service de données a envoyé une réponse vide</translation>
    </message>
    <message>
        <source>the data service&apos;s answer was cut off</source>
        <translation>la réponse du service de données a été tronquée</translation>
    </message>
    <message>
        <source>the data service answered with error %1</source>
        <extracomment>%1 is the HTTP status code (404, 500, ...)</extracomment>
        <translation>le service de données a répondu par l&apos;erreur %1</translation>
    </message>
    <message>
        <source>no address to download</source>
        <translation>aucune adresse à télécharger</translation>
    </message>
    <message numerus="yes">
        <source>, %n minutes ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, il y a %n minute</numerusform>
            <numerusform>, il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n hours ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, il y a %n heure</numerusform>
            <numerusform>, il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n days ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, il y a %n jour</numerusform>
            <numerusform>, il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>The weather data service could not start: %1</source>
        <extracomment>%1 is the reason, as the system gives it (often in English)</extracomment>
        <translation>Le service de données météo n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>no network</source>
        <extracomment>Why the updates fail: this computer has no network</extracomment>
        <translation>pas de réseau</translation>
    </message>
    <message>
        <source>Offline since %1</source>
        <extracomment>%1 is the time of the first failure</extracomment>
        <translation>Hors ligne depuis %1</translation>
    </message>
    <message>
        <source>Updates failing since %1 (%2)</source>
        <extracomment>%1 is the time of the first failure, %2 why the updates fail</extracomment>
        <translation>Échec des actualisations depuis %1 (%2)</translation>
    </message>
    <message>
        <source>, showing data from %1</source>
        <extracomment>Added to &quot;Offline since %1&quot; and the like; %1 is the time of the last update</extracomment>
        <translation>, données de %1</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is the time of the last update</extracomment>
        <translation>Actualisé à %1</translation>
    </message>
    <message>
        <source>Alarm on</source>
        <extracomment>The alarm indicator&apos;s name for screen readers</extracomment>
        <translation>Alarme déclenchée</translation>
    </message>
    <message>
        <source>No alarm</source>
        <translation>Aucune alarme</translation>
    </message>
    <message>
        <source>Advisory level %1</source>
        <extracomment>The advisory indicator&apos;s name for screen readers; %1 is the level, 1 to 4</extracomment>
        <translation>Niveau d&apos;alerte %1</translation>
    </message>
    <message>
        <source>No advisories</source>
        <translation>Aucune alerte</translation>
    </message>
    <message>
        <source>Server Error. Please try again later.</source>
        <translation>Erreur du serveur. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <extracomment>Why the weather data service did not start. %1 is the service&apos;s program file</extracomment>
        <translation>%1 est introuvable</translation>
    </message>
    <message>
        <source>no pipe: %1</source>
        <extracomment>Why the weather data service did not start. %1 is the system&apos;s reason</extracomment>
        <translation>pas de tube&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot start a process: %1</source>
        <extracomment>Why the weather data service did not start. %1 is the system&apos;s reason</extracomment>
        <translation>impossible de lancer un processus&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not begin to answer within %n seconds</source>
        <extracomment>Why the weather data service did not start. %n is a number of seconds</extracomment>
        <translation>
            <numerusform>il n&apos;a pas commencé à répondre en %n seconde</numerusform>
            <numerusform>il n&apos;a pas commencé à répondre en %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>it ended at once</source>
        <extracomment>Why the weather data service did not start</extracomment>
        <translation>il s&apos;est arrêté aussitôt</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Your Location</source>
        <translation>Votre lieu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Neighborhood Weather Live!</source>
        <translation>Météo du quartier en direct</translation>
    </message>
    <message>
        <source>Neighborhood Corvana</source>
        <translation>Corvana du quartier</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Local Radar Maps (US)</source>
        <translation>Cartes radar locales (É.-U.)</translation>
    </message>
    <message>
        <source>Local Weather Advisories (US)</source>
        <translation>Alertes météo locales (É.-U.)</translation>
    </message>
    <message>
        <source>Weather Advisories (US)</source>
        <translation>Alertes météo (É.-U.)</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Prévisions horaires</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Visiter %1</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>What a screen reader calls the toolbar</extracomment>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>More tools</source>
        <extracomment>What a screen reader calls the toolbar&apos;s button for the tools with no room</extracomment>
        <translation>Plus d&apos;outils</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Rain</source>
        <extracomment>What falls, at the start of the tray&apos;s outlook (&quot;Snow from 3 PM&quot;)</extracomment>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Sleet</source>
        <translation>Grésil</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Orages</translation>
    </message>
    <message>
        <source>No precipitation expected in the next hour</source>
        <extracomment>The tray&apos;s outlook of the next hours</extracomment>
        <translation>Pas de précipitations prévues dans l&apos;heure</translation>
    </message>
    <message numerus="yes">
        <source>No precipitation expected in the next %n hours</source>
        <extracomment>The tray&apos;s outlook of the next hours; %n is a number of hours, 2 to 12</extracomment>
        <translation>
            <numerusform>Pas de précipitations prévues dans l&apos;heure</numerusform>
            <numerusform>Pas de précipitations prévues dans les %n prochaines heures</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %2 the hour it starts (&quot;3 PM&quot;)</extracomment>
        <translation>%1 à partir de %2</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %2 the hour it stops (&quot;3 PM&quot;)</extracomment>
        <translation>%1 jusqu&apos;à %2</translation>
    </message>
    <message>
        <source>%1 for the next hour</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;)</extracomment>
        <translation>%1 dans l&apos;heure à venir</translation>
    </message>
    <message numerus="yes">
        <source>%1 for the next %n hours</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %n a number of hours, 2 to 48</extracomment>
        <translation>
            <numerusform>%1 dans l&apos;heure à venir</numerusform>
            <numerusform>%1 pendant les %n prochaines heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Click - %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 – cliquez pour afficher ou masquer</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>View Alarms</source>
        <translation>Afficher les alarmes</translation>
    </message>
    <message>
        <source>View US Advisories</source>
        <translation>Afficher les alertes (É.-U.)</translation>
    </message>
    <message>
        <source>View Local Advisories</source>
        <translation>Afficher les alertes locales</translation>
    </message>
    <message>
        <source>View Local Radar</source>
        <translation>Afficher le radar local</translation>
    </message>
    <message>
        <source>View Maps</source>
        <translation>Afficher les cartes</translation>
    </message>
    <message>
        <source>View Neighborhood Corvana</source>
        <translation>Afficher Corvana du quartier</translation>
    </message>
    <message>
        <source>View Neighborhood Weather Live!</source>
        <translation>Afficher la météo du quartier en direct</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name: hides its window</extracomment>
        <translation>Masquer %1</translation>
    </message>
    <message>
        <source>View %1</source>
        <extracomment>%1 is the program&apos;s name: shows its window</extracomment>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>Hide Menu</source>
        <translation>Masquer le menu</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>miles</source>
        <translation>miles</translation>
    </message>
    <message>
        <source>kts</source>
        <extracomment>knots, the unit of wind speed</extracomment>
        <translation>nd</translation>
    </message>
</context>
<context>
    <name>WARNING</name>
    <message>
        <source>Local Weather Advisories (US)</source>
        <extracomment>WARNING.HEADING value</extracomment>
        <translation>Alertes météo locales (É.-U.)</translation>
    </message>
    <message>
        <source>Severe weather page...</source>
        <extracomment>WARNING.SEVERE_LINK label</extracomment>
        <translation>Page des intempéries...</translation>
    </message>
    <message>
        <source>Visit korvale...</source>
        <extracomment>WARNING.KORVALE_LINK label</extracomment>
        <translation>Visiter korvale...</translation>
    </message>
</context>
<context>
    <name>WEBMAP</name>
    <message>
        <source>Map</source>
        <extracomment>WEBMAP.VIEW spoken</extracomment>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Loading:</source>
        <extracomment>WEBMAP.PAGE_LABEL value</extracomment>
        <translation>Chargement&#xa0;:</translation>
    </message>
    <message>
        <source>Loading the map</source>
        <extracomment>WEBMAP.PAGE_PROGRESS spoken</extracomment>
        <translation>Chargement de la carte</translation>
    </message>
</context>
<context>
    <name>Web view</name>
    <message>
        <source>the download library did not start</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>la bibliothèque de téléchargement n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>trop de redirections</translation>
    </message>
    <message>
        <source>the host name is unknown</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>le nom d&apos;hôte est inconnu</translation>
    </message>
    <message>
        <source>no answer (connection refused)</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>pas de réponse (connexion refusée)</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>pas de réponse à temps</translation>
    </message>
    <message>
        <source>the connection was dropped</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>la connexion a été interrompue</translation>
    </message>
    <message>
        <source>the address is not a web address</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>l&apos;adresse n&apos;est pas une adresse web</translation>
    </message>
    <message>
        <source>larger than the size limit</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>dépasse la taille maximale</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <extracomment>Why a web view&apos;s page did not load; %1 is a whole number of megabytes</extracomment>
        <translation>dépasse %1 Mo</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a web view&apos;s page did not load: its load was stopped</extracomment>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>HTTP error %1</source>
        <extracomment>Why a web view&apos;s page did not load; %1 is the web server&apos;s status code (404)</extracomment>
        <translation>erreur HTTP %1</translation>
    </message>
    <message>
        <source>Could not load the page from %1: %2.</source>
        <extracomment>%1 is the web server&apos;s name, %2 why the page did not load</extracomment>
        <translation>Impossible de charger la page de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>not a picture or a web page</source>
        <translation>ni une image ni une page web</translation>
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
        <translation>Ouest</translation>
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
        <translation>Calme</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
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
