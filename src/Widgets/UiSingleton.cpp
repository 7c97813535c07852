#include "Widgets/UiSingleton.h"

#include "Widgets/UiSingleton_p.h"
