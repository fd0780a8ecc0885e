<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ABOUT</name>
    <message>
        <source>About Pelu</source>
        <extracomment>ABOUT title</extracomment>
        <translation>Sobre o Pelu</translation>
    </message>
    <message>
        <source>Pelu</source>
        <extracomment>ABOUT.NAME value</extracomment>
        <translation>Pelu</translation>
    </message>
    <message>
        <source>Version number</source>
        <extracomment>ABOUT.VERSION spoken</extracomment>
        <translation>Número da versão</translation>
    </message>
    <message>
        <source>Neighborhood weather on your desktop</source>
        <extracomment>ABOUT.TAGLINE value</extracomment>
        <translation>O tempo da sua vizinhança na área de trabalho</translation>
    </message>
    <message>
        <source>Upgrade...</source>
        <extracomment>ABOUT.UPGRADE label</extracomment>
        <translation>Nova versão...</translation>
    </message>
    <message>
        <source>Open the download page of the newer version and close the program</source>
        <extracomment>ABOUT.UPGRADE tooltip</extracomment>
        <translation>Abre a página de download da nova versão e fecha o programa</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>ABOUT.CLOSE label</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Real weather: National Weather Service / NOAA (public domain).</source>
        <extracomment>ABOUT.CREDITS value</extracomment>
        <translation>Dados reais: National Weather Service / NOAA (domínio público).</translation>
    </message>
    <message>
        <source>Weather data by Open-Meteo.com (CC BY 4.0).</source>
        <extracomment>ABOUT.CREDITS_2 value</extracomment>
        <translation>Dados meteorológicos de Open-Meteo.com (CC BY 4.0).</translation>
    </message>
    <message>
        <source>Picture credits</source>
        <extracomment>ABOUT.PICTURE_CREDITS spoken</extracomment>
        <translation>Créditos das imagens</translation>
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
        <translation>Repetir a cada (minutos, 0 = uma vez):</translation>
    </message>
    <message>
        <source>Quantity</source>
        <extracomment>ALARM.PARAM_HEADING value</extracomment>
        <translation>Grandeza</translation>
    </message>
    <message>
        <source>Stations</source>
        <extracomment>ALARM.STATION_HEADING value</extracomment>
        <translation>Estações</translation>
    </message>
    <message>
        <source>Low limit</source>
        <extracomment>ALARM.MIN_HEADING value</extracomment>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>High limit</source>
        <extracomment>ALARM.MAX_HEADING value</extracomment>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Sound (a .wav file, or any file to open)</source>
        <extracomment>ALARM.SOUND_HEADING value</extracomment>
        <translation>Som (arquivo .wav ou outro a abrir)</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <extracomment>ALARM.LED_1 spoken</extracomment>
        <translation>Alarme 1</translation>
    </message>
    <message>
        <source>Quantity of alarm 1</source>
        <extracomment>ALARM.PARAM_1 spoken</extracomment>
        <translation>Grandeza do alarme 1</translation>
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
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Stations of alarm 1</source>
        <extracomment>ALARM.STATION_1 spoken</extracomment>
        <translation>Estações do alarme 1</translation>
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
        <translation>Esta estação</translation>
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
        <translation>Todas</translation>
    </message>
    <message>
        <source>Low limit of alarm 1</source>
        <extracomment>ALARM.MIN_1 spoken</extracomment>
        <translation>Limite inferior do alarme 1</translation>
    </message>
    <message>
        <source>High limit of alarm 1</source>
        <extracomment>ALARM.MAX_1 spoken</extracomment>
        <translation>Limite superior do alarme 1</translation>
    </message>
    <message>
        <source>Sound of alarm 1</source>
        <extracomment>ALARM.SOUND_1 spoken</extracomment>
        <translation>Som do alarme 1</translation>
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
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 1</source>
        <extracomment>ALARM.BROWSE_1 spoken</extracomment>
        <translation>Procurar o som do alarme 1</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <extracomment>ALARM.LED_2 spoken</extracomment>
        <translation>Alarme 2</translation>
    </message>
    <message>
        <source>Quantity of alarm 2</source>
        <extracomment>ALARM.PARAM_2 spoken</extracomment>
        <translation>Grandeza do alarme 2</translation>
    </message>
    <message>
        <source>Stations of alarm 2</source>
        <extracomment>ALARM.STATION_2 spoken</extracomment>
        <translation>Estações do alarme 2</translation>
    </message>
    <message>
        <source>Low limit of alarm 2</source>
        <extracomment>ALARM.MIN_2 spoken</extracomment>
        <translation>Limite inferior do alarme 2</translation>
    </message>
    <message>
        <source>High limit of alarm 2</source>
        <extracomment>ALARM.MAX_2 spoken</extracomment>
        <translation>Limite superior do alarme 2</translation>
    </message>
    <message>
        <source>Sound of alarm 2</source>
        <extracomment>ALARM.SOUND_2 spoken</extracomment>
        <translation>Som do alarme 2</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 2</source>
        <extracomment>ALARM.BROWSE_2 spoken</extracomment>
        <translation>Procurar o som do alarme 2</translation>
    </message>
    <message>
        <source>Alarm 3</source>
        <extracomment>ALARM.LED_3 spoken</extracomment>
        <translation>Alarme 3</translation>
    </message>
    <message>
        <source>Quantity of alarm 3</source>
        <extracomment>ALARM.PARAM_3 spoken</extracomment>
        <translation>Grandeza do alarme 3</translation>
    </message>
    <message>
        <source>Stations of alarm 3</source>
        <extracomment>ALARM.STATION_3 spoken</extracomment>
        <translation>Estações do alarme 3</translation>
    </message>
    <message>
        <source>Low limit of alarm 3</source>
        <extracomment>ALARM.MIN_3 spoken</extracomment>
        <translation>Limite inferior do alarme 3</translation>
    </message>
    <message>
        <source>High limit of alarm 3</source>
        <extracomment>ALARM.MAX_3 spoken</extracomment>
        <translation>Limite superior do alarme 3</translation>
    </message>
    <message>
        <source>Sound of alarm 3</source>
        <extracomment>ALARM.SOUND_3 spoken</extracomment>
        <translation>Som do alarme 3</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 3</source>
        <extracomment>ALARM.BROWSE_3 spoken</extracomment>
        <translation>Procurar o som do alarme 3</translation>
    </message>
    <message>
        <source>Alarm 4</source>
        <extracomment>ALARM.LED_4 spoken</extracomment>
        <translation>Alarme 4</translation>
    </message>
    <message>
        <source>Quantity of alarm 4</source>
        <extracomment>ALARM.PARAM_4 spoken</extracomment>
        <translation>Grandeza do alarme 4</translation>
    </message>
    <message>
        <source>Stations of alarm 4</source>
        <extracomment>ALARM.STATION_4 spoken</extracomment>
        <translation>Estações do alarme 4</translation>
    </message>
    <message>
        <source>Low limit of alarm 4</source>
        <extracomment>ALARM.MIN_4 spoken</extracomment>
        <translation>Limite inferior do alarme 4</translation>
    </message>
    <message>
        <source>High limit of alarm 4</source>
        <extracomment>ALARM.MAX_4 spoken</extracomment>
        <translation>Limite superior do alarme 4</translation>
    </message>
    <message>
        <source>Sound of alarm 4</source>
        <extracomment>ALARM.SOUND_4 spoken</extracomment>
        <translation>Som do alarme 4</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 4</source>
        <extracomment>ALARM.BROWSE_4 spoken</extracomment>
        <translation>Procurar o som do alarme 4</translation>
    </message>
    <message>
        <source>Alarm 5</source>
        <extracomment>ALARM.LED_5 spoken</extracomment>
        <translation>Alarme 5</translation>
    </message>
    <message>
        <source>Quantity of alarm 5</source>
        <extracomment>ALARM.PARAM_5 spoken</extracomment>
        <translation>Grandeza do alarme 5</translation>
    </message>
    <message>
        <source>Stations of alarm 5</source>
        <extracomment>ALARM.STATION_5 spoken</extracomment>
        <translation>Estações do alarme 5</translation>
    </message>
    <message>
        <source>Low limit of alarm 5</source>
        <extracomment>ALARM.MIN_5 spoken</extracomment>
        <translation>Limite inferior do alarme 5</translation>
    </message>
    <message>
        <source>High limit of alarm 5</source>
        <extracomment>ALARM.MAX_5 spoken</extracomment>
        <translation>Limite superior do alarme 5</translation>
    </message>
    <message>
        <source>Sound of alarm 5</source>
        <extracomment>ALARM.SOUND_5 spoken</extracomment>
        <translation>Som do alarme 5</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 5</source>
        <extracomment>ALARM.BROWSE_5 spoken</extracomment>
        <translation>Procurar o som do alarme 5</translation>
    </message>
    <message>
        <source>Alarm 6</source>
        <extracomment>ALARM.LED_6 spoken</extracomment>
        <translation>Alarme 6</translation>
    </message>
    <message>
        <source>Quantity of alarm 6</source>
        <extracomment>ALARM.PARAM_6 spoken</extracomment>
        <translation>Grandeza do alarme 6</translation>
    </message>
    <message>
        <source>Stations of alarm 6</source>
        <extracomment>ALARM.STATION_6 spoken</extracomment>
        <translation>Estações do alarme 6</translation>
    </message>
    <message>
        <source>Low limit of alarm 6</source>
        <extracomment>ALARM.MIN_6 spoken</extracomment>
        <translation>Limite inferior do alarme 6</translation>
    </message>
    <message>
        <source>High limit of alarm 6</source>
        <extracomment>ALARM.MAX_6 spoken</extracomment>
        <translation>Limite superior do alarme 6</translation>
    </message>
    <message>
        <source>Sound of alarm 6</source>
        <extracomment>ALARM.SOUND_6 spoken</extracomment>
        <translation>Som do alarme 6</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 6</source>
        <extracomment>ALARM.BROWSE_6 spoken</extracomment>
        <translation>Procurar o som do alarme 6</translation>
    </message>
    <message>
        <source>Alarm 7</source>
        <extracomment>ALARM.LED_7 spoken</extracomment>
        <translation>Alarme 7</translation>
    </message>
    <message>
        <source>Quantity of alarm 7</source>
        <extracomment>ALARM.PARAM_7 spoken</extracomment>
        <translation>Grandeza do alarme 7</translation>
    </message>
    <message>
        <source>Stations of alarm 7</source>
        <extracomment>ALARM.STATION_7 spoken</extracomment>
        <translation>Estações do alarme 7</translation>
    </message>
    <message>
        <source>Low limit of alarm 7</source>
        <extracomment>ALARM.MIN_7 spoken</extracomment>
        <translation>Limite inferior do alarme 7</translation>
    </message>
    <message>
        <source>High limit of alarm 7</source>
        <extracomment>ALARM.MAX_7 spoken</extracomment>
        <translation>Limite superior do alarme 7</translation>
    </message>
    <message>
        <source>Sound of alarm 7</source>
        <extracomment>ALARM.SOUND_7 spoken</extracomment>
        <translation>Som do alarme 7</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 7</source>
        <extracomment>ALARM.BROWSE_7 spoken</extracomment>
        <translation>Procurar o som do alarme 7</translation>
    </message>
    <message>
        <source>Alarm 8</source>
        <extracomment>ALARM.LED_8 spoken</extracomment>
        <translation>Alarme 8</translation>
    </message>
    <message>
        <source>Quantity of alarm 8</source>
        <extracomment>ALARM.PARAM_8 spoken</extracomment>
        <translation>Grandeza do alarme 8</translation>
    </message>
    <message>
        <source>Stations of alarm 8</source>
        <extracomment>ALARM.STATION_8 spoken</extracomment>
        <translation>Estações do alarme 8</translation>
    </message>
    <message>
        <source>Low limit of alarm 8</source>
        <extracomment>ALARM.MIN_8 spoken</extracomment>
        <translation>Limite inferior do alarme 8</translation>
    </message>
    <message>
        <source>High limit of alarm 8</source>
        <extracomment>ALARM.MAX_8 spoken</extracomment>
        <translation>Limite superior do alarme 8</translation>
    </message>
    <message>
        <source>Sound of alarm 8</source>
        <extracomment>ALARM.SOUND_8 spoken</extracomment>
        <translation>Som do alarme 8</translation>
    </message>
    <message>
        <source>Browse for the sound of alarm 8</source>
        <extracomment>ALARM.BROWSE_8 spoken</extracomment>
        <translation>Procurar o som do alarme 8</translation>
    </message>
    <message>
        <source>Advisory sounds</source>
        <extracomment>ALARM.W_HEADING value</extracomment>
        <translation>Sons dos avisos</translation>
    </message>
    <message>
        <source>Level 1 (green)</source>
        <extracomment>ALARM.W_ON_1 label</extracomment>
        <translation>Nível 1 (verde)</translation>
    </message>
    <message>
        <source>Sound of advisory level 1</source>
        <extracomment>ALARM.W_SOUND_1 spoken</extracomment>
        <translation>Som do aviso de nível 1</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 1</source>
        <extracomment>ALARM.W_BROWSE_1 spoken</extracomment>
        <translation>Procurar o som do aviso de nível 1</translation>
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
        <translation>Testar</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 1</source>
        <extracomment>ALARM.W_TEST_1 spoken</extracomment>
        <translation>Testar o som do aviso de nível 1</translation>
    </message>
    <message>
        <source>Level 2 (yellow)</source>
        <extracomment>ALARM.W_ON_2 label</extracomment>
        <translation>Nível 2 (amarelo)</translation>
    </message>
    <message>
        <source>Sound of advisory level 2</source>
        <extracomment>ALARM.W_SOUND_2 spoken</extracomment>
        <translation>Som do aviso de nível 2</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 2</source>
        <extracomment>ALARM.W_BROWSE_2 spoken</extracomment>
        <translation>Procurar o som do aviso de nível 2</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 2</source>
        <extracomment>ALARM.W_TEST_2 spoken</extracomment>
        <translation>Testar o som do aviso de nível 2</translation>
    </message>
    <message>
        <source>Level 3 (amber)</source>
        <extracomment>ALARM.W_ON_3 label</extracomment>
        <translation>Nível 3 (âmbar)</translation>
    </message>
    <message>
        <source>Sound of advisory level 3</source>
        <extracomment>ALARM.W_SOUND_3 spoken</extracomment>
        <translation>Som do aviso de nível 3</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 3</source>
        <extracomment>ALARM.W_BROWSE_3 spoken</extracomment>
        <translation>Procurar o som do aviso de nível 3</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 3</source>
        <extracomment>ALARM.W_TEST_3 spoken</extracomment>
        <translation>Testar o som do aviso de nível 3</translation>
    </message>
    <message>
        <source>Level 4 (red)</source>
        <extracomment>ALARM.W_ON_4 label</extracomment>
        <translation>Nível 4 (vermelho)</translation>
    </message>
    <message>
        <source>Sound of advisory level 4</source>
        <extracomment>ALARM.W_SOUND_4 spoken</extracomment>
        <translation>Som do aviso de nível 4</translation>
    </message>
    <message>
        <source>Browse for the sound of advisory level 4</source>
        <extracomment>ALARM.W_BROWSE_4 spoken</extracomment>
        <translation>Procurar o som do aviso de nível 4</translation>
    </message>
    <message>
        <source>Test the sound of advisory level 4</source>
        <extracomment>ALARM.W_TEST_4 spoken</extracomment>
        <translation>Testar o som do aviso de nível 4</translation>
    </message>
