// The list of candidate places an ambiguous search answers with.
#pragma once

// Builds and shows the list from the search answer in metar.txt.
void Generate_list_data();
int Close_list(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int Cancel_list(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
