// (being written)
#include "interpreter/interpreter.h"
