#pragma once
#include "LowDetail.h"