</context>
<context>
    <name>ALERT</name>
    <message>
        <source>Weather Advisories</source>
        <extracomment>ALERT.HEADING value</extracomment>
        <translation>Avisos (EUA)</translation>
    </message>
    <message>
        <source>Show:</source>
        <extracomment>ALERT.SEVERE_LABEL value</extracomment>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Current severe weather</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Tempo severo</translation>
    </message>
    <message>
        <source>Severe outlook today</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Risco severo hoje</translation>
    </message>
    <message>
        <source>Severe outlook tomorrow</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Risco severo amanhã</translation>
    </message>
    <message>
        <source>Storm reports</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Relatos de tempestades</translation>
    </message>
    <message>
        <source>Tropical weather</source>
        <extracomment>ALERT.SEVERE item</extracomment>
        <translation>Tempo tropical</translation>
    </message>
    <message>
        <source>Advisory page...</source>
        <extracomment>ALERT.LINK label</extracomment>
        <translation>Página de avisos...</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1 is available</source>
        <extracomment>%1 is a version number</extracomment>
        <translation>Versão %1 disponível</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is a version number</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Site: %1</translation>
    </message>
</context>
<context>
    <name>Advisories</name>
    <message>
        <source>Special Weather Statement</source>
        <extracomment>The name of a kind of weather advisory, in the status strip and the notification</extracomment>
        <translation>Comunicado meteorológico especial</translation>
    </message>
    <message>
        <source>Winter Weather Statement</source>
        <translation>Comunicado de tempo invernal</translation>
    </message>
    <message>
        <source>Tornado Warning</source>
        <translation>Alerta de tornado</translation>
    </message>
    <message>
        <source>Tornado Watch</source>
        <translation>Vigilância de tornado</translation>
    </message>
    <message>
        <source>Severe Thunderstorm Watch</source>
        <translation>Vigilância de tempestade severa</translation>
    </message>
    <message>
        <source>Flood Warning</source>
        <translation>Alerta de inundação</translation>
    </message>
    <message>
        <source>Severe Weather Statement</source>
        <translation>Comunicado de tempo severo</translation>
    </message>
    <message>
        <source>Local Storm Report</source>
        <translation>Relatório local de tempestades</translation>
    </message>
    <message>
        <source>Severe Thunderstorm Warning</source>
        <translation>Alerta de tempestade severa</translation>
    </message>
    <message>
        <source>Local Hurricane Statement</source>
        <translation>Comunicado local de furacão</translation>
    </message>
    <message>
        <source>Dense Fog Advisory</source>
        <translation>Aviso de neblina densa</translation>
    </message>
    <message>
        <source>High Wind Advisory</source>
        <translation>Aviso de ventos fortes</translation>
    </message>
    <message>
        <source>Flood Watch / Flood Statement</source>
        <translation>Vigilância / comunicado de inundação</translation>
    </message>
    <message>
        <source>Heat Advisory</source>
        <translation>Aviso de calor</translation>
    </message>
    <message>
        <source>Fire Weather Advisory</source>
        <translation>Aviso de risco de incêndio</translation>
    </message>
    <message>
        <source>Small Hail</source>
        <translation>Granizo pequeno</translation>
    </message>
    <message>
        <source>Big Hail</source>
        <translation>Granizo grande</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Raios</translation>
    </message>
    <message>
        <source>Deaths or Injuries</source>
        <translation>Mortos ou feridos</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>Neve intensa</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>Flooding</source>
        <translation>Inundações</translation>
    </message>
    <message>
        <source>Wind Damage</source>
        <translation>Danos causados pelo vento</translation>
    </message>
    <message>
        <source>Record Report</source>
        <translation>Relatório de recorde</translation>
    </message>
    <message>
        <source>Warning Message:</source>
        <extracomment>A caption in the advisory view; the source&apos;s own text follows it</extracomment>
        <translation>Mensagem do aviso:</translation>
    </message>
    <message>
        <source>Warning Description:</source>
        <extracomment>A caption in the advisory view; the source&apos;s own text follows it</extracomment>
        <translation>Descrição do aviso:</translation>
    </message>
    <message>
        <source>Warning Date:</source>
        <translation>Data do aviso:</translation>
    </message>
    <message>
        <source>Warning Summary:</source>
        <translation>Resumo do aviso:</translation>
    </message>
    <message>
        <source>No Advisories</source>
        <extracomment>The advisories&apos; summary in the status strip when there are none</extracomment>
        <translation>Sem avisos</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <source>Wind Speed</source>
        <extracomment>A quantity an alarm watches, in the alarm rows and the status strip</extracomment>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Wind Gust</source>
        <translation>Rajada</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidade</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barômetro</translation>
    </message>
    <message>
        <source>Rain Rate</source>
        <translation>Taxa de chuva</translation>
    </message>
    <message>
        <source>Dewpoint</source>
        <translation>Ponto de orvalho</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Sensação térmica</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Índice de calor</translation>
    </message>
    <message>
        <source>wav file</source>
        <extracomment>The title of the dialog that chooses an alarm&apos;s sound</extracomment>
        <translation>Arquivo wav</translation>
    </message>
    <message>
        <source>No Alarms</source>
        <translation>Sem alarmes</translation>
    </message>
    <message>
        <source>Alarms: %1</source>
        <extracomment>%1 names the quantities in alarm (&quot;Temperature, Humidity&quot;)</extracomment>
        <translation>Alarmes: %1</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>Neighborhood weather on the desktop</source>
        <extracomment>software centre (summary)</extracomment>
        <translation>O tempo da sua vizinhança na área de trabalho</translation>
    </message>
    <message>
        <source>Pelu keeps a home location and shows its weather: the current conditions of a chosen station with the five-day forecast and the almanac, a table of every neighborhood station nearest first, and map, radar and severe-weather images. It lives in the tray all day, with the temperature in its icon.</source>
        <extracomment>software centre (p)</extracomment>
        <translation>O Pelu guarda um local de casa e mostra o tempo dele: as condições atuais de uma estação escolhida com a previsão de cinco dias e o almanaque, uma tabela de todas as estações da vizinhança, da mais próxima à mais distante, e imagens de mapas, radar e tempo severo. Ele fica na bandeja o dia todo, com a temperatura no ícone.</translation>
    </message>
    <message>
        <source>Every value in the units you choose, with wind chill and heat index</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Cada valor nas unidades que você escolher, com sensação térmica e índice de calor</translation>
    </message>
    <message>
        <source>Up to eight favourite stations, each on its own feed</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Até oito estações favoritas, cada uma com seu próprio feed</translation>
    </message>
    <message>
        <source>Sunrise, sunset, moonrise, moonset and the moon phase, computed on your computer</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Nascer e pôr do sol e da lua e a fase da lua, calculados no seu computador</translation>
    </message>
    <message>
        <source>Weather advisories and threshold alarms, with sounds</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Avisos meteorológicos e alarmes por limite, com sons</translation>
    </message>
    <message>
        <source>The current values in a one-line CSV file for other programs</source>
        <extracomment>software centre (li)</extracomment>
        <translation>Os valores atuais em um arquivo CSV de uma linha para outros programas</translation>
    </message>
    <message>
        <source>The live view: current conditions, the almanac and the sun and moon times</source>
        <extracomment>software centre (caption)</extracomment>
        <translation>A visualização ao vivo: condições atuais, o almanaque e os horários do sol e da lua</translation>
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
        <translation>Posição vertical do balão</translation>
    </message>
    <message>
        <source>Balloon left</source>
        <extracomment>BALLOON.LEFT spoken</extracomment>
        <translation>Posição horizontal do balão</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <extracomment>BALLOON.HUMIDITY_LABEL value</extracomment>
        <translation>Umidade:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <extracomment>BALLOON.PRESSURE_LABEL value</extracomment>
        <translation>Pressão:</translation>
    </message>
    <message>
        <source>Rain rate:</source>
        <extracomment>BALLOON.RAIN_RATE_LABEL value</extracomment>
        <translation>Chuva:</translation>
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
        <translation>Ícone da marca</translation>
    </message>
