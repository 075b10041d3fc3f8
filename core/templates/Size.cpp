#include "templates/Size.h"
