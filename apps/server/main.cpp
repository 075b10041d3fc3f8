#include "ServerRun.h"

int main(int argc, char *argv[])
{
    return talv::server::serverMain(argc, argv);
}