</context>
<context>
    <name>Balloon</name>
    <message>
        <source>Winds from the %1 @ %2</source>
        <extracomment>%1 is a wind direction (&quot;North&quot;, &quot;NNE&quot;), %2 the speed with its unit</extracomment>
        <translation>Vento do %1 a %2</translation>
    </message>
</context>
<context>
    <name>CONVERSION</name>
    <message>
        <source>Units</source>
        <extracomment>CONVERSION title</extracomment>
        <translation>Unidades</translation>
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
        <translation>Barômetro:</translation>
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
        <translation>Distância:</translation>
    </message>
    <message>
        <source>miles</source>
        <extracomment>CONVERSION.ALT_MILES label</extracomment>
        <translation>milhas</translation>
    </message>
    <message>
        <source>km</source>
        <extracomment>CONVERSION.ALT_KM label</extracomment>
        <translation>km</translation>
    </message>
    <message>
        <source>Rainfall:</source>
        <extracomment>CONVERSION.DIST_LABEL value</extracomment>
        <translation>Chuva:</translation>
    </message>
    <message>
        <source>Rain rate:</source>
        <extracomment>CONVERSION.RAIN_LABEL value</extracomment>
        <translation>Taxa de chuva:</translation>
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
        <translation>Vento:</translation>
    </message>
    <message>
        <source>mph</source>
        <extracomment>CONVERSION.WIND_MPH label</extracomment>
        <translation>mph</translation>
    </message>
    <message>
        <source>kts</source>
        <extracomment>CONVERSION.WIND_KTS label</extracomment>
        <translation>nós</translation>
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
        <translation>Datas com o dia primeiro (31/12/24)</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <extracomment>CONVERSION.TIME_FORMAT label</extracomment>
        <translation>Relógio de 24 horas</translation>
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
        <translation>Registro de dados CSV</translation>
    </message>
    <message>
        <source>Write every (minutes, 0 = off):</source>
        <extracomment>CSV.INTERVAL_LABEL value</extracomment>
        <translation>Gravar a cada (minutos, 0 = nunca):</translation>
    </message>
    <message>
        <source>Folder of data.csv:</source>
        <extracomment>CSV.FOLDER_LABEL value</extracomment>
        <translation>Pasta do data.csv:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>CSV.BROWSE label</extracomment>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Open File</source>
        <extracomment>CSV.OPEN label</extracomment>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Format Help</source>
        <extracomment>CSV.HELP label</extracomment>
        <translation>Ajuda</translation>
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
        <translation>Salvar o arquivo de texto em (pasta)</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Chance T-storms</source>
        <translation>Possíveis trovoadas</translation>
    </message>
    <message>
        <source>Chance Flurries</source>
        <translation>Possíveis flocos de neve</translation>
    </message>
    <message>
        <source>Chance Rain</source>
        <translation>Possível chuva</translation>
    </message>
    <message>
        <source>Chance Sleat</source>
        <extracomment>sleet (the feeds spell it &quot;Sleat&quot;)</extracomment>
        <translation>Possível chuva congelada</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Céu limpo</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Neblina</translation>
    </message>
    <message>
        <source>Flurries</source>
        <translation>Flocos de neve</translation>
    </message>
    <message>
        <source>Hazy</source>
        <translation>Névoa seca</translation>
    </message>
    <message>
        <source>Mostly Cloudy</source>
        <translation>Muitas nuvens</translation>
    </message>
    <message>
        <source>Mostly Sunny</source>
        <translation>Poucas nuvens</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Parcialmente nublado</translation>
    </message>
    <message>
        <source>Partly Sunny</source>
        <translation>Sol entre nuvens</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Chuva</translation>
    </message>
    <message>
        <source>Sleat</source>
        <extracomment>sleet (the feeds spell it &quot;Sleat&quot;)</extracomment>
        <translation>Chuva congelada</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>Ensolarado</translation>
    </message>
    <message>
        <source>T-storms</source>
        <extracomment>thunderstorms</extracomment>
        <translation>Trovoadas</translation>
    </message>
    <message>
        <source>Chance Snow</source>
        <translation>Possível neve</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>the current condition of a word the program does not know</extracomment>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>the forecast of a word the program does not know</extracomment>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>Poucas nuvens</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Pancadas de chuva</translation>
    </message>
    <message>
        <source>Rain Showers</source>
        <translation>Pancadas de chuva</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>Pancadas de neve</translation>
    </message>
    <message>
        <source>Showers in Vicinity</source>
        <translation>Pancadas na região</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Trovoada</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Trovoadas</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>Chuva fraca</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>Neve fraca</translation>
    </message>
    <message>
        <source>%1 then %2</source>
        <extracomment>one condition, then another (&quot;Cloudy then Rain&quot;)</extracomment>
        <translation>%1, depois %2</translation>
    </message>
    <message>
        <source>Slight Chance %1</source>
        <extracomment>a small chance (about 20 %) of a condition (&quot;Slight Chance Rain Showers&quot;)</extracomment>
        <translation>%1 (pouco provável)</translation>
    </message>
    <message>
        <source>Chance %1</source>
        <extracomment>a chance (30 to 50 %) of a condition (&quot;Chance Rain Showers&quot;)</extracomment>
        <translation>%1 (possível)</translation>
    </message>
    <message>
        <source>%1 Likely</source>
        <extracomment>a condition that is likely (60 or 70 %) (&quot;Rain Showers Likely&quot;)</extracomment>
        <translation>%1 (provável)</translation>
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
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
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
        <translation>Monitor do tempo</translation>
    </message>
    <message>
        <source>Current conditions, neighborhood stations, forecast, maps and alarms, with the temperature in the tray</source>
        <extracomment>desktop entry Comment: the application menu&apos;s tooltip</extracomment>
        <translation>Condições atuais, estações da vizinhança, previsão, mapas e alarmes, com a temperatura na bandeja</translation>
    </message>
    <message>
        <source>weather;forecast;temperature;radar;station;advisory;alarm;tray;</source>
        <extracomment>desktop entry Keywords: search words for the application menu, each ending in &apos;;&apos; (keep the &apos;;&apos;)</extracomment>
        <translation>tempo;clima;previsão;temperatura;radar;estação;aviso;alarme;bandeja;</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Add Favorite</source>
        <translation>Adicionar favorito</translation>
    </message>
    <message>
        <source>Remove Favorite</source>
        <translation>Remover favorito</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>Adicionar estação</translation>
    </message>
    <message>
        <source>There is no station shown yet to add as a favourite.</source>
        <translation>Ainda não há nenhuma estação exibida para adicionar como favorito.</translation>
    </message>
    <message>
        <source>This location has no zip code, city and state, or international station to request the station&apos;s feed by.</source>
        <translation>Este local não tem código postal, cidade e estado nem estação internacional para pedir o feed da estação.</translation>
    </message>
    <message>
        <source>Remove Station</source>
        <translation>Remover estação</translation>
    </message>
    <message>
        <source>Select station to remove first</source>
        <translation>Escolha primeiro a estação a remover</translation>
    </message>
