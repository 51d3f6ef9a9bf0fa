/*
 * Registers the component; its short methods stand in the header.
 */
#include "table/widgets/PotPanelPlaceholder.h"

REGISTER_COMPONENT(PotPanelPlaceholder)
