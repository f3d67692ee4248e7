#pragma once

class CQuorelView;
class QWidget;

// The view's maker of the monitor windows: Load Values (249), Demand (250), Max/Min Demand (251), Monitoring PQM
// (304), Physical I/O (252, or 288 for the KZR4300X family), Logical Input Status (257) and Logical Output Status
// (264), each a new window over the view's document with the view as its parent; null for any other dialog id.
QWidget* CreateMeteringMonitor(CQuorelView& view, int nDialogId);