</context>
<context>
    <name>HOURLY</name>
    <message>
        <source>Hourly Forecast</source>
        <extracomment>HOURLY.HEADING value</extracomment>
        <translation>Previsão horária</translation>
    </message>
    <message>
        <source>Hourly forecast chart</source>
        <extracomment>HOURLY.CHART spoken</extracomment>
        <translation>Gráfico da previsão horária</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>HOURLY.KEY_TEMP value</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>- - Feels like</source>
        <extracomment>HOURLY.KEY_FEELS value</extracomment>
        <translation>- - Sensação</translation>
    </message>
    <message>
        <source>Chance of precipitation</source>
        <extracomment>HOURLY.KEY_CHANCE value</extracomment>
        <translation>Probabilidade de chuva</translation>
    </message>
    <message>
        <source>Precipitation amount</source>
        <extracomment>HOURLY.KEY_AMOUNT value</extracomment>
        <translation>Quantidade de chuva</translation>
    </message>
    <message>
        <source>Wind (arrow: where it blows to)</source>
        <extracomment>HOURLY.KEY_WIND value</extracomment>
        <translation>Vento (seta: para onde sopra)</translation>
    </message>
</context>
<context>
    <name>Hourly forecast</name>
    <message>
        <source>Sun</source>
        <extracomment>A short weekday name (Sunday) under the chart&apos;s hours</extracomment>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>sex</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>Marks the present moment on the chart</extracomment>
        <translation>Agora</translation>
    </message>
    <message>
        <source>, feels like %1</source>
        <extracomment>%1 is a temperature with its unit</extracomment>
        <translation>, sensação térmica %1</translation>
    </message>
    <message>
        <source>; precipitation %1</source>
        <extracomment>%1 is the chance of precipitation (&quot;20 %&quot;)</extracomment>
        <translation>; precipitação %1</translation>
    </message>
    <message>
        <source>; wind %1</source>
        <extracomment>%1 is a wind speed with its unit</extracomment>
        <translation>; vento %1</translation>
    </message>
    <message>
        <source> from the %1</source>
        <extracomment>%1 is an abbreviated wind direction (&quot;NW&quot;)</extracomment>
        <translation> do %1</translation>
    </message>
    <message>
        <source>, gusts %1</source>
        <extracomment>%1 is a wind speed with its unit</extracomment>
        <translation>, rajadas %1</translation>
    </message>
    <message>
        <source>; dew point %1</source>
        <extracomment>%1 is a temperature with its unit</extracomment>
        <translation>; ponto de orvalho %1</translation>
    </message>
    <message>
        <source>, humidity %1</source>
        <extracomment>%1 is the relative humidity (&quot;43 %&quot;)</extracomment>
        <translation>, umidade %1</translation>
    </message>
    <message>
        <source>Next 48 hours for %1</source>
        <extracomment>%1 is the place (&quot;Boston, MA&quot;)</extracomment>
        <translation>Próximas 48 horas em %1</translation>
    </message>
    <message>
        <source>Next 48 hours</source>
        <translation>Próximas 48 horas</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <extracomment>%1 names where the forecast comes from, as the data service names it</extracomment>
        <translation>Fonte: %1</translation>
    </message>
    <message>
        <source>No hourly forecast has arrived yet.</source>
        <translation>Nenhuma previsão horária chegou ainda.</translation>
    </message>
    <message>
        <source>Hourly forecast chart: temperature and feels-like lines, chance and amount of precipitation as bars, wind speed and direction. The left and right arrow keys choose an hour.</source>
        <translation>Gráfico da previsão horária: linhas de temperatura e sensação térmica, probabilidade e quantidade de precipitação em barras, velocidade e direção do vento. As teclas de seta para a esquerda e para a direita escolhem uma hora.</translation>
    </message>
</context>
<context>
    <name>ICONSELECT</name>
    <message>
        <source>Icons</source>
        <extracomment>ICONSELECT title</extracomment>
        <translation>Ícones</translation>
    </message>
</context>
<context>
    <name>LIST</name>
    <message>
        <source>Search Results</source>
        <extracomment>LIST title</extracomment>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>Several places match. Choose one:</source>
        <extracomment>LIST.HEADING value</extracomment>
        <translation>Vários lugares correspondem. Escolha um:</translation>
    </message>
    <message>
        <source>Matching places</source>
        <extracomment>LIST.CANDIDATES spoken</extracomment>
        <translation>Lugares correspondentes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>LIST.CANCEL label</extracomment>
        <translation>Cancelar</translation>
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
        <translation>Estação</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>LIVE.BUSY tooltip</extracomment>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Temperature gauge</source>
        <extracomment>LIVE.TEMP_GAUGE spoken</extracomment>
        <translation>Indicador de temperatura</translation>
    </message>
    <message>
        <source>Wind Chill:</source>
        <extracomment>LIVE.CHILL_HEAT_LABEL value</extracomment>
        <translation>Sensação:</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <extracomment>LIVE.HUMIDITY_LABEL value</extracomment>
        <translation>Umidade:</translation>
    </message>
    <message>
        <source>Dew Point:</source>
        <extracomment>LIVE.DEWPOINT_LABEL value</extracomment>
        <translation>P. de orvalho:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <extracomment>LIVE.PRESSURE_LABEL value</extracomment>
        <translation>Pressão:</translation>
    </message>
    <message>
        <source>Rain Rate:</source>
        <extracomment>LIVE.RAIN_RATE_LABEL value</extracomment>
        <translation>Taxa de chuva:</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <extracomment>LIVE.WIND_DIAL spoken</extracomment>
        <translation>Direção do vento</translation>
    </message>
    <message>
        <source>Wind:</source>
        <extracomment>LIVE.WIND_LABEL value</extracomment>
        <translation>Vento:</translation>
    </message>
    <message>
        <source>Gust:</source>
        <extracomment>LIVE.GUST_LABEL value</extracomment>
        <translation>Rajada:</translation>
    </message>
    <message>
        <source>Station page:</source>
        <extracomment>LIVE.LINK_LABEL value</extracomment>
        <translation>Estação:</translation>
    </message>
    <message>
        <source>Choose a favourite to show its place</source>
        <extracomment>LIVE.FAVORITES tooltip</extracomment>
        <translation>Escolha um favorito para mostrar o local</translation>
    </message>
    <message>
        <source>Favorites</source>
        <extracomment>LIVE.FAVORITES spoken</extracomment>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>LIVE.FAVORITES item</extracomment>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Sunrise:</source>
        <extracomment>LIVE.SUNRISE_LABEL value</extracomment>
        <translation>Nascer do sol:</translation>
    </message>
    <message>
        <source>Sunset:</source>
        <extracomment>LIVE.SUNSET_LABEL value</extracomment>
        <translation>Pôr do sol:</translation>
    </message>
    <message>
        <source>Moonrise:</source>
        <extracomment>LIVE.MOONRISE_LABEL value</extracomment>
        <translation>Nascer da lua:</translation>
    </message>
    <message>
        <source>Moonset:</source>
        <extracomment>LIVE.MOONSET_LABEL value</extracomment>
        <translation>Pôr da lua:</translation>
    </message>
    <message>
        <source>Moon age (days):</source>
        <extracomment>LIVE.MOON_AGE_LABEL value</extracomment>
        <translation>Idade (dias):</translation>
    </message>
    <message>
        <source>Illuminated:</source>
        <extracomment>LIVE.ILLUMINATION_LABEL value</extracomment>
        <translation>Iluminada:</translation>
    </message>
    <message>
        <source>Almanac</source>
        <extracomment>LIVE.ALMANAC_HEADING value</extracomment>
        <translation>Almanaque</translation>
    </message>
    <message>
        <source>Normal high:</source>
        <extracomment>LIVE.AVERAGE_HIGH_LABEL value</extracomment>
        <translation>Máxima normal:</translation>
    </message>
    <message>
        <source>Normal low:</source>
        <extracomment>LIVE.AVERAGE_LOW_LABEL value</extracomment>
        <translation>Mínima normal:</translation>
    </message>
    <message>
        <source>Record high:</source>
        <extracomment>LIVE.RECORD_HIGH_LABEL value</extracomment>
        <translation>Máxima recorde:</translation>
    </message>
    <message>
        <source>  in the year:</source>
        <extracomment>LIVE.RECORD_HIGH_YEAR_LABEL value
