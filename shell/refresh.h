// Refreshing on demand: redraw every view and request the feeds again.
#pragma once

// Redraws the header panes and the current view, then requests the feeds.
void Refresh_all();
// Requests every data feed that is not already in flight, then recomputes the
// sun and moon times.
void Update_all();
