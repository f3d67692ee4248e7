#pragma once

// The report text formatting both families share.
#include "quorel/common/TextReport.h"