----------
LIVE.RECORD_LOW_YEAR_LABEL value</extracomment>
        <translation>  no ano:</translation>
    </message>
    <message>
        <source>Record low:</source>
        <extracomment>LIVE.RECORD_LOW_LABEL value</extracomment>
        <translation>Mínima recorde:</translation>
    </message>
    <message>
        <source>Rain this month:</source>
        <extracomment>LIVE.MONTH_PRECIP_LABEL value</extracomment>
        <translation>Chuva no mês:</translation>
    </message>
    <message>
        <source>Rain this year:</source>
        <extracomment>LIVE.YEAR_PRECIP_LABEL value</extracomment>
        <translation>Chuva no ano:</translation>
    </message>
    <message>
        <source>International stations</source>
        <extracomment>LIVE.INTERNATIONAL label</extracomment>
        <translation>Estações internacionais</translation>
    </message>
    <message>
        <source>Find Weather...</source>
        <extracomment>LIVE.FIND label</extracomment>
        <translation>Buscar local...</translation>
    </message>
    <message>
        <source>Go Home</source>
        <extracomment>LIVE.GO_HOME label</extracomment>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <extracomment>LIVE.ADD_FAVORITE label</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Keep the station shown as a favourite</source>
        <extracomment>LIVE.ADD_FAVORITE tooltip</extracomment>
        <translation>Adiciona a estação exibida aos favoritos</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>LIVE.REMOVE_FAVORITE label</extracomment>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove the favourite chosen in the list</source>
        <extracomment>LIVE.REMOVE_FAVORITE tooltip</extracomment>
        <translation>Remove o favorito escolhido na lista</translation>
    </message>
    <message>
        <source>Station history</source>
        <extracomment>LIVE.HISTORY_LINK label</extracomment>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Forecast page</source>
        <extracomment>LIVE.FORECAST_LINK label</extracomment>
        <translation>Previsão</translation>
    </message>
    <message>
        <source>Sky chart</source>
        <extracomment>LIVE.STAR_LINK label</extracomment>
        <translation>Carta celeste</translation>
    </message>
    <message>
        <source>Station&apos;s site</source>
        <extracomment>LIVE.SPONSOR_LINK label</extracomment>
        <translation>Site</translation>
    </message>
    <message>
        <source>FAQ</source>
        <extracomment>LIVE.FAQ_LINK label</extracomment>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>LIVE.CONDITION_CAPTION value</extracomment>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Current condition</source>
        <extracomment>LIVE.CONDITION_PICTURE spoken</extracomment>
        <translation>Condição atual</translation>
    </message>
    <message>
        <source>Five-day forecast</source>
        <extracomment>LIVE.FORECAST_HEADING value</extracomment>
        <translation>Previsão de cinco dias</translation>
    </message>
    <message>
        <source>Forecast and conditions from the weather data service</source>
        <extracomment>LIVE.CREDITS value</extracomment>
        <translation>Previsão e condições do serviço de dados meteorológicos</translation>
    </message>
    <message>
        <source>Forecast day 1</source>
        <extracomment>LIVE.DAY_PICTURE_1 spoken</extracomment>
        <translation>Previsão, dia 1</translation>
    </message>
    <message>
        <source>Forecast day 2</source>
        <extracomment>LIVE.DAY_PICTURE_2 spoken</extracomment>
        <translation>Previsão, dia 2</translation>
    </message>
    <message>
        <source>Forecast day 3</source>
        <extracomment>LIVE.DAY_PICTURE_3 spoken</extracomment>
        <translation>Previsão, dia 3</translation>
    </message>
    <message>
        <source>Forecast day 4</source>
        <extracomment>LIVE.DAY_PICTURE_4 spoken</extracomment>
        <translation>Previsão, dia 4</translation>
    </message>
    <message>
        <source>Forecast day 5</source>
        <extracomment>LIVE.DAY_PICTURE_5 spoken</extracomment>
        <translation>Previsão, dia 5</translation>
    </message>
    <message>
        <source>Shop</source>
        <extracomment>LIVE.BUY label</extracomment>
        <translation>Loja</translation>
    </message>
    <message>
        <source>Heat Index:</source>
        <extracomment>LIVE.CHILL_HEAT_LABEL value from 65 °F on, in the place of &quot;Wind Chill:&quot;</extracomment>
        <translation>Índice de calor:</translation>
    </message>
</context>
<context>
    <name>LOGO</name>
    <message>
        <source>Logo</source>
        <extracomment>LOGO.VIEW spoken</extracomment>
        <translation>Logotipo</translation>
    </message>
</context>
<context>
    <name>Live view</name>
    <message>
        <source>Almanac: %1</source>
        <extracomment>%1 names where the almanac&apos;s values come from (&quot;ERA5 reanalysis&quot;)</extracomment>
        <translation>Almanaque: %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>A sunrise, sunset, moonrise or moonset that does not happen on this day</extracomment>
        <translation>Não há</translation>
    </message>
    <message>
        <source>Calm</source>
        <extracomment>The wind speed when there is no wind</extracomment>
        <translation>Calmo</translation>
    </message>
    <message>
        <source>Updated at: %1 %2</source>
        <extracomment>%1 is the observation&apos;s time, %2 its date</extracomment>
        <translation>Atualizado: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Observed %n minutes ago</source>
        <extracomment>The tooltip of a live value that has not been observed anew; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>Observado há %n minuto</numerusform>
            <numerusform>Observado há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Observed %n hours ago</source>
        <extracomment>The tooltip of a live value that has not been observed anew; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>Observado há %n hora</numerusform>
            <numerusform>Observado há %n horas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Location settings</name>
    <message>
        <source>Home Location</source>
        <translation>Local de casa</translation>
    </message>
    <message>
        <source>Home location not defined. Please enter a location.</source>
        <translation>O local de casa não foi definido. Informe um local.</translation>
    </message>
    <message>
        <source>Lock Long/Lat</source>
        <translation>Bloquear long./lat.</translation>
    </message>
    <message>
        <source>Locking the Longitude and Latitude allows you to enter your exact longitude and latitude. Otherwise, the program will calculate it for you.
Entering a zip code provides a more accurate long. and lat. then entering a city and state, since cities can contain several zip codes.</source>
        <translation>Ao bloquear a longitude e a latitude, você pode informar sua longitude e latitude exatas. Caso contrário, o programa as calcula para você.
Um código postal dá uma longitude e uma latitude mais precisas do que uma cidade e um estado, pois uma cidade pode ter vários códigos postais.</translation>
    </message>
    <message>
        <source>Station Location</source>
        <translation>Local da estação</translation>
    </message>
    <message>
        <source>Enter your location information</source>
        <translation>Informe os dados do seu local</translation>
    </message>
</context>
<context>
    <name>MAPS</name>
    <message>
        <source>Maps</source>
        <extracomment>MAPS.HEADING value</extracomment>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>MAPS.COUNTRY_LABEL value</extracomment>
        <translation>País:</translation>
    </message>
    <message>
        <source>United States</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>Canada</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Mexico</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>México</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>Ireland</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>França</translation>
    </message>
    <message>
        <source>Germany</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>Spain</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Espanha</translation>
    </message>
    <message>
        <source>Italy</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Itália</translation>
    </message>
    <message>
        <source>Japan</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Japão</translation>
    </message>
    <message>
        <source>Australia</source>
        <extracomment>MAPS.COUNTRY item</extracomment>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Region:</source>
        <extracomment>MAPS.REGION_LABEL value</extracomment>
        <translation>Região:</translation>
    </message>
    <message>
        <source>Whole country</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>País inteiro</translation>
    </message>
    <message>
        <source>Alaska</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Alasca</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Havaí</translation>
    </message>
    <message>
        <source>Northeast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Nordeste</translation>
    </message>
    <message>
        <source>Mid-Atlantic</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Atlântico Médio</translation>
    </message>
    <message>
        <source>Southeast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Sudeste</translation>
    </message>
    <message>
        <source>Midwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Meio-Oeste</translation>
    </message>
    <message>
        <source>Central Plains</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Planícies Centrais</translation>
    </message>
    <message>
        <source>Southern Plains</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Planícies do Sul</translation>
    </message>
    <message>
        <source>Northern Rockies</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Rochosas do Norte</translation>
    </message>
    <message>
        <source>Southwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Sudoeste</translation>
    </message>
    <message>
        <source>Northwest</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Noroeste</translation>
    </message>
    <message>
        <source>Pacific Coast</source>
        <extracomment>MAPS.REGION item</extracomment>
        <translation>Costa do Pacífico</translation>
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
        <translation>Sensação térmica</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Índice de calor</translation>
    </message>
    <message>
        <source>Humidity</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Umidade</translation>
    </message>
    <message>
        <source>Dew Point</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Ponto de orvalho</translation>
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
        <translation>Corrente de jato</translation>
    </message>
    <message>
        <source>Radar</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Visibilidade</translation>
    </message>
    <message>
        <source>Visibility Sat</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Satélite visível</translation>
    </message>
    <message>
        <source>Infrared Sat</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Satélite infravermelho</translation>
    </message>
    <message>
        <source>Fronts</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Frentes</translation>
    </message>
    <message>
        <source>Snow</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Air Quality</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Qualidade do ar</translation>
    </message>
    <message>
        <source>Flu</source>
        <extracomment>MAPS.MAP_TYPE item</extracomment>
        <translation>Gripe</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>MAPS.ANIMATE label</extracomment>
        <translation>Animar</translation>
    </message>
    <message>
        <source>More maps...</source>
        <extracomment>MAPS.LINK label</extracomment>
        <translation>Mais mapas...</translation>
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
        <translation>Número da visualização</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>MENU menu</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Location Settings...</source>
        <extracomment>MENU menu item LOCATION</extracomment>
        <translation>Configurações de &amp;local...</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <extracomment>MENU menu item UNITS</extracomment>
        <translation>&amp;Unidades...</translation>
    </message>
    <message>
        <source>&amp;CSV Data Log...</source>
        <extracomment>MENU menu item CSV</extracomment>
        <translation>Registro de dados &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Program Options...</source>
        <extracomment>MENU menu item PROGRAM</extracomment>
        <translation>&amp;Opções do programa...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>MENU menu item EXIT</extracomment>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>MENU menu</extracomment>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>MENU menu item REFRESH</extracomment>
        <translation>&amp;Atualizar</translation>
    </message>
    <message>
        <source>Neighborhood Weather &amp;Live!</source>
        <extracomment>MENU menu item LIVE</extracomment>
        <translation>Tempo da vizinhança ao &amp;vivo!</translation>
    </message>
    <message>
        <source>Neighborhood &amp;Corvana</source>
        <extracomment>MENU menu item NEIGHBORHOOD</extracomment>
        <translation>&amp;Corvana da vizinhança</translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <extracomment>MENU menu item MAPS</extracomment>
        <translation>&amp;Mapas</translation>
    </message>
    <message>
        <source>Local Ra&amp;dar Maps (US)</source>
        <extracomment>MENU menu item RADAR</extracomment>
        <translation>Mapas de ra&amp;dar locais (EUA)</translation>
    </message>
    <message>
        <source>Local Weather &amp;Advisories (US)</source>
        <extracomment>MENU menu item WARNINGS</extracomment>
        <translation>Avisos meteorológicos &amp;locais (EUA)</translation>
    </message>
    <message>
        <source>&amp;Weather Advisories (US)</source>
        <extracomment>MENU menu item ALERTS</extracomment>
        <translation>Av&amp;isos meteorológicos (EUA)</translation>
    </message>
    <message>
        <source>Alarm&amp;s</source>
        <extracomment>MENU menu item ALARMS</extracomment>
        <translation>Ala&amp;rmes</translation>
    </message>
    <message>
        <source>&amp;Hourly Forecast</source>
        <extracomment>MENU menu item HOURLY</extracomment>
        <translation>Previsão &amp;horária</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>MENU menu</extracomment>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Pelu...</source>
        <extracomment>MENU menu item ABOUT</extracomment>
        <translation>Sobre o &amp;Pelu...</translation>
    </message>
    <message>
        <source>Visit &amp;korvale.example</source>
        <extracomment>MENU menu item KORVALE</extracomment>
        <translation>Visitar &amp;korvale.example</translation>
    </message>
    <message>
        <source>Visit &amp;skyledger.example</source>
        <extracomment>MENU menu item SKYLEDGER</extracomment>
        <translation>Visitar &amp;skyledger.example</translation>
    </message>
