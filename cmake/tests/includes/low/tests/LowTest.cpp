// A test of the low layer may include any layer.
#include "high/High.h"
