#include "templates/Point.h"