</context>
<context>
    <name>Maps</name>
    <message>
        <source>Animation</source>
        <extracomment>A message&apos;s title</extracomment>
        <translation>Animação</translation>
    </message>
    <message>
        <source>Animation Feature not available</source>
        <translation>A animação não está disponível</translation>
    </message>
    <message>
        <source>%1 map, %2</source>
        <extracomment>A map picture&apos;s name for screen readers: %1 is its kind (&quot;Temperature&quot;), %2 the country or region</extracomment>
        <translation>Mapa: %1, %2</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <extracomment>Under a map picture; %1 names who made it, as the data service names it</extracomment>
        <translation>Imagem: %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Restore Default Settings</source>
        <translation>Restaurar as configurações padrão</translation>
    </message>
    <message>
        <source>Are you sure you wish to restore your default settings
(you will lose all of your settings)?</source>
        <translation>Tem certeza de que deseja restaurar as configurações padrão
(você perderá todas as suas configurações)?</translation>
    </message>
    <message>
        <source>Program Shutdown</source>
        <translation>Encerramento do programa</translation>
    </message>
    <message>
        <source>%1 will now close.
Please restart for changes to take effect</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 será fechado agora.
Inicie-o de novo para aplicar as alterações</translation>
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
        <translation>Os arquivos de suporte não foram encontrados. O Pelu precisa do menu.uir e das pastas data, icons e sounds, seja na pasta do seu executável (como na pasta de compilação), seja em %1 em relação a essa pasta, onde um Pelu instalado os encontra sozinho (por exemplo, /usr/share/pelu para /usr/bin/pelu). Instale o Pelu novamente ou execute-o a partir da pasta de compilação.

Locais procurados: %2.</translation>
    </message>
    <message>
        <source>Support File Error</source>
        <translation>Erro nos arquivos de suporte</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erro de arquivo</translation>
    </message>
    <message>
        <source>Pelu could not save its files in %1. The disk may be full or the folder read-only. The last saved files are kept and shown until saving works again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>O Pelu não conseguiu salvar seus arquivos em %1. O disco pode estar cheio ou a pasta pode ser somente leitura. Os últimos arquivos salvos são mantidos e exibidos até que seja possível salvar novamente.</translation>
    </message>
</context>
<context>
    <name>NET</name>
    <message>
        <source>Neighborhood stations</source>
        <extracomment>NET.TABLE spoken</extracomment>
        <translation>Estações da vizinhança</translation>
    </message>
    <message>
        <source>Updating the station table...</source>
        <extracomment>NET.REBUILDING value</extracomment>
        <translation>Atualizando a tabela de estações...</translation>
    </message>
    <message>
        <source>Station</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Estação</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>City</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Distance</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Temp</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Dew Pt</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>P. orv.</translation>
    </message>
    <message>
        <source>Humidity</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Umidade</translation>
    </message>
    <message>
        <source>Wind Dir</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Wind</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Gust</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Raj.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Rain</source>
        <extracomment>NET.TABLE column</extracomment>
        <translation>Chuva</translation>
    </message>
</context>
<context>
    <name>PROGRAM</name>
    <message>
        <source>Program Options</source>
        <extracomment>PROGRAM title</extracomment>
        <translation>Opções do programa</translation>
    </message>
    <message>
        <source>Update interval</source>
        <extracomment>PROGRAM.UPDATE_TIMER label</extracomment>
        <translation>Intervalo de atualização</translation>
    </message>
    <message>
        <source>Real time</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>Tempo real</translation>
    </message>
    <message>
        <source>1 minute</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>2 minutos</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <extracomment>PROGRAM.UPDATE_TIMER item</extracomment>
        <translation>60 minutos</translation>
    </message>
    <message>
        <source>Update interval:</source>
        <extracomment>PROGRAM.UPDATE_LABEL value</extracomment>
        <translation>Atualizar a cada:</translation>
    </message>
    <message>
        <source>Start hidden (tray only)</source>
        <extracomment>PROGRAM.START_HIDDEN label</extracomment>
        <translation>Iniciar oculto (só na bandeja)</translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <extracomment>PROGRAM.RUN_STARTUP label</extracomment>
        <translation>Iniciar com a sessão da área de trabalho</translation>
    </message>
    <message>
        <source>Show the temperature balloon</source>
        <extracomment>PROGRAM.BALLOON_SW label</extracomment>
        <translation>Mostrar o balão de temperatura</translation>
    </message>
    <message>
        <source>Keep the balloon on top</source>
        <extracomment>PROGRAM.BALLOON_TOP label</extracomment>
        <translation>Manter o balão sempre por cima</translation>
    </message>
    <message>
        <source>Data service (addresses without a trailing /):</source>
        <extracomment>PROGRAM.SERVICE_LABEL value</extracomment>
        <translation>Serviço de dados (endereços sem / no final):</translation>
    </message>
    <message>
        <source>Feeds:</source>
        <extracomment>PROGRAM.FEED_HOST_LABEL value</extracomment>
        <translation>Feeds:</translation>
    </message>
    <message>
        <source>Map images:</source>
        <extracomment>PROGRAM.MAP_HOST_LABEL value</extracomment>
        <translation>Mapas:</translation>
    </message>
    <message>
        <source>Radar images:</source>
        <extracomment>PROGRAM.RADAR_HOST_LABEL value</extracomment>
        <translation>Radar:</translation>
    </message>
    <message>
        <source>Icons:</source>
        <extracomment>PROGRAM.ICON_HOST_LABEL value</extracomment>
        <translation>Ícones:</translation>
    </message>
    <message>
        <source>Maker&apos;s site:</source>
        <extracomment>PROGRAM.MAKER_SITE_LABEL value</extracomment>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Map service:</source>
        <extracomment>PROGRAM.MAP_SERVICE_LABEL value</extracomment>
        <translation>Mapas web:</translation>
    </message>
    <message>
        <source>Restore Defaults...</source>
        <extracomment>PROGRAM.RESTORE label</extracomment>
        <translation>Restaurar padrões...</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>PROGRAM.CLOSE label</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Notify on the desktop</source>
        <extracomment>PROGRAM.NOTIFY label</extracomment>
        <translation>Notificar na área de trabalho</translation>
    </message>
    <message>
        <source>One notification when the advisory level rises or an alarm starts</source>
        <extracomment>PROGRAM.NOTIFY tooltip</extracomment>
        <translation>Uma notificação quando o nível de aviso sobe ou um alarme dispara</translation>
    </message>
    <message>
        <source>Closing the window</source>
        <extracomment>PROGRAM.CLOSE_ACTION label</extracomment>
        <translation>Ao fechar a janela</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Minimizes it</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Ends Pelu</source>
        <extracomment>PROGRAM.CLOSE_ACTION item</extracomment>
        <translation>Sair do Pelu</translation>
    </message>
    <message>
        <source>Closing the window:</source>
        <extracomment>PROGRAM.CLOSE_ACTION_LABEL value</extracomment>
        <translation>Ao fechar a janela:</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>PROGRAM.LANGUAGE label</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <extracomment>PROGRAM.LANGUAGE tooltip</extracomment>
        <translation>Aplicado na próxima inicialização</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>PROGRAM.LANGUAGE item</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>PROGRAM.LANGUAGE_LABEL value</extracomment>
        <translation>Idioma:</translation>
    </message>
