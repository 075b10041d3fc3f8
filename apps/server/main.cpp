/*
 * Starts the server, with the REST extensions only where TALV_SERVER_REST is defined.
 */
#include "ServerRun.h"

#ifdef TALV_SERVER_REST
#include "RestServing.h"
#endif

int main(int argc, char *argv[])
{
#ifdef TALV_SERVER_REST
    return talv::server::serverMain(argc, argv, talv::server::restServerExtensions());
#else
    return talv::server::serverMain(argc, argv);
#endif
}
