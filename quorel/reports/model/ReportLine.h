#pragma once

// The report line both families share.
#include "quorel/common/TextReport.h"