</context>
<context>
    <name>Program options</name>
    <message>
        <source>A system tray is present: closing the window keeps Pelu in the tray.</source>
        <translation>Há uma bandeja do sistema: ao fechar a janela, o Pelu continua na bandeja.</translation>
    </message>
    <message>
        <source>Closing the window minimizes Pelu.</source>
        <translation>Ao fechar a janela, o Pelu é minimizado.</translation>
    </message>
    <message>
        <source>No system tray: closing the window minimizes Pelu.</source>
        <translation>Não há bandeja do sistema: ao fechar a janela, o Pelu é minimizado.</translation>
    </message>
    <message>
        <source>Closing the window ends Pelu (as File &gt; Exit does).</source>
        <extracomment>&quot;File &gt; Exit&quot; names the main window&apos;s File menu and its Exit item</extracomment>
        <translation>Ao fechar a janela, o Pelu é encerrado (como em Arquivo &gt; Sair).</translation>
    </message>
    <message>
        <source>No system tray, and this desktop keeps no minimized windows: closing the window ends Pelu (as File &gt; Exit does).</source>
        <extracomment>&quot;File &gt; Exit&quot; names the main window&apos;s File menu and its Exit item</extracomment>
        <translation>Não há bandeja do sistema e esta área de trabalho não mantém janelas minimizadas: ao fechar a janela, o Pelu é encerrado (como em Arquivo &gt; Sair).</translation>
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
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Station radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Radar da estação</translation>
    </message>
    <message>
        <source>Regional radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Radar regional</translation>
    </message>
    <message>
        <source>National radar</source>
        <extracomment>RADAR.RADAR item</extracomment>
        <translation>Radar nacional</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>RADAR.ANIMATE label</extracomment>
        <translation>Animar</translation>
    </message>
    <message>
        <source>Radar station:</source>
        <extracomment>RADAR.STATION_LABEL value</extracomment>
        <translation>Estação de radar:</translation>
    </message>
    <message>
        <source>Radar region:</source>
        <extracomment>RADAR.REGION_LABEL value</extracomment>
        <translation>Região do radar:</translation>
    </message>
    <message>
        <source>Radar maps...</source>
        <extracomment>RADAR.LINK label</extracomment>
        <translation>Mapas de radar...</translation>
    </message>
    <message>
        <source>Radar help</source>
        <extracomment>RADAR.FAQ label</extracomment>
        <translation>Ajuda do radar</translation>
    </message>
</context>
<context>
    <name>RLOGO</name>
    <message>
        <source>Sponsor</source>
        <extracomment>RLOGO.VIEW spoken</extracomment>
        <translation>Patrocinador</translation>
    </message>
</context>
<context>
    <name>SETTINGS</name>
    <message>
        <source>Location Settings</source>
        <extracomment>SETTINGS title</extracomment>
        <translation>Configurações de local</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>SETTINGS.CITY_LABEL value</extracomment>
        <translation>Cidade:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>SETTINGS.STATE_LABEL value</extracomment>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Zip code:</source>
        <extracomment>SETTINGS.ZIP_LABEL value</extracomment>
        <translation>Código postal:</translation>
    </message>
    <message>
        <source>WMO station:</source>
        <extracomment>SETTINGS.INTERNATIONAL_LABEL value</extracomment>
        <translation>Estação OMM:</translation>
    </message>
    <message>
        <source>Lock longitude and latitude</source>
        <extracomment>SETTINGS.LOCK label</extracomment>
        <translation>Bloquear longitude e latitude</translation>
    </message>
    <message>
        <source>Help on locking the position</source>
        <extracomment>SETTINGS.LOCK_HELP spoken</extracomment>
        <translation>Ajuda sobre o bloqueio da posição</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <extracomment>SETTINGS.LON_LABEL value</extracomment>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <extracomment>SETTINGS.LAT_LABEL value</extracomment>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Update Location</source>
        <extracomment>SETTINGS.UPDATE label</extracomment>
        <translation>Atualizar local</translation>
    </message>
    <message>
        <source>Find weather:</source>
        <extracomment>SETTINGS.SEARCH_LABEL value</extracomment>
        <translation>Buscar local:</translation>
    </message>
    <message>
        <source>Find...</source>
        <extracomment>SETTINGS.FIND label</extracomment>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Go Home</source>
        <extracomment>SETTINGS.GO_HOME label</extracomment>
        <translation>Ir para casa</translation>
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
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Advisory level 0</source>
        <extracomment>STATUS.WARNING_PICTURE spoken</extracomment>
        <translation>Nível de aviso 0</translation>
    </message>
    <message>
        <source>No Advisories</source>
        <extracomment>STATUS.WARNING_TEXT value</extracomment>
        <translation>Sem avisos</translation>
    </message>
    <message>
        <source>Alarms</source>
        <extracomment>STATUS.ALARM_PICTURE tooltip</extracomment>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>No alarm</source>
        <extracomment>STATUS.ALARM_PICTURE spoken</extracomment>
        <translation>Sem alarme</translation>
    </message>
    <message>
        <source>No Alarms</source>
        <extracomment>STATUS.ALARM_TEXT value</extracomment>
        <translation>Sem alarmes</translation>
    </message>
    <message>
        <source>About this program and its upgrade</source>
        <extracomment>STATUS.NEW_VERSION tooltip</extracomment>
        <translation>Sobre este programa e sua nova versão</translation>
    </message>
    <message>
        <source>Loading pages</source>
        <extracomment>STATUS.OVERALL_PROGRESS tooltip</extracomment>
        <translation>Carregando páginas</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>on</source>
        <extracomment>What a screen reader says after the name of a lamp that is lit</extracomment>
        <translation>aceso</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>What a screen reader says after the name of a lamp that is not lit</extracomment>
        <translation>apagado</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Find Weather</source>
        <translation>Buscar local</translation>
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
        <translation>Busque o tempo de qualquer
cidade, estado ou código postal,
código de aeroporto ou país
Exemplos:
Phoenix, AZ
85048
KPHX
United Kingdom</translation>
    </message>
    <message>
        <source>City Error</source>
        <translation>Erro de cidade</translation>
    </message>
    <message>
        <source>Location not found. Select another city...</source>
        <translation>Local não encontrado. Escolha outra cidade...</translation>
    </message>
    <message>
        <source>Region Error</source>
        <translation>Erro de região</translation>
    </message>
    <message>
        <source>Location not specific enough for search. Select a specific city...</source>
        <translation>O local não é específico o bastante para a busca. Escolha uma cidade específica...</translation>
    </message>
</context>
<context>
    <name>Single copy</name>
    <message>
        <source>Pelu Is Already Running</source>
        <translation>O Pelu já está em execução</translation>
    </message>
    <message>
        <source>no private runtime folder for its socket</source>
        <translation>não há uma pasta de execução privada para o seu soquete</translation>
    </message>
    <message>
        <source>its socket %1: %2</source>
        <extracomment>%1 is the socket&apos;s file, %2 the system&apos;s reason</extracomment>
        <translation>seu soquete %1: %2</translation>
    </message>
    <message>
        <source>sending the request: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>ao enviar a solicitação: %1</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <extracomment>%1 is a number of seconds (5)</extracomment>
        <translation>não respondeu em %1 segundos</translation>
    </message>
    <message>
        <source>it refused the request</source>
        <translation>recusou a solicitação</translation>
    </message>
    <message>
        <source>Pelu is already running for the data folder %1, but this start could not reach it: %2.

Two copies must not write the same settings and files: this one ends. Use the running Pelu, or end it and start Pelu again.</source>
        <extracomment>%1 is the data folder, %2 why the running copy could not be reached</extracomment>
        <translation>O Pelu já está em execução para a pasta de dados %1, mas esta inicialização não conseguiu contatá-lo: %2.

Duas cópias não devem gravar as mesmas configurações e arquivos: esta será encerrada. Use o Pelu em execução ou encerre-o e inicie o Pelu novamente.</translation>
    </message>
    <message>
        <source>Pelu is already running for the data folder %1 (process %2), but this start could not reach it: %3.

Two copies must not write the same settings and files: this one ends. Use the running Pelu, or end it and start Pelu again.</source>
        <extracomment>%1 is the data folder, %2 the running copy&apos;s process number, %3 why it could not be reached</extracomment>
        <translation>O Pelu já está em execução para a pasta de dados %1 (processo %2), mas esta inicialização não conseguiu contatá-lo: %3.

Duas cópias não devem gravar as mesmas configurações e arquivos: esta será encerrada. Use o Pelu em execução ou encerre-o e inicie o Pelu novamente.</translation>
    </message>
