#include "resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares its function in the enclosing namespace, so it
// must be used outside namespace resources.
static void initialiseInscribedResources()
{
    Q_INIT_RESOURCE(inscribed_resources);
}

namespace resources {

void initialise()
{
    initialiseInscribedResources();
}

} // namespace resources
