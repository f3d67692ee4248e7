#pragma once

// The fixed text of a link or relay error code: receive and send failures (1 to 9), the relay's reply
// errors (20 to 33), frame errors (52 to 74) and the cancelled operation (100). Any other code gives
// "Unknown Error".
const char* ErrorCodeText(int code);