</context>
<context>
    <name>Status strip</name>
    <message>
        <source>the data service cannot be reached</source>
        <extracomment>Why an update failed, in &quot;Updates failing since %1 (%2)&quot;</extracomment>
        <translation>não é possível acessar o serviço de dados</translation>
    </message>
    <message>
        <source>the downloaded file cannot be saved</source>
        <translation>não é possível salvar o arquivo baixado</translation>
    </message>
    <message>
        <source>the data service&apos;s answer is too large</source>
        <translation>a resposta do serviço de dados é grande demais</translation>
    </message>
    <message>
        <source>the data service does not answer</source>
        <translation>o serviço de dados não responde</translation>
    </message>
    <message>
        <source>the data service sent an empty answer</source>
        <translation>o serviço de dados enviou uma resposta vazia</translation>
    </message>
    <message>
        <source>the data service&apos;s answer was cut off</source>
        <translation>a resposta do serviço de dados veio incompleta</translation>
    </message>
    <message>
        <source>the data service answered with error %1</source>
        <extracomment>%1 is the HTTP status code (404, 500, ...)</extracomment>
        <translation>o serviço de dados respondeu com o erro %1</translation>
    </message>
    <message>
        <source>no address to download</source>
        <translation>não há endereço para baixar</translation>
    </message>
    <message numerus="yes">
        <source>, %n minutes ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, há %n minuto</numerusform>
            <numerusform>, há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n hours ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, há %n hora</numerusform>
            <numerusform>, há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n days ago</source>
        <extracomment>Added to &quot;Updated 14:05&quot; and the like; %n is a number, 2 or more</extracomment>
        <translation>
            <numerusform>, há %n dia</numerusform>
            <numerusform>, há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>The weather data service could not start: %1</source>
        <extracomment>%1 is the reason, as the system gives it (often in English)</extracomment>
        <translation>Não foi possível iniciar o serviço de dados meteorológicos: %1</translation>
    </message>
    <message>
        <source>no network</source>
        <extracomment>Why the updates fail: this computer has no network</extracomment>
        <translation>sem rede</translation>
    </message>
    <message>
        <source>Offline since %1</source>
        <extracomment>%1 is the time of the first failure</extracomment>
        <translation>Sem conexão desde as %1</translation>
    </message>
    <message>
        <source>Updates failing since %1 (%2)</source>
        <extracomment>%1 is the time of the first failure, %2 why the updates fail</extracomment>
        <translation>Atualizações falhando desde as %1 (%2)</translation>
    </message>
    <message>
        <source>, showing data from %1</source>
        <extracomment>Added to &quot;Offline since %1&quot; and the like; %1 is the time of the last update</extracomment>
        <translation>, exibindo dados das %1</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is the time of the last update</extracomment>
        <translation>Atualizado: %1</translation>
    </message>
    <message>
        <source>Alarm on</source>
        <extracomment>The alarm indicator&apos;s name for screen readers</extracomment>
        <translation>Alarme ativo</translation>
    </message>
    <message>
        <source>No alarm</source>
        <translation>Sem alarme</translation>
    </message>
    <message>
        <source>Advisory level %1</source>
        <extracomment>The advisory indicator&apos;s name for screen readers; %1 is the level, 1 to 4</extracomment>
        <translation>Nível de aviso %1</translation>
    </message>
    <message>
        <source>No advisories</source>
        <translation>Sem avisos</translation>
    </message>
    <message>
        <source>Server Error. Please try again later.</source>
        <translation>Erro do servidor. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <extracomment>Why the weather data service did not start. %1 is the service&apos;s program file</extracomment>
        <translation>%1 não foi encontrado</translation>
    </message>
    <message>
        <source>no pipe: %1</source>
        <extracomment>Why the weather data service did not start. %1 is the system&apos;s reason</extracomment>
        <translation>não há pipe: %1</translation>
    </message>
    <message>
        <source>cannot start a process: %1</source>
        <extracomment>Why the weather data service did not start. %1 is the system&apos;s reason</extracomment>
        <translation>não é possível iniciar um processo: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not begin to answer within %n seconds</source>
        <extracomment>Why the weather data service did not start. %n is a number of seconds</extracomment>
        <translation>
            <numerusform>não começou a responder em %n segundo</numerusform>
            <numerusform>não começou a responder em %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>it ended at once</source>
        <extracomment>Why the weather data service did not start</extracomment>
        <translation>terminou imediatamente</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Your Location</source>
        <translation>Seu local</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Neighborhood Weather Live!</source>
        <translation>Tempo da vizinhança ao vivo!</translation>
    </message>
    <message>
        <source>Neighborhood Corvana</source>
        <translation>Corvana da vizinhança</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Local Radar Maps (US)</source>
        <translation>Mapas de radar locais (EUA)</translation>
    </message>
    <message>
        <source>Local Weather Advisories (US)</source>
        <translation>Avisos meteorológicos locais (EUA)</translation>
    </message>
    <message>
        <source>Weather Advisories (US)</source>
        <translation>Avisos meteorológicos (EUA)</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Previsão horária</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Visitar %1</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>What a screen reader calls the toolbar</extracomment>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>More tools</source>
        <extracomment>What a screen reader calls the toolbar&apos;s button for the tools with no room</extracomment>
        <translation>Mais ferramentas</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Rain</source>
        <extracomment>What falls, at the start of the tray&apos;s outlook (&quot;Snow from 3 PM&quot;)</extracomment>
        <translation>Chuva</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Sleet</source>
        <translation>Chuva congelada</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Trovoadas</translation>
    </message>
    <message>
        <source>No precipitation expected in the next hour</source>
        <extracomment>The tray&apos;s outlook of the next hours</extracomment>
        <translation>Sem precipitação prevista na próxima hora</translation>
    </message>
    <message numerus="yes">
        <source>No precipitation expected in the next %n hours</source>
        <extracomment>The tray&apos;s outlook of the next hours; %n is a number of hours, 2 to 12</extracomment>
        <translation>
            <numerusform>Sem precipitação prevista em %n hora</numerusform>
            <numerusform>Sem precipitação prevista nas próximas %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %2 the hour it starts (&quot;3 PM&quot;)</extracomment>
        <translation>%1 a partir das %2</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %2 the hour it stops (&quot;3 PM&quot;)</extracomment>
        <translation>%1 até as %2</translation>
    </message>
    <message>
        <source>%1 for the next hour</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;)</extracomment>
        <translation>%1 na próxima hora</translation>
    </message>
    <message numerus="yes">
        <source>%1 for the next %n hours</source>
        <extracomment>%1 is what falls (&quot;Rain&quot;), %n a number of hours, 2 to 48</extracomment>
        <translation>
            <numerusform>%1 por %n hora</numerusform>
            <numerusform>%1 nas próximas %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Click - %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Clique - %1</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Sair do %1</translation>
    </message>
    <message>
        <source>View Alarms</source>
        <translation>Exibir alarmes</translation>
    </message>
    <message>
        <source>View US Advisories</source>
        <translation>Exibir avisos dos EUA</translation>
    </message>
    <message>
        <source>View Local Advisories</source>
        <translation>Exibir avisos locais</translation>
    </message>
    <message>
        <source>View Local Radar</source>
        <translation>Exibir radar local</translation>
    </message>
    <message>
        <source>View Maps</source>
        <translation>Exibir mapas</translation>
    </message>
    <message>
        <source>View Neighborhood Corvana</source>
        <translation>Exibir Corvana da vizinhança</translation>
    </message>
    <message>
        <source>View Neighborhood Weather Live!</source>
        <translation>Exibir o tempo da vizinhança ao vivo</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name: hides its window</extracomment>
        <translation>Ocultar %1</translation>
    </message>
    <message>
        <source>View %1</source>
        <extracomment>%1 is the program&apos;s name: shows its window</extracomment>
        <translation>Exibir %1</translation>
    </message>
    <message>
        <source>Hide Menu</source>
        <translation>Ocultar menu</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>miles</source>
        <translation>milhas</translation>
    </message>
    <message>
        <source>kts</source>
        <extracomment>knots, the unit of wind speed</extracomment>
        <translation>nós</translation>
    </message>
</context>
<context>
    <name>WARNING</name>
    <message>
        <source>Local Weather Advisories (US)</source>
        <extracomment>WARNING.HEADING value</extracomment>
        <translation>Avisos meteorológicos locais (EUA)</translation>
    </message>
    <message>
        <source>Severe weather page...</source>
        <extracomment>WARNING.SEVERE_LINK label</extracomment>
        <translation>Tempo severo...</translation>
    </message>
    <message>
        <source>Visit korvale...</source>
        <extracomment>WARNING.KORVALE_LINK label</extracomment>
        <translation>Visitar korvale...</translation>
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
        <translation>Carregando:</translation>
    </message>
    <message>
        <source>Loading the map</source>
        <extracomment>WEBMAP.PAGE_PROGRESS spoken</extracomment>
        <translation>Carregando o mapa</translation>
    </message>
</context>
<context>
    <name>Web view</name>
    <message>
        <source>the download library did not start</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>a biblioteca de download não foi iniciada</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>redirecionamentos demais</translation>
    </message>
    <message>
        <source>the host name is unknown</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>o nome do servidor é desconhecido</translation>
    </message>
    <message>
        <source>no answer (connection refused)</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>sem resposta (conexão recusada)</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>sem resposta a tempo</translation>
    </message>
    <message>
        <source>the connection was dropped</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>a conexão caiu</translation>
    </message>
    <message>
        <source>the address is not a web address</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>o endereço não é um endereço web</translation>
    </message>
    <message>
        <source>larger than the size limit</source>
        <extracomment>Why a web view&apos;s page did not load (&quot;Could not load the page from HOST: ...&quot;)</extracomment>
        <translation>maior que o limite de tamanho</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <extracomment>Why a web view&apos;s page did not load; %1 is a whole number of megabytes</extracomment>
        <translation>maior que %1 MB</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a web view&apos;s page did not load: its load was stopped</extracomment>
        <translation>carregamento interrompido</translation>
    </message>
    <message>
        <source>HTTP error %1</source>
        <extracomment>Why a web view&apos;s page did not load; %1 is the web server&apos;s status code (404)</extracomment>
        <translation>erro HTTP %1</translation>
    </message>
    <message>
        <source>Could not load the page from %1: %2.</source>
        <extracomment>%1 is the web server&apos;s name, %2 why the page did not load</extracomment>
        <translation>Não foi possível carregar a página de %1: %2.</translation>
    </message>
    <message>
        <source>not a picture or a web page</source>
        <translation>não é uma imagem nem uma página web</translation>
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
        <translation>L</translation>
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
        <translation>Norte</translation>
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
        <translation>Leste</translation>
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
        <translation>Sul</translation>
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
        <translation>Oeste</translation>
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
        <translation>Calmo</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variável</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>An abbreviated wind direction (north)</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>L</translation>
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
