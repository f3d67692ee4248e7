#pragma once

class CQuorelView;
class QWidget;

// The view's maker of the metering monitor windows: Load Values (249), Demand (250), Max/Min Demand (251) and
// Monitoring PQM (304) and Acquisition Status (267), each a new window over the view's document with the view as its parent; null for any
// other dialog id.
QWidget* CreateMeteringMonitor(CQuorelView& view, int nDialogId);
