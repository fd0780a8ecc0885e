// The list of candidate places an ambiguous search answers with.
#pragma once

void Generate_list_data();
